// Discord sign-in with PKCE (S256). The service runs the authorisation: /api/discord/start records
// the attempt and its challenge, the authorize page (a local stand-in for Discord's consent page,
// since the service reaches no network; it confirms the address with an e-mail code as Discord
// vouches only for verified addresses) completes it and sends the browser to the app's
// kavori://discord callback, and /api/discord/exchange signs in only with the verifier whose
// SHA-256 is the recorded challenge.
#include "ThrottledRoute.h"
#include "core/kit/Clock.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/Totp.h"
#include "service/http/Http.h"

#include <QCryptographicHash>
#include <QHttpServer>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrlQuery>
#include <memory>
#include <variant>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// Counted once, from the start request: the expiry is stored then and no later step moves it, so
// the mailed code and the exchange have to fit in the same ten minutes.
constexpr qint64 attemptLifetimeMs = 10 * 60 * 1000;
// The failure that reaches this number deletes the attempt: four leave it usable, the fifth ends
// it.
constexpr int attemptFailuresAllowed = 5;
constexpr qint64 codeResendMs = 30 * 1000;

// The exchange gives this one text for missing fields, an unknown or expired attempt and a wrong
// completion code or verifier, so the reply does not tell which check refused.
const QString notVerified = QStringLiteral("Discord sign-in couldn’t be verified. Start again.");

// A SHA-256 hash is 256 bits and a base64url character carries 6, so the unpadded text takes 43
// characters (42 would hold only 252 bits). The static expression is built on the first call and
// reused.
bool isBase64Url43(const QString& s)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    return form.match(s).hasMatch();
}

// Has to use the alphabet and the missing padding that isBase64Url43 accepts. With standard base64
// or a trailing “=” the result would not equal the recorded challenge, even for the right
// verifier.
QString s256(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString maskedEmail(const QString& email)
{
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    // Covers both no “@” (index -1) and an “@” in first place (index 0), where there is no first
    // character of a name to show.
    if (at < 1)
        return QStringLiteral("***");
    return email.left(1) + QStringLiteral("***") + email.mid(at);
}

// A copy of one discord_attempts row as it was when read. Changing a field does not change the
// row; the authorize route uses that to refill its form.
struct Attempt {
    QString id;
    QString challenge;
    // Empty until the authorize page is completed, which is how the routes tell a pending attempt
    // from a finished one. It holds the digest; the completion code itself goes out in the
    // redirect.
    QString completionHash;
    // “discord:” followed by the confirmed address, set together with the completion hash.
    QString discordId;
    QString discordName;
    QString discordEmail;
    // A point in time in milliseconds since the epoch, not a duration.
    qint64 expiresMs = 0;
    int failures = 0;
};

// Gives nothing for an empty id, a failed query, an unknown id and an expired attempt alike, so
// callers need no expiry check of their own and cannot tell these cases apart.
std::optional<Attempt> attemptById(ServiceContext& ctx, const QString& id)
{
    QSqlQuery q;
    if (id.isEmpty()
        || !ctx.db().run(q,
            QStringLiteral(
                "SELECT id, challenge, completion_hash, discord_id, discord_name, discord_email, expires_ms, failures "
                "FROM discord_attempts WHERE id = ?"),
            { id })
        || !q.next())
        return std::nullopt;
    // Values are taken by position and fill the struct in order, so the SELECT list, these indexes
    // and the fields of Attempt must change together. A NULL column reads as an empty string,
    // which is what makes completionHash empty before completion.
    Attempt a { q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
        q.value(4).toString(), q.value(5).toString(), q.value(6).toLongLong(), q.value(7).toInt() };
    // The expiry moment itself counts as expired: an attempt started at 0 ms is last usable at
    // 599,999 ms.
    if (a.expiresMs <= ctx.now().toMSecsSinceEpoch()) {
        // The lapsed row is cleared on the way. The outcome of the delete does not matter here, as
        // the attempt is refused either way.
        QSqlQuery del;
        ctx.db().run(del, QStringLiteral("DELETE FROM discord_attempts WHERE id = ?"), { id });
        return std::nullopt;
    }
    return a;
}

// Called for a wrong completion code or verifier and for a wrong authenticator code, which share
// one count. Once the row is deleted, attemptById finds nothing and the user has to start again.
void countFailure(ServiceContext& ctx, const Attempt& a)
{
    QSqlQuery q;
    // Uses the count from when the attempt was read: with 3 failures, 3 + 1 is below 5 and the row
    // is updated; with 4, 4 + 1 reaches 5 and it is deleted. The update adds to the stored value,
    // not to this copy.
    if (a.failures + 1 >= attemptFailuresAllowed)
        ctx.db().run(q, QStringLiteral("DELETE FROM discord_attempts WHERE id = ?"), { a.id });
    else
        ctx.db().run(q, QStringLiteral("UPDATE discord_attempts SET failures = failures + 1 WHERE id = ?"), { a.id });
}

// Escapes the title but inserts bodyHtml as it is, so callers must escape whatever they put into
// it. Both go into one arg call, which replaces in a single pass: a “%1” inside the body stays as
// text.
QHttpServerResponse page(const QString& title, const QString& bodyHtml, Status status = Status::Ok)
{
    const QString html = QStringLiteral(
        "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>%1</title>"
        "<meta name=\"viewport\" content=\"width=device-width\">"
        "<style>body{font-family:system-ui,sans-serif;max-width:28rem;margin:4rem auto;padding:0 1rem;color:#222}"
        "label{display:block;margin:1rem 0 .25rem}input{width:100%;padding:.5rem;font-size:1rem;box-sizing:border-box}"
        "button{margin-top:1.5rem;padding:.6rem "
        "1.2rem;font-size:1rem;background:#5865f2;color:#fff;border:0;border-radius:6px}"
        "p.note{color:#666;font-size:.9rem}</style></head><body><h1>%1</h1>%2</body></html>")
                             .arg(title.toHtmlEscaped(), bodyHtml);
    QHttpServerResponse response(QByteArrayLiteral("text/html; charset=utf-8"), html.toUtf8(), status);
    // The page's own style block needs 'unsafe-inline'; scripts fall under 'none'. The kavori:
    // entry in form-action matters because browsers may apply that rule to the redirect that
    // answers the form post, and would then block the return to the app.
    response.addHeader(QByteArrayLiteral("Content-Security-Policy"),
        QByteArrayLiteral(
            "default-src 'none'; style-src 'unsafe-inline'; form-action 'self' kavori:; frame-ancestors 'none'"));
    // The pages carry the attempt id, and the last one the completion code, so they should not
    // stay in a cache.
    response.addHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    response.addHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
    return response;
}

// One answer for unknown, expired and already completed attempts, and for a completion that could
// not be stored.
QHttpServerResponse expiredPage()
{
    return page(QStringLiteral("Sign-in link expired"),
        QStringLiteral("<p>This Discord sign-in has expired or was already used. Start again in Kavori.</p>"),
        Status::NotFound);
}

// Shows the first form, refilled from the name and address in the attempt. The hidden id is what
// ties the post to its attempt.
QHttpServerResponse authorizeForm(const Attempt& a, const QString& message)
{
    QString body;
    if (!message.isEmpty())
        body += QStringLiteral("<p role=\"alert\"><strong>%1</strong></p>").arg(message.toHtmlEscaped());
    // The three values end up inside quoted attributes, hence the escaping: a quote in a typed
    // name would otherwise close the attribute.
    body += QStringLiteral(
        "<p>Kavori wants to sign you in with your Discord account.</p>"
        "<form method=\"post\" action=\"/api/discord/authorize\">"
        "<input type=\"hidden\" name=\"id\" value=\"%1\">"
        "<label for=\"username\">Discord username</label>"
        "<input id=\"username\" name=\"username\" required maxlength=\"32\" autocomplete=\"username\" value=\"%2\">"
        "<label for=\"email\">Email of the Discord account</label>"
        "<input id=\"email\" name=\"email\" type=\"email\" required maxlength=\"254\" autocomplete=\"email\" "
        "value=\"%3\">"
        "<button type=\"submit\">Authorize</button></form>"
        "<p class=\"note\">This page is served by your local Kavori account service in place of Discord.</p>")
                .arg(a.id.toHtmlEscaped(), a.discordName.toHtmlEscaped(), a.discordEmail.toHtmlEscaped());
    // A message means the last input was refused, so its presence also turns the status into 400.
    return page(
        QStringLiteral("Sign in to Kavori with Discord"), body, message.isEmpty() ? Status::Ok : Status::BadRequest);
}

// The second step: the address is confirmed with a code from the mailbox, as Discord only vouches
// for verified addresses; without it anyone could claim another person's address here.
// `mailedNow` false: no new code went out, as one did before and still works.
QHttpServerResponse confirmForm(
    const Attempt& a, const QString& username, const QString& email, const QString& message, bool mailedNow = true)
{
    QString body;
    if (!message.isEmpty())
        body += QStringLiteral("<p role=\"alert\"><strong>%1</strong></p>").arg(message.toHtmlEscaped());
    // The address is %4 here because this text is joined to the form below and a single arg call
    // numbers the places across both.
    const QString intro = mailedNow
        ? QStringLiteral("<p>We sent a six-digit code to <strong>%4</strong>. Enter it to confirm the address.</p>")
        : QStringLiteral("<p>No new code was sent: the six-digit code we sent to <strong>%4</strong> before still "
                         "works. Enter it to confirm the address.</p>");
    // The brackets make arg work on the joined text rather than on its second half. Name and
    // address travel as hidden fields because nothing has been written to the attempt yet; the
    // next post brings them back and they are checked again.
    body += (intro
        + QStringLiteral(
            "<form method=\"post\" action=\"/api/discord/authorize\">"
            "<input type=\"hidden\" name=\"id\" value=\"%1\">"
            "<input type=\"hidden\" name=\"username\" value=\"%2\">"
            "<input type=\"hidden\" name=\"email\" value=\"%3\">"
            "<label for=\"code\">Code</label>"
            "<input id=\"code\" name=\"code\" required inputmode=\"numeric\" maxlength=\"6\" "
            "autocomplete=\"one-time-code\">"
            "<button type=\"submit\">Authorize</button></form>"
            "<p class=\"note\">The local Kavori account service sends no mail: the code is on its console and in "
            "its mailbox.log.</p>"))
                .arg(a.id.toHtmlEscaped(), username.toHtmlEscaped(), email.toHtmlEscaped(), email.toHtmlEscaped());
    return page(QStringLiteral("Confirm your email"), body, message.isEmpty() ? Status::Ok : Status::BadRequest);
}

// Asks the address of an authorize form for its code, unless one went out just now.
QHttpServerResponse askForCode(
    ServiceContext& ctx, const Attempt& attempt, const QString& username, const QString& email)
{
    QString fresh;
    // Three outcomes are handled: Failed returns to the first form, Send mails the new code, and
    // what remains means an earlier code still works, so the form asks for that one.
    const AccountStore::CodeMail mail = ctx.accounts().codeToMail(email, codeResendMs, fresh);
    // The caller has already put the typed name and address into the attempt, so the form comes
    // back filled in.
    if (mail == AccountStore::CodeMail::Failed)
        return authorizeForm(attempt, QStringLiteral("Couldn’t send a code right now. Try again."));
    if (mail == AccountStore::CodeMail::Send) {
        ctx.rememberCode(email, fresh);
        ctx.sendMail(email, QStringLiteral("Your Kavori code: %1").arg(fresh),
            QStringLiteral("Confirm this address for Discord sign-in with the code %1. It works once, for %2 "
                           "minutes.")
                .arg(fresh)
                .arg(AccountStore::codeLifetimeSeconds / 60));
    }
    return confirmForm(attempt, username, email, QString(), mail == AccountStore::CodeMail::Send);
}

// Marks the attempt authorised for the confirmed address and sends the browser back to the app
// with the completion code; the attempt's page has expired when another completed it first.
QHttpServerResponse completeAttempt(
    ServiceContext& ctx, const Attempt& attempt, const QString& username, const QString& email)
{
    // The plain code leaves in the redirect and its digest is stored, so the row alone does not
    // yield a code that the exchange accepts.
    const QString completion = QString::fromLatin1(http::randomToken(32));
    QSqlQuery q;
    // The caller's check for a finished attempt rests on an earlier read, so two posts can both
    // pass it. The IS NULL condition lets the database decide: the first update changes one row,
    // the second none, and that one gets the expired page.
    if (!ctx.db().run(q,
            QStringLiteral("UPDATE discord_attempts SET completion_hash = ?, discord_id = ?, discord_name = ?, "
                           "discord_email = ? "
                           "WHERE id = ? AND completion_hash IS NULL"),
            // The login is keyed by the address just confirmed by its code: the name is free text
            // anyone may type, so it is only the name shown on a new account.
            { http::digest(completion.toLatin1()), QStringLiteral("discord:") + email, username, email, attempt.id })
        || q.numRowsAffected() != 1)
        return expiredPage();
    QUrl callback;
    callback.setScheme(QStringLiteral("kavori"));
    callback.setHost(QStringLiteral("discord"));
    callback.setQuery(QUrlQuery { { QStringLiteral("state"), attempt.id }, { QStringLiteral("code"), completion } });
    const QString target = callback.toString(QUrl::FullyEncoded);
    // A 302 that still has a body: where the browser does not follow the redirect to the app's
    // scheme, the link offers the same target. It is escaped for HTML here, as its “&” stands
    // inside an attribute.
    QHttpServerResponse response = page(QStringLiteral("Back to Kavori"),
        QStringLiteral("<p>Discord sign-in is authorized. <a href=\"%1\">Return to Kavori</a> to finish.</p>")
            .arg(target.toHtmlEscaped()),
        Status::Found);
    // The header takes the address without HTML escaping. Being fully encoded, it holds ASCII
    // characters.
    response.addHeader(QByteArrayLiteral("Location"), target.toUtf8());
    return response;
}

// What the app sends to finish a sign-in.
struct Exchange {
    // The attempt id; the start reply hands it out under both “id” and “state”.
    QString state;
    QString verifier;
    QString completion;
    QString totpCode;
    bool confirmLink = false;
};

// The exchange a body asks for; a problem names what is wrong with it.
Exchange readExchange(const QJsonObject& body, QString& problem)
{
    // The client sends each value under two names; either will do, but they must agree.
    auto either = [&](const QString& a, const QString& b) -> QString {
        // Both names are read even when the first is present, otherwise a differing second value
        // would go unnoticed.
        const auto first = http::text(body, a, problem, 200);
        const auto second = http::text(body, b, problem, 200);
        // Compared after trimming, so “abc” and “abc ” agree while “abc” and “abd” set the
        // problem.
        if (first && second && first->trimmed() != second->trimmed())
            problem = QStringLiteral("“%1” and “%2” differ.").arg(a, b);
        // The first name wins when present, else the second; with neither the result is empty, and
        // the caller decides whether that is acceptable.
        return (first ? *first : second.value_or(QString())).trimmed();
    };
    // The fields are filled in even when a problem was found, so the caller has to look at the
    // problem before using them.
    Exchange exchange;
    exchange.state = either(QStringLiteral("id"), QStringLiteral("state"));
    exchange.verifier = either(QStringLiteral("verifier"), QStringLiteral("proof"));
    exchange.completion = either(QStringLiteral("completion"), QStringLiteral("code"));
    exchange.totpCode = http::text(body, QStringLiteral("totpCode"), problem, 20).value_or(QString()).trimmed();
    exchange.confirmLink = http::flag(body, QStringLiteral("confirmLink"), problem).value_or(false);
    return exchange;
}

// The account a completed attempt signs in to: the one its login is linked to, else the one of
// its address (once the caller agreed to link them), else a new one. The refusal when there is
// none; `link` says whether the login still has to be linked.
std::variant<QHttpServerResponse, Account> accountOf(
    ServiceContext& ctx, const Attempt& attempt, bool confirmLink, bool& link)
{
    AccountStore& accounts = ctx.accounts();
    // The login key is derived from the address, so a later sign-in confirming the same address
    // finds its linked account here and is not asked about linking again.
    if (std::optional<Account> linked = accounts.byDiscord(attempt.discordId))
        return *linked;
    if (std::optional<Account> sameEmail = accounts.byEmail(attempt.discordEmail)) {
        // This refusal neither deletes the attempt nor counts as a failure, so the app can ask the
        // user and send the same exchange again with confirmLink set.
        if (!confirmLink) {
            QJsonObject reply { { QStringLiteral("error"),
                                    QStringLiteral(
                                        "An account with this email already exists. Link your Discord login to it?") },
                { QStringLiteral("code"), QStringLiteral("LINK_SUGGESTED") },
                { QStringLiteral("maskedEmail"), maskedEmail(sameEmail->email) } };
            return http::reply(reply, Status::Conflict);
        }
        // Linking is only noted here. Doing it now would tie the login to an existing account
        // before its authenticator code has been checked.
        link = true;
        return *sameEmail;
    }
    const std::optional<Account> created = accounts.create(attempt.discordEmail, attempt.discordName, true);
    // A new account is linked at once and `link` stays false: there was no earlier owner whose
    // agreement or second step is needed.
    if (!created || !accounts.linkDiscord(created->id, attempt.discordId))
        return http::error(Status::InternalServerError, QStringLiteral("Couldn’t create your account right now."));
    return *created;
}

// The authenticator step where the account has two-step sign-in on: none when it passes, else the
// refusal; a wrong code counts against the attempt.
std::optional<QHttpServerResponse> secondStepRefusal(
    ServiceContext& ctx, const Account& account, const Attempt& attempt, const QString& totpCode)
{
    if (account.totpSecret.isEmpty())
        return std::nullopt;
    // A missing code is a question, not a wrong guess, so it does not count against the attempt.
    // The app can learn that a code is needed and repeat the exchange.
    if (totpCode.isEmpty())
        return http::error(Status::Unauthorized, QStringLiteral("Enter the code from your authenticator app."),
            QStringLiteral("TOTP_REQUIRED"));
    const AccountStore::CodeCheck second = ctx.accounts().checkAuthenticatorCode(account, totpCode);
    // Returns before countFailure, so being told to wait does not use up the attempt.
    if (second == AccountStore::CodeCheck::TooManyAttempts)
        return http::error(Status::TooManyRequests,
            QStringLiteral("Too many attempts. Please wait before trying again."), QStringLiteral("rate_limited"));
    // Whatever is not Accepted counts as wrong. The reply has the same TOTP_REQUIRED code as a
    // missing one, so the app can prompt again; after the fifth failure the next exchange gets the
    // “start again” text.
    if (second != AccountStore::CodeCheck::Accepted) {
        countFailure(ctx, attempt);
        return http::error(Status::Unauthorized,
            QStringLiteral("That authenticator code didn’t match. Try the current code."),
            QStringLiteral("TOTP_REQUIRED"));
    }
    return std::nullopt;
}

void routeStart(QHttpServer& server, ServiceContext& ctx)
{
    // Attempts from one address within ten minutes; each one is a row until it expires.
    routeThrottledByAddress(
        server, ctx, QStringLiteral("/api/discord/start"), 30, 10 * 60 * 1000, [&ctx](const QJsonObject& body) {
            QString problem;
            const auto mode = http::text(body, QStringLiteral("mode"), problem, 20);
            const auto challenge = http::text(body, QStringLiteral("challenge"), problem, 100);
            // The value is not used; the call is there for the problem it may report about the
            // field.
            http::flag(body, QStringLiteral("native"), problem);
            // One check after the three reads, as they share the problem text.
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            // A missing mode is accepted; only a different one is refused.
            if (mode && *mode != QLatin1String("signin"))
                return http::error(Status::BadRequest, QStringLiteral("Only Discord sign-in is offered here."));
            // Without a challenge the exchange could not be bound to the app that started it.
            if (!challenge || !isBase64Url43(*challenge))
                return http::error(
                    Status::BadRequest, QStringLiteral("Discord sign-in needs a PKCE challenge (S256)."));
            const QString id = QString::fromLatin1(http::randomToken(32));
            QSqlQuery q;
            // Stores just the id, the challenge and the expiry. The completion hash left unset is
            // what marks the attempt as pending for the later steps.
            if (!ctx.db().run(q,
                    QStringLiteral("INSERT INTO discord_attempts (id, challenge, expires_ms) VALUES (?, ?, ?)"),
                    { id, *challenge, ctx.now().toMSecsSinceEpoch() + attemptLifetimeMs }))
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t start Discord sign-in."));
            // Relative, so it resolves against whichever loopback name the client uses for the service;
            // the id is base64url and needs no escaping.
            return http::reply(QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("state"), id },
                { QStringLiteral("url"), QStringLiteral("/api/discord/authorize?id=") + id } });
        });
}

void routeAuthorizePage(QHttpServer& server, ServiceContext& ctx)
{
    server.route(QStringLiteral("/api/discord/authorize"), Method::Get, [&ctx](const QHttpServerRequest& request) {
        // A request without an id gives an empty string, which attemptById refuses. Looking at the
        // page does not alter a live attempt, so it can be reloaded.
        const std::optional<Attempt> attempt
            = attemptById(ctx, request.query().queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded));
        if (!attempt || !attempt->completionHash.isEmpty())
            return expiredPage();
        return authorizeForm(*attempt, QString());
    });
}

void routeAuthorize(QHttpServer& server, ServiceContext& ctx)
{
    // Serves both forms. Without a code it asks for one to be mailed; with one it checks the code
    // and completes the attempt. The checks on name and address run both times, as the hidden
    // fields come from the browser too.
    server.route(QStringLiteral("/api/discord/authorize"), Method::Post, [&ctx](const QHttpServerRequest& request) {
        QMap<QString, QString> form;
        if (auto refused = http::readForm(request, form))
            return std::move(*refused);
        std::optional<Attempt> attempt = attemptById(ctx, form.value(QStringLiteral("id")));
        if (!attempt || !attempt->completionHash.isEmpty())
            return expiredPage();
        const QString username = form.value(QStringLiteral("username")).trimmed();
        // The normalised address is used for the code and the login key. The text as typed is kept
        // apart, for showing it again.
        const QString email = http::normalizedEmail(form.value(QStringLiteral("email")));
        // Set in this copy for refilling the form, not saved. The cut to 32 does not let a long
        // name through: the check below sees the whole of it, so 40 characters are refused though
        // 32 are shown.
        attempt->discordName = username.left(32);
        attempt->discordEmail = form.value(QStringLiteral("email")).trimmed().left(254);
        static const QRegularExpression usernameForm(QStringLiteral("^[a-z0-9_.]{2,32}$"));
        // Lower-cased for the check alone: “Anna_1” passes and keeps its capital when stored.
        if (!usernameForm.match(username.toLower()).hasMatch())
            return authorizeForm(
                *attempt, QStringLiteral("A Discord username has 2 to 32 letters, digits, “_” or “.”."));
        if (email.isEmpty())
            return authorizeForm(*attempt, QStringLiteral("Enter a valid email address."));
        const QString code = form.value(QStringLiteral("code")).trimmed();
        if (code.isEmpty())
            return askForCode(ctx, *attempt, username, email);
        // The page's browser is a stranger to the account, known by its address alone.
        const AccountStore::CodeGuesser guesser { QStringLiteral("address ") + request.remoteAddress().toString() };
        // Accepted is the one case that leaves the switch and goes on to completion. There is no
        // default, so a value added to CodeCheck needs its own returning case here, or it would
        // complete the attempt as well.
        switch (ctx.accounts().checkCode(email, code, guesser, true)) {
        case AccountStore::CodeCheck::Accepted:
            break;
        case AccountStore::CodeCheck::TooManyAttempts:
            return confirmForm(
                *attempt, username, email, QStringLiteral("Too many attempts. Please wait before trying again."));
        case AccountStore::CodeCheck::Invalid:
        case AccountStore::CodeCheck::Expired:
            return confirmForm(*attempt, username, email,
                QStringLiteral("That email code is invalid or expired. Request a new code."));
        }
        // The address stored is the one the code was just checked against, both from this same
        // post, so changing the hidden field between the steps does not carry an earlier
        // confirmation over.
        return completeAttempt(ctx, *attempt, username, email);
    });
}

void routeExchange(QHttpServer& server, ServiceContext& ctx)
{
    // The order matters: the secrets are proved first, then the account is found, its second step
    // passed, the login linked, the attempt deleted and the session opened.
    server.route(QStringLiteral("/api/discord/exchange"), Method::Post, [&ctx](const QHttpServerRequest& request) {
        QJsonObject body;
        if (auto refused = http::readObject(request, body))
            return std::move(*refused);
        QString problem;
        const Exchange exchange = readExchange(body, problem);
        if (!problem.isEmpty())
            return http::error(Status::BadRequest, problem);
        if (exchange.state.isEmpty() || exchange.verifier.isEmpty())
            return http::error(Status::BadRequest, notVerified);

        const std::optional<Attempt> attempt = attemptById(ctx, exchange.state);
        if (!attempt)
            return http::error(Status::BadRequest, notVerified);
        // Answered before the secrets are looked at and without counting a failure, so the app can
        // ask repeatedly while the user is still on the page.
        if (attempt->completionHash.isEmpty())
            return http::reply(QJsonObject { { QStringLiteral("pending"), true } });
        // Both must match: the completion code shows that the authorize page was finished, the
        // verifier that the caller is the one who began the attempt. Either being wrong costs one
        // failure, not two.
        if (!http::sameSecret(
                http::digest(exchange.completion.toLatin1()).toLatin1(), attempt->completionHash.toLatin1())
            || !http::sameSecret(s256(exchange.verifier).toLatin1(), attempt->challenge.toLatin1())) {
            countFailure(ctx, *attempt);
            return http::error(Status::BadRequest, notVerified);
        }

        bool link = false;
        std::variant<QHttpServerResponse, Account> found = accountOf(ctx, *attempt, exchange.confirmLink, link);
        // Refusals up to here leave the attempt in place unless the failure limit was reached, so
        // a question about linking or a code can be answered with the same attempt.
        if (auto* refused = std::get_if<QHttpServerResponse>(&found))
            return std::move(*refused);
        const Account& account = std::get<Account>(found);
        if (auto refused = secondStepRefusal(ctx, account, *attempt, exchange.totpCode))
            return std::move(*refused);
        AccountStore& accounts = ctx.accounts();
        // The second step has passed by now, so the login may be tied to the existing account.
        if (link && !accounts.linkDiscord(account.id, attempt->discordId))
            return http::error(
                Status::InternalServerError, QStringLiteral("Couldn’t link your Discord login right now."));
        // Removed once nothing more is asked of the user, which ends the use of this completion
        // code and verifier. Deleting sooner would break the repeated exchanges for linking and
        // the authenticator.
        QSqlQuery used;
        ctx.db().run(used, QStringLiteral("DELETE FROM discord_attempts WHERE id = ?"), { attempt->id });
        accounts.setVerified(account.id);
        const auto session = accounts.openSession(account.id, QString::fromUtf8(http::header(request, "user-agent")));
        if (!session)
            return http::error(Status::InternalServerError, QStringLiteral("Couldn’t start your session. Try again."));
        // “linked” is true on each successful sign-in, whether or not a link was made just now.
        // The session token goes into the cookie, not into this body.
        QHttpServerResponse response = http::reply(QJsonObject { { QStringLiteral("linked"), true } });
        ServiceContext::addSessionCookie(response, session->token);
        return response;
    });
}

} // namespace

// The handlers keep a reference to ctx, so it has to outlive the server's use of these routes. The
// authorize page and its form share one path and differ by method.
void installDiscordRoutes(QHttpServer& server, ServiceContext& ctx)
{
    routeStart(server, ctx);
    routeAuthorizePage(server, ctx);
    routeAuthorize(server, ctx);
    routeExchange(server, ctx);
}

} // namespace kavori::service
