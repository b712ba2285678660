// Settings endpoints: two-step sign-in set-up, enabling, disabling and backup codes; account
// deletion; storage usage; the service's status page.
#include "service/host/BackupCodes.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/host/Totp.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// 5 × 1024³ bytes, that is 5 GiB, reported for accounts whose tier is below 1; the next figure is
// ten times that, 50 GiB, for tier 1 and up. storageUse only reports these limits and compares
// nothing with them.
constexpr qint64 freeQuotaBytes = 5368709120LL;
constexpr qint64 plusQuotaBytes = 53687091200LL;
// A set-up that is not confirmed within this time has to be started again.
constexpr qint64 setupLifetimeMs = 15 * 60 * 1000;
// A second e-mailed code for one address is refused this soon after the first.
constexpr qint64 codeResendMs = 30 * 1000;

// The second table is created only if the first call succeeded. user_id is the primary key of
// totp_setups, so an account has at most one pending set-up and starting again replaces the
// earlier one.
bool ensureTables(ServiceContext& ctx)
{
    QSqlQuery q;
    return backupcodes::ensureTable(ctx.db())
        && ctx.db().run(q,
            QStringLiteral("CREATE TABLE IF NOT EXISTS totp_setups (user_id TEXT PRIMARY KEY REFERENCES users(id) ON "
                           "DELETE CASCADE, secret TEXT NOT NULL, expires_ms INTEGER NOT NULL)"));
}

// Builds the address an authenticator app reads from a QR code: scheme otpauth, host totp, path
// /Kavori: followed by the email, then the query. The algorithm, digits and period written here
// must agree with what totp::verify computes, or the app would show codes that never match.
QString otpauthUrl(const QString& email, const QString& secret)
{
    QUrl url;
    url.setScheme(QStringLiteral("otpauth"));
    url.setHost(QStringLiteral("totp"));
    url.setPath(QStringLiteral("/Kavori:") + email);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("secret"), secret);
    query.addQueryItem(QStringLiteral("issuer"), QStringLiteral("Kavori"));
    query.addQueryItem(QStringLiteral("algorithm"), QStringLiteral("SHA1"));
    query.addQueryItem(QStringLiteral("digits"), QStringLiteral("6"));
    query.addQueryItem(QStringLiteral("period"), QStringLiteral("30"));
    // The email and values are put in raw and percent-encoded only by the final toString, so
    // encoding them earlier would encode them twice.
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// The code a request carries under "code", else "token".
QString codeOf(const QJsonObject& body)
{
    // The choice goes by type, not by content: an empty string under "code" still wins over
    // "token", while a JSON number there is passed over. With a string under neither key the
    // result is empty, which callers treat as no code or a wrong one.
    const QJsonValue code = body.value(QStringLiteral("code"));
    const QJsonValue token = body.value(QStringLiteral("token"));
    return (code.isString() ? code : token).toString().trimmed();
}

// Gives nothing in three cases that the caller need not tell apart: the query failed, no set-up
// was started, or it has run out. The comparison is strict, so a set-up whose expires_ms equals
// the present millisecond is already over.
std::optional<QString> pendingSecret(ServiceContext& ctx, const QString& userId)
{
    QSqlQuery q;
    if (!ctx.db().run(q, QStringLiteral("SELECT secret FROM totp_setups WHERE user_id = ? AND expires_ms > ?"),
            { userId, ctx.now().toMSecsSinceEpoch() })
        || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

// The same reply serves a code checked against a pending secret and, through codeRefusal, one
// checked against the stored secret, so clients can rely on one error name for both.
QHttpServerResponse wrongCode()
{
    return http::error(Status::BadRequest,
        QStringLiteral("That authenticator code didn’t match. Try the current code."),
        QStringLiteral("Invalid_2FA_code"));
}

// The wait is fixed text here and not derived from the counter behind TooManyAttempts, so a change
// to that limit has to be repeated in this sentence.
QHttpServerResponse tooManyAttempts()
{
    return http::error(Status::TooManyRequests,
        QStringLiteral("Too many wrong codes. Wait 15 minutes, then try again."), QStringLiteral("rate_limited"));
}

// The refusal of a change to security settings whose session has not proved its account lately:
// a stolen session cookie alone must not turn two-step sign-in on or delete the account.
QHttpServerResponse proofRequired(const Account& account)
{
    // The order of the tests follows the order in which routeReauthenticate accepts proofs: an
    // account with two-step sign-in is asked for the authenticator code even if it also has a
    // password. Keep the two in step, or the message would ask for a proof that is then refused.
    QString message;
    if (!account.totpSecret.isEmpty())
        message = QStringLiteral("Confirm it’s you: enter the code from your authenticator app.");
    else if (!account.passwordHash.isEmpty())
        message = QStringLiteral("Confirm it’s you: enter your password or a code sent to your email.");
    else
        message = QStringLiteral("Confirm it’s you: enter the code sent to your email.");
    return http::error(Status::Forbidden, message, QStringLiteral("reauth_required"));
}

// Every table with a user_id or owner_id column: rows of the account go with it, including
// tables that other endpoint groups made after this one.
QStringList accountColumns(ServiceContext& ctx, const QString& table)
{
    QStringList columns;
    QSqlQuery q;
    ctx.db().run(q, QStringLiteral("SELECT name FROM pragma_table_info(?)"), { table });
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (name == QLatin1String("user_id") || name == QLatin1String("owner_id"))
            columns.append(name);
    }
    return columns;
}

// How a saved page version names a collaborator who saved it (PageHistory).
const QString bylineMark = QStringLiteral(" — saved by ");

// Removes the account in one transaction: rows found by column, then traces in other people's
// notebooks, then mailed codes, then the user itself. The update of note_page_versions comes after
// the loop, which has already deleted the versions the account owned. In the rest, "Edited — saved
// by Ann" has the mark at position 7, so the first 6 characters, "Edited", remain; a summary
// without the mark is kept whole.
bool deleteAccountRows(ServiceContext& ctx, const QString& userId, const QString& email)
{
    QStringList tables;
    {
        // The names are copied out and this query goes out of scope before the transaction starts,
        // so no read of the catalogue is still open while rows are being deleted. Tables of SQLite
        // itself are left out by their name prefix.
        QSqlQuery q;
        if (!ctx.db().run(
                q, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")))
            return false;
        while (q.next())
            tables.append(q.value(0).toString());
    }
    if (!ctx.db().begin())
        return false;
    // Once one statement fails, ok stays false and the short-circuit skips the remaining ones, so
    // control falls through to the single rollback below.
    bool ok = true;
    QSqlQuery q;
    for (const QString& table : tables) {
        // The users row is deleted last, by its id, once the rows that may refer to it are gone.
        if (table == QLatin1String("users"))
            continue;
        for (const QString& column : accountColumns(ctx, table)) {
            // Table and column names come from the database's own catalogue, never from a request.
            ok = ok
                && ctx.db().run(
                    q, QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?").arg(table, column), { userId });
        }
    }
    // Saves the account made in notebooks of others stay theirs, without naming who made them.
    ok = ok
        && ctx.db().run(q,
            QStringLiteral("UPDATE note_page_versions SET saved_by = '', summary = CASE WHEN instr(summary, ?) > 0 "
                           "THEN substr(summary, 1, instr(summary, ?) - 1) ELSE summary END WHERE saved_by = ?"),
            { bylineMark, bylineMark, userId });
    // Mailed codes and their failure counts are matched by address rather than by user id, so they
    // need statements of their own.
    ok = ok && ctx.db().run(q, QStringLiteral("DELETE FROM email_codes WHERE email = ?"), { email });
    ok = ok && ctx.db().run(q, QStringLiteral("DELETE FROM email_code_failures WHERE email = ?"), { email });
    ok = ok && ctx.db().run(q, QStringLiteral("DELETE FROM users WHERE id = ?"), { userId });
    // A failed commit also ends in a rollback, so the connection is not left inside an open
    // transaction for the next request.
    if (!ok || !ctx.db().commit()) {
        ctx.db().rollback();
        return false;
    }
    // Reached only after the commit held: what is kept outside these tables about sessions and
    // mail must not be dropped for an account that still exists.
    ctx.accounts().sessionsEnded();
    ctx.forgetMail(email);
    return true;
}

// Never fails: text that is not JSON, or whose top level is not an object, becomes an empty
// object, and a missing or non-string title gives an empty string. One damaged notebook therefore
// still counts towards the storage total, only without a title.
QString titleOf(const QString& doc)
{
    const QJsonObject o = QJsonDocument::fromJson(doc.toUtf8()).object();
    const QJsonValue title = o.value(QStringLiteral("title"));
    return title.isString() ? title.toString() : QString();
}

// How much room the account's notebooks and their page versions take, as /api/storage answers.
QHttpServerResponse storageUse(Database& db, const Account& account)
{
    struct Row {
        QString id;
        QString title;
        qint64 bytes;
    };
    // Holds one entry per notebook, as the largest can be picked only after all have been
    // measured.
    std::vector<Row> rows;
    qint64 notebooks = 0;
    QSqlQuery q;
    db.run(q, QStringLiteral("SELECT note_id, doc FROM notes WHERE user_id = ?"), { account.id });
    while (q.next()) {
        const QString doc = q.value(1).toString();
        // Size is counted in UTF-8 bytes, not in QString units: "é" counts 2 here though its
        // QString length is 1. The cast to BLOB in the history query below does the same for page
        // versions, as LENGTH of text would count characters.
        const qint64 bytes = doc.toUtf8().size();
        notebooks += bytes;
        rows.push_back({ q.value(0).toString(), titleOf(doc), bytes });
    }
    // Largest first; the stable sort leaves notebooks of equal size in the order the query
    // returned them. The loop below then reports at most eight, while the totals cover all of
    // them.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.bytes > b.bytes; });
    QJsonArray largest;
    for (size_t i = 0; i < rows.size() && i < 8; ++i)
        largest.append(QJsonObject { { QStringLiteral("noteId"), rows[i].id },
            { QStringLiteral("title"), rows[i].title }, { QStringLiteral("bytes"), double(rows[i].bytes) } });
    // Besides notebooks the account's saved page versions take room.
    const qint64 history
        = db.scalar(QStringLiteral("SELECT COALESCE(SUM(LENGTH(CAST(page AS BLOB))), 0) FROM note_page_versions "
                                   "WHERE owner_id = ?"),
                { account.id })
              .toLongLong();
    // usedBytes is the sum of the two parts: notebooks of 3000 bytes and versions of 1200 give
    // 4200. A double holds whole numbers exactly up to 2^53, far above the 50 GiB quota.
    QJsonObject reply { { QStringLiteral("usedBytes"), double(notebooks + history) },
        { QStringLiteral("notebooksBytes"), double(notebooks) }, { QStringLiteral("otherBytes"), double(history) },
        { QStringLiteral("largest"), largest } };
    // For an admin quotaBytes is null, so a client has to look at "unlimited" before it calculates
    // a share. Otherwise tier 0 gets the free quota and tier 1 or higher the plus quota.
    if (account.isAdmin) {
        reply.insert(QStringLiteral("unlimited"), true);
        reply.insert(QStringLiteral("quotaBytes"), QJsonValue::Null);
    } else {
        reply.insert(QStringLiteral("unlimited"), false);
        reply.insert(QStringLiteral("quotaBytes"), double(account.tier >= 1 ? plusQuotaBytes : freeQuotaBytes));
    }
    return http::reply(reply);
}

// The reply carrying a secret (the set-up secret, backup codes): kept in no cache.
QHttpServerResponse secretReply(const QJsonObject& body)
{
    // Any handler that returns a set-up secret or backup codes should answer through here rather
    // than through http::reply, or a browser or proxy may keep a copy.
    QHttpServerResponse response = http::reply(body);
    response.addHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    return response;
}

// The refusal of an authenticator code that did not pass; none when it did.
std::optional<QHttpServerResponse> codeRefusal(AccountStore::CodeCheck check)
{
    // The default branch takes Invalid and Expired together, since an authenticator code that is
    // too old is simply a wrong one; only mailed codes get an expiry message, in
    // routeReauthenticate.
    switch (check) {
    case AccountStore::CodeCheck::Accepted:
        return std::nullopt;
    case AccountStore::CodeCheck::TooManyAttempts:
        return tooManyAttempts();
    default:
        return wrongCode();
    }
}

// Installs a signed-in route whose handler takes the caller's account as stored, and the body;
// a caller whose account is gone gets the 401 reply.
template <class Handler>
void routeWithAccount(QHttpServer& server, ServiceContext& ctx, const QString& path, Method method, Handler handler)
{
    // The handler is moved into the route, but ctx is held by reference, so the context must
    // outlive the server's routes.
    routeSignedIn(
        server, ctx, path, method, [&ctx, handler = std::move(handler)](const Caller& caller, const QJsonObject& body) {
            // Read anew on each request, so handlers see the present totpSecret, tier and password
            // state. It is still a snapshot: a handler that changes the account has to load it
            // again to see the change.
            const std::optional<Account> account = ctx.accounts().byId(caller.userId);
            if (!account)
                return ctx.unauthorised();
            return handler(caller, *account, body);
        });
}

// First of two steps: the new secret goes into totp_setups only, and sign-in works as before until
// routeEnableTwoStep confirms it.
void routeStartTwoStep(QHttpServer& server, ServiceContext& ctx)
{
    routeWithAccount(server, ctx, QStringLiteral("/api/account/totp"), Method::Post,
        [&ctx](const Caller& caller, const Account& account, const QJsonObject& body) {
            if (body.value(QStringLiteral("action")).toString() != QLatin1String("setup"))
                return http::error(Status::BadRequest, QStringLiteral("Unknown two-step action."));
            // Turning it off first, which needs a current code, is the only way these routes offer
            // to a new secret.
            if (!account.totpSecret.isEmpty())
                return http::error(Status::Conflict, QStringLiteral("Two-step sign-in is already on."));
            const QString secret = totp::newSecret();
            QSqlQuery q;
            // Replacing the row makes the latest secret the only one that can be confirmed; a QR
            // code scanned from an earlier attempt no longer matches. The set-up expires 15 × 60 ×
            // 1000 = 900000 ms from now.
            if (!ctx.db().run(q,
                    QStringLiteral("INSERT OR REPLACE INTO totp_setups (user_id, secret, expires_ms) VALUES (?, ?, ?)"),
                    { caller.userId, secret, ctx.now().toMSecsSinceEpoch() + setupLifetimeMs }))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t start two-step sign-in right now."));
            return secretReply(QJsonObject { { QStringLiteral("enabled"), false }, { QStringLiteral("secret"), secret },
                { QStringLiteral("otpauthUrl"), otpauthUrl(account.email, secret) } });
        });
}

// Second step: turns the pending secret into the account's own. It needs an unexpired set-up, a
// fresh proof on this session and a code made from the pending secret, in that order. After the
// switch the account is loaded again, because the copy passed in still has an empty totpSecret and
// the code could not be checked against it.
void routeEnableTwoStep(QHttpServer& server, ServiceContext& ctx)
{
    routeWithAccount(server, ctx, QStringLiteral("/api/account/totp"), Method::Put,
        [&ctx](const Caller& caller, const Account& account, const QJsonObject& body) {
            const std::optional<QString> secret = pendingSecret(ctx, caller.userId);
            if (!secret)
                return http::error(Status::BadRequest, QStringLiteral("Start two-step set-up again."));
            // This only looks at the proof; it is spent further down once the code has matched, so
            // a mistyped code does not force the user to prove the account again.
            if (!ctx.accounts().hasFreshProof(caller.sessionId))
                return proofRequired(account);
            // Checked directly against the pending secret, since checkAuthenticatorCode works from
            // an account and this one has no secret stored yet.
            if (!totp::verify(*secret, codeOf(body), qint64(ctx.now().toSecsSinceEpoch())))
                return wrongCode();
            // Spent before the change is written, so one proof serves one change to the security
            // settings.
            ctx.accounts().spendProof(caller.sessionId);
            // On failure the pending row is still there, so the same secret can be confirmed later
            // within its time limit.
            if (!ctx.accounts().setTotpSecret(caller.userId, *secret))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t turn on two-step sign-in right now."));
            QSqlQuery q;
            // With the pending row gone, a repeated request is told to start set-up again instead
            // of enabling twice.
            ctx.db().run(q, QStringLiteral("DELETE FROM totp_setups WHERE user_id = ?"), { caller.userId });
            // The confirming code is spent, so it cannot also open a sign-in.
            if (const std::optional<Account> enabled = ctx.accounts().byId(caller.userId))
                ctx.accounts().checkAuthenticatorCode(*enabled, codeOf(body), caller.sessionId);
            const QStringList codes = backupcodes::issue(ctx.db(), caller.userId);
            return secretReply(QJsonObject { { QStringLiteral("enabled"), true },
                { QStringLiteral("backupCodes"), QJsonArray::fromStringList(codes) } });
        });
}

// Asks for a current code instead of a fresh proof, as the code itself proves possession of the
// authenticator. Switching on cannot work this way, because no secret is stored yet.
void routeDisableTwoStep(QHttpServer& server, ServiceContext& ctx)
{
    routeWithAccount(server, ctx, QStringLiteral("/api/account/totp"), Method::Delete,
        [&ctx](const Caller& caller, const Account& account, const QJsonObject& body) {
            if (account.totpSecret.isEmpty())
                return http::error(Status::BadRequest, QStringLiteral("Two-step sign-in is already off."));
            // The optional is empty when the code was accepted. The response is moved out because
            // QHttpServerResponse cannot be copied.
            if (auto refused
                = codeRefusal(ctx.accounts().checkAuthenticatorCode(account, codeOf(body), caller.sessionId)))
                return std::move(*refused);
            // An empty secret is how "off" is stored; the isEmpty tests on totpSecret throughout
            // these routes depend on it.
            if (!ctx.accounts().setTotpSecret(caller.userId, QString()))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t turn off two-step sign-in right now."));
            // Done after the secret is cleared, so a failed write leaves both two-step sign-in and
            // its backup codes in place.
            backupcodes::removeAll(ctx.db(), caller.userId);
            return http::reply(QJsonObject { { QStringLiteral("ok"), true }, { QStringLiteral("enabled"), false } });
        });
}

void routeNewBackupCodes(QHttpServer& server, ServiceContext& ctx)
{
    routeWithAccount(server, ctx, QStringLiteral("/api/account/totp/backup-codes"), Method::Post,
        [&ctx](const Caller& caller, const Account& account, const QJsonObject& body) {
            if (account.totpSecret.isEmpty())
                return http::error(Status::BadRequest, QStringLiteral("Turn on two-step sign-in first."));
            const QString code = codeOf(body);
            // An absent code is answered before the check, so it never reaches the attempt
            // counter, and its own error name lets a client ask for a code rather than report a
            // wrong one.
            if (code.isEmpty())
                return http::error(Status::BadRequest, QStringLiteral("Enter the code from your authenticator app."),
                    QStringLiteral("2fa_required"));
            if (auto refused = codeRefusal(ctx.accounts().checkAuthenticatorCode(account, code, caller.sessionId)))
                return std::move(*refused);
            const QStringList codes = backupcodes::issue(ctx.db(), caller.userId);
            // An empty list is the sign that issuing failed, so it is turned into an error instead
            // of a reply without codes.
            if (codes.isEmpty())
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t make new backup codes right now."));
            return secretReply(QJsonObject { { QStringLiteral("backupCodes"), QJsonArray::fromStringList(codes) } });
        });
}

// Needs both the typed phrase and a fresh proof: the phrase guards against a slip, the proof
// against someone who merely holds the session.
void routeDeleteAccount(QHttpServer& server, ServiceContext& ctx)
{
    routeWithAccount(server, ctx, QStringLiteral("/api/account"), Method::Delete,
        [&ctx](const Caller& caller, const Account& account, const QJsonObject& body) {
            // Surrounding spaces and letter case are ignored, so " Delete My Account " passes; a
            // missing or non-string value becomes empty and is refused.
            const QString confirmation = body.value(QStringLiteral("confirmation")).toString().trimmed();
            if (confirmation.compare(QLatin1String("delete my account"), Qt::CaseInsensitive) != 0)
                return http::error(Status::BadRequest, QStringLiteral("Type “delete my account” to confirm."));
            // The proof is looked at but not spent, so a deletion that fails can be tried again
            // while the proof is fresh.
            if (!ctx.accounts().hasFreshProof(caller.sessionId))
                return proofRequired(account);
            if (!deleteAccountRows(ctx, account.id, account.email))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t delete your account right now."));
            QHttpServerResponse response = http::reply(QJsonObject { { QStringLiteral("ok"), true } });
            // Otherwise the browser would go on sending a cookie for an account that no longer
            // exists.
            ServiceContext::clearSessionCookie(response);
            return response;
        });
}

// {"action": "email"} of a proof: a code mailed to the account, unless one went out just now.
QHttpServerResponse mailProofCode(ServiceContext& ctx, const Account& account)
{
    QString mailed;
    // The account store decides whether a code goes out and hands it back through the last
    // argument. Only Send leaves the switch; the other two outcomes answer at once.
    switch (ctx.accounts().codeToMail(account.email, codeResendMs, mailed)) {
    case AccountStore::CodeMail::Failed:
        return http::error(Status::InternalServerError, QStringLiteral("Couldn’t send a code right now. Try again."));
    case AccountStore::CodeMail::AlreadySent:
        // Mailed moments ago, or as often as one code is mailed, by whoever asked: nothing new goes
        // out, and the code sent before still works.
        return http::reply(QJsonObject { { QStringLiteral("ok"), true }, { QStringLiteral("sent"), false } });
    case AccountStore::CodeMail::Send:
        break;
    }
    ctx.rememberCode(account.email, mailed);
    // The minutes come from integer division, so a lifetime that is not a whole number of minutes
    // is rounded down: 90 seconds would read as 1.
    ctx.sendMail(account.email, QStringLiteral("Your Kavori code: %1").arg(mailed),
        QStringLiteral("Confirm it’s you with code %1. It works once, for %2 minutes.")
            .arg(mailed)
            .arg(AccountStore::codeLifetimeSeconds / 60));
    // "sent" is true only when a new message went out, which lets a client tell this apart from
    // the reply for a code mailed earlier.
    return http::reply(QJsonObject { { QStringLiteral("ok"), true }, { QStringLiteral("sent"), true } });
}

// Proves the account afresh before a change to security settings: the current authenticator
// code where two-step sign-in is on, else the password or a code mailed to the account
// ({"action": "email"} sends one).
void routeReauthenticate(QHttpServer& server, ServiceContext& ctx)
{
    routeWithAccount(server, ctx, QStringLiteral("/api/account/reauthenticate"), Method::Post,
        [&ctx](const Caller& caller, const Account& account, const QJsonObject& body) {
            // One variable collects a complaint from any of the three reads, so a single test
            // afterwards covers them all.
            QString problem;
            const std::optional<QString> action = http::text(body, QStringLiteral("action"), problem, 20);
            const std::optional<QString> password = http::text(body, QStringLiteral("password"), problem, 1000);
            const std::optional<QString> code = http::text(body, QStringLiteral("code"), problem, 40);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            const bool twoStep = !account.totpSecret.isEmpty();
            // A mailed code is not accepted where two-step sign-in is on, so none is sent; the
            // caller is told to use the app. A request without an action compares unequal and goes
            // on to the checks.
            if (action == QLatin1String("email"))
                return twoStep ? proofRequired(account) : mailProofCode(ctx, account);
            AccountStore::CodeCheck check = AccountStore::CodeCheck::Invalid;
            // Exactly one kind of proof is checked per request. With two-step sign-in on, a
            // password in the body is ignored; without it, a non-empty password is preferred to a
            // code sent alongside.
            if (twoStep) {
                if (!code || code->trimmed().isEmpty())
                    return proofRequired(account);
                check = ctx.accounts().checkAuthenticatorCode(account, code->trimmed(), caller.sessionId);
            } else if (password && !password->isEmpty()) {
                // The password is passed on untrimmed, unlike the codes, because spaces at its
                // ends may belong to it.
                check = ctx.accounts().checkPassword(account, *password, caller.sessionId);
            } else if (code && !code->trimmed().isEmpty()) {
                // A session's wrong codes count against it alone, as its wrong passwords do.
                check = ctx.accounts().checkCode(
                    account.email, code->trimmed(), { QStringLiteral("session ") + caller.sessionId, false }, true);
            } else {
                return proofRequired(account);
            }
            // Every outcome is listed without a default, so a compiler can warn when a new one is
            // added. Invalid breaks out to the replies below, whose wording depends on the kind of
            // proof.
            switch (check) {
            case AccountStore::CodeCheck::Accepted:
                // The proof belongs to this session, not to the account: it is what hasFreshProof
                // later looks for when two-step sign-in is enabled or the account is deleted.
                ctx.accounts().recordProof(caller.sessionId);
                return http::reply(QJsonObject { { QStringLiteral("ok"), true } });
            case AccountStore::CodeCheck::TooManyAttempts:
                return tooManyAttempts();
            case AccountStore::CodeCheck::Expired:
                return http::error(Status::BadRequest, QStringLiteral("That code has expired. Ask for a new one."),
                    QStringLiteral("Expired_OTP"));
            case AccountStore::CodeCheck::Invalid:
                break;
            }
            if (twoStep)
                return wrongCode();
            return http::error(Status::BadRequest,
                password ? QStringLiteral("That password didn’t match.")
                         : QStringLiteral("That code didn’t match. Check the email and try again."),
                QStringLiteral("Invalid_proof"));
        });
}

// Every notebook of the account is read to be measured: off the serving thread.
void routeStorage(QHttpServer& server, ServiceContext& ctx)
{
    // Routed directly instead of through routeWithAccount, because the answer comes later from
    // another thread and needs the responder, while those handlers return their reply at once.
    server.route(QStringLiteral("/api/storage"), Method::Get,
        [&ctx](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const std::optional<Caller> caller = ctx.caller(request);
            // A request without a valid caller and one whose account is gone both end up empty
            // here, so one test gives the 401 for both.
            const std::optional<Account> account = caller ? ctx.accounts().byId(caller->userId) : std::nullopt;
            if (!account)
                return ctx.unauthorised().write(std::move(responder));
            // The account is copied into the task, as this handler's local is gone by the time the
            // work runs. The task uses the Database it is handed and must not reach for ctx.db(),
            // which belongs to the serving thread.
            ctx.answerOffThread([account = *account](Database& db) -> http::Reply { return storageUse(db, account); },
                std::move(responder));
        });
}

// Public, like a status page: it names no account.
void routeStatus(QHttpServer& server, ServiceContext& ctx)
{
    server.route(QStringLiteral("/api/status"), Method::Get, [&ctx]() {
        // Runs a real query on each request; anything but the value 1 counts as the database being
        // down.
        const bool database = ctx.db().scalar(QStringLiteral("SELECT 1")).toInt() == 1;
        const QString dbState = database ? QStringLiteral("operational") : QStringLiteral("major_outage");
        // The API is reported as operational without a test, since this reply could not be sent
        // otherwise. Sync has no probe of its own and takes the state of the database.
        const QJsonArray services { QJsonObject { { QStringLiteral("id"), QStringLiteral("api") },
                                        { QStringLiteral("name"), QStringLiteral("Account API") },
                                        { QStringLiteral("state"), QStringLiteral("operational") } },
            QJsonObject { { QStringLiteral("id"), QStringLiteral("database") },
                { QStringLiteral("name"), QStringLiteral("Database") }, { QStringLiteral("state"), dbState } },
            QJsonObject { { QStringLiteral("id"), QStringLiteral("sync") },
                { QStringLiteral("name"), QStringLiteral("Sync & live timer") },
                { QStringLiteral("state"), dbState } } };
        // With the database down the overall state is "degraded", not "major_outage", because the
        // API still answers.
        return http::reply(QJsonObject {
            { QStringLiteral("overall"), database ? QStringLiteral("operational") : QStringLiteral("degraded") },
            { QStringLiteral("services"), services }, { QStringLiteral("open"), QJsonArray() },
            { QStringLiteral("checkedAt"), ctx.nowText() } });
    });
}

} // namespace

// Creates the tables before any route that reads them is installed. Three routes share
// /api/account/totp and are told apart by method: POST starts a set-up, PUT confirms it, DELETE
// turns it off.
void installSettingsRoutes(QHttpServer& server, ServiceContext& ctx)
{
    ensureTables(ctx);
    routeStartTwoStep(server, ctx);
    routeEnableTwoStep(server, ctx);
    routeDisableTwoStep(server, ctx);
    routeNewBackupCodes(server, ctx);
    routeDeleteAccount(server, ctx);
    routeReauthenticate(server, ctx);
    routeStorage(server, ctx);
    routeStatus(server, ctx);
}

} // namespace kavori::service
