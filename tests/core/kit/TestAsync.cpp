/*
 * Checks cancellable coroutine work: TaskHandle starts it and sleepFor() suspends it on a clock.
 * Work runs inside start() up to its first real wait, and advancing the FakeClock resumes it
 * before advance() returns, so those results can be checked at once. Cancelling during a sleep
 * takes the timer off the clock immediately but resumes the work on a later turn of the event
 * loop, which is why those cases use QTRY macros. A sleep yields true when its delay passed and
 * false when it was stopped.
 */
#include "core/kit/Async.h"
#include "tests/support/FakeClock.h"

#include <QTest>

using namespace kavori;
using namespace std::chrono_literals;

class TestAsync : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sleepEndsWhenTheClockPassesTheDelay()
    {
        test::FakeClock clock;
        std::optional<bool> slept;
        const TaskHandle task = TaskHandle::start(
            [&](std::stop_token stop) -> QCoro::Task<> { slept = co_await sleepFor(clock, 350ms, stop); });
        // One millisecond short of the delay; the next advance lands exactly on 350 ms, which
        // already counts as passed.
        clock.advance(349ms);
        QVERIFY(!slept);
        QVERIFY(task.isRunning());
        clock.advance(1ms);
        QCOMPARE(slept, std::optional<bool>(true));
        QVERIFY(!task.isRunning());
        QCOMPARE(clock.pendingCount(), 0);
    }

    void cancelledSleepEndsOnTheNextTurnWithoutWaiting()
    {
        test::FakeClock clock;
        std::optional<bool> slept;
        const TaskHandle task = TaskHandle::start(
            [&](std::stop_token stop) -> QCoro::Task<> { slept = co_await sleepFor(clock, 30s, stop); });
        task.cancel();
        QVERIFY(!slept); // the canceller is not re-entered
        QTRY_COMPARE(slept, std::optional<bool>(false));
        QVERIFY(task.isCancelled());
        QCOMPARE(clock.pendingCount(), 0); // the timer went with it
    }

    // Whoever cancels may take the clock away before the sleep wakes: the sleep is done with its
    // clock when cancel() returns.
    void cancelledSleepLeavesItsClockAtOnce()
    {
        // Held by pointer so that the clock can be destroyed while the work is still waiting to be
        // resumed.
        auto clock = std::make_unique<test::FakeClock>();
        std::optional<bool> slept;
        const TaskHandle task = TaskHandle::start(
            [&](std::stop_token stop) -> QCoro::Task<> { slept = co_await sleepFor(*clock, 30s, stop); });
        QCOMPARE(clock->pendingCount(), 1);
        task.cancel();
        QCOMPARE(clock->pendingCount(), 0);
        clock.reset();
        QTRY_COMPARE(slept, std::optional<bool>(false));
        QVERIFY(!task.isRunning());
    }

    // Cancelling does not unwind the coroutine. The first sleep ends by the clock, the second is
    // cut short, and the third starts with the stop already requested, so the loop finishes
    // although the clock never moves again. Work that should do less after a cancel must look at
    // the result of its sleep.
    void cancelledWorkRunsItsRemainingStepsAtOnce()
    {
        test::FakeClock clock;
        QList<bool> results;
        const TaskHandle task = TaskHandle::start([&](std::stop_token stop) -> QCoro::Task<> {
            for (int i = 0; i < 3; ++i)
                results << co_await sleepFor(clock, 2s, stop);
        });
        clock.advance(2s);
        task.cancel();
        QTRY_VERIFY(!task.isRunning());
        QCOMPARE(results, (QList<bool> { true, false, false }));
    }

    // A coroutine lambda reads its captures through the lambda object, not from the coroutine's
    // frame, so start() has to keep that object alive after the statement that created it.
    void capturesOutliveTheStartCall()
    {
        test::FakeClock clock;
        QString seen;
        TaskHandle task;
        {
            const QString local = QStringLiteral("kept");
            task = TaskHandle::start([&clock, &seen, local](std::stop_token stop) -> QCoro::Task<> {
                co_await sleepFor(clock, 1s, stop);
                seen = local; // the lambda object (and this capture) lives until the work ends
            });
        }
        clock.advance(1s);
        QCOMPARE(seen, QStringLiteral("kept"));
    }

    void finishedWaitsForTheWork()
    {
        test::FakeClock clock;
        const TaskHandle work
            = TaskHandle::start([&](std::stop_token stop) -> QCoro::Task<> { co_await sleepFor(clock, 5s, stop); });
        bool awaited = false;
        // The handle is captured by value: a copy refers to the same work, and awaiting it through
        // the copy ends when that work does, within the same advance().
        const TaskHandle waiter = TaskHandle::start([&, work](std::stop_token) -> QCoro::Task<> {
            co_await work.finished();
            awaited = true;
        });
        clock.advance(4s);
        QVERIFY(!awaited);
        clock.advance(1s);
        QVERIFY(awaited);
        QVERIFY(!waiter.isRunning());
    }

    // A default-made handle has no work: cancel() does nothing, and finished() completes without
    // suspending, so the waiter is done before start() returns.
    void emptyHandle()
    {
        const TaskHandle none;
        none.cancel();
        QVERIFY(!none.isRunning());
        QVERIFY(!none.isCancelled());
        bool done = false;
        const TaskHandle waiter = TaskHandle::start([&](std::stop_token) -> QCoro::Task<> {
            co_await none.finished();
            done = true;
        });
        QVERIFY(done);
    }

    void alreadyStoppedSleepDoesNotSchedule()
    {
        test::FakeClock clock;
        std::stop_source source;
        source.request_stop();
        std::optional<bool> slept;
        // Ignores the task's own token and sleeps on one that was stopped beforehand. The result
        // is there without a turn of the event loop, and no timer is ever put on the clock.
        const TaskHandle task = TaskHandle::start(
            [&](std::stop_token) -> QCoro::Task<> { slept = co_await sleepFor(clock, 1s, source.get_token()); });
        QCOMPARE(slept, std::optional<bool>(false));
        QCOMPARE(clock.pendingCount(), 0);
    }

    void realClockSleeps()
    {
        bool slept = false;
        const TaskHandle task = TaskHandle::start(
            [&](std::stop_token stop) -> QCoro::Task<> { slept = co_await sleepFor(Clock::system(), 20ms, stop); });
        // The system clock needs a running event loop to fire; QTRY_VERIFY spins it until the
        // sleep ends or its timeout is reached.
        QTRY_VERIFY(slept);
    }
};

QTEST_GUILESS_MAIN(TestAsync)
#include "TestAsync.moc"
