#include "FakeAmbientBackend.h"
#include "app/focus/ActiveTaskPill.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/AmbientPopover.h"
#include "app/focus/DeskDisplayView.h"
#include "app/focus/FocusBloom.h"
#include "app/focus/FocusDial.h"
#include "app/focus/FocusView.h"
#include "app/focus/ParkingLotPopover.h"
#include "app/focus/RoundDoneView.h"
#include "app/focus/TrayTimerView.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/DigitRoll.h"
#include "app/ui/DigitRollClock.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PillSegments.h"
#include "tests/app/ui/DrivenRolls.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/ScreenPixels.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QVariantAnimation>
#include <cmath>

Q_DECLARE_METATYPE(kavori::ColorScheme)

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

namespace {

// A workspace with one task due today, a focus screen on it and an engine on a fake device.
struct Fixture {
    explicit Fixture(WorkspaceSnapshot initial = {})
        : probe(withEssay(std::move(initial)))
        , ambient(makeBackend())
        , view(probe.ws(), ambient, [this] { ++deskRequests; })
    {
        probe.name(essayID, QStringLiteral("Essay"));
        view.resize(640, 900);
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
    }

    WorkspaceSnapshot withEssay(WorkspaceSnapshot s)
    {
        FocusTask task = makeTask(QStringLiteral("Essay"), std::nullopt, QStringLiteral("r-essay"));
        essayID = task.id;
        s.tasks.insert(s.tasks.begin(), task);
        return s;
    }

    std::unique_ptr<AmbientAudioBackend> makeBackend()
    {
        auto backend = std::make_unique<FakeAmbientBackend>();
        fake = backend.get();
        return backend;
    }

    QUuid essayID;
    FakeAmbientBackend* fake = nullptr;
    WorkspaceProbe probe;
    AmbientAudioEngine ambient;
    int deskRequests = 0;
    FocusView view;
};

// The areas a widget was asked to paint.
class PaintedRegions final : public QObject {
public:
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

void click(QAbstractButton* button)
{
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestFocusFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    // The round-done card comes in from 0.97 of its size while fading, on the gentle spring, and
    // is still from then on.
    void roundDoneCardGrowsIn()
    {
        Fixture f;
        click(f.view.primaryButton());
        f.probe.clock().advance(25min + 1s);
        QVERIFY(f.view.roundDone()->isVisible());
        MotionTransition* motion = f.view.roundDoneMotion();
        QVERIFY(motion->isRunning());
        auto* animation = motion->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(motion->effect()->scale(), 0.97);
        QCOMPARE(motion->effect()->opacity(), 0.0);
        animation->setCurrentTime(100);
        QVERIFY(motion->effect()->scale() > 0.97 && motion->effect()->scale() < 1.0);
        QCOMPARE(animation->duration(), KavoriMotion::gentle().durationMs());
        animation->resume();
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(motion->effect()->isAtRest());
        // Discarding brings the timer back at once in place of the card.
        f.view.roundDone()->discard();
        QVERIFY(!f.view.roundDone()->isVisible());
        QVERIFY(f.view.primaryButton()->isVisible());
    }

    // The check mark bounces when a new round's draft replaces the one on the card, not when the
    // card first appears, and never under reduce motion.
    void roundDoneIconBouncesForANewRound_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }
    void roundDoneIconBouncesForANewRound()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        {
            Fixture f;
            Workspace& ws = f.probe.ws();
            ws.start();
            f.probe.clock().advance(25min + 1s);
            RoundDoneView* card = f.view.roundDone();
            QVERIFY(card->isVisible());
            QVERIFY(!card->iconBounce()->isAnimating());
            QCOMPARE(card->iconEffect()->scale(), 1.0);

            std::optional<CompletedRoundDraft> next = ws.completedDraft();
            next->startedAt = next->startedAt.addingSeconds(1800);
            ws.setCompletedDraft(next);
            if (reduce) {
                QVERIFY(!card->iconBounce()->isAnimating());
                QCOMPARE(card->iconEffect()->scale(), 1.0);
                QVERIFY(!card->iconEffect()->isEnabled());
            } else {
                QVERIFY(card->iconBounce()->isAnimating());
                auto* animation = card->iconBounce()->findChild<QVariantAnimation*>();
                animation->pause();
                animation->setCurrentTime(0);
                QCOMPARE(card->iconEffect()->scale(), 1.0);
                animation->setCurrentTime(80);
                QVERIFY2(card->iconEffect()->scale() > 1.1, qPrintable(QString::number(card->iconEffect()->scale())));
                QVERIFY(card->iconEffect()->isEnabled());
                animation->setCurrentTime(250);
                QVERIFY(card->iconEffect()->scale() < 1.0);
                animation->resume();
                QTRY_VERIFY(!card->iconBounce()->isAnimating());
                QCOMPARE(card->iconEffect()->scale(), 1.0);
                // Still once settled: the mark draws as plainly as before.
                QVERIFY(!card->iconEffect()->isEnabled());
            }

            // A later round brings the card back: a first appearance again, no bounce.
            card->save(false);
            ws.start();
            f.probe.clock().advance(25min + 1s);
            QVERIFY(card->isVisible());
            QVERIFY(!card->iconBounce()->isAnimating());
        }
    }

    // The length presets fade out when a round starts and back in when the timer is idle again;
    // at once under reduced motion.
    void presetsFadeWithTheIdleState_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }
    void presetsFadeWithTheIdleState()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        Fixture f;
        MotionTransition* presets = f.view.presetsMotion();
        QWidget* group = presets->target();
        QVERIFY(group->isVisible());
        QVERIFY(!presets->isRunning());
        f.probe.ws().start();
        if (reduce) {
            QVERIFY(group->isHidden());
            QVERIFY(!presets->isRunning());
        } else {
            QVERIFY(presets->isLeaving());
            QVERIFY(group->isVisible());
            auto* animation = presets->findChild<QVariantAnimation*>();
            animation->pause();
            animation->setCurrentTime(60);
            QVERIFY(presets->effect()->opacity() > 0.05 && presets->effect()->opacity() < 0.95);
            QCOMPARE(presets->effect()->scale(), 1.0); // a fade, no growth
            animation->resume();
            QTRY_VERIFY(group->isHidden());
        }
        f.probe.ws().reset();
        QVERIFY(group->isVisible());
        QCOMPARE(presets->isRunning(), !reduce);
        QTRY_VERIFY(!presets->isRunning());
        QVERIFY(presets->effect()->isAtRest());
    }

    void roundRunsOutAndIsSavedWithANote()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        QCOMPARE(f.view.primaryButton()->text(), QStringLiteral("Start focus"));
        QVERIFY(f.view.presets()->isVisible());
        QVERIFY(!f.view.endButton()->isVisible());

        click(f.view.primaryButton());
        QVERIFY(ws.running());
        QCOMPARE(f.view.primaryButton()->text(), QStringLiteral("Pause"));
        QVERIFY(f.view.endButton()->isVisible());
        // The presets fade out (presetsFadeWithTheIdleState).
        QTRY_VERIFY(!f.view.presets()->isVisible());

        // The injected clock runs the whole 25-minute round out.
        f.probe.clock().advance(25min + 1s);
        QVERIFY(!ws.running());
        QVERIFY(ws.completedDraft());
        QVERIFY(f.view.showsRoundDone());
        QVERIFY(f.view.roundDone()->isVisible());
        QCOMPARE(f.view.roundDone()->summaryText(), QStringLiteral("25 minutes on Essay"));

        f.probe.forget();
        QTest::keyClicks(f.view.roundDone()->noteField(), QStringLiteral("  outlined <b>part 2</b> "));
        // Space belongs to the note field while the card is up: the timer stays as it is.
        QTest::keyClick(&f.view, Qt::Key_Space);
        QVERIFY(!ws.running());
        auto* saveEnd = f.view.roundDone()->findChildren<KavoriButton*>().at(1);
        QCOMPARE(saveEnd->text(), QStringLiteral("Save & end"));
        click(saveEnd);

        QVERIFY(!ws.completedDraft());
        QVERIFY(!f.view.showsRoundDone());
        QVERIFY(f.view.roundDone()->noteField()->text().isEmpty());
        QCOMPARE(ws.data().records.size(), size_t(1));
        // A round saved with a note is recorded under the note, untrimmed.
        QCOMPARE(ws.data().records.front().task, QStringLiteral("  outlined <b>part 2</b> "));
        QCOMPARE(ws.data().records.front().taskID, std::optional<QString>(QStringLiteral("r-essay")));
        QCOMPARE(ws.data().records.front().seconds, 1500);
        QVERIFY(f.probe.fileWritten());
        const std::optional<WorkspaceSnapshot> saved = f.probe.savedSnapshot();
        QVERIFY(saved);
        QCOMPARE(saved->records.size(), size_t(1));
        const QStringList queue = f.probe.queue();
        QVERIFY2(queue.size() == 1 && queue.front().startsWith(QStringLiteral("saveSession remote=r-essay started=")),
            qPrintable(queue.join('\n')));
        // The note goes out untrimmed, exactly as typed.
        QVERIFY2(
            queue.front().endsWith(QStringLiteral("sessionNote=  outlined <b>part 2</b> ")), qPrintable(queue.front()));
        QVERIFY(f.view.receiptLabel()->isVisible());
        QCOMPARE(f.view.receiptLabel()->text(), *ws.lastReceipt());
        QCOMPARE(f.view.primaryButton()->text(), QStringLiteral("Start focus"));
    }

    void saveAndStartBreak()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        ws.start();
        f.probe.clock().advance(25min + 1s);
        click(f.view.roundDone()->findChildren<KavoriButton*>().at(0));
        QVERIFY(ws.isBreak());
        QVERIFY(ws.running());
        QCOMPARE(f.view.primaryButton()->text(), QStringLiteral("Pause"));
        QCOMPARE(f.view.dial()->isVisible(), true);
    }

    void discardDropsDraftAndNote()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        ws.start();
        f.probe.clock().advance(25min + 1s);
        QTest::keyClicks(f.view.roundDone()->noteField(), QStringLiteral("meh"));
        f.view.roundDone()->discard();
        QVERIFY(!ws.completedDraft());
        QVERIFY(ws.data().records.empty());
        QVERIFY(f.view.roundDone()->noteField()->text().isEmpty());
    }

    void spaceStartsPausesAndResumes()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        f.view.setFocus();
        QTest::keyClick(&f.view, Qt::Key_Space);
        QVERIFY(ws.running());
        QTest::keyClick(&f.view, Qt::Key_Space);
        QVERIFY(!ws.running() && ws.midSession());
        QCOMPARE(f.view.primaryButton()->text(), QStringLiteral("Resume"));
        click(f.view.resetButton());
        QVERIFY(!ws.midSession());
    }

    void keysOnEndAndReset_data()
    {
        QTest::addColumn<bool>("onEnd");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("after"); // "ended", "reset" or "paused"
        QTest::newRow("return ends") << true << Qt::Key_Return << Qt::KeyboardModifiers() << "ended";
        QTest::newRow("keypad enter ends")
            << true << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << "ended";
        QTest::newRow("return resets") << false << Qt::Key_Return << Qt::KeyboardModifiers() << "reset";
        QTest::newRow("enter resets") << false << Qt::Key_Enter << Qt::KeyboardModifiers() << "reset";
        QTest::newRow("space on end pauses") << true << Qt::Key_Space << Qt::KeyboardModifiers() << "paused";
        QTest::newRow("space on reset pauses") << false << Qt::Key_Space << Qt::KeyboardModifiers() << "paused";
    }

    // Tab reaches End and Reset; Return or Enter presses them, Space keeps starting and pausing.
    void keysOnEndAndReset()
    {
        QFETCH(bool, onEnd);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, after);
        Fixture f;
        Workspace& ws = f.probe.ws();
        ws.start();
        f.probe.clock().advance(3min);
        KavoriButton* button = onEnd ? f.view.endButton() : f.view.resetButton();
        QVERIFY(button->isVisible());
        QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, key, modifiers);
        QCOMPARE(bool(ws.completedDraft()), after == QLatin1String("ended"));
        if (after == QLatin1String("ended"))
            QCOMPARE(f.view.roundDone()->summaryText(), QStringLiteral("3 minutes on Essay"));
        QCOMPARE(ws.midSession(), after == QLatin1String("paused"));
        QVERIFY(!ws.running());
    }

    void endSessionDuringFocusShowsCard()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        ws.start();
        f.probe.clock().advance(3min);
        click(f.view.endButton());
        QVERIFY(ws.completedDraft());
        QCOMPARE(f.view.roundDone()->summaryText(), QStringLiteral("3 minutes on Essay"));
    }

    void dialDragSetsLengthAndSnapsOncePerStep()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        FocusDial* dial = f.view.dial();
        const QPoint centre(160, 160);
        QTest::mousePress(dial, Qt::LeftButton, {}, QPoint(300, 160));
        // Three o'clock, then six, then a hair further: two snaps, three writes.
        QTest::mouseMove(dial, QPoint(300, 168));
        QCOMPARE(ws.data().focusMinutes, 15);
        QTest::mouseMove(dial, QPoint(160, 300));
        QCOMPARE(ws.data().focusMinutes, 30);
        QTest::mouseMove(dial, QPoint(158, 300));
        QCOMPARE(ws.data().focusMinutes, 30);
        QCOMPARE(dial->snapCount(), 2);
        QVERIFY(dial->isDraggingRing());
        QTest::mouseRelease(dial, Qt::LeftButton, {}, QPoint(158, 300));
        QVERIFY(!dial->isDraggingRing());
        QCOMPARE(dial->lastSnappedMinutes(), std::nullopt);
        // 30 is no preset: the 25 segment shows as chosen; choosing it sets 25.
        QCOMPARE(f.view.presets()->selectedIndex(), 1);
        Q_EMIT f.view.presets()->activated(1);
        QCOMPARE(ws.data().focusMinutes, 25);
        // Once running, the dial ignores drags.
        ws.start();
        QTest::mousePress(dial, Qt::LeftButton, {}, QPoint(300, 160));
        QTest::mouseMove(dial, QPoint(160, 300));
        QTest::mouseRelease(dial, Qt::LeftButton, {}, QPoint(160, 300));
        QCOMPARE(ws.data().focusMinutes, 25);
        Q_UNUSED(centre);
    }

    // A new focus length springs the arc and the knob riding on its end with the press spring;
    // each second of a running round the arc ticks linearly over the second, repainting only its
    // moving end, and the time's changed digits roll over 0.2 s. At once under reduced motion.
    void dialArcAndKnobMoveAndDigitsRoll_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }
    void dialArcAndKnobMoveAndDigitsRoll()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        Fixture f;
        Workspace& ws = f.probe.ws();
        FocusDial* dial = f.view.dial();
        AnimatedValue* arc = dial->arcMotion();
        // The arc's end on the 140-point ring of the 320-point dial, clockwise from twelve.
        const auto endAt = [](double share) {
            const double a = share * 2 * M_PI;
            return QPointF(160 + 140 * std::sin(a), 160 - 140 * std::cos(a));
        };
        const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1e-6; };
        QCOMPARE(arc->value(), 25.0 / 60);
        QVERIFY(near(dial->knobCentre(), endAt(25.0 / 60)));

        ws.setFocusPreset(40);
        QCOMPARE(arc->target(), 40.0 / 60);
        QCOMPARE(dial->timeRoll()->text(), QStringLiteral("40:00"));
        if (!reduce) {
            QVERIFY(arc->isAnimating());
            auto* press = arc->findChild<QVariantAnimation*>();
            QCOMPARE(press->duration(), KavoriMotion::press().durationMs());
            press->pause();
            press->setCurrentTime(30);
            const qreal between = arc->value();
            QVERIFY2(between > 25.0 / 60 && between < 40.0 / 60, qPrintable(QString::number(between)));
            QVERIFY(near(dial->knobCentre(), endAt(between)));
            press->resume();
            QTRY_VERIFY(!arc->isAnimating());
        }
        QVERIFY(!arc->isAnimating());
        QCOMPARE(arc->value(), 40.0 / 60);
        QVERIFY(near(dial->knobCentre(), endAt(40.0 / 60)));

        // Five minutes: a second moves the arc's end about three points.
        ws.setFocusPreset(5);
        QTRY_VERIFY(!arc->isAnimating());
        QTRY_VERIFY(!dial->timeRoll()->isRolling());
        ws.start();
        // A new phase shows at once.
        QVERIFY(!arc->isAnimating());
        QCOMPARE(arc->value(), 1.0);
        QTest::qWait(50);
        f.probe.clock().advance(1s);
        const double target = 1 - 1.0 / 300;
        QVERIFY(std::abs(arc->target() - target) < 1e-9);
        QCOMPARE(dial->timeRoll()->text(), QStringLiteral("04:59"));
        if (reduce) {
            QVERIFY(!arc->isAnimating());
            QCOMPARE(arc->value(), arc->target());
            QVERIFY(!dial->timeRoll()->isRolling());
            QVERIFY(dial->timeRoll()->previousText().isEmpty());
            return;
        }
        QVERIFY(arc->isAnimating());
        auto* tick = arc->findChild<QVariantAnimation*>();
        QCOMPARE(tick->duration(), 1000);
        QVERIFY(dial->timeRoll()->isRolling());
        QCOMPARE(dial->timeRoll()->previousText(), QStringLiteral("05:00"));
        auto* roll = dial->timeRoll()->findChild<QVariantAnimation*>();
        QCOMPARE(roll->duration(), 200);
        roll->pause();
        roll->setCurrentTime(100);
        QVERIFY(dial->timeRoll()->progress() > 0.2 && dial->timeRoll()->progress() < 0.8);
        roll->resume();
        QTRY_VERIFY(!dial->timeRoll()->isRolling());
        // The tick's frames repaint around the arc's end, not the whole dial (once the presets
        // under the dial have faded out).
        tick->pause();
        QTRY_VERIFY(!f.view.presetsMotion()->isRunning());
        QTest::qWait(30);
        PaintedRegions painted;
        dial->installEventFilter(&painted);
        tick->setCurrentTime(500);
        QTRY_VERIFY(!painted.regions.isEmpty());
        dial->removeEventFilter(&painted);
        QVERIFY(std::abs(arc->value() - (1 + target) / 2) < 1e-6);
        const QRect end = QRectF(endAt(arc->value()) - QPointF(10, 10), QSizeF(20, 20)).toAlignedRect();
        for (const QRegion& region : std::as_const(painted.regions)) {
            QVERIFY(region.boundingRect().intersects(end));
            // At most the box of the arc's last quarter, which a new end reshapes.
            QVERIFY2(region.boundingRect().width() * region.boundingRect().height() < 320 * 320 / 3,
                qPrintable(
                    QStringLiteral("%1x%2").arg(region.boundingRect().width()).arg(region.boundingRect().height())));
        }
        tick->resume();
        QTRY_VERIFY(!arc->isAnimating());
        QVERIFY(std::abs(arc->value() - target) < 1e-9);
    }

    // A second's step of the arc ticks over the second when its end moves a point or more, on any
    // screen; a long round's smaller step lands at once, on a 2x screen as on a 1x one.
    void dialSecondTicksAPointOrMore_data()
    {
        QTest::addColumn<qint64>("roundSeconds");
        QTest::addColumn<bool>("ticks");
        // The 280-point ring: 880 points a round.
        QTest::newRow("5 minutes, 2.9 points a second") << qint64(300) << true;
        QTest::newRow("10 minutes, 1.5 points") << qint64(600) << true;
        QTest::newRow("15 minutes, 0.98 points") << qint64(900) << false;
        QTest::newRow("25 minutes, 0.59 points (1.2 pixels at 2x)") << qint64(1500) << false;
        QTest::newRow("2 hours, 0.12 points") << qint64(7200) << false;
    }
    void dialSecondTicksAPointOrMore()
    {
        QFETCH(qint64, roundSeconds);
        QFETCH(bool, ticks);
        const double from = 1 - 100.0 / double(roundSeconds);
        QCOMPARE(FocusDial::secondTicks(from, from - 1.0 / double(roundSeconds)), ticks);
        QVERIFY(!FocusDial::secondTicks(from, from));
    }

    // A second of a running round rolls only the digits that change, each in its own cell and
    // at the rolls' own frames (six over 0.2 s, not the display's rate); once settled the screen
    // shows what a whole drawing of the dial shows. The rolls' clock is stepped by the test.
    void aSecondRollsOnlyTheChangedDigits()
    {
        MotionSettingScope motion(false);
        Fixture f;
        Workspace& ws = f.probe.ws();
        FocusDial* dial = f.view.dial();
        ws.start();
        QTest::qWait(50);
        f.probe.clock().advance(1s);
        QCOMPARE(dial->timeRoll()->text(), QStringLiteral("24:59"));
        QTRY_VERIFY(!dial->timeRoll()->isRolling());
        QTRY_VERIFY(!f.view.presetsMotion()->isRunning());
        QTest::qWait(50);

        test::DrivenRolls driven;
        PaintedRegions painted;
        dial->installEventFilter(&painted);
        f.probe.clock().advance(1s);
        QCOMPARE(dial->timeRoll()->text(), QStringLiteral("24:58"));
        QVERIFY(dial->timeRoll()->isRolling());
        const QRect rolling = dial->timeRoll()->rollingArea();
        QCOMPARE(driven.settle(), DigitRollClock::framesPerRoll);
        QVERIFY(!dial->timeRoll()->isRolling());
        dial->removeEventFilter(&painted);
        // The last digit's cell of the 60-point time, not the time's line across the dial.
        QVERIFY2(!rolling.isEmpty() && rolling.width() < 60 && rolling.height() < 100,
            qPrintable(QStringLiteral("%1x%2").arg(rolling.width()).arg(rolling.height())));
        // The roll's first frame carries the second's own step (the ring's end); the others stay
        // inside the digit's cell.
        int outside = 0;
        int frames = 0;
        for (const QRegion& region : std::as_const(painted.regions)) {
            if (rolling.contains(region.boundingRect()))
                ++frames;
            else
                ++outside;
        }
        QVERIFY2(outside <= 1, qPrintable(QString::number(outside)));
        // 0.2 s at the rolls' frames, the last one settled, at least one in the cell alone; at the
        // display's rate it were 13.
        const int all = frames + outside;
        QVERIFY2(frames >= 1 && all >= DigitRollClock::framesPerRoll && all <= 1 + DigitRollClock::framesPerRoll,
            qPrintable(QStringLiteral("%1 in the cell, %2 beyond").arg(frames).arg(outside)));

        const QRect onWindow(dial->mapTo(&f.view, QPoint(0, 0)), dial->size());
        const QImage partial = f.view.screen()->grabWindow(f.view.winId()).toImage().copy(onWindow);
        dial->repaint();
        const QImage whole = f.view.screen()->grabWindow(f.view.winId()).toImage().copy(onWindow);
        QVERIFY(!partial.isNull());
        QVERIFY(partial == whole);
    }

    void suggestionSetsLengthAndTask()
    {
        WorkspaceSnapshot s;
        Fixture f(s);
        Workspace& ws = f.probe.ws();
        QVERIFY(f.view.suggestionButton()->text().startsWith(QStringLiteral("Suggested: 25 min · Essay")));
        ws.setFocusPreset(40);
        click(f.view.suggestionButton());
        QCOMPARE(ws.data().focusMinutes, 25);
        QCOMPARE(ws.activeTaskID(), std::optional(f.essayID));
    }

    void ambientPopoverPlaysAndStores()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        QCOMPARE(f.view.ambientButton()->text(), QStringLiteral("Off"));
        AmbientPopover* popover = f.view.ambientPopover();
        QCOMPARE(popover->percentText(), QStringLiteral("45%"));
        f.probe.forget();
        popover->choose(1);
        QCOMPARE(ws.data().ambientSound, QStringLiteral("rain"));
        QVERIFY(f.probe.fileWritten());
        QCOMPARE(f.ambient.currentKind(), AmbientSoundKind::rain);
        QCOMPARE(f.view.ambientButton()->text(), QStringLiteral("Soft rain"));
        popover->choose(1);
        QCOMPARE(f.fake->streams.size(), size_t(1));
        // Dragging the slider changes the sound live but saves only at the release.
        f.probe.forget();
        popover->slider()->setValue(800);
        QCOMPARE(ws.data().ambientVolume, 0.8);
        QCOMPARE(f.fake->last()->volume, 0.2f);
        QVERIFY(!f.probe.fileWritten());
        QCOMPARE(popover->percentText(), QStringLiteral("80%"));
        popover->slider()->setValue(10);
        QCOMPARE(popover->slider()->value(), 50);
        QCOMPARE(popover->percentText(), QStringLiteral("5%"));
        popover->choose(0);
        QVERIFY(!f.ambient.isPlaying());
        QCOMPARE(ws.data().ambientSound, QStringLiteral("off"));
    }

    void damagedAmbientValuesShowClamped()
    {
        WorkspaceSnapshot s;
        s.ambientSound = QStringLiteral("thunder");
        s.ambientVolume = 1e300;
        Fixture f(s);
        QCOMPARE(f.view.ambientButton()->text(), QStringLiteral("Off"));
        QCOMPARE(f.view.ambientPopover()->percentText(), QStringLiteral("100%"));
        QCOMPARE(f.view.ambientPopover()->slider()->value(), AmbientPopover::sliderScale);
    }

    void parkingLotParksTrimmedAndClears()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        ParkingLotPopover* lot = f.view.parkingLotPopover();
        QVERIFY(!lot->parkButton()->isEnabled());
        lot->field()->setText(QStringLiteral("   "));
        QVERIFY(!lot->parkButton()->isEnabled());
        lot->park();
        QVERIFY(ws.data().parkingLot.empty());
        QVERIFY(lot->field()->text().isEmpty());
        QTest::keyClicks(lot->field(), QStringLiteral("  call the bank  "));
        QVERIFY(lot->parkButton()->isEnabled());
        QTest::keyClick(lot->field(), Qt::Key_Return);
        QCOMPARE(ws.data().parkingLot.size(), size_t(1));
        QCOMPARE(ws.data().parkingLot.front().text, QStringLiteral("call the bank"));
        QVERIFY(lot->field()->text().isEmpty());
        // The count stands beside the title, not in it.
        QCOMPARE(f.view.parkingButton()->text(), QStringLiteral("Parking lot"));
        QCOMPARE(f.view.parkingButton()->trailingNumber(), QStringLiteral("1"));
        ws.removeParkedThought(ws.data().parkingLot.front().id);
        QCOMPARE(f.view.parkingButton()->trailingNumber(), QString());
    }

    // A parked thought keeps its row while it stays parked: a task's new version, another setting,
    // a thought parked or another thrown away leave the very same row widgets in place, in the
    // order of the thoughts.
    void parkingLotRowsFollowOnlyTheThoughts_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("firstGone");
        QTest::newRow("a task's new version") << QStringLiteral("task") << false;
        QTest::newRow("focus length") << QStringLiteral("preset") << false;
        QTest::newRow("thought parked") << QStringLiteral("park") << false;
        QTest::newRow("other thought thrown away") << QStringLiteral("removeOther") << false;
        QTest::newRow("thought thrown away") << QStringLiteral("remove") << true;
    }

    void parkingLotRowsFollowOnlyTheThoughts()
    {
        QFETCH(QString, change);
        QFETCH(bool, firstGone);
        Fixture f;
        Workspace& ws = f.probe.ws();
        ws.parkThought(QStringLiteral("call the bank"));
        ws.parkThought(QStringLiteral("buy milk"));
        ws.parkThought(QStringLiteral("book the room"));
        f.view.toggleParkingLot();
        QWidget* list = f.view.parkingLotPopover()->findChild<QScrollArea*>()->widget();
        // The rows' labels as the list lays them out.
        const auto rows = [list] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QList<QLabel*> labels;
            for (int i = 0; i < list->layout()->count(); ++i)
                if (QWidget* row = list->layout()->itemAt(i)->widget())
                    labels << row->findChild<QLabel*>();
            return labels;
        };
        const auto shownTexts = [&] {
            QStringList texts;
            for (QLabel* label : rows())
                texts << label->text();
            return texts;
        };
        const QList<QLabel*> before = rows();
        QCOMPARE(before.size(), 3);
        // The first row shows the newest thought.
        const QPointer<QLabel> first = before.front();
        const QPointer<QLabel> last = before.back();

        if (change == QLatin1String("task"))
            ws.editTasks([](std::vector<FocusTask>& tasks) { tasks.front().revision = QStringLiteral("r-next"); });
        else if (change == QLatin1String("preset"))
            ws.setFocusPreset(50);
        else if (change == QLatin1String("park"))
            ws.parkThought(QStringLiteral("water the plants"));
        else if (change == QLatin1String("removeOther"))
            ws.removeParkedThought(ws.data().parkingLot[1].id);
        else
            ws.removeParkedThought(ws.data().parkingLot.front().id);

        QStringList expected;
        for (const ParkingLotItem& item : ws.data().parkingLot)
            expected << item.text;
        QCOMPARE(shownTexts(), expected);
        QCOMPARE(first.isNull(), firstGone);
        QVERIFY(last);
        QCOMPARE(rows().back(), last.data());
        QCOMPARE(last->text(), QStringLiteral("call the bank"));
        if (change == QLatin1String("task") || change == QLatin1String("preset"))
            QCOMPARE(rows(), before);
    }

    // The screen builds no rows for parked thoughts while the parking lot is closed, nor for a
    // thought parked meanwhile; opening it shows every thought, wholly inside it.
    void parkedThoughtsAreBuiltWhenTheLotOpens()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        ws.parkThought(QStringLiteral("call the bank"));
        ws.parkThought(QStringLiteral("buy milk"));
        FocusView view(ws, f.ambient, [] {});
        ParkingLotPopover* lot = view.parkingLotPopover();
        QWidget* list = lot->findChild<QScrollArea*>()->widget();
        const auto rowTexts = [list] {
            QStringList texts;
            for (QLabel* label : list->findChildren<QLabel*>())
                texts << label->text();
            return texts;
        };
        QCOMPARE(rowTexts(), QStringList {});
        ws.parkThought(
            QStringLiteral("a thought long enough to wrap onto a second line inside the parking lot's list"));
        QCOMPARE(rowTexts(), QStringList {});

        view.resize(640, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.toggleParkingLot();
        QVERIFY(QTest::qWaitForWindowExposed(lot));
        QStringList expected;
        for (const ParkingLotItem& item : ws.data().parkingLot)
            expected << item.text;
        QCOMPARE(expected.size(), 3);
        QCOMPARE(rowTexts(), expected);
        const QSize opened = lot->size();
        for (QLabel* label : list->findChildren<QLabel*>()) {
            const QRect inLot(label->mapTo(lot, QPoint(0, 0)), label->size());
            QVERIFY2(lot->rect().contains(inLot), qPrintable(label->text()));
        }
        // Shown, a thought parked comes at once.
        ws.parkThought(QStringLiteral("water the plants"));
        QCOMPARE(rowTexts().size(), 4);
        QTRY_VERIFY(lot->height() > opened.height());
    }

    // Typing a thought keeps the field's focus and caret while the list changes meanwhile.
    void parkingLotTypingKeepsFocusAndCaret()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        ParkingLotPopover* lot = f.view.parkingLotPopover();
        lot->show();
        QApplication::setActiveWindow(lot);
        QVERIFY(QTest::qWaitForWindowActive(lot));
        lot->field()->setFocus();
        QTest::keyClicks(lot->field(), QStringLiteral("abc"));
        QTest::keyClick(lot->field(), Qt::Key_Left);
        ws.parkThought(QStringLiteral("from another window"));
        QTest::keyClicks(lot->field(), QStringLiteral("X"));
        QCOMPARE(QApplication::focusWidget(), lot->field());
        QCOMPARE(lot->field()->text(), QStringLiteral("abXc"));
        QCOMPARE(lot->field()->cursorPosition(), 3);
    }

    // Each second of a running round, the tray panel's arc ticks linearly towards its new end
    // over the second (a 5-minute round's end moves more than a point a second) and the changed
    // digits of the time roll; at once under reduced motion.
    void trayRingTicksAndTimeRolls_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }
    void trayRingTicksAndTimeRolls()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        Fixture f;
        Workspace& ws = f.probe.ws();
        ws.setFocusPreset(5);
        TrayTimerView panel(ws, f.ambient, {}, {});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        ws.start();
        QCOMPARE(panel.timeRoll()->text(), QStringLiteral("05:00"));
        const qreal before = panel.ringMotion()->value();
        f.probe.clock().advance(1s);
        QCOMPARE(panel.timeRoll()->text(), QStringLiteral("04:59"));
        QCOMPARE(panel.ringMotion()->target(), panel.ringFraction());
        QVERIFY(panel.ringFraction() < before);
        if (reduce) {
            QVERIFY(!panel.ringMotion()->isAnimating());
            QCOMPARE(panel.ringMotion()->value(), panel.ringFraction());
            QVERIFY(!panel.timeRoll()->isRolling());
            QVERIFY(panel.timeRoll()->previousText().isEmpty());
            return;
        }
        QVERIFY(panel.ringMotion()->isAnimating());
        auto* tick = panel.ringMotion()->findChild<QVariantAnimation*>();
        tick->pause();
        tick->setCurrentTime(500);
        const qreal halfway = panel.ringMotion()->value();
        QVERIFY(halfway < before && halfway > panel.ringFraction());
        QVERIFY(std::abs(halfway - (before + panel.ringFraction()) / 2) < 1e-6);
        QVERIFY(panel.timeRoll()->isRolling());
        QCOMPARE(panel.timeRoll()->previousText(), QStringLiteral("05:00"));
        auto* roll = panel.timeRoll()->findChild<QVariantAnimation*>();
        roll->pause();
        roll->setCurrentTime(100);
        QVERIFY(panel.timeRoll()->progress() > 0.2 && panel.timeRoll()->progress() < 0.8);
        QCOMPARE(roll->duration(), 200);
        roll->resume();
        tick->resume();
        QTRY_VERIFY(!panel.timeRoll()->isRolling());
        QVERIFY(panel.timeRoll()->previousText().isEmpty());
        QTRY_VERIFY(!panel.ringMotion()->isAnimating());
        QCOMPARE(panel.ringMotion()->value(), panel.ringFraction());
    }

    // A second of a running round repaints the tray panel's ring and time alone: the time's line
    // with the roll's first frame, its changed digits with the rest, and the arc's moving end
    // (with the first frame, or with the tick's frames where the end moves a point or more).
    // Afterwards the screen shows what a whole drawing of the panel shows. The rolls' clock and
    // the tick are stepped by the test.
    void traySecondRepaintsTheRingAndTheTime_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("secondsIn");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<bool>("ticks");
        // The 124-point ring: 390 points a round. A piece of the drawn arc is a 64th of the ring:
        // 23.4 s of a 25-minute round.
        QTest::newRow("25 minutes, the first second") << qint64(25) << qint64(0) << ColorScheme::light << false;
        QTest::newRow("25 minutes, 0.26 points a second") << qint64(25) << qint64(1) << ColorScheme::light << false;
        QTest::newRow("25 minutes, dark") << qint64(25) << qint64(1) << ColorScheme::dark << false;
        QTest::newRow("25 minutes, across a piece") << qint64(25) << qint64(22) << ColorScheme::light << false;
        QTest::newRow("25 minutes, into the last quarter") << qint64(25) << qint64(1124) << ColorScheme::dark << false;
        QTest::newRow("5 minutes, 1.3 points a second") << qint64(5) << qint64(0) << ColorScheme::light << true;
        QTest::newRow("5 minutes, past half") << qint64(5) << qint64(150) << ColorScheme::dark << true;
    }

    void traySecondRepaintsTheRingAndTheTime()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, secondsIn);
        QFETCH(ColorScheme, scheme);
        QFETCH(bool, ticks);
        MotionSettingScope motion(false, scheme);
        Fixture f;
        Workspace& ws = f.probe.ws();
        ws.setFocusPreset(minutes);
        TrayTimerView panel(ws, f.ambient, {}, {});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        ws.start();
        if (secondsIn > 0)
            f.probe.clock().advance(std::chrono::seconds(secondsIn));
        test::DrivenRolls driven;
        QTRY_VERIFY(!panel.ringMotion()->isAnimating());
        test::DrivenRolls::deliver();
        const QRect ring = panel.ringRect().toAlignedRect();

        for (int s = 0; s < 3; ++s) {
            PaintedRegions painted;
            panel.installEventFilter(&painted);
            f.probe.clock().advance(1s);
            QVERIFY(panel.timeRoll()->isRolling());
            QCOMPARE(panel.ringMotion()->isAnimating(), ticks);
            if (ticks) {
                auto* tick = panel.ringMotion()->findChild<QVariantAnimation*>();
                tick->pause();
                for (int ms : { 0, 250, 500, 750, 1000 }) {
                    tick->setCurrentTime(ms);
                    test::DrivenRolls::deliver();
                }
                QVERIFY(!panel.ringMotion()->isAnimating());
            }
            QCOMPARE(driven.settle(), DigitRollClock::framesPerRoll);
            panel.removeEventFilter(&painted);
            QCOMPARE(panel.ringMotion()->value(), panel.ringFraction());
            // The roll's frames at least, each inside the ring.
            QVERIFY2(painted.regions.size() >= DigitRollClock::framesPerRoll,
                qPrintable(QString::number(painted.regions.size())));
            QRegion all;
            for (const QRegion& region : std::as_const(painted.regions)) {
                QVERIFY2(ring.contains(region.boundingRect()),
                    qPrintable(QStringLiteral("%1 outside the ring %2")
                                   .arg(QDebug::toString(region.boundingRect()), QDebug::toString(ring))));
                all += region;
            }
            // The time's line and the arc's end: under half the ring's square.
            qint64 area = 0;
            for (const QRect& r : all)
                area += qint64(r.width()) * r.height();
            QVERIFY2(area * 2 < qint64(ring.width()) * ring.height(), qPrintable(QString::number(area)));
            const ScreenPixels pixels = screenPixels(&panel);
            QVERIFY(pixels.shown == pixels.fresh);
        }
    }

    void trayPanelFollowsTimerAndAmbient()
    {
        WorkspaceSnapshot s;
        s.ambientSound = QStringLiteral("wind");
        Fixture f(s);
        Workspace& ws = f.probe.ws();
        TrayTimerView panel(ws, f.ambient, {}, {});
        panel.show();
        QCOMPARE(panel.primaryButton()->text(), QStringLiteral("Start"));
        QCOMPARE(panel.badgeText(), QStringLiteral("Ready"));
        QCOMPARE(panel.ringFraction(), 1.0);
        QVERIFY(panel.taskLineIsMenu());
        QVERIFY(!panel.endButton()->isVisible());
        click(panel.primaryButton());
        QVERIFY(ws.running());
        QCOMPARE(panel.badgeText(), QStringLiteral("Running"));
        QVERIFY(!panel.taskLineIsMenu());
        QCOMPARE(f.ambient.currentKind(), AmbientSoundKind::wind);
        f.probe.clock().advance(5min);
        QVERIFY(panel.ringFraction() < 1.0);
        click(panel.primaryButton());
        QCOMPARE(panel.primaryButton()->text(), QStringLiteral("Resume"));
        QVERIFY(!f.ambient.isPlaying());
        click(panel.endButton());
        QVERIFY(ws.completedDraft());
    }

    void unknownAmbientNameStartsNothing()
    {
        WorkspaceSnapshot s;
        s.ambientSound = QStringLiteral("Wind");
        Fixture f(s);
        TrayTimerView panel(f.probe.ws(), f.ambient, {}, {});
        f.probe.ws().start();
        QVERIFY(!f.ambient.isPlaying());
        QVERIFY(f.fake->streams.empty());
    }

    void taskPillOffersOpenTasksOnlyWhileIdle()
    {
        WorkspaceSnapshot s;
        FocusTask done = makeTask(QStringLiteral("Done already"));
        done.completed = true;
        FocusTask notes = makeTask(QStringLiteral("Notes & <i>sources</i>"));
        s.tasks = { done, notes };
        Fixture f(s);
        Workspace& ws = f.probe.ws();
        ActiveTaskPill* pill = f.view.taskPill();
        QVERIFY(pill->isInteractive());
        std::unique_ptr<QMenu> menu(pill->buildMenu(nullptr));
        QStringList items;
        for (QAction* action : menu->actions()) {
            QVERIFY(!action->isCheckable()); // a check mark on the active task, never a check box
            items << action->text() + (action->icon().isNull() ? QString() : QStringLiteral(" ✓"));
        }
        // Essay (first open task) is active by default; the completed task is not offered.
        QCOMPARE(items, (QStringList { "Essay ✓", "Notes && <i>sources</i>" }));
        menu->actions().at(1)->trigger();
        QCOMPARE(ws.activeTaskID(), std::optional(notes.id));
        QCOMPARE(pill->title(), notes.title);
        ws.start();
        QVERIFY(!pill->isInteractive());
        QVERIFY(pill->isVisible());
    }

    void noPillWithoutOpenOrActiveTask()
    {
        WorkspaceProbe probe;
        AmbientAudioEngine ambient(std::make_unique<FakeAmbientBackend>());
        FocusView view(probe.ws(), ambient, {});
        view.show();
        QVERIFY(!view.taskPill()->isVisible());
        QCOMPARE(view.suggestionButton()->text(), QStringLiteral("Suggested: 25 min · Standard 25-minute focus round"));
    }

    void bloomRestartsForEveryNewRound()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        ws.start();
        f.probe.clock().advance(25min + 1s);
        FocusBloom* bloom = f.view.roundDone()->bloom();
        QVERIFY(bloom->expansion() < 1);
        QTRY_COMPARE(bloom->expansion(), 1.0);
        f.view.roundDone()->save(false);
        ws.start();
        f.probe.clock().advance(25min + 1s);
        QVERIFY(bloom->expansion() < 1);
    }

    void deskDisplayTouchAndDimming()
    {
        Fixture f;
        Workspace& ws = f.probe.ws();
        int closed = 0;
        DeskDisplayView desk(ws, [&] { ++closed; });
        desk.resize(900, 600);
        desk.show();
        const Instant opened = f.probe.clock().now();
        QCOMPARE(desk.lastTouch(), opened);
        QVERIFY(!desk.isDimmedAt(opened.addingSeconds(60)));
        QVERIFY(desk.isDimmedAt(opened.addingSeconds(61)));
        f.probe.clock().advance(90s);
        QTest::mouseClick(&desk, Qt::LeftButton, {}, QPoint(400, 300));
        QVERIFY(ws.running());
        QCOMPARE(desk.lastTouch(), f.probe.clock().now());
        QCOMPARE(desk.statusText(), QStringLiteral("Essay"));
        QTest::keyClick(&desk, Qt::Key_Escape);
        QCOMPARE(closed, 1);
        QVERIFY(ws.running());
        QTest::keyClick(&desk, Qt::Key_Space);
        QVERIFY(!ws.running());
        QCOMPARE(desk.statusText(), QStringLiteral("Paused · click to resume"));
        QCOMPARE(desk.hintText(f.probe.clock().now()), QStringLiteral("Click to resume · Esc to close"));
    }
};

QTEST_MAIN(TestFocusFlow)
#include "TestFocusFlow.moc"
