// The calendar tab's day model: the seven days, the tasks of a day, the blocks with their clamping
// and order, the free-hour test, the summary, the default slot, the current-time line, the block
// geometry and the texts. Time zone, "now" and locale are handed in.
#include "app/planning/calendar/CalendarDay.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>
#include <QTimeZone>

using namespace kavori;
using namespace kavori::calendarDay;

namespace {

// A zone with summer time is used on purpose: it ends on 25 October 2026, inside the week some
// tests look at. It stands before the calendar, which is built from it.
const QTimeZone berlin("Europe/Berlin");
const DayCalendar calendar(berlin);
const QLocale english(QLocale::English, QLocale::UnitedStates);

// Reads the time as wall-clock time in Berlin, so the tables can give plain hours.
Instant at(QDate date, QTime time)
{
    return Instant::fromDateTime(QDateTime(date, time, berlin));
}

const QDate day(2026, 12, 11); // a Friday

// Leaves the due date alone, so the day a task belongs to follows from its scheduled time unless a
// test sets a due date as well.
FocusTask scheduled(const QString& title, QTime time, std::optional<qint64> estimate, QDate on = day)
{
    FocusTask t = test::makeTask(title);
    t.scheduledAt = at(on, time);
    t.estimatedMinutes = estimate;
    return t;
}

// The tables keep estimates in int columns, where INT_MIN marks a missing one. Zero and negative
// numbers cannot do that job, as they are tested as real estimates.
std::optional<qint64> estimateFrom(int minutes)
{
    return minutes == INT_MIN ? std::nullopt : std::optional<qint64>(minutes);
}

// Must stay the same value that estimateFrom() tests for.
constexpr int none = INT_MIN;

} // namespace

// Each test builds its tasks and its "now" from fixed dates and calls the functions directly, so
// results do not depend on the machine's clock or zone. Times are minutes since midnight: the
// timeline runs from 480 (08:00) to 1320 (22:00).
class TestCalendarDay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Offset 3 from 14:20 keeps the time of day, also across the end of summer time.
    void weekDaysStartTodayAndKeepTheTimeOfDay()
    {
        // On Friday 14:20 is 12:20 UTC, on Monday it is 13:20 UTC. Adding three times 24 hours
        // would land on 13:20 local time, so the days must be counted in the calendar.
        const Instant now = at(QDate(2026, 10, 23), QTime(14, 20));
        const std::vector<DayEntry> days = weekDays(now, calendar, english);
        QCOMPARE(days.size(), size_t(7));
        QCOMPARE(days[0].key, QStringLiteral("2026-10-23"));
        QCOMPARE(days[0].shortDay, QStringLiteral("Fri"));
        QCOMPARE(days[3].offset, 3);
        QCOMPARE(days[3].key, QStringLiteral("2026-10-26"));
        QCOMPARE(days[3].shortDay, QStringLiteral("Mon"));
        QCOMPARE(days[3].dayNum, QStringLiteral("26"));
        QCOMPARE(calendar.dateTime(days[3].date).time(), QTime(14, 20));
        QCOMPARE(days[6].key, QStringLiteral("2026-10-29"));
        // The selection is held within the strip.
        QCOMPARE(selectedDay(days, 9).offset, 6);
        QCOMPARE(selectedDay(days, -2).offset, 0);
    }

    // The start is held between 480 and 1305, so at least a quarter of an hour fits before the end
    // at 1320. The duration is the estimate, at least 15, or 30 without one, and is kept even when
    // the end is cut.
    void blocksAreClamped_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("estimate");
        QTest::addColumn<qint64>("startMinutes");
        QTest::addColumn<qint64>("endMinutes");
        QTest::addColumn<qint64>("duration");
        // The real end would be 08:00. The block is moved down, not cut: 480 + 45 = 525.
        QTest::newRow("07:15 45m: drawn from 08:00") << QTime(7, 15) << 45 << qint64(480) << qint64(525) << qint64(45);
        QTest::newRow("09:30 45m") << QTime(9, 30) << 45 << qint64(570) << qint64(615) << qint64(45);
        // 23:30 is minute 1410, held at 1305. 1305 + 30 = 1335 is then cut to 1320, while the
        // duration stays 30.
        QTest::newRow("23:30 no estimate: 21:45")
            << QTime(23, 30) << none << qint64(1305) << qint64(1320) << qint64(30);
        QTest::newRow("23:30 90m keeps 90") << QTime(23, 30) << 90 << qint64(1305) << qint64(1320) << qint64(90);
        // 1290 + 120 = 1410 passes the end and is cut to 1320.
        QTest::newRow("21:30 120m: end capped") << QTime(21, 30) << 120 << qint64(1290) << qint64(1320) << qint64(120);
        QTest::newRow("estimate 10 gives 15") << QTime(10, 0) << 10 << qint64(600) << qint64(615) << qint64(15);
        QTest::newRow("estimate 15") << QTime(10, 0) << 15 << qint64(600) << qint64(615) << qint64(15);
        // The minimum is not a grid: 16 is kept and not rounded to a multiple of 15.
        QTest::newRow("estimate 16") << QTime(10, 0) << 16 << qint64(600) << qint64(616) << qint64(16);
        QTest::newRow("estimate 0 gives 15") << QTime(10, 0) << 0 << qint64(600) << qint64(615) << qint64(15);
        QTest::newRow("negative gives 15") << QTime(10, 0) << -40 << qint64(600) << qint64(615) << qint64(15);
        // Start plus duration no longer fits an int, so the sum has to be made in 64 bits before
        // it is cut to 1320.
        QTest::newRow("huge estimate") << QTime(10, 0) << INT_MAX << qint64(600) << qint64(1320) << qint64(INT_MAX);
    }
    void blocksAreClamped()
    {
        QFETCH(QTime, time);
        QFETCH(int, estimate);
        QFETCH(qint64, startMinutes);
        QFETCH(qint64, endMinutes);
        QFETCH(qint64, duration);
        const FocusTask task = scheduled(QStringLiteral("Essay"), time, estimateFrom(estimate));
        // The day is given as a moment at 08:00 whatever the task's time is: what counts is the
        // date it falls on.
        const auto blocks = scheduledBlocks({ task }, at(day, QTime(8, 0)), calendar);
        QCOMPARE(blocks.size(), size_t(1));
        QCOMPARE(blocks[0].startMinutes, startMinutes);
        QCOMPARE(blocks[0].endMinutes, endMinutes);
        QCOMPARE(blocks[0].durationMinutes, duration);
        // Moving the block affects the drawing only, so texts can still show when the task really
        // starts.
        QCOMPARE(blocks[0].start, *task.scheduledAt); // the real start is kept
    }

    // Overlapping blocks are neither merged nor moved; order is by real start, stable on ties.
    void blocksSortByRealStartAndOverlap()
    {
        // Both of these are drawn from 08:00, so sorting by the drawn start would leave them in
        // the order given, late before early.
        const FocusTask late = scheduled(QStringLiteral("late"), QTime(7, 30), 30);
        const FocusTask early = scheduled(QStringLiteral("early"), QTime(7, 0), 30);
        const FocusTask tieA = scheduled(QStringLiteral("tie A"), QTime(10, 0), 15);
        const FocusTask tieB = scheduled(QStringLiteral("tie B"), QTime(10, 0), 10);
        const FocusTask otherDay = scheduled(QStringLiteral("tomorrow"), QTime(10, 0), 15, day.addDays(1));
        FocusTask done = scheduled(QStringLiteral("done"), QTime(12, 0), 60);
        done.completed = true;
        // Handed over out of order, with tie A before tie B. That is the order the equal starts
        // must keep.
        const auto blocks
            = scheduledBlocks({ late, tieA, otherDay, tieB, done, early }, at(day, QTime(17, 0)), calendar);
        QStringList order;
        for (const auto& b : blocks)
            order << b.task.title;
        QCOMPARE(order, QStringList({ "early", "late", "tie A", "tie B", "done" }));
        QCOMPARE(blocks[0].startMinutes, blocks[1].startMinutes); // both drawn at 08:00
        QCOMPARE(blocks[2].startMinutes, blocks[3].startMinutes); // both at 10:00, one over the other
        // An estimate of 10 counts as 15, so the two tied blocks cover the same stretch.
        QCOMPARE(blocks[3].durationMinutes, 15);
    }

    // An hour is taken when a block covers some part of it between its start and its end, the end
    // itself not included. The busy column lists the taken hours.
    void freeHours_data()
    {
        QTest::addColumn<QList<QTime>>("starts");
        QTest::addColumn<QList<int>>("estimates");
        QTest::addColumn<QList<int>>("busy");
        QTest::newRow("no blocks") << QList<QTime> {} << QList<int> {} << QList<int> {};
        QTest::newRow("10:00 15m") << QList<QTime> { QTime(10, 0) } << QList<int> { 15 } << QList<int> { 10 };
        // 10:45 to 11:15 touches two hours, though it is only half an hour long.
        QTest::newRow("10:45 30m") << QList<QTime> { QTime(10, 45) } << QList<int> { 30 } << QList<int> { 10, 11 };
        QTest::newRow("09:30 to 10:15") << QList<QTime> { QTime(9, 30) } << QList<int> { 45 } << QList<int> { 9, 10 };
        // A block that ends on the hour leaves the next one free.
        QTest::newRow("ends at 11:00") << QList<QTime> { QTime(10, 0) } << QList<int> { 60 } << QList<int> { 10 };
        QTest::newRow("20:00 60m: last hour free")
            << QList<QTime> { QTime(20, 0) } << QList<int> { 60 } << QList<int> { 20 };
        // The end is cut at 22:00, so 21 is the last hour taken.
        QTest::newRow("21:30 past 22:00") << QList<QTime> { QTime(21, 30) } << QList<int> { 120 } << QList<int> { 21 };
        // The drawn place counts, not the real one: 480 + 90 = 570, so 08:00 to 09:30 takes hours
        // 8 and 9, although the task itself is over by 07:30.
        QTest::newRow("06:00 90m drawn from 08:00")
            << QList<QTime> { QTime(6, 0) } << QList<int> { 90 } << QList<int> { 8, 9 };
        // 13:00 to 14:00 and 13:30 to 14:30 share hour 13, which is listed once.
        QTest::newRow("overlapping") << QList<QTime> { QTime(13, 0), QTime(13, 30) } << QList<int> { 60, 60 }
                                     << QList<int> { 13, 14 };
    }
    void freeHours()
    {
        QFETCH(QList<QTime>, starts);
        QFETCH(QList<int>, estimates);
        QFETCH(QList<int>, busy);
        std::vector<FocusTask> tasks;
        for (qsizetype i = 0; i < starts.size(); ++i)
            tasks.push_back(scheduled(QStringLiteral("b%1").arg(i), starts[i], estimates[i]));
        const auto blocks = scheduledBlocks(tasks, at(day, QTime(12, 0)), calendar);
        QList<int> taken;
        // The 14 rows of the timeline, the last one starting at 21:00.
        for (int h = 8; h <= 21; ++h) {
            if (!isHourFree(h, blocks))
                taken << h;
        }
        QCOMPARE(taken, busy);
    }

    // Free minutes over the 14 rows from 08:00 to 22:00, never below 0.
    void summaryOverTheWindow_data()
    {
        QTest::addColumn<QList<int>>("estimates");
        QTest::addColumn<qint64>("scheduled");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<QString>("text");
        // 14 rows of 60 minutes make 840. The range in the text names the first and the last row
        // by their starting times.
        QTest::newRow("none") << QList<int> {} << qint64(0) << qint64(840)
                              << QStringLiteral("0m scheduled \u00b7 14h 0m free (08:00\u201321:00)");
        // 840 - 210 = 630, written as 10h 30m. The scheduled part stays in minutes, however large.
        QTest::newRow("120 + 90") << QList<int> { 120, 90 } << qint64(210) << qint64(630)
                                  << QStringLiteral("210m scheduled \u00b7 10h 30m free (08:00\u201321:00)");
        // 5 is raised to 15 and the missing estimate counts 30, together 45. 840 - 45 = 795, or
        // 13h 15m.
        QTest::newRow("small ones count 15 or 30")
            << QList<int> { 5, none } << qint64(45) << qint64(795)
            << QStringLiteral("45m scheduled \u00b7 13h 15m free (08:00\u201321:00)");
        // 840 - 900 would be -60 and is held at 0, while the scheduled sum is shown in full.
        QTest::newRow("900 in all") << QList<int> { 450, 450 } << qint64(900) << qint64(0)
                                    << QStringLiteral("900m scheduled \u00b7 0h 0m free (08:00\u201321:00)");
    }
    void summaryOverTheWindow()
    {
        QFETCH(QList<int>, estimates);
        // This local variable hides the helper of the same name, so the helper is called with a
        // leading "::" below.
        QFETCH(qint64, scheduled);
        QFETCH(qint64, free);
        QFETCH(QString, text);
        std::vector<FocusTask> tasks;
        for (int e : estimates) {
            // Every block at 09:00: overlaps count in full.
            tasks.push_back(::scheduled(QStringLiteral("t"), QTime(9, 0), estimateFrom(e)));
        }
        const DaySummary s = summary(scheduledBlocks(tasks, at(day, QTime(12, 0)), calendar));
        QCOMPARE(s.scheduledMinutes, scheduled);
        QCOMPARE(s.freeMinutes, free);
        QCOMPARE(summaryText(s), text);
    }

    // A completed block counts in the summary but not on the chip; a task due on the day and
    // scheduled on another is listed but is neither a block nor unscheduled.
    void tasksOfADay()
    {
        const Instant now = at(day, QTime(9, 0));
        const auto days = weekDays(now, calendar, english);
        FocusTask done = scheduled(QStringLiteral("done"), QTime(10, 0), 60);
        done.completed = true;
        // Due on the first day but placed two days later, which sets the two dates of a task
        // against each other.
        FocusTask dueElsewhere = scheduled(QStringLiteral("moved"), QTime(10, 0), 30, day.addDays(2));
        dueElsewhere.dueDate = days[0].key;
        const FocusTask due = test::makeTask(QStringLiteral("due"), days[0].key);
        const FocusTask later = test::makeTask(QStringLiteral("later"), days[1].key);
        const FocusTask noDate = test::makeTask(QStringLiteral("no date"));
        const std::vector<FocusTask> tasks { done, dueElsewhere, due, later, noDate };

        // The list takes in tasks placed on the day and tasks due on it, completed ones too, in
        // the order they were given.
        const auto today = dayTasks(tasks, days[0], calendar);
        QStringList titles;
        for (const auto& t : today)
            titles << t.title;
        QCOMPARE(titles, QStringList({ "done", "moved", "due" }));
        // "moved" and "due" count, "done" does not because it is completed.
        QCOMPARE(openTaskCount(tasks, days[0], calendar), 2);
        QCOMPARE(openTaskCount(tasks, days[1], calendar), 1);
        QCOMPARE(openTaskCount(tasks, days[2], calendar), 1); // "moved" stands on its block's day
        // Only the placed time makes a block, so "moved" has none today in spite of its due date.
        const auto blocks = scheduledBlocks(tasks, days[0].date, calendar);
        QCOMPARE(blocks.size(), size_t(1));
        QCOMPARE(blocks[0].task.title, QStringLiteral("done"));
        QCOMPARE(summary(blocks).scheduledMinutes, 60);
        // Works on the day's list, not on all tasks. "moved" drops out because it has a time, even
        // though that time is on another day.
        const auto unscheduled = unscheduledForDay(today);
        QCOMPARE(unscheduled.size(), size_t(1));
        QCOMPARE(unscheduled[0].title, QStringLiteral("due"));
    }

    // A placed task belongs to the day its time falls on in the calendar's zone: the last
    // moment before midnight and midnight itself fall apart, also on the day summer time ends.
    void placedTaskDayAtMidnight_data()
    {
        QTest::addColumn<QDate>("on");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("dayOffset"); // from the week's first day, 2026-10-23
        const QDate start(2026, 10, 23);
        QTest::newRow("just before midnight") << start << QTime(23, 59, 59, 999) << 0;
        QTest::newRow("midnight") << start.addDays(1) << QTime(0, 0) << 1;
        // This day has 25 hours in Berlin. Measuring days as 24 hours from a midnight would push
        // its last hour into the next one.
        QTest::newRow("summer time ends, just before midnight") << QDate(2026, 10, 25) << QTime(23, 59, 59) << 2;
        QTest::newRow("after summer time ends, midnight") << QDate(2026, 10, 26) << QTime(0, 0) << 3;
        // 02:30 happens twice on this date. Whichever of the two is meant, the day is the same.
        QTest::newRow("the repeated hour") << QDate(2026, 10, 25) << QTime(2, 30) << 2;
    }

    void placedTaskDayAtMidnight()
    {
        QFETCH(QDate, on);
        QFETCH(QTime, time);
        QFETCH(int, dayOffset);
        const auto days = weekDays(at(QDate(2026, 10, 23), QTime(12, 0)), calendar, english);
        const std::vector<FocusTask> tasks { scheduled(QStringLiteral("placed"), time, 30, on) };
        // Checks the whole week and not just the expected day, so a task that showed up on two
        // days, or on none, would fail.
        for (const DayEntry& d : days) {
            const bool expected = d.offset == dayOffset;
            QCOMPARE(dayTasks(tasks, d, calendar).size(), size_t(expected ? 1 : 0));
            QCOMPARE(openTaskCount(tasks, d, calendar), expected ? 1 : 0);
            // The list, the count on the chip and the single test must agree on each day.
            QCOMPARE(belongsToDay(tasks[0], d, calendar), expected);
        }
    }

    // For today the slot is the next hour after the current one, held between 8 and 21. For
    // another day it is 9, whatever the time is now.
    void defaultSlotHour_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("hour");
        QTest::newRow("14:35 today") << QTime(14, 35) << 0 << 15;
        // The next hour would be 7, which lies before the first row.
        QTest::newRow("06:10 today") << QTime(6, 10) << 0 << 8;
        QTest::newRow("20:15 today") << QTime(20, 15) << 0 << 21;
        // The next hour would be 22, which has no row of its own, so the last row is taken.
        QTest::newRow("21:30 today") << QTime(21, 30) << 0 << 21;
        QTest::newRow("22:40 today") << QTime(22, 40) << 0 << 21;
        QTest::newRow("tomorrow") << QTime(14, 35) << 1 << 9;
    }
    void defaultSlotHour()
    {
        QFETCH(QTime, now);
        QFETCH(int, offset);
        QFETCH(int, hour);
        const Instant n = at(day, now);
        const auto days = weekDays(n, calendar, english);
        // The namespace is spelled out because this test method has the same name and would hide
        // the function.
        QCOMPARE(calendarDay::defaultSlotHour(days[size_t(offset)].date, n, calendar), hour);
        // The slot is that hour of the chosen day, minute 0.
        QCOMPARE(calendar.dateTime(slotDate(days[size_t(offset)].date, hour, calendar)),
            QDateTime(day.addDays(offset), QTime(hour, 0), berlin));
    }

    void currentTimeLine_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("minute"); // -1: no line
        QTest::newRow("07:59") << QTime(7, 59) << 0 << -1;
        QTest::newRow("08:00") << QTime(8, 0) << 0 << 480;
        QTest::newRow("14:20") << QTime(14, 20) << 0 << 860;
        // The end of the window is included: 22:00 still has a line, one minute later there is
        // none.
        QTest::newRow("22:00 on the bottom edge") << QTime(22, 0) << 0 << 1320;
        QTest::newRow("22:01") << QTime(22, 1) << 0 << -1;
        // The time is within the window, but the day shown is not today.
        QTest::newRow("another chip") << QTime(14, 20) << 2 << -1;
    }
    void currentTimeLine()
    {
        QFETCH(QTime, now);
        QFETCH(int, offset);
        QFETCH(int, minute);
        const Instant n = at(day, now);
        const auto days = weekDays(n, calendar, english);
        // The missing value is turned into -1 to fit the int column. No real minute in the window
        // can be confused with it.
        QCOMPARE(currentTimeMinute(days[size_t(offset)].date, n, calendar).value_or(-1), minute);
        // The offset lies 7 above the minute's own position, so at 22:00 adding 7 gives the grid's
        // full height: 840 minutes at 56 per hour are 784.
        if (minute == 1320)
            QCOMPARE(currentTimeOffset(minute) + 7, TimelineGrid().height());
    }

    // An hour is 56 high. The top is the drawn start on that scale plus 2, the height is the
    // duration on that scale minus 4 but at least 34.
    void blockGeometry_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("estimate");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        // One hour below 08:00: 56 + 2 = 58, and 56 - 4 = 52.
        QTest::newRow("09:00 60m") << QTime(9, 0) << 60 << 58.0 << 52.0;
        // 40 minutes come to about 33.3 and are raised to 34. One minute more, in the next row,
        // gives about 34.3 and is the first to pass the minimum.
        QTest::newRow("40m is 34 high") << QTime(9, 0) << 40 << 58.0 << 34.0;
        QTest::newRow("41m") << QTime(9, 0) << 41 << 58.0 << 56.0 * 41 / 60 - 4;
        QTest::newRow("10m block") << QTime(10, 0) << 10 << 114.0 << 34.0;
        // 82 and 96 below the 784-high grid.
        QTest::newRow("21:30 120m") << QTime(21, 30) << 120 << 758.0 << 108.0;
        // 21:45 is 825 minutes into the window: 825 * 56 / 60 + 2 = 772.
        QTest::newRow("23:00 120m from 21:45") << QTime(23, 0) << 120 << 772.0 << 108.0;
    }
    void blockGeometry()
    {
        QFETCH(QTime, time);
        QFETCH(int, estimate);
        QFETCH(double, top);
        QFETCH(double, height);
        const auto blocks
            = scheduledBlocks({ scheduled(QStringLiteral("x"), time, estimate) }, at(day, time), calendar);
        QCOMPARE(blockTop(blocks[0]), top);
        // The full duration sets the height, not the end cut at 22:00, which is why late blocks
        // reach below the grid.
        QCOMPARE(blockHeight(blocks[0].durationMinutes), height);
    }

    void texts()
    {
        const auto days = weekDays(at(day, QTime(9, 0)), calendar, english);
        QCOMPARE(timelineTitle(days[0]), QStringLiteral("Fri 11 \u00b7 Day timeline"));
        QCOMPARE(unscheduledHeading(days[1]), QStringLiteral("Due Sat 12 (unscheduled)"));
        QCOMPARE(weekHeading(days[0], 0), QStringLiteral("Fri 11 \u00b7 0 tasks"));
        // One task is the single case without the plural "s"; 0 takes it.
        QCOMPARE(weekHeading(days[0], 1), QStringLiteral("Fri 11 \u00b7 1 task"));
        QCOMPARE(hourLabel(8), QStringLiteral("08:00"));
        QCOMPARE(freeSlotRange(9), QStringLiteral("09:00 \u2013 10:00"));
        // The end is simply the next hour, so the last slot names 22:00 although no row starts
        // there.
        QCOMPARE(freeSlotRange(21), QStringLiteral("21:00 \u2013 22:00"));
        QCOMPARE(modeLabel(CalendarMode::dayTimeline), QStringLiteral("Day timeline"));
        QCOMPARE(modeLabel(CalendarMode::week), QStringLiteral("Week"));

        // The detail line gives the real time, also when the block was drawn from 08:00.
        FocusTask inbox = scheduled(QStringLiteral("a"), QTime(7, 15), 10);
        // "Inbox" is left out of the detail line below, while a project with another name is added
        // at its end.
        inbox.project = QStringLiteral("Inbox");
        FocusTask chem = scheduled(QStringLiteral("b"), QTime(9, 30), 45);
        chem.project = QStringLiteral("Chemistry");
        const auto blocks = scheduledBlocks({ inbox, chem }, days[0].date, calendar);
        // The expected times are taken from QLocale itself, so the test does not depend on the
        // exact characters it puts between time and AM.
        const QString early = english.toString(QTime(7, 15), QLocale::ShortFormat);
        const QString half = english.toString(QTime(9, 30), QLocale::ShortFormat);
        // The block gives 15m for an estimate of 10, because it shows the duration after the
        // minimum was applied.
        QCOMPARE(blockDetail(blocks[0], calendar, english), early + QStringLiteral(" \u00b7 15m"));
        QCOMPARE(blockDetail(blocks[1], calendar, english), half + QStringLiteral(" \u00b7 45m \u00b7 Chemistry"));
        // The week list writes the estimate as stored (30 without one), no minimum.
        QCOMPARE(weekRowDetail(inbox, calendar, english), early + QStringLiteral(" \u00b7 10m"));
        // Without an estimate the week list falls back to 30, the same default the blocks use.
        chem.estimatedMinutes.reset();
        QCOMPARE(weekRowDetail(chem, calendar, english), half + QStringLiteral(" \u00b7 30m"));
        // A task that was not placed has no time to write, so there is no detail at all.
        QVERIFY(!weekRowDetail(test::makeTask(QStringLiteral("c")), calendar, english));
        // A locale whose short style has seconds still writes hours and minutes only.
        QCOMPARE(timeOfDay(at(day, QTime(14, 20, 31)), calendar, QLocale::c()), QStringLiteral("14:20"));
        // The hour keeps its leading zero.
        QCOMPARE(timeOfDay(at(day, QTime(9, 5)), calendar, QLocale(QLocale::German)), QStringLiteral("09:05"));
    }
};

// Nothing is drawn here: the geometry is checked as numbers, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestCalendarDay)
#include "TestCalendarDay.moc"
