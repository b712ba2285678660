/*
 * Checks the command palette in two layers: palette::match picks the tasks and notebooks for a
 * query, and CommandPaletteView shows them as rows under headings and reacts to keys and clicks.
 * Most tests load the same small library into a WorkspaceProbe, build a view on its workspace,
 * type or set a query and compare rows, headings or focus. Callbacks write to a list or a counter,
 * so the order of the actions is checked as well. The helpers keep stored order, and several tests
 * count on positions in the library.
 */
#include "app/shell/CommandPaletteView.h"
#include "app/shell/PaletteMatching.h"
#include "app/ui/KavoriButton.h"
#include "tests/support/WorkspaceProbe.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Takes the subject before the due date, unlike makeTask, so that most library entries need no
// more than two arguments. Left out, the task is undated and not completed.
FocusTask task(const QString& title, const QString& project = {}, std::optional<QString> due = {}, bool done = false)
{
    return makeTask(title, due, done, project);
}

// The id is built from the title, so a test can name it without looking it up: "History" becomes
// "nb-History". The pages are default-made, as just their number is of interest.
Notebook notebook(const QString& title, const QString& cover = QStringLiteral("blue"), int pages = 1)
{
    Notebook n;
    n.id = QStringLiteral("nb-") + title;
    n.title = title;
    n.cover = cover;
    n.pages.resize(pages);
    return n;
}

// Keeps the order of the tasks, so comparing the result checks the order too.
QStringList titles(const std::vector<FocusTask>& tasks)
{
    QStringList out;
    for (const auto& t : tasks)
        out << t.title;
    return out;
}

QStringList titles(const std::vector<Notebook>& notebooks)
{
    QStringList out;
    for (const auto& n : notebooks)
        out << n.title;
    return out;
}

// Today is 2025-01-01 in the probe.
WorkspaceSnapshot library()
{
    // Positions matter: keyboardRowSurvivesAChange() edits the tasks at index 2 and 3. New entries
    // also shift the expected lists, most easily when "bio" or "chem" occurs in a title or a
    // subject. The subjects differ in case on purpose, to be found by one query.
    WorkspaceSnapshot s;
    s.tasks = { task("Essay draft", "english", QStringLiteral("2025-01-01")),
        task("Lab report", "Chemistry", QStringLiteral("2025-01-03")), task("Read chapter 4", "biology"),
        task("Flashcards", "BIOLOGY", QStringLiteral("2024-12-30"), true), task("Past paper", "maths"),
        task("Revise cells", "biology"), task("Bio quiz", "chemistry"), task("Biography notes", "history") };
    s.notebooks = { notebook("Biology", "cream", 3), notebook("Chemistry", "white", 0), notebook("Bio lab"),
        notebook("History"), notebook("Biomes"), notebook("Biochem") };
    return s;
}

} // namespace

// Windowed tests declare the probe before the window, so the workspace outlives the view, which is
// a child of that window.
class TestCommandPalette : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this once before the other tests. What counts as due today depends on the time
    // zone, so it is fixed for the whole run.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void matching_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("notebooks");
        // Empty: the first 4 of today's list (undated or due by today, completed included) and
        // the first 3 notebooks; "Lab report" is due later.
        QTest::newRow("empty") << "" << QStringList { "Essay draft", "Read chapter 4", "Flashcards", "Past paper" }
                               << QStringList { "Biology", "Chemistry", "Bio lab" };
        // The query is trimmed before it is looked at, so this gives the same lists as the empty
        // one.
        QTest::newRow("white space only") << " \t\n"
                                          << QStringList { "Essay draft", "Read chapter 4", "Flashcards", "Past paper" }
                                          << QStringList { "Biology", "Chemistry", "Bio lab" };
        // Title or subject, ignoring case, in stored order; all matches (the view shows 5 and 4).
        QTest::newRow("bio") << "BIO"
                             << QStringList { "Read chapter 4", "Flashcards", "Revise cells", "Bio quiz",
                                    "Biography notes" }
                             << QStringList { "Biology", "Bio lab", "Biomes", "Biochem" };
        // Neither task has "chem" in its title: both are found by their subject, "Chemistry" and
        // "chemistry". "Biochem" shows that a match may lie inside a word.
        QTest::newRow("subject only") << "chem" << QStringList { "Lab report", "Bio quiz" }
                                      << QStringList { "Chemistry", "Biochem" };
        // The outer spaces would otherwise keep "essay" from being found in "Essay draft".
        QTest::newRow("trimmed") << "  essay  " << QStringList { "Essay draft" } << QStringList {};
        QTest::newRow("nothing") << "zebra" << QStringList {} << QStringList {};
        // Read as a regular expression this would match everything. The query is searched for as
        // typed, and no title or subject contains it.
        QTest::newRow("not a pattern") << ".*" << QStringList {} << QStringList {};
    }

    void matching()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, tasks);
        QFETCH(QStringList, notebooks);
        WorkspaceProbe probe(library());
        // Calls the matching without a view, so the lists come back whole, before the view limits
        // them.
        const PaletteMatches m = palette::match(query, probe.ws());
        QCOMPARE(titles(m.tasks), tasks);
        QCOMPARE(titles(m.notebooks), notebooks);
    }

    // A section without rows has no heading, so an empty workspace leaves both lists empty.
    void emptyWorkspaceListsNothing()
    {
        WorkspaceProbe probe;
        CommandPaletteView view(probe.ws(), {}, nullptr);
        QVERIFY(view.rows().isEmpty());
        QVERIFY(view.headings().isEmpty());
    }

    void showsAtMostFiveTasksAndFourNotebooks()
    {
        WorkspaceSnapshot s = library();
        // Raises the tasks that match "bio" from five to nine. The new ones stand last, so the
        // first five in stored order stay on show.
        for (int i = 0; i < 4; ++i)
            s.tasks.push_back(task(QStringLiteral("Biology %1").arg(i)));
        WorkspaceProbe probe(s);
        CommandPaletteView view(probe.ws(), {}, nullptr);
        view.searchField()->setText(QStringLiteral("bio"));
        QCOMPARE(view.headings(), (QStringList { "Tasks", "Notebooks" }));
        QStringList shown;
        // Joins the title and the text at the end of the row, so that one list checks both. The
        // page count has a singular form: "3 pages" but "1 page".
        for (const PaletteItem& row : view.rows())
            shown << row.title + QLatin1Char('|') + row.trailing;
        QCOMPARE(shown,
            (QStringList { "Read chapter 4|Focus", "Flashcards|Focus", "Revise cells|Focus", "Bio quiz|Focus",
                "Biography notes|Focus", "Biology|3 pages", "Bio lab|1 page", "Biomes|1 page", "Biochem|1 page" }));
        // Row 1 is "Flashcards", the completed task. It is still offered and carries its state
        // along.
        QVERIFY(view.rows().at(1).completed);
    }

    // The keyboard path: the field has focus at once, typing filters, Tab reaches the first row,
    // Return picks it: start the task, then close.
    void keyboardPickStartsATask()
    {
        WorkspaceProbe probe(library());
        QWidget window;
        window.resize(900, 640);
        QStringList calls;
        CommandPaletteView::Callbacks callbacks;
        // The callback receives just an id. Looking up the title makes the log readable and shows
        // that the id belongs to a task in the workspace.
        callbacks.onStartTask = [&](const QUuid& id) {
            for (const auto& t : probe.ws().data().tasks)
                if (t.id == id)
                    calls << QStringLiteral("start:") + t.title;
        };
        callbacks.onDismiss = [&] { calls << QStringLiteral("dismiss"); };
        // Not expected to run. It writes to the log so that an unwanted change of tab would fail
        // the comparison at the end.
        callbacks.onSelectTab = [&](Destination) { calls << QStringLiteral("tab"); };
        auto* view = new CommandPaletteView(probe.ws(), callbacks, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // No click came first: the palette has to put the keyboard into the field itself.
        QCOMPARE(QApplication::focusWidget(), view->searchField());

        QTest::keyClicks(view->searchField(), QStringLiteral("Revise"));
        // One row is left, so Tab and Return below can only pick "Revise cells".
        QCOMPARE(view->rows().size(), 1);
        QTest::keyClick(view->searchField(), Qt::Key_Return); // the field has no submit action
        QTest::keyClick(view->searchField(), Qt::Key_Down); // and the palette keeps no selection
        QVERIFY(calls.isEmpty());

        // Keys go to whichever widget has the focus, as for a user, so a wrong move of the focus
        // shows up in the checks that follow.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view->resultsView());
        // Row numbers leave out the headings: 0 is the first task although "Tasks" stands above
        // it.
        QCOMPARE(view->currentRow(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(calls, (QStringList { "start:Revise cells", "dismiss" }));
    }

    // Covers both conditions for the offer: a round must be under way, and the query must be empty
    // or match the entry's title, ignoring case.
    void endRoundWhileARoundIsUnderWay_data()
    {
        QTest::addColumn<bool>("midSession");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("offered");
        QTest::newRow("running, nothing typed") << true << QString() << true;
        QTest::newRow("running, part of it typed") << true << QStringLiteral("END R") << true;
        QTest::newRow("running, a task typed") << true << QStringLiteral("Revise") << false;
        QTest::newRow("no round") << false << QString() << false;
    }

    // While a round runs or is paused the palette offers "End round" first; the keyboard picks
    // it with Tab and Return, and the palette closes after it.
    void endRoundWhileARoundIsUnderWay()
    {
        QFETCH(bool, midSession);
        QFETCH(QString, query);
        QFETCH(bool, offered);
        WorkspaceProbe probe(library());
        // The round is started before the view is made, so here the view finds it already running.
        if (midSession)
            probe.ws().start();
        QWidget window;
        window.resize(900, 640);
        QStringList calls;
        CommandPaletteView::Callbacks callbacks;
        callbacks.onStartTask = [&](const QUuid&) { calls << QStringLiteral("start"); };
        callbacks.onEndRound = [&] { calls << QStringLiteral("end"); };
        callbacks.onDismiss = [&] { calls << QStringLiteral("dismiss"); };
        auto* view = new CommandPaletteView(probe.ws(), callbacks, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClicks(view->searchField(), query);

        QVERIFY(!view->rows().isEmpty());
        // Looking at the first row tests the place of the entry as well as its presence.
        const bool first = view->rows().first().title == QStringLiteral("End round");
        QCOMPARE(first, offered);
        QCOMPARE(view->headings().contains(QStringLiteral("Timer")), offered);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view->resultsView());
        QCOMPARE(view->currentRow(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Where the entry is not offered, the first row is a task, so the same keys log "start".
        // With "Revise" typed during a round the result is "start", "dismiss".
        QCOMPARE(calls, (QStringList { offered ? "end" : "start", "dismiss" }));
    }

    void endRoundLeavesWithTheRound()
    {
        WorkspaceProbe probe(library());
        probe.ws().start();
        CommandPaletteView view(probe.ws(), { {}, {}, {}, [] {}, [] {} }, nullptr);
        QCOMPARE(view.headings().first(), QStringLiteral("Timer"));
        // The view is not told about this. It has to follow the workspace and drop the entry and
        // its heading once the round is gone.
        probe.ws().reset();
        QVERIFY(!view.headings().contains(QStringLiteral("Timer")));
    }

    void escapeAndBackdropDismiss()
    {
        WorkspaceProbe probe(library());
        QWidget window;
        window.resize(900, 640);
        int dismissed = 0;
        // The callbacks are filled by position, so the order of the fields counts: the fourth is
        // the one called on dismissal. It only counts, so the view stays open and can be dismissed
        // again in the next step.
        auto* view = new CommandPaletteView(probe.ws(), { {}, {}, {}, [&] { ++dismissed; } }, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(view->searchField(), Qt::Key_Escape);
        QCOMPARE(dismissed, 1);
        view->escButton()->click();
        QCOMPARE(dismissed, 2);
        // A click on the panel's own surface keeps it open; one on the backdrop closes it.
        QTest::mouseClick(view->panelWidget(), Qt::LeftButton, {}, QPoint(260, 5));
        // Still 2: the click halfway across the panel, close to its top edge, must not pass
        // through to the backdrop.
        QCOMPARE(dismissed, 2);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(dismissed, 3);
        // The view fills the window, so a click anywhere beside the 520 pixel wide panel lands on
        // it and not on the widgets behind.
        QCOMPARE(view->geometry(), window.rect());
        QCOMPARE(view->panelWidget()->width(), 520);
    }

    // Opening a notebook is optional. With no callback set for it, the row leads to the Notes tab
    // instead, and the palette closes in both cases.
    void notebookRows_data()
    {
        QTest::addColumn<bool>("withOpenNotebook");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("opens the notebook") << true << QStringList { "open:nb-History", "dismiss" };
        QTest::newRow("without opener: Notes") << false << QStringList { "tab:notes", "dismiss" };
    }

    void notebookRows()
    {
        QFETCH(bool, withOpenNotebook);
        QFETCH(QStringList, expected);
        WorkspaceProbe probe(library());
        QStringList calls;
        CommandPaletteView::Callbacks callbacks;
        callbacks.onSelectTab = [&](Destination d) { calls << QStringLiteral("tab:") + destination::rawValue(d); };
        // Left out, the callback stays empty, and that is the case the second row tests.
        if (withOpenNotebook)
            callbacks.onOpenNotebook = [&](const QString& id) { calls << QStringLiteral("open:") + id; };
        callbacks.onDismiss = [&] { calls << QStringLiteral("dismiss"); };
        CommandPaletteView view(probe.ws(), callbacks, nullptr);
        view.searchField()->setText(QStringLiteral("histor"));
        // "Biography notes" is a task whose subject is history; the notebook row comes after it.
        QCOMPARE(view.rows().size(), 2);
        QCOMPARE(view.rows().last().kind, PaletteItem::Kind::notebook);
        view.resize(900, 640);
        view.show();
        // Being on screen is enough for a mouse click, so unlike the keyboard tests this one does
        // not wait for the window to become active.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAbstractItemView* list = view.resultsView();
        // The rectangle of a row is given in the coordinates of the viewport, so the click goes
        // there and not to the list itself. rowIndex() turns the row number, counted without
        // headings, into the model's index.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(view.rowIndex(1)).center());
        QCOMPARE(calls, expected);
    }

    // Markup and ampersands must come through unchanged, both in the row and in the text given to
    // assistive tools. The task is undated, so it is listed without a query.
    void titlesArePlainText()
    {
        WorkspaceSnapshot s;
        s.tasks = { task("<b>bold</b> & &co") };
        WorkspaceProbe probe(s);
        CommandPaletteView view(probe.ws(), {}, nullptr);
        QCOMPARE(view.rows().size(), 1);
        QCOMPARE(view.rows().first().title, QStringLiteral("<b>bold</b> & &co"));
        QCOMPARE(view.rowIndex(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("<b>bold</b> & &co"));
    }

    // A change of the results while the keyboard is in the list keeps it on its row: the list
    // is not made again, and rows come and go around the current one.
    void keyboardRowSurvivesAChange()
    {
        WorkspaceProbe probe(library());
        QWidget window;
        window.resize(900, 640);
        QStringList calls;
        CommandPaletteView::Callbacks callbacks;
        callbacks.onStartTask = [&](const QUuid& id) {
            for (const auto& t : probe.ws().data().tasks)
                if (t.id == id)
                    calls << t.title;
        };
        auto* view = new CommandPaletteView(probe.ws(), callbacks, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClicks(view->searchField(), QStringLiteral("bio"));
        // A QPointer turns null when its object is deleted, so the check after the change can tell
        // whether the list was made again.
        QPointer<QAbstractItemView> list = view->resultsView();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Inside the list Tab moves on by one row as Down does: Tab enters at row 0, Down goes to
        // 1, Tab to 2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(view->currentRow(), 2);
        QCOMPARE(view->rows().at(2).title, QStringLiteral("Revise cells"));

        // A sync renames the first match and drops the second: "Revise cells" stays current.
        probe.ws().editData([](WorkspaceSnapshot& d) {
            // Indexes in the stored tasks, not rows: 2 is "Read chapter 4" and 3 is "Flashcards",
            // which are rows 0 and 1 for this query.
            d.tasks[2].title = QStringLiteral("Read chapter 4 (biology)");
            d.tasks.erase(d.tasks.begin() + 3);
        });
        QVERIFY(list);
        QCOMPARE(view->resultsView(), list.data());
        QCOMPARE(QApplication::focusWidget(), list.data());
        QCOMPARE(view->rows().at(0).title, QStringLiteral("Read chapter 4 (biology)"));
        // With "Flashcards" gone, "Revise cells" has moved from row 2 to row 1. The current row
        // follows the task and not the number.
        QCOMPARE(view->currentRow(), 1);
        QCOMPARE(view->rows().at(1).title, QStringLiteral("Revise cells"));

        // Up stops at the first row, passing no heading; Return picks where the keyboard is.
        QTest::keyClick(list, Qt::Key_Up);
        // The first Up went from row 1 to row 0; this one has nowhere to go and must stay.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(view->currentRow(), 0);
        QTest::keyClick(list, Qt::Key_Return);
        // Just the title is logged, because onDismiss is not set in this test. The new title shows
        // that the pick uses the changed task.
        QCOMPARE(calls, QStringList { "Read chapter 4 (biology)" });
    }

    // From the last task Down and Tab pass the "Notebooks" heading to the first notebook; past
    // the last row Tab leaves the list for the field.
    void keysPassHeadings()
    {
        WorkspaceProbe probe(library());
        QWidget window;
        window.resize(900, 640);
        auto* view = new CommandPaletteView(probe.ws(), {}, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Gives four rows: "Lab report" and "Bio quiz" are 0 and 1, "Chemistry" and "Biochem" are
        // 2 and 3, with a heading between 1 and 2.
        QTest::keyClicks(view->searchField(), QStringLiteral("chem"));
        QCOMPARE(view->headings(), (QStringList { "Tasks", "Notebooks" }));
        QTest::keyClick(view->searchField(), Qt::Key_Tab);
        QTest::keyClick(view->resultsView(), Qt::Key_Down);
        // Goes from row 1 to row 2 in one press: the heading in between takes no stop.
        QTest::keyClick(view->resultsView(), Qt::Key_Down);
        QCOMPARE(view->currentRow(), 2);
        QCOMPARE(view->rows().at(2).kind, PaletteItem::Kind::notebook);
        QTest::keyClick(view->resultsView(), Qt::Key_Tab);
        QCOMPARE(view->currentRow(), 3);
        QTest::keyClick(view->resultsView(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view->searchField());
        // Shift+Tab goes back into the list at row 3, the last one and the one Tab left from, and
        // not at the first row.
        QTest::keyClick(view->searchField(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), view->resultsView());
        QCOMPARE(view->currentRow(), 3);
    }
};

// Makes the application object that the widgets and QApplication::focusWidget() need, then runs
// the tests.
QTEST_MAIN(TestCommandPalette)
#include "TestCommandPalette.moc"
