// The sign-in card's artwork and what it draws from the step machine: the code boxes' filter,
// caret and error state, headings and subtitles, busy titles, the countdown and the masked
// password.
#include "FakeSignInBackend.h"
#include "ShownSignInScreen.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/CountdownLabel.h"
#include "app/signin/SignInCodeBoxes.h"
#include "app/signin/SignInLogoButton.h"
#include "app/signin/SignInPaint.h"
#include "app/signin/SignInView.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/DigitRollClock.h"
#include "app/ui/LeavingPicture.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/PaintRecorder.h"
#include "tests/app/ui/ScreenPixels.h"
#include "tests/support/FakeClock.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVariantAnimation>
#include <optional>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;
using Step = SignInController::Step;

namespace {

void spin()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Holds an animation at a moment of its run, as a frozen clock would.
void freezeAt(QObject* owner, int ms)
{
    auto* animation = owner->findChild<QVariantAnimation*>();
    QVERIFY(animation);
    animation->pause();
    animation->setCurrentTime(ms);
}

void resume(QObject* owner)
{
    owner->findChild<QVariantAnimation*>()->resume();
}

using Screen = ShownSignInScreen;

} // namespace

class TestSignInView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void codeFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letter dropped") << "12a4"
                                        << "124";
        QTest::newRow("paste with spaces") << "123 456 789"
                                           << "123456";
        QTest::newRow("arabic-indic digits") << QStringLiteral("١٢٣") << QStringLiteral("١٢٣");
        QTest::newRow("superscript and fraction") << QStringLiteral("²½9") << QStringLiteral("²½9");
        QTest::newRow("outside the BMP") << QStringLiteral("𝟙𝟚3") << QStringLiteral("𝟙𝟚3");
        QTest::newRow("nothing numeric") << "abc"
                                         << "";
    }

    void codeFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(signin::codeBoxDigits(typed), kept);

        // Typed into the boxes, the bound text is cleaned right after the keystroke.
        SignInCodeBoxes boxes;
        QString edited;
        connect(&boxes, &SignInCodeBoxes::digitsEdited, &boxes, [&](const QString& d) { edited = d; });
        boxes.show();
        // Typed key by key where the keyboard can, pasted otherwise.
        bool latin = true;
        for (QChar ch : typed)
            latin = latin && ch.unicode() < 0x80;
        if (latin)
            QTest::keyClicks(boxes.input(), typed);
        else
            boxes.input()->insert(typed);
        QCOMPARE(boxes.digits(), kept);
        QCOMPARE(boxes.input()->text(), kept);
        QCOMPARE(edited, kept);
    }

    void caretAndErrorState()
    {
        SignInCodeBoxes boxes;
        boxes.setDigits(QStringLiteral("12"));
        QCOMPARE(boxes.currentIndex(), 2);
        boxes.setHasError(true);
        QCOMPARE(boxes.currentIndex(), -1);
        boxes.setHasError(false);
        boxes.setDigits(QStringLiteral("123456"));
        QCOMPARE(boxes.currentIndex(), -1);
    }

    void shakeSwingsAndComesToRest()
    {
        QCOMPARE(signin::shakeOffset(0), 0.0);
        QVERIFY(qAbs(signin::shakeOffset(1)) < 1e-9);
        QVERIFY(qAbs(signin::shakeOffset(0.125) - 6) < 1e-9);
    }

    // The card grows in from 0.97 while fading on the gentle spring when the screen appears; a
    // new step fades in moving from 12 points to the trailing side.
    void cardEntranceAndStepSlide()
    {
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        MotionTransition* card = s.view.cardMotion();
        auto* growing = card->findChild<QVariantAnimation*>();
        QVERIFY(growing);
        growing->pause();
        growing->setCurrentTime(0);
        QCOMPARE(card->effect()->scale(), 0.97);
        QCOMPARE(card->effect()->opacity(), 0.0);
        growing->setCurrentTime(120);
        QVERIFY(card->effect()->scale() > 0.97 && card->effect()->scale() < 1.0);
        growing->resume();
        QTRY_VERIFY(!card->isRunning());
        QVERIFY(card->effect()->isAtRest());

        MotionTransition* step = s.view.stepMotion();
        QVERIFY(!step->isRunning());
        s.c.createAccount();
        QVERIFY(step->isRunning());
        auto* sliding = step->findChild<QVariantAnimation*>();
        sliding->pause();
        sliding->setCurrentTime(0);
        QCOMPARE(step->effect()->shift(), QPointF(12, 0));
        QCOMPARE(step->effect()->opacity(), 0.0);
        sliding->setCurrentTime(120);
        QVERIFY(step->effect()->shift().x() > 0 && step->effect()->shift().x() < 12);
        sliding->resume();
        QTRY_VERIFY(!step->isRunning());
        QVERIFY(step->effect()->isAtRest());
    }

    // While the card comes in, each frame draws the card and its shadow again, not the paper of
    // the whole screen around them.
    void cardEntranceRepaintsOnlyTheCard()
    {
        Screen s;
        MotionTransition* card = s.view.cardMotion();
        freezeAt(card, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        QTest::qWait(100);
        PaintRecorder painted(&s.view);
        // Coming to rest switches the card's effect off, which repaints the screen once: that is
        // the toolkit's, after the motion.
        std::optional<QRegion> whileMoving;
        connect(card, &MotionTransition::settled, this, [&] { whileMoving = painted.painted; });
        resume(card);
        QTRY_VERIFY(whileMoving.has_value());
        QVERIFY(!whileMoving->isEmpty());
        // The shadow reaches 24 points out and falls 10 points down.
        const QRect around = s.view.card()->geometry().adjusted(-25, -15, 25, 35);
        QVERIFY2(whileMoving->subtracted(around).isEmpty(),
            qPrintable(QStringLiteral("painted %1 outside the card's area")
                           .arg(QDebug::toString(whileMoving->subtracted(around)))));
    }

    // The card's shadow is painted around it by the view. When a step makes the card shorter,
    // the shadow that hung below the old card is painted over, not left behind on the screen.
    void cardShadowFollowsTheCard_data() { motionOnAndReduced_data(); }
    void cardShadowFollowsTheCard()
    {
        QFETCH(bool, reduce);
        MotionSettingScope desktop(reduce);
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        QTRY_VERIFY(!s.view.cardMotion()->isRunning());
        QTest::keyClicks(s.view.emailField(), QStringLiteral("nope"));
        QTest::keyClick(s.view.emailField(), Qt::Key_Return);
        QVERIFY(s.view.isErrorShown());
        QTRY_VERIFY(!s.view.errorMotion()->isRunning());
        spin();
        const QRect tall = s.view.card()->geometry();

        PaintRecorder painted(&s.view);
        s.c.createAccount();
        QTRY_VERIFY(!s.view.stepMotion()->isRunning());
        QTRY_VERIFY(!s.view.errorMotion()->isRunning());
        spin();
        const QRect shorter = s.view.card()->geometry();
        QVERIFY2(shorter.bottom() < tall.bottom(), "the sign-up step should make the card shorter");
        // Just under the old card, where its shadow fell.
        const QRect oldShadow(tall.left(), tall.bottom() + 1, tall.width(), 30);
        QTRY_VERIFY(QRegion(oldShadow).subtracted(painted.painted).isEmpty());
    }

    void headingsAndSubtitles()
    {
        Screen s;
        QCOMPARE(s.view.headingText(), QStringLiteral("Welcome to Kavori"));
        s.c.createAccount();
        QCOMPARE(s.view.headingText(), QStringLiteral("Create your account"));
        s.c.setName(QStringLiteral("Ada"));
        s.c.setEmail(QStringLiteral("  <b>ada</b>@example.com "));
        s.c.submitSignUp();
        QCOMPARE(s.c.step(), Step::code);
        QCOMPARE(s.view.headingText(), QStringLiteral("Check your email"));
        // The address is shown as text, trimmed: its markup is escaped.
        QVERIFY(s.view.subtitleText().contains(QStringLiteral("&lt;b&gt;ada&lt;/b&gt;@example.com")));
        QVERIFY(!s.view.subtitleText().contains(QStringLiteral("<b>")));
        s.c.usePasswordInstead();
        QVERIFY(s.view.subtitleText().startsWith(QStringLiteral("Signing in as ")));
        QCOMPARE(s.view.passwordField()->echoMode(), QLineEdit::Password);
    }

    void discordChallengeTexts_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("masked");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("button");
        QTest::newRow("link") << true << "a***@example.com"
                              << "Link your account"
                              << "Link Discord & sign in";
        QTest::newRow("masked without link") << false << "a***@example.com"
                                             << "Two-step sign-in"
                                             << "Finish Discord sign-in";
    }

    void discordChallengeTexts()
    {
        QFETCH(bool, link);
        QFETCH(QString, masked);
        QFETCH(QString, heading);
        QFETCH(QString, button);
        Screen s;
        s.session.script = { FakeSignInBackend::fail(QStringLiteral("x"), !link, link, masked) };
        s.c.finishDiscordExchange(DiscordCallback { QStringLiteral("c"), QStringLiteral("s") }, QStringLiteral("v"));
        QCOMPARE(s.c.step(), Step::discordChallenge);
        QCOMPARE(s.view.headingText(), heading);
        QVERIFY(s.view.subtitleText().contains(QStringLiteral("We found an existing account for ")));
        QCOMPARE(s.view.primaryTitle(), button);
    }

    void busyTitlesAndTheDisabledDiscordButton()
    {
        Screen s;
        s.session.hold = true;
        s.c.setEmail(QStringLiteral("ada@example.com"));
        s.c.continueFromEmail();
        QCOMPARE(s.view.primaryTitle(), QStringLiteral("Sending code…"));
        QVERIFY(!s.view.discordButton()->isEnabled());
        s.session.release();
        spin();
        QCOMPARE(s.c.step(), Step::code);
        QCOMPARE(s.view.primaryTitle(), QStringLiteral("Continue"));
        QVERIFY(s.view.discordButton()->isEnabled());
    }

    void countdownThenResendLink()
    {
        Screen s;
        s.c.setEmail(QStringLiteral("ada@example.com"));
        s.c.continueFromEmail();
        const auto countdown = [&] {
            CountdownLabel* label = s.view.countdown();
            return label->isVisible() ? label->text() : QStringLiteral("hidden");
        };
        QCOMPARE(countdown(), QStringLiteral("Resend in 0:30"));
        s.clock.advance(21s);
        QCOMPARE(countdown(), QStringLiteral("Resend in 0:09"));
        s.clock.advance(9s);
        QCOMPARE(countdown(), QStringLiteral("hidden"));
    }

    void errorRowShowsTheShownError()
    {
        Screen s;
        QVERIFY(!s.view.isErrorShown());
        QTest::keyClicks(s.view.emailField(), QStringLiteral("nope"));
        QTest::keyClick(s.view.emailField(), Qt::Key_Return);
        QVERIFY(s.view.isErrorShown());
        QCOMPARE(s.view.errorText(), QStringLiteral("Enter your email address to continue."));
        QCOMPARE(s.c.shakeCount(), 1);
        // An edit clears it.
        QTest::keyClicks(s.view.emailField(), QStringLiteral("@x.y"));
        QVERIFY(!s.view.isErrorShown());
        QCOMPARE(s.c.email(), QStringLiteral("nope@x.y"));
    }

    void motionOnAndReduced_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }

    // A new step replaces the old one: the old step fades out moving 12 points towards the
    // leading edge, the old heading and subtitle fade out, while the new ones come in.
    void oldStepAndTextsLeaveAsTheNewComeIn_data() { motionOnAndReduced_data(); }
    void oldStepAndTextsLeaveAsTheNewComeIn()
    {
        QFETCH(bool, reduce);
        MotionSettingScope desktop(reduce);
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        QTRY_VERIFY(!s.view.cardMotion()->isRunning());
        QVERIFY(s.view.findChildren<LeavingPicture*>().isEmpty());
        s.c.createAccount();
        QCOMPARE(s.view.headingText(), QStringLiteral("Create your account"));
        const QList<LeavingPicture*> leaving = s.view.findChildren<LeavingPicture*>();
        MotionTransition* heading = s.view.headingMotion();
        if (reduce) {
            QVERIFY(leaving.isEmpty());
            QVERIFY(!heading->isRunning());
            QVERIFY(!s.view.subtitleMotion()->isRunning());
            QVERIFY(!s.view.stepMotion()->isRunning());
            return;
        }
        QVERIFY(leaving.size() >= 3); // the heading, the subtitle and the step
        LeavingPicture* oldStep = nullptr;
        for (LeavingPicture* picture : leaving) {
            QVERIFY(picture->motion()->isLeaving());
            QVERIFY(picture->motion()->isRunning());
            freezeAt(picture->motion(), 0);
            QCOMPARE(picture->motion()->effect()->opacity(), 1.0);
            // The heading's and subtitle's pictures lie in the header, the step's in the card.
            if (picture->parentWidget() == s.view.stepMotion()->target()->parentWidget())
                oldStep = picture;
        }
        QVERIFY(oldStep);
        freezeAt(heading, 0);
        QCOMPARE(heading->effect()->opacity(), 0.0);
        freezeAt(oldStep->motion(), 120);
        const qreal shift = oldStep->motion()->effect()->shift().x();
        QVERIFY2(shift < 0 && shift > -12, qPrintable(QString::number(shift)));
        QVERIFY(oldStep->motion()->effect()->opacity() < 1);
        for (LeavingPicture* picture : leaving)
            resume(picture->motion());
        resume(heading);
        QTRY_VERIFY(s.view.findChildren<LeavingPicture*>().isEmpty());
        QTRY_VERIFY(!heading->isRunning());
        QVERIFY(heading->effect()->isAtRest());
    }

    // While a step changes, the old heading, subtitle and step leave over the card as the card
    // shows them: no pixel of the window's paper lies over the card in any frame of the change.
    void stepChangeShowsNoPaperOverTheCard_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::newRow("light") << int(ColorScheme::light);
        QTest::newRow("dark") << int(ColorScheme::dark);
    }
    void stepChangeShowsNoPaperOverTheCard()
    {
        QFETCH(int, scheme);
        MotionSettingScope desktop(false, ColorScheme(scheme));
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        QTRY_VERIFY(!s.view.cardMotion()->isRunning());
        QTest::qWait(50);
        // The paper as the view paints it and as the window's palette holds it.
        const QRgb paper = kavoriPaper(ColorScheme(scheme)).rgb();
        const QRgb window = s.view.palette().color(QPalette::Window).rgb();
        QWidget* card = s.view.card();
        const auto paperOverTheCard = [&] {
            const QImage shown = screenPixels(card).shown;
            int count = 0;
            // Inside the card's rounded corners.
            for (int y = 24; y < shown.height() - 24; ++y)
                for (int x = 24; x < shown.width() - 24; ++x)
                    count += shown.pixel(x, y) == paper || shown.pixel(x, y) == window;
            return count;
        };
        QCOMPARE(paperOverTheCard(), 0);
        s.c.createAccount();
        const QList<LeavingPicture*> leaving = s.view.findChildren<LeavingPicture*>();
        QVERIFY(!leaving.isEmpty());
        for (int ms : { 0, 16, 120 }) {
            for (LeavingPicture* picture : leaving)
                freezeAt(picture->motion(), ms);
            for (MotionTransition* coming : { s.view.stepMotion(), s.view.headingMotion(), s.view.subtitleMotion() })
                if (coming->isRunning())
                    freezeAt(coming, ms);
            QTest::qWait(30);
            QCOMPARE(paperOverTheCard(), 0);
        }
        for (LeavingPicture* picture : leaving)
            resume(picture->motion());
        for (MotionTransition* coming : { s.view.stepMotion(), s.view.headingMotion(), s.view.subtitleMotion() })
            if (coming->findChild<QVariantAnimation*>()->state() == QAbstractAnimation::Paused)
                resume(coming);
        QTRY_VERIFY(s.view.findChildren<LeavingPicture*>().isEmpty());
    }

    // The error row comes in fading while moving down from its top edge on the quick spring,
    // and leaves the same way, keeping its text until it has gone.
    void errorRowFadesAndMoves_data() { motionOnAndReduced_data(); }
    void errorRowFadesAndMoves()
    {
        QFETCH(bool, reduce);
        MotionSettingScope desktop(reduce);
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        MotionTransition* motion = s.view.errorMotion();
        QTest::keyClicks(s.view.emailField(), QStringLiteral("nope"));
        QTest::keyClick(s.view.emailField(), Qt::Key_Return);
        QVERIFY(s.view.isErrorShown());
        if (reduce) {
            QVERIFY(!motion->isRunning());
            QVERIFY(motion->effect()->isAtRest());
        } else {
            QVERIFY(motion->isRunning());
            freezeAt(motion, 0);
            QCOMPARE(motion->effect()->opacity(), 0.0);
            const qreal from = motion->effect()->shift().y();
            QVERIFY2(from <= -20, qPrintable(QString::number(from)));
            freezeAt(motion, 60);
            QVERIFY(motion->effect()->opacity() > 0.2 && motion->effect()->opacity() < 1);
            QVERIFY(motion->effect()->shift().y() > from && motion->effect()->shift().y() < 0);
            resume(motion);
            QTRY_VERIFY(!motion->isRunning());
            QVERIFY(motion->effect()->isAtRest());
            QVERIFY(!motion->effect()->isEnabled());
        }
        QCOMPARE(s.view.errorText(), QStringLiteral("Enter your email address to continue."));

        // Typing clears the error: the row goes, and the keystroke lands in the field at once.
        QTest::keyClicks(s.view.emailField(), QStringLiteral("@x.y"));
        QCOMPARE(s.c.email(), QStringLiteral("nope@x.y"));
        QVERIFY(!s.view.isErrorShown());
        QWidget* row = motion->target();
        if (reduce) {
            QVERIFY(row->isHidden());
        } else {
            QVERIFY(row->isVisible());
            QVERIFY(motion->isLeaving());
            freezeAt(motion, 60);
            QVERIFY(motion->effect()->opacity() < 0.8);
            QVERIFY(motion->effect()->shift().y() < 0);
            resume(motion);
            QTRY_VERIFY(row->isHidden());
            QVERIFY(!motion->isRunning());
        }
    }

    // The countdown's changed digits roll down, old out and new in, and the label is still
    // between seconds.
    void countdownDigitsRoll_data() { motionOnAndReduced_data(); }
    void countdownDigitsRoll()
    {
        QFETCH(bool, reduce);
        MotionSettingScope desktop(reduce);
        Screen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.view));
        s.c.setEmail(QStringLiteral("ada@example.com"));
        s.c.continueFromEmail();
        CountdownLabel* countdown = s.view.countdown();
        QVERIFY(countdown->isVisible());
        QCOMPARE(countdown->text(), QStringLiteral("Resend in 0:30"));
        QVERIFY(!countdown->isRolling());
        s.clock.advance(1s);
        QCOMPARE(countdown->text(), QStringLiteral("Resend in 0:29"));
        if (reduce) {
            QVERIFY(!countdown->isRolling());
            QVERIFY(countdown->previousText().isEmpty());
            return;
        }
        QVERIFY(countdown->isRolling());
        QCOMPARE(countdown->previousText(), QStringLiteral("Resend in 0:30"));
        // On the frames every roll of the app shares, not a driver of its own at the display's rate.
        QCOMPARE(DigitRollClock::shared().rolling(), 1);
        freezeAt(countdown, 0);
        QCOMPARE(countdown->rollProgress(), 0.0);
        freezeAt(countdown, 100);
        QVERIFY(countdown->rollProgress() > 0.2 && countdown->rollProgress() < 1);
        resume(countdown);
        QTRY_VERIFY(!countdown->isRolling());
        QCOMPARE(countdown->rollProgress(), 1.0);
        QVERIFY(countdown->previousText().isEmpty());
    }

    // A typed digit fades in growing from 0.85 of its size on the press spring; a deleted one
    // fades out the same way while the caret is already back in its box.
    void codeDigitsFadeAndGrow_data() { motionOnAndReduced_data(); }
    void codeDigitsFadeAndGrow()
    {
        QFETCH(bool, reduce);
        MotionSettingScope desktop(reduce);
        SignInCodeBoxes boxes;
        boxes.resize(340, 50);
        boxes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&boxes));
        const auto inkAtFirstBox = [&] {
            const QImage frame = boxes.grab().toImage();
            int dark = 0;
            for (int y = 10; y < 40; ++y)
                for (int x = 10; x < 40; ++x)
                    dark += qMax(qMax(qRed(frame.pixel(x, y)), qGreen(frame.pixel(x, y))), qBlue(frame.pixel(x, y)))
                            < 110
                        ? 1
                        : 0;
            return dark;
        };
        QCOMPARE(inkAtFirstBox(), 0);
        QTest::keyClicks(boxes.input(), QStringLiteral("4"));
        QCOMPARE(boxes.digits(), QStringLiteral("4"));
        QCOMPARE(boxes.drawnCharacter(0), QStringLiteral("4"));
        AnimatedValue* first = boxes.characterMotion(0);
        if (reduce) {
            QVERIFY(!first->isAnimating());
            QCOMPARE(boxes.characterPresence(0), 1.0);
        } else {
            QVERIFY(first->isAnimating());
            freezeAt(first, 0);
            QCOMPARE(boxes.characterPresence(0), 0.0);
            QCOMPARE(inkAtFirstBox(), 0);
            freezeAt(first, 50);
            QVERIFY(boxes.characterPresence(0) > 0.2 && boxes.characterPresence(0) < 1.2);
            resume(first);
            QTRY_VERIFY(!first->isAnimating());
            QCOMPARE(boxes.characterPresence(0), 1.0);
        }
        QVERIFY(inkAtFirstBox() > 10);

        QTest::keyClick(boxes.input(), Qt::Key_Backspace);
        QCOMPARE(boxes.digits(), QString());
        QCOMPARE(boxes.currentIndex(), 0);
        if (!reduce) {
            QCOMPARE(boxes.drawnCharacter(0), QStringLiteral("4"));
            freezeAt(first, 50);
            QVERIFY(boxes.characterPresence(0) < 0.8);
            resume(first);
            QTRY_VERIFY(!first->isAnimating());
        }
        QCOMPARE(boxes.drawnCharacter(0), QString());
        QCOMPARE(boxes.characterPresence(0), 0.0);
        QCOMPARE(inkAtFirstBox(), 0);
    }
};

QTEST_MAIN(TestSignInView)
#include "TestSignInView.moc"
