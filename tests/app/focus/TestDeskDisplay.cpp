/*
 * Checks the formulas behind the desk display: its colours, burn-in shift, dimming, goals, rounds,
 * texts, progress and sizes. They are called directly with plain values, and the current time is
 * passed in where it matters, so no widget, clock or workspace is involved. The tables sit on the
 * edges of each rule, where a wrong comparison or rounding would show.
 */
#include "app/focus/DeskDisplayFormulas.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>

using namespace kavori;

namespace {

// Leaves the task unscheduled when no time is given, which differs from being scheduled at 0.
FocusTask scheduled(const QString& title, std::optional<double> at, bool completed = false)
{
    FocusTask task = test::makeTask(title);
    task.completed = completed;
    if (at)
        task.scheduledAt = Instant { *at };
    return task;
}

} // namespace

class TestDeskDisplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void palette_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("night");
        // Night runs up to but not including 6 and begins again at 20, so 5 and 20 are night while
        // 6 and 19 are day. A dark appearance counts as night at any hour, as the noon row shows.
        QTest::newRow("05") << 5 << false << true;
        QTest::newRow("06") << 6 << false << false;
        QTest::newRow("19") << 19 << false << false;
        QTest::newRow("20") << 20 << false << true;
        QTest::newRow("noon dark") << 12 << true << true;
        QTest::newRow("midnight") << 0 << false << true;
    }

    void palette()
    {
        QFETCH(int, hour);
        QFETCH(bool, dark);
        QFETCH(bool, night);
        QCOMPARE(desk::isNight(hour, dark), night);
    }

    void burnInShift_data()
    {
        QTest::addColumn<qint64>("minute");
        QTest::addColumn<QPoint>("shift");
        QTest::newRow("m 0") << qint64(0) << QPoint(-6, -5);
        QTest::newRow("m 10") << qint64(10) << QPoint(-1, 1);
        // The shift jumps instead of creeping: from minute 0 to minute 1 it moves from (-6, -5) to
        // (1, 0).
        QTest::newRow("m 1") << qint64(1) << QPoint(1, 0);
    }

    void burnInShift()
    {
        QFETCH(qint64, minute);
        QFETCH(QPoint, shift);
        QCOMPARE(desk::burnInShift(minute), shift);
    }

    void shiftStaysInRange()
    {
        // Takes 200 consecutive minutes around a count of 29 million, or 1.74 billion seconds
        // after 1970, so the range is checked for large numbers and not just for the small ones in
        // the table.
        for (qint64 m = 29'000'000; m < 29'000'000 + 200; ++m) {
            const QPoint s = desk::burnInShift(m);
            QVERIFY(s.x() >= -6 && s.x() <= 6 && s.y() >= -5 && s.y() <= 5);
        }
        QCOMPARE(desk::minutesSince1970(Instant::fromUnixSeconds(600)), 10);
        // Minutes are cut off, not rounded: 659.9 seconds is still minute 10.
        QCOMPARE(desk::minutesSince1970(Instant::fromUnixSeconds(659.9)), 10);
    }

    void dimming()
    {
        const Instant touch { 1000 };
        // Exactly 60 seconds after the last touch the display is still bright; it dims once more
        // than that has passed.
        QVERIFY(!desk::isDimmed(Instant { 1060 }, touch));
        QVERIFY(desk::isDimmed(Instant { 1061 }, touch));
        QVERIFY(!desk::isDimmed(touch, touch));
    }

    void dailyGoal_data()
    {
        QTest::addColumn<qint64>("weekly");
        QTest::addColumn<qint64>("daily");
        // A seventh of the weekly goal, cut to whole minutes and never below 15: 300 / 7 gives 42,
        // and 104 / 7 gives 14, which is raised to 15. From 105 on the division itself reaches the
        // minimum.
        QTest::newRow("300") << qint64(300) << qint64(42);
        QTest::newRow("104") << qint64(104) << qint64(15);
        QTest::newRow("105") << qint64(105) << qint64(15);
        QTest::newRow("112") << qint64(112) << qint64(16);
        QTest::newRow("0") << qint64(0) << qint64(15);
    }

    void dailyGoal()
    {
        QFETCH(qint64, weekly);
        QFETCH(qint64, daily);
        QCOMPARE(desk::dailyGoalMinutes(weekly), daily);
        // The text must show the same rounded goal, so 300 a week reads "7 of 42 min today".
        QCOMPARE(desk::minutesText(7, weekly), QStringLiteral("7 of %1 min today").arg(daily));
    }

    void rounds_data()
    {
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<bool>("inRound");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<qint64>("dots");
        // The number starts at 1 even when nothing has been done, while the dots count finished
        // rounds only.
        QTest::newRow("none idle") << qint64(0) << false << qint64(1) << qint64(0);
        QTest::newRow("first round") << qint64(0) << true << qint64(1) << qint64(0);
        QTest::newRow("one done idle") << qint64(1) << false << qint64(1) << qint64(1);
        // A running round counts as the next one: with one done and one running the number is 2,
        // but only one dot is filled.
        QTest::newRow("one done second running") << qint64(1) << true << qint64(2) << qint64(1);
        QTest::newRow("three done fourth running") << qint64(3) << true << qint64(4) << qint64(3);
        // Rounds come in sets of four, so the fourth finished round clears the dots and begins
        // again at 1.
        QTest::newRow("four done wraps") << qint64(4) << false << qint64(1) << qint64(0);
    }

    void rounds()
    {
        QFETCH(qint64, completed);
        QFETCH(bool, inRound);
        QFETCH(qint64, number);
        QFETCH(qint64, dots);
        const desk::RoundsRow row = desk::roundsRow(completed, inRound);
        QCOMPARE(row.number, number);
        QCOMPARE(row.filledDots, dots);
    }

    void statusText_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("midSession");
        QTest::addColumn<bool>("isBreak");
        QTest::addColumn<std::optional<QString>>("task");
        QTest::addColumn<QString>("text");
        const std::optional<QString> essay = QStringLiteral("Essay");
        // Whether the timer runs is decided first: a stopped one shows "paused" in mid-session and
        // the invitation to start otherwise, for breaks as well as for focus.
        QTest::newRow("paused") << false << true << false << essay << "Paused · click to resume";
        QTest::newRow("paused break") << false << true << true << essay << "Paused · click to resume";
        QTest::newRow("idle") << false << false << false << essay << "Click or press Space to start";
        QTest::newRow("idle break") << false << false << true << essay << "Click or press Space to start";
        // During a break the advice takes precedence over the task's name, although a task is
        // given here.
        QTest::newRow("break") << true << true << true << essay << "Break · stand up, look away";
        QTest::newRow("task") << true << true << false << essay << "Essay";
        // Without a task a running round falls back to a plain word, so the line is not left
        // empty.
        QTest::newRow("no task") << true << true << false << std::optional<QString>() << "Focus";
    }

    void statusText()
    {
        QFETCH(bool, running);
        QFETCH(bool, midSession);
        QFETCH(bool, isBreak);
        QFETCH(std::optional<QString>, task);
        QFETCH(QString, text);
        QCOMPARE(desk::statusText(running, midSession, isBreak, task), text);
    }

    void progressBar()
    {
        QCOMPARE(desk::progress(true, 1500, 1500), 0.0);
        QCOMPARE(desk::progressWidth(500, 0.0), 0.0);
        // One second of 1500 is a fraction of about 0.00067, or a third of a unit on a bar 500
        // wide. It is raised to 4 so that the start can be seen, while a fraction of exactly 0
        // keeps a width of 0.
        const double justStarted = desk::progress(true, 1499, 1500);
        QVERIFY(justStarted > 0);
        QCOMPARE(desk::progressWidth(500, justStarted), 4.0);
        QCOMPARE(desk::progress(false, 10, 1500), 0.0);
        // A length of zero must not lead to a division by zero; it counts as complete.
        QCOMPARE(desk::progress(true, 0, 0), 1.0);
        // More time left than the round is long would give a negative fraction, so it is held at
        // 0.
        QCOMPARE(desk::progress(true, 3000, 1500), 0.0);
        QCOMPARE(desk::progressWidth(500, 0.5), 250.0);
    }

    void nextTask()
    {
        // The first four entries each fail for a different reason: completed, in the past, due
        // exactly now and not scheduled. A task has to lie strictly in the future to count as
        // next.
        const double now = 1000;
        const std::vector<FocusTask> tasks {
            scheduled(QStringLiteral("done"), 1100, true),
            scheduled(QStringLiteral("past"), 900),
            scheduled(QStringLiteral("exactly now"), now),
            scheduled(QStringLiteral("unscheduled"), std::nullopt),
            scheduled(QStringLiteral("first at 1200"), 1200),
            scheduled(QStringLiteral("second at 1200"), 1200),
            scheduled(QStringLiteral("later"), 5000),
        };
        const auto next = deskNextTask(tasks, Instant { now });
        QVERIFY(next);
        // Two tasks share the time 1200; the one earlier in the list wins.
        QCOMPARE(next->task.title, QStringLiteral("first at 1200"));
        QCOMPARE(next->at, Instant { 1200 });
        // With no candidate left the result is empty and does not fall back to an overdue task.
        QCOMPARE(deskNextTask({ tasks[0], tasks[1], tasks[2] }, Instant { now }), std::nullopt);
    }

    void hintsAndWidths()
    {
        QCOMPARE(desk::clickHint(true, true), QStringLiteral("Click to pause · Esc to close"));
        QCOMPARE(desk::clickHint(false, true), QStringLiteral("Click to resume · Esc to close"));
        QCOMPARE(desk::clickHint(false, false), QStringLiteral("Click to start · Esc to close"));
        // A width of 560 itself still uses the narrow layout.
        QVERIFY(!desk::isWide(560));
        QVERIFY(desk::isWide(561));
        // A tiny window still gets a size of 72. At a width of 1000 the height decides between the
        // other two: 500 gives 260, and 1000 gives 340.
        QCOMPARE(desk::timeFontSize(100, 100), 72.0);
        QCOMPARE(desk::timeFontSize(1000, 500), 260.0);
        QCOMPARE(desk::timeFontSize(1000, 1000), 340.0);
    }
};

QTEST_GUILESS_MAIN(TestDeskDisplay)
#include "TestDeskDisplay.moc"
