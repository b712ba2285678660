// Not a test: renders every step of the sign-in card, light and dark, to PNG files for looking
// at them (default folder /tmp/signin-shots).
#include "FakeSignInBackend.h"
#include "app/signin/AppLockView.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/CountdownLabel.h"
#include "app/signin/SignInCodeBoxes.h"
#include "app/signin/SignInView.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionTransition.h"
#include "tests/support/FakeClock.h"

#include <QApplication>
#include <QCoroSignal>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

using namespace kavori;
using namespace kavori::test;

namespace {

// Renders one scene to name.png in the folder. Backend, clock, controller and view are built anew
// on each call, so one picture's typed text, scripted replies or step can't leak into the next.
// The scene's setUp runs after show(), so its changes reach a view that is already on screen.
void shoot(
    const QString& folder, const QString& name, const std::function<void(SignInController&, FakeSignInBackend&)>& setUp)
{
    FakeSignInBackend session;
    FakeClock clock;
    // This opener ignores the URL and only reports success, so it launches no browser.
    BrowserWebAuth webAuth([](const QUrl&) { return true; });
    SignInController controller(session, webAuth, clock);
    SignInView view(controller);
    view.resize(560, 760);
    view.show();
    setUp(controller, session);
    // Long enough for a step's slide to settle on a busy machine.
    QTest::qWait(1500);
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    view.grab().save(file);
    qInfo("%s", qPrintable(file));
}

// An owner check that never answers, or answers with a failure.
class StillAuthenticator final : public DeviceOwnerAuthenticator {
public:
    // Empty keeps evaluate() suspended; a value is returned without waiting.
    std::optional<AppLockAuthResult> answer;
    QCoro::Task<bool> isAvailable() override { co_return true; }
    QCoro::Task<AppLockAuthResult> evaluate(QString) override
    {
        if (!answer) {
            // The timer is never started, so its timeout never comes and the coroutine stays
            // suspended here. The co_return below is therefore reached only with an answer set.
            QTimer never;
            co_await qCoro(&never, &QTimer::timeout);
        }
        co_return *answer;
    }
};

// Renders the lock screen for one owner-check result. With holdMessageAt below 0 the view gets 300
// ms to settle; from 0 up, the message's fade is stopped at that many milliseconds, so 60 shows it
// 60 ms in.
void shootLock(const QString& folder, const QString& name, std::optional<AppLockAuthResult> answer, bool askPassword,
    int holdMessageAt = -1)
{
    StillAuthenticator auth;
    // Set before the view exists, so the answer is in place whenever the view asks for it.
    auth.answer = answer;
    AppLockView view(KavoriAccent::ocean, auth, [] {});
    view.resize(560, 600);
    view.show();
    if (askPassword)
        view.askPassword();
    if (holdMessageAt >= 0) {
        // The failure message part way through its fade.
        QTest::qWait(5);
        // The short wait above runs the event loop so the result can arrive and start the fade. If
        // there is no animation by then, the view is grabbed as it stands.
        if (auto* animation = view.messageMotion()->findChild<QVariantAnimation*>()) {
            animation->pause();
            animation->setCurrentTime(holdMessageAt);
        }
    } else {
        QTest::qWait(300);
    }
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    view.grab().save(file);
    qInfo("%s", qPrintable(file));
}

} // namespace

// Makes up to 21 pictures per theme, 42 in all: 11 scenes, 5 held animations, the Discord waiting
// dialog if it is open, and 4 lock screens. The event loop runs only inside the waits, so there is
// no exec().
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KavoriFont::installBundledFonts();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/signin-shots");
    // Creates missing parent folders too, which saving a pixmap does not do.
    QDir().mkpath(folder);
    using S = SignInController::Step;
    // Each name becomes a file name, so it must be unique or a later scene overwrites an earlier
    // one. The two scenes starting with 6 differ in the rest of their names.
    const QList<std::pair<QString, std::function<void(SignInController&, FakeSignInBackend&)>>> scenes {
        { QStringLiteral("1-email"), [](SignInController&, FakeSignInBackend&) {} },
        { QStringLiteral("2-email-error"),
            [](SignInController& c, FakeSignInBackend&) {
                c.setEmail(QStringLiteral("ada@"));
                c.continueFromEmail();
            } },
        { QStringLiteral("3-email-busy"),
            [](SignInController& c, FakeSignInBackend& s) {
                // Set before the email is submitted, so the request already finds it on.
                s.hold = true;
                c.setEmail(QStringLiteral("ada@example.com"));
                c.continueFromEmail();
            } },
        { QStringLiteral("4-code"),
            [](SignInController& c, FakeSignInBackend& s) {
                // The reply has to be scripted before submitSignUp(), which uses it. The three
                // digits set afterwards leave the code incomplete.
                s.script = { FakeSignInBackend::Outcome {} };
                c.createAccount();
                c.setName(QStringLiteral("Ada"));
                c.setEmail(QStringLiteral("ada@example.com"));
                c.submitSignUp();
                c.setCode(QStringLiteral("123"));
            } },
        { QStringLiteral("5-code-two-step-error"),
            [](SignInController& c, FakeSignInBackend& s) {
                c.setEmail(QStringLiteral("ada@example.com"));
                c.continueFromEmail();
                // Scripted after the email request and before the code, so the refusal answers the
                // code. No submit call follows: setting all six digits is what sends it.
                s.script
                    = { FakeSignInBackend::fail(QStringLiteral("Enter the code from your authenticator app."), true) };
                c.setCode(QStringLiteral("123456"));
            } },
        { QStringLiteral("6-code-resend"), [](SignInController& c, FakeSignInBackend&) { c.setStep(S::code); } },
        { QStringLiteral("6-code-earlier-still-works"),
            [](SignInController& c, FakeSignInBackend& s) {
                // A default outcome with only mailed turned off: the request goes through, but no
                // new code is sent.
                FakeSignInBackend::Outcome nothingMailed;
                nothingMailed.mailed = false;
                s.script = { nothingMailed };
                c.setEmail(QStringLiteral("ada@example.com"));
                c.continueFromEmail();
            } },
        { QStringLiteral("7-password"),
            [](SignInController& c, FakeSignInBackend&) {
                c.setEmail(QStringLiteral("ada@example.com"));
                c.usePasswordInstead();
                c.setPassword(QStringLiteral("hunter22"));
            } },
        { QStringLiteral("8-sign-up"), [](SignInController& c, FakeSignInBackend&) { c.createAccount(); } },
        { QStringLiteral("9-discord-link"),
            [](SignInController& c, FakeSignInBackend& s) {
                s.script = { FakeSignInBackend::fail(
                    QStringLiteral("An account with this email already exists. Link your Discord login to it?"), false,
                    true, QStringLiteral("a***@example.com")) };
                // Enters at the end of the Discord flow with made-up callback values, so no
                // browser round trip is needed to get the scripted refusal.
                c.finishDiscordExchange(
                    DiscordCallback { QStringLiteral("c"), QStringLiteral("s") }, QStringLiteral("v"));
            } },
        { QStringLiteral("10-discord-two-step"),
            [](SignInController& c, FakeSignInBackend& s) {
                s.script
                    = { FakeSignInBackend::fail(QStringLiteral("Enter the code from your authenticator app."), true) };
                c.finishDiscordExchange(
                    DiscordCallback { QStringLiteral("c"), QStringLiteral("s") }, QStringLiteral("v"));
            } },
    };
    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        // The appearance is shared by the whole process, so it is set before any view of this pass
        // is built.
        Appearance::shared().setThemeMode(mode);
        const QString suffix = mode == ThemeMode::dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        for (const auto& [name, setUp] : scenes)
            shoot(folder, name + suffix, setUp);
        {
            // The card part way through its entrance, and a new step part way in.
            FakeSignInBackend session;
            FakeClock clock;
            BrowserWebAuth webAuth([](const QUrl&) { return true; });
            SignInController controller(session, webAuth, clock);
            SignInView view(controller);
            view.resize(560, 760);
            view.show();
            // Stops the motion's animation at ms, saves that frame, then lets it run out. The
            // motion must already own a QVariantAnimation when this is called.
            auto hold = [&](QObject* motion, int ms, const QString& name) {
                auto* animation = motion->findChild<QVariantAnimation*>();
                animation->pause();
                animation->setCurrentTime(ms);
                // Delivers the updates queued by the jump in time before the frame is taken.
                QApplication::processEvents();
                // On a real display (xvfb-run) the frame comes from the screen, as a user sees it.
                const QPixmap frame = QGuiApplication::platformName() == u"xcb"
                    ? (view.repaint(), QTest::qWait(30), view.screen()->grabWindow(view.winId()))
                    : view.grab();
                frame.save(QDir(folder).filePath(name + suffix + QStringLiteral(".png")));
                // Without resuming and waiting, this transition would still be half done in the
                // next picture.
                animation->resume();
                QTest::qWait(700);
            };
            hold(view.cardMotion(), 90, QStringLiteral("motion-card-entrance"));
            controller.createAccount();
            hold(view.stepMotion(), 90, QStringLiteral("motion-step-slide"));
            // The error row coming down from its top edge.
            controller.submitSignUp();
            // Nothing has been typed into this controller yet, so the sign-up just submitted is
            // refused and the error row appears.
            hold(view.errorMotion(), 60, QStringLiteral("motion-error-row"));
            // The code step: a digit growing in, then the countdown's digits rolling.
            controller.setEmail(QStringLiteral("ada@example.com"));
            // Back to the email step, with time for that slide to end before the next one starts.
            controller.setStep(SignInController::Step::email);
            QTest::qWait(700);
            controller.continueFromEmail();
            QTest::qWait(700);
            // The first digit gets 400 ms to finish growing, so only the second, at index 1, is
            // moving in the picture. setCode() takes the whole code, hence "12" and not "2".
            controller.setCode(QStringLiteral("1"));
            QTest::qWait(400);
            controller.setCode(QStringLiteral("12"));
            hold(view.codeBoxes()->characterMotion(1), 40, QStringLiteral("motion-code-digit"));
            // The fake clock moves only when told, so the roll starts here and not at some moment
            // during the waits.
            clock.advance(std::chrono::seconds(1));
            hold(view.countdown(), 90, QStringLiteral("motion-countdown-roll"));
        }
        {
            FakeSignInBackend session;
            FakeClock clock;
            BrowserWebAuth webAuth([](const QUrl&) { return true; });
            SignInController controller(session, webAuth, clock);
            SignInView view(controller);
            view.resize(560, 760);
            view.show();
            controller.startDiscordSignIn();
            QTest::qWait(300);
            // Without an open dialog this picture is skipped. The dialog is grabbed by itself,
            // without the card behind it.
            if (webAuth.waitingDialog()) {
                const QString file
                    = QDir(folder).filePath(QStringLiteral("discord-waiting") + suffix + QStringLiteral(".png"));
                webAuth.waitingDialog()->grab().save(file);
                qInfo("%s", qPrintable(file));
            }
            // Ends the pending sign-in, and the wait lets that finish while the controller and
            // view still exist.
            webAuth.cancel();
            QTest::qWait(50);
        }
        // No answer means the owner check stays pending, which is the state shown here.
        shootLock(folder, QStringLiteral("lock-waiting") + suffix, std::nullopt, false);
        shootLock(folder, QStringLiteral("lock-failed") + suffix,
            AppLockAuthResult::failure(DeviceOwnerAuthenticator::notSucceededMessage()), false);
        shootLock(folder, QStringLiteral("lock-password") + suffix, AppLockAuthResult::cancelled(), true);
        // The same failure as lock-failed, caught 60 ms into the message's fade.
        shootLock(folder, QStringLiteral("motion-lock-message") + suffix,
            AppLockAuthResult::failure(DeviceOwnerAuthenticator::notSucceededMessage()), false, 60);
    }
    return 0;
}
