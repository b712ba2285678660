// The client end to end against the local account service over real TLS: the five ways to sign
// in (e-mail code after sign-up, password, password with an authenticator code, Discord through
// the service's authorize page, and a refused attempt), then the account calls and sign-out.
#include "core/cloud/CloudAPI.h"
#include "core/platform/FileSessionVault.h"
#include "service/host/Totp.h"
#include "service/server/LocalService.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

using namespace kavori;
using kavori::test::run;

namespace {

// Why a call failed, for test messages; empty when it did not.
template <class R> QByteArray why(const R& result)
{
    // The error is read only when the call failed. The text is returned by value, so constData()
    // must be used within the same expression.
    return result ? QByteArray() : errorDescription(result.error()).toUtf8();
}

} // namespace

// One service, started in initTestCase, serves all the slots and keeps its accounts from one to
// the next. Each slot therefore takes its own e-mail address and vault names; sharing either would
// let one slot's sessions or failed attempts decide another's result.
class TestCloudService : public QObject {
    Q_OBJECT

    // On the real time: sign-in codes and sessions expire as a deployed service's do.
    test::ServiceFixture m_fixture;
    QList<QSslCertificate> m_authorities;
    QNetworkAccessManager m_browser; // stands in for the user's browser on the authorize page

    // The vault name stands for one installed app. Two clients made with the same name open the
    // same file, so the second behaves like the first after a restart; a new name gives a client
    // with nothing saved. "code", for example, becomes code/session.vault inside the fixture's
    // directory.
    std::unique_ptr<CloudAPI> makeApi(const QString& vaultName)
    {
        return std::make_unique<CloudAPI>(m_fixture.service->baseUrl(), nullptr,
            std::make_shared<FileSessionVault>(m_fixture.dir.filePath(vaultName + QStringLiteral("/session.vault"))),
            CloudEnvironment { nullptr, nullptr, m_authorities, QStringLiteral("1.0.0") });
    }

    // Submits the authorize page's form as a browser would; returns the reply's status, body and
    // Location header.
    std::tuple<int, QString, QString> browserPost(const QUrl& url, const QMap<QString, QString>& fields)
    {
        QNetworkRequest request(url);
        // Changes a copy of the default configuration and sets it on this request, so the
        // process-wide TLS defaults stay as they are. setCaCertificates replaces the list, leaving
        // the fixture's authorities as the ones accepted.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(m_authorities);
        request.setSslConfiguration(tls);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // Redirects are handed back instead of followed. The Discord slot has to see the 302 and
        // its Location, a kavori: address that an HTTP client could not fetch.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QUrlQuery form;
        // Values are encoded before they go in because QUrlQuery passes a bare plus sign through
        // unchanged, and a form decoder would read that as a space.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            form.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value())));
        std::unique_ptr<QNetworkReply> reply(m_browser.post(request, form.query(QUrl::FullyEncoded).toLatin1()));
        // Runs an event loop until the reply has finished, which lets a plain test slot wait for
        // it. Status, body and headers are complete after this, not before.
        QCoro::waitFor(qCoro(reply.get()).waitForFinished());
        // If no HTTP answer arrived, the status attribute is missing and reads as 0, so a failed
        // connection shows up as a wrong status in the caller's comparison.
        return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QString::fromUtf8(reply->readAll()), QString::fromUtf8(reply->rawHeader("Location")) };
    }

private Q_SLOTS:
    void initTestCase()
    {
        test::useIsolatedStandardPaths();
        service::LocalService::Options options = m_fixture.options();
        // The client vaults lie in the same directory, so makeApi must not be given the name
        // "service".
        options.dataDir = m_fixture.dir.filePath(QStringLiteral("service"));
        // Clears the clock in the fixture's options. twoStepSignIn works out its code from the
        // system time, and the service has to judge it by the same time.
        options.clock = nullptr;
        QString error;
        QVERIFY2(m_fixture.start(options, &error), qPrintable(error));
        m_authorities = m_fixture.caCertificates();
        QVERIFY(!m_authorities.isEmpty());
    }

    void signUpThenSignInWithEmailCode()
    {
        auto api = makeApi(QStringLiteral("code"));
        const QString email = QStringLiteral("ada@example.com");
        QVERIFY(run(api->signUp(QStringLiteral("Ada"), email)));
        const QString code = m_fixture.service->lastEmailCode(email);
        QVERIFY(!code.isEmpty());
        const CloudResult<CloudUser> user = run(api->signInWithOTP(email, code, QString()));
        QVERIFY2(user, why(user).constData());
        QCOMPARE(user->email, std::optional<QString>(email));
        QCOMPARE(user->id, *m_fixture.service->userId(email));

        // The saved session survives a restart and the service still knows it.
        auto restarted = makeApi(QStringLiteral("code"));
        // This client has not signed in, so its user can come only from the vault file it shares
        // with the first. The call after it asks the service itself.
        QCOMPARE(restarted->cachedUser(), std::optional<CloudUser>(*user));
        const CloudResult<std::optional<CloudUser>> session = run(restarted->fetchSessionUser());
        QCOMPARE(session->value().id, user->id);

        // A used code does not work twice.
        auto other = makeApi(QStringLiteral("code-again"));
        // A fresh vault means no saved session or device token can help this client: the used code
        // alone decides.
        const CloudResult<CloudUser> again = run(other->signInWithOTP(email, code, QString()));
        QCOMPARE(again.failure()->status, 401);
        QCOMPARE(
            again.failure()->message, QStringLiteral("That email code is invalid or expired. Request a new code."));
    }

    void passwordSignInAndRefusal()
    {
        QString error;
        QVERIFY2(m_fixture.service->addPasswordUser(QStringLiteral("grace@example.com"),
                     QStringLiteral("correct horse battery"), QStringLiteral("Grace"), true, &error),
            qPrintable(error));
        auto api = makeApi(QStringLiteral("password"));
        const CloudResult<CloudUser> refused
            = run(api->signInWithPassword(QStringLiteral("grace@example.com"), QStringLiteral("wrong"), QString()));
        // Compares the whole failure, not just its text. The flag that twoStepSignIn expects to be
        // true must be unset here, as this account has no authenticator.
        QCOMPARE(
            *refused.failure(), (CloudFailure { 401, QStringLiteral("Check your sign-in details and try again.") }));
        QVERIFY(!api->cachedUser());

        const CloudResult<CloudUser> user = run(api->signInWithPassword(
            QStringLiteral("grace@example.com"), QStringLiteral("correct horse battery"), QString()));
        QVERIFY2(user, why(user).constData());
        QCOMPARE(user->name, std::optional<QString>(QStringLiteral("Grace")));
        QCOMPARE(user->isAdmin, std::optional<bool>(true));
    }

    // A stranger's wrong passwords from this computer hold its address back for the account, but
    // not the app that signed in here before: it keeps the device token the service gave it beside
    // its session, through a sign-out and a restart, and sends it with its next sign-in. The
    // stranger stays held back, the right password too.
    void aDeviceThatSignedInBeforeSignsInPastAStrangersGuesses()
    {
        QString error;
        const QString email = QStringLiteral("hopper@example.com");
        const QString password = QStringLiteral("compiler nanoseconds");
        QVERIFY2(m_fixture.service->addPasswordUser(email, password, QStringLiteral("Grace"), false, &error),
            qPrintable(error));
        auto api = makeApi(QStringLiteral("known-device"));
        QVERIFY(run(api->signInWithPassword(email, password, QString())));
        QVERIFY(api->deviceToken());
        // Signing out must remove the user but leave the device token. Without the token, the
        // service could not tell the later sign-in from another of the stranger's tries.
        QVERIFY(run(api->signOut()));
        QVERIFY(!api->cachedUser());
        QVERIFY(api->deviceToken());
        // Both clients reach the service from the same address. What sets the stranger apart is
        // its own vault, which holds no token.
        auto stranger = makeApi(QStringLiteral("stranger"));
        // All ten wrong guesses still get the ordinary refusal. The eleventh try carries the right
        // password and is refused all the same, so the earlier failures are what holds it back.
        for (int n = 0; n < 10; ++n)
            QCOMPARE(run(stranger->signInWithPassword(email, QStringLiteral("guess%1").arg(n), QString()))
                         .failure()
                         ->message,
                QStringLiteral("Check your sign-in details and try again."));
        QVERIFY(!run(stranger->signInWithPassword(email, password, QString())));
        auto restarted = makeApi(QStringLiteral("known-device"));
        QVERIFY(!restarted->cachedUser());
        const CloudResult<CloudUser> user = run(restarted->signInWithPassword(email, password, QString()));
        QVERIFY2(user, why(user).constData());
        QCOMPARE(user->email, std::optional<QString>(email));
        // The known app's success must not clear the hold on the stranger, so the right password
        // is tried once more after it.
        QVERIFY(!run(stranger->signInWithPassword(email, password, QString())));
    }

    // An account made by sign-up has no password. The app that signed in to it before signs in
    // again with its mailed code while a stranger on this computer guesses codes: its device token
    // keeps its tries apart, and the stranger's right code is refused once the stranger is held
    // back. "Sign out everywhere" withdraws the token, and the app is then a stranger too.
    void aDeviceThatSignedInBeforeSignsInWithItsCodePastAStrangersGuesses()
    {
        const QString email = QStringLiteral("lovelace@example.com");
        const QString codeRefused = QStringLiteral("That email code is invalid or expired. Request a new code.");
        const QString tooMany = QStringLiteral("Too many attempts. Please wait before trying again.");
        auto api = makeApi(QStringLiteral("code-device"));
        QVERIFY(run(api->signUp(QStringLiteral("Ada"), email)));
        QVERIFY(run(api->signInWithOTP(email, m_fixture.service->lastEmailCode(email), QString())));
        QVERIFY(api->deviceToken());
        QVERIFY(run(api->signOut()));
        QVERIFY(run(api->sendLoginOTP(email)));
        const QString code = m_fixture.service->lastEmailCode(email);
        // A mailed code could happen to be 000000. The guess then becomes 111111, so the ten tries
        // below are wrong whatever code was issued.
        const QString wrong = code == u"000000" ? QStringLiteral("111111") : QStringLiteral("000000");
        auto stranger = makeApi(QStringLiteral("code-stranger"));
        for (int n = 0; n < 10; ++n)
            QCOMPARE(run(stranger->signInWithOTP(email, wrong, QString())).failure()->message, codeRefused);
        QCOMPARE(run(stranger->signInWithOTP(email, code, QString())).failure()->message, tooMany);
        // The stranger has just presented this same code, and it still works here: a held-back try
        // must not use it up.
        const CloudResult<CloudUser> user = run(api->signInWithOTP(email, code, QString()));
        QVERIFY2(user, why(user).constData());
        QCOMPARE(user->email, std::optional<QString>(email));

        // Without its token the app falls under the hold that the stranger's guesses built up.
        // Even a newly mailed, correct code then gets the too-many message, although asking for
        // that code still succeeds.
        QVERIFY(run(api->revokeAllSessions()));
        QVERIFY(run(api->sendLoginOTP(email)));
        QCOMPARE(run(api->signInWithOTP(email, m_fixture.service->lastEmailCode(email), QString())).failure()->message,
            tooMany);
    }

    void twoStepSignIn()
    {
        QString error;
        const QString email = QStringLiteral("alan@example.com");
        QVERIFY2(m_fixture.service->addPasswordUser(
                     email, QStringLiteral("enigma machine"), QStringLiteral("Alan"), false, &error),
            qPrintable(error));
        const QString secret = service::totp::newSecret();
        QVERIFY(m_fixture.service->setAuthenticatorSecret(email, secret));
        auto api = makeApi(QStringLiteral("two-step"));

        // Right password, empty code. The status is 401, as for a wrong password, and the flag in
        // the failure is what tells the app to ask for a code.
        const CloudResult<CloudUser> asked
            = run(api->signInWithPassword(email, QStringLiteral("enigma machine"), QString()));
        QCOMPARE(*asked.failure(),
            (CloudFailure { 401, QStringLiteral("Enter the code from your authenticator app."), true }));

        const CloudResult<CloudUser> wrong
            = run(api->signInWithPassword(email, QStringLiteral("enigma machine"), QStringLiteral("000000")));
        QVERIFY(wrong.failure());
        // Once a code was supplied the flag stays off, which separates "enter a code" from "that
        // attempt was wrong".
        QVERIFY(!wrong.failure()->authenticatorRequired);

        // Worked out right before it is sent, because an authenticator code holds for a short time
        // step and the secret is new on every run.
        const QString code = service::totp::code(secret, QDateTime::currentSecsSinceEpoch());
        const CloudResult<CloudUser> user = run(api->signInWithPassword(email, QStringLiteral("enigma machine"), code));
        QVERIFY2(user, why(user).constData());
        QCOMPARE(user->email, std::optional<QString>(email));
    }

    void discordThroughTheAuthorizePage()
    {
        auto api = makeApi(QStringLiteral("discord"));
        // The challenge goes out now, while the verifier stays here until the exchange at the end,
        // where the service matches one to the other.
        const PKCEProof proof = CloudAPI::generatePKCEProof();
        const CloudResult<DiscordStart> started = run(api->startDiscordAuth(proof.challenge));
        QVERIFY2(started, why(started).constData());
        QCOMPARE(started->authorizeURL.host(), m_fixture.service->baseUrl().host());
        QCOMPARE(started->authorizeURL.port(), m_fixture.service->baseUrl().port());

        // A callback before the user finished, or for another attempt, is refused.
        QVERIFY(!CloudAPI::parseDiscordCallback(
            QUrl(QStringLiteral("kavori://discord?state=other&code=x")), started->state));

        const QString email = QStringLiteral("linus@example.com");
        const QUrl form(m_fixture.service->baseUrl().toString() + QStringLiteral("/api/discord/authorize"));
        auto [status, page, location]
            = browserPost(form, { { "id", started->state }, { "username", "linus_t" }, { "email", email } });
        QCOMPARE(status, 200); // asks for the e-mailed code
        const QString code = m_fixture.service->lastEmailCode(email);
        QVERIFY(!code.isEmpty());
        // The same fields go again with the code added; the id ties both posts to the attempt
        // begun by startDiscordAuth.
        std::tie(status, page, location) = browserPost(
            form, { { "id", started->state }, { "username", "linus_t" }, { "email", email }, { "code", code } });
        QCOMPARE(status, 302);
        QVERIFY(location.startsWith(QStringLiteral("kavori://discord")));

        const CloudResult<DiscordCallback> callback = CloudAPI::parseDiscordCallback(QUrl(location), started->state);
        QVERIFY(callback);
        // The exchange is bound to this attempt's verifier.
        const CloudResult<CloudUser> forged = run(api->exchangeDiscordAuth(
            callback->code, callback->state, CloudAPI::generatePKCEProof().verifier, QString(), false));
        // The refusal must leave no user and must not spend the callback's code, since the next
        // exchange uses that code again with the right verifier.
        QVERIFY(forged.failure());
        QVERIFY(!api->cachedUser());

        const CloudResult<CloudUser> user
            = run(api->exchangeDiscordAuth(callback->code, callback->state, proof.verifier, QString(), false));
        QVERIFY2(user, why(user).constData());
        QCOMPARE(api->cachedUser(), std::optional<CloudUser>(*user));
    }

    void accountCallsAndSignOut()
    {
        QString error;
        const QString email = QStringLiteral("barbara@example.com");
        QVERIFY(m_fixture.service->addPasswordUser(
            email, QStringLiteral("liskov substitution"), QStringLiteral("Barbara"), false, &error));
        auto api = makeApi(QStringLiteral("account"));
        QVERIFY(run(api->signInWithPassword(email, QStringLiteral("liskov substitution"), QString())));

        QVERIFY(run(api->reportCurrentDevice(
            api->deviceLabel(), api->appVersion(), QString::fromUtf8(QTimeZone::systemTimeZoneId()))));
        const CloudResult<std::vector<AccountDevice>> devices = run(api->fetchParsedDevices());
        QVERIFY2(devices, why(devices).constData());
        QVERIFY(!devices->empty());

        const CloudResult<QString> plan = run(api->fetchPlanLabel());
        QVERIFY(plan);
        QCOMPARE(*plan, QStringLiteral("Free"));

        // Spaces around the name are cut while the one inside stays. The profile is then fetched
        // separately, to show that the service stored the new name and did not just echo it.
        const CloudResult<CloudUser> renamed = run(api->updateProfile(QStringLiteral("  Barbara L. ")));
        QVERIFY2(renamed, why(renamed).constData());
        QCOMPARE(renamed->name, std::optional<QString>(QStringLiteral("Barbara L.")));
        const CloudResult<AccountProfile> profile = run(api->fetchAccountProfile());
        QCOMPARE(profile->name, std::optional<QString>(QStringLiteral("Barbara L.")));

        const test::TempDir exportDir;
        const QString exportPath = exportDir.filePath(QStringLiteral("export.json"));
        // Two things can fail here: the CloudResult covers the call, and the value inside covers
        // the file, where a default-constructed one means no error.
        const CloudResult<CloudAPI::ExportFileError> exported = run(api->exportAccountJSON(exportPath));
        QVERIFY2(exported, why(exported).constData());
        QCOMPARE(*exported, CloudAPI::ExportFileError());
        QVERIFY(test::TempDir::read(exportPath).contains(email.toUtf8()));

        QVERIFY(run(api->fetchParsedNotifications()));

        QVERIFY(run(api->signOut()));
        QVERIFY(!api->cachedUser());
        // Being signed out is an answer, not a failure: the call succeeds with an empty optional.
        // Both layers are checked, since an error would also bring no user.
        const CloudResult<std::optional<CloudUser>> session = run(api->fetchSessionUser());
        QVERIFY(session);
        QVERIFY(!session->has_value());
    }
};

QTEST_GUILESS_MAIN(TestCloudService)
#include "TestCloudService.moc"
