/*
 * Runs an undo toast over a real workspace and moves time by hand, to pin when the toast comes,
 * how long it stays and what it leaves behind. Completing a task through the workspace fills its
 * last-completed slot, and the toast shows as long as that slot should be offered. Waiting,
 * closing, undoing or re-opening the task ends the offer. The tests read both sides after each
 * step: the toast's state, and the slot and completed flag in the workspace. The later tests
 * follow the motion, whose frames run on real time, so they wait for it with QTRY checks.
 */
#include "FakeDesktopAppearance.h"
#include "ScreenPixels.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/TaskUndoToast.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"

#include <QTest>
#include <QVariantAnimation>

using namespace kavori;
using namespace std::chrono_literals;

class TestTaskUndoToast : public QObject {
    Q_OBJECT

    struct Fixture {
        // Members are destroyed in reverse order, so the toast goes before its host and the
        // workspace it was given, and the workspace before its clock. Keep this order when adding
        // members.
        test::FakeClock clock;
        std::unique_ptr<Workspace> workspace;
        QWidget host;
        std::unique_ptr<TaskUndoToast> toast;
        QUuid first;
        QUuid second;

        Fixture()
        {
            WorkspaceSnapshot data;
            for (const char* title : { "Revise cells", "Essay draft" }) {
                FocusTask t;
                t.id = QUuid::createUuid();
                t.title = QString::fromLatin1(title);
                t.project = QStringLiteral("Inbox");
                t.priority = QStringLiteral("Normal");
                data.tasks.push_back(t);
            }
            // The ids follow the order of the titles above: first is "Revise cells", second is
            // "Essay draft". The tests compare the toast's title against these.
            first = data.tasks[0].id;
            second = data.tasks[1].id;
            workspace = std::make_unique<Workspace>(data, clock);
            host.resize(800, 600);
            toast = std::make_unique<TaskUndoToast>(*workspace, &host);
            host.show();
        }
        // Reads the workspace's current tasks on each call. A task that is no longer there gives
        // false, the same answer as an open one.
        bool completed(const QUuid& id) const
        {
            for (const FocusTask& t : workspace->data().tasks) {
                if (t.id == id)
                    return t.completed;
            }
            return false;
        }
        // Tells whether the toast is being offered, which differs from the widget's visibility:
        // during the exit this is already false while isVisible() is still true.
        bool shown() const { return toast->isShown(); }
    };

private Q_SLOTS:
    // Left alone, the toast leaves 5 seconds later and the task stays completed.
    void dismissesAfterFiveSeconds()
    {
        Fixture f;
        QVERIFY(!f.shown());
        f.workspace->toggleTaskWithUndo(f.first);
        QVERIFY(f.shown());
        QCOMPARE(f.toast->title(), QStringLiteral("Revise cells"));
        // It slides in and comes to rest 20 points above the bottom edge, centred.
        QTRY_COMPARE(f.toast->y() + f.toast->height(), f.host.height() - 20);
        // Halving whole widths can drop half a point on either side, so a difference of one still
        // counts as centred.
        QVERIFY(qAbs(f.toast->x() + f.toast->width() / 2 - f.host.width() / 2) <= 1);
        // The two steps bracket the limit: shown at 4999 ms, gone at 5000 ms.
        f.clock.advance(4999ms);
        QVERIFY(f.shown());
        f.clock.advance(1ms);
        QVERIFY(!f.shown());
        // Dismissal empties the slot as well, so nothing is left to undo, but it must not touch
        // the task itself.
        QVERIFY(!f.workspace->lastCompletedTaskForUndo());
        QVERIFY(f.completed(f.first));
    }

    // A second completion restarts the wait; the first one's timer does nothing.
    void secondCompletionRestarts()
    {
        Fixture f;
        f.workspace->toggleTaskWithUndo(f.first);
        f.clock.advance(3s);
        f.workspace->toggleTaskWithUndo(f.second);
        QCOMPARE(f.toast->title(), QStringLiteral("Essay draft"));
        // 3 s + 2 s is the moment the first completion's wait would have ended; a timer left from
        // it would hide the toast here.
        f.clock.advance(2s);
        QVERIFY(f.shown());
        // 2000 + 2999 = 4999 ms since the second completion, so the last millisecond below
        // completes its own full wait.
        f.clock.advance(2999ms);
        QVERIFY(f.shown());
        f.clock.advance(1ms);
        QVERIFY(!f.shown());
    }

    // Three ways to end the offer early. Undoing and toggling the task again both re-open it;
    // closing only drops the offer.
    void actions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("stillCompleted");
        QTest::newRow("undo re-opens") << QStringLiteral("undo") << false;
        QTest::newRow("close keeps it done") << QStringLiteral("close") << true;
        QTest::newRow("re-opening through the circle") << QStringLiteral("circle") << false;
    }
    void actions()
    {
        QFETCH(QString, action);
        QFETCH(bool, stillCompleted);
        Fixture f;
        f.workspace->toggleTaskWithUndo(f.first);
        f.clock.advance(1s);
        if (action == u"undo")
            f.toast->undoButton()->click();
        else if (action == u"close")
            f.toast->closeButton()->click();
        else
            f.workspace->toggleTaskWithUndo(f.first);
        QVERIFY(!f.shown());
        QVERIFY(!f.workspace->lastCompletedTaskForUndo());
        QCOMPARE(f.completed(f.first), stillCompleted);
        // The countdown had 4 s left when the action came. It must be cancelled, not left to fire
        // on an empty slot.
        QVERIFY(!f.toast->hasPendingDismissal());
        // Goes well past the original 5 s mark, to show that no late timer changes the task again.
        f.clock.advance(10s);
        QCOMPARE(f.completed(f.first), stillCompleted);
    }

    // Undo after the task was deleted: the toast leaves and nothing else changes.
    void undoAfterDelete()
    {
        Fixture f;
        f.workspace->toggleTaskWithUndo(f.first);
        f.workspace->deleteTask(f.first);
        // A copy taken after the deletion, so the comparison below sees the effect of the undo
        // click alone.
        const auto before = f.workspace->data().tasks;
        f.toast->undoButton()->click();
        QVERIFY(!f.shown());
        QVERIFY(f.workspace->data().tasks == before);
    }

    // A slot still filled when a screen is built shows again for another full 5 seconds.
    void filledSlotGetsFullTimeOnANewScreen()
    {
        Fixture f;
        f.workspace->toggleTaskWithUndo(f.first);
        f.clock.advance(4s);
        f.toast.reset(); // the screen goes
        QVERIFY(f.workspace->lastCompletedTaskForUndo());
        // The countdown belongs to the toast, not to the slot: 14 s after the completion, with no
        // toast alive, the slot is still filled.
        f.clock.advance(10s);
        QVERIFY(f.workspace->lastCompletedTaskForUndo());
        // The constructor itself picks up a filled slot, since the toast is shown before any
        // further change in the workspace.
        f.toast = std::make_unique<TaskUndoToast>(*f.workspace, &f.host);
        QVERIFY(f.shown());
        f.clock.advance(4999ms);
        QVERIFY(f.shown());
        f.clock.advance(1ms);
        QVERIFY(!f.workspace->lastCompletedTaskForUndo());
    }

    // A screen kept hidden while the user works elsewhere follows the slot: it comes back without
    // a toast for a slot emptied meanwhile, and with one, for a full 5 seconds, for a slot still
    // filled.
    void keptHiddenScreenFollowsTheSlot_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("dismissed meanwhile") << QStringLiteral("wait") << false;
        QTest::newRow("undone meanwhile") << QStringLiteral("undo") << false;
        QTest::newRow("closed on another screen") << QStringLiteral("close") << false;
        QTest::newRow("still filled") << QStringLiteral("short wait") << true;
    }
    void keptHiddenScreenFollowsTheSlot()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, shownAfter);
        Fixture f;
        // Hidden before the completion, so the toast first learns of the task while its window is
        // off screen.
        f.host.hide();
        f.workspace->toggleTaskWithUndo(f.first);
        // 6 s outlasts the 5 s limit and 3 s falls short of it; the other two branches empty the
        // slot without time passing.
        if (meanwhile == u"wait")
            f.clock.advance(6s);
        else if (meanwhile == u"undo")
            f.workspace->undoLastTaskCompletion();
        else if (meanwhile == u"close")
            f.workspace->setLastCompletedTaskForUndo(std::nullopt);
        else
            f.clock.advance(3s);
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        QCOMPARE(f.toast->isVisible(), shownAfter);
        QCOMPARE(f.shown(), shownAfter);
        if (!shownAfter)
            return;
        QCOMPARE(f.toast->title(), QStringLiteral("Revise cells"));
        // The wait starts afresh when the screen returns: with the 3 s spent hidden, the toast is
        // still there 7999 ms after the completion.
        f.clock.advance(4999ms);
        QVERIFY(f.shown());
        f.clock.advance(1ms);
        QVERIFY(!f.shown());
        QVERIFY(!f.workspace->lastCompletedTaskForUndo());
    }

    // Leaving, it slides down past the bottom edge while fading, takes no clicks on the way and
    // keeps its title; then it is gone and nothing runs.
    void exitSlidesDownAndFades()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        f.workspace->toggleTaskWithUndo(f.first);
        MotionTransition* motion = f.toast->motion();
        // The entrance has to finish first, so that the exit measured below starts from the
        // resting place.
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(motion->effect()->isAtRest());
        f.toast->closeButton()->click();
        QVERIFY(!f.shown());
        QVERIFY(f.toast->isVisible());
        QVERIFY(f.toast->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(f.toast->title(), QStringLiteral("Revise cells"));
        auto* animation = motion->findChild<QVariantAnimation*>();
        // Paused and set by hand, the animation gives the same frames however fast the machine
        // runs.
        animation->pause();
        // The toast rests 20 points above the bottom edge, so it must move its own height plus
        // that gap to be wholly out of sight.
        const qreal travel = f.toast->height() + 20;
        animation->setCurrentTime(0);
        QCOMPARE(motion->effect()->opacity(), 1.0);
        QCOMPARE(motion->effect()->shift(), QPointF(0, 0));
        // The bounds are loose, so the easing may be tuned without breaking them. For a travel of
        // 68 the shift at 60 ms must lie between 13.6 and 64.6.
        animation->setCurrentTime(60);
        const QPointF mid = motion->effect()->shift();
        QVERIFY2(mid.y() > 0.2 * travel && mid.y() < 0.95 * travel, qPrintable(QString::number(mid.y())));
        QVERIFY(motion->effect()->opacity() > 0.05 && motion->effect()->opacity() < 0.8);
        animation->resume();
        QTRY_VERIFY(!f.toast->isVisible());
        QVERIFY(!motion->isRunning());
    }

    // Coming and going, the toast and its shadow are drawn before the motion's clock starts, so
    // its first moving frame only places that drawing; at rest the screen shows it as a fresh
    // drawing of the window would.
    void drawnBeforeItsMotionStarts_data()
    {
        QTest::addColumn<bool>("leaving");
        QTest::newRow("entrance") << false;
        QTest::newRow("exit") << true;
    }
    void drawnBeforeItsMotionStarts()
    {
        QFETCH(bool, leaving);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        MotionTransition* motion = f.toast->motion();
        f.workspace->toggleTaskWithUndo(f.first);
        if (leaving) {
            // Without this wait the close would interrupt the entrance, and the checks below might
            // see the entrance's preparation instead of the exit's.
            QTRY_VERIFY(!motion->isRunning());
            f.toast->closeButton()->click();
        }
        // Plain checks, with no event loop turn since the toggle or click: the drawing must be
        // ready by the time that call returns.
        QVERIFY(motion->isRunning());
        QVERIFY(motion->effect()->isPrepared());
        QVERIFY(motion->effect()->hasShadow());
        QTRY_VERIFY(!motion->isRunning());
        QCOMPARE(f.toast->isVisible(), !leaving);
        if (leaving)
            return;
        const ScreenPixels pixels = settledScreenPixels(&f.host);
        QCOMPARE(pixels.shown, pixels.fresh);
    }

    void reducedMotionComesAndGoesAtOnce()
    {
        FakeDesktopAppearance desktop;
        desktop.set(std::nullopt, true);
        Appearance appearance(&desktop);
        Appearance::setShared(&appearance);
        {
            Fixture f;
            f.workspace->toggleTaskWithUndo(f.first);
            // Nothing is waited for here: with motion reduced, both showing and hiding must be
            // complete when the call returns.
            QVERIFY(f.toast->isVisible());
            QVERIFY(!f.toast->motion()->isRunning());
            QVERIFY(f.toast->motion()->effect()->isAtRest());
            f.toast->closeButton()->click();
            QVERIFY(!f.toast->isVisible());
            QVERIFY(!f.toast->motion()->isRunning());
        }
        Appearance::setShared(nullptr);
    }
};

QTEST_MAIN(TestTaskUndoToast)
#include "TestTaskUndoToast.moc"
