/*
 * Checks the figures worked out from a workspace snapshot: minutes per day, streak, score and
 * minutes per subject. A test fills a snapshot with local rounds, service figures or both, then
 * calls the functions with a chosen instant and calendar, so the results don't depend on the day
 * the tests run. The local total for today leaves out abandoned rounds and divides the summed
 * seconds, while the week's entries credit each round by itself. Many expectations sit where these
 * rules meet service figures, midnight and clock changes.
 */
#include "StatisticsFixtures.h"
#include "core/workspace/FocusStatistics.h"

#include <QTest>
#include <ctime>

using namespace kavori;
using namespace kavori::test;

namespace {

// Friday 14 March 2025, 10:00 in Berlin.
const Instant now = at(2025, 3, 14, 10, 0);
// Fixed so that weekday labels such as Sat and Fri come out the same on a machine set to another
// language.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// Fills in the calendar and locale the tests share. Offset 0 is the seven days ending on the date
// of when, -1 the seven before them.
std::vector<WeekDayMinutes> week(const WorkspaceSnapshot& s, qint64 offset = 0, Instant when = now)
{
    return weekDaysMinutes(s, offset, when, berlinCalendar(), english);
}

// The week at offset 0 ends today, so its last entry is today's.
qint64 todayEntry(const WorkspaceSnapshot& s)
{
    const auto days = week(s);
    return days.back().minutes;
}

// Reduces the entries to their dates, so one comparison covers the window's length, its order and
// both ends.
QStringList keys(const std::vector<WeekDayMinutes>& days)
{
    QStringList out;
    for (const auto& d : days)
        out.append(d.dateKey);
    return out;
}

} // namespace

class TestFocusStatistics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The same rounds give two different totals. localToday skips abandoned rounds and divides the
    // summed seconds, so two rounds of 90 s are 180 / 60 = 3. weekToday takes the whole minutes of
    // each round, at least 1, abandoned or not, so the same two rounds are 1 + 1 = 2.
    void minuteRules_data()
    {
        QTest::addColumn<QList<qint64>>("seconds");
        QTest::addColumn<QList<bool>>("abandoned");
        QTest::addColumn<qint64>("localToday");
        QTest::addColumn<qint64>("weekToday");
        QTest::newRow("two rounds of 90 s")
            << QList<qint64> { 90, 90 } << QList<bool> { false, false } << qint64(3) << qint64(2);
        QTest::newRow("30 s round") << QList<qint64> { 30 } << QList<bool> { false } << qint64(0) << qint64(1);
        QTest::newRow("zero seconds") << QList<qint64> { 0 } << QList<bool> { false } << qint64(0) << qint64(1);
        QTest::newRow("abandoned 25 min") << QList<qint64> { 1500 } << QList<bool> { true } << qint64(0) << qint64(25);
        // Local: (1500 + 59) / 60 = 25, with the abandoned 600 s left out. Week: 25 + 10 + 1 = 36,
        // the 59 s round counting as a whole minute.
        QTest::newRow("mixed") << QList<qint64> { 1500, 600, 59 } << QList<bool> { false, true, false } << qint64(25)
                               << qint64(36);
    }

    void minuteRules()
    {
        QFETCH(QList<qint64>, seconds);
        QFETCH(QList<bool>, abandoned);
        QFETCH(qint64, localToday);
        QFETCH(qint64, weekToday);
        WorkspaceSnapshot s;
        for (qsizetype i = 0; i < seconds.size(); ++i)
            s.records.push_back(focusRound(at(2025, 3, 14, 8, int(i)), seconds[i], "Read", abandoned[i]));
        // A round of yesterday and one of tomorrow never count as today.
        s.records.push_back(focusRound(at(2025, 3, 13, 23, 59, 59), 3600));
        // Midnight belongs to the day it begins, so a round ending at exactly 00:00 on the 15th is
        // already tomorrow's.
        s.records.push_back(focusRound(at(2025, 3, 15, 0, 0), 3600));
        QCOMPARE(localTodayMinutes(s, now, berlinCalendar()), localToday);
        // With no service figures in the snapshot, todayFocusMinutes has only the local total to
        // go by.
        QCOMPARE(todayFocusMinutes(s, now, berlinCalendar()), localToday);
        QCOMPARE(todayEntry(s), weekToday);
    }

    // A day shows the largest of its local minutes, the service's days entry and its heatmap
    // entry. The last row would show 90 if they were added up.
    void serviceFiguresRaiseDays_data()
    {
        QTest::addColumn<qint64>("localMinutes");
        QTest::addColumn<qint64>("daysValue"); // -1: no entry
        QTest::addColumn<qint64>("heatmapValue");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("service larger") << qint64(25) << qint64(40) << qint64(-1) << qint64(40);
        QTest::newRow("local larger") << qint64(50) << qint64(40) << qint64(-1) << qint64(50);
        QTest::newRow("heatmap larger") << qint64(25) << qint64(30) << qint64(45) << qint64(45);
        QTest::newRow("heatmap only") << qint64(0) << qint64(-1) << qint64(12) << qint64(12);
        QTest::newRow("never added") << qint64(30) << qint64(30) << qint64(30) << qint64(30);
    }

    void serviceFiguresRaiseDays()
    {
        QFETCH(qint64, localMinutes);
        QFETCH(qint64, daysValue);
        QFETCH(qint64, heatmapValue);
        QFETCH(qint64, shown);
        WorkspaceSnapshot s;
        if (localMinutes > 0)
            s.records.push_back(focusRound(at(2025, 3, 12, 9), localMinutes * 60));
        // These figures are dated 14 March, so the service's minutes for the 12th can reach the
        // result only through the maps set below.
        s.stats = stats(at(2025, 3, 14, 0), 0, 2);
        if (daysValue >= 0)
            s.stats->days = QMap<QString, qint64> { { "2025-03-12", daysValue } };
        if (heatmapValue >= 0)
            s.stats->heatmap = QMap<QString, qint64> { { "2025-03-12", heatmapValue } };
        const auto days = week(s);
        // The week runs from the 8th to the 14th, so index 4 is the 12th; the month starts on the
        // 1st, so there the same day is index 11.
        QCOMPARE(days[4].dateKey, QStringLiteral("2025-03-12"));
        QCOMPARE(days[4].minutes, shown);
        const auto month = monthDaysMinutes(s, 0, now, berlinCalendar());
        QCOMPARE(month[11].dateKey, QStringLiteral("2025-03-12"));
        QCOMPARE(month[11].minutes, shown);
    }

    void todayAndStreakWithServiceFigures()
    {
        WorkspaceSnapshot s;
        s.records.push_back(focusRound(at(2025, 3, 14, 9), 20 * 60));
        // Yesterday's figures: their today minutes are ignored, their streak is not.
        s.stats = stats(at(2025, 3, 13, 0), 90, 6);
        QCOMPARE(todayFocusMinutes(s, now, berlinCalendar()), qint64(20));
        QCOMPARE(streakDays(s, now, berlinCalendar()), qint64(6));
        // Today's figures: the larger figure wins.
        s.stats->day = at(2025, 3, 14, 0);
        // The larger of 20 local and 90 service minutes. With only 5 service minutes, below, the
        // local 20 wins again.
        QCOMPARE(todayFocusMinutes(s, now, berlinCalendar()), qint64(90));
        s.stats->todayMinutes = 5;
        QCOMPARE(todayFocusMinutes(s, now, berlinCalendar()), qint64(20));
        // A service streak of 0 holds even with focus today.
        s.stats->streak = 0;
        QCOMPARE(streakDays(s, now, berlinCalendar()), qint64(0));
    }

    // An empty snapshot still yields seven dated entries for the week, all of them zero, with the
    // last marked as today; the subject list, by contrast, is empty.
    void nothingRecorded()
    {
        const WorkspaceSnapshot s;
        QCOMPARE(streakDays(s, now, berlinCalendar()), qint64(0));
        QCOMPARE(focusScore(s, now, berlinCalendar()), qint64(0));
        QCOMPARE(localTodayMinutes(s, now, berlinCalendar()), qint64(0));
        const auto days = week(s);
        QCOMPARE(days.size(), size_t(7));
        QCOMPARE(keys(days),
            QStringList(
                { "2025-03-08", "2025-03-09", "2025-03-10", "2025-03-11", "2025-03-12", "2025-03-13", "2025-03-14" }));
        for (size_t i = 0; i < days.size(); ++i) {
            QCOMPARE(days[i].minutes, qint64(0));
            QCOMPARE(days[i].isToday, i == 6);
        }
        QCOMPARE(days.front().label, QStringLiteral("Sat"));
        QCOMPARE(days.back().label, QStringLiteral("Fri"));
        QVERIFY(focusMinutesBySubject(s, 30, now, berlinCalendar()).empty());
    }

    // Without service figures the streak here is 1 or 0 and depends on today: with yesterday's
    // hour in the list and one minute today it is 1, not 2.
    void streakWithoutServiceFigures()
    {
        WorkspaceSnapshot s;
        s.records.push_back(focusRound(at(2025, 3, 13, 9), 3600)); // yesterday only
        QCOMPARE(streakDays(s, now, berlinCalendar()), qint64(0));
        s.records.push_back(focusRound(at(2025, 3, 14, 9), 60));
        QCOMPARE(streakDays(s, now, berlinCalendar()), qint64(1));
        // A round under a minute today is no focus minute yet.
        s.records.back().seconds = 59;
        QCOMPARE(streakDays(s, now, berlinCalendar()), qint64(0));
    }

    // The score is 70 × week / goal + 30 × streak / 7, rounded, and stops at 100. Half the goal
    // with a streak of 3 gives 35 + 12.86 = 47.86, shown as 48. A streak of 1 alone gives 4.29,
    // shown as 4.
    void score_data()
    {
        QTest::addColumn<qint64>("goal");
        QTest::addColumn<qint64>("weekMinutes");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<qint64>("score");
        QTest::newRow("half goal, streak 3") << qint64(300) << qint64(150) << qint64(3) << qint64(48);
        // A goal of 0 or less counts as 30, which also avoids dividing by zero: -5 with 15 minutes
        // gives 70 × 15 / 30 = 35, the same as a goal of 30.
        QTest::newRow("goal 0 counts as 30") << qint64(0) << qint64(30) << qint64(0) << qint64(70);
        QTest::newRow("negative goal") << qint64(-5) << qint64(15) << qint64(0) << qint64(35);
        QTest::newRow("goal 30") << qint64(30) << qint64(15) << qint64(0) << qint64(35);
        QTest::newRow("goal 31") << qint64(31) << qint64(31) << qint64(0) << qint64(70);
        QTest::newRow("streak only") << qint64(300) << qint64(0) << qint64(7) << qint64(30);
        QTest::newRow("all capped") << qint64(300) << qint64(6000) << qint64(40) << qint64(100);
        QTest::newRow("streak 1") << qint64(300) << qint64(0) << qint64(1) << qint64(4);
        // 70 × 1 / 140 is exactly a half, which goes up to 1.
        QTest::newRow("rounds half up") << qint64(140) << qint64(1) << qint64(0) << qint64(1); // 0.5
        // Figures below zero take nothing away: the score stays at 0 and never turns negative
        // here.
        QTest::newRow("negative service figures") << qint64(300) << qint64(-600) << qint64(-3) << qint64(0);
    }

    void score()
    {
        QFETCH(qint64, goal);
        QFETCH(qint64, weekMinutes);
        QFETCH(qint64, streak);
        QFETCH(qint64, score);
        WorkspaceSnapshot s;
        s.weeklyGoalMinutes = goal;
        s.stats = stats(at(2025, 3, 14, 0), 0, streak);
        // 10 March lies inside the seven days ending on the 14th, so this one service entry makes
        // up the whole week's total.
        s.stats->days = QMap<QString, qint64> { { "2025-03-10", weekMinutes } };
        QCOMPARE(focusScore(s, now, berlinCalendar()), score);
    }

    // Both parts of the score come from the local round: 25 minutes towards the goal and a streak
    // of 1. The 300 is the goal a new snapshot starts with.
    void firstRoundWithoutServiceFigures()
    {
        WorkspaceSnapshot s;
        s.records.push_back(focusRound(at(2025, 3, 14, 9), 25 * 60));
        // 70 × 25/300 + 30 × 1/7 = 5.83 + 4.29
        QCOMPARE(focusScore(s, now, berlinCalendar()), qint64(10));
    }

    // A week offset moves the window by seven days: -1 is 1 to 7 March and 1 is 15 to 21 March,
    // where the 18th is index 3.
    void otherWeeks()
    {
        WorkspaceSnapshot s;
        s.records.push_back(focusRound(at(2025, 3, 7, 9), 600));
        s.stats = stats(at(2025, 3, 14, 0), 0, 1);
        s.stats->heatmap = QMap<QString, qint64> { { "2025-03-18", 33 } };
        const auto before = week(s, -1);
        QCOMPARE(before.size(), size_t(7));
        QCOMPARE(before.back().dateKey, QStringLiteral("2025-03-07"));
        QCOMPARE(before.back().minutes, qint64(10));
        for (const auto& d : before)
            QVERIFY(!d.isToday);
        const auto after = week(s, 1);
        QCOMPARE(after.front().dateKey, QStringLiteral("2025-03-15"));
        QCOMPARE(after.back().dateKey, QStringLiteral("2025-03-21"));
        QCOMPARE(after[3].minutes, qint64(33)); // only the service names a future day
        // An offset too far for any calendar falls back to the week ending today.
        QCOMPARE(keys(week(s, std::numeric_limits<qint64>::max())), keys(week(s)));
    }

    // The day count and first date come from the calendar month that the offset reaches. 31
    // January plus one month is February with its 28 days and does not spill over into March.
    void months_data()
    {
        QTest::addColumn<Instant>("when");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstKey");
        QTest::addColumn<int>("todayDay"); // 0: not this month
        QTest::newRow("leap February") << at(2024, 2, 10) << qint64(0) << 29 << "2024-02-01" << 10;
        QTest::newRow("next month") << at(2024, 2, 10) << qint64(1) << 31 << "2024-03-01" << 0;
        QTest::newRow("January 31 plus one month") << at(2025, 1, 31) << qint64(1) << 28 << "2025-02-01" << 0;
        QTest::newRow("a year back") << at(2025, 3, 14) << qint64(-12) << 31 << "2024-03-01" << 0;
        QTest::newRow("across the year") << at(2025, 1, 5) << qint64(-1) << 31 << "2024-12-01" << 0;
        // March 2025 loses an hour on the 30th, and 23:30 on the 31st must still land on day 31.
        QTest::newRow("month with the DST change") << at(2025, 3, 31, 23, 30) << qint64(0) << 31 << "2025-03-01" << 31;
    }

    void months()
    {
        QFETCH(Instant, when);
        QFETCH(qint64, offset);
        QFETCH(int, count);
        QFETCH(QString, firstKey);
        QFETCH(int, todayDay);
        WorkspaceSnapshot s;
        // 120 seconds ending at when itself, so the month that holds today shows 2 minutes on that
        // day, and the other months show 0 throughout.
        s.records.push_back(focusRound(when, 120));
        const auto days = monthDaysMinutes(s, offset, when, berlinCalendar());
        QCOMPARE(int(days.size()), count);
        QCOMPARE(days.front().dateKey, firstKey);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(days[size_t(i)].day, qint64(i + 1));
            QCOMPARE(days[size_t(i)].isToday, i + 1 == todayDay);
            QCOMPARE(days[size_t(i)].minutes, qint64(i + 1 == todayDay ? 2 : 0));
        }
    }

    // Unlike the week, which falls back to the current one, a month offset beyond the calendar
    // gives no entries, so callers must be ready for an empty list.
    void monthOffsetOutOfRange()
    {
        QVERIFY(monthDaysMinutes(WorkspaceSnapshot(), qint64(1) << 40, now, berlinCalendar()).empty());
    }

    // A round finds its task by title, whatever the case, and the first task with that title gives
    // the subject. Chemistry gets 30 minutes and 90 seconds, shown as 31. General gets 20 from the
    // empty label and 5 from the blank project. Focus gets the 10 of a label no task has, although
    // that round was abandoned. The largest subject comes first.
    void subjects()
    {
        WorkspaceSnapshot s;
        s.tasks.push_back(task("Organic Chemistry", "Chemistry"));
        s.tasks.push_back(task("organic chemistry", "Second task with that title"));
        s.tasks.push_back(task("Blank subject", "   "));
        s.records.push_back(focusRound(at(2025, 3, 13), 30 * 60, "ORGANIC chemistry"));
        s.records.push_back(focusRound(at(2025, 3, 12), 90, "Organic Chemistry"));
        s.records.push_back(focusRound(at(2025, 3, 12), 20 * 60, ""));
        s.records.push_back(focusRound(at(2025, 3, 12), 5 * 60, "Blank subject"));
        s.records.push_back(focusRound(at(2025, 3, 11), 10 * 60, "A passing thought", true));
        s.records.push_back(focusRound(at(2025, 2, 1), 600 * 60, "Organic Chemistry")); // outside the window
        const auto subjects = focusMinutesBySubject(s, 30, now, berlinCalendar());
        const std::vector<SubjectMinutes> expected = { { "Chemistry", 31 }, { "General", 25 }, { "Focus", 10 } };
        QCOMPARE(subjects, expected);
    }

    void subjectWindowIsRollingCalendarDays()
    {
        // Summer time starts on 30 March: seven calendar days before 1 April 12:00 are 167 hours.
        const Instant tuesday = at(2025, 4, 1, 12, 0);
        WorkspaceSnapshot s;
        // Seven fixed days of 24 hours would reach back to 11:00 on 25 March and let this 11:30
        // round in. The calendar cutoff is 12:00, and the next round, ending exactly on it,
        // counts.
        s.records.push_back(focusRound(at(2025, 3, 25, 11, 30), 600, "Early"));
        s.records.push_back(focusRound(at(2025, 3, 25, 12, 0), 600, "On the cutoff"));
        s.tasks.push_back(task("On the cutoff", "Inside"));
        s.tasks.push_back(task("Early", "Outside"));
        const auto subjects = focusMinutesBySubject(s, 7, tuesday, berlinCalendar());
        QCOMPARE(subjects, (std::vector<SubjectMinutes> { { "Inside", 10 } }));
    }

    void dstWeek()
    {
        // The week of the spring change: 30 March has 23 hours.
        const Instant tuesday = at(2025, 4, 1, 12, 0);
        WorkspaceSnapshot s;
        // 10 + 20 + 5 = 35 minutes for the 30th, though that day is an hour short; the round
        // ending at midnight belongs to the 31st.
        s.records.push_back(focusRound(at(2025, 3, 30, 0, 30), 60 * 10));
        s.records.push_back(focusRound(at(2025, 3, 30, 3, 30), 60 * 20)); // just after the skipped hour
        s.records.push_back(focusRound(at(2025, 3, 30, 23, 59, 59), 60 * 5));
        s.records.push_back(focusRound(at(2025, 3, 31, 0, 0), 60 * 7));
        s.records.push_back(focusRound(at(2025, 3, 25, 23, 59, 59), 60 * 100)); // the day before the window
        const auto days = week(s, 0, tuesday);
        QCOMPARE(keys(days),
            QStringList(
                { "2025-03-26", "2025-03-27", "2025-03-28", "2025-03-29", "2025-03-30", "2025-03-31", "2025-04-01" }));
        QCOMPARE(days[4].minutes, qint64(35));
        QCOMPARE(days[5].minutes, qint64(7));
        QCOMPARE(days[0].minutes, qint64(0));
        QCOMPARE(days[4].label, QStringLiteral("Sun"));

        // The autumn change: 26 October has 25 hours, the repeated hour counts once per round.
        const Instant monday = at(2025, 10, 27, 9, 0);
        WorkspaceSnapshot autumn;
        // Berlin's clocks show 02:30 twice that night, so two instants an hour apart share one
        // wall-clock time. Both belong to the 26th, as does the round at 23:59: 3 × 10 = 30
        // minutes.
        const Instant firstTwoThirty = at(2025, 10, 26, 2, 30);
        autumn.records.push_back(focusRound(firstTwoThirty, 600));
        autumn.records.push_back(focusRound(firstTwoThirty.addingSeconds(3600), 600)); // the second 02:30
        autumn.records.push_back(focusRound(at(2025, 10, 26, 23, 59), 600));
        const auto autumnDays = week(autumn, 0, monday);
        QCOMPARE(autumnDays[5].dateKey, QStringLiteral("2025-10-26"));
        QCOMPARE(autumnDays[5].minutes, qint64(30));
        QCOMPARE(autumnDays[6].minutes, qint64(0));
    }

    // Calls the functions without a calendar, so the time zone of the process decides which day a
    // round belongs to.
    void followsTheSystemZoneByDefault()
    {
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", "Asia/Tokyo");
        // The C library keeps the zone it last read until tzset makes it read TZ again. The same
        // call follows once TZ is put back, so later code sees the old zone.
        tzset();
        WorkspaceSnapshot s;
        // 16:30 UTC is 01:30 the next day in Tokyo.
        const Instant utcNow = Instant::fromDateTime(QDateTime(QDate(2025, 3, 14), QTime(16, 30), Qt::UTC));
        // 15:30 UTC is 00:30 on the 15th in Tokyo and counts as today; 14:30 UTC is 23:30 on the
        // 14th and does not. The total is therefore 10 minutes, not 25.
        s.records.push_back(
            focusRound(Instant::fromDateTime(QDateTime(QDate(2025, 3, 14), QTime(15, 30), Qt::UTC)), 600));
        s.records.push_back(
            focusRound(Instant::fromDateTime(QDateTime(QDate(2025, 3, 14), QTime(14, 30), Qt::UTC)), 900));
        QCOMPARE(localTodayMinutes(s, utcNow), qint64(10));
        QCOMPARE(weekDaysMinutes(s, 0, utcNow).back().dateKey, QStringLiteral("2025-03-15"));
        // A null array means TZ was not set at all, which differs from being set to nothing, so
        // the variable is removed again.
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        tzset();
    }
};

// Runs the slots under a core application, without a display. The generated meta-object code is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFocusStatistics)
#include "TestFocusStatistics.moc"
