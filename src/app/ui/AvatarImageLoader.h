#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace kavori {

// Fetches account pictures. The address comes from the service's user record, so the loader is
// careful with it: its own network manager that neither sends nor stores cookies, http and https
// only, no redirect to a less safe scheme, a cap on the bytes read and on the memory the decoded
// picture may take.
class AvatarImageLoader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxBytes = 2 * 1024 * 1024;
    static constexpr int allocationLimitMB = 32;
    static constexpr int maxSide = 1024;

    explicit AvatarImageLoader(QObject* parent = nullptr);
    ~AvatarImageLoader() override;

    // Starts fetching url (cancelling an earlier fetch); non-http addresses are refused.
    void load(const QUrl& url);
    void cancel();
    const QImage& image() const { return m_image; }
    const QUrl& url() const { return m_url; }

    // Whether a fetch may be started for this text: it begins with "https://" or "http://"
    // (case-sensitive) and parses as an address with a host.
    static bool isFetchableAddress(const QString& text);
    // The picture of a "data:image/...;base64," address, or a null image; at most maxBytes of
    // decoded data and the allocation limit apply.
    static QImage decodeDataImage(const QString& text);
    // Decodes picture bytes within the allocation limit; null on failure or an oversized picture.
    static QImage decodeBytes(const QByteArray& bytes);

Q_SIGNALS:
    // Fires once per successful fetch.
    void loaded();
    void failed();

private:
    void finish();

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    QImage m_image;
};

} // namespace kavori
