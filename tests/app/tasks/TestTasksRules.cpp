// The Tasks screen's rules, without painting: lists, subjects, keys, countdowns, due keys,
// reminder presets and labels, and the page-link menu.
#include "TasksFixture.h"
#include "app/tasks/SubjectCardContent.h"
#include "app/tasks/TasksRules.h"

#include <QTest>

using namespace kavori;
using namespace kavori::test;
namespace rules = kavori::tasksRules;

// Checks the tasksRules functions and SubjectCardContent by value: each test builds tasks, exams,
// notebooks or instants in memory, calls a rule and compares the plain result. Table-driven tests
// come in pairs, a _data slot that fills named columns and a slot that runs once per row and
// fetches them by the same names and types. The current time is passed in, or comes from the
// fixture's clock, so the expected days are fixed relative to it. The declarations here make the
// two types known to Qt's meta-type system, which carries the column values, and have to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(kavori::Instant)

class TestTasksRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order of allFilters() is checked along with the titles. Looking a filter up by title is
    // an exact match: a lower-case "done" or a trailing space gives no filter, not the nearest
    // one.
    void tabsReadTheirTitlesExactly()
    {
        QStringList titles;
        for (TasksFilter f : rules::allFilters())
            titles << rules::filterTitle(f);
        QCOMPARE(titles,
            (QStringList { "Today", "Later", "Done", "Calendar", "Review", "Habits", "Subjects", "Brain dump" }));
        QCOMPARE(rules::filterFromTitle(u"Brain dump"), std::optional(TasksFilter::brainDump));
        QCOMPARE(rules::filterFromTitle(u"done"), std::nullopt);
        QCOMPARE(rules::filterFromTitle(u"Today "), std::nullopt);
    }

    // The filter travels as an int and is cast back in the test. Titles are listed in the order
    // the tasks are stored, not by date, which is why "overdue" comes last in the first row.
    void listTabsFilterTheTasks_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("today: undated, due, overdue, open only")
            << int(TasksFilter::today) << QStringList { "undated", "due today", "overdue" };
        QTest::newRow("later: open, due after today") << int(TasksFilter::later) << QStringList { "tomorrow" };
        QTest::newRow("done: every completed task")
            << int(TasksFilter::completed) << QStringList { "done today", "done later" };
        QTest::newRow("tool tab: nothing") << int(TasksFilter::habits) << QStringList {};
    }
    void listTabsFilterTheTasks()
    {
        QFETCH(int, filter);
        QFETCH(QStringList, titles);
        TasksFixture f;
        // Open and completed tasks are mixed so that each rule has something to leave out. "done
        // today" is due today but completed, so Today skips it; "done later" is due in five days
        // but appears under Done and not Later.
        f.workspace->editData([&](WorkspaceSnapshot& d) {
            d.tasks = { makeTask("undated"), makeTask("due today", f.today()), makeTask("tomorrow", f.dayFromToday(1)),
                makeTask("done today", f.today(), true), makeTask("overdue", f.dayFromToday(-3)),
                makeTask("done later", f.dayFromToday(5), true) };
        });
        QStringList got;
        for (const FocusTask& t : rules::filteredTasks(*f.workspace, TasksFilter(filter)))
            got << t.title;
        QCOMPARE(got, titles);
    }

    // Subjects come from tasks and exams together. Two tasks with "Chemistry" give one entry,
    // "chemistry" stays a separate one, and the empty subject is left out. Capitals sort before
    // small letters by code, so "Chemistry" (C is 67) precedes "chemistry" (c is 99).
    void subjectsAreExactAndSortedByCharacterCode()
    {
        WorkspaceSnapshot d;
        d.tasks = { makeTask("a", {}, false, "chemistry"), makeTask("b", {}, true, "Chemistry"),
            makeTask("c", {}, false, ""), makeTask("d", {}, false, "Chemistry") };
        Exam e;
        e.subject = QStringLiteral("Biology");
        d.exams = { e };
        QCOMPARE(rules::subjects(d), (QStringList { "Biology", "Chemistry", "chemistry" }));
        QVERIFY(rules::subjects(WorkspaceSnapshot {}).isEmpty());
    }

    // Expected is an index into a list of three. A step past either end stays put: from 2, down
    // would be 3 and is held at 2. With no usable selection, down starts at 0 and up at 2.
    void arrowKeysClampAndStartFromTheEnds_data()
    {
        QTest::addColumn<int>("selected"); // index into the list, -1 none, 9 not in the list
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("down from none: first") << -1 << 1 << 0;
        QTest::newRow("up from none: last") << -1 << -1 << 2;
        QTest::newRow("down moves") << 0 << 1 << 1;
        QTest::newRow("up on first stays") << 0 << -1 << 0;
        QTest::newRow("down on last stays") << 2 << 1 << 2;
        QTest::newRow("selection not in list, down: first") << 9 << 1 << 0;
        QTest::newRow("selection not in list, up: last") << 9 << -1 << 2;
    }
    void arrowKeysClampAndStartFromTheEnds()
    {
        QFETCH(int, selected);
        QFETCH(int, delta);
        QFETCH(int, expected);
        const std::vector<FocusTask> list { makeTask("a"), makeTask("b"), makeTask("c") };
        std::optional<QUuid> sel;
        // A new random id stands for a selected task that the current list does not show, for
        // example after a change of tab. It is treated like no selection.
        if (selected == 9)
            sel = QUuid::createUuid();
        else if (selected >= 0)
            sel = list[size_t(selected)].id;
        const rules::ListKeyResult r = rules::moveSelection(list, sel, delta);
        // The key counts as handled in every row, even where the selection cannot move, such as up
        // on the first task.
        QVERIFY(r.handled);
        QCOMPARE(r.select, std::optional(list[size_t(expected)].id));
    }

    // With no rows, neither key is handled, so the caller can let it go on elsewhere. For Return
    // this holds even when a task is selected.
    void keysOnAnEmptyListAreNotUsed()
    {
        QVERIFY(!rules::moveSelection({}, std::nullopt, 1).handled);
        QVERIFY(!rules::returnKey({}, QUuid::createUuid()).handled);
    }

    void returnSelectsTheFirstRowOnlyWithoutSelection()
    {
        const std::vector<FocusTask> list { makeTask("a"), makeTask("b") };
        QCOMPARE(rules::returnKey(list, std::nullopt).select, std::optional(list[0].id));
        // The id is not in the list, yet it still counts as a selection: Return is handled, but no
        // row is named to select. This differs from the arrow keys, which start from an end in
        // that case.
        const rules::ListKeyResult elsewhere = rules::returnKey(list, QUuid::createUuid());
        QVERIFY(elsewhere.handled);
        QVERIFY(!elsewhere.select);
        QCOMPARE(rules::deleteButtonText(list[1]), QStringLiteral("Delete \"b\""));
    }

    // The accent covers 0 to 3 days inclusive; 4 days, past days and an unknown number of days are
    // left without it. The last row has no number at all, so the label falls back to the text
    // passed in.
    void countdownsReadAndColour_data()
    {
        QTest::addColumn<std::optional<qint64>>("days");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("accent");
        QTest::newRow("today") << std::optional<qint64>(0) << "Today" << true;
        QTest::newRow("tomorrow") << std::optional<qint64>(1) << "1d" << true;
        QTest::newRow("three days") << std::optional<qint64>(3) << "3d" << true;
        QTest::newRow("four days") << std::optional<qint64>(4) << "4d" << false;
        QTest::newRow("yesterday") << std::optional<qint64>(-1) << "1d ago" << false;
        QTest::newRow("unreadable date") << std::optional<qint64>() << "soon-ish" << false;
    }
    void countdownsReadAndColour()
    {
        QFETCH(std::optional<qint64>, days);
        QFETCH(QString, label);
        QFETCH(bool, accent);
        // The second argument is the date as stored, shown only when no day count could be worked
        // out from it; the other rows must ignore it.
        QCOMPARE(rules::countdownLabel(days, QStringLiteral("soon-ish")), label);
        QCOMPARE(rules::countdownInAccent(days), accent);
    }

    void subjectCardsMatchTasksExactlyAndExamsIgnoringCase()
    {
        WorkspaceSnapshot d;
        d.tasks = { makeTask("open", {}, false, "chemistry"), makeTask("done", {}, true, "chemistry"),
            makeTask("other", {}, false, "Chemistry") };
        Exam e;
        e.subject = QStringLiteral("CHEMISTRY");
        d.exams = { e };
        // One of three tasks is left: "done" is completed and "other" is spelled with a capital.
        // The exam in capitals matches either spelling, so two cards can show the same exam.
        QCOMPARE(rules::openTasksOfSubject(d, QStringLiteral("chemistry")).size(), size_t(1));
        QCOMPARE(rules::examsOfSubject(d, QStringLiteral("chemistry")).size(), size_t(1));
        QCOMPARE(rules::examsOfSubject(d, QStringLiteral("Chemistry")).size(), size_t(1));
    }

    // The open count and the listed titles are separate: five tasks are open in the first row
    // while only four are listed. "Chemistry" has no task of its own, but both chemistry exams
    // still belong to its card.
    void subjectCardShowsItsSubject_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("openCount");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("countdowns");
        QTest::addColumn<QList<bool>>("accents");
        QTest::newRow("open tasks exactly, first four in stored order; exams ignoring case")
            << "chemistry" << 5 << QStringList { "c1", "c2", "c3", "c4" } << QStringList { "2d", "10d" }
            << QList<bool> { true, false };
        QTest::newRow("no open task: all caught up, its exams still listed")
            << "Chemistry" << 0 << QStringList {} << QStringList { "2d", "10d" } << QList<bool> { true, false };
        QTest::newRow("past, today and unknown days")
            << "History" << 1 << QStringList { "h1" } << QStringList { "3d ago", "Today", "someday" }
            << QList<bool> { false, true, false };
        QTest::newRow("subject of nothing") << "Art" << 0 << QStringList {} << QStringList {} << QList<bool> {};
    }
    void subjectCardShowsItsSubject()
    {
        QFETCH(QString, subject);
        QFETCH(int, openCount);
        QFETCH(QStringList, tasks);
        QFETCH(QStringList, countdowns);
        QFETCH(QList<bool>, accents);
        TasksFixture f;
        const auto exam = [&](const QString& title, const QString& of, const QString& dateKey) {
            Exam e;
            e.id = QUuid::createUuid();
            e.title = title;
            e.subject = of;
            e.dateKey = dateKey;
            return e;
        };
        WorkspaceSnapshot d;
        for (const char* t : { "c1", "c2", "c3", "c4", "c5" })
            d.tasks.push_back(makeTask(QString::fromLatin1(t), {}, false, "chemistry"));
        // Placed at index 2, between c2 and c3, so completed tasks must be dropped before the
        // first four are taken. Cutting first would leave only c1, c2 and c3.
        d.tasks.insert(d.tasks.begin() + 2, makeTask("done", {}, true, "chemistry"));
        d.tasks.push_back(makeTask("h1", {}, false, "History"));
        // Subjects are spelled in mixed case on purpose: "history" must join the two "History"
        // exams. "someday" is no date, so its countdown is the text itself, without the accent.
        d.exams = { exam("Final", "CHEMISTRY", f.dayFromToday(2)), exam("Paper", "History", f.dayFromToday(-3)),
            exam("Oral", "history", f.today()), exam("Resit", "Chemistry", f.dayFromToday(10)),
            exam("Essay", "History", "someday") };
        const SubjectCardContent card = SubjectCardContent::of(subject, d, f.clock.now());
        QCOMPARE(card.subject, subject);
        QCOMPARE(card.openCount, openCount);
        // Caught up means no open tasks and nothing more, so it is also true for "Art", which has
        // neither tasks nor exams.
        QCOMPARE(card.allCaughtUp(), openCount == 0);
        QStringList titles;
        for (const SubjectCardContent::TaskLine& t : card.tasks) {
            titles << t.title;
            // Each line carries the id of a stored task, so an action on the line can find its
            // task again.
            QVERIFY(rules::taskWithID(d, t.id));
        }
        QCOMPARE(titles, tasks);
        QStringList gotCountdowns;
        QList<bool> gotAccents;
        for (const SubjectCardContent::ExamLine& e : card.exams) {
            gotCountdowns << e.countdown;
            gotAccents << e.countdownInAccent;
        }
        QCOMPARE(gotCountdowns, countdowns);
        QCOMPARE(gotAccents, accents);
    }

    void subjectCardsStandInSubjectOrderAndChangeWithWhatTheyShow()
    {
        TasksFixture f;
        WorkspaceSnapshot d;
        // The task at index 1 is the only one spelled "Chemistry"; the edits below change that
        // index in copies of the snapshot, so its position matters.
        d.tasks = { makeTask("b", {}, false, "chemistry"), makeTask("a", {}, false, "Chemistry"),
            makeTask("x", {}, false, "Biology") };
        const Instant now = f.clock.now();
        const std::vector<SubjectCardContent> cards = SubjectCardContent::allOf(d, now);
        QStringList order;
        for (const SubjectCardContent& c : cards)
            order << c.subject;
        QCOMPARE(order, (QStringList { "Biology", "Chemistry", "chemistry" }));
        QVERIFY(SubjectCardContent::allOf(WorkspaceSnapshot {}, now).empty());

        // A card's content is equal while what it shows is: a task of another subject, or a fifth
        // task's title, leaves it as it was; its title, a count or a new day changes it.
        const SubjectCardContent before = SubjectCardContent::of("Chemistry", d, now);
        WorkspaceSnapshot other = d;
        other.tasks.push_back(makeTask("y", {}, false, "Biology"));
        QCOMPARE(SubjectCardContent::of("Chemistry", other, now), before);
        WorkspaceSnapshot renamed = d;
        renamed.tasks[1].title = QStringLiteral("A");
        QVERIFY(SubjectCardContent::of("Chemistry", renamed, now) != before);
        WorkspaceSnapshot done = d;
        // Completing the only open task takes the count from 1 to 0 and removes its line, so the
        // content differs.
        done.tasks[1].completed = true;
        QVERIFY(SubjectCardContent::of("Chemistry", done, now) != before);
        Exam e;
        e.subject = QStringLiteral("Chemistry");
        e.dateKey = f.dayFromToday(1);
        // From here d itself has an exam, so the comparisons below are made with withExam and no
        // longer with before.
        d.exams = { e };
        const SubjectCardContent withExam = SubjectCardContent::of("Chemistry", d, now);
        QCOMPARE(withExam.exams.at(0).countdown, QStringLiteral("1d"));
        // The content holds a day count and not the time, so an hour's difference leaves it equal.
        // This relies on the fixture's clock being more than an hour before midnight.
        QCOMPARE(SubjectCardContent::of("Chemistry", d, now.addingSeconds(3600)), withExam);
        // A day later the exam due at "1d" is due that same day, so the countdown text changes
        // although the snapshot has not.
        QVERIFY(SubjectCardContent::of("Chemistry", d, now.addingSeconds(86400)) != withExam);
    }

    // The keys are the local date, the next day and the day seven days on. From 30 April that is 1
    // May and 7 May; from 28 December the week ends on 4 January of the next year; 2028 is a leap
    // year, so 28 February is followed by the 29th and the week reaches 6 March. The times 23:59
    // and 0:05 sit close to midnight, where a key taken from another time zone's date could be a
    // day off.
    void dueKeysRollOverMonthAndYear_data()
    {
        QTest::addColumn<Instant>("now");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("mid month") << localInstant(2025, 3, 12, 10)
                                   << QStringList { "2025-03-12", "2025-03-13", "2025-03-19" };
        QTest::newRow("month end") << localInstant(2025, 4, 30, 23, 59)
                                   << QStringList { "2025-04-30", "2025-05-01", "2025-05-07" };
        QTest::newRow("year end") << localInstant(2025, 12, 28, 0, 5)
                                  << QStringList { "2025-12-28", "2025-12-29", "2026-01-04" };
        QTest::newRow("leap day") << localInstant(2028, 2, 28, 9)
                                  << QStringList { "2028-02-28", "2028-02-29", "2028-03-06" };
    }
    void dueKeysRollOverMonthAndYear()
    {
        QFETCH(Instant, now);
        QFETCH(QStringList, keys);
        const rules::DueKeys k = rules::dueKeys(now);
        QCOMPARE((QStringList { k.today, k.tomorrow, k.nextWeek }), keys);
    }

    void reminderPresets_data()
    {
        QTest::addColumn<Instant>("now");
        QTest::addColumn<int>("preset");
        QTest::addColumn<Instant>("expected");
        // 14:10:20.25: adding 1800 seconds must give 14:40:20.25, so a preset that rounded to the
        // full minute would fail.
        const Instant at1410 = localInstant(2025, 3, 12, 14, 10, 20).addingSeconds(0.25);
        QTest::newRow("30 minutes keep seconds and fractions")
            << at1410 << int(rules::ReminderPreset::in30Minutes) << at1410.addingSeconds(1800);
        QTest::newRow("1 hour past midnight")
            << localInstant(2025, 3, 12, 23, 30) << int(rules::ReminderPreset::in1Hour)
            << localInstant(2025, 3, 13, 0, 30);
        // One minute into the 12th, tomorrow is the 13th at 9:00, not the 9:00 that is still to
        // come on the 12th.
        QTest::newRow("tomorrow 9 just after midnight")
            << localInstant(2025, 3, 12, 0, 1) << int(rules::ReminderPreset::tomorrowAt9)
            << localInstant(2025, 3, 13, 9);
        QTest::newRow("tomorrow 9 at year end")
            << localInstant(2025, 12, 31, 22) << int(rules::ReminderPreset::tomorrowAt9) << localInstant(2026, 1, 1, 9);
    }
    void reminderPresets()
    {
        QFETCH(Instant, now);
        QFETCH(int, preset);
        QFETCH(Instant, expected);
        // The preset is cast back from its int column, and the instants are compared through their
        // seconds.
        QCOMPARE(rules::reminderInstant(rules::ReminderPreset(preset), now).seconds, expected.seconds);
    }

    void reminderLabels_data()
    {
        QTest::addColumn<Instant>("at");
        QTest::addColumn<QString>("label");
        const QLocale c(QLocale::English, QLocale::UnitedKingdom);
        // The expected time text is made with the same locale that is passed to the rule, so the
        // test does not fix how that locale writes a time. The month and day are fixed as "Mar
        // 14", even for a British locale.
        const QString t1440 = c.toString(QTime(14, 40), QLocale::ShortFormat);
        QTest::newRow("today") << localInstant(2025, 3, 12, 14, 40) << "Today, " + t1440;
        // Already past at the test's 10:00, and still "Today": the label goes by calendar day, not
        // by whether the time has gone by.
        QTest::newRow("earlier today") << localInstant(2025, 3, 12, 8, 0)
                                       << "Today, " + c.toString(QTime(8, 0), QLocale::ShortFormat);
        QTest::newRow("tomorrow") << localInstant(2025, 3, 13, 0, 30)
                                  << "Tomorrow, " + c.toString(QTime(0, 30), QLocale::ShortFormat);
        QTest::newRow("two days ahead") << localInstant(2025, 3, 14, 14, 40) << "Mar 14, " + t1440;
        // Yesterday has no word of its own and shows its date, like any day other than today and
        // tomorrow in this table.
        QTest::newRow("yesterday") << localInstant(2025, 3, 11, 14, 40) << "Mar 11, " + t1440;
    }
    void reminderLabels()
    {
        QFETCH(Instant, at);
        QFETCH(QString, label);
        const QLocale c(QLocale::English, QLocale::UnitedKingdom);
        // Now is fixed at 12 March 2025, 10:00, and the dates in the rows are chosen around it.
        QCOMPARE(rules::formattedReminder(at, localInstant(2025, 3, 12, 10), c), label);
        QCOMPARE(
            rules::formattedReminder(std::nullopt, localInstant(2025, 3, 12, 10), c), QStringLiteral("No reminder"));
    }

    // The edited title is used exactly as typed, outer spaces included; only one made of nothing
    // but white space gives way to the stored title.
    void reminderBodyAndIdentifier()
    {
        QCOMPARE(
            rules::reminderBody(QStringLiteral("  Edited  "), QStringLiteral("Stored")), QStringLiteral("  Edited  "));
        QCOMPARE(rules::reminderBody(QStringLiteral(" \n "), QStringLiteral("Stored")), QStringLiteral("Stored"));
        const QUuid id(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
        // The id appears in capitals and without the braces, after a fixed prefix.
        QCOMPARE(
            rules::reminderIdentifier(id), QStringLiteral("kavori-task-reminder-0F8FAD5B-D9CB-469F-A165-70867728950E"));
    }

    // Unlike the reminder text, both titles are trimmed here: "  Edited " becomes "Edited", and a
    // blank edit gives the stored title without its spaces. If both are blank there is no title at
    // all, which a caller has to handle.
    void suggestionTitleFallsBackToTheStoredTitle()
    {
        QCOMPARE(
            rules::suggestionTitle(QStringLiteral("  Edited "), QStringLiteral("Stored")), QStringLiteral("Edited"));
        QCOMPARE(rules::suggestionTitle(QStringLiteral("   "), QStringLiteral(" Stored ")), QStringLiteral("Stored"));
        QCOMPARE(rules::suggestionTitle(QStringLiteral(""), QStringLiteral("  ")), std::nullopt);
    }

    // Three pages make a submenu and a single page makes a plain entry. The first page is given no
    // title and the third an empty one, so both are named by position plus one: "Page 1" and "Page
    // 3".
    void pageLinkMenuNestsNotebooksWithSeveralPages()
    {
        Notebook biology;
        biology.id = QStringLiteral("bio");
        biology.title = QStringLiteral("Biology & more");
        biology.pages.resize(3);
        biology.pages[0].id = QStringLiteral("p0");
        biology.pages[1].id = QStringLiteral("p1");
        biology.pages[1].title = QStringLiteral("Cells");
        biology.pages[2].id = QStringLiteral("p2");
        biology.pages[2].title = QString(); // present but empty: labelled by position
        Notebook maths;
        maths.id = QStringLiteral("maths");
        maths.title = QStringLiteral("Maths");
        maths.pages.resize(1);
        maths.pages[0].id = QStringLiteral("m0");

        const rules::PageLinkMenu unlinked = rules::pageLinkMenu({ biology, maths }, false);
        QCOMPARE(unlinked.entries.size(), size_t(2));
        QVERIFY(unlinked.entries[0].submenu);
        QStringList labels;
        for (const auto& p : unlinked.entries[0].pages)
            labels << p.label;
        QCOMPARE(labels, (QStringList { "Page 1", "Cells", "Page 3" }));
        // Positions count from 0, so the second page, "Cells", is at 1, although labels made from
        // positions count from 1.
        QCOMPARE(unlinked.entries[0].pages[1].position, 1);
        QCOMPARE(unlinked.entries[0].pages[1].pageID, QStringLiteral("p1"));
        QVERIFY(!unlinked.entries[1].submenu);
        QVERIFY(!unlinked.unlink);
        // The flag alone decides whether the menu offers to unlink; the notebooks make no
        // difference here.
        QVERIFY(rules::pageLinkMenu({ biology }, true).unlink);

        // A link holds a notebook id, a page id and the page's position. While both ids are found,
        // the current titles are shown and the position is not needed.
        const rules::PageLinkCard card = rules::pageLinkCard({ biology, maths }, { "bio", "p1", 1 });
        QCOMPARE(card.notebookLine, QStringLiteral("Biology & more"));
        QCOMPARE(card.pageLine, QStringLiteral("Cells"));
        // With the notebook gone, a general line replaces its title and the page is named from the
        // link's position: 4 gives "Page 5".
        const rules::PageLinkCard gone = rules::pageLinkCard({ maths }, { "bio", "p1", 4 });
        QCOMPARE(gone.notebookLine, QStringLiteral("Linked notebook"));
        QCOMPARE(gone.pageLine, QStringLiteral("Page 5"));
        // The notebook exists but page "x" does not, so the stored position 7 gives "Page 8", even
        // though the notebook has a single page.
        QCOMPARE(rules::pageLinkCard({ maths }, { "maths", "x", 7 }).pageLine, QStringLiteral("Page 8"));
    }
};

QTEST_MAIN(TestTasksRules)
#include "TestTasksRules.moc"
