#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonObject>
#include <QString>

// Entity tags for conditional reads: a list the caller already holds is answered with 304.
namespace kavori::service {

// Builds a strong entity tag from the parts that decide a reply's content.
class EntityTag {
public:
    EntityTag();
    EntityTag& add(QByteArrayView part);
    EntityTag& add(const QString& part) { return add(QByteArrayView(part.toUtf8())); }
    EntityTag& add(qint64 number);
    // The quoted tag, as the ETag header carries it.
    QByteArray result() const;

    // True when the request's If-None-Match names this tag (strong or weak form) or is "*".
    static bool matches(const QHttpServerRequest& request, const QByteArray& tag);
    // The same for an If-None-Match value.
    static bool matches(const QByteArray& ifNoneMatch, const QByteArray& tag);
    // The response with the tag in its ETag header.
    static QHttpServerResponse tagged(QHttpServerResponse response, const QByteArray& tag);
    // A read of `body` tagged `tag`: 304 without a body when the request names the tag, else the
    // body; the tag goes with either.
    static QHttpServerResponse reply(const QHttpServerRequest& request, const QByteArray& tag, const QJsonObject& body);
    // The same, tagged by what the reply holds (for a read worked out afresh each time, whose
    // result a device polling it mostly holds already).
    static QHttpServerResponse replyByContent(
        const QHttpServerRequest& request, const QString& userId, QByteArrayView route, const QJsonObject& body);

private:
    QCryptographicHash m_hash;
};

} // namespace kavori::service
