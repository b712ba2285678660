// The lock screen with a scripted owner check, and the Linux owner check with stand-in polkit
// programs (no agent needed) and its password fallback.
#include "app/platform/LinuxDeviceOwnerAuthenticator.h"
#include "app/signin/AppLockView.h"
#include "app/signin/SignInField.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QCoroSignal>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVariantAnimation>

using namespace kavori;
using namespace kavori::test;
using Kind = AppLockAuthResult::Kind;

Q_DECLARE_METATYPE(AppLockAuthResult)

namespace {

// Three rounds, because handling one event may post another. It does not wait for time to pass;
// checks that depend on timers or processes use QTRY_VERIFY instead.
void spin()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Runs the event loop until the task is done and hands back its result, so a plain test slot can
// call a coroutine.
template <class T> T await(QCoro::Task<T>&& task)
{
    std::optional<T> out;
    // The task and the target are parameters, not captures: parameters are kept in the coroutine's
    // frame, while captures would live in the lambda object. The optional spares T a default
    // constructor.
    auto wrap = [](QCoro::Task<T> t, std::optional<T>& o) -> QCoro::Task<> { o = co_await std::move(t); };
    QCoro::waitFor(wrap(std::move(task), out));
    return *out;
}

// A scripted owner check: outcomes in order (cancelled when none is left); while `hold` is
// set each waits for release().
class FakeAuthenticator final : public DeviceOwnerAuthenticator {
    Q_OBJECT
public:
    QList<AppLockAuthResult> script;
    // One entry per evaluate(), so its size is the number of prompts opened.
    QStringList reasons;
    bool hold = false;
    bool available = true;

    void release() { Q_EMIT released(); }
    QCoro::Task<bool> isAvailable() override { co_return available; }
    QCoro::Task<AppLockAuthResult> evaluate(QString reason) override
    {
        // Noted before the wait, so a prompt still held open is counted too.
        reasons.append(reason);
        if (hold)
            co_await qCoro(this, &FakeAuthenticator::released);
        co_return script.isEmpty() ? AppLockAuthResult::cancelled() : script.takeFirst();
    }
Q_SIGNALS:
    void released();
};

// A stand-in program that records its arguments and exits with a code.
QString program(TempDir& dir, const QString& name, int exitCode)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The file of arguments appears only if the program ran, so tests use it both to read the
    // command line and to prove that nothing was started.
    file.write(QStringLiteral("#!/bin/sh\necho \"$@\" > \"%1.args\"\nexit %2\n").arg(path).arg(exitCode).toUtf8());
    // Closed before it is run, as Linux refuses to execute a file that is still open for writing.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

class TestAppLock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showingPromptsOnceByItself()
    {
        // With no script the prompt ends as cancelled, which must leave the screen locked but
        // usable.
        FakeAuthenticator auth;
        int unlocked = 0;
        AppLockView view(KavoriAccent::ocean, auth, [&] { ++unlocked; });
        view.show();
        spin();
        QCOMPARE(auth.reasons, QStringList { QStringLiteral("Unlock Kavori") });
        QVERIFY(view.didAttemptAutoAuth());
        // Cancelled: no message, the button ready again.
        QVERIFY(!view.isAuthenticating());
        QVERIFY(!view.errorMessage());
        QVERIFY(view.unlockButton()->isEnabled());
        // Showing the screen a second time must not prompt again; after the first automatic
        // attempt it is up to the user.
        view.hide();
        view.show();
        spin();
        QCOMPARE(auth.reasons.size(), 1);
        QCOMPARE(unlocked, 0);
    }

    void clickDuringAnAttemptDoesNothing()
    {
        FakeAuthenticator auth;
        auth.hold = true;
        AppLockView view(KavoriAccent::pomodoro, auth, [] {});
        view.show();
        // No event round is needed before this check: show() itself starts the attempt.
        QVERIFY(view.isAuthenticating());
        QVERIFY(!view.unlockButton()->isEnabled());
        QCOMPARE(view.unlockButton()->text(), QStringLiteral("Unlocking…"));
        // Calling authenticate() directly passes by the disabled button, so this checks the view's
        // own guard, and the click below checks the button's.
        view.authenticate();
        QTest::mouseClick(view.unlockButton(), Qt::LeftButton);
        QCOMPARE(auth.reasons.size(), 1);
        auth.release();
        spin();
        QVERIFY(!view.isAuthenticating());
        QCOMPARE(view.unlockButton()->text(), QStringLiteral("Unlock"));
    }

    // While the owner check runs, the app's spinner stands on the button: it turns, and holds
    // still under reduced motion; it goes with the check.
    void spinnerWhileUnlocking_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void spinnerWhileUnlocking()
    {
        QFETCH(bool, reduce);
        // Made before the view and destroyed after it, so the setting holds for the view's whole
        // life.
        MotionSettingScope motion(reduce);
        FakeAuthenticator auth;
        auth.hold = true;
        AppLockView view(KavoriAccent::pomodoro, auth, [] {});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.isAuthenticating());
        auto* spinner = view.unlockButton()->findChild<KavoriSpinner*>();
        QVERIFY(spinner);
        QVERIFY(spinner->isVisible());
        QVERIFY(view.unlockButton()->rect().contains(spinner->geometry()));
        QCOMPARE(spinner->isTurning(), !reduce);
        const int start = spinner->angle();
        if (reduce) {
            // Standing still can't be waited for, so the test gives the spinner 200 ms in which it
            // could have moved.
            QTest::qWait(200);
            QCOMPARE(spinner->angle(), start);
        } else {
            QTRY_VERIFY(spinner->angle() != start);
        }
        auth.release();
        spin();
        QVERIFY(!spinner->isVisible());
        QVERIFY(!spinner->isTurning());
    }

    void failureShowsItsMessageUntilTheNextAttempt()
    {
        FakeAuthenticator auth;
        auth.script = { AppLockAuthResult::failure(QStringLiteral("Authentication did not succeed. Try again.")) };
        AppLockView view(KavoriAccent::pomodoro, auth, [] {});
        view.show();
        spin();
        QCOMPARE(view.errorMessage(), std::optional(QStringLiteral("Authentication did not succeed. Try again.")));
        // Holding the second attempt open lets the test look between its start and its end. The
        // script is used up by then, so it ends as cancelled and brings no new message.
        auth.hold = true;
        view.authenticate();
        QVERIFY(!view.errorMessage()); // cleared before the prompt opens
        auth.release();
        spin();
        QVERIFY(!view.errorMessage());
    }

    // The failure message fades in on the quick spring and out when the next attempt starts,
    // keeping its words while it fades; at once under reduce motion.
    void messageFadesInAndOut_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }
    void messageFadesInAndOut()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        {
            const QString failed = QStringLiteral("Authentication did not succeed. Try again.");
            FakeAuthenticator auth;
            auth.script = { AppLockAuthResult::failure(failed) };
            AppLockView view(KavoriAccent::pomodoro, auth, [] {});
            view.resize(600, 600);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            spin();
            // The inner block exists so that this name can hide the outer setting, which stays in
            // force.
            MotionTransition* motion = view.messageMotion();
            QVERIFY(view.messageLabel()->isVisible());
            QCOMPARE(view.messageLabel()->text(), failed);
            auto* animation = motion->findChild<QVariantAnimation*>();
            if (reduce) {
                QVERIFY(!motion->isRunning());
                QCOMPARE(motion->effect()->opacity(), 1.0);
            } else {
                QVERIFY(motion->isRunning());
                // Paused and moved by hand, the animation gives the same opacity on a slow machine
                // as on a fast one.
                animation->pause();
                animation->setCurrentTime(0);
                QCOMPARE(motion->effect()->opacity(), 0.0);
                QCOMPARE(motion->effect()->scale(), 1.0); // a fade, nothing else
                animation->setCurrentTime(60);
                QVERIFY(motion->effect()->opacity() > 0.2 && motion->effect()->opacity() < 1);
                animation->resume();
                QTRY_VERIFY(!motion->isRunning());
                // Once the fade is over the effect is switched off, so the label is drawn without
                // it.
                QVERIFY(!motion->effect()->isEnabled());
            }

            auth.hold = true;
            view.authenticate();
            QVERIFY(!view.errorMessage());
            if (reduce) {
                QVERIFY(view.messageLabel()->isHidden());
            } else {
                // The view's error is gone at once, but the label must stay with its old words
                // until the fade out ends, or there would be nothing to fade.
                QVERIFY(view.messageLabel()->isVisible());
                QCOMPARE(view.messageLabel()->text(), failed);
                // The same animation object runs the fade out, so the pointer found earlier still
                // serves.
                animation->pause();
                animation->setCurrentTime(60);
                QVERIFY(motion->effect()->opacity() > 0 && motion->effect()->opacity() < 0.8);
                animation->resume();
                QTRY_VERIFY(view.messageLabel()->isHidden());
            }
            auth.release();
            spin();
        }
    }

    void successUnlocksExactlyOnce()
    {
        FakeAuthenticator auth;
        // A single success: a second prompt would end as cancelled, and a second callback would
        // make the count 2.
        auth.script = { AppLockAuthResult::success() };
        int unlocked = 0;
        AppLockView view(KavoriAccent::pomodoro, auth, [&] { ++unlocked; });
        view.show();
        spin();
        QCOMPARE(unlocked, 1);
        QVERIFY(!view.isAuthenticating());
    }

    // The way out: shown only when the screen was given one; it drops a password being asked
    // for on the screen before it signs out.
    void signOutLeavesTheLock()
    {
        FakeAuthenticator auth;
        AppLockView without(KavoriAccent::pomodoro, auth, [] {});
        QVERIFY(!without.signOutButton());

        int unlocked = 0;
        int signedOut = 0;
        AppLockView view(
            KavoriAccent::pomodoro, auth, [&] { ++unlocked; }, [&] { ++signedOut; });
        QVERIFY(view.signOutButton());
        // The outer optional tells whether askPassword() has finished, the inner one what it
        // answered. An outer value holding an empty inner one means the question was dropped
        // without a password.
        std::optional<std::optional<QString>> answer;
        auto ask = [](AppLockView& v, std::optional<std::optional<QString>>& out) -> QCoro::Task<> {
            out = co_await v.askPassword();
        };
        // The task starts at once and runs up to its wait for the user, so the field can take keys
        // on the next line.
        QCoro::Task<> asking = ask(view, answer);
        QTest::keyClicks(view.passwordField()->field(), QStringLiteral("secret"));
        view.signOutButton()->click();
        spin();
        QCOMPARE(signedOut, 1);
        QCOMPARE(unlocked, 0);
        QVERIFY(answer.has_value());
        QVERIFY(!answer->has_value());
        // The typed password must not stay in the field after the question is dropped.
        QVERIFY(view.passwordField()->field()->text().isEmpty());
    }

    // --- the Linux owner check -----------------------------------------------------------------

    void polkitOutcomes_data()
    {
        QTest::addColumn<int>("pkcheckExit");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("authorised") << 0 << int(Kind::success) << QString();
        QTest::newRow("refused") << 1 << int(Kind::failure) << "Authentication did not succeed. Try again.";
        QTest::newRow("dismissed") << 3 << int(Kind::cancelled) << QString();
        // No agent: the password is asked for here; the user cancels it.
        QTest::newRow("no agent") << 2 << int(Kind::cancelled) << QString();
    }

    void polkitOutcomes()
    {
        QFETCH(int, pkcheckExit);
        QFETCH(int, kind);
        QFETCH(QString, message);
        TempDir dir;
        LinuxOwnerCheckOptions options;
        // Exit status 0 makes the unlock action count as installed, so the check goes on to
        // pkcheck.
        options.pkaction = program(dir, QStringLiteral("pkaction"), 0);
        options.pkcheck = program(dir, QStringLiteral("pkcheck"), pkcheckExit);
        LinuxDeviceOwnerAuthenticator auth(options);
        int prompts = 0;
        // Answering nothing stands for a user who gives up, which is why the row without an agent
        // expects cancelled, not failure.
        auth.setPasswordPrompt([&]() -> QCoro::Task<std::optional<QString>> {
            ++prompts;
            co_return std::nullopt;
        });
        QVERIFY(await(auth.isAvailable()));
        const AppLockAuthResult result = await(auth.evaluate(QStringLiteral("Unlock Kavori")));
        QCOMPARE(int(result.kind), kind);
        QCOMPARE(result.message, message);
        // The password is asked for only when pkcheck exits with 2 and the build has PAM: status 2
        // with PAM gives 1 prompt, status 1 or 3 gives 0.
        QCOMPARE(prompts, pkcheckExit == 2 && LinuxDeviceOwnerAuthenticator::hasPam() ? 1 : 0);
        QFile args(options.pkcheck + QStringLiteral(".args"));
        QVERIFY(args.open(QIODevice::ReadOnly));
        // The process named is the app's own, here the test's. The trim removes the line end that
        // echo adds.
        QCOMPARE(QString::fromUtf8(args.readAll()).trimmed(),
            QStringLiteral("--action-id org.kavori.app.unlock --process %1 --allow-user-interaction")
                .arg(QCoreApplication::applicationPid()));
    }

    void availability_data()
    {
        QTest::addColumn<bool>("actionInstalled");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("available");
        QTest::newRow("polkit") << true << false << true;
        // The expected value depends on the build, since a password can be checked here only with
        // PAM.
        QTest::newRow("password here") << false << true << LinuxDeviceOwnerAuthenticator::hasPam();
        QTest::newRow("neither") << false << false << false;
    }

    void availability()
    {
        QFETCH(bool, actionInstalled);
        QFETCH(bool, prompt);
        QFETCH(bool, available);
        TempDir dir;
        LinuxOwnerCheckOptions options;
        // Exit status 1 makes the action count as missing, which leaves the password prompt as the
        // one way to be available.
        options.pkaction = program(dir, QStringLiteral("pkaction"), actionInstalled ? 0 : 1);
        options.pkcheck = program(dir, QStringLiteral("pkcheck"), 1);
        LinuxDeviceOwnerAuthenticator auth(options);
        // Without a prompt set, PAM alone is not enough: the last row expects unavailable in every
        // build.
        if (prompt)
            auth.setPasswordPrompt([]() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
        QCOMPARE(await(auth.isAvailable()), available);
        if (!available) {
            const AppLockAuthResult result = await(auth.evaluate(QStringLiteral("Unlock Kavori")));
            QCOMPARE(result, AppLockAuthResult::failure(DeviceOwnerAuthenticator::unavailableMessage()));
            // No file of arguments means pkcheck was not even started when the check is
            // unavailable.
            QVERIFY(!QFile::exists(options.pkcheck + QStringLiteral(".args")));
        }
    }

    void passwordIsAskedOnTheLockScreenAndEscapeCancels()
    {
        if (!LinuxDeviceOwnerAuthenticator::hasPam())
            QSKIP("built without PAM");
        TempDir dir;
        LinuxOwnerCheckOptions options;
        options.pkaction = program(dir, QStringLiteral("pkaction"), 1); // no polkit action installed
        options.pkcheck = program(dir, QStringLiteral("pkcheck"), 1);
        LinuxDeviceOwnerAuthenticator auth(options);
        int unlocked = 0;
        AppLockView view(KavoriAccent::pomodoro, auth, [&] { ++unlocked; });
        // Set after the view exists, because the prompt needs it, and before show(), because
        // showing starts the first attempt.
        auth.setPasswordPrompt([&view] { return view.askPassword(); });
        view.show();
        QTRY_VERIFY(view.passwordField()->isVisible());
        QCOMPARE(view.passwordField()->field()->echoMode(), QLineEdit::Password);
        QTest::keyClicks(view.passwordField()->field(), QStringLiteral("secret"));
        // Pressed with text already typed, so the test also shows that a half-entered password is
        // wiped and not sent as an answer.
        QTest::keyClick(view.passwordField()->field(), Qt::Key_Escape);
        QTRY_VERIFY(!view.isAuthenticating());
        QVERIFY(!view.passwordField()->isVisible());
        QVERIFY(view.passwordField()->field()->text().isEmpty());
        // Giving up is not a failure, so the screen goes back to its ready state without a message
        // and stays locked.
        QVERIFY(!view.errorMessage());
        QCOMPARE(unlocked, 0);
    }
};

// Supplies main() with the application object that the widgets need. The include after it brings
// in the meta-object code for the Q_OBJECT classes defined in this source file, which would not
// link without it.
QTEST_MAIN(TestAppLock)
#include "TestAppLock.moc"
