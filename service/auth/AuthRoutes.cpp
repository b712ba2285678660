// Sign-in and session endpoints: CSRF token, session, e-mail codes, sign-up, code and password
// sign-in callbacks, sign-out.
#include "PasswordChecks.h"
#include "SignInDevices.h"
#include "ThrottledRoute.h"
#include "core/kit/Clock.h"
#include "service/host/Passwords.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/Totp.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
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
// Password checks each caller (an address, or a device the account knows) may have waiting or
// under way, strangers together, a known device's account and known devices together, and the
// threads that make them: a flood of sign-ins takes two cores at most and is answered
// "rate_limited" past its share, and devices the accounts know keep a lane of their own, which
// only a caller with thirty-two accounts of its own could fill.
constexpr PasswordChecks::Limits passwordCheckLimits { 2, 16, 2, 64, 2 };
// Decoy checks (tries for an address without an account, or one without a password) one address
// may start in the quarter hour, and all addresses together: past either, such a try is answered
// as a decoy's is, in the time one takes, without hashing, since the answer is the same.
constexpr int decoyChecksPerAddress = 10;
constexpr int decoyChecksInAll = 30;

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

// Who is trying a secret for an account: a device that signed in to it before and sends the
// token it was given, or else the address the try came from.
struct Guesser {
    QString key;
    bool knownDevice = false;
    QByteArray deviceToken; // the token the known device sent
};

Guesser guesserOf(SignInDevices& devices, const std::optional<Account>& account, const QMap<QString, QString>& form,
    const QHostAddress& address)
{
    const QByteArray token = form.value(QStringLiteral("deviceToken")).toLatin1();
    if (account && !token.isEmpty()) {
        if (const std::optional<QByteArray> device = devices.recognise(account->id, token))
            return { QStringLiteral("device ") + QString::fromLatin1(*device), true, token };
    }
    return { QStringLiteral("address ") + address.toString(), false, {} };
}

// The reply of a sign-in that passed: the session's cookie, and the device's token, which it
// sends with its later sign-ins to keep an allowance of tries of its own (the one it sent, when
// the account knew it).
QHttpServerResponse signedIn(ServiceContext& ctx, SignInDevices& devices, const QString& userAgent,
    const Account& account, const Guesser& guesser, const QString& url)
{
    const auto session = ctx.accounts().openSession(account.id, userAgent);
    if (!session)
        return http::error(Status::InternalServerError, QStringLiteral("Couldn’t start your session. Try again."));
    const QByteArray deviceToken
        = devices.signedIn(account.id, session->id, guesser.knownDevice ? guesser.deviceToken : QByteArray());
    QHttpServerResponse response
        = http::reply(QJsonObject { { QStringLiteral("url"), url }, { QStringLiteral("user"), userJson(account) },
            { QStringLiteral("deviceToken"), QString::fromLatin1(deviceToken) } });
    ServiceContext::addSessionCookie(response, session->token);
    return response;
}

QString userAgentOf(const QHttpServerRequest& request)
{
    return QString::fromUtf8(http::header(request, "user-agent"));
}

// Wrong passwords (or decoy checks) counted per key (an account, or an account and one guesser)
// within the window. Only tries at the account itself count: every caller of this service may
// share one address, so guesses at other accounts never hold back a right password.
class PasswordFailures {
public:
    PasswordFailures(int allowed, qint64 windowMs)
        : m_allowed(allowed)
        , m_windowMs(windowMs)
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
                it->removeIf([this, now](qint64 t) { return now - t > m_windowMs; });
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
        it->removeIf([this, now](qint64 t) { return now - t > m_windowMs; });
        if (it->isEmpty())
            m_failures.erase(it);
    }
    int m_allowed;
    qint64 m_windowMs;
    QHash<QString, QList<qint64>> m_failures;
};

// A stranger's wrong passwords hold back the stranger's address for that account, and guesses from
// many addresses the account for every address; a device that signed in to the account before
// has an allowance of its own that no one else's guesses use up, so the owner's device is never
// held back by a stranger, and nobody by guesses at other accounts.
class PasswordThrottle {
public:
    bool blocked(const QString& email, const Guesser& guesser, qint64 now)
    {
        return (!guesser.knownDevice && m_byAccount.blocked(email, now))
            || m_byGuesser.blocked(key(email, guesser), now);
    }
    void failed(const QString& email, const Guesser& guesser, qint64 now)
    {
        if (!guesser.knownDevice)
            m_byAccount.failed(email, now);
        m_byGuesser.failed(key(email, guesser), now);
    }
    void succeeded(const QString& email, const Guesser& guesser) { m_byGuesser.succeeded(key(email, guesser)); }

private:
    static QString key(const QString& email, const Guesser& guesser) { return email + QLatin1Char('\n') + guesser.key; }
    PasswordFailures m_byAccount { accountPasswordFailuresAllowed, passwordFailureWindowMs };
    PasswordFailures m_byGuesser { passwordFailuresAllowed, passwordFailureWindowMs };
};

QHttpServerResponse rateLimited(ServiceContext& ctx)
{
    return callbackError(
        ctx, QStringLiteral("rate_limited"), QStringLiteral("Too many attempts. Please wait before trying again."));
}

QHttpServerResponse sendCode(ServiceContext& ctx, const QString& email, const QString& purpose)
{
    QString code;
    switch (ctx.accounts().codeToMail(email, codeResendMs, code)) {
    case AccountStore::CodeMail::Failed:
        return http::error(Status::InternalServerError, QStringLiteral("Couldn’t send a code right now. Try again."));
    case AccountStore::CodeMail::AlreadySent:
        // Mailed moments ago, or as often as one code is mailed, by whoever asked: nothing new goes
        // out, and the caller is told so, as the code sent before still works.
        return http::reply(QJsonObject { { QStringLiteral("ok"), true }, { QStringLiteral("sent"), false } });
    case AccountStore::CodeMail::Send:
        break;
    }
    ctx.rememberCode(email, code);
    ctx.sendMail(email, QStringLiteral("Your Kavori code: %1").arg(code),
        QStringLiteral("%1 Your code is %2. It works once, for %3 minutes.")
            .arg(purpose, code)
            .arg(AccountStore::codeLifetimeSeconds / 60));
    return http::reply(QJsonObject { { QStringLiteral("ok"), true }, { QStringLiteral("sent"), true } });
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
        return rateLimited(ctx);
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

void routeCodeSignIn(QHttpServer& server, ServiceContext& ctx, std::shared_ptr<SignInDevices> devices)
{
    routeForm(server, QStringLiteral("/api/auth/callback/email-otp"),
        [&ctx, devices](const QHttpServerRequest& request, const QMap<QString, QString>& form) {
            const QString email = http::normalizedEmail(form.value(QStringLiteral("email")));
            const QString otp = form.value(QStringLiteral("otp")).trimmed();
            const QString totpCode = form.value(QStringLiteral("totpCode")).trimmed();
            const std::optional<Account> account = email.isEmpty() ? std::nullopt : ctx.accounts().byEmail(email);
            if (!account || otp.isEmpty())
                return callbackError(ctx, QStringLiteral("Invalid_OTP"),
                    QStringLiteral("That email code is invalid or expired. Request a new code."));
            const Guesser guesser = guesserOf(*devices, account, form, request.remoteAddress());
            // Wrong codes are counted per guesser, and strangers' together (AccountStore): no
            // one's guesses use up the tries of a device the account knows.
            const AccountStore::CodeGuesser codeGuesser { guesser.key, !guesser.knownDevice };
            // The code is checked first and only used up once the authenticator step has passed too,
            // so the client can ask for the authenticator code and send the same e-mail code again.
            switch (ctx.accounts().checkCode(email, otp, codeGuesser, false)) {
            case AccountStore::CodeCheck::Accepted:
                break;
            case AccountStore::CodeCheck::Expired:
                return callbackError(ctx, QStringLiteral("Expired_OTP"),
                    QStringLiteral("That email code is invalid or expired. Request a new code."));
            case AccountStore::CodeCheck::TooManyAttempts:
                return rateLimited(ctx);
            case AccountStore::CodeCheck::Invalid:
                return callbackError(ctx, QStringLiteral("Invalid_OTP"),
                    QStringLiteral("That email code is invalid or expired. Request a new code."));
            }
            if (auto refused = secondStepRefusal(
                    ctx, *account, totpCode, [&] { ctx.accounts().countCodeFailure(email, codeGuesser); }))
                return std::move(*refused);
            if (ctx.accounts().checkCode(email, otp, codeGuesser, true) != AccountStore::CodeCheck::Accepted)
                return callbackError(ctx, QStringLiteral("Invalid_OTP"),
                    QStringLiteral("That email code is invalid or expired. Request a new code."));
            ctx.accounts().setVerified(account->id);
            return signedIn(ctx, *devices, userAgentOf(request), *account, guesser,
                landing(ctx, form.value(QStringLiteral("callbackUrl")), QStringLiteral("/home")));
        });
}

// What a password sign-in needs of its request once its password is checked off the serving thread.
struct PasswordTry {
    QString email;
    QString totpCode;
    QString callbackUrl;
    QString userAgent;
    Guesser guesser;
    QString accountId; // empty: no account with a password
    QString passwordHash; // as it was checked
    qint64 startedMs = 0;
};

// The answer to a password try whose password was checked: the password's verdict, then the
// account's state and the authenticator step, as the account is now.
QHttpServerResponse finishPasswordTry(
    ServiceContext& ctx, SignInDevices& devices, PasswordThrottle& throttle, const PasswordTry& tried, bool matches)
{
    const std::optional<Account> account = ctx.accounts().byEmail(tried.email);
    // An account changed meanwhile (its password, or gone) is checked against what it is now.
    if (!matches || !account || account->id != tried.accountId || account->passwordHash != tried.passwordHash) {
        throttle.failed(tried.email, tried.guesser, tried.startedMs);
        return callbackError(
            ctx, QStringLiteral("CredentialsSignin"), QStringLiteral("Check your sign-in details and try again."));
    }
    if (!account->verified)
        return callbackError(
            ctx, QStringLiteral("Account_not_verified"), QStringLiteral("Verify your email before signing in."));
    if (auto refused = secondStepRefusal(
            ctx, *account, tried.totpCode, [&] { throttle.failed(tried.email, tried.guesser, tried.startedMs); }))
        return std::move(*refused);
    throttle.succeeded(tried.email, tried.guesser);
    return signedIn(ctx, devices, tried.userAgent, *account, tried.guesser,
        landing(ctx, tried.callbackUrl, QStringLiteral("/home")));
}

// Decoy checks started within the quarter hour, per address and in all (decoyChecksPerAddress).
class DecoyChecks {
public:
    bool allowed(const QString& caller, qint64 now)
    {
        return !m_byCaller.blocked(caller, now) && !m_inAll.blocked(QString(), now);
    }
    void started(const QString& caller, qint64 now)
    {
        m_byCaller.failed(caller, now);
        m_inAll.failed(QString(), now);
    }

private:
    PasswordFailures m_byCaller { decoyChecksPerAddress, passwordFailureWindowMs };
    PasswordFailures m_inAll { decoyChecksInAll, passwordFailureWindowMs };
};

// The password is checked off the serving thread (PasswordChecks); a caller with as many checks
// waiting as allowed, or a crowd of them, hears "rate_limited" at once. A try without an account
// to check is a decoy, answered alike; past the decoys' bound it is answered without hashing.
void routePasswordSignIn(QHttpServer& server, ServiceContext& ctx, std::shared_ptr<SignInDevices> devices)
{
    auto throttle = std::make_shared<PasswordThrottle>();
    auto checks = std::make_shared<PasswordChecks>(passwordCheckLimits);
    auto decoys = std::make_shared<DecoyChecks>();
    server.route(QStringLiteral("/api/auth/callback/credentials"), Method::Post,
        [&ctx, devices, throttle, checks, decoys](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            QMap<QString, QString> form;
            if (auto refused = http::readForm(request, form))
                return refused->write(std::move(responder));
            if (!csrfMatches(request, form))
                return csrfRefused().write(std::move(responder));
            const QString email = http::normalizedEmail(form.value(QStringLiteral("email")));
            const QString password = form.value(QStringLiteral("password"));
            const std::optional<Account> account = email.isEmpty() ? std::nullopt : ctx.accounts().byEmail(email);
            PasswordTry tried { email, form.value(QStringLiteral("totpCode")).trimmed(),
                form.value(QStringLiteral("callbackUrl")), userAgentOf(request),
                guesserOf(*devices, account, form, request.remoteAddress()), {}, {}, ctx.now().toMSecsSinceEpoch() };
            if (throttle->blocked(email, tried.guesser, tried.startedMs))
                return rateLimited(ctx).write(std::move(responder));
            if (account && !account->passwordHash.isEmpty()) {
                tried.accountId = account->id;
                tried.passwordHash = account->passwordHash;
            }
            // Overlong passwords are refused unhashed: they would only make the hash slower.
            if (password.size() > passwords::maximumLength)
                return finishPasswordTry(ctx, *devices, *throttle, tried, false).write(std::move(responder));
            // The connection may close while the password is checked; its answer then goes nowhere.
            QPointer<QTcpSocket> connection = responder.socket();
            auto answer = std::make_shared<QHttpServerResponder>(std::move(responder));
            const PasswordChecks::Caller caller { tried.guesser.key,
                tried.guesser.knownDevice ? account->id : QString() };
            const QString hash = tried.passwordHash;
            const bool decoy = hash.isEmpty() && !tried.guesser.knownDevice;
            const qint64 startedMs = tried.startedMs;
            auto finish = [&ctx, devices, throttle, tried = std::move(tried), connection, answer](bool matches) {
                QHttpServerResponse response = finishPasswordTry(ctx, *devices, *throttle, tried, matches);
                if (connection)
                    response.write(std::move(*answer));
            };
            bool started = false;
            if (decoy && !decoys->allowed(caller.key, startedMs)) {
                started = checks->standIn(caller, std::move(finish));
            } else {
                started = checks->start(caller, hash, password, std::move(finish));
                if (started && decoy)
                    decoys->started(caller.key, startedMs);
            }
            if (!started)
                rateLimited(ctx).write(std::move(*answer));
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
    auto devices = std::make_shared<SignInDevices>(ctx.db(), ctx.clock());
    routeCodeSignIn(server, ctx, devices);
    routePasswordSignIn(server, ctx, devices);
    routeSignOut(server, ctx);
}

} // namespace kavori::service
