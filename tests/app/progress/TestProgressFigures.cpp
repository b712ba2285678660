// The Progress screen's figures and texts: one history (ProgressFixture.h) and a table of
// expected figures per function.
#include "ProgressFixture.h"
#include "app/platform/InterfaceLanguage.h"
#include "app/progress/ProgressFigures.h"
#include "tests/app/ui/LanguageScope.h"
#include "tests/app/ui/PseudoTranslator.h"

#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace kavori;
using namespace kavori::progress;
using namespace kavori::test;

using Minutes = std::vector<qint64>;
Q_DECLARE_METATYPE(Minutes)

namespace {

// Passed explicitly wherever a text depends on the locale, so the expected English strings hold on
// a machine set to another language.
const QLocale usEnglish(QStringLiteral("en_US"));

// Builds a week from bare minutes, with date keys counting up from 2025-03-10. The keys stay real
// March dates for up to 22 entries; the tables here use at most three. No day is marked as today.
std::vector<WeekDayMinutes> weekOf(const Minutes& minutes)
{
    std::vector<WeekDayMinutes> days;
    for (size_t i = 0; i < minutes.size(); ++i)
        days.push_back({ QStringLiteral("D"), QStringLiteral("2025-03-%1").arg(10 + int(i)), minutes[i], false });
    return days;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// QFETCH reads the columns of the current row by name. Tests named after the fixture work on the
// history in ProgressFixture.h with its fixed "now", so their figures are tied together: changing
// one round there moves the heatmap, week, month, subject and session expectations here.
class TestProgressFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows sit on both sides of each threshold: the heatmap grows from 16 to 24 weeks at 680,
    // compact ends at 780 and wide begins at 900. Between 680 and 779 the layout is therefore
    // still compact but already has 24 weeks, and from 780 to 899 it is neither compact nor wide.
    void widthClasses_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("weeks");
        QTest::newRow("679") << 679.0 << true << false << 16;
        QTest::newRow("680") << 680.0 << true << false << 24;
        QTest::newRow("779") << 779.0 << true << false << 24;
        QTest::newRow("780") << 780.0 << false << false << 24;
        QTest::newRow("899") << 899.0 << false << false << 24;
        QTest::newRow("900") << 900.0 << false << true << 24;
    }
    void widthClasses()
    {
        QFETCH(qreal, width);
        QFETCH(bool, compact);
        QFETCH(bool, wide);
        QFETCH(int, weeks);
        QCOMPARE(widthClass(width), (WidthClass { compact, wide, weeks }));
    }

    // One number feeds two unrelated functions: formatMinutes reads it as minutes, weekTitle as a
    // week offset. That is why 59 pairs "59m" with "-59 weeks ago": past weeks have negative
    // offsets, and a positive one turns the count negative. In the minutes text a zero part is
    // dropped, so 60 gives "1h" and 135 = 2 × 60 + 15 gives "2h 15m".
    void minutesAndTitles_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("title");
        QTest::newRow("0") << qint64(0) << "0m"
                           << "This week";
        QTest::newRow("-1") << qint64(-1) << "-1m"
                            << "Last week";
        QTest::newRow("-5") << qint64(-5) << "-5m"
                            << "5 weeks ago";
        QTest::newRow("59") << qint64(59) << "59m"
                            << "-59 weeks ago";
        QTest::newRow("60") << qint64(60) << "1h"
                            << "-60 weeks ago";
        QTest::newRow("61") << qint64(61) << "1h 1m"
                            << "-61 weeks ago";
        QTest::newRow("135") << qint64(135) << "2h 15m"
                             << "-135 weeks ago";
        QTest::newRow("600") << qint64(600) << "10h"
                             << "-600 weeks ago";
    }
    void minutesAndTitles()
    {
        QFETCH(qint64, value);
        QFETCH(QString, minutes);
        QFETCH(QString, title);
        QCOMPARE(formatMinutes(value), minutes);
        QCOMPARE(weekTitle(value), title);
    }

    // Order, abbreviation dots and the place of the weekday come from the locale, and so do the
    // month names. The short and full forms leave out the year; only the month title shows it.
    void dates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shortDate");
        QTest::addColumn<QString>("fullDate");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("range");
        QTest::newRow("en_US") << "en_US"
                               << "Dec 11"
                               << "Friday, Dec 11"
                               << "March 2025"
                               << "Dec 5 – Dec 11";
        QTest::newRow("de_DE") << "de_DE"
                               << "11. Dez."
                               << "Freitag, 11. Dez."
                               << "März 2025"
                               << "5. Dez. – 11. Dez.";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "12月11日"
                               << "12月11日金曜日"
                               << "2025年3月"
                               << "12月5日 – 12月11日";
    }
    void dates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shortDate);
        QFETCH(QString, fullDate);
        QFETCH(QString, month);
        QFETCH(QString, range);
        const QLocale l(locale);
        QCOMPARE(formattedShortDate(QStringLiteral("2026-12-11"), l), shortDate);
        QCOMPARE(formattedFullDate(QStringLiteral("2026-12-11"), l), fullDate);
        // Offset 0 means the month that holds the given "now", so this title is about March 2025
        // and has nothing to do with the December dates around it.
        QCOMPARE(monthTitle(0, fixtureNow(), berlinCalendar(), l), month);
        // Two entries are enough, as the label is made from the first and last day of the vector,
        // whatever lies between them.
        const std::vector<WeekDayMinutes> week { { {}, QStringLiteral("2026-12-05"), 0, false },
            { {}, QStringLiteral("2026-12-11"), 0, true } };
        QCOMPARE(weekRangeLabel(week, l), range);
    }

    void unreadableDates()
    {
        // A single date that cannot be read, such as month 13, comes back as it was given, so the
        // user still sees something. A range with an unreadable end, or with no days, becomes an
        // empty text instead.
        QCOMPARE(formattedShortDate(QStringLiteral("2026-13-01"), usEnglish), QStringLiteral("2026-13-01"));
        QCOMPARE(formattedFullDate(QStringLiteral("soon"), usEnglish), QStringLiteral("soon"));
        QCOMPARE(weekRangeLabel({}, usEnglish), QString());
        QCOMPARE(weekRangeLabel({ { {}, QStringLiteral("bad"), 0, false } }, usEnglish), QString());
        // Month titles step back across a year end.
        QCOMPARE(monthTitle(-3, fixtureNow(), berlinCalendar(), usEnglish), QStringLiteral("December 2024"));
    }

    // The shown balance is the service's figure when there is one, even 0, then the local one,
    // then 0; a negative figure shows as 0. Lowering works on the two counts separately and only
    // above zero: service 0 with local 2 shows 0, and afterwards the service still has 0 while the
    // local count is 1.
    void freezeBalanceAndDecrement_data()
    {
        QTest::addColumn<bool>("hasStats");
        QTest::addColumn<std::optional<qint64>>("service");
        QTest::addColumn<std::optional<qint64>>("local");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<std::optional<qint64>>("serviceAfter");
        QTest::addColumn<std::optional<qint64>>("localAfter");
        using O = std::optional<qint64>;
        QTest::newRow("nothing") << false << O() << O() << qint64(0) << O() << O();
        QTest::newRow("local only") << false << O() << O(3) << qint64(3) << O() << O(2);
        QTest::newRow("service 0 wins over local 2") << true << O(0) << O(2) << qint64(0) << O(0) << O(1);
        QTest::newRow("stats without freezes") << true << O() << O(3) << qint64(3) << O() << O(2);
        QTest::newRow("both 2") << true << O(2) << O(2) << qint64(2) << O(1) << O(1);
        QTest::newRow("negative shows 0, not lowered") << true << O(-2) << O(-1) << qint64(0) << O(-2) << O(-1);
    }
    void freezeBalanceAndDecrement()
    {
        QFETCH(bool, hasStats);
        QFETCH(std::optional<qint64>, service);
        QFETCH(std::optional<qint64>, local);
        QFETCH(qint64, balance);
        QFETCH(std::optional<qint64>, serviceAfter);
        QFETCH(std::optional<qint64>, localAfter);
        WorkspaceSnapshot s;
        if (hasStats) {
            s.stats = CloudStats {};
            // The service value may itself be empty, which gives statistics without a freeze
            // count. That case has to fall back to the local count, just as if there were no
            // statistics.
            s.stats->freezes = service;
        }
        s.streakFreezes = local;
        QCOMPARE(freezeBalance(s), balance);
        decrementFreezes(s);
        QCOMPARE(s.streakFreezes, localAfter);
        // Without statistics the snapshot must still have none afterwards: using up a freeze may
        // not create an empty statistics object as a side effect.
        if (hasStats)
            QCOMPARE(s.stats->freezes, serviceAfter);
        else
            QVERIFY(!s.stats);
    }

    // Only a balance of exactly 1 takes the singular "freeze", so 0 reads "0 freezes". The word
    // "day" stays singular for any of these streaks, because it is part of a compound: "12 day
    // streak" and "12-day streak".
    void freezeTexts_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("streakLine");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << qint64(1) << qint64(1) << "freeze"
                             << "1 day streak"
                             << "This uses 1 of your 1 available streak freeze to protect your current 1-day streak.";
        QTest::newRow("three") << qint64(3) << qint64(12) << "freezes"
                               << "12 day streak"
                               << "This uses 1 of your 3 available streak freezes to protect your current 12-day "
                                  "streak.";
        QTest::newRow("none") << qint64(0) << qint64(0) << "freezes"
                              << "0 day streak"
                              << "This uses 1 of your 0 available streak freezes to protect your current 0-day streak.";
    }
    void freezeTexts()
    {
        QFETCH(qint64, balance);
        QFETCH(qint64, streak);
        QFETCH(QString, word);
        QFETCH(QString, streakLine);
        QFETCH(QString, message);
        QCOMPARE(freezeWord(balance), word);
        QCOMPARE(streakText(streak), streakLine);
        QCOMPARE(freezeConfirmMessage(balance, streak), message);
    }

    // A day is the larger of the service's heatmap figure and the sum of its finished rounds'
    // seconds in whole minutes; abandoned rounds and the week bars' one-minute floor do not apply.
    void heatmapOfTheFixture()
    {
        const WorkspaceSnapshot s = progressFixture();
        // Columns are blocks of seven days that end today, not calendar weeks. With "now" on
        // Monday 31 March the last column runs from Tuesday 25 to Monday 31, and 24 March falls at
        // the bottom of the column before it.
        const auto weeks = heatmapWeeks(s, 2, fixtureNow(), berlinCalendar());
        QCOMPARE(weeks.size(), size_t(2));
        QCOMPARE(weeks[0], (Minutes { 0, 0, 0, 0, 0, 0, 60 })); // 18–24 Mar
        // Index 3 is 28 March, known only from the service. On the 29th three rounds of 50 s are
        // added up first, 150 s, and give 2 whole minutes; cutting each round to minutes first
        // would give 0. The 30th has 30 + 20 = 50, and the 31st just the finished 25.
        QCOMPARE(weeks[1], (Minutes { 0, 0, 0, 30, 2, 50, 25 })); // 25–31 Mar; 30 Mar is 23 hours long
        QVERIFY(heatmapWeeks(s, 0, fixtureNow(), berlinCalendar()).empty());
        const auto grid = heatmapWeeks(s, 24, fixtureNow(), berlinCalendar());
        QCOMPARE(grid.size(), size_t(24));
        QCOMPARE(grid.back().back(), qint64(25)); // today, bottom of the last column
        // Service 50 over local 20 shows 50; service 30 under local 45 shows 45.
        WorkspaceSnapshot mixed = s;
        // This replaces the service's whole map, so the 30 minutes of 28 March are gone from the
        // mixed snapshot; only the last two days are checked.
        mixed.stats->heatmap
            = QMap<QString, qint64> { { QStringLiteral("2025-03-31"), 50 }, { QStringLiteral("2025-03-30"), 30 } };
        mixed.records.push_back(round(at(2025, 3, 30, 12, 0), 900, QStringLiteral("Read")));
        const auto last = heatmapWeeks(mixed, 1, fixtureNow(), berlinCalendar()).back();
        // The local rounds of 30 March are now 1800 + 1200 + 900 s = 65 minutes, more than the
        // service's 30. The two sources are compared, not added, or this would read 95.
        QCOMPARE(last[5], qint64(65));
        // The finished round of 31 March gives 25 minutes locally, so the service's 50 wins.
        QCOMPARE(last[6], qint64(50));
    }

    // The rows mark the edges of the bands: 0 is empty, 1 to 25 is light, 26 to 55 is medium, and
    // from 56 the colour is full. A negative value is not taken for an empty day and lands in the
    // full band.
    void heatLevels_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<double>("opacity");
        QTest::newRow("0") << qint64(0) << 0.0;
        QTest::newRow("1") << qint64(1) << 0.28;
        QTest::newRow("25") << qint64(25) << 0.28;
        QTest::newRow("26") << qint64(26) << 0.58;
        QTest::newRow("55") << qint64(55) << 0.58;
        QTest::newRow("56") << qint64(56) << 1.0;
        QTest::newRow("negative") << qint64(-3) << 1.0;
    }
    void heatLevels()
    {
        QFETCH(qint64, minutes);
        QFETCH(double, opacity);
        QCOMPARE(heatOpacity(minutes), opacity);
    }

    // The week bars credit each round at least a minute and count abandoned rounds.
    void weekOfTheFixture()
    {
        const WorkspaceSnapshot s = progressFixture();
        const auto days = weekDaysMinutes(s, 0, fixtureNow(), berlinCalendar(), usEnglish);
        const auto before = weekDaysMinutes(s, -1, fixtureNow(), berlinCalendar(), usEnglish);
        Minutes minutes;
        for (const auto& d : days)
            minutes.push_back(d.minutes);
        // The same days as in the heatmap test, counted by the other rule: the three 50-second
        // rounds of the 29th count one minute each and give 3 instead of 2, and the abandoned 10
        // minutes of the 31st join the finished 25 to give 35.
        QCOMPARE(minutes, (Minutes { 0, 0, 0, 30, 3, 50, 35 }));
        QCOMPARE(days.back().label, QStringLiteral("Mon"));
        const WeekFigures f = weekFigures(days, before, s.weeklyGoalMinutes);
        // The total is 30 + 3 + 50 + 35 = 118, against 60 in the week before, so 58 more. 118 of
        // 300 is 39.3%, shown as 39, while the fraction keeps its full precision. The busiest day
        // has 50 minutes, so the bar scale stays at its lower limit of 60.
        QCOMPARE(f, (WeekFigures { 118, 60, 58, 300, 39, 118.0 / 300.0, 60 }));
        QCOMPARE(weekCaption(f), QStringLiteral("39% of weekly goal · 1h 58m focused"));
        QCOMPARE(weekRangeLabel(days, usEnglish), QStringLiteral("Mar 25 – Mar 31"));
    }

    // The limits of the week's figures: a goal below 30 counts as 30, the percentage stops at 999,
    // the fraction at 1, and the bar scale is the busiest day but at least 60. Percentages round
    // to the nearest whole number with halves going up: 1 of 300 is 0.33 and gives 0, 1 of 200 is
    // 0.5 and gives 1.
    void weekFigureRules_data()
    {
        QTest::addColumn<Minutes>("days");
        QTest::addColumn<Minutes>("previous");
        QTest::addColumn<qint64>("goal");
        QTest::addColumn<qint64>("usedGoal");
        QTest::addColumn<qint64>("percent");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<qint64>("scale");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty week") << Minutes {} << Minutes {} << qint64(300) << qint64(300) << qint64(0) << 0.0
                                    << qint64(60) << "0% of weekly goal · 0m focused";
        QTest::newRow("goal 20 counts as 30") << Minutes { 15 } << Minutes {} << qint64(20) << qint64(30) << qint64(50)
                                              << 0.5 << qint64(60) << "50% of weekly goal · 15m focused";
        QTest::newRow("1 of 300 rounds down") << Minutes { 1 } << Minutes {} << qint64(300) << qint64(300) << qint64(0)
                                              << 1.0 / 300 << qint64(60) << "0% of weekly goal · 1m focused";
        QTest::newRow("1 of 200 is half, away from zero")
            << Minutes { 1 } << Minutes {} << qint64(200) << qint64(200) << qint64(1) << 0.005 << qint64(60)
            << "1% of weekly goal · 1m focused";
        QTest::newRow("150 of 300") << Minutes { 100, 50 } << Minutes { 150 } << qint64(300) << qint64(300)
                                    << qint64(50) << 0.5 << qint64(100) << "50% of weekly goal · 2h 30m focused";
        // 10000 of 300 would be 3333%. Percentage and fraction are capped separately, while the
        // focused time and the bar scale still show the real 10000 minutes.
        QTest::newRow("10000 caps at 999")
            << Minutes { 10000 } << Minutes {} << qint64(300) << qint64(300) << qint64(999) << 1.0 << qint64(10000)
            << "999% of weekly goal · 166h 40m focused";
        QTest::newRow("busiest 90") << Minutes { 30, 0, 90 } << Minutes {} << qint64(300) << qint64(300) << qint64(40)
                                    << 0.4 << qint64(90) << "40% of weekly goal · 2h focused";
    }
    void weekFigureRules()
    {
        QFETCH(Minutes, days);
        QFETCH(Minutes, previous);
        QFETCH(qint64, goal);
        QFETCH(qint64, usedGoal);
        QFETCH(qint64, percent);
        QFETCH(double, fraction);
        QFETCH(qint64, scale);
        QFETCH(QString, caption);
        // The previous week is needed for the call, but the columns of this table cover only
        // figures of the current week; the difference between weeks is checked with the fixture.
        const WeekFigures f = weekFigures(weekOf(days), weekOf(previous), goal);
        QCOMPARE(f.goal, usedGoal);
        QCOMPARE(f.percent, percent);
        QCOMPARE(f.goalFraction, fraction);
        QCOMPARE(f.barScale, scale);
        QCOMPARE(weekCaption(f), caption);
    }

    // A bar's height is its share of the scale times 144: 30 of 60 gives 72, 30 of 90 gives 48.
    // One minute of 600 would be 0.24 high and is raised to 12, so that a day with any focus
    // stands out from an empty day's stub of 6. The label keeps plain minutes, "90m" and not "1h
    // 30m", and is left out for an empty day.
    void barsAndGoalBar_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("scale");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<QString>("label");
        QTest::newRow("empty") << qint64(0) << qint64(60) << 6.0 << "";
        QTest::newRow("30 of 60") << qint64(30) << qint64(60) << 72.0 << "30m";
        QTest::newRow("30 of 90") << qint64(30) << qint64(90) << 48.0 << "30m";
        QTest::newRow("busiest") << qint64(90) << qint64(90) << 144.0 << "90m";
        QTest::newRow("1 beside 600") << qint64(1) << qint64(600) << 12.0 << "1m";
    }
    void barsAndGoalBar()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, scale);
        QFETCH(qreal, height);
        QFETCH(QString, label);
        QCOMPARE(dayBarHeight(minutes, scale), height);
        QCOMPARE(dayBarLabel(minutes), label);
    }

    // A started goal stays visible: 1/300 of 400 is about 1.3 and is widened to 8. Exactly 0 stays
    // 0, so the minimum applies only once there is progress.
    void goalBar()
    {
        QCOMPARE(goalBarWidth(0, 400), 0.0);
        QCOMPARE(goalBarWidth(1.0 / 300, 400), 8.0);
        QCOMPARE(goalBarWidth(0.5, 400), 200.0);
        QCOMPARE(goalBarWidth(1, 400), 400.0);
    }

    // The sign of the difference picks kind, text and symbol together. An increase gets an
    // explicit plus sign, and no difference has a sentence of its own without a number. The kind
    // travels through the table as an int and is turned back for the comparison.
    void deltaPills_data()
    {
        QTest::addColumn<qint64>("delta");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("+15") << qint64(15) << int(DeltaKind::up) << "+15m vs previous week"
                             << "arrow.up.right";
        QTest::newRow("-15") << qint64(-15) << int(DeltaKind::down) << "-15m vs previous week"
                             << "arrow.down.right";
        QTest::newRow("0") << qint64(0) << int(DeltaKind::same) << "Same as last week"
                           << "equal";
    }
    void deltaPills()
    {
        QFETCH(qint64, delta);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, symbol);
        QCOMPARE(deltaPill(delta), (DeltaPill { DeltaKind(kind), text, symbol }));
    }

    // Subjects count abandoned rounds and give each round at least a minute; a label that names
    // no task counts as "Focus".
    void subjectsOfTheFixture()
    {
        const WorkspaceSnapshot s = progressFixture();
        // Over these 30 days "Maths" names no task and goes to "Focus" with 60. "Essay" gives
        // English 20 + 25 + 10 = 55, and "Read" gives History 30 plus three rounds of one minute,
        // 33. The sum is 148, so the shares are 40.5, 37.2 and 22.3, shown as 41, 37 and 22. The
        // service's 30 minutes of 28 March belong to no round and are not part of it.
        const auto rows = subjectRows(focusMinutesBySubject(s, 30, fixtureNow(), berlinCalendar()));
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0], (SubjectRow { QStringLiteral("Focus"), 60, 41, 1.0, 1.0, QStringLiteral("1h · 41%") }));
        // The bar is measured against the largest subject, 55 of 60, not against the total that
        // the percentage uses. Each further row is 0.12 fainter than the one above it.
        QCOMPARE(rows[1],
            (SubjectRow { QStringLiteral("English"), 55, 37, 55.0 / 60, 1.0 - 0.12, QStringLiteral("55m · 37%") }));
        QCOMPARE(rows[2],
            (SubjectRow { QStringLiteral("History"), 33, 22, 33.0 / 60, 1.0 - 0.12 * 2, QStringLiteral("33m · 22%") }));
    }

    // A subject's figures read as one phrase of the interface language, the share written as
    // that language writes a percentage (Arabic digits and sign, so it no longer reads "%100",
    // after an Arabic comma: a middle dot beside Arabic digits reads as a zero).
    void subjectDetailReadsInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("detail");
        QTest::newRow("English") << int(AppLanguage::en) << QStringLiteral("4m · 100%");
        QTest::newRow("German") << int(AppLanguage::de) << QStringLiteral("4 Min. · 100%");
        QTest::newRow("Arabic") << int(AppLanguage::ar) << QStringLiteral("٤ د، ١٠٠٪");
        QTest::newRow("Hindi") << int(AppLanguage::hi) << QStringLiteral("4 मि. · 100%");
    }
    void subjectDetailReadsInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, detail);
        // The language's texts and names, as the interface installs them (this program has no
        // window to lay out right to left).
        QTranslator texts;
        // English is the language the texts are written in, so it needs no translation file; for
        // the others a file that fails to load ends the row here, before anything global has
        // changed.
        if (AppLanguage(language) != AppLanguage::en) {
            QVERIFY(texts.load(InterfaceLanguage::translationFile(AppLanguage(language))));
            QCoreApplication::installTranslator(&texts);
        }
        QLocale::setDefault(InterfaceLanguage::locale(AppLanguage(language)));
        // Translator and default locale belong to the whole process, so they are put back even
        // when a check below returns early; otherwise later tests would read their English texts
        // in this row's language. The guard is declared after the translator and so runs before
        // the translator is destroyed.
        const auto english = qScopeGuard([&texts] {
            QCoreApplication::removeTranslator(&texts);
            QLocale::setDefault(InterfaceLanguage::locale(AppLanguage::en));
        });
        const auto rows = subjectRows({ { QStringLiteral("Physics"), 4 } });
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].detail, detail);
        // One phrase: the pattern goes through the translation as a whole.
        test::PseudoTranslator pseudo;
        // The translator installed last is asked first, so this one takes over from the language's
        // own. It marks the start and end of what it translates; a detail put together from parts
        // outside the translation would have text beyond those marks.
        QCoreApplication::installTranslator(&pseudo);
        const QString wrapped = subjectRows({ { QStringLiteral("Physics"), 4 } })[0].detail;
        // Taken out before the check, since a failed check returns at once and would skip this
        // line.
        QCoreApplication::removeTranslator(&pseudo);
        QVERIFY2(
            wrapped.startsWith(QStringLiteral("[«")) && wrapped.endsWith(QStringLiteral("»]")), qPrintable(wrapped));
    }

    // Every number of a phrase is written in the interface language's digits: Arabic's minutes,
    // counts and percentages all in Arabic-Indic digits, never Western minutes beside an
    // Arabic-Indic percent. Plural texts (%n) included.
    void everyNumberInTheLanguagesDigits_data()
    {
        // The zero column is the language's digit for 0, from which the other nine follow in
        // Unicode. Arabic expects U+0660; Hindi, like English and German, keeps the Western digits
        // here.
        QTest::addColumn<int>("language");
        QTest::addColumn<QChar>("zero");
        QTest::newRow("English") << int(AppLanguage::en) << QChar(u'0');
        QTest::newRow("German") << int(AppLanguage::de) << QChar(u'0');
        QTest::newRow("Arabic") << int(AppLanguage::ar) << QChar(0x0660);
        QTest::newRow("Hindi") << int(AppLanguage::hi) << QChar(u'0');
    }
    void everyNumberInTheLanguagesDigits()
    {
        QFETCH(int, language);
        QFETCH(QChar, zero);
        const test::LanguageScope scope { AppLanguage(language) };
        QVERIFY(scope.complete());
        // The figures are filled by hand so that each text made from them holds a number. A month
        // without a best day, for one, would show a dash there.
        WeekFigures week;
        week.total = 125;
        week.percent = 42;
        MonthFigures month;
        month.total = 200;
        month.activeDays = 9;
        month.bestDay = MonthDayMinutes { 12, QStringLiteral("2025-03-12"), 75, false };
        // Only arguments that put a number into the text are of use, because the loop below
        // rejects a phrase without digits. Week offsets 0 and -1 and a difference of 0 are left
        // out for that reason: they read "This week", "Last week" and "Same as last week".
        QStringList phrases { formatMinutes(45), formatMinutes(120), formatMinutes(125), shortMinutes(7),
            subjectRows({ { QStringLiteral("Physics"), 30 }, { QStringLiteral("Maths"), 95 } })[1].detail,
            weekCaption(week), weekTitle(-3), weekTitle(11), deltaPill(15).text, deltaPill(-15).text,
            dayDetailCaption(50, 210), dailyGoalText(30), streakText(12), freezeConfirmMessage(2, 12),
            dayBarLabel(35) };
        // Value and detail of a tile are joined, so the digits of both are checked and a failure
        // shows the whole tile.
        for (const SummaryTile& tile : monthSummaryTiles(month, 31, 2))
            phrases << tile.value + u' ' + tile.detail;
        for (const QString& phrase : phrases) {
            bool anyDigit = false;
            for (const QChar c : phrase) {
                if (c.category() != QChar::Number_DecimalDigit)
                    continue;
                anyDigit = true;
                // Taking a digit's value from its code gives the zero of its script: U+0665 minus
                // 5 is U+0660 and passes for Arabic, while a Western 5 gives U+0030 and fails. One
                // foreign digit anywhere in the phrase is enough to fail the row.
                QVERIFY2(QChar(c.unicode() - c.digitValue()) == zero, qPrintable(phrase));
            }
            // Without this a phrase that lost its number would pass, as the loop above would have
            // had nothing to compare.
            QVERIFY2(anyDigit, qPrintable(phrase));
        }
    }

    // A number of a thousand or more is written whole, without a grouping separator, in the
    // language's digits: a day bar's "1440m", "+1440m vs previous week", "Daily goal: 1440 min",
    // the month's "1440 min"; plural texts too (Arabic writes their count with %Ln, which takes
    // the interface locale's number options).
    void numbersOfThousandsAreWrittenWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("delta");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("total");
        // The expected digits are typed out instead of being made with QLocale, so the test does
        // not repeat the formatting it is meant to check. Each pattern holds one %1 that takes
        // them.
        const struct {
            const char* name;
            AppLanguage language;
            QString digits[5];
            QString bar, delta, goal, total;
        } languages[] = {
            { "English", AppLanguage::en, { "999", "1000", "1440", "10080", "12345" }, "%1m", "+%1m vs previous week",
                "Daily goal: %1 min", "%1 min" },
            { "German", AppLanguage::de, { "999", "1000", "1440", "10080", "12345" }, "%1 Min.",
                "+%1 Min. ggü. Vorwoche", "Tagesziel: %1 Min.", "%1 Min." },
            { "Arabic", AppLanguage::ar, { "٩٩٩", "١٠٠٠", "١٤٤٠", "١٠٠٨٠", "١٢٣٤٥" }, "%1 د",
                "+%1 د مقارنة بالأسبوع السابق", "الهدف اليومي: %1 د", "%1 د" },
        };
        // 999 needs no separator in any case and serves as the control; 1000 is the first value
        // where one could appear. The order must match the digits lists above, since both are read
        // with the same index.
        const qint64 values[] = { 999, 1000, 1440, 10080, 12345 };
        for (const auto& l : languages) {
            for (size_t i = 0; i < std::size(values); ++i) {
                const QString& d = l.digits[i];
                // Three languages times five values make fifteen rows, named like "German 1440",
                // so a failure names both the language and the number.
                QTest::addRow("%s %lld", l.name, values[i]) << int(l.language) << values[i] << d << l.bar.arg(d)
                                                            << l.delta.arg(d) << l.goal.arg(d) << l.total.arg(d);
            }
        }
    }
    void numbersOfThousandsAreWrittenWhole()
    {
        QFETCH(int, language);
        QFETCH(qint64, n);
        QFETCH(QString, digits);
        const test::LanguageScope scope { AppLanguage(language) };
        QVERIFY(scope.complete());
        // QTEST compares with the column of the given name in the current row, which saves a
        // QFETCH for each expected text.
        QTEST(dayBarLabel(n), "bar");
        QTEST(deltaPill(n).text, "delta");
        QTEST(dailyGoalText(n), "goal");
        MonthFigures month;
        month.total = n;
        month.activeDays = 3;
        // The total is the first tile, and only its value is compared here; its detail shows hours
        // and minutes, where this number does not appear as a whole.
        QTEST(monthSummaryTiles(month, 31, 0).front().value, "total");
        // The wording around the count changes with the language's plural forms, so only the
        // unbroken run of digits is looked for. A separator would split it: "1,440" does not
        // contain "1440". The week offset is negated because past weeks are negative.
        for (const QString& plural : { streakText(n), weekTitle(-n), freezeConfirmMessage(n, 12) })
            QVERIFY2(plural.contains(digits), qPrintable(plural));
    }

    // Shares are rounded one by one and need not add up to 100: 7 and 1 of 8 are 87.5 and 12.5,
    // shown as 88 and 13. A tiny subject can show 0% and still keeps a bar of 0.06, where 1/600
    // would not be visible.
    void subjectRules_data()
    {
        QTest::addColumn<Minutes>("minutes");
        QTest::addColumn<Minutes>("percents");
        QTest::addColumn<QList<double>>("bars");
        QTest::newRow("30, 10, 10") << Minutes { 30, 10, 10 } << Minutes { 60, 20, 20 }
                                    << QList<double> { 1.0, 1.0 / 3, 1.0 / 3 };
        QTest::newRow("1 of 8 is 12.5, shown 13")
            << Minutes { 7, 1 } << Minutes { 88, 13 } << QList<double> { 1.0, 1.0 / 7 };
        QTest::newRow("1 beside 600 keeps 6%")
            << Minutes { 600, 1 } << Minutes { 100, 0 } << QList<double> { 1.0, 0.06 };
        // Only six rows come back, but the shares still count all eight subjects: the sum is 36,
        // so 8 gives 22%. Over the six shown, with a sum of 33, it would be 24%.
        QTest::newRow("eight subjects show six")
            << Minutes { 8, 7, 6, 5, 4, 3, 2, 1 } << Minutes { 22, 19, 17, 14, 11, 8 }
            << QList<double> { 1.0, 7.0 / 8, 6.0 / 8, 5.0 / 8, 4.0 / 8, 3.0 / 8 };
        QTest::newRow("a single minute") << Minutes { 1 } << Minutes { 100 } << QList<double> { 1.0 };
    }
    void subjectRules()
    {
        QFETCH(Minutes, minutes);
        QFETCH(Minutes, percents);
        QFETCH(QList<double>, bars);
        std::vector<SubjectMinutes> subjects;
        for (qint64 m : minutes)
            subjects.push_back({ QStringLiteral("S%1").arg(subjects.size()), m });
        const auto rows = subjectRows(subjects);
        // This must come before the loop: a failed comparison leaves the function, so the index
        // below cannot run past the expected lists.
        QCOMPARE(rows.size(), percents.size());
        // Row i has opacity 1 - 0.12 × i. Six entries are enough because no more than six rows are
        // returned; raising that limit means extending this list.
        const double opacities[] = { 1.0, 0.88, 0.76, 0.64, 0.52, 0.40 };
        for (size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].percent, percents[i]);
            QCOMPARE(rows[i].barFraction, bars[qsizetype(i)]);
            QVERIFY(qFuzzyCompare(rows[i].barOpacity, opacities[i]));
        }
        QVERIFY(subjectRows({}).empty());
    }

    // Session rows: finished rounds only, newest first, each at least a minute.
    void sessionsOfTheFixture()
    {
        const WorkspaceSnapshot s = progressFixture();
        const RecentSessions recent = recentSessions(s, 6, berlinCalendar(), usEnglish);
        // The fixture has eight rounds and one of them is abandoned, which leaves 7. The total is
        // counted before the list is cut to 6, so the oldest round, "Maths" of 24 March, is
        // counted but has no row.
        QCOMPARE(recent.total, qint64(7));
        QCOMPARE(recent.rows.size(), size_t(6));
        QCOMPARE(recent.rows[0].label, QStringLiteral("Essay"));
        QCOMPARE(recent.rows[0].time, QStringLiteral("Mar 31, 9:00 AM"));
        QCOMPARE(recent.rows[0].minutes, qint64(25));
        QCOMPARE(recent.rows[1].minutes, qint64(20));
        QCOMPARE(recent.rows[2].time, QStringLiteral("Mar 30, 12:30 AM"));
        for (size_t i = 3; i < 6; ++i)
            QCOMPARE(recent.rows[i].minutes, qint64(1)); // 50-second rounds

        // Days are those of the calendar's time zone. 00:30 in Berlin on 30 March is still 29
        // March in UTC, so grouping by UTC would lose the first of these two rounds.
        const auto day = recordsForDay(s, QStringLiteral("2025-03-30"), berlinCalendar());
        QCOMPARE(day.size(), size_t(2));
        QCOMPARE(day[0].seconds, qint64(1200)); // 23:30 first
        QCOMPARE(day[1].seconds, qint64(1800));
        QCOMPARE(sessionTime(day[0].endedAt, berlinCalendar(), usEnglish), QStringLiteral("11:30 PM"));
        // Today: the abandoned round is left out.
        QCOMPARE(recordsForDay(s, QStringLiteral("2025-03-31"), berlinCalendar()).size(), size_t(1));
        // A key for a day that does not exist gives an empty list; it is not moved on to 2 March.
        QVERIFY(recordsForDay(s, QStringLiteral("2025-02-30"), berlinCalendar()).empty());
    }

    void sessionLabels_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("empty label") << "" << qint64(30) << "Focus round" << qint64(1);
        QTest::newRow("spaces stay") << "   " << qint64(59) << "   " << qint64(1);
        QTest::newRow("whole minutes") << "Essay" << qint64(119) << "Essay" << qint64(1);
        QTest::newRow("markup shown as typed") << "<b>x</b>" << qint64(1500) << "<b>x</b>" << qint64(25);
    }
    void sessionLabels()
    {
        QFETCH(QString, task);
        QFETCH(qint64, seconds);
        QFETCH(QString, label);
        QFETCH(qint64, minutes);
        const FocusRecord r = round(fixtureNow(), seconds, task);
        QCOMPARE(sessionLabel(r), label);
        QCOMPARE(sessionMinutes(r), minutes);
    }

    void sevenSessionsShowSix()
    {
        WorkspaceSnapshot s;
        // The rounds are stored oldest first, ending at 8:00 to 8:06, so R6 at the front shows
        // that the list was sorted by end time and not just cut.
        for (int i = 0; i < 7; ++i)
            s.records.push_back(round(at(2025, 3, 31, 8, i), 600, QStringLiteral("R%1").arg(i)));
        const RecentSessions recent = recentSessions(s, 6, berlinCalendar(), usEnglish);
        QCOMPARE(recent.total, qint64(7));
        QCOMPARE(recent.rows.size(), size_t(6));
        QCOMPARE(recent.rows.front().label, QStringLiteral("R6"));
        // Equal end times keep the stored order.
        WorkspaceSnapshot tie;
        tie.records
            = { round(fixtureNow(), 60, QStringLiteral("first")), round(fixtureNow(), 60, QStringLiteral("second")) };
        QCOMPARE(recentSessions(tie, 6, berlinCalendar(), usEnglish).rows.front().label, QStringLiteral("first"));
    }

    // The daily goal is a seventh of the weekly one, cut to whole minutes and at least 15: 300 / 7
    // is 42.9 and gives 42, while 104 / 7 is 14.9 and is raised to 15, as are small and negative
    // goals. The percentage is rounded and stops at 999: 1 of 15 is 6.7 and shows 7, 500 of 15
    // would be 3333.
    void dayDetail_data()
    {
        QTest::addColumn<qint64>("weeklyGoal");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("daily");
        QTest::addColumn<QString>("caption");
        QTest::newRow("300 gives 42") << qint64(300) << qint64(63) << qint64(42)
                                      << "63 min focused · 150% of 42m daily goal";
        QTest::newRow("104 gives 15") << qint64(104) << qint64(0) << qint64(15)
                                      << "0 min focused · 0% of 15m daily goal";
        QTest::newRow("105 gives 15") << qint64(105) << qint64(15) << qint64(15)
                                      << "15 min focused · 100% of 15m daily goal";
        QTest::newRow("140 gives 20") << qint64(140) << qint64(10) << qint64(20)
                                      << "10 min focused · 50% of 20m daily goal";
        QTest::newRow("30 gives 15") << qint64(30) << qint64(500) << qint64(15)
                                     << "500 min focused · 999% of 15m daily goal";
        QTest::newRow("negative gives 15")
            << qint64(-70) << qint64(1) << qint64(15) << "1 min focused · 7% of 15m daily goal";
    }
    void dayDetail()
    {
        QFETCH(qint64, weeklyGoal);
        QFETCH(qint64, minutes);
        QFETCH(qint64, daily);
        QFETCH(QString, caption);
        QCOMPARE(dailyGoal(weeklyGoal), daily);
        // The caption takes the weekly goal and works out the daily one itself. Passing it an
        // already divided goal would divide by seven twice.
        QCOMPARE(dayDetailCaption(minutes, weeklyGoal), caption);
    }

    // These texts are for a day without finished rounds to list. A day may still have minutes
    // then, and the synced figure decides which explanation is true: with some synced they came
    // from the account, with none they can only be from rounds stopped early.
    void dayDetailEmptyTexts_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("synced");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << qint64(0) << "No recorded focus sessions on this day.";
        QTest::newRow("from the account")
            << qint64(12) << qint64(12) << "Focus minutes synced from your account for this day.";
        // Only a round stopped early: nothing was synced, so the panel does not say so.
        QTest::newRow("stopped rounds only")
            << qint64(3) << qint64(0) << "Focus minutes from rounds stopped early on this day.";
    }
    void dayDetailEmptyTexts()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, synced);
        QFETCH(QString, text);
        QCOMPARE(dayDetailEmptyText(minutes, synced), text);
    }

    void weekdayRotation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // A Saturday has six days before it in a week that starts on Sunday, five in one that
        // starts on Monday, and none in one that starts on Saturday.
        QTest::addColumn<int>("blanks"); // before 1 March 2025, a Saturday
        QTest::newRow("en_US starts Sunday") << "en_US"
                                             << "Sun"
                                             << "Sat" << 6;
        QTest::newRow("de_DE starts Monday") << "de_DE"
                                             << "Mo."
                                             << "So." << 5;
        // The Arabic names are taken from QLocale, so this row checks the rotation and not the
        // spelling. Qt counts Monday as 1, so 6 is Saturday and 5 is Friday.
        QTest::newRow("ar starts Saturday") << "ar" << QLocale(QStringLiteral("ar")).dayName(6, QLocale::ShortFormat)
                                            << QLocale(QStringLiteral("ar")).dayName(5, QLocale::ShortFormat) << 0;
    }
    void weekdayRotation()
    {
        QFETCH(QString, locale);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, blanks);
        const QLocale l(locale);
        const QStringList names = rotatedWeekdaySymbols(l);
        QCOMPARE(names.size(), 7);
        QCOMPARE(names.first(), first);
        QCOMPARE(names.last(), last);
        const auto days = monthDaysMinutes(progressFixture(), 0, fixtureNow(), berlinCalendar());
        // The calendar is the Berlin one in all three rows and only the locale changes, so it is
        // the locale that decides on which day the grid starts. The names above and these blanks
        // have to agree on that, or the dates would stand under the wrong weekday.
        QCOMPARE(monthFigures(days, 0, fixtureNow(), berlinCalendar(), l).leadingBlanks, blanks);
    }

    void leadingBlankRule_data()
    {
        // The first weekday is counted with Sunday as 1, so Monday is 2 and Saturday 7, unlike
        // Qt's own count, where Monday is 1 and Sunday 7. 1 January 2025 is a Wednesday: Sunday,
        // Monday and Tuesday come before it in a week from Sunday, just two days in a week from
        // Monday.
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("firstWeekday");
        QTest::addColumn<int>("blanks");
        QTest::newRow("Wednesday, week from Sunday") << QDate(2025, 1, 1) << 1 << 3;
        QTest::newRow("Wednesday, week from Monday") << QDate(2025, 1, 1) << 2 << 2;
        QTest::newRow("Sunday, week from Sunday") << QDate(2025, 6, 1) << 1 << 0;
        QTest::newRow("Sunday, week from Monday") << QDate(2025, 6, 1) << 2 << 6;
        QTest::newRow("Saturday, week from Saturday") << QDate(2025, 3, 1) << 7 << 0;
    }
    void leadingBlankRule()
    {
        QFETCH(QDate, first);
        QFETCH(int, firstWeekday);
        QFETCH(int, blanks);
        QCOMPARE(leadingBlanks(first, firstWeekday), blanks);
    }

    // Month rings credit each round at least a minute and count abandoned rounds, like the week.
    void monthOfTheFixture()
    {
        const WorkspaceSnapshot s = progressFixture();
        const auto days = monthDaysMinutes(s, 0, fixtureNow(), berlinCalendar());
        QCOMPARE(days.size(), size_t(31));
        const MonthFigures f = monthFigures(days, 0, fixtureNow(), berlinCalendar(), usEnglish);
        // 60 on the 24th, 30 on the 28th, 3 on the 29th, 50 on the 30th and 35 on the 31st make
        // 178 minutes on 5 active days. The service's day counts although it has no round of its
        // own.
        QCOMPARE(f.total, qint64(178));
        QCOMPARE(f.activeDays, qint64(5));
        QCOMPARE(f.bestDay->dateKey, QStringLiteral("2025-03-24"));
        QCOMPARE(f.firstOfMonth, QDate(2025, 3, 1));
        // The number of days comes from the caller and fills "of 31 days"; the month's figures are
        // not asked for it. The four tiles come in a fixed order, which the checks below rely on.
        const auto tiles = monthSummaryTiles(f, qint64(days.size()), freezeBalance(s), usEnglish);
        QCOMPARE(tiles.size(), size_t(4));
        QCOMPARE(tiles[0],
            (SummaryTile { QStringLiteral("Total focus"), QStringLiteral("178 min"), QStringLiteral("2h 58m") }));
        QCOMPARE(tiles[1],
            (SummaryTile { QStringLiteral("Active days"), QStringLiteral("5"), QStringLiteral("of 31 days") }));
        QCOMPARE(
            tiles[2], (SummaryTile { QStringLiteral("Best day"), QStringLiteral("60 min"), QStringLiteral("Mar 24") }));
        QCOMPARE(tiles[3],
            (SummaryTile {
                QStringLiteral("Streak freezes"), QStringLiteral("2"), QStringLiteral("2 freezes available") }));
    }

    // Below 60 minutes the total's detail reads "This month", as hours would add nothing; from 60
    // it gives the time in hours. Without any minutes there is no best day, so that tile shows a
    // dash.
    void monthTiles_data()
    {
        QTest::addColumn<Minutes>("minutes");
        QTest::addColumn<qint64>("freezes");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("details");
        QTest::newRow("no minutes") << Minutes { 0, 0, 0 } << qint64(0) << QStringList { "0 min", "0", "—", "0" }
                                    << QStringList { "This month", "of 3 days", "No sessions yet",
                                           "0 freezes available" };
        // Two days share the most minutes, 29 on the 2nd and 29 on the 3rd, and the earlier one is
        // shown. The day with 0 is not active, which leaves 3 of 4.
        QTest::newRow("59 minutes, a tie")
            << Minutes { 0, 29, 29, 1 } << qint64(1) << QStringList { "59 min", "3", "29 min", "1" }
            << QStringList { "This month", "of 4 days", "Mar 2", "1 freeze available" };
        QTest::newRow("60 minutes") << Minutes { 60 } << qint64(5) << QStringList { "60 min", "1", "60 min", "5" }
                                    << QStringList { "1h", "of 1 day", "Mar 1", "5 freezes available" };
        QTest::newRow("no days") << Minutes {} << qint64(0) << QStringList { "0 min", "0", "—", "0" }
                                 << QStringList { "This month", "of 0 days", "No sessions yet", "0 freezes available" };
    }
    void monthTiles()
    {
        QFETCH(Minutes, minutes);
        QFETCH(qint64, freezes);
        QFETCH(QStringList, values);
        QFETCH(QStringList, details);
        std::vector<MonthDayMinutes> days;
        // Day numbers start at 1 and are padded to two digits, so index 0 becomes 2025-03-01; the
        // best day's text "Mar 1" is read back from that key.
        for (size_t i = 0; i < minutes.size(); ++i)
            days.push_back(
                { qint64(i + 1), QStringLiteral("2025-03-%1").arg(i + 1, 2, 10, QChar(u'0')), minutes[i], false });
        const auto tiles = monthSummaryTiles(
            monthFigures(days, 0, fixtureNow(), berlinCalendar(), usEnglish), qint64(days.size()), freezes, usEnglish);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tiles[size_t(i)].value, values[i]);
            QCOMPARE(tiles[size_t(i)].detail, details[i]);
        }
    }

    // A ring is the share of the daily goal, 21 of 42 giving 0.5, and it stops at 1, so a day of
    // 90 minutes looks the same as one that just met the goal. The 42 is what a weekly goal of 300
    // gives per day.
    void rings_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<double>("fraction");
        QTest::newRow("none") << qint64(0) << 0.0;
        QTest::newRow("half") << qint64(21) << 0.5;
        QTest::newRow("goal") << qint64(42) << 1.0;
        QTest::newRow("over") << qint64(90) << 1.0;
    }
    void rings()
    {
        QFETCH(qint64, minutes);
        QFETCH(double, fraction);
        QCOMPARE(ringFraction(minutes, 42), fraction);
        QCOMPARE(dailyGoalText(42), QStringLiteral("Daily goal: 42 min"));
    }
};

QTEST_GUILESS_MAIN(TestProgressFigures)
#include "TestProgressFigures.moc"
