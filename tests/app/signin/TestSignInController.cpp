// The sign-in step machine against a scripted session and the browser sign-in with a stand-in
// browser: validation, steps, focus, shakes, the resend countdown, two-step sign-in, the Discord
// flow and its callbacks, and results that arrive after the user moved on.
#include "FakeSignInBackend.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/SignInController.h"
#include "tests/support/FakeClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;
using Step = SignInController::Step;
using Field = SignInController::Field;

// The tables below hold std::optional columns: signUp the expected focus,
// codeRequestsSayWhetherACodeWentOut the expected notice. QTest::addColumn and QFETCH pass values
// through Qt's meta-type system, so both types are declared to it.
Q_DECLARE_METATYPE(std::optional<SignInController::Field>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

QUrl callback(
    const QString& state, const QString& code = QStringLiteral("C1"), const QString& host = QStringLiteral("discord"))
{
    QUrl url;
    url.setScheme(QStringLiteral("kavori"));
    url.setHost(host);
    url.setQuery(QUrlQuery { { QStringLiteral("state"), state }, { QStringLiteral("code"), code } });
    return url;
}

// Lets a task go without awaiting it. A QCoro task starts running at the call and continues up to
// its first real suspension, and destroying the Task object does not stop the coroutine. Checks
// placed right after drop() therefore see whatever happened before that suspension.
template <class T> void drop(QCoro::Task<T>&&) { }

// The browser sign-in resumes its caller on the next turn of the event loop.
void spin()
{
    // processEvents handles what is pending and returns without waiting. Several rounds give a
    // resumed coroutine the chance to queue a further resumption that is then handled too.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// One sign-in screen with its scripted surroundings. The controller is declared last, so it is
// destroyed before the session, browser sign-in and clock it was given. The opener lambda captures
// this, so a Screen has to stay where it was constructed.
struct Screen {
    FakeSignInBackend session;
    FakeClock clock;
    QList<QUrl> opened;
    // What the opener reports back. It is read at each call, so a test may change it after
    // construction and before starting the sign-in.
    bool browserOpens = true;
    BrowserWebAuth webAuth { [this](const QUrl& url) {
        opened.append(url);
        return browserOpens;
    } };
    // Held by pointer so that a test can destroy the controller while the session and its held
    // calls live on.
    std::unique_ptr<SignInController> c = std::make_unique<SignInController>(session, webAuth, clock);

    // Reaches the code step with a sent code.
    void toCodeStep(const QString& email = QStringLiteral("ada@example.com"))
    {
        // Leaves one sendCode in session.calls and a 30-second countdown running, so callers count
        // their own calls from 1. It also uses up the first scripted outcome, if the script was
        // filled beforehand.
        c->setEmail(email);
        c->continueFromEmail();
        QCOMPARE(c->step(), Step::code);
    }
};

} // namespace

// Each test slot builds its own objects, so nothing carries over between tests or table rows. A
// slot named with _data fills the table for the slot of the same name, which then runs once per
// row.
class TestSignInController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initialState()
    {
        Screen s;
        QCOMPARE(s.c->step(), Step::email);
        QVERIFY(!s.c->shownError());
        QVERIFY(!s.c->isBusy());
        QCOMPARE(s.c->shakeCount(), 0);
        s.c->appear();
        // focusedField() is an optional, and QCOMPARE wants both sides to have the same type,
        // hence the wrapping of the expected value here and below.
        QCOMPARE(s.c->focusedField(), std::optional(Field::email));
        QVERIFY(s.c->cardAppeared());
    }

    void continueFromEmail_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("requested");
        QTest::newRow("plain") << "ada@example.com" << true;
        // Spaces and the line break at the end must go before the address is checked and sent.
        QTest::newRow("spaces around") << "  ada@example.com \n" << true;
        QTest::newRow("no dot") << "ada@example" << false;
        QTest::newRow("no at") << "ada.example.com" << false;
        QTest::newRow("blank") << "   " << false;
    }

    void continueFromEmail()
    {
        QFETCH(QString, typed);
        QFETCH(bool, requested);
        Screen s;
        s.c->setEmail(typed);
        s.c->continueFromEmail();
        if (requested) {
            QCOMPARE(s.session.callNames(), QStringList { QStringLiteral("sendCode") });
            // The trimmed address is what reaches the session, and it also replaces the typed text
            // in the controller.
            QCOMPARE(s.session.calls[0].args, QStringList { QStringLiteral("ada@example.com") });
            QCOMPARE(s.c->email(), QStringLiteral("ada@example.com"));
            QCOMPARE(s.c->step(), Step::code);
            QCOMPARE(s.c->resendCooldown(), 30);
            // Entering the code step leaves no field focused in the controller's state, unlike the
            // refusals, which point at the field to correct.
            QCOMPARE(s.c->focusedField(), std::optional<Field>());
            QCOMPARE(s.c->shakeCount(), 0);
        } else {
            // The address is checked before the session is asked, so a refusal costs no request.
            // It counts one shake and puts the focus back on the address.
            QVERIFY(s.session.calls.isEmpty());
            QCOMPARE(s.c->shownError(), std::optional(QStringLiteral("Enter your email address to continue.")));
            QCOMPARE(s.c->focusedField(), std::optional(Field::email));
            QCOMPARE(s.c->shakeCount(), 1);
            QCOMPARE(s.c->step(), Step::email);
        }
    }

    void failedCodeRequestShakesTwiceAndShowsTheSessionError()
    {
        Screen s;
        // Scripted outcomes are used in order, one per call. Once the script is empty the fake
        // answers with success, which is why toCodeStep() works without one.
        s.session.script = { FakeSignInBackend::fail(QStringLiteral("Too many codes. Wait a minute.")) };
        s.c->setEmail(QStringLiteral("ada@example.com"));
        s.c->continueFromEmail();
        QCOMPARE(s.c->step(), Step::email);
        // A failed code request adds two to the count, whereas an address refused locally adds
        // one.
        QCOMPARE(s.c->shakeCount(), 2);
        QCOMPARE(s.c->shownError(), std::optional(QStringLiteral("Too many codes. Wait a minute.")));
        QCOMPARE(s.c->focusedField(), std::optional(Field::email));
        // A local error hides the session's until it is cleared by an edit.
        s.c->setEmail(QStringLiteral("x"));
        s.c->continueFromEmail();
        QCOMPARE(s.c->shownError(), std::optional(QStringLiteral("Enter your email address to continue.")));
        s.c->setEmail(QStringLiteral("xy"));
        QCOMPARE(s.c->shownError(), std::optional(QStringLiteral("Too many codes. Wait a minute.")));
    }

    void sixthCharacterSubmitsUnlessTwoStepIsShown()
    {
        Screen s;
        s.toCodeStep();
        s.c->setCode(QStringLiteral("12345"));
        // Five characters submit nothing: the one call is the sendCode made by toCodeStep().
        QCOMPARE(s.session.calls.size(), 1);
        // The outcome has to be in place before setCode, because the sixth character submits from
        // inside that call. The true argument is the flag that demands two-step sign-in.
        s.session.script
            = { FakeSignInBackend::fail(QStringLiteral("Enter the code from your authenticator app."), true) };
        s.c->setCode(QStringLiteral("123456"));
        QCOMPARE(s.session.callNames().last(), QStringLiteral("signInWithCode"));
        // The third argument is the authenticator code, still empty as none was asked for yet.
        QCOMPARE(s.session.calls.last().args,
            (QStringList { QStringLiteral("ada@example.com"), QStringLiteral("123456"), QString() }));
        QVERIFY(s.c->needsTwoStep());
        QCOMPARE(s.c->focusedField(), std::optional(Field::totp));

        // With the authenticator field shown, a new sixth digit waits for the button.
        s.c->setCode(QStringLiteral("12345"));
        // Dropping to five characters and returning to six crosses the submitting length again, so
        // the unchanged call count is due to the authenticator field and not to a length that
        // stayed the same.
        s.c->setCode(QStringLiteral("123457"));
        QCOMPARE(s.session.calls.size(), 2);
        s.c->setTotpCode(QStringLiteral("654321"));
        s.c->submitCode();
        QCOMPARE(s.session.calls.size(), 3);
        // The button sends the e-mail code again, this time with the authenticator code as the
        // third argument.
        QCOMPARE(s.session.calls.last().args[2], QStringLiteral("654321"));
    }

    void shortCodeIsRefusedWithAShake()
    {
        Screen s;
        s.toCodeStep();
        s.c->setCode(QStringLiteral("123"));
        // Three characters never trigger the automatic submit, so the refusal has to be provoked
        // through the explicit one. The call count below stays at the single sendCode.
        s.c->submitCode();
        QCOMPARE(s.c->shownError(), std::optional(QStringLiteral("Enter the 6-digit code from your email.")));
        QCOMPARE(s.c->shakeCount(), 1);
        QCOMPARE(s.session.calls.size(), 1);
        // An edit clears it.
        s.c->setCode(QStringLiteral("1234"));
        QVERIFY(!s.c->localError());
    }

    void wrongCodeShakesWithTheServiceMessage()
    {
        Screen s;
        s.toCodeStep();
        // This failure carries no two-step flag and its text does not speak of an authenticator,
        // so it must be treated as an ordinary wrong code.
        s.session.script
            = { FakeSignInBackend::fail(QStringLiteral("That email code is invalid or expired. Request a new code.")) };
        s.c->setCode(QStringLiteral("000000"));
        QCOMPARE(s.c->shakeCount(), 1);
        QVERIFY(!s.c->needsTwoStep());
        QCOMPARE(s.c->shownError(),
            std::optional(QStringLiteral("That email code is invalid or expired. Request a new code.")));
    }

    // Two-step sign-in is demanded either by the flag on the failure or by the word
    // "authenticator" in the message. The rows try each ground without the other, and then
    // neither.
    void twoStepRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("cloudFailure");
        QTest::addColumn<bool>("demanded");
        // The text gives no hint here, so the flag alone must be enough.
        QTest::newRow("flag") << "Sign-in needs more." << true << true << true;
        QTest::newRow("words, any case") << "AUTHENTICATOR code needed" << false << true << true;
        // The words also count when the result carries no failure object, just a message.
        QTest::newRow("words without a failure") << "authenticator app" << false << false << true;
        QTest::newRow("neither") << "Wrong password." << false << true << false;
    }

    void twoStepRule()
    {
        QFETCH(QString, message);
        QFETCH(bool, flag);
        QFETCH(bool, cloudFailure);
        QFETCH(bool, demanded);
        Screen s;
        s.toCodeStep();
        // The address entered on the way to the code step is kept and goes out with the password
        // below.
        s.c->usePasswordInstead();
        QCOMPARE(s.c->step(), Step::password);
        QCOMPARE(s.c->focusedField(), std::optional(Field::password));
        // fail() wraps the message and flag in a failure. The other branch builds an unsuccessful
        // outcome whose failure is empty and whose text comes separately.
        s.session.script = { cloudFailure ? FakeSignInBackend::fail(message, flag)
                                          : FakeSignInBackend::Outcome { false, std::nullopt, message } };
        s.c->setPassword(QStringLiteral("secret"));
        s.c->submitPassword();
        QCOMPARE(s.session.calls.last().args,
            (QStringList { QStringLiteral("ada@example.com"), QStringLiteral("secret"), QString() }));
        QCOMPARE(s.c->needsTwoStep(), demanded);
        // When two-step is demanded the focus moves on to the new field; otherwise it returns to
        // the password, the value to correct.
        QCOMPARE(s.c->focusedField(), demanded ? std::optional(Field::totp) : std::optional(Field::password));
        QCOMPARE(s.c->shownError(), std::optional(message));
        // The field stays while moving between the code and password steps.
        s.c->useEmailCodeInstead();
        QCOMPARE(s.c->step(), Step::code);
        QCOMPARE(s.c->needsTwoStep(), demanded);
    }

    // The code goes with the step it was typed for; the password stays for the way back.
    void backClearsTheCodeAndTwoStepButKeepsThePassword()
    {
        Screen s;
        s.toCodeStep();
        // The flagged failure is needed to bring up the authenticator field, so that there is
        // something for back() to clear. The sixth character below triggers the call that uses it.
        s.session.script = { FakeSignInBackend::fail(QStringLiteral("x"), true) };
        s.c->setCode(QStringLiteral("123456"));
        s.c->setPassword(QStringLiteral("pw"));
        s.c->setTotpCode(QStringLiteral("111"));
        s.clock.advance(5s);
        s.c->back();
        QCOMPARE(s.c->step(), Step::email);
        QCOMPARE(s.c->focusedField(), std::optional(Field::email));
        QVERIFY(!s.c->needsTwoStep());
        QCOMPARE(s.c->totpCode(), QString());
        QCOMPARE(s.c->code(), QString());
        QCOMPARE(s.c->password(), QStringLiteral("pw"));
        // 30 seconds less the 5 that passed: back() neither stops nor restarts the countdown.
        QCOMPARE(s.c->resendCooldown(), 25);
        // The failure "x" came from the session, so going back must also stop that message from
        // showing, not just a local one.
        QVERIFY(!s.c->shownError());
    }

    void emptyPasswordDoesNotShake()
    {
        Screen s;
        s.c->usePasswordInstead();
        s.c->submitPassword();
        QCOMPARE(s.c->shownError(), std::optional(QStringLiteral("Enter your password.")));
        // Unlike a short code or a missing address in the e-mail step, an empty password gives a
        // message without a shake.
        QCOMPARE(s.c->shakeCount(), 0);
        QVERIFY(s.session.calls.isEmpty());
        // A password of spaces is a password: it is not trimmed.
        s.c->setPassword(QStringLiteral("  "));
        s.c->submitPassword();
        QCOMPARE(s.session.calls.last().args[1], QStringLiteral("  "));
    }

    void signUp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("error");
        QTest::addColumn<std::optional<Field>>("focus");
        // An empty error column marks the row that must succeed. The spaces around both values
        // check the trimming.
        QTest::newRow("valid") << " Ada "
                               << " ada@example.com " << QString() << std::optional<Field>();
        QTest::newRow("blank name") << "  "
                                    << "ada@example.com"
                                    << "Enter your name to continue." << std::optional(Field::name);
        // Sign-up words this refusal differently from the e-mail step, which says "Enter your
        // email address to continue."
        QTest::newRow("bad address") << "Ada"
                                     << "ada"
                                     << "Enter a valid email address." << std::optional(Field::email);
    }

    void signUp()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, error);
        QFETCH(std::optional<Field>, focus);
        Screen s;
        s.c->createAccount();
        QCOMPARE(s.c->step(), Step::signUp);
        QCOMPARE(s.c->focusedField(), std::optional(Field::name));
        s.c->setName(name);
        // Submitting the name just moves the focus on, even in the row with a blank name. The name
        // is judged later, in submitSignUp().
        s.c->submitName();
        QCOMPARE(s.c->focusedField(), std::optional(Field::email));
        s.c->setEmail(email);
        s.c->submitSignUp();
        // Sign-up refusals show themselves by message and focus alone, so the count stays at zero
        // in every row.
        QCOMPARE(s.c->shakeCount(), 0);
        QCOMPARE(s.c->focusedField(), focus);
        if (error.isEmpty()) {
            QCOMPARE(
                s.session.calls[0].args, (QStringList { QStringLiteral("Ada"), QStringLiteral("ada@example.com") }));
            QCOMPARE(s.c->step(), Step::code);
            // Sign-up announces that a code was sent, whereas a first request from the e-mail step
            // that mailed one leaves the notice empty.
            QCOMPARE(s.c->infoMessage(), std::optional(QStringLiteral("We sent a sign-in code to ada@example.com.")));
            QCOMPARE(s.c->email(), QStringLiteral("ada@example.com"));
            // The name is trimmed for the call alone: the field keeps " Ada ", while the address
            // above was rewritten to its trimmed form.
            QCOMPARE(s.c->name(), name);
            QCOMPARE(s.c->resendCooldown(), 30);
            // The notice stays in the password step.
            s.c->usePasswordInstead();
            QVERIFY(s.c->infoMessage());
        } else {
            QVERIFY(s.session.calls.isEmpty());
            QCOMPARE(s.c->shownError(), std::optional(error));
            QCOMPARE(s.c->step(), Step::signUp);
        }
    }

    // Follows one countdown from 30 to 0 on the fake clock, across steps, and then checks what a
    // failed and a successful resend do to it.
    void resendCountdown()
    {
        Screen s;
        // Waiting on the first step keeps no timer: the idle screen wakes for nothing.
        QCOMPARE(s.clock.pendingCount(), 0);
        s.toCodeStep();
        s.c->resendCode();
        QCOMPARE(s.session.calls.size(), 1); // not offered during the countdown
        s.clock.advance(10s);
        QCOMPARE(s.c->resendCooldown(), 20);
        // It keeps running in another step and after "Back".
        s.c->usePasswordInstead();
        // The 20 seconds left lose 5 in the password step and 5 after going back, which gives the
        // 10 expected below.
        s.clock.advance(5s);
        s.c->back();
        s.clock.advance(5s);
        QCOMPARE(s.c->resendCooldown(), 10);
        s.c->useEmailCodeInstead();
        s.clock.advance(10s);
        QCOMPARE(s.c->resendCooldown(), 0);
        // Time passing after the end must not take the value below zero.
        s.clock.advance(3s);
        QCOMPARE(s.c->resendCooldown(), 0);
        QCOMPARE(s.clock.pendingCount(), 0); // the countdown over, its timer is gone

        // A failed resend must not start a new countdown; otherwise the user would have to wait
        // before trying again.
        s.session.script = { FakeSignInBackend::fail(QStringLiteral("Slow down.")) };
        s.c->resendCode();
        QVERIFY(!s.c->infoMessage());
        QCOMPARE(s.c->resendCooldown(), 0);
        s.c->resendCode();
        // The first code, the failed resend and the successful one make three. The resend tried
        // during the countdown never reached the session.
        QCOMPARE(s.session.calls.size(), 3);
        QCOMPARE(s.c->infoMessage(), std::optional(QStringLiteral("Sent a fresh code to ada@example.com.")));
        QCOMPARE(s.c->resendCooldown(), 30);
    }

    // A code request the service answers without mailing anything (the code out was mailed moments
    // ago, or as often as one is) says the code sent before still works, on the first request as
    // on a resend; one that mailed a code says so on a resend alone.
    void codeRequestsSayWhetherACodeWentOut_data()
    {
        QTest::addColumn<bool>("firstMailed");
        QTest::addColumn<bool>("resendMailed");
        QTest::addColumn<std::optional<QString>>("afterFirst");
        QTest::addColumn<QString>("afterResend");
        const QString stillWorks
            = QStringLiteral("No new code was sent: the code sent to ada@example.com before still works.");
        const QString fresh = QStringLiteral("Sent a fresh code to ada@example.com.");
        // No value in the third column means that no notice is expected: a first request that
        // mailed a code moves to the code step silently.
        QTest::newRow("both mailed") << true << true << std::optional<QString>() << fresh;
        QTest::newRow("the resend mailed nothing") << true << false << std::optional<QString>() << stillWorks;
        QTest::newRow("the first mailed nothing") << false << true << std::optional(stillWorks) << fresh;
    }

    void codeRequestsSayWhetherACodeWentOut()
    {
        QFETCH(bool, firstMailed);
        QFETCH(bool, resendMailed);
        QFETCH(std::optional<QString>, afterFirst);
        QFETCH(QString, afterResend);
        Screen s;
        FakeSignInBackend::Outcome first;
        first.mailed = firstMailed;
        FakeSignInBackend::Outcome resend;
        resend.mailed = resendMailed;
        // toCodeStep() uses the first outcome and resendCode() the second, so the order here
        // matters.
        s.session.script = { first, resend };
        s.toCodeStep();
        QCOMPARE(s.c->infoMessage(), afterFirst);
        // The countdown starts even if the service mailed nothing, since the request itself
        // succeeded.
        QCOMPARE(s.c->resendCooldown(), 30);
        // The whole 30 seconds have to pass; while the countdown runs, resendCode() makes no call.
        s.clock.advance(30s);
        s.c->resendCode();
        QCOMPARE(s.session.callNames(), (QStringList { QStringLiteral("sendCode"), QStringLiteral("sendCode") }));
        QCOMPARE(s.c->infoMessage(), std::optional(afterResend));
        QCOMPARE(s.c->resendCooldown(), 30);
        QCOMPARE(s.c->step(), Step::code);
    }

    void resultArrivingAfterTheStepChangedIsStillApplied()
    {
        Screen s;
        // With hold set, a call stays unanswered until release(), which lets the test act while
        // the request is under way.
        s.session.hold = true;
        s.c->setEmail(QStringLiteral("ada@example.com"));
        s.c->continueFromEmail();
        QVERIFY(s.c->isBusy());
        // Being busy does not block a change of step, so the answer meets a controller that has
        // left the e-mail step.
        s.c->createAccount();
        QCOMPARE(s.c->step(), Step::signUp);
        s.session.release();
        spin();
        // The late success wins over the step chosen meanwhile: the user is taken from sign-up to
        // the code field, and the countdown starts as usual.
        QCOMPARE(s.c->step(), Step::code);
        QCOMPARE(s.c->resendCooldown(), 30);
        QVERIFY(!s.c->isBusy());
    }

    void resultArrivingAfterTheScreenIsGoneIsDropped()
    {
        Screen s;
        s.session.hold = true;
        s.c->setEmail(QStringLiteral("ada@example.com"));
        s.c->continueFromEmail();
        // Destroys the controller while its request is still held. The release below then
        // continues that request, which must not touch the destroyed object.
        s.c.reset();
        s.session.release();
        spin();
        QCOMPARE(s.session.calls.size(), 1);
    }

    void reduceMotionNeverShakes()
    {
        Screen s;
        s.c->setReduceMotion(true);
        // The empty address is refused here, and a failing request follows. Without the setting
        // these count one and two shakes; with it neither may add any.
        s.c->continueFromEmail();
        s.session.script = { FakeSignInBackend::fail(QStringLiteral("No.")) };
        s.c->setEmail(QStringLiteral("a@b.c"));
        s.c->continueFromEmail();
        QCOMPARE(s.c->shakeCount(), 0);
    }

    // --- Discord ---------------------------------------------------------------------------

    void discordSignInThroughTheBrowser()
    {
        Screen s;
        // The fake session answers at once, so this call runs up to the wait for the browser. The
        // checks below need no turn of the event loop.
        drop(s.c->startDiscordSignIn());
        QVERIFY(s.c->isBusy());
        QCOMPARE(s.opened, QList<QUrl> { s.session.discordStart->authorizeURL });
        QVERIFY(s.c->activeDiscordAuth());
        QVERIFY(s.webAuth.waitingDialog());
        // Copied now because activeDiscordAuth() is empty once the attempt ends, and the value is
        // compared again after that.
        const QString verifier = s.c->activeDiscordAuth()->verifier;
        // The start call gets a challenge derived from the verifier, and the completing call gets
        // the verifier itself. Both must belong together, or a real service would refuse the
        // exchange.
        QCOMPARE(CloudAPI::pkceChallenge(verifier), s.session.lastChallenge);

        drop(s.c->handleCallbackURL(callback(QStringLiteral("S1"), QStringLiteral("C9"))));
        spin();
        QCOMPARE(s.session.callNames(), QStringList { QStringLiteral("completeDiscordSignIn") });
        // The arguments are the callback's code, its state, the attempt's verifier and an empty
        // authenticator code.
        QCOMPARE(
            s.session.calls[0].args, (QStringList { QStringLiteral("C9"), QStringLiteral("S1"), verifier, QString() }));
        // A first completion must not agree to link accounts; that consent comes later, from the
        // user.
        QVERIFY(!s.session.calls[0].confirmLink);
        QVERIFY(!s.c->activeDiscordAuth());
        QVERIFY(!s.c->isBusy());
        QVERIFY(!s.webAuth.isInFlight());
    }

    // Each row is a callback that must be refused. The two error columns tell a message set by the
    // controller from one set on the session, and both empty means the URL is ignored silently.
    void discordCallbacks_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("attempt");
        QTest::addColumn<QString>("localError");
        QTest::addColumn<QString>("sessionError");
        QTest::newRow("no attempt") << callback(QStringLiteral("S1")) << false
                                    << "Start Discord sign-in from Kavori to finish connecting." << QString();
        // With another host the URL is not meant for the Discord sign-in, so even the hint to
        // start one stays away.
        QTest::newRow("other host, no attempt")
            << callback(QStringLiteral("S1"), QStringLiteral("C"), QStringLiteral("notes")) << false << QString()
            << QString();
        // The state and host would fit the running attempt; the scheme alone rules the URL out.
        QTest::newRow("other scheme") << QUrl(QStringLiteral("https://discord/?state=S1&code=C")) << true << QString()
                                      << QString();
        // This one looks like a Discord callback but carries a state the attempt did not issue, so
        // it is reported as unverified.
        QTest::newRow("another attempt's state") << callback(QStringLiteral("S2")) << true << QString()
                                                 << "Discord sign-in couldn’t be verified. Start again.";
    }

    void discordCallbacks()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, attempt);
        QFETCH(QString, localError);
        QFETCH(QString, sessionError);
        Screen s;
        if (attempt)
            drop(s.c->startDiscordSignIn());
        drop(s.c->handleCallbackURL(url));
        spin();
        // An absent error becomes an empty string, so that the plain QString columns can express
        // "no error".
        QCOMPARE(s.c->localError().value_or(QString()), localError);
        QCOMPARE(s.session.authError().value_or(QString()), sessionError);
        QVERIFY(s.session.calls.isEmpty());
        // A refused callback leaves the attempt waiting for the real one.
        QCOMPARE(bool(s.c->activeDiscordAuth()), attempt);
        QCOMPARE(s.webAuth.isInFlight(), attempt);
        if (attempt) {
            // The callback with the right state must still complete the same attempt after the
            // refusal.
            drop(s.c->handleCallbackURL(callback(QStringLiteral("S1"))));
            spin();
            QCOMPARE(s.session.callNames(), QStringList { QStringLiteral("completeDiscordSignIn") });
        }
    }

    void malformedCallbackOfTheAttemptEndsIt()
    {
        Screen s;
        drop(s.c->startDiscordSignIn());
        // The state matches but there is no code. Unlike a callback with a foreign state, this one
        // ends the attempt, and nothing is sent to the session.
        drop(s.c->handleCallbackURL(QUrl(QStringLiteral("kavori://discord?state=S1"))));
        spin();
        QCOMPARE(
            s.session.authError(), std::optional(QStringLiteral("Discord sign-in couldn’t be verified. Start again.")));
        QVERIFY(!s.c->activeDiscordAuth());
        QVERIFY(!s.c->isBusy());
        QVERIFY(s.session.calls.isEmpty());
    }

    void cancellingTheBrowserSignInShowsNothing()
    {
        Screen s;
        // An older message is put in place first, so that the check for no error below also shows
        // that it was cleared.
        s.session.setAuthError(QStringLiteral("old"));
        drop(s.c->startDiscordSignIn());
        QVERIFY(s.webAuth.waitingDialog());
        // Rejecting the waiting dialog is how the user gives up; the result reaches the controller
        // on a later turn of the event loop.
        s.webAuth.waitingDialog()->reject();
        spin();
        QVERIFY(!s.c->isBusy());
        QVERIFY(!s.c->activeDiscordAuth());
        QVERIFY(!s.c->shownError());
        // A late callback of the cancelled attempt is refused.
        drop(s.c->handleCallbackURL(callback(QStringLiteral("S1"))));
        spin();
        QCOMPARE(s.c->localError(),
            std::optional(QStringLiteral("Start Discord sign-in from Kavori to finish connecting.")));
        QVERIFY(s.session.calls.isEmpty());
    }

    // The start can fail in two places: the session returns no start data, or the opener reports
    // that the browser did not open. Each has its own message.
    void discordStartFailures_data()
    {
        QTest::addColumn<bool>("serviceRefuses");
        QTest::addColumn<QString>("message");
        QTest::newRow("service refuses") << true << "Couldn’t start Discord sign-in.";
        QTest::newRow("browser does not open") << false << "Couldn’t open Discord sign-in. Try again.";
    }

    void discordStartFailures()
    {
        QFETCH(bool, serviceRefuses);
        QFETCH(QString, message);
        Screen s;
        if (serviceRefuses)
            s.session.discordStart.reset();
        else
            s.browserOpens = false;
        drop(s.c->startDiscordSignIn());
        // Checked without spin(): both failures are settled by the time startDiscordSignIn()
        // returns.
        QCOMPARE(s.session.authError(), std::optional(message));
        QVERIFY(!s.c->isBusy());
        QVERIFY(!s.c->activeDiscordAuth());
        QCOMPARE(s.c->step(), Step::email);
    }

    void discordLinkThenTwoStep()
    {
        Screen s;
        // Three answers in order: a suggestion to link with a masked address, a demand for
        // two-step sign-in, then success. After the message, fail() takes the two-step flag, the
        // link flag and the masked address.
        s.session.script = { FakeSignInBackend::fail(QStringLiteral("An account with this email already exists."),
                                 false, true, QStringLiteral("a***@example.com")),
            FakeSignInBackend::fail(QStringLiteral("Enter the code from your authenticator app."), true),
            FakeSignInBackend::Outcome {} };
        drop(s.c->startDiscordSignIn());
        drop(s.c->handleCallbackURL(callback(QStringLiteral("S1"))));
        spin();
        QCOMPARE(s.c->step(), Step::discordChallenge);
        QVERIFY(s.c->pendingDiscord());
        QVERIFY(s.c->pendingDiscord()->linkSuggested);
        QVERIFY(!s.c->pendingDiscord()->requiresTwoStep);
        QCOMPARE(s.c->pendingDiscord()->maskedEmail, std::optional(QStringLiteral("a***@example.com")));
        // A link suggestion asks for consent and no typing, so no field gets the focus.
        QCOMPARE(s.c->focusedField(), std::optional<Field>());

        // Completing the pending sign-in counts as consent to the link and repeats the call with
        // the code, state and verifier kept from the callback.
        s.c->completePendingDiscord();
        QVERIFY(s.session.calls[1].confirmLink);
        QCOMPARE(s.c->step(), Step::discordChallenge);
        QVERIFY(s.c->pendingDiscord()->requiresTwoStep);
        QCOMPARE(s.c->focusedField(), std::optional(Field::totp));

        // Spaces alone count as no code, so this is refused before any call.
        s.c->setTotpCode(QStringLiteral("   "));
        s.c->completePendingDiscord();
        QCOMPARE(s.c->shownError(), std::optional(QStringLiteral("Enter your 6-digit authenticator code.")));
        QCOMPARE(s.c->shakeCount(), 3); // two failed calls and this refusal
        QCOMPARE(s.session.calls.size(), 2);

        s.c->setTotpCode(QStringLiteral("123456"));
        s.c->completePendingDiscord();
        QCOMPARE(s.session.calls.size(), 3);
        QCOMPARE(s.session.calls[2].args[3], QStringLiteral("123456"));
        // Consent given in the second call must carry over to the third, although the pending
        // demand has meanwhile changed to two-step.
        QVERIFY(s.session.calls[2].confirmLink);
        QCOMPARE(s.session.calls[2].args[2], s.session.calls[0].args[2]); // the same verifier
    }

    void discordFailureWithoutFlagsStaysInTheEmailStep()
    {
        Screen s;
        // With neither flag set there is nothing the user could complete, so no pending sign-in is
        // kept and the step stays as it was.
        s.session.script
            = { FakeSignInBackend::fail(QStringLiteral("Discord sign-in couldn’t be verified. Start again.")) };
        drop(s.c->startDiscordSignIn());
        drop(s.c->handleCallbackURL(callback(QStringLiteral("S1"))));
        spin();
        QCOMPARE(s.c->step(), Step::email);
        QVERIFY(!s.c->pendingDiscord());
        QCOMPARE(
            s.c->shownError(), std::optional(QStringLiteral("Discord sign-in couldn’t be verified. Start again.")));
        // Back from a challenge forgets the pending sign-in.
        s.session.script = { FakeSignInBackend::fail(QStringLiteral("x"), true) };
        // The earlier failure has ended its attempt, so a new one can start and accept the same
        // state.
        drop(s.c->startDiscordSignIn());
        drop(s.c->handleCallbackURL(callback(QStringLiteral("S1"))));
        spin();
        QCOMPARE(s.c->step(), Step::discordChallenge);
        // The two-step flag without a link suggestion also leads to the challenge step, with the
        // authenticator field focused at once.
        QCOMPARE(s.c->focusedField(), std::optional(Field::totp));
        s.c->back();
        QVERIFY(!s.c->pendingDiscord());
        QCOMPARE(s.c->step(), Step::email);
    }

    // Tests BrowserWebAuth without a controller: one attempt waits at a time, and a callback is
    // matched to it by its state.
    void secondBrowserSignInWhileOneWaitsIsRefused()
    {
        FakeClock clock;
        QList<QUrl> opened;
        BrowserWebAuth auth([&](const QUrl& url) {
            opened.append(url);
            return true;
        });
        std::optional<WebAuthResult> first;
        std::optional<WebAuthResult> second;
        // The parameters live in the coroutine's frame. The state is copied there, while the
        // sign-in object and the result slot are references and must outlive the suspended task.
        auto run = [](BrowserWebAuth& a, QString state, std::optional<WebAuthResult>& out) -> QCoro::Task<> {
            out = co_await a.authorize(QUrl(QStringLiteral("https://localhost/a")), QStringLiteral("Discord"), state);
        };
        drop(run(auth, QStringLiteral("A"), first));
        drop(run(auth, QStringLiteral("B"), second));
        // The refusal is there without a turn of the event loop, while the first attempt goes on
        // waiting.
        QVERIFY(second);
        QCOMPARE(std::get<CloudFailure>(*second).message, QStringLiteral("Finish the current sign-in first."));
        QCOMPARE(opened.size(), 1);
        QVERIFY(!first);
        // deliverCallback() tells whether the URL was taken. "B" belongs to the refused attempt,
        // so it must not complete the waiting one.
        QVERIFY(!auth.deliverCallback(callback(QStringLiteral("B"))));
        QVERIFY(auth.deliverCallback(callback(QStringLiteral("A"))));
        spin();
        QCOMPARE(std::get<QUrl>(*first), callback(QStringLiteral("A")));
        // Idle again: a fresh attempt starts.
        drop(run(auth, QStringLiteral("C"), second));
        QCOMPARE(opened.size(), 2);
        // Cancelling also resumes the caller later, hence the spin(). The slot still held the
        // earlier failure, so finding WebAuthCancelled in it proves that a new result arrived.
        auth.cancel();
        spin();
        QVERIFY(std::holds_alternative<WebAuthCancelled>(*second));
    }
};

// The class with Q_OBJECT is declared in a source file, so the code moc generates for it has to be
// included at the end, after the declaration.
QTEST_MAIN(TestSignInController)
#include "TestSignInController.moc"
