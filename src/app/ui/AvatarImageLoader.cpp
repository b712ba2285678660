/*
 * Gets account pictures from a web address or an inline data address; both ways end in
 * decodeBytes(), which holds the size limits. One fetch runs at a time: load() cancels the earlier
 * one, and m_reply is the reply still awaited, null when there is none. finish() stores the
 * picture and emits loaded() or failed(), while a cancelled fetch emits neither.
 */
#include "AvatarImageLoader.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kavori {

namespace {
// A jar that keeps nothing and hands nothing out.
class NoCookieJar final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};
} // namespace

AvatarImageLoader::AvatarImageLoader(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setCookieJar(new NoCookieJar(m_network));
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_network->setTransferTimeout(15'000);
}

AvatarImageLoader::~AvatarImageLoader()
{
    cancel();
}

bool AvatarImageLoader::isFetchableAddress(const QString& text)
{
    if (!text.startsWith(QLatin1String("https://")) && !text.startsWith(QLatin1String("http://")))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

QImage AvatarImageLoader::decodeBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A static setting of QImageReader: made here, it applies to every reader in the program.
    reader.setAllocationLimit(allocationLimitMB);
    const QSize size = reader.size();
    // Beyond 8192 on a side the picture is refused unread. Formats that don't tell their size skip
    // both checks and have only the allocation limit.
    if (size.isValid() && (size.width() > 8 * maxSide || size.height() > 8 * maxSide))
        return {};
    // Scaled while reading: 4000 by 2000 comes out as 1024 by 512.
    if (size.isValid() && (size.width() > maxSide || size.height() > maxSide))
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    return reader.read();
}

// With maxBytes at 2097152 the length check passes up to 2796208 characters, just over the 2796204
// that many bytes encode to.
QImage AvatarImageLoader::decodeDataImage(const QString& text)
{
    if (!text.startsWith(QLatin1String("data:image/")))
        return {};
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    // Base64 grows data by a third; refuse text that cannot fit the cap before decoding it.
    if (text.size() - comma - 1 > maxBytes / 3 * 4 + 8)
        return {};
    QByteArray encoded;
    encoded.reserve(text.size() - comma - 1);
    // Line breaks and the like are dropped first, since the strict decoding below fails on any
    // character outside the alphabet.
    for (qsizetype i = comma + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'/'
            || c == u'=')
            encoded.append(char(c.unicode()));
    }
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return decodeBytes(*decoded);
}

void AvatarImageLoader::load(const QUrl& url)
{
    cancel();
    m_url = url;
    m_image = {};
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) {
        Q_EMIT failed();
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // The total is -1 while the length is unknown, so the received count is checked too.
        // Aborting ends in finish() with an error, hence failed().
        if (received > maxBytes || total > maxBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &AvatarImageLoader::finish);
}

void AvatarImageLoader::cancel()
{
    if (QNetworkReply* reply = m_reply) {
        // Cleared and disconnected before abort(), which emits finished() itself: finish() must
        // not report this fetch.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void AvatarImageLoader::finish()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Cleared before the signals below, so a slot may call load() again at once.
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        Q_EMIT failed();
        return;
    }
    // One byte over the cap is enough for decodeBytes() to refuse the data.
    const QByteArray bytes = reply->read(maxBytes + 1);
    m_image = decodeBytes(bytes);
    if (m_image.isNull())
        Q_EMIT failed();
    else
        Q_EMIT loaded();
}

} // namespace kavori
