#include "SignInDevices.h"

#include "service/host/Database.h"
#include "service/http/Http.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSqlQuery>

namespace kavori::service {

namespace {
constexpr auto tokenEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
} // namespace

SignInDevices::SignInDevices(Database& db)
    : m_db(db)
{
}

QByteArray SignInDevices::issue(const QString& userId)
{
    const QByteArray nonce = http::randomToken(18);
    return nonce + '.' + signature(userId, nonce);
}

std::optional<QByteArray> SignInDevices::recognise(const QString& userId, QByteArrayView token)
{
    const qsizetype dot = token.indexOf('.');
    if (dot <= 0 || token.size() > 200)
        return std::nullopt;
    const QByteArrayView nonce = token.first(dot);
    if (!http::sameSecret(token.sliced(dot + 1), signature(userId, nonce)))
        return std::nullopt;
    return nonce.toByteArray();
}

QByteArray SignInDevices::signature(const QString& userId, QByteArrayView nonce)
{
    return QMessageAuthenticationCode::hash(
        userId.toUtf8() + ':' + nonce.toByteArray(), key(), QCryptographicHash::Sha256)
        .toBase64(tokenEncoding);
}

QByteArray SignInDevices::key()
{
    if (!m_key.isEmpty())
        return m_key;
    // Made once per service and kept with its data; the database itself is the owner's alone.
    QSqlQuery q;
    m_db.run(q, QStringLiteral("INSERT OR IGNORE INTO meta (key, value) VALUES ('device_key', ?)"),
        { QString::fromLatin1(http::randomToken(32)) });
    m_key = m_db.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'device_key'")).toString().toLatin1();
    return m_key;
}

} // namespace kavori::service
