/*
 * Checks the seven-day summary that last7DaysSummary() computes from a workspace snapshot. Each
 * test fills a snapshot with focus rounds, service figures or tasks, passes it through review()
 * with a fixed instant and the Berlin calendar, and compares days, counts and best day. Days run
 * from oldest at index 0 to today at index 6, and many checks rely on that position. The cases
 * concentrate on edges: the first and last moment of the window, rounding to minutes, local
 * against service figures, ties, and days of 23 or 25 hours.
 */
#include "StatisticsFixtures.h"
#include "core/workspace/WeeklyReview.h"

#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Friday 14 March 2025, 10:00 in Berlin.
const Instant now = at(2025, 3, 14, 10, 0);

// Uses the fixed Friday unless a test passes another instant, so the window is normally 8 to 14
// March, cut at midnight in Berlin.
WeeklyReviewSummary review(const WorkspaceSnapshot& s, Instant when = now)
{
    return last7DaysSummary(s, when, berlinCalendar());
}

// Reduces the summary to its minutes, oldest day first, so one comparison covers the whole week.
QList<qint64> minutes(const WeeklyReviewSummary& summary)
{
    QList<qint64> out;
    for (const auto& d : summary.days)
        out.append(d.minutes);
    return out;
}

} // namespace

class TestWeeklyReview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyWorkspace()
    {
        // Labels stay English whatever the interface language.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The summary must be computed while German is the default locale. The default is set to C
        // before any comparison, because a failing QCOMPARE returns at once and would leave German
        // in force for later tests.
        const WeeklyReviewSummary summary = review(WorkspaceSnapshot());
        QLocale::setDefault(QLocale::c());
        QCOMPARE(summary.days.size(), size_t(7));
        QStringList labels, keys;
        for (const auto& d : summary.days) {
            labels.append(d.label);
            keys.append(d.dayKey);
        }
        QCOMPARE(labels, QStringList({ "Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri" }));
        QCOMPARE(keys,
            QStringList(
                { "2025-03-08", "2025-03-09", "2025-03-10", "2025-03-11", "2025-03-12", "2025-03-13", "2025-03-14" }));
        for (size_t i = 0; i < 7; ++i) {
            QCOMPARE(summary.days[i].minutes, qint64(0));
            QCOMPARE(summary.days[i].isToday, i == 6);
        }
        // Copies only the days into a default summary, so the comparison covers all the remaining
        // fields at once.
        WeeklyReviewSummary expected;
        expected.days = summary.days;
        QCOMPARE(summary, expected); // every count 0, no best day
    }

    void windowBoundsAndRounds()
    {
        WorkspaceSnapshot s;
        s.records.push_back(focusRound(at(2025, 3, 15, 0, 0), 3600)); // start of tomorrow: out
        s.records.push_back(focusRound(at(2025, 3, 8, 0, 0), 600)); // start of six days ago: in
        s.records.push_back(focusRound(at(2025, 3, 7, 23, 59, 59), 600)); // the day before: out
        // Each of these rounds alone is less than a minute; 59 + 59 = 118 s gives 1, so seconds
        // are summed per day before dividing.
        s.records.push_back(focusRound(at(2025, 3, 10, 9), 59));
        s.records.push_back(focusRound(at(2025, 3, 10, 11), 59)); // two of 59 s: one minute
        s.records.push_back(focusRound(at(2025, 3, 11, 9), 1500, "Gave up", true)); // abandoned: nothing
        s.records.push_back(focusRound(at(2025, 3, 14, 9, 59), 1510));
        const WeeklyReviewSummary summary = review(s);
        QCOMPARE(minutes(summary), (QList<qint64> { 10, 0, 1, 0, 0, 0, 25 }));
        // One round on 8 March, two on the 10th and one on the 14th. Rounds shorter than a minute
        // count in full.
        QCOMPARE(summary.completedRounds, qint64(4));
        // The total adds the days' whole minutes: 10 + 1 + 25 = 36. Dividing all 2228 seconds at
        // once would give 37.
        QCOMPARE(summary.totalFocusMinutes, qint64(36));
        QCOMPARE(summary.activeDaysCount, qint64(3));
        QCOMPARE(summary.bestDayLabel, std::optional<QString>(QStringLiteral("Fri")));
        QCOMPARE(summary.bestDayMinutes, qint64(25));
    }

    // The larger of the local and service minutes is shown, never their sum: 30 and 30 stay 30. An
    // entry in days hides the heatmap for that date, even a larger one, so 10 beats 90.
    void serviceFigures_data()
    {
        QTest::addColumn<qint64>("local");
        QTest::addColumn<qint64>("days"); // -1: no entry
        QTest::addColumn<qint64>("heatmap");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("local above service") << qint64(40) << qint64(25) << qint64(-1) << qint64(40);
        QTest::newRow("service above local") << qint64(40) << qint64(55) << qint64(-1) << qint64(55);
        QTest::newRow("days win over a larger heatmap") << qint64(0) << qint64(10) << qint64(90) << qint64(10);
        QTest::newRow("heatmap when days lack the day") << qint64(5) << qint64(-1) << qint64(20) << qint64(20);
        QTest::newRow("never added") << qint64(30) << qint64(30) << qint64(-1) << qint64(30);
    }

    void serviceFigures()
    {
        QFETCH(qint64, local);
        QFETCH(qint64, days);
        QFETCH(qint64, heatmap);
        QFETCH(qint64, shown);
        WorkspaceSnapshot s;
        // A local value of 0 means no record at all, not a round of zero length.
        if (local > 0)
            s.records.push_back(focusRound(at(2025, 3, 12, 9), local * 60));
        s.stats = stats(at(2025, 3, 14, 0), 0, 3);
        // The entry lies outside the window. It makes the map exist while lacking 12 March, so the
        // heatmap row tests a missing date, not a missing map.
        s.stats->days = QMap<QString, qint64> { { "2025-03-01", 1 } };
        if (days >= 0)
            s.stats->days->insert("2025-03-12", days);
        if (heatmap >= 0)
            s.stats->heatmap = QMap<QString, qint64> { { "2025-03-12", heatmap } };
        // Index 4 is 12 March, counted from 8 March at index 0.
        QCOMPARE(review(s).days[4].minutes, shown);
    }

    void todayMinutesOnlyFromToday()
    {
        WorkspaceSnapshot s;
        s.records.push_back(focusRound(at(2025, 3, 14, 9), 600));
        // The 90 minutes belong to the day before, so today shows only its local 600 s, or 10
        // minutes. Once the figures are dated today, the larger 90 wins.
        s.stats = stats(at(2025, 3, 13, 0), 90, 3); // yesterday's figures
        QCOMPARE(review(s).days.back().minutes, qint64(10));
        s.stats->day = at(2025, 3, 14, 0);
        QCOMPARE(review(s).days.back().minutes, qint64(90));
        // Only today's entry takes the service's today figure.
        QCOMPARE(review(s).days[5].minutes, qint64(0));
    }

    void bestDayTiesGoToTheOlderDay()
    {
        WorkspaceSnapshot s;
        // Thursday is added before Monday and both reach 20 minutes, so Monday wins by date and
        // not by its place in the records.
        s.records.push_back(focusRound(at(2025, 3, 13, 9), 1200));
        s.records.push_back(focusRound(at(2025, 3, 10, 9), 1200));
        s.records.push_back(focusRound(at(2025, 3, 11, 9), 600));
        const WeeklyReviewSummary summary = review(s);
        QCOMPARE(summary.bestDayLabel, std::optional<QString>(QStringLiteral("Mon")));
        QCOMPARE(summary.bestDayMinutes, qint64(20));
    }

    // Overdue means open and due before today, however long ago; due today or no due date doesn't
    // count. Finished tasks count whatever their date, and a finished one is never overdue.
    void tasks()
    {
        WorkspaceSnapshot s;
        s.tasks.push_back(task("Due today", "A", false, "2025-03-14"));
        s.tasks.push_back(task("Due yesterday", "A", false, "2025-03-13"));
        s.tasks.push_back(task("Long overdue", "A", false, "2024-01-01"));
        s.tasks.push_back(task("Done and overdue", "A", true, "2025-03-01"));
        s.tasks.push_back(task("Done long ago", "A", true));
        s.tasks.push_back(task("No due date", "A"));
        s.tasks.push_back(task("Tomorrow", "A", false, "2025-03-15"));
        const WeeklyReviewSummary summary = review(s);
        QCOMPARE(summary.completedTasksCount, qint64(2));
        QCOMPARE(summary.overdueTasksCount, qint64(2));
    }

    void dstWeek()
    {
        // Tuesday 1 April 2025: the window holds 30 March, the 23-hour day of the spring change.
        const Instant tuesday = at(2025, 4, 1, 8, 0);
        WorkspaceSnapshot s;
        s.records.push_back(focusRound(at(2025, 3, 26, 0, 0), 60 * 4)); // first moment of the window
        s.records.push_back(focusRound(at(2025, 3, 30, 1, 59, 59), 60 * 10)); // before the skipped hour
        s.records.push_back(focusRound(at(2025, 3, 30, 3, 0), 60 * 20)); // after it
        // Guards against steps of 24 hours: counted that way from midnight on 30 March, the day
        // would end at 01:00 on the 31st and swallow these 7 minutes.
        s.records.push_back(focusRound(at(2025, 3, 31, 0, 0), 60 * 7));
        s.records.push_back(focusRound(at(2025, 4, 2, 0, 0), 60 * 99)); // start of tomorrow
        const WeeklyReviewSummary summary = review(s, tuesday);
        QCOMPARE(summary.days.front().dayKey, QStringLiteral("2025-03-26"));
        QCOMPARE(summary.days[4].dayKey, QStringLiteral("2025-03-30"));
        QCOMPARE(summary.days[4].label, QStringLiteral("Sun"));
        // 30 March gets 10 + 20 = 30 minutes from both sides of the skipped hour.
        QCOMPARE(minutes(summary), (QList<qint64> { 4, 0, 0, 0, 30, 7, 0 }));
        QCOMPARE(summary.completedRounds, qint64(4));

        // Autumn: 26 October has 25 hours; both 02:30s belong to it.
        const Instant monday = at(2025, 10, 27, 9, 0);
        WorkspaceSnapshot autumn;
        const Instant firstTwoThirty = at(2025, 10, 26, 2, 30);
        autumn.records.push_back(focusRound(firstTwoThirty, 600));
        // The local time 02:30 occurs twice that night, so the second one is reached by adding an
        // hour of elapsed time.
        autumn.records.push_back(focusRound(firstTwoThirty.addingSeconds(3600), 600));
        // A day cut off after 24 hours would end at 23:00 and lose this round.
        autumn.records.push_back(focusRound(at(2025, 10, 26, 23, 59, 59), 630));
        const WeeklyReviewSummary autumnSummary = review(autumn, monday);
        QCOMPARE(autumnSummary.days[5].dayKey, QStringLiteral("2025-10-26"));
        QCOMPARE(autumnSummary.days[5].minutes, qint64(30)); // 1830 s summed, then whole minutes
    }
};

QTEST_GUILESS_MAIN(TestWeeklyReview)
#include "TestWeeklyReview.moc"
