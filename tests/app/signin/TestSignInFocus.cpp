// Where the keyboard goes on the sign-in card and the lock screen: a click on a field's label or
// padding, "Resend code", and a mistyped computer password.
#include "FakeSignInBackend.h"
#include "app/signin/AppLockView.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/SignInCodeBoxes.h"
#include "app/signin/SignInField.h"
#include "app/signin/SignInLinkButton.h"
#include "app/signin/SignInLogoButton.h"
#include "app/signin/SignInView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/PlatformTexts.h"
#include "tests/support/FakeClock.h"

#include <QApplication>
#include <QCoroSignal>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

namespace {

// Drives the sign-in card and the lock screen with simulated clicks and keys, then checks which
// widget holds the keyboard and where the typed text lands. Screen builds the card over a fake
// session and a fake clock; its members are declared in the order they are handed on, controller
// before view, and C++ destroys them in reverse. The lock screen tests use PasswordChecker
// instead, which asks its question through the very view that was given the checker. Focus counts
// only in an active window, so the tests that check it wait for activation first.
struct Screen {
    FakeSignInBackend session;
    FakeClock clock;
    BrowserWebAuth webAuth { [](const QUrl&) { return true; } };
    SignInController c { session, webAuth, clock };
    SignInView view { c };
    Screen()
    {
        view.resize(560, 760);
        view.show();
        view.activateWindow();
    }
};

// Asks the lock screen for the password and accepts only "right".
class PasswordChecker final : public DeviceOwnerAuthenticator {
public:
    // Takes a reference to the caller's pointer because the lock view needs the checker in its own
    // constructor, so the view cannot exist yet. The caller must fill the pointer before evaluate
    // runs, which uses it unchecked.
    explicit PasswordChecker(AppLockView*& view)
        : m_view(view)
    {
    }
    int attempts = 0;
    QCoro::Task<bool> isAvailable() override { co_return true; }
    // Suspends until the view delivers an answer. An empty optional means the question was
    // withdrawn: it ends as cancelled and is not counted as an attempt.
    QCoro::Task<AppLockAuthResult> evaluate(QString) override
    {
        const std::optional<QString> password = co_await m_view->askPassword();
        if (!password)
            co_return AppLockAuthResult::cancelled();
        ++attempts;
        co_return *password == QStringLiteral("right") ? AppLockAuthResult::success()
                                                       : AppLockAuthResult::failure(notSucceededMessage());
    }

private:
    AppLockView*& m_view;
};

} // namespace

class TestSignInFocus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldTakesTheClickOnItsLabelAndPadding_data()
    {
        // The row's text picks the click position in the test; whatever is neither "label" nor
        // "top padding" falls to the right padding branch.
        QTest::addColumn<QString>("where");
        QTest::newRow("label") << "label";
        QTest::newRow("top padding") << "top padding";
        QTest::newRow("right padding") << "right padding";
    }

    void fieldTakesTheClickOnItsLabelAndPadding()
    {
        QFETCH(QString, where);
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.view));
        QLineEdit* email = s.view.emailField();
        auto* frame = qobject_cast<SignInField*>(email->parentWidget());
        QVERIFY(frame);
        // Moves the keyboard elsewhere first, so that the focus checked after the click can only
        // come from the click.
        s.view.discordButton()->setFocus();
        QVERIFY(!email->hasFocus());
        if (where == u"label") {
            QLabel* label = frame->findChild<QLabel*>();
            QVERIFY(label);
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        } else if (where == u"top padding") {
            // Three pixels below the frame's top edge at half its width, in the frame's own
            // coordinates.
            QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 3));
        } else {
            QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 4, frame->height() / 2));
        }
        QVERIFY(email->hasFocus());
        // The keys go to whichever widget has the focus, not straight to the field, so the text
        // proves the routing as well.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ada@example.com"));
        QCOMPARE(email->text(), QStringLiteral("ada@example.com"));
    }

    void resendCodeLeavesTheKeyboardInTheCodeBoxes()
    {
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.view));
        s.c.setEmail(QStringLiteral("ada@example.com"));
        s.c.continueFromEmail();
        // The resend countdown starts at 30 seconds; moving the fake clock past it brings up the
        // link without real waiting.
        s.clock.advance(30s);
        SignInLinkButton* resend = nullptr;
        for (auto* link : s.view.findChildren<SignInLinkButton*>())
            if (link->text() == QStringLiteral("Resend code"))
                resend = link;
        QVERIFY(resend);
        QTRY_VERIFY(resend->isVisible());
        QTest::mouseClick(resend, Qt::LeftButton);
        QVERIFY(!resend->isVisible()); // the countdown is back
        // The clicked link is hidden by now, so the keyboard must have been handed to the boxes'
        // input.
        QCOMPARE(QApplication::focusWidget(), s.view.codeBoxes()->input());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QCOMPARE(s.view.codeBoxes()->input()->text(), QStringLiteral("12"));
    }

    void newCodeStartsInEmptyBoxes_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("Back, then Continue") << "back";
        // What the session answers when Cancel keeps another account's work: no sign-in.
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("wrong code") << "wrong";
    }

    // A new sign-in step, or the code after a refused one, starts in empty boxes with the keyboard
    // in the first: new digits go in without clearing the old ones by hand.
    void newCodeStartsInEmptyBoxes()
    {
        QFETCH(QString, leave);
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.view));
        QLineEdit* email = s.view.emailField();
        QTest::keyClicks(email, QStringLiteral("ada@example.com"));
        QTest::keyClick(email, Qt::Key_Return);
        QTRY_COMPARE(s.c.step(), SignInController::Step::code);
        SignInCodeBoxes* boxes = s.view.codeBoxes();
        QTRY_COMPARE(QApplication::focusWidget(), boxes->input());
        if (leave == u"back") {
            // Four digits stay short of the six that send the code, so the step does not change
            // before Back is clicked.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234"));
            QCOMPARE(boxes->digits(), QStringLiteral("1234"));
            SignInLinkButton* back = nullptr;
            for (auto* link : s.view.findChildren<SignInLinkButton*>())
                if (link->text() == QStringLiteral("Back"))
                    back = link;
            QVERIFY(back);
            QTest::mouseClick(back, Qt::LeftButton);
            QCOMPARE(s.c.step(), SignInController::Step::email);
            QTRY_COMPARE(QApplication::focusWidget(), email);
            // Return alone is enough, since the address typed earlier is still in the field.
            QTest::keyClick(email, Qt::Key_Return);
            QTRY_COMPARE(s.c.step(), SignInController::Step::code);
        } else {
            // Scripted only once the code step is reached, so the refusal answers the code and not
            // the earlier email step.
            s.session.script = { leave == u"cancel"
                    ? FakeSignInBackend::Outcome { false, std::nullopt,
                        QStringLiteral("Kept for the account you were signed in to before.") }
                    : FakeSignInBackend::fail(QStringLiteral("That email code is invalid or expired.")) };
            // The sixth digit sends the code by itself; no Return follows.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123456"));
            QCOMPARE(s.session.callNames().last(), QStringLiteral("signInWithCode"));
            QVERIFY(s.view.isErrorShown());
        }
        QCOMPARE(boxes->digits(), QString());
        QCOMPARE(boxes->input()->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), boxes->input());
        // Checked for Back only: after a refusal the boxes can still be in their error state,
        // where currentIndex is -1 until a new digit clears it.
        if (leave == u"back")
            QCOMPARE(boxes->currentIndex(), 0);
        // The first digit lands in the first box, the caret moves on and the sixth sends the code.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
        QCOMPARE(boxes->digits(), QStringLiteral("6"));
        QCOMPARE(boxes->drawnCharacter(0), QStringLiteral("6"));
        QVERIFY(!boxes->hasError());
        QCOMPARE(boxes->currentIndex(), 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("54321"));
        QCOMPARE(s.session.callNames().last(), QStringLiteral("signInWithCode"));
        // After a refusal the last call was already signInWithCode, so its name alone proves
        // nothing new. The argument does: "6" followed by "54321" gives 654321, not the refused
        // 123456.
        QCOMPARE(s.session.calls.last().args.at(1), QStringLiteral("654321"));
    }

    void mistypedPasswordKeepsTheFieldAndTheKeyboard()
    {
        AppLockView* view = nullptr;
        PasswordChecker checker(view);
        int unlocked = 0;
        AppLockView lock(KavoriAccent::pomodoro, checker, [&] { ++unlocked; });
        // Set before the lock is shown, because the password is asked for without a click on the
        // unlock button.
        view = &lock;
        lock.show();
        lock.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&lock));
        QLineEdit* password = lock.passwordField()->field();
        QTRY_VERIFY(password->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), password);

        QTest::keyClicks(password, QStringLiteral("wrong"));
        QTest::keyClick(password, Qt::Key_Return);
        QTRY_COMPARE(checker.attempts, 1);
        QTRY_COMPARE(lock.errorMessage(), std::optional(PlatformTexts::lockNotSucceeded()));
        // Asked again at once: the field is still there, empty, with the keyboard in it.
        QVERIFY(password->isVisible());
        QVERIFY(password->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), password);

        // Relies on the emptied field: leftover text would make this "wrongright", which the
        // checker refuses.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("right"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(unlocked, 1);
        // One wrong and one right answer, each evaluated exactly once.
        QCOMPARE(checker.attempts, 2);
    }

    void lockScreenSpeaksOfTheComputerPassword()
    {
        AppLockView* view = nullptr;
        PasswordChecker checker(view);
        AppLockView lock(KavoriAccent::pomodoro, checker, [] {});
        view = &lock;
        // The lock is never shown here; findChildren returns hidden labels too, so the texts can
        // be read straight after construction.
        QStringList shown;
        for (QLabel* label : lock.findChildren<QLabel*>())
            shown << label->text();
        QVERIFY(shown.contains(PlatformTexts::lockSubtitle()));
        QCOMPARE(lock.passwordField()->field()->placeholderText(), PlatformTexts::passwordPlaceholder());
        QCOMPARE(lock.unlockButton()->text(), PlatformTexts::unlockButton());
        QCOMPARE(DeviceOwnerAuthenticator::unavailableMessage(), PlatformTexts::lockUnavailable());
    }
};

QTEST_MAIN(TestSignInFocus)
#include "TestSignInFocus.moc"
