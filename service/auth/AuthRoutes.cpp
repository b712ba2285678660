// Sign-in and session endpoints: CSRF token, session, e-mail codes, sign-up, code and password
// sign-in callbacks, sign-out.
#include "ThrottledRoute.h"
#include "core/kit/Clock.h"
#include "service/host/Passwords.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/Totp.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QJsonObject>
#include <QUrlQuery>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

constexpr qint64 csrfLifetimeSeconds = 24 * 3600;
// A code asked for again this soon after it was mailed is not mailed again.
constexpr qint64 codeResendMs = 30 * 1000;
// Wrong passwords for one account from one address before that address is held back for it, and
// for how long.
constexpr int passwordFailuresAllowed = 10;
constexpr qint64 passwordFailureWindowMs = 15 * 60 * 1000;
// Wrong passwords for one account from all addresses together before the account's password is
// held back: a few strangers' worth, so guessing from many addresses stays bounded too.
constexpr int accountPasswordFailuresAllowed = 30;

QJsonObject userJson(const Account& a)
{
    QJsonObject user { { QStringLiteral("id"), a.id }, { QStringLiteral("email"), a.email },
        { QStringLiteral("isAdmin"), a.isAdmin } };
    if (a.name)
        user.insert(QStringLiteral("name"), *a.name);
    if (a.image)
        user.insert(QStringLiteral("image"), *a.image);
    return user;
}

// A refused sign-in form: the error value travels in the callback address the client reads.
QHttpServerResponse callbackError(ServiceContext& ctx, const QString& value, const QString& message)
{
    QUrl url(ctx.origin() + QStringLiteral("/api/auth/error"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("error"), value);
    url.setQuery(query);
    return http::reply(QJsonObject { { QStringLiteral("url"), url.toString(QUrl::FullyEncoded) },
                           { QStringLiteral("error"), message } },
        Status::Unauthorized);
}

bool csrfMatches(const QHttpServerRequest& request, const QMap<QString, QString>& form)
{
    const std::optional<QByteArray> cookie = http::cookie(request, ServiceContext::csrfCookie);
    const QByteArray given = form.value(QStringLiteral("csrfToken")).toUtf8();
    return cookie && !cookie->isEmpty() && http::sameSecret(*cookie, given);
}

QHttpServerResponse csrfRefused()
{
    return http::error(Status::Forbidden, QStringLiteral("Your sign-in form expired. Try again."));
}

// Where a successful form sends the browser: the given address when it is on this service, else home.
QString landing(ServiceContext& ctx, const QString& callbackUrl, const QString& fallbackPath)
{
    const QUrl given(callbackUrl);
    const QUrl base = ctx.baseUrl();
    if (given.isValid() && given.scheme() == base.scheme() && given.host() == base.host() && given.port() == base.port()
        && given.userInfo().isEmpty())
        return given.toString(QUrl::FullyEncoded);
    return ctx.origin() + fallbackPath;
}

QHttpServerResponse signedIn(
    ServiceContext& ctx, const QHttpServerRequest& request, const Account& account, const QString& url)
{
    const auto session = ctx.accounts().openSession(account.id, QString::fromUtf8(http::header(request, "user-agent")));
    if (!session)
        return http::error(Status::InternalServerError, QStringLiteral("Couldn’t start your session. Try again."));
    QHttpServerResponse response
        = http::reply(QJsonObject { { QStringLiteral("url"), url }, { QStringLiteral("user"), userJson(account) } });
    ServiceContext::addSessionCookie(response, session->token);
    return response;
}

// Wrong passwords counted per key (an account, or an account at one client address) within the
// window. Only tries at the account itself count: every caller of this service may share one
// address, so guesses at other accounts never hold back a right password.
class PasswordFailures {
public:
    explicit PasswordFailures(int allowed)
        : m_allowed(allowed)
    {
    }
    bool blocked(const QString& key, qint64 now)
    {
        prune(key, now);
        return m_failures.value(key).size() >= m_allowed;
    }
    void failed(const QString& key, qint64 now)
    {
        // Now and then every entry is pruned, so keys seen once are not kept for ever.
        if (m_failures.size() > 4096) {
            for (auto it = m_failures.begin(); it != m_failures.end();) {
                it->removeIf([now](qint64 t) { return now - t > passwordFailureWindowMs; });
                it = it->isEmpty() ? m_failures.erase(it) : std::next(it);
            }
        }
        m_failures[key].append(now);
    }
    void succeeded(const QString& key) { m_failures.remove(key); }

private:
    void prune(const QString& key, qint64 now)
    {
        auto it = m_failures.find(key);
        if (it == m_failures.end())
            return;
        it->removeIf([now](qint64 t) { return now - t > passwordFailureWindowMs; });
        if (it->isEmpty())
            m_failures.erase(it);
    }
    int m_allowed;
    QHash<QString, QList<qint64>> m_failures;
};

// A stranger's wrong passwords hold back the stranger's address for that account, and guesses from
// many addresses the account; never the owner signing in from another address, nor anyone for
// guesses at other accounts.
class PasswordThrottle {
public:
    bool blocked(const QString& email, const QHostAddress& address, qint64 now)
    {
        return m_byAccount.blocked(email, now) || m_byAddress.blocked(key(email, address), now);
    }
    void failed(const QString& email, const QHostAddress& address, qint64 now)
    {
        m_byAccount.failed(email, now);
        m_byAddress.failed(key(email, address), now);
    }
    void succeeded(const QString& email, const QHostAddress& address) { m_byAddress.succeeded(key(email, address)); }

private:
    static QString key(const QString& email, const QHostAddress& address)
    {
        return email + QLatin1Char('\n') + address.toString();
    }
    PasswordFailures m_byAccount { accountPasswordFailuresAllowed };
    PasswordFailures m_byAddress { passwordFailuresAllowed };
};

// A hash of a random password that no one knows, made once.
const QString& decoyPasswordHash()
{
    static const QString decoy = passwords::hash(QString::fromLatin1(http::randomToken(24)));
    return decoy;
}

QHttpServerResponse sendCode(ServiceContext& ctx, const QString& email, const QString& purpose)
{
    QString code;
    switch (ctx.accounts().codeToMail(email, codeResendMs, code)) {
    case AccountStore::CodeMail::Failed:
        return http::error(Status::InternalServerError, QStringLiteral("Couldn’t send a code right now. Try again."));
    case AccountStore::CodeMail::AlreadySent:
        // Mailed moments ago, by whoever asked: that code is on its way and still works.
        return http::reply(QJsonObject { { QStringLiteral("ok"), true } });
    case AccountStore::CodeMail::Send:
        break;
    }
    ctx.rememberCode(email, code);
    ctx.sendMail(email, QStringLiteral("Your Kavori code: %1").arg(code),
        QStringLiteral("%1 Your code is %2. It works once, for %3 minutes.")
            .arg(purpose, code)
            .arg(AccountStore::codeLifetimeSeconds / 60));
    return http::reply(QJsonObject { { QStringLiteral("ok"), true } });
}

// The authenticator step of a sign-in whose first step passed, where two-step sign-in is on: none
// when it passes too, else the refused form. countWrongCode counts a wrong code against what the
// first step checked (the e-mail code, or the password's address).
template <class CountWrongCode>
std::optional<QHttpServerResponse> secondStepRefusal(
    ServiceContext& ctx, const Account& account, const QString& totpCode, CountWrongCode countWrongCode)
{
    if (account.totpSecret.isEmpty())
        return std::nullopt;
    if (totpCode.isEmpty())
        return callbackError(
            ctx, QStringLiteral("2fa_required"), QStringLiteral("Enter the code from your authenticator app."));
    const AccountStore::CodeCheck second = ctx.accounts().checkAuthenticatorCode(account, totpCode);
    if (second == AccountStore::CodeCheck::TooManyAttempts)
        return callbackError(
            ctx, QStringLiteral("rate_limited"), QStringLiteral("Too many attempts. Please wait before trying again."));
    if (second != AccountStore::CodeCheck::Accepted) {
        countWrongCode();
        return callbackError(ctx, QStringLiteral("Invalid_2FA_code"),
            QStringLiteral("That authenticator code didn’t match. Try the current code."));
    }
    return std::nullopt;
}

// Installs a sign-in form's route: the form is read and its CSRF token checked before the
// handler runs with the request and the form.
template <class Handler> void routeForm(QHttpServer& server, const QString& path, Handler handler)
{
    server.route(path, Method::Post, [handler = std::move(handler)](const QHttpServerRequest& request) {
        QMap<QString, QString> form;
        if (auto refused = http::readForm(request, form))
            return std::move(*refused);
        if (!csrfMatches(request, form))
            return csrfRefused();
        return handler(request, form);
    });
}

void routeCsrf(QHttpServer& server)
{
    server.route(QStringLiteral("/api/auth/csrf"), Method::Get, [](const QHttpServerRequest& request) {
        // The token is the cookie's value; sign-in forms must carry it back (double submit).
        std::optional<QByteArray> token = http::cookie(request, ServiceContext::csrfCookie);
        if (!token || token->size() != 43)
            token = http::randomToken(32);
        QHttpServerResponse response
            = http::reply(QJsonObject { { QStringLiteral("csrfToken"), QString::fromLatin1(*token) } });
        response.addHeader(
            QByteArrayLiteral("Set-Cookie"), http::setCookie(ServiceContext::csrfCookie, *token, csrfLifetimeSeconds));
        return response;
    });
}

void routeSession(QHttpServer& server, ServiceContext& ctx)
{
    server.route(QStringLiteral("/api/auth/session"), Method::Get, [&ctx](const QHttpServerRequest& request) {
        const std::optional<Caller> caller = ctx.caller(request);
        const std::optional<Account> account = caller ? ctx.accounts().byId(caller->userId) : std::nullopt;
        if (!account) {
            QHttpServerResponse response = http::reply(QJsonObject { { QStringLiteral("user"), QJsonValue::Null } });
            if (http::cookie(request, ServiceContext::sessionCookie))
                ServiceContext::clearSessionCookie(response);
            return response;
        }
        return http::reply(QJsonObject { { QStringLiteral("user"), userJson(*account) } });
    });
}

void routeSendSignInCode(QHttpServer& server, ServiceContext& ctx)
{
    server.route(QStringLiteral("/api/auth/send-login-otp"), Method::Post, [&ctx](const QHttpServerRequest& request) {
        QJsonObject body;
        if (auto refused = http::readObject(request, body))
            return std::move(*refused);
        QString problem;
        const std::optional<QString> given = http::text(body, QStringLiteral("email"), problem, 320);
        if (!problem.isEmpty())
            return http::error(Status::BadRequest, problem);
        const QString email = http::normalizedEmail(given.value_or(QString()));
        if (email.isEmpty())
            return http::error(Status::BadRequest, QStringLiteral("Enter a valid email address."));
        if (!ctx.accounts().byEmail(email))
            return http::error(
                Status::NotFound, QStringLiteral("No Kavori account uses this email. Create an account first."));
        return sendCode(ctx, email, QStringLiteral("Here is your sign-in code."));
    });
}

void routeSignUp(QHttpServer& server, ServiceContext& ctx)
{
    // New accounts from one address: enough for a household, too few to fill the database.
    routeThrottledByAddress(
        server, ctx, QStringLiteral("/api/auth/signup"), 20, 3600 * 1000, [&ctx](const QJsonObject& body) {
            QString problem;
            const std::optional<QString> name = http::text(body, QStringLiteral("name"), problem, 200);
            const std::optional<QString> given = http::text(body, QStringLiteral("email"), problem, 320);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            const QString trimmedName = name.value_or(QString()).trimmed();
            if (trimmedName.isEmpty() || trimmedName.size() > 100)
                return http::error(Status::BadRequest, QStringLiteral("Please enter a valid name."));
            const QString email = http::normalizedEmail(given.value_or(QString()));
            if (email.isEmpty())
                return http::error(Status::BadRequest, QStringLiteral("Enter a valid email address."));
            if (ctx.accounts().byEmail(email))
                return http::error(
                    Status::Conflict, QStringLiteral("An account with this email already exists. Sign in instead."));
            if (!ctx.accounts().create(email, trimmedName, false))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t create your account right now. Try again."));
            return sendCode(ctx, email,
                QStringLiteral("Welcome to Kavori! Sign in with this code to finish creating your account."));
        });
}

void routeCodeSignIn(QHttpServer& server, ServiceContext& ctx)
{
    routeForm(server, QStringLiteral("/api/auth/callback/email-otp"),
        [&ctx](const QHttpServerRequest& request, const QMap<QString, QString>& form) {
            const QString email = http::normalizedEmail(form.value(QStringLiteral("email")));
            const QString otp = form.value(QStringLiteral("otp")).trimmed();
            const QString totpCode = form.value(QStringLiteral("totpCode")).trimmed();
            const std::optional<Account> account = email.isEmpty() ? std::nullopt : ctx.accounts().byEmail(email);
            if (!account || otp.isEmpty())
                return callbackError(ctx, QStringLiteral("Invalid_OTP"),
                    QStringLiteral("That email code is invalid or expired. Request a new code."));
            // Wrong codes are bounded per account, across its codes (AccountStore).
            // The code is checked first and only used up once the authenticator step has passed too,
            // so the client can ask for the authenticator code and send the same e-mail code again.
            switch (ctx.accounts().checkCode(email, otp, false)) {
            case AccountStore::CodeCheck::Accepted:
                break;
            case AccountStore::CodeCheck::Expired:
                return callbackError(ctx, QStringLiteral("Expired_OTP"),
                    QStringLiteral("That email code is invalid or expired. Request a new code."));
            case AccountStore::CodeCheck::TooManyAttempts:
                return callbackError(ctx, QStringLiteral("rate_limited"),
                    QStringLiteral("Too many attempts. Please wait before trying again."));
            case AccountStore::CodeCheck::Invalid:
                return callbackError(ctx, QStringLiteral("Invalid_OTP"),
                    QStringLiteral("That email code is invalid or expired. Request a new code."));
            }
            if (auto refused
                = secondStepRefusal(ctx, *account, totpCode, [&] { ctx.accounts().countCodeFailure(email); }))
                return std::move(*refused);
            if (ctx.accounts().checkCode(email, otp, true) != AccountStore::CodeCheck::Accepted)
                return callbackError(ctx, QStringLiteral("Invalid_OTP"),
                    QStringLiteral("That email code is invalid or expired. Request a new code."));
            ctx.accounts().setVerified(account->id);
            return signedIn(ctx, request, *account,
                landing(ctx, form.value(QStringLiteral("callbackUrl")), QStringLiteral("/home")));
        });
}

void routePasswordSignIn(QHttpServer& server, ServiceContext& ctx)
{
    auto throttle = std::make_shared<PasswordThrottle>();
    routeForm(server, QStringLiteral("/api/auth/callback/credentials"),
        [&ctx, throttle](const QHttpServerRequest& request, const QMap<QString, QString>& form) {
            const QString email = http::normalizedEmail(form.value(QStringLiteral("email")));
            const QString password = form.value(QStringLiteral("password"));
            const QString totpCode = form.value(QStringLiteral("totpCode")).trimmed();
            const qint64 now = ctx.now().toMSecsSinceEpoch();
            if (throttle->blocked(email, request.remoteAddress(), now))
                return callbackError(ctx, QStringLiteral("rate_limited"),
                    QStringLiteral("Too many attempts. Please wait before trying again."));
            const std::optional<Account> account = email.isEmpty() ? std::nullopt : ctx.accounts().byEmail(email);
            // An address without a password account is checked against a decoy hash of the same
            // cost, so the answer's timing does not tell which addresses have accounts.
            // Overlong passwords are refused unhashed: they would only make the hash slower.
            const bool hasPassword = account && !account->passwordHash.isEmpty();
            const bool passwordOk = password.size() <= passwords::maximumLength
                && passwords::verify(hasPassword ? account->passwordHash : decoyPasswordHash(), password)
                && hasPassword;
            if (!passwordOk) {
                throttle->failed(email, request.remoteAddress(), now);
                return callbackError(ctx, QStringLiteral("CredentialsSignin"),
                    QStringLiteral("Check your sign-in details and try again."));
            }
            if (!account->verified)
                return callbackError(ctx, QStringLiteral("Account_not_verified"),
                    QStringLiteral("Verify your email before signing in."));
            if (auto refused = secondStepRefusal(
                    ctx, *account, totpCode, [&] { throttle->failed(email, request.remoteAddress(), now); }))
                return std::move(*refused);
            throttle->succeeded(email, request.remoteAddress());
            return signedIn(ctx, request, *account,
                landing(ctx, form.value(QStringLiteral("callbackUrl")), QStringLiteral("/home")));
        });
}

void routeSignOut(QHttpServer& server, ServiceContext& ctx)
{
    routeForm(server, QStringLiteral("/api/auth/signout"),
        [&ctx](const QHttpServerRequest& request, const QMap<QString, QString>& form) {
            if (const std::optional<QByteArray> token = http::cookie(request, ServiceContext::sessionCookie))
                ctx.accounts().closeSession(*token);
            QHttpServerResponse response = http::reply(QJsonObject {
                { QStringLiteral("url"), landing(ctx, form.value(QStringLiteral("callbackUrl")), QString()) } });
            ServiceContext::clearSessionCookie(response);
            return response;
        });
}

} // namespace

void installAuthRoutes(QHttpServer& server, ServiceContext& ctx)
{
    routeCsrf(server);
    routeSession(server, ctx);
    routeSendSignInCode(server, ctx);
    routeSignUp(server, ctx);
    routeCodeSignIn(server, ctx);
    routePasswordSignIn(server, ctx);
    routeSignOut(server, ctx);
}

} // namespace kavori::service
