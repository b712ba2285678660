/*
 * Checks the workspace's round timer from start to saved record on a fake clock, so hours pass at
 * once and every instant is exact. A running round has a fixed end; the seconds shown are the time
 * left, rounded, and the loop ends the round at the first wake-up with less than half a second
 * left. A finished focus round becomes a draft in memory, and saving that draft writes the record
 * and may queue an upload. The probe's event list, file flag and count of pending timers show
 * which callbacks, saves and loops a step causes.
 */
#include "core/kit/Uuid.h"
#include "tests/support/WorkspaceProbe.h"

#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace std::chrono_literals;
using kavori::test::FakeClock;
using kavori::test::makeTask;
using kavori::test::WorkspaceProbe;

namespace {

// The due date that puts a task on the Today list: the fake clock starts on this day, with the
// time zone pinned to UTC.
const QString today = QStringLiteral("2025-01-01");
// Start of the text logged when a focus round ends; the task's title follows, or "Focus round"
// when there is no task.
const QString roundDone = QStringLiteral("round:Round done \u2014 ");
const QString savedReceipt = QStringLiteral("Saved locally \u2014 syncing to account");

// A clock whose timers fire late, like a busy or throttled event loop.
class LateClock final : public Clock {
public:
    // Keeps a reference, so the fake clock must outlive this one. Time itself is passed through
    // unchanged; only the callbacks come late.
    explicit LateClock(FakeClock& inner, std::chrono::milliseconds lateBy)
        : m_inner(inner)
        , m_lateBy(lateBy)
    {
    }
    Instant now() const override { return m_inner.now(); }
    qint64 monotonicMs() const override { return m_inner.monotonicMs(); }
    TimerId schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) override
    {
        // With lateBy at 90 ms, a request for 910 ms fires after 1000 ms, and the caller isn't
        // told, as with a real timer that overruns.
        return m_inner.schedule(delay + m_lateBy, context, std::move(fn));
    }
    // The ids were handed out by the inner clock, so they go back to it unchanged.
    void cancel(TimerId id) override { m_inner.cancel(id); }

private:
    FakeClock& m_inner;
    std::chrono::milliseconds m_lateBy;
};

// A clock that counts the calls it runs: each is a wake-up of the process.
class CountingClock final : public Clock {
public:
    explicit CountingClock(FakeClock& inner)
        : m_inner(inner)
    {
    }
    Instant now() const override { return m_inner.now(); }
    qint64 monotonicMs() const override { return m_inner.monotonicMs(); }
    TimerId schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) override
    {
        // The wrapper holds a pointer to this clock, so the clock must live as long as any call
        // still pending. Cancelled calls never reach the counter.
        return m_inner.schedule(delay, context, [this, fn = std::move(fn)] {
            ++wakeUps;
            fn();
        });
    }
    void cancel(TimerId id) override { m_inner.cancel(id); }
    int wakeUps = 0;

private:
    FakeClock& m_inner;
};

// A timer state as the service would report it: a 25-minute focus round with the given seconds
// left. With 600 remaining, the round is 900 seconds in. Tests change single fields afterwards.
RemoteTimer remote(const QString& status, qint64 remaining, std::optional<QString> taskID = std::nullopt,
    std::optional<QString> origin = std::nullopt)
{
    RemoteTimer t;
    t.status = status;
    t.isBreak = false;
    t.durationSeconds = 1500;
    t.remainingSeconds = remaining;
    t.focusMinutes = 25;
    t.breakMinutes = 5;
    t.taskID = std::move(taskID);
    t.origin = std::move(origin);
    return t;
}

} // namespace

class TestFocusTimer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Due dates and the count of today's rounds depend on the local day, so the zone must be fixed
    // before any workspace is made.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    // The seconds shown are floor(left + 0.5). After 0.5 s, 1499.5 left still gives 1500; after
    // 0.75 s, 1499.25 left gives 1499. By 2.75 s the value is 1497, after exactly three changes.
    void startLoadsTheRoundAndHoldsUntilHalfASecondIsGone()
    {
        WorkspaceProbe p;
        Workspace& w = p.ws();
        QSignalSpy remaining(&w, &Workspace::remainingSecondsChanged);
        const Instant t0 = p.clock().now();
        w.start();
        QVERIFY(w.running());
        QVERIFY(w.midSession());
        QCOMPARE(w.durationSeconds(), qint64(1500));
        QCOMPARE(w.remainingSeconds(), qint64(1500));
        QCOMPARE(w.currentRoundStartedAt(), std::optional<Instant>(t0));
        QCOMPARE(p.events, QStringList { "runtime" });
        // The one pending callback is the loop. Later tests use the same count to show that a loop
        // was stopped or replaced.
        QCOMPARE(p.clock().pendingCount(), 1);

        p.clock().advance(500ms); // 1499.5 left: still 1500
        QCOMPARE(w.remainingSeconds(), qint64(1500));
        QCOMPARE(remaining.count(), 0);
        p.clock().advance(250ms); // 1499.25 left
        QCOMPARE(w.remainingSeconds(), qint64(1499));
        p.clock().advance(2s);
        // One change a second.
        QCOMPARE(w.remainingSeconds(), qint64(1497));
        QCOMPARE(remaining.count(), 3);
        QVERIFY(!p.fileWritten());
        QCOMPARE(p.events, QStringList { "runtime" });
    }

    // Half seconds go up: 600.5 left is stored as 601, 600.4 as 600. In the last row 1600 s pass
    // on a 1500 s round, and the result is held at 0 instead of -100.
    void pauseRoundsToWholeSeconds_data()
    {
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<bool>("jumpWallClock");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("600.4 left") << 899600 << false << qint64(600);
        QTest::newRow("600.5 left") << 899500 << false << qint64(601);
        QTest::newRow("past the end without a tick") << 1600000 << true << qint64(0);
    }

    void pauseRoundsToWholeSeconds()
    {
        QFETCH(int, elapsedMs);
        QFETCH(bool, jumpWallClock);
        QFETCH(qint64, stored);
        WorkspaceProbe p;
        p.ws().start();
        // Moving only the wall clock runs no callbacks, so the round is past its end while the
        // workspace has not noticed yet.
        if (jumpWallClock)
            p.clock().setWallClock(p.clock().now().addingSeconds(elapsedMs / 1000.0));
        else
            p.clock().advance(std::chrono::milliseconds(elapsedMs));
        p.events.clear();
        p.ws().pause();
        QCOMPARE(p.ws().remainingSeconds(), stored);
        QVERIFY(!p.ws().running());
        // Pausing stops the loop but does not end the round, which stays mid-session even with 0
        // seconds left.
        QVERIFY(p.ws().midSession());
        QCOMPARE(p.clock().pendingCount(), 0);
        QCOMPARE(p.events, QStringList { "runtime" });
        QVERIFY(!p.fileWritten());
    }

    void resumeKeepsTheFirstStart()
    {
        WorkspaceProbe p;
        Workspace& w = p.ws();
        const Instant t0 = p.clock().now();
        w.start();
        p.clock().advance(100s);
        w.startOrPause(); // pause
        QCOMPARE(w.remainingSeconds(), qint64(1400));
        p.clock().advance(50s); // no loop while paused
        QCOMPARE(w.remainingSeconds(), qint64(1400));
        w.startOrPause(); // resume
        QCOMPARE(w.remainingSeconds(), qint64(1400));
        QCOMPARE(w.currentRoundStartedAt(), std::optional<Instant>(t0));
        p.clock().advance(1400s);
        QVERIFY(w.completedDraft());
        QCOMPARE(w.completedDraft()->startedAt, t0);
        // The round ends at the first tick with less than half a second left.
        QCOMPARE(w.completedDraft()->endedAt, t0.addingSeconds(1549.75));
        // The 50 s pause is not credited: start and end lie 1549.75 s apart, yet the round is
        // worth its 1500.
        QCOMPARE(w.completedDraft()->durationSeconds, qint64(1500));
        QCOMPARE(w.completedRoundsToday(), qint64(1));
        // Start, pause and resume give one runtime event each; then the end of the round is
        // announced before the runtime event that goes with it.
        QCOMPARE(p.events, (QStringList { "runtime", "runtime", "runtime", roundDone + "Focus round", "runtime" }));
        QVERIFY(!w.running());
        QVERIFY(!w.midSession());
        QCOMPARE(p.clock().pendingCount(), 0);
        QVERIFY(!p.fileWritten()); // the draft lives in memory until saved
    }

    void startingForATaskWhileRunningSwitchesWithoutRestarting()
    {
        WorkspaceSnapshot s;
        const FocusTask a = makeTask(QStringLiteral("A"), today);
        const FocusTask b = makeTask(QStringLiteral("B"), today, QStringLiteral("RB"));
        s.tasks = { a, b };
        WorkspaceProbe p(s);
        Workspace& w = p.ws();
        const Instant t0 = p.clock().now();
        w.start(a.id);
        p.clock().advance(100s);
        // Starting again with another task swaps only the task. The round's start and end stay,
        // and B is credited with the whole 1500 s although A had the first 100.
        w.start(b.id);
        QCOMPARE(w.activeTaskID(), std::optional<QUuid>(b.id));
        QCOMPARE(w.remainingSeconds(), qint64(1400));
        QCOMPARE(w.currentRoundStartedAt(), std::optional<Instant>(t0));
        QCOMPARE(p.clock().pendingCount(), 1); // the loop was replaced, not doubled
        p.clock().advance(1400s);
        QCOMPARE(w.completedDraft()->taskTitle, QStringLiteral("B"));
        // The draft carries the id the service knows, not the local one held in activeTaskID.
        QCOMPARE(w.completedDraft()->taskID, std::optional<QString>(QStringLiteral("RB")));
        QCOMPARE(w.completedDraft()->durationSeconds, qint64(1500));
    }

    // However late the loop wakes, each second shown is read from the round's end: none is
    // skipped or shown twice, and each is the one for the instant it is shown.
    void lateTicksDoNotAccumulateError()
    {
        FakeClock fake(Instant { WorkspaceProbe::noon });
        LateClock late(fake, 90ms);
        kavori::test::TempDir dir;
        // Declared after the clocks and the folder, so it is destroyed before them.
        Workspace w(dir.filePath(QStringLiteral("w.json")), late);
        const Instant end = fake.now().addingSeconds(1500);
        // Worked out apart from the loop: the time to the round's end, rounded to the nearest
        // second with halves going up.
        const auto expectedAt = [&end](Instant at) { return qint64(std::floor(end.seconds - at.seconds + 0.5)); };
        QList<std::pair<Instant, qint64>> shown;
        connect(&w, &Workspace::remainingSecondsChanged, this, [&] {
            shown.append({ fake.now(), w.remainingSeconds() });
        });
        w.start();
        // 12000 steps of 10 ms make 120 s, hence 120 changes, from 1499 down to 1380.
        for (int i = 0; i < 12000; ++i)
            fake.advance(10ms);
        QCOMPARE(shown.size(), 120);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const auto [at, seconds] = shown[i];
            QCOMPARE(seconds, qint64(1499 - i));
            QCOMPARE(seconds, expectedAt(at));
            // Shown at the first quarter-second step past the change, plus the lateness.
            const double since = at.seconds - (end.seconds - (double(seconds) + 0.5));
            // A value falls due when seconds + 0.5 are left, which for 1499 is 0.5 s into the
            // round. The wake-up may lag by a quarter second plus 90 ms, 0.34 s in all; the last
            // term absorbs floating-point error.
            QVERIFY2(since > 0 && since <= 0.25 + 0.09 + 1e-6, qPrintable(QString::number(since)));
        }
        // A long suspension: the wall clock moves on, and the loop's next wake-up (within a
        // second and its lateness) catches up.
        shown.clear();
        fake.setWallClock(fake.now().addingSeconds(600));
        fake.advance(1090ms);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].second, expectedAt(shown[0].first));
        // At most 1500 - 120 - 600 = 780 s are left by now. A loop that counted its wake-ups and
        // missed the jump would still show about 1379.
        QVERIFY(shown[0].second < 1500 - 120 - 599);
    }

    void sleepingPastTheEndEndsAtTheLoopsNextWakeUp()
    {
        WorkspaceProbe p;
        const Instant t0 = p.clock().now();
        p.ws().start();
        // Stands for a suspended process: the wall time jumps far past the round's end while the
        // loop's callback is still waiting.
        p.clock().setWallClock(t0.addingSeconds(4000));
        p.clock().advance(750ms);
        QVERIFY(p.ws().completedDraft());
        // The first step at which the seconds would have changed: the loop's first wake-up.
        QCOMPARE(p.ws().completedDraft()->endedAt, t0.addingSeconds(4000.75));
        // Credit stops at the length of the round, though 4000.75 s lie between its start and end.
        QCOMPARE(p.ws().completedDraft()->durationSeconds, qint64(1500));
        QCOMPARE(p.ws().remainingSeconds(), qint64(0));
    }

    // The loop wakes once a second, when the seconds change, and shows at every quarter second
    // the value a wake-up each quarter second would.
    void loopWakesOnlyWhenTheSecondsChange()
    {
        FakeClock fake(Instant { WorkspaceProbe::noon });
        CountingClock counting(fake);
        kavori::test::TempDir dir;
        Workspace w(dir.filePath(QStringLiteral("w.json")), counting);
        const Instant end = fake.now().addingSeconds(1500);
        // No view has said whether it shows the countdown, and the loop then ticks as if one did.
        w.start();
        // 240 quarter seconds are one minute. The value is compared at every step, while the count
        // at the end allows one wake-up a second: 60, not 240.
        for (int step = 1; step <= 240; ++step) {
            fake.advance(250ms);
            QCOMPARE(w.remainingSeconds(), qint64(std::floor(end.seconds - fake.now().seconds + 0.5)));
        }
        QCOMPARE(counting.wakeUps, 60);
    }

    // While every view that shows the countdown is put away, a running round wakes the process
    // only once a minute and at its end, which comes at the same instant and notifies; the
    // seconds read meanwhile are right, and showing the countdown again brings them up at once.
    void unseenCountdownWakesOnlyForTheEnd_data()
    {
        // at100s names the action taken 100 s into the round. wakeUpsBy100s is 1 for the wake-up
        // after a minute, or 100 when another view still shows the countdown. shownAfter is the
        // state once the action is done.
        QTest::addColumn<QString>("at100s");
        QTest::addColumn<int>("wakeUpsBy100s");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("put away for the whole round") << "" << 1 << false;
        QTest::newRow("shown again") << "show" << 1 << true;
        // A destroyed view loses its say, and with no view left the countdown counts as shown.
        QTest::newRow("its view closed") << "destroy" << 1 << true;
        QTest::newRow("another view still shows it") << "" << 100 << true;
        QTest::newRow("task switched meanwhile") << "switch" << 1 << false;
        QTest::newRow("ended early meanwhile") << "end" << 1 << false;
    }

    void unseenCountdownWakesOnlyForTheEnd()
    {
        QFETCH(QString, at100s);
        QFETCH(int, wakeUpsBy100s);
        QFETCH(bool, shownAfter);
        const bool shownThroughout = wakeUpsBy100s == 100;
        FakeClock fake(Instant { WorkspaceProbe::noon });
        CountingClock counting(fake);
        kavori::test::TempDir dir;
        Workspace w(dir.filePath(QStringLiteral("w.json")), counting);
        QStringList rounds;
        w.onRoundCompleted = [&rounds](const QString& line) { rounds.append(line); };
        const Instant t0 = fake.now();
        // Held by pointer so that one case can destroy it halfway through the round.
        auto view = std::make_unique<QObject>();
        QObject other;
        w.setCountdownShown(view.get(), true);
        if (QByteArray(QTest::currentDataTag()) == "another view still shows it")
            w.setCountdownShown(&other, true);
        w.start();
        // Put away only after the start, so the loop is already waiting for its first second and
        // has to be rescheduled. If that tick still ran, the count at 100 s would be 2, not 1.
        w.setCountdownShown(view.get(), false);
        QSignalSpy changes(&w, &Workspace::remainingSecondsChanged);
        fake.advance(100s);
        QCOMPARE(counting.wakeUps, wakeUpsBy100s);
        // Right even when the last wake-up was long ago, because reading the value works it out
        // from the clock.
        QCOMPARE(w.remainingSeconds(), qint64(1400));
        QCOMPARE(w.formattedRemaining(), QStringLiteral("23:20"));
        QCOMPARE(w.progressFraction(), 100.0 / 1500);

        // Nothing ticked while it was put away.
        QCOMPARE(changes.count(), shownThroughout ? 100 : 0);
        const int changesBefore = int(changes.count());
        if (at100s == u"show")
            w.setCountdownShown(view.get(), true);
        else if (at100s == u"destroy")
            view.reset();
        else if (at100s == u"switch")
            w.start(std::nullopt);
        else if (at100s == u"end")
            w.finishCurrentRound(fake.now());
        // Switching the task or ending the round leaves the put-away state alone; only showing the
        // view again or destroying it changes that.
        QCOMPARE(w.isCountdownShown(), shownAfter);
        // Ended by hand, the round is credited with the 100 s that ran and announced once, and
        // there is no countdown left to follow.
        if (at100s == u"end") {
            QCOMPARE(w.completedDraft()->durationSeconds, qint64(100));
            QCOMPARE(rounds.size(), 1);
            return;
        }
        if (shownAfter && !shownThroughout) {
            // Caught up at once, before anything paints the stale second.
            QCOMPARE(changes.count(), changesBefore + 1);
            QCOMPARE(w.remainingSeconds(), qint64(1400));
        }
        const int wakeUpsBefore = counting.wakeUps;
        // This stops at 1499 s, just short of the end. In the row put away throughout, the minutes
        // from 120 to 1440 s make 23 wake-ups, and the last one sleeps the remaining 59.75 s. When
        // shown, 100.75 to 1498.75 s make 1399.
        fake.advance(1399s);
        // Put away: a wake-up a minute (the one before the end sleeps to it); shown: every second.
        QCOMPARE(counting.wakeUps - wakeUpsBefore, shownAfter ? 1399 : 23);
        QVERIFY(rounds.isEmpty());
        QVERIFY(w.running());
        fake.advance(750ms);
        QCOMPARE(rounds.size(), 1);
        QCOMPARE(w.completedDraft()->endedAt, t0.addingSeconds(1499.75));
        QCOMPARE(w.completedDraft()->durationSeconds, qint64(1500));
        QCOMPARE(w.remainingSeconds(), qint64(0));
        QCOMPARE(fake.pendingCount(), 0);
    }

    // A wall clock set forward while the countdown is put away: the round whose end it passes
    // ends at the next wake-up, within a minute, credited in full.
    void unseenCountdownCatchesAWallClockSetForward()
    {
        FakeClock fake(Instant { WorkspaceProbe::noon });
        kavori::test::TempDir dir;
        Workspace w(dir.filePath(QStringLiteral("w.json")), fake);
        QStringList rounds;
        w.onRoundCompleted = [&rounds](const QString& line) { rounds.append(line); };
        QObject view;
        w.setCountdownShown(&view, false);
        w.start();
        fake.advance(30s);
        // The jump comes 30 s into a sleep of a minute. Nothing runs until that sleep is over, so
        // the list is still empty at the first check.
        fake.setWallClock(fake.now().addingSeconds(3600));
        QVERIFY(rounds.isEmpty());
        fake.advance(30s);
        QCOMPARE(rounds.size(), 1);
        QCOMPARE(w.completedDraft()->durationSeconds, qint64(1500));
        QVERIFY(!w.running());
    }

    // credited is the time that ran, raised to at least 60: 10 s become 60, while 1200 s stay
    // 1200. The value -1 marks the row in which no draft may appear.
    void finishCurrentRound_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<qint64>("credited");
        QTest::newRow("after 10 seconds: at least a minute") << true << 10 << qint64(60);
        QTest::newRow("300 of 1500 left") << true << 1200 << qint64(1200);
        QTest::newRow("idle timer: no round to end") << false << 10 << qint64(-1);
    }

    void finishCurrentRound()
    {
        QFETCH(bool, started);
        QFETCH(int, elapsed);
        QFETCH(qint64, credited);
        WorkspaceSnapshot s;
        FocusTask task = makeTask(QStringLiteral("Essay"), today, QStringLiteral("R7"));
        s.tasks = { task };
        WorkspaceProbe p(s);
        const Instant t0 = p.clock().now();
        // Started without naming a task, the round still takes Essay, the open task due today, as
        // the draft shows below.
        if (started)
            p.ws().start();
        p.clock().advance(std::chrono::seconds(elapsed));
        p.events.clear();
        p.ws().finishCurrentRound(p.clock().now());
        if (credited < 0) {
            QVERIFY(!p.ws().completedDraft());
            QCOMPARE(p.ws().completedRoundsToday(), qint64(0));
            QCOMPARE(p.events, QStringList {});
            return;
        }
        const CompletedRoundDraft draft = *p.ws().completedDraft();
        QCOMPARE(draft.durationSeconds, credited);
        QCOMPARE(draft.startedAt, t0);
        QCOMPARE(draft.endedAt, p.clock().now());
        QCOMPARE(draft.taskID, std::optional<QString>(QStringLiteral("R7")));
        QCOMPARE(draft.taskTitle, QStringLiteral("Essay"));
        QVERIFY(draft.note.isEmpty());
        QCOMPARE(p.ws().completedRoundsToday(), qint64(1));
        QCOMPARE(p.events, (QStringList { roundDone + "Essay", "runtime" }));
        QCOMPARE(p.clock().pendingCount(), 0);
        QVERIFY(!p.fileWritten());
    }

    void saveCompletedDraft_data()
    {
        // The rows vary the task, the note and the moment at which the chat bot is named as
        // origin. expectedQueue lists the uploads as text and is empty when nothing may be sent.
        QTest::addColumn<bool>("withTask");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("discordRound");
        QTest::addColumn<bool>("discordAfterEnd");
        QTest::addColumn<QString>("recordLabel");
        QTest::addColumn<QStringList>("expectedQueue");
        // The end lies 1499.75 s after the start: the first wake-up with less than half a second
        // left of 1500.
        const QString times = QStringLiteral("started=757425600 ended=757427099.75");
        QTest::newRow("task with a service id, no note")
            << true << "" << false << false << "Essay" << QStringList { "saveSession remote=R7 " + times };
        QTest::newRow("no task") << false << "" << false << false << "Focus round"
                                 << QStringList { "saveSession " + times };
        QTest::newRow("note labels the record and is sent")
            << true << "  read ch 2" << false << false << "  read ch 2"
            << QStringList { "saveSession remote=R7 " + times + " sessionNote=  read ch 2" };
        QTest::newRow("a round run under the chat bot's timer is not uploaded")
            << true << "" << true << false << "Essay" << QStringList {};
        QTest::newRow("a chat bot state arriving after the end does not stop the upload")
            << true << "" << false << true << "Essay" << QStringList { "saveSession remote=R7 " + times };
    }

    void saveCompletedDraft()
    {
        QFETCH(bool, withTask);
        QFETCH(QString, note);
        QFETCH(bool, discordRound);
        QFETCH(bool, discordAfterEnd);
        QFETCH(QString, recordLabel);
        QFETCH(QStringList, expectedQueue);

        WorkspaceSnapshot s;
        if (withTask)
            s.tasks = { makeTask(QStringLiteral("Essay"), today, QStringLiteral("R7")) };
        WorkspaceProbe p(s);
        Workspace& w = p.ws();
        // The bot's round is mirrored from a remote state instead of being started here, so its
        // origin is known when it ends.
        if (discordRound)
            w.applyRemoteTimer(
                remote(QStringLiteral("running"), 1500, QStringLiteral("R7"), QStringLiteral("discord")));
        else
            w.start();
        p.clock().advance(1500s);
        QVERIFY(w.completedDraft());
        // This origin arrives after the round is over. Whether to upload depends on who ran the
        // round, so it is still sent.
        if (discordAfterEnd)
            w.applyRemoteTimer(remote(QStringLiteral("paused"), 900, std::nullopt, QStringLiteral("discord")));
        // The draft is a copy, so the edited note takes effect only once it is set back into the
        // workspace.
        CompletedRoundDraft draft = *w.completedDraft();
        draft.note = note;
        w.setCompletedDraft(draft);
        p.forget();

        w.saveCompletedDraft(false);
        QCOMPARE(w.data().records.size(), size_t(1));
        const FocusRecord& record = w.data().records.front();
        // The label is the note if there is one, leading spaces included, then the task's title,
        // then "Focus round".
        QCOMPARE(record.task, recordLabel);
        QCOMPARE(record.seconds, qint64(1500));
        QCOMPARE(record.endedAt, Instant { 757427099.75 });
        QCOMPARE(record.taskID, withTask ? std::optional<QString>(QStringLiteral("R7")) : std::nullopt);
        QVERIFY(!record.abandoned);
        QVERIFY(!record.remoteID);
        QCOMPARE(p.queue(), expectedQueue);
        QVERIFY(!w.completedDraft());
        QVERIFY(!w.remoteOrigin());
        QCOMPARE(w.lastReceipt(), std::optional<QString>(savedReceipt));
        QVERIFY(!w.isBreak());
        QCOMPARE(w.remainingSeconds(), qint64(1500));
        QVERIFY(p.fileWritten());
        QCOMPARE(p.savedSnapshot()->records.size(), size_t(1));
        // The queue is reported before the runtime change, and not at all when nothing was queued.
        QCOMPARE(
            p.events, expectedQueue.isEmpty() ? QStringList { "runtime" } : (QStringList { "pending", "runtime" }));
    }

    void longNoteSendsItsFirst500Characters()
    {
        WorkspaceProbe p;
        p.ws().start();
        p.ws().finishCurrentRound(p.clock().now());
        CompletedRoundDraft draft = *p.ws().completedDraft();
        // The e and its combining accent are one character made of two UTF-16 units. A cut after
        // 500 units would drop the accent; counted in characters, the 500th includes it.
        draft.note = QString(499, QLatin1Char('a')) + QStringLiteral("e\u0301xyz"); // 503 characters
        p.ws().setCompletedDraft(draft);
        p.ws().saveCompletedDraft(false);
        QCOMPARE(
            *p.ws().data().pending.front().sessionNote, QString(499, QLatin1Char('a')) + QStringLiteral("e\u0301"));
        // The limit holds for the upload only: the local record keeps all 503 characters.
        QCOMPARE(p.ws().data().records.front().task, draft.note);
    }

    // Saving with true starts the break in the same call, 5 minutes long by default, hence 300 s.
    void savingStartsABreakThatEndsIdle()
    {
        WorkspaceProbe p;
        Workspace& w = p.ws();
        w.start();
        p.clock().advance(1500s);
        p.forget();
        w.saveCompletedDraft(true);
        QVERIFY(w.isBreak());
        QVERIFY(w.running());
        QCOMPARE(w.durationSeconds(), qint64(300));
        QCOMPARE(p.events, (QStringList { "pending", "runtime" }));
        p.events.clear();
        p.forget();
        // A break ends without a draft or a record. The timer goes back to an idle focus length of
        // 1500 s, and the day's count stays at the one focus round.
        p.clock().advance(300s);
        QCOMPARE(p.events, (QStringList { "round:Break finished", "runtime" }));
        QVERIFY(!w.isBreak());
        QVERIFY(!w.running());
        QVERIFY(!w.midSession());
        QCOMPARE(w.remainingSeconds(), qint64(1500));
        QVERIFY(!w.completedDraft());
        QCOMPARE(w.data().records.size(), size_t(1));
        QCOMPARE(w.completedRoundsToday(), qint64(1));
        QVERIFY(!p.fileWritten());
    }

    // Asks for a break as well, but with no draft to save the call does nothing, so no break
    // starts either.
    void saveWithoutDraftDoesNothing()
    {
        WorkspaceProbe p;
        p.ws().saveCompletedDraft(true);
        QVERIFY(!p.ws().running());
        QVERIFY(p.ws().data().records.empty());
        QVERIFY(!p.fileWritten());
        QCOMPARE(p.events, QStringList {});
    }

    // Discarding a draft and starting over it both lose the round: no record, no queued upload, no
    // file write.
    void discardAndStartDropTheDraft()
    {
        WorkspaceProbe p;
        Workspace& w = p.ws();
        w.start();
        p.clock().advance(1500s);
        p.events.clear();
        w.discardCompletedDraft();
        QVERIFY(!w.completedDraft());
        QCOMPARE(p.events, QStringList { "runtime" });

        w.start();
        p.clock().advance(1500s);
        QVERIFY(w.completedDraft());
        w.start(); // a new round drops the shown draft
        QVERIFY(!w.completedDraft());
        QVERIFY(w.running());
        QCOMPARE(w.remainingSeconds(), qint64(1500));
        QVERIFY(w.data().records.empty());
        QVERIFY(w.data().pending.empty());
        QVERIFY(!p.fileWritten());
    }

    // Unlike a pause, a reset also clears the start time and gives back the full length, so the
    // minute already run is gone.
    void resetReloadsTheCurrentMode()
    {
        WorkspaceProbe p;
        Workspace& w = p.ws();
        w.start();
        p.clock().advance(60s);
        p.events.clear();
        w.reset();
        QVERIFY(!w.running());
        QVERIFY(!w.midSession());
        QVERIFY(!w.currentRoundStartedAt());
        QCOMPARE(w.remainingSeconds(), qint64(1500));
        QCOMPARE(p.clock().pendingCount(), 0);
        QCOMPARE(p.events, QStringList { "runtime" });
        QVERIFY(!p.fileWritten());
    }

    // Focus lengths are held to 1 to 240 minutes and break lengths to 1 to 60. On an idle timer a
    // stored 240 shows as 240 × 60 = 14400 s; the 1440 is a 1500 s round paused after 60 s.
    void presets_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<bool>("duringRound");
        QTest::addColumn<qint64>("storedFocus");
        QTest::addColumn<qint64>("storedBreak");
        QTest::addColumn<qint64>("remaining");
        QTest::newRow("focus 0 stores 1") << "focus" << qint64(0) << false << qint64(1) << qint64(5) << qint64(60);
        QTest::newRow("focus 500 stores 240")
            << "focus" << qint64(500) << false << qint64(240) << qint64(5) << qint64(14400);
        QTest::newRow("focus ignored during a round")
            << "focus" << qint64(50) << true << qint64(25) << qint64(5) << qint64(1440);
        QTest::newRow("break 90 stores 60 during a round, the round keeps its length")
            << "break" << qint64(90) << true << qint64(25) << qint64(60) << qint64(1440);
        QTest::newRow("break 0 stores 1") << "break" << qint64(0) << false << qint64(25) << qint64(1) << qint64(1500);
    }

    void presets()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, minutes);
        QFETCH(bool, duringRound);
        QFETCH(qint64, storedFocus);
        QFETCH(qint64, storedBreak);
        QFETCH(qint64, remaining);
        WorkspaceProbe p;
        if (duringRound) {
            p.ws().start();
            p.clock().advance(60s);
            // Paused rather than running: a round in progress blocks a new focus length even while
            // its loop is stopped.
            p.ws().pause();
        }
        p.forget();
        if (operation == QLatin1String("focus"))
            p.ws().setFocusPreset(minutes);
        else
            p.ws().setBreakMinutes(minutes);
        QCOMPARE(p.ws().data().focusMinutes, storedFocus);
        QCOMPARE(p.ws().data().breakMinutes, storedBreak);
        QCOMPARE(p.ws().remainingSeconds(), remaining);
        // A break length is accepted and saved in the middle of a round, since the round on screen
        // does not depend on it.
        const bool ignored = operation == QLatin1String("focus") && duringRound;
        QCOMPARE(p.fileWritten(), !ignored);
        QCOMPARE(p.events, QStringList {}); // lengths never fire the runtime callback
    }

    void applyRemoteTimer_data()
    {
        // An invalid variant stands for a state without a task id. expectedSelection uses the task
        // titles made in the test.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QVariant>("taskID");
        QTest::addColumn<QString>("expectedSelection");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("midSession");
        QTest::addColumn<int>("loops");
        QTest::newRow("idle without task re-selects the first open Today task")
            << "idle" << QVariant() << "first" << false << false << 0;
        // R2 belongs to a known task, yet an idle state naming it does not select it; a running
        // state with the same id does.
        QTest::newRow("idle with a task leaves the selection")
            << "idle" << QVariant("R2") << "chosen" << false << false << 0;
        QTest::newRow("running with an unknown task keeps the selection")
            << "running" << QVariant("R9") << "chosen" << true << true << 1;
        QTest::newRow("running with a known task selects it")
            << "running" << QVariant("R2") << "second" << true << true << 1;
        QTest::newRow("paused stops the loop") << "paused" << QVariant() << "chosen" << false << true << 0;
        QTest::newRow("an unknown status counts as paused")
            << "stopped" << QVariant() << "chosen" << false << true << 0;
    }

    void applyRemoteTimer()
    {
        QFETCH(QString, status);
        QFETCH(QVariant, taskID);
        QFETCH(QString, expectedSelection);
        QFETCH(bool, running);
        QFETCH(bool, midSession);
        QFETCH(int, loops);
        WorkspaceSnapshot s;
        FocusTask done = makeTask(QStringLiteral("done"), today);
        done.completed = true;
        const FocusTask first = makeTask(QStringLiteral("first"), today, QStringLiteral("R1"));
        const FocusTask second = makeTask(QStringLiteral("second"), today, QStringLiteral("R2"));
        const FocusTask chosen = makeTask(QStringLiteral("chosen"), today);
        // done comes first in the list but is completed, so an idle state without a task falls to
        // first. chosen has no service id, so it stays selected only if the selection is left
        // alone.
        s.tasks = { done, first, second, chosen };
        WorkspaceProbe p(s);
        Workspace& w = p.ws();
        w.setActiveTaskID(chosen.id);
        w.start(); // a local loop is running
        QCOMPARE(p.clock().pendingCount(), 1);
        p.events.clear();

        RemoteTimer t = remote(status, 900, optText(taskID));
        // Lengths other than the default 25 and 5, so the checks can tell that they were taken
        // over; 40 × 60 gives the 2400 s.
        t.focusMinutes = 40;
        t.breakMinutes = 10;
        t.durationSeconds = 2400;
        w.applyRemoteTimer(t);
        QCOMPARE(w.running(), running);
        QCOMPARE(w.midSession(), midSession);
        QCOMPARE(w.durationSeconds(), qint64(2400));
        QCOMPARE(w.remainingSeconds(), qint64(900));
        // Idle and paused states must cancel the local loop, and a running one must replace it. A
        // count of 2 would mean both loops are alive.
        QCOMPARE(p.clock().pendingCount(), loops);
        const QMap<QString, QUuid> ids { { "first", first.id }, { "second", second.id }, { "chosen", chosen.id } };
        QCOMPARE(w.activeTaskID(), std::optional<QUuid>(ids.value(expectedSelection)));
        QCOMPARE(w.data().focusMinutes, qint64(40));
        QCOMPARE(w.data().breakMinutes, qint64(10));
        // No echo, no save: the file keeps the old lengths until the next save.
        QCOMPARE(p.events, QStringList {});
        QVERIFY(!p.fileWritten());
        if (running) {
            p.clock().advance(10s);
            QCOMPARE(w.remainingSeconds(), qint64(890));
        }
        // A change unrelated to the timer that saves the workspace, and the lengths held in memory
        // reach the file with it.
        w.addHabit(QStringLiteral("stretch"));
        QCOMPARE(p.savedSnapshot()->focusMinutes, qint64(40));
    }

    void aMirroredRoundFinishedHereRecordsItsRealStart()
    {
        WorkspaceProbe p;
        Workspace& w = p.ws();
        // An older local round leaves its start behind.
        w.start();
        p.clock().advance(120s);
        w.pause();
        p.clock().advance(3600s);
        const Instant mirroredAt = p.clock().now();
        w.applyRemoteTimer(remote(QStringLiteral("running"), 600)); // 900 s in on the other device
        p.clock().advance(600s);
        QVERIFY(w.completedDraft());
        // 1500 - 600 = 900 s had already run when the state arrived, so the start lies 900 s
        // before it. The start left by the local round, 3720 s before it, must not be used.
        QCOMPARE(w.completedDraft()->startedAt, mirroredAt.addingSeconds(-900));
        QCOMPARE(w.completedDraft()->endedAt, mirroredAt.addingSeconds(599.75));
        QCOMPARE(w.completedDraft()->durationSeconds, qint64(1500));
    }

    // Progress is (duration - remaining) / duration, held between 0 and 1: with 59 s left it is
    // 1441 / 1500. A zero duration gives 0 instead of a division by zero. Minutes do not roll over
    // into hours, so four hours show as 240:00.
    void display_data()
    {
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("progress");
        QTest::newRow("negative") << qint64(1500) << qint64(-5) << "00:00" << 1.0;
        QTest::newRow("59 s") << qint64(1500) << qint64(59) << "00:59" << (1441.0 / 1500.0);
        QTest::newRow("90 minutes") << qint64(5400) << qint64(5400) << "90:00" << 0.0;
        QTest::newRow("240 minutes") << qint64(14400) << qint64(14400) << "240:00" << 0.0;
        QTest::newRow("zero duration") << qint64(0) << qint64(0) << "00:00" << 0.0;
        QTest::newRow("remaining over duration") << qint64(60) << qint64(90) << "01:30" << 0.0;
    }

    void display()
    {
        QFETCH(qint64, duration);
        QFETCH(qint64, remaining);
        QFETCH(QString, text);
        QFETCH(double, progress);
        WorkspaceProbe p;
        // Set directly on an idle timer, which allows values that a round does not reach by
        // itself, such as -5.
        p.ws().setDurationSeconds(duration);
        p.ws().setRemainingSeconds(remaining);
        QCOMPARE(p.ws().formattedRemaining(), text);
        QCOMPARE(p.ws().progressFraction(), progress);
    }

    // A tick takes off one second without measuring time: the calls here pass the same instant and
    // still count down. Going from 1 to 0 completes the round and makes the draft.
    void tickOneSecondCountsDown()
    {
        WorkspaceProbe p;
        Workspace& w = p.ws();
        w.tickOneSecond(p.clock().now()); // not running: nothing
        QCOMPARE(w.remainingSeconds(), qint64(1500));
        w.start();
        w.tickOneSecond(p.clock().now());
        QCOMPARE(w.remainingSeconds(), qint64(1499));
        w.setRemainingSeconds(1);
        w.tickOneSecond(p.clock().now());
        QCOMPARE(w.remainingSeconds(), qint64(0));
        QVERIFY(w.completedDraft());
    }

    void destroyedWorkspaceStopsItsLoop()
    {
        FakeClock clock(Instant { WorkspaceProbe::noon });
        {
            // Made without a file path. The inner scope destroys it while its loop still has a
            // callback pending.
            Workspace w(std::nullopt, clock);
            w.start();
            QCOMPARE(clock.pendingCount(), 1);
        }
        clock.advance(10s); // must not touch the destroyed workspace
        QCOMPARE(clock.pendingCount(), 0);
    }

private:
    // Only an invalid variant means no id; a valid one holding an empty text would still be passed
    // on as an id.
    static std::optional<QString> optText(const QVariant& v)
    {
        return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
    }
};

QTEST_GUILESS_MAIN(TestFocusTimer)
#include "TestFocusTimer.moc"
