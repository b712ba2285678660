/*
 * Issues and recognises tokens of the form nonce.signature. signedIn() first puts the sent token
 * through recognise() and renews its row; otherwise it stores a fresh nonce and trims the
 * account's oldest rows. Issuing and recognising both compute the signature anew from the account,
 * the nonce and a key that key() loads on first use, so no signature is ever stored.
 */
#include "SignInDevices.h"

#include "core/kit/Clock.h"
#include "service/host/AccountStore.h"
#include "service/host/Database.h"
#include "service/http/Http.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSqlQuery>
#include <cmath>

namespace kavori::service {

namespace {
// This alphabet has no '.', so the signature can't contain the character that parts it from the
// nonce.
constexpr auto tokenEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
} // namespace

SignInDevices::SignInDevices(Database& db, Clock& clock)
    : m_db(db)
    , m_clock(clock)
{
}

qint64 SignInDevices::nowMs() const
{
    return qint64(std::floor(m_clock.now().unixMs()));
}

QByteArray SignInDevices::signedIn(const QString& userId, const QString& sessionId, QByteArrayView sent)
{
    const qint64 now = nowMs();
    QSqlQuery q;
    if (const std::optional<QByteArray> nonce = sent.isEmpty() ? std::nullopt : recognise(userId, sent)) {
        // If the update fails, control falls through and the device gets a new token instead.
        if (m_db.run(q, QStringLiteral("UPDATE sign_in_devices SET session_id = ?, signed_in_ms = ? WHERE nonce = ?"),
                { sessionId, now, QString::fromLatin1(*nonce) }))
            return sent.toByteArray();
    }
    const QByteArray nonce = http::randomToken(18);
    if (!m_db.run(q,
            QStringLiteral(
                "INSERT INTO sign_in_devices (nonce, user_id, session_id, signed_in_ms) VALUES (?, ?, ?, ?)"),
            { QString::fromLatin1(nonce), userId, sessionId, now }))
        return {};
    // Runs after the insert so that the new row is counted: with 20 devices held, the twenty-first
    // pushes out the one signed in longest ago.
    m_db.run(q,
        QStringLiteral("DELETE FROM sign_in_devices WHERE user_id = ? AND nonce NOT IN (SELECT nonce FROM "
                       "sign_in_devices WHERE user_id = ? ORDER BY signed_in_ms DESC LIMIT ?)"),
        { userId, userId, perAccount });
    return nonce + '.' + signature(userId, nonce);
}

std::optional<QByteArray> SignInDevices::recognise(const QString& userId, QByteArrayView token)
{
    const qsizetype dot = token.indexOf('.');
    // dot is -1 without a separator and 0 with an empty nonce; the length cap comes before any
    // hashing.
    if (dot <= 0 || token.size() > 200)
        return std::nullopt;
    const QByteArrayView nonce = token.first(dot);
    // Compared before the query, so a token with a wrong signature costs no device lookup.
    if (!http::sameSecret(token.sliced(dot + 1), signature(userId, nonce)))
        return std::nullopt;
    const QVariant held = m_db.scalar(
        QStringLiteral("SELECT 1 FROM sign_in_devices WHERE nonce = ? AND user_id = ? AND signed_in_ms > ?"),
        { QString::fromLatin1(nonce.toByteArray()), userId, nowMs() - AccountStore::signInDeviceLifetimeMs });
    if (!held.isValid() || held.isNull())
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
    // IGNORE keeps a key that is already stored, which is why the value is read back below.
    // Replacing that row would void the tokens issued under it.
    m_db.run(q, QStringLiteral("INSERT OR IGNORE INTO meta (key, value) VALUES ('device_key', ?)"),
        { QString::fromLatin1(http::randomToken(32)) });
    m_key = m_db.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'device_key'")).toString().toLatin1();
    return m_key;
}

} // namespace kavori::service
