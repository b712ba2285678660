/*
 * Pins the calculations and short texts behind the Today screen: the greeting and date line, the
 * task and subject lists, and the sizes of bars and progress fills. Where a rule has several
 * cases, a function ending in _data fills a table and Qt Test runs the function of the same name
 * once for each row. Dates are fixed or counted from a fake clock, so results do not hang on the
 * day of the run. The tests that switch the app's language do so through a scope object, and they
 * also check that a count stays on one line with its unit.
 */
#include "app/today/TodayFormulas.h"
#include "core/kit/Joiner.h"
#include "core/workspace/Workspace.h"
#include "tests/app/ui/LanguageScope.h"
#include "tests/support/FakeClock.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>
#include <QTextBoundaryFinder>

using namespace kavori;

// Table columns are held as QVariants, so the container types used in them are declared to Qt's
// type system here.
Q_DECLARE_METATYPE(std::vector<FocusTask>)
Q_DECLARE_METATYPE(std::vector<Exam>)
Q_DECLARE_METATYPE(std::vector<SubjectSummary>)
Q_DECLARE_METATYPE(std::vector<TodayCardKind>)
Q_DECLARE_METATYPE(std::vector<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The due day is an ISO date such as "2030-01-05". Passing std::nullopt or {} gives a task without
// a day, and leaving out the project puts it in Inbox.
FocusTask task(const QString& title, std::optional<QString> due, bool completed = false,
    const QString& project = QStringLiteral("Inbox"))
{
    return test::makeTask(title, due, completed, project);
}

// Keeps the order of the tasks, so comparing the result checks the sorting as well as the choice
// of tasks, and a failure prints readable titles.
QStringList titles(const std::vector<FocusTask>& tasks)
{
    QStringList out;
    for (const FocusTask& t : tasks)
        out << t.title;
    return out;
}

// The title is the same for all exams made here; only the subject and the day vary. The day is
// taken as plain text, so a row can also pass one that is no date.
Exam exam(const QString& subject, const QString& dateKey)
{
    Exam e;
    e.id = QUuid::createUuid();
    e.title = QStringLiteral("Final");
    e.subject = subject;
    e.dateKey = dateKey;
    return e;
}

} // namespace

// Has no fields and no setup or cleanup slots: each test builds what it needs, so one can be run
// alone or moved without touching the others.
class TestTodayFormulas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstName_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three words") << true << std::optional<QString>(QStringLiteral("Ada King Lovelace"))
                                     << QStringLiteral("Ada");
        // The leading space would make an empty first piece if the name were simply cut at its
        // first space; the first name is the first piece with something in it.
        QTest::newRow("leading space") << true << std::optional<QString>(QStringLiteral(" Ada Lovelace"))
                                       << QStringLiteral("Ada");
        QTest::newRow("spaces only") << true << std::optional<QString>(QStringLiteral("   ")) << QString();
        QTest::newRow("no name") << true << std::optional<QString>() << QString();
        QTest::newRow("signed out") << false << std::optional<QString>() << QString();
        // Only a space parts the words, so a tab stays part of the first name.
        QTest::newRow("tab stays inside")
            << true << std::optional<QString>(QStringLiteral("Ada\tK Lovelace")) << QStringLiteral("Ada\tK");
    }
    void firstName()
    {
        QFETCH(bool, signedIn);
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, expected);
        // Signed out is an empty optional, which differs from a signed-in user whose name is
        // missing; both must give an empty first name.
        std::optional<CloudUser> user;
        if (signedIn) {
            user = CloudUser {};
            user->name = name;
        }
        QCOMPARE(today::firstName(user), expected);
    }

    // The date reads as each language writes a long date without the year: its own order,
    // punctuation and words ("1." in German, the Arabic comma), with the streak after it.
    void dateKicker_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<QString>("expected");
        // A streak of 0 leaves out the streak and the dot before it, so the line ends with the
        // date.
        QTest::newRow("British, no streak") << "en_GB" << qint64(0) << QStringLiteral("Wednesday, 1 January");
        QTest::newRow("British, one day")
            << "en_GB" << qint64(1) << QStringLiteral("Wednesday, 1 January · 1-\u2060day streak");
        QTest::newRow("British, four days")
            << "en_GB" << qint64(4) << QStringLiteral("Wednesday, 1 January · 4-\u2060day streak");
        QTest::newRow("American") << "en_US" << qint64(0) << QStringLiteral("Wednesday, January 1");
        QTest::newRow("German") << "de" << qint64(0) << QStringLiteral("Mittwoch, 1. Januar");
        QTest::newRow("Arabic") << "ar" << qint64(0) << QStringLiteral("الأربعاء، ١ يناير");
        QTest::newRow("Hindi") << "hi" << qint64(0) << QStringLiteral("बुधवार, 1 जनवरी");
        QTest::newRow("Spanish") << "es" << qint64(0) << QStringLiteral("miércoles, 1 de enero");
        QTest::newRow("Japanese") << "ja" << qint64(0) << QStringLiteral("1月1日水曜日");
        QTest::newRow("Korean") << "ko" << qint64(0) << QStringLiteral("1월 1일 수요일");
        QTest::newRow("Turkish") << "tr" << qint64(0) << QStringLiteral("1 Ocak Çarşamba");
    }
    void dateKicker()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, streak);
        QFETCH(QString, expected);
        // The seconds count from 1 January 2001 UTC: 24 years with 6 leap days are 8766 days, and
        // 8766 × 86400 = 757382400. Adding 12 hours keeps the date at 1 January for zones up to
        // twelve hours behind UTC and less than twelve ahead.
        const Instant noon { 757382400.0 + 12 * 3600 }; // 1 January 2025, midday UTC
        QCOMPARE(today::dateKicker(noon, streak, QLocale(locale)), expected);
    }

    // The streak's count and its unit never part at a line's end, in any language: a narrow Today
    // broke German's "1-Tage-Serie" after "1-". No line may break beside the count.
    void dateKickerKeepsTheCountWithItsUnit_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("streak");
        // The expected texts are written with plain spaces and no joiners; the test takes the
        // invisible characters out of the real text before comparing, and looks at line breaks
        // separately.
        QTest::newRow("English") << int(AppLanguage::en) << 1 << QStringLiteral("1-day streak");
        QTest::newRow("German") << int(AppLanguage::de) << 1 << QStringLiteral("1-Tage-Serie");
        // Arabic names one day in words ("يوم واحد"); a count in digits takes its plural.
        QTest::newRow("Arabic") << int(AppLanguage::ar) << 12 << QStringLiteral("سلسلة ١٢ يومًا");
        QTest::newRow("Hindi") << int(AppLanguage::hi) << 1 << QStringLiteral("1-दिन की स्ट्रीक");
    }
    void dateKickerKeepsTheCountWithItsUnit()
    {
        QFETCH(int, language);
        QFETCH(int, days);
        QFETCH(QString, streak);
        // Named, so that the language stays switched until the test ends; an unnamed temporary
        // would be gone before the text is made.
        const test::LanguageScope scope { AppLanguage(language) };
        QVERIFY(scope.complete());
        const Instant noon { 757382400.0 + 12 * 3600 }; // 1 January 2025, midday UTC
        const QString kicker = today::dateKicker(noon, days, QLocale());
        // As it reads: a joiner shows nothing and a no-break space shows as a space.
        const QString read = QString(kicker).remove(QChar(0x2060)).replace(QChar(0x00A0), u' ');
        // Joined with the language's mark: Arabic's comma, as a dot beside its digits reads as "٠".
        const QString joiner = text::joiner();
        // Checks the joiner itself first, because the search for the streak below relies on it.
        QCOMPARE(joiner, language == int(AppLanguage::ar) ? QStringLiteral("، ") : QStringLiteral(" · "));
        QVERIFY2(read.endsWith(joiner + streak), qPrintable(kicker));
        // The last joiner is the one before the streak. In Arabic the date has the same comma
        // after the weekday, so the first match would land inside the date.
        const qsizetype start = kicker.lastIndexOf(joiner) + joiner.size();
        qsizetype numberStart = start;
        // Needs no end test: the check above has shown that the text ends with the expected
        // streak, and every expected streak holds a digit. The category test finds Arabic digits
        // as well as Latin ones.
        while (QChar(kicker.at(numberStart)).category() != QChar::Number_DecimalDigit)
            ++numberStart;
        qsizetype numberEnd = numberStart;
        while (numberEnd < kicker.size() && kicker.at(numberEnd).category() == QChar::Number_DecimalDigit)
            ++numberEnd;
        // Where a line may end, by the rules the layout breaks lines with.
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, kicker);
        for (qsizetype at = numberStart == start ? numberStart + 1 : numberStart; at <= numberEnd + 2; ++at) {
            lines.setPosition(at);
            QVERIFY2(!lines.isAtBoundary(),
                qPrintable(QStringLiteral("a line may end before “%1” in “%2”").arg(kicker.mid(at), kicker)));
        }
    }

    // The name sits where the language puts it, with the language's own mark before it: an
    // Arabic comma, not a Latin one.
    void greetingPlacesTheNameInTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("streak");
        // 0 must mean an exam today, so a negative number stands for no exam.
        QTest::addColumn<int>("examDays"); // none when below 0
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << int(AppLanguage::en) << 0 << -1 << "Mira"
                                 << "Good morning, Mira";
        // Without a name the mark before it goes too, leaving no trailing comma.
        QTest::newRow("English, no name") << int(AppLanguage::en) << 0 << -1 << ""
                                          << "Good morning";
        QTest::newRow("German") << int(AppLanguage::de) << 0 << -1 << "Mira"
                                << "Guten Morgen, Mira";
        QTest::newRow("Arabic") << int(AppLanguage::ar) << 0 << -1 << "Mira"
                                << "صباح الخير، Mira";
        QTest::newRow("Arabic, no name") << int(AppLanguage::ar) << 0 << -1 << ""
                                         << "صباح الخير";
        QTest::newRow("Arabic streak") << int(AppLanguage::ar) << 12 << -1 << "Mira"
                                       << "سلسلة\u00a0١٢\u00a0يومًا، Mira";
        QTest::newRow("Arabic streak of a week") << int(AppLanguage::ar) << 8 << -1 << "Mira"
                                                 << "سلسلة\u00a0٨\u00a0أيام، Mira";
        // The count stays with its unit and the exam with the word before it: no line ends between.
        QTest::newRow("English exam") << int(AppLanguage::en) << 0 << 5 << "Mira"
                                      << "5d to\u00a0Biology, Mira";
        // Arabic has a form of its own for two days, so the text has no digit at all.
        QTest::newRow("Arabic exam in 2 days") << int(AppLanguage::ar) << 0 << 2 << "Mira"
                                               << "يومان حتى\u00a0Biology، Mira";
        QTest::newRow("Arabic exam in 5 days") << int(AppLanguage::ar) << 0 << 5 << "Mira"
                                               << "٥\u00a0أيام حتى\u00a0Biology، Mira";
        // "7日" is one word: a word joiner where Japanese would otherwise let the line end.
        QTest::newRow("Japanese exam in 7 days") << int(AppLanguage::ja) << 0 << 7 << "Mira"
                                                 << "Biology\u00a0まで\u00a07\u2060日、Miraさん";
        QTest::newRow("Hindi") << int(AppLanguage::hi) << 0 << -1 << "Mira"
                               << "सुप्रभात, Mira";
        QTest::newRow("Japanese") << int(AppLanguage::ja) << 0 << -1 << "Mira"
                                  << "おはようございます、Miraさん";
    }
    void greetingPlacesTheNameInTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, streak);
        QFETCH(int, examDays);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const test::LanguageScope scope { AppLanguage(language) };
        QVERIFY(scope.complete());
        // Thursday 2 January 2025, 09:00: a weekday morning (an even day, for the streak's own text).
        const Instant morning = Instant::fromDateTime(QDateTime(QDate(2025, 1, 2), QTime(9, 0), Qt::UTC));
        WorkspaceSnapshot s;
        if (streak > 0) {
            CloudStats stats;
            // The stats are stamped with the same morning the greeting is asked for, so the streak
            // is that day's.
            stats.day = morning;
            stats.streak = streak;
            s.stats = stats;
        }
        if (examDays >= 0) {
            // Built by hand because the greeting shows the exam's title, which the file's helper
            // fixes to another text. Inside this block the local variable hides that helper.
            Exam exam;
            exam.title = QStringLiteral("Biology");
            // Counted from the same 2 January as the morning above: 5 days gives "2025-01-07",
            // which the English greeting shows as "5d".
            exam.dateKey = QDate(2025, 1, 2).addDays(examDays).toString(Qt::ISODate);
            s.exams.push_back(exam);
        }
        test::WorkspaceProbe p(s, morning);
        // The calendar is fixed to UTC, so 09:00 is still morning on a machine in another time
        // zone.
        QCOMPARE(p.ws().dynamicGreeting(name, morning, DayCalendar(QTimeZone::utc())), expected);
    }

    void openAndDoneToday()
    {
        test::FakeClock clock;
        Workspace workspace(WorkspaceSnapshot {}, clock);
        // The day is read from an empty workspace first, because the tasks need dates relative to
        // the day its clock shows.
        const QString todayKey = workspace.todayKey();
        const QString yesterday
            = DayCalendar::addingDays(QDate::fromString(todayKey, Qt::ISODate), -1).toString(Qt::ISODate);
        const QString tomorrow
            = DayCalendar::addingDays(QDate::fromString(todayKey, Qt::ISODate), 1).toString(Qt::ISODate);
        WorkspaceSnapshot data;
        // One task for each case: "a" due today, "b" finished but due yesterday, "c" without a
        // day, "d" due tomorrow, "e" due and finished today.
        data.tasks = { task(QStringLiteral("a"), todayKey), task(QStringLiteral("b"), yesterday, true),
            task(QStringLiteral("c"), std::nullopt), task(QStringLiteral("d"), tomorrow),
            task(QStringLiteral("e"), todayKey, true) };
        workspace.setData(data);
        // An undated open task counts as today's, and tomorrow's is left out. A finished task due
        // yesterday is still listed as done.
        QCOMPARE(titles(today::openToday(workspace)), QStringList({ "a", "c" }));
        QCOMPARE(titles(today::doneToday(workspace)), QStringList({ "b", "e" }));
        // The rows the task column draws split the same way as the workspace's own lists.
        const today::TaskLists lists = today::taskLists(workspace.data().tasks, todayKey);
        auto rowTitles = [](const std::vector<TaskRow>& rows) {
            QStringList out;
            for (const TaskRow& r : rows)
                out << r.title;
            return out;
        };
        QCOMPARE(rowTitles(lists.open), QStringList({ "a", "c" }));
        QCOMPARE(rowTitles(lists.done), QStringList({ "b", "e" }));
        // Compared with the workspace's own list instead of fixed titles, so the two ways of
        // splitting cannot drift apart.
        QCOMPARE(rowTitles(lists.later), titles(workspace.laterTasks()));
    }

    void upcomingTasks_data()
    {
        QTest::addColumn<std::vector<FocusTask>>("later");
        QTest::addColumn<QStringList>("expected");
        // "y" and "z" share 2 January and keep the order they came in; "x", given first but due on
        // the 5th, moves to the end.
        QTest::newRow("by day, stable on a tie")
            << std::vector<FocusTask> { task("x", "2030-01-05"), task("y", "2030-01-02"), task("z", "2030-01-02") }
            << QStringList { "y", "z", "x" };
        QTest::newRow("completed never listed") << std::vector<FocusTask> { task("done", "2030-01-01", true),
            task("open", "2030-01-03") } << QStringList { "open" };
        // The four days are given out of order, so the list must be sorted before it is cut to
        // three: cutting first would keep 4, 1 and 3 and lose 2.
        QTest::newRow("fourth cut") << std::vector<FocusTask> { task("4", "2030-01-04"), task("1", "2030-01-01"),
            task("3", "2030-01-03"), task("2", "2030-01-02") }
                                    << QStringList { "1", "2", "3" };
        QTest::newRow("no day sorts last") << std::vector<FocusTask> { task("undated", std::nullopt),
            task("dated", "2030-01-01") } << QStringList { "dated", "undated" };
        QTest::newRow("none") << std::vector<FocusTask> {} << QStringList {};
    }
    void upcomingTasks()
    {
        QFETCH(std::vector<FocusTask>, later);
        QFETCH(QStringList, expected);
        QCOMPARE(titles(today::upcomingTasks(later)), expected);
    }

    void mostRecentNotebook()
    {
        // With no notebooks there is no result to look into, so a caller has to test it before
        // use.
        QVERIFY(!today::mostRecentNotebook({}));
        std::vector<Notebook> notebooks(3);
        notebooks[0].id = QStringLiteral("a");
        notebooks[0].updatedAt = Instant { 100 };
        notebooks[1].id = QStringLiteral("b");
        notebooks[1].updatedAt = Instant { 200 };
        notebooks[2].id = QStringLiteral("c");
        notebooks[2].updatedAt = Instant { 200 };
        QCOMPARE(today::mostRecentNotebook(notebooks)->id, QStringLiteral("b")); // tie: the earlier one
        // Moves the first notebook from 100 to 300, past the tied pair, to show that the time
        // decides and not the position.
        notebooks[0].updatedAt = Instant { 300 };
        QCOMPARE(today::mostRecentNotebook(notebooks)->id, QStringLiteral("a"));
    }

    void topSubjects_data()
    {
        QTest::addColumn<std::vector<FocusTask>>("tasks");
        QTest::addColumn<std::vector<Exam>>("exams");
        QTest::addColumn<std::vector<SubjectSummary>>("expected");
        // Exams are relative to 1 January 2025 (the fake clock's day).
        QTest::newRow("trimmed, case kept")
            << std::vector<FocusTask> { task("1", {}, false, "Biology"), task("2", {}, false, "  Biology "),
                   task("3", {}, false, "biology"), task("done", {}, true, "Biology") }
            << std::vector<Exam> {}
            << std::vector<SubjectSummary> { { "Biology", 2, std::nullopt }, { "biology", 1, std::nullopt } };
        // From 1 to 4 January is 3 days. A subject known only from an exam has 0 open tasks and so
        // comes after those with some.
        QTest::newRow("exam only, after open subjects")
            << std::vector<FocusTask> { task("1", {}, false, "Maths") }
            << std::vector<Exam> { exam("Art", "2025-01-04") }
            << std::vector<SubjectSummary> { { "Maths", 1, std::nullopt }, { "Art", 0, 3 } };
        // 30 December lies two days back and "soon" is no date. Both subjects are still listed,
        // only without a number of days.
        QTest::newRow("past exam and unreadable date give no days")
            << std::vector<FocusTask> {} << std::vector<Exam> { exam("Art", "2024-12-30"), exam("Chem", "soon") }
            << std::vector<SubjectSummary> { { "Art", 0, std::nullopt }, { "Chem", 0, std::nullopt } };
        // Subjects keep their case as names, but exams are matched to them without regard to it:
        // "history" has its own exam 8 days off, yet shows 0 from the nearer one under "History".
        QTest::newRow("nearest exam, today is 0")
            << std::vector<FocusTask> { task("1", {}, false, "History") }
            << std::vector<Exam> { exam("history", "2025-01-09"), exam("History", "2025-01-01") }
            << std::vector<SubjectSummary> { { "History", 1, 0 }, { "history", 0, 0 } };
        QTest::newRow("exam subject typed with spaces still counts")
            << std::vector<FocusTask> { task("1", {}, false, "Biology") }
            << std::vector<Exam> { exam(" Biology ", "2025-01-03") }
            << std::vector<SubjectSummary> { { "Biology", 1, 2 } };
        // "F" leads with two tasks and the others tie at one. Ties go by name without regard to
        // case, so "c" stands between "B" and "D", and "e" is sixth and drops out.
        QTest::newRow("five busiest, ties by name")
            << std::vector<FocusTask> { task("1", {}, false, "F"), task("2", {}, false, "e"), task("3", {}, false, "D"),
                   task("4", {}, false, "c"), task("5", {}, false, "B"), task("6", {}, false, "A"),
                   task("7", {}, false, "F") }
            << std::vector<Exam> {}
            << std::vector<SubjectSummary> { { "F", 2, std::nullopt }, { "A", 1, std::nullopt },
                   { "B", 1, std::nullopt }, { "c", 1, std::nullopt }, { "D", 1, std::nullopt } };
        QTest::newRow("blank subjects ignored")
            << std::vector<FocusTask> { task("1", {}, false, "   ") } << std::vector<Exam> { exam(" ", "2025-01-03") }
            << std::vector<SubjectSummary> {};
    }
    void topSubjects()
    {
        QFETCH(std::vector<FocusTask>, tasks);
        QFETCH(std::vector<Exam>, exams);
        QFETCH(std::vector<SubjectSummary>, expected);
        const Instant morning = test::FakeClock().now();
        // The locale is fixed to English, so the order of tied names does not follow the machine's
        // settings.
        QCOMPARE(today::topSubjects(tasks, exams, morning, QLocale(QLocale::English)), expected);
    }

    void breakpoint()
    {
        // 860 itself is already wide; 859 is the last narrow width.
        QVERIFY(today::isWide(860));
        QVERIFY(!today::isWide(859));
    }

    void narrowRail_data()
    {
        QTest::addColumn<std::vector<TodayCardKind>>("ordered");
        QTest::addColumn<bool>("above");
        QTest::addColumn<std::vector<TodayCardKind>>("below");
        using K = TodayCardKind;
        // When the up next card leads, it is lifted above and taken out of the cards below, so it
        // is not shown twice.
        QTest::newRow("up next first") << std::vector<K> { K::upNext, K::thisWeek, K::habits } << true
                                       << std::vector<K> { K::thisWeek, K::habits };
        // In second place it is not lifted: the cards below keep their order and still contain it.
        QTest::newRow("up next second") << std::vector<K> { K::thisWeek, K::upNext } << false
                                        << std::vector<K> { K::thisWeek, K::upNext };
        QTest::newRow("no up next") << std::vector<K> { K::habits } << false << std::vector<K> { K::habits };
    }
    void narrowRail()
    {
        QFETCH(std::vector<TodayCardKind>, ordered);
        QFETCH(bool, above);
        QFETCH(std::vector<TodayCardKind>, below);
        const today::NarrowRail rail = today::narrowRail(ordered);
        QCOMPARE(rail.upNextAbove, above);
        QVERIFY(rail.below == below);
    }

    void weekFormulas_data()
    {
        QTest::addColumn<qint64>("storedGoal");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("shownGoal");
        QTest::addColumn<double>("fillOf300");
        QTest::newRow("nothing yet") << qint64(300) << qint64(0) << qint64(300) << 0.0;
        // 30 is the lowest goal shown, and the fill is worked out from it: 15 / 30 × 300 = 150,
        // where the stored 20 would give 225.
        QTest::newRow("goal below 30 shows 30") << qint64(20) << qint64(15) << qint64(30) << 150.0;
        // Just above the minimum the goal is kept as stored, not rounded to some step.
        QTest::newRow("goal of 31") << qint64(31) << qint64(0) << qint64(31) << 0.0;
        // 450 / 300 is one and a half times the goal; the fill stops at the full 300.
        QTest::newRow("over the goal is full") << qint64(300) << qint64(450) << qint64(300) << 300.0;
        // 1 / 3000 × 300 is only 0.1, so the fill is raised to 8 to stay visible. The first row
        // shows that a total of 0 stays at 0.
        QTest::newRow("a sliver is 8 points") << qint64(3000) << qint64(1) << qint64(3000) << 8.0;
    }
    void weekFormulas()
    {
        QFETCH(qint64, storedGoal);
        QFETCH(qint64, total);
        QFETCH(qint64, shownGoal);
        QFETCH(double, fillOf300);
        QCOMPARE(today::weekGoal(storedGoal), shownGoal);
        // The progress takes the goal as shown, which the line before has just compared with the
        // result of weekGoal.
        QCOMPARE(today::progressFillWidth(today::weekProgress(total, shownGoal), 300), fillOf300);
    }

    void barHeights_data()
    {
        QTest::addColumn<std::vector<qint64>>("week");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<double>("height");
        // The largest day here is 45, below the smallest scale of 60, so the scale is 60. In the
        // next week the largest day is 240 and sets the scale itself.
        const std::vector<qint64> small { 0, 1, 45, 0, 0, 0, 0 };
        const std::vector<qint64> big { 240, 120, 0, 0, 0, 0, 0 };
        // 45 / 60 × 68 = 51, with 68 as the height of a full bar.
        QTest::newRow("45 of scale 60") << small << qint64(45) << 51.0;
        // 1 / 60 × 68 is about 1.1, so a day with minutes is raised to 10. A day without any gets
        // 5, which keeps the two apart.
        QTest::newRow("1 minute is 10") << small << qint64(1) << 10.0;
        QTest::newRow("nothing is 5") << small << qint64(0) << 5.0;
        QTest::newRow("largest is 68") << big << qint64(240) << 68.0;
        QTest::newRow("half of largest") << big << qint64(120) << 34.0;
    }
    void barHeights()
    {
        QFETCH(std::vector<qint64>, week);
        QFETCH(qint64, minutes);
        QFETCH(double, height);
        QCOMPARE(today::barHeight(minutes, today::barScale(week)), height);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The texts are made while the table is being filled, so the test itself only compares two
        // strings.
        QTest::newRow("exam today") << today::examDayText(0) << QStringLiteral("Today");
        QTest::newRow("exam tomorrow") << today::examDayText(1) << QStringLiteral("Tomorrow");
        QTest::newRow("exam in 12") << today::examDayText(12) << QStringLiteral("In 12d");
        QTest::newRow("subject exam today") << today::subjectExamText(0) << QStringLiteral("Exam today");
        QTest::newRow("subject exam 3") << today::subjectExamText(3) << QStringLiteral("Exam 3d");
        QTest::newRow("0 pages") << today::pageCountText(0) << QStringLiteral("0 pages");
        QTest::newRow("1 page") << today::pageCountText(1) << QStringLiteral("1 page");
        QTest::newRow("12 pages") << today::pageCountText(12) << QStringLiteral("12 pages");
        QTest::newRow("Inbox hidden") << today::subjectSuffix(QStringLiteral("Inbox")) << QString();
        // Only the exact spelling "Inbox" is hidden; in lower case it counts as an ordinary
        // subject.
        QTest::newRow("inbox shown") << today::subjectSuffix(QStringLiteral("inbox")) << QStringLiteral("· inbox");
        // The subject follows its lead one space on, never a gap of the layout's.
        QTest::newRow("minutes and subject") << today::metaLine(QStringLiteral("25 min"), QStringLiteral("History"))
                                             << QStringLiteral("25 min · History");
        QTest::newRow("minutes, Inbox") << today::metaLine(QStringLiteral("25 min"), QStringLiteral("Inbox"))
                                        << QStringLiteral("25 min");
        // With nothing before it the subject keeps its dot but gets no space in front.
        QTest::newRow("subject without a lead")
            << today::metaLine(QString(), QStringLiteral("History")) << QStringLiteral("· History");
    }
    void labels()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void bestDay()
    {
        WeeklyReviewSummary summary;
        QVERIFY(!today::bestDayText(summary));
        summary.bestDayLabel = QStringLiteral("Tue");
        summary.bestDayMinutes = 45;
        QCOMPARE(*today::bestDayText(summary), QStringLiteral("Best: Tue · 45m"));
        // The label is still "Tue", so this shows that a best day with 0 minutes gives no text
        // even when it has a name.
        summary.bestDayMinutes = 0;
        QVERIFY(!today::bestDayText(summary));
    }

    void upNextMinutes()
    {
        FocusTask t = task("t", {});
        // Without an estimate of its own the task takes the minutes passed in, here 25; once set,
        // its estimate of 40 wins.
        QCOMPARE(today::upNextMinutes(t, 25), qint64(25));
        t.estimatedMinutes = 40;
        QCOMPARE(today::upNextMinutes(t, 25), qint64(40));
    }
};

// Supplies main() with a QCoreApplication: the text and number rules above need no window system.
QTEST_GUILESS_MAIN(TestTodayFormulas)
#include "TestTodayFormulas.moc"
