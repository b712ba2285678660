// The sign-in and sign-out calls of CloudAPI.
#include "CloudAPI.h"
#include "CookieJar.h"
#include "ReplyReading.h"
#include "core/kit/Digits.h"

#include <QCoreApplication>

namespace kavori {

namespace {

QString emailCodeRefused()
{
    return QCoreApplication::translate("CloudAPI", "That email code is invalid or expired. Request a new code.");
}
QString signInRefused()
{
    return QCoreApplication::translate("CloudAPI", "Check your sign-in details and try again.");
}

} // namespace

QCoro::Task<CloudResult<std::optional<CloudUser>>> CloudAPI::fetchSessionUser(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/auth/session"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    const std::optional<QJsonObject> user = reply::object(answer->toObject(), "user");
    if (!user)
        co_return std::optional<CloudUser>();
    const std::optional<QString> id = reply::nonEmptyText(*user, "id");
    if (!id)
        co_return std::optional<CloudUser>();
    co_return std::optional<CloudUser>(CloudUser { *id, reply::text(*user, "name"), reply::text(*user, "email"),
        reply::text(*user, "image"), reply::flag(*user, "isAdmin") });
}

QCoro::Task<CloudResult<QString>> CloudAPI::fetchCSRFToken(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/auth/csrf"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    if (std::optional<QString> token = reply::nonEmptyText(answer->toObject(), "csrfToken"))
        co_return *token;
    co_return CloudFailure { 502, QCoreApplication::translate("CloudAPI", "Couldn’t start sign-in. Try again.") };
}

QCoro::Task<CloudResult<bool>> CloudAPI::sendLoginOTP(QString email, std::stop_token stop)
{
    const QJsonObject body { { QStringLiteral("email"), email } };
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/auth/send-login-otp"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    // A service that does not say mailed one.
    co_return reply::flag(answer->toObject(), "sent").value_or(true);
}

QCoro::Task<CloudResult<void>> CloudAPI::signUp(QString name, QString email, std::stop_token stop)
{
    const QJsonObject body { { QStringLiteral("name"), name }, { QStringLiteral("email"), email } };
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/auth/signup"), "POST", body, stop);
    if (!answer)
        co_return answer.error();
    co_return CloudResult<void>();
}

namespace {

// The shared steps of both sign-ins: token, form, then the session's user.
QCoro::Task<CloudResult<CloudUser>> signInWithForm(
    CloudAPI* api, QString path, QMap<QString, QString> fields, QString noUserMessage, std::stop_token stop)
{
    CloudResult<QString> token = co_await api->fetchCSRFToken(stop);
    if (!token)
        co_return token.error();
    fields.insert(QStringLiteral("csrfToken"), *token);
    fields.insert(QStringLiteral("callbackUrl"),
        api->origin().toString(QUrl::FullyEncoded | QUrl::StripTrailingSlash) + QStringLiteral("/home"));
    fields.insert(QStringLiteral("json"), QStringLiteral("true"));
    if (const std::optional<QString> device = api->deviceToken())
        fields.insert(QStringLiteral("deviceToken"), *device);
    CloudResult<QJsonObject> posted = co_await api->form(path, fields, stop);
    if (!posted)
        co_return posted.error();
    CloudResult<std::optional<CloudUser>> user = co_await api->fetchSessionUser(stop);
    if (!user)
        co_return user.error();
    if (!user.value())
        co_return CloudFailure { 401, noUserMessage };
    if (CloudResult<void> stored = api->remember(**user, reply::nonEmptyText(*posted, "deviceToken")); !stored)
        co_return stored.error();
    co_return **user;
}

} // namespace

QCoro::Task<CloudResult<CloudUser>> CloudAPI::signInWithOTP(
    QString email, QString code, QString totpCode, std::stop_token stop)
{
    // A code typed in another script's digits is sent as the digits the service issued.
    QMap<QString, QString> fields { { QStringLiteral("email"), email },
        { QStringLiteral("otp"), text::asciiDigits(code) },
        { QStringLiteral("totpCode"), text::asciiDigits(totpCode) } };
    co_return co_await signInWithForm(
        this, QStringLiteral("/api/auth/callback/email-otp"), fields, emailCodeRefused(), stop);
}

QCoro::Task<CloudResult<CloudUser>> CloudAPI::signInWithPassword(
    QString email, QString password, QString totpCode, std::stop_token stop)
{
    QMap<QString, QString> fields { { QStringLiteral("email"), email }, { QStringLiteral("password"), password },
        { QStringLiteral("totpCode"), text::asciiDigits(totpCode) } };
    co_return co_await signInWithForm(
        this, QStringLiteral("/api/auth/callback/credentials"), fields, signInRefused(), stop);
}

QCoro::Task<CloudResult<void>> CloudAPI::signOut(std::stop_token stop)
{
    // Telling the service is a courtesy: offline or blocked, the local sign-out still happens.
    (void)co_await endServiceSession(stop);
    co_return clear();
}

QCoro::Task<bool> CloudAPI::endServiceSession(std::stop_token stop)
{
    // The session's cookies are in memory whatever the vault holds, so neither a save that failed
    // before nor one that would fail now (a full disk) keeps the service from ending the session.
    // The form's token cookie is kept in memory only: the saved sign-in goes next, and a save
    // failing on the way would stop the sign-out before the service heard of it. A vault that
    // could not be read left no session to end.
    if (m_vaultFailure && m_saved.cookies.empty())
        co_return false;
    CloudResult<Request> csrf = buildRequest(QStringLiteral("/api/auth/csrf"), "GET", "application/json", false);
    if (!csrf)
        co_return false;
    const QUrl csrfURL = csrf->request.url();
    const CloudResult<HttpReply> issued = co_await send(std::move(*csrf), {}, stop);
    if (!issued)
        co_return false;
    cookies::absorb(m_saved.cookies, issued->setCookies, csrfURL, now());
    const CloudResult<QJsonValue> read = jsonResult(*issued);
    const std::optional<QString> token = read ? reply::nonEmptyText(read->toObject(), "csrfToken") : std::nullopt;
    if (!token)
        co_return false;

    CloudResult<Request> post = buildRequest(QStringLiteral("/api/auth/signout"), "POST", "application/json", false);
    if (!post)
        co_return false;
    post->request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    const QMap<QString, QString> fields { { QStringLiteral("csrfToken"), *token },
        { QStringLiteral("callbackUrl"), m_origin.toString(QUrl::FullyEncoded | QUrl::StripTrailingSlash) },
        { QStringLiteral("json"), QStringLiteral("true") } };
    const CloudResult<HttpReply> ended = co_await send(std::move(*post), encodeForm(fields), stop);
    co_return ended && ended->status >= 200 && ended->status <= 399;
}

} // namespace kavori
