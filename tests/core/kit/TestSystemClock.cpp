#include "core/kit/SystemClock.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <memory>

using namespace kavori;
using namespace std::chrono_literals;

class TestSystemClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Short waits and long ones (which count a suspend too) run their call once, after the
    // delay; a cancelled wait and one whose context is gone never do.
    void waitsRunOnceUnlessCancelledOrTheirContextIsGone_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("short") << 300;
        QTest::newRow("long") << 2000;
    }

    void waitsRunOnceUnlessCancelledOrTheirContextIsGone()
    {
        QFETCH(int, delayMs);
        SystemClock clock;
        QObject owner;
        auto goneOwner = std::make_unique<QObject>();
        int ran = 0, cancelledRan = 0, goneRan = 0;
        qint64 ranAfterMs = -1;
        QElapsedTimer elapsed;
        elapsed.start();
        clock.schedule(std::chrono::milliseconds(delayMs), &owner, [&] {
            ++ran;
            ranAfterMs = elapsed.elapsed();
        });
        const Clock::TimerId cancelled
            = clock.schedule(std::chrono::milliseconds(delayMs), &owner, [&] { ++cancelledRan; });
        clock.schedule(std::chrono::milliseconds(delayMs), goneOwner.get(), [&] { ++goneRan; });
        clock.cancel(cancelled);
        goneOwner.reset();
        QTRY_COMPARE_WITH_TIMEOUT(ran, 1, delayMs + 5000);
        QVERIFY2(ranAfterMs >= delayMs - 1, qPrintable(QString::number(ranAfterMs)));
        // Long enough for a second call or a late one of the others to show.
        QTest::qWait(300);
        QCOMPARE(ran, 1);
        QCOMPARE(cancelledRan, 0);
        QCOMPARE(goneRan, 0);
        // Cancelling a wait that already ran, or twice, is harmless.
        clock.cancel(cancelled);
    }

    // Many long waits at once (a reminder per task, say) all run, in the order of their ends.
    void manyLongWaitsRunInTheOrderOfTheirEnds()
    {
        SystemClock clock;
        QObject owner;
        QList<int> ran;
        // Each end counted from the first call, so a stall of the loaded machine between two calls
        // cannot swap two ends 5 ms apart; every wait stays a long one (2 s or more).
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        for (int i = 199; i >= 0; --i)
            clock.schedule(
                std::chrono::milliseconds(2500 + 5 * i - sinceFirst.elapsed()), &owner, [&ran, i] { ran.append(i); });
        QTRY_COMPARE_WITH_TIMEOUT(ran.size(), 200, 10000);
        QList<int> inOrder;
        for (int i = 0; i < 200; ++i)
            inOrder.append(i);
        QCOMPARE(ran, inOrder);
    }

    // Two waits due together, each cancelling the other: whichever runs first, the other never
    // does, though it was due already.
    void aWaitCancelsAnotherAlreadyDue()
    {
        SystemClock clock;
        QObject owner;
        int ran = 0;
        Clock::TimerId first = 0, second = 0;
        first = clock.schedule(2000ms, &owner, [&] {
            ++ran;
            clock.cancel(second);
        });
        second = clock.schedule(2000ms, &owner, [&] {
            ++ran;
            clock.cancel(first);
        });
        // Both are due before the event loop looks again.
        QThread::msleep(2200);
        QTRY_VERIFY_WITH_TIMEOUT(ran > 0, 5000);
        QTest::qWait(300);
        QCOMPARE(ran, 1);
    }
};

QTEST_GUILESS_MAIN(TestSystemClock)
#include "TestSystemClock.moc"
