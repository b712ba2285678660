/*
 * Keeps accounts, sessions, proofs of identity and mailed codes in the database. openSession()
 * hands out a token whose digest sessionFor() looks up later, and the methods here that delete
 * sessions call sessionsEnded() afterwards so that listeners look again. Password and
 * authenticator checks share one count of failures and mailed codes have another; each count is
 * consulted before the secret itself. A mailed code is stored as a keyed digest, while its plain
 * text stays in memory so that codeToMail() can send the same one again.
 */
#include "AccountStore.h"

#include "BackupCodes.h"
#include "Database.h"
#include "Passwords.h"
#include "Totp.h"
#include "core/kit/Clock.h"
#include "core/kit/Digits.h"
#include "service/http/Http.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTimeZone>
#include <cmath>

namespace kavori::service {

namespace {

// readAccount() takes these by position, so a column added, removed or moved here must change
// there too.
constexpr const char* accountColumns = "id, email, name, image, country, password_hash, verified, is_admin, "
                                       "totp_secret, discord_id, tier, tier_expires_at";

// Keeps a NULL column apart from an empty text, which a plain toString() would merge.
std::optional<QString> optionalText(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

// The query must already stand on a row. A NULL in one of the plain text columns becomes an empty
// string, which is how checkPassword() recognises an account without a password.
Account readAccount(const QSqlQuery& q)
{
    Account a;
    a.id = q.value(0).toString();
    a.email = q.value(1).toString();
    a.name = optionalText(q.value(2));
    a.image = optionalText(q.value(3));
    a.country = optionalText(q.value(4));
    a.passwordHash = q.value(5).toString();
    a.verified = q.value(6).toBool();
    a.isAdmin = q.value(7).toBool();
    a.totpSecret = q.value(8).toString();
    a.discordId = q.value(9).toString();
    a.tier = q.value(10).toInt();
    a.tierExpiresAt = q.value(11).toString();
    return a;
}

} // namespace

AccountStore::AccountStore(Database& db, Clock& clock)
    : m_db(db)
    , m_clock(clock)
{
}

// The clock gives fractions of a millisecond; they are rounded down so that stored times and
// limits compare as whole numbers.
qint64 AccountStore::nowMs() const
{
    return qint64(std::floor(m_clock.now().unixMs()));
}

QString AccountStore::nowText() const
{
    return http::cloudDate(QDateTime::fromMSecsSinceEpoch(nowMs(), Qt::UTC));
}

std::optional<Account> AccountStore::byId(const QString& id)
{
    QSqlQuery q;
    if (!m_db.run(q, QStringLiteral("SELECT %1 FROM users WHERE id = ?").arg(QLatin1String(accountColumns)), { id })
        || !q.next())
        return std::nullopt;
    return readAccount(q);
}

// The address is used as given, with no trimming or change of case here.
std::optional<Account> AccountStore::byEmail(const QString& email)
{
    QSqlQuery q;
    if (!m_db.run(
            q, QStringLiteral("SELECT %1 FROM users WHERE email = ?").arg(QLatin1String(accountColumns)), { email })
        || !q.next())
        return std::nullopt;
    return readAccount(q);
}

// An empty id finds nobody and is turned away before the query.
std::optional<Account> AccountStore::byDiscord(const QString& discordId)
{
    QSqlQuery q;
    if (discordId.isEmpty()
        || !m_db.run(q, QStringLiteral("SELECT %1 FROM users WHERE discord_id = ?").arg(QLatin1String(accountColumns)),
            { discordId })
        || !q.next())
        return std::nullopt;
    return readAccount(q);
}

// Writes the account and its welcome notification in one transaction, so neither exists without
// the other. An empty result means either that the address is taken or that the database failed;
// the caller cannot tell which.
std::optional<Account> AccountStore::create(const QString& email, const std::optional<QString>& name, bool verified)
{
    if (byEmail(email))
        return std::nullopt;
    const QString id = http::newObjectId();
    const QString now = nowText();
    if (!m_db.begin())
        return std::nullopt;
    QSqlQuery q;
    const bool ok
        = m_db.run(q,
              QStringLiteral("INSERT INTO users (id, email, name, verified, created_at) VALUES (?, ?, ?, ?, ?)"),
              { id, email, name ? QVariant(*name) : QVariant(QMetaType::fromType<QString>()), verified ? 1 : 0, now })
        && m_db.run(q,
            QStringLiteral("INSERT INTO notifications (id, user_id, title, body, created_at) VALUES (?, ?, ?, ?, ?)"),
            { http::newObjectId(), id, QStringLiteral("Welcome to Kavori"),
                QStringLiteral("Your account is ready. Your tasks and focus sessions now follow you to every device."),
                now });
    if (!ok || !m_db.commit()) {
        m_db.rollback();
        return std::nullopt;
    }
    // Read back from the table, so the columns not named in the insert carry the values the
    // database gave them.
    return byId(id);
}

// True only when a row was changed, so an unknown id gives false.
bool AccountStore::setPassword(const QString& userId, const QString& password)
{
    QSqlQuery q;
    return m_db.run(q, QStringLiteral("UPDATE users SET password_hash = ? WHERE id = ?"),
               { passwords::hash(password), userId })
        && q.numRowsAffected() == 1;
}

bool AccountStore::setVerified(const QString& userId)
{
    QSqlQuery q;
    return m_db.run(q, QStringLiteral("UPDATE users SET verified = 1 WHERE id = ?"), { userId });
}

bool AccountStore::setAdmin(const QString& userId, bool admin)
{
    QSqlQuery q;
    return m_db.run(q, QStringLiteral("UPDATE users SET is_admin = ? WHERE id = ?"), { admin ? 1 : 0, userId });
}

// An empty secret is stored as NULL, which removes the authenticator from the account.
bool AccountStore::setTotpSecret(const QString& userId, const QString& secret)
{
    QSqlQuery q;
    return m_db.run(q, QStringLiteral("UPDATE users SET totp_secret = ? WHERE id = ?"),
        { secret.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(secret), userId });
}

bool AccountStore::linkDiscord(const QString& userId, const QString& discordId)
{
    QSqlQuery q;
    return m_db.run(q, QStringLiteral("UPDATE users SET discord_id = ? WHERE id = ?"), { discordId, userId });
}

// Tries the code as an authenticator code first and, only if it matches no time step, as a backup
// code. Anything refused counts towards the lock that checkPassword() shares.
AccountStore::CodeCheck AccountStore::checkAuthenticatorCode(
    const Account& account, const QString& code, const QString& sessionId)
{
    if (proofsLocked(account.id, sessionId))
        return CodeCheck::TooManyAttempts;
    const std::optional<qint64> step
        = totp::matchingStep(account.totpSecret, code, qint64(m_clock.now().unixSeconds()));
    bool accepted = false;
    if (!step) {
        accepted = backupcodes::consume(m_db, account.id, code);
    } else {
        QSqlQuery q;
        // The update succeeds only for a step later than the last one used.
        accepted
            = m_db.run(q, QStringLiteral("UPDATE users SET totp_last_step = ? WHERE id = ? AND totp_last_step < ?"),
                  { *step, account.id, *step })
            && q.numRowsAffected() == 1;
    }
    if (accepted)
        return CodeCheck::Accepted;
    countProofFailure(account.id, sessionId);
    return CodeCheck::Invalid;
}

// An account without a password hash refuses every password, and each such try still counts as a
// failure.
AccountStore::CodeCheck AccountStore::checkPassword(
    const Account& account, const QString& password, const QString& sessionId)
{
    if (proofsLocked(account.id, sessionId))
        return CodeCheck::TooManyAttempts;
    // Overlong passwords are refused unhashed: they would only make the hash slower.
    if (!account.passwordHash.isEmpty() && password.size() <= passwords::maximumLength
        && passwords::verify(account.passwordHash, password))
        return CodeCheck::Accepted;
    countProofFailure(account.id, sessionId);
    return CodeCheck::Invalid;
}

// Counts the failures inside a sliding window, so a lock loosens by itself as the oldest ones pass
// out of it. COALESCE is needed because in SQL a comparison with NULL is never true, and sign-in
// tries would go uncounted.
bool AccountStore::proofsLocked(const QString& userId, const QString& sessionId)
{
    // Sign-in tries count together (session_id is NULL for them); a signed-in session's tries
    // count for that session alone.
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM proof_failures WHERE user_id = ? AND failed_ms > ? "
                                      "AND COALESCE(session_id, '') = ?"),
                   { userId, nowMs() - proofFailureWindowMs, sessionId.isEmpty() ? QStringLiteral("") : sessionId })
               .toLongLong()
        >= proofFailuresAllowed;
}

void AccountStore::countProofFailure(const QString& userId, const QString& sessionId)
{
    QSqlQuery q;
    m_db.run(q, QStringLiteral("INSERT INTO proof_failures (user_id, failed_ms, session_id) VALUES (?, ?, ?)"),
        { userId, nowMs(), sessionId.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(sessionId) });
}

// One proof per session: proving again replaces the row and starts its time afresh.
void AccountStore::recordProof(const QString& sessionId)
{
    QSqlQuery q;
    m_db.run(q, QStringLiteral("INSERT OR REPLACE INTO session_proofs (session_id, proved_ms) VALUES (?, ?)"),
        { sessionId, nowMs() });
}

// No row gives an invalid value and counts as no proof. The age must be below the limit; a proof
// exactly that old is stale.
bool AccountStore::hasFreshProof(const QString& sessionId)
{
    const QVariant proved
        = m_db.scalar(QStringLiteral("SELECT proved_ms FROM session_proofs WHERE session_id = ?"), { sessionId });
    return proved.isValid() && !proved.isNull() && nowMs() - proved.toLongLong() < freshProofMs;
}

// Removes the proof, so the session has to prove itself again before hasFreshProof() holds.
void AccountStore::spendProof(const QString& sessionId)
{
    QSqlQuery q;
    m_db.run(q, QStringLiteral("DELETE FROM session_proofs WHERE session_id = ?"), { sessionId });
}

// Several cutoffs mirror the checks elsewhere in this class: failures and proofs are deleted at
// exactly the age from which those checks ignore them, so a purge changes no answer. Change a
// window in both places.
void AccountStore::purgeExpired()
{
    const qint64 now = nowMs();
    QSqlQuery q;
    m_db.run(q, QStringLiteral("DELETE FROM sessions WHERE expires_ms <= ?"), { now });
    // An expired code is kept for an hour, so a late try still hears that it expired.
    m_db.run(q, QStringLiteral("DELETE FROM email_codes WHERE expires_ms <= ?"), { now - 3600 * 1000 });
    m_db.run(q, QStringLiteral("DELETE FROM email_code_failures WHERE failed_ms <= ?"), { now - 3600 * 1000 });
    m_db.run(q, QStringLiteral("DELETE FROM proof_failures WHERE failed_ms <= ?"), { now - proofFailureWindowMs });
    m_db.run(q, QStringLiteral("DELETE FROM session_proofs WHERE proved_ms <= ?"), { now - freshProofMs });
    m_db.run(q, QStringLiteral("DELETE FROM discord_attempts WHERE expires_ms <= ?"), { now });
    m_db.run(
        q, QStringLiteral("DELETE FROM sign_in_devices WHERE signed_in_ms <= ?"), { now - signInDeviceLifetimeMs });
    // The plain text goes at expiry, an hour before its row, because codeToMail() reuses only
    // codes that have not expired.
    m_liveCodes.removeIf([now](const auto& live) { return live.value().expiresMs <= now; });
    sessionsEnded();
}

// The token leaves here once, in the result; the table gets only its digest, so it cannot be read
// back later.
std::optional<AccountStore::OpenedSession> AccountStore::openSession(const QString& userId, const QString& userAgent)
{
    OpenedSession s { http::newObjectId(), http::randomToken(32) };
    const qint64 now = nowMs();
    QSqlQuery q;
    if (!m_db.run(q,
            QStringLiteral("INSERT INTO sessions (id, token_hash, user_id, user_agent, created_at, last_seen_at, "
                           "last_seen_ms, expires_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { s.id, http::digest(s.token), userId, userAgent.left(300), nowText(), nowText(), now,
                now + sessionLifetimeSeconds * 1000 }))
        return std::nullopt;
    return s;
}

// Finds the session by the token's digest. The join means a session whose user row is gone is not
// found, and the admin flag is read afresh each time, so a change by setAdmin() shows at the next
// request.
std::optional<Caller> AccountStore::sessionFor(const QByteArray& token)
{
    if (token.isEmpty() || token.size() > 200)
        return std::nullopt;
    qint64 expiresMs = 0, lastSeenMs = 0;
    std::optional<Caller> found;
    {
        // Run for every request: kept prepared.
        const Database::KeptQuery q = m_db.runKept(
            QStringLiteral("SELECT s.id, s.user_id, u.is_admin, s.expires_ms, s.last_seen_ms FROM sessions s "
                           "JOIN users u ON u.id = s.user_id WHERE s.token_hash = ?"),
            { http::digest(token) });
        if (!q || !q->next())
            return std::nullopt;
        found = Caller { q->value(1).toString(), q->value(0).toString(), q->value(2).toBool() };
        expiresMs = q->value(3).toLongLong();
        lastSeenMs = q->value(4).toLongLong();
    }
    const Caller caller = *found;
    const qint64 now = nowMs();
    // A session is over at the very millisecond it expires. Its row is removed first, so the
    // listeners already find it gone.
    if (expiresMs <= now) {
        QSqlQuery del;
        m_db.run(del, QStringLiteral("DELETE FROM sessions WHERE id = ?"), { caller.sessionId });
        sessionsEnded();
        return std::nullopt;
    }
    // Last-seen is coarse: one write a minute at most per session.
    if (now - lastSeenMs >= 60000) {
        QSqlQuery touch;
        m_db.run(touch, QStringLiteral("UPDATE sessions SET last_seen_ms = ?, last_seen_at = ? WHERE id = ?"),
            { now, nowText(), caller.sessionId });
    }
    return caller;
}

// True means the statement ran, even if no session had this token.
bool AccountStore::closeSession(const QByteArray& token)
{
    QSqlQuery q;
    const bool ok = m_db.run(q, QStringLiteral("DELETE FROM sessions WHERE token_hash = ?"), { http::digest(token) });
    sessionsEnded();
    return ok;
}

// Listeners are not told which session ended, so they must look in the database, and callers must
// delete before calling this. A listener that closes or purges sessions would enter this loop
// again.
void AccountStore::sessionsEnded()
{
    for (const std::function<void()>& ended : m_whenSessionsEnd)
        ended();
}

// Returns an empty string if the code could not be stored; codeToMail() reports that as Failed.
QString AccountStore::issueCode(const QString& email)
{
    // Drawn from 0 to 999999 and padded to six digits, so 42 becomes 000042.
    const QString code
        = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    const qint64 now = nowMs();
    QSqlQuery q;
    if (!m_db.run(q,
            QStringLiteral(
                "INSERT OR REPLACE INTO email_codes (email, code_hash, expires_ms, attempts, sent_ms, mails) "
                "VALUES (?, ?, ?, 0, ?, 1)"),
            { email, codeDigest(email, code), now + codeLifetimeSeconds * 1000, now }))
        return {};
    m_liveCodes.insert(email, LiveCode { code, now + codeLifetimeSeconds * 1000 });
    return code;
}

// Decides between sending nothing, sending the current code again and making a new one. `code` is
// left untouched for AlreadySent. Sending again does not extend the code's life.
AccountStore::CodeMail AccountStore::codeToMail(const QString& email, qint64 resendMs, QString& code)
{
    const qint64 now = nowMs();
    QSqlQuery q;
    const bool out
        = m_db.run(q,
              QStringLiteral("SELECT code_hash, sent_ms, mails FROM email_codes WHERE email = ? AND expires_ms > ?"),
              { email, now })
        && q.next();
    const QString stored = out ? q.value(0).toString() : QString();
    const qint64 sentMs = out ? q.value(1).toLongLong() : 0;
    const int mails = out ? q.value(2).toInt() : 0;
    q.finish();
    if (out) {
        // With a resend wait of 60000, a code mailed 40 seconds ago is not mailed again. Once
        // mailsPerCode is reached, nothing more goes out until the code expires or is used.
        if (now - sentMs < resendMs || mails >= mailsPerCode)
            return CodeMail::AlreadySent;
        const LiveCode live = m_liveCodes.value(email);
        // The copy in memory is missing after a restart and may differ from the stored code, so it
        // is used only if its digest matches. Otherwise a new code replaces the old one.
        if (!live.code.isEmpty() && codeDigest(email, live.code) == stored
            && m_db.run(q, QStringLiteral("UPDATE email_codes SET sent_ms = ?, mails = mails + 1 WHERE email = ?"),
                { now, email })) {
            code = live.code;
            return CodeMail::Send;
        }
    }
    code = issueCode(email);
    return code.isEmpty() ? CodeMail::Failed : CodeMail::Send;
}

// Strangers share one hourly allowance per address, and each guesser has its own besides. Someone
// who is not a stranger is therefore never held back by strangers' tries, only by those under the
// same key.
bool AccountStore::codeGuesserHeld(const QString& email, const CodeGuesser& guesser)
{
    // A sliding hour: a wrong code at 10:00 stops counting at 11:00.
    const qint64 since = nowMs() - 3600 * 1000;
    if (guesser.stranger
        && m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM email_code_failures WHERE email = ? AND failed_ms > ? "
                                      "AND stranger = 1"),
                   { email, since })
                .toInt()
            >= strangerCodeFailuresPerHour)
        return true;
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM email_code_failures WHERE email = ? AND failed_ms > ? "
                                      "AND guesser = ?"),
                   { email, since, guesser.key })
               .toInt()
        >= wrongCodesPerHour;
}

// With `consume` false an accepted code stays valid, so it can be checked now and used up by a
// later call. Only a wrong code against a live one is counted; no code at all, or an expired one,
// is not.
AccountStore::CodeCheck AccountStore::checkCode(
    const QString& email, const QString& code, const CodeGuesser& guesser, bool consume)
{
    // Held back, a guesser's tries are refused unchecked: the right code hears what a wrong one does.
    if (codeGuesserHeld(email, guesser))
        return CodeCheck::TooManyAttempts;
    QSqlQuery q;
    if (!m_db.run(q, QStringLiteral("SELECT code_hash, expires_ms FROM email_codes WHERE email = ?"), { email })
        || !q.next())
        return CodeCheck::Invalid;
    const QString stored = q.value(0).toString();
    const qint64 expires = q.value(1).toLongLong();
    q.finish();
    QSqlQuery change;
    if (expires <= nowMs()) {
        // Expired is heard once: with the row gone, the next try gets Invalid.
        m_db.run(change, QStringLiteral("DELETE FROM email_codes WHERE email = ?"), { email });
        m_liveCodes.remove(email);
        return CodeCheck::Expired;
    }
    // A code typed in another script's digits is the code that was mailed, not a failed try.
    const QString given = codeDigest(email, text::asciiDigits(code.trimmed()));
    if (http::sameSecret(given.toLatin1(), stored.toLatin1())) {
        if (consume) {
            m_db.run(change, QStringLiteral("DELETE FROM email_codes WHERE email = ?"), { email });
            m_liveCodes.remove(email);
        }
        return CodeCheck::Accepted;
    }
    countCodeFailure(email, guesser);
    return CodeCheck::Invalid;
}

QByteArray AccountStore::codeKey()
{
    if (!m_codeKey.isEmpty())
        return m_codeKey;
    // Made once per service and kept with its data; the database itself is the owner's alone.
    QSqlQuery q;
    // A key already stored is kept, and the value is read back rather than taken from this insert,
    // so codes issued before a restart still match.
    m_db.run(q, QStringLiteral("INSERT OR IGNORE INTO meta (key, value) VALUES ('code_key', ?)"),
        { QString::fromLatin1(http::randomToken(32)) });
    m_codeKey = m_db.scalar(QStringLiteral("SELECT value FROM meta WHERE key = 'code_key'")).toString().toLatin1();
    return m_codeKey;
}

// The address is part of the digest, so the same six digits sent to two addresses are stored
// differently and a code fits only its own address.
QString AccountStore::codeDigest(const QString& email, const QString& code)
{
    return QString::fromLatin1(QMessageAuthenticationCode::hash(
        (email + QLatin1Char(':') + code).toUtf8(), codeKey(), QCryptographicHash::Sha256)
                                   .toHex());
}

void AccountStore::countCodeFailure(const QString& email, const CodeGuesser& guesser)
{
    // Counted apart from the code, so a resend does not start the count again.
    QSqlQuery q;
    m_db.run(q,
        QStringLiteral("INSERT INTO email_code_failures (email, failed_ms, guesser, stranger) VALUES (?, ?, ?, ?)"),
        { email, nowMs(), guesser.key, guesser.stranger ? 1 : 0 });
}

} // namespace kavori::service
