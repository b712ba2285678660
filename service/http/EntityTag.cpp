/*
 * Hashes the parts that decide a reply into a quoted tag and compares it with the caller's
 * If-None-Match, answering 304 on a match and the body otherwise. Parts must be added in the same
 * order each time, or equal content gets different tags.
 */
#include "EntityTag.h"

#include "Http.h"

#include <QJsonDocument>

namespace kavori::service {

EntityTag::EntityTag()
    : m_hash(QCryptographicHash::Sha256)
{
}

EntityTag& EntityTag::add(QByteArrayView part)
{
    // Each part with its length first, so ("ab", "c") and ("a", "bc") differ.
    add(qint64(part.size()));
    m_hash.addData(part);
    return *this;
}

EntityTag& EntityTag::add(qint64 number)
{
    // The semicolon ends the number: 1 then 23 hashes as "1;23;", 12 then 3 as "12;3;".
    const QByteArray text = QByteArray::number(number) + ';';
    m_hash.addData(text);
    return *this;
}

QByteArray EntityTag::result() const
{
    // SHA-256 gives 43 characters in this form; the first 32 keep 192 bits. The URL alphabet has
    // no comma, so matches() can split on commas.
    return '"' + m_hash.result().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).left(32)
        + '"';
}

bool EntityTag::matches(const QHttpServerRequest& request, const QByteArray& tag)
{
    return matches(http::header(request, "if-none-match"), tag);
}

bool EntityTag::matches(const QByteArray& header, const QByteArray& tag)
{
    if (header.isEmpty())
        return false;
    for (QByteArray candidate : header.split(',')) {
        candidate = candidate.trimmed();
        if (candidate == "*")
            return true;
        if (candidate.startsWith("W/"))
            candidate = candidate.mid(2);
        if (candidate == tag)
            return true;
    }
    return false;
}

QHttpServerResponse EntityTag::tagged(QHttpServerResponse response, const QByteArray& tag)
{
    response.setHeader(QByteArrayLiteral("ETag"), tag);
    return response;
}

QHttpServerResponse EntityTag::reply(const QHttpServerRequest& request, const QByteArray& tag, const QJsonObject& body)
{
    // The body is turned into a response only when the tag does not match.
    return tagged(
        matches(request, tag) ? QHttpServerResponse(QHttpServerResponse::StatusCode::NotModified) : http::reply(body),
        tag);
}

QHttpServerResponse EntityTag::replyByContent(
    const QHttpServerRequest& request, const QString& userId, QByteArrayView route, const QJsonObject& body)
{
    // QJsonObject keeps its keys sorted, so equal content serialises to equal bytes and the same
    // tag.
    const QByteArray tag = EntityTag()
                               .add(userId)
                               .add(route)
                               .add(QByteArrayView(QJsonDocument(body).toJson(QJsonDocument::Compact)))
                               .result();
    return reply(request, tag, body);
}

} // namespace kavori::service
