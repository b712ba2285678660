// The sign-in screen's step machine driving the real account session against the in-process
// local service: sign-up and e-mail code, password with two-step, Discord through the service's
// authorize page with the callback forwarded by the application, and a wrong code.
#include "SignInStack.h"
#include "app/signin/AccountSessionSignIn.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/SignInController.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "service/host/Totp.h"
#include "tests/support/FakeClock.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/TempDir.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

using namespace kavori;
using namespace kavori::test;
using Step = SignInController::Step;
using Field = SignInController::Field;

namespace {

// Starts a controller coroutine without awaiting it. It carries on by itself through the event
// loop, and the tests watch its effects with the QTRY macros.
template <class T> void drop(QCoro::Task<T>&&) { }

} // namespace

// Each test starts its own stack, so accounts and sessions are not shared. Requests are answered
// through the event loop, so results are awaited with QTRY macros, which keep it running while
// they poll, for up to 10000 ms. Plain QCOMPARE suits what is settled at the call or by an earlier
// wait.
class TestSignInEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signUpThenEmailCodeSignsIn()
    {
        SignInStack f;
        QVERIFY(f.start());
        f.controller->createAccount();
        f.controller->setName(QStringLiteral("Ada"));
        f.controller->setEmail(QStringLiteral(" ada@example.com "));
        f.controller->submitSignUp();
        // The request is still under way when submitSignUp() returns; the step changes once the
        // service has answered.
        QVERIFY(f.controller->isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->step(), Step::code, 10000);
        QCOMPARE(
            f.controller->infoMessage(), std::optional(QStringLiteral("We sent a sign-in code to ada@example.com.")));
        // Reads the code straight from the service in place of a mailbox. The lookup uses the
        // trimmed address, which is the one the account was created with.
        const QString code = f.service->lastEmailCode(QStringLiteral("ada@example.com"));
        QCOMPARE(code.size(), 6);
        f.controller->setCode(code); // the sixth digit submits
        // The controller's part ends with the call; a completed sign-in shows as a user on the
        // session.
        QTRY_VERIFY_WITH_TIMEOUT(f.session->user().has_value(), 10000);
        QCOMPARE(f.session->user()->email, std::optional(QStringLiteral("ada@example.com")));
        QVERIFY(!f.controller->shownError());
    }

    void wrongCodeShakesAndShowsTheServiceMessage()
    {
        SignInStack f;
        QVERIFY(f.start());
        f.controller->setEmail(QStringLiteral("bea@example.com"));
        // The address was typed before changing to sign-up and is not entered again: it is carried
        // over between the steps.
        f.controller->createAccount();
        f.controller->setName(QStringLiteral("Bea"));
        f.controller->submitSignUp();
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->step(), Step::code, 10000);
        const QString real = f.service->lastEmailCode(QStringLiteral("bea@example.com"));
        // Noted beforehand so that the check below measures just the shake caused by the wrong
        // code.
        const int shakes = f.controller->shakeCount();
        // The real code could itself be 000000, in which case 111111 is sent, so the submitted
        // code is wrong in every run.
        f.controller->setCode(real == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
        QTRY_VERIFY_WITH_TIMEOUT(f.controller->shownError().has_value(), 10000);
        QCOMPARE(
            *f.controller->shownError(), QStringLiteral("That email code is invalid or expired. Request a new code."));
        QCOMPARE(f.controller->shakeCount(), shakes + 1);
        QVERIFY(!f.session->user());
        QVERIFY(!f.controller->needsTwoStep());
    }

    void passwordWithTwoStep()
    {
        SignInStack f;
        QVERIFY(f.start());
        const QString email = QStringLiteral("cy@example.com");
        const QString password = QStringLiteral("correct horse battery");
        QString error;
        QVERIFY(f.service->addPasswordUser(email, password, QStringLiteral("Cy"), false, &error));
        // The test keeps the secret it gives to the service, so it can compute the same codes as
        // an authenticator app would.
        const QString secret = service::totp::newSecret();
        QVERIFY(f.service->setAuthenticatorSecret(email, secret));

        f.controller->setEmail(email);
        f.controller->usePasswordInstead();
        f.controller->setPassword(password);
        // The password is correct, but the account has a secret and no authenticator code was
        // typed, so the service asks for one and no user is signed in yet.
        f.controller->submitPassword();
        QTRY_VERIFY_WITH_TIMEOUT(f.controller->needsTwoStep(), 10000);
        QCOMPARE(f.controller->focusedField(), std::optional(Field::totp));
        QCOMPARE(
            f.controller->shownError(), std::optional(QStringLiteral("Enter the code from your authenticator app.")));
        QVERIFY(!f.session->user());

        // The code depends on the current time, so it is computed just before it is submitted.
        f.controller->setTotpCode(service::totp::code(secret, QDateTime::currentSecsSinceEpoch()));
        // The password is not set again: the controller kept it after the first answer and sends
        // it along with the new code.
        f.controller->submitPassword();
        QTRY_VERIFY_WITH_TIMEOUT(f.session->user().has_value(), 10000);
        QCOMPARE(f.session->user()->email, std::optional(email));
    }

    void discordThroughTheAuthorizePage()
    {
        SignInStack f;
        QVERIFY(f.start());
        drop(f.controller->startDiscordSignIn());
        // The service is asked for the authorize address first, so the browser opens some turns of
        // the event loop after the start.
        QTRY_COMPARE_WITH_TIMEOUT(f.opened.size(), 1, 10000);
        QVERIFY(f.controller->isBusy());
        QCOMPARE(f.opened[0].host(), f.service->baseUrl().host());
        // Plays the user's part on the page that was opened, with the given Discord name and
        // address, and returns the callback URL without delivering it.
        const QUrl back = f.authorizeInBrowser(QStringLiteral("dee_d"), QStringLiteral("dee@example.com"));
        QCOMPARE(back.scheme(), QStringLiteral("kavori"));

        // A forged callback with another state is refused and the attempt keeps waiting.
        QUrl forged = back;
        // Starts from the real query and replaces the state alone, so the code in the forged URL
        // is the real one and the state is the sole reason for the refusal.
        QUrlQuery q(back);
        q.removeAllQueryItems(QStringLiteral("state"));
        q.addQueryItem(QStringLiteral("state"), QStringLiteral("someone-else"));
        forged.setQuery(q);
        drop(f.controller->handleCallbackURL(forged));
        // No waiting is needed: the state is compared before anything is sent.
        QCOMPARE(f.session->authError(),
            std::optional(QStringLiteral("Discord sign-in couldn’t be verified. Start again.")));
        QVERIFY(f.controller->activeDiscordAuth());

        // The application forwards the real one.
        drop(f.controller->handleCallbackURL(back));
        QTRY_VERIFY_WITH_TIMEOUT(f.session->user().has_value(), 10000);
        QCOMPARE(f.session->user()->email, std::optional(QStringLiteral("dee@example.com")));
        // The user can appear on the session before the controller has finished its own work, so
        // the end of the busy state is awaited separately.
        QTRY_VERIFY_WITH_TIMEOUT(!f.controller->isBusy(), 10000);
        QVERIFY(!f.controller->activeDiscordAuth());
    }

    void discordLinksToAnExistingAccount()
    {
        SignInStack f;
        QVERIFY(f.start());
        QString error;
        // An account with the address that Discord will report has to exist beforehand; that match
        // is what leads to the link suggestion.
        QVERIFY(f.service->addPasswordUser(
            QStringLiteral("eve@example.com"), QStringLiteral("long enough pw"), QStringLiteral("Eve"), false, &error));
        drop(f.controller->startDiscordSignIn());
        QTRY_COMPARE_WITH_TIMEOUT(f.opened.size(), 1, 10000);
        drop(f.controller->handleCallbackURL(
            f.authorizeInBrowser(QStringLiteral("eve_d"), QStringLiteral("eve@example.com"))));
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->step(), Step::discordChallenge, 10000);
        QVERIFY(f.controller->pendingDiscord()->linkSuggested);
        QCOMPARE(f.controller->pendingDiscord()->maskedEmail, std::optional(QStringLiteral("e***@example.com")));
        // Confirms the link. The session then has a user with the existing account's address, with
        // no password asked for on the way.
        f.controller->completePendingDiscord();
        QTRY_VERIFY_WITH_TIMEOUT(f.session->user().has_value(), 10000);
        QCOMPARE(f.session->user()->email, std::optional(QStringLiteral("eve@example.com")));
    }
};

// Provides main() with an application object, whose event loop the network requests and the QTRY
// macros depend on.
QTEST_MAIN(TestSignInEndToEnd)
#include "TestSignInEndToEnd.moc"
