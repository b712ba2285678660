/*
 * Checks how a workspace edits its notebooks, pages, text boxes, tables and folders. A test builds
 * a fixed snapshot, hands it to a fresh WorkspaceProbe, makes a call through ws(), then reads back
 * the data, whether the file was written and, in many cases, the ordered list of events. Refused
 * calls matter as much as accepted ones: they must leave the notebooks or folders as they were and
 * write nothing. The expected values lean on the ids, revisions and page contents set up in
 * library(), so a change to that fixture reaches into many of the tests.
 */
#include "core/kit/Uuid.h"
#include "tests/support/WorkspaceProbe.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kavori;
using namespace std::chrono_literals;
using kavori::test::WorkspaceProbe;

namespace {

// The updatedAt stamp of the notebooks built below. It has to differ from the probe's clock,
// otherwise the checks that tell a touched notebook from an untouched one would prove nothing.
const Instant old { 100 };

// The id comes from the title, so page("2") gets the id "pg-2". Notebooks built from numbered
// titles therefore share page ids with one another.
NotePage page(const QString& title)
{
    NotePage p;
    p.id = QStringLiteral("pg-") + title;
    p.title = title;
    p.templateName = QStringLiteral("ruled");
    p.paper = QStringLiteral("cream");
    return p;
}

// Pages are titled "1", "2" and so on, counted from 1, while the operations under test address
// them by an index from 0. The id is also passed as the second argument, and revision sets the
// last one too: 4 gives true, 0 gives false.
Notebook notebook(const QString& id, int pages, qint64 revision = 0, std::optional<QString> folder = std::nullopt)
{
    std::vector<NotePage> list;
    for (int i = 1; i <= pages; ++i)
        list.push_back(page(QString::number(i)));
    return Notebook::make(id, id, QStringLiteral("olive"), std::nullopt, std::move(folder), old, std::move(list),
        std::nullopt, std::nullopt, revision, std::nullopt, revision > 0);
}

// A workspace with a queued write (so each save shows as "pending") and notebook nb of three pages.
WorkspaceSnapshot library()
{
    WorkspaceSnapshot s;
    PendingWrite w { newUuid(), PendingWriteKind::saveSession };
    w.sessionStartedAt = Instant { 1 };
    w.sessionEndedAt = Instant { 2 };
    s.pending = { w };
    // Three pages leave room for a real middle page and for moves in both directions. Revision 4
    // is what the trash event must report, and folder f1 is the one that deleteFolder removes.
    Notebook nb = notebook(QStringLiteral("nb"), 3, 4, QStringLiteral("f1"));
    TextBox box;
    box.id = QStringLiteral("box");
    box.x = 0.1;
    box.y = 0.24;
    box.width = 0.78;
    box.text = QStringLiteral("hello");
    // Bold starts switched on so that the style test can show it being cleared; with an unset
    // flag, a call that did nothing would pass too.
    box.isBold = true;
    nb.pages[0].textBoxes = { box };
    NoteTable table;
    table.id = QStringLiteral("tbl");
    // Two rows of two cells, written as "H1,H2;," in the expected strings of the table tests: a
    // comma parts cells, a semicolon parts rows.
    table.cells = { { QStringLiteral("H1"), QStringLiteral("H2") }, { QString(), QString() } };
    // The list is optional, and only this page of the notebook has one. A page with no list and a
    // page with an empty list are different states, which deleteTableOnAnEmptyListStillSaves
    // depends on.
    nb.pages[0].tables = std::vector<NoteTable> { table };
    // The order counts: many tests reach nb through front() and nb-two through index 1. The second
    // notebook has one page, revision 0 and no folder, which serves the cases about the last page
    // and the lowest reported revision.
    s.notebooks = { nb, notebook(QStringLiteral("nb-two"), 1) };
    // This one sits in f1 as well, so deleting that folder can be checked on a live and a trashed
    // notebook at once.
    s.trashedNotebooks = { notebook(QStringLiteral("nb-trash"), 1, 0, QStringLiteral("f1")) };
    // A chain three deep, f0 above f1 above f2. Deleting f1 shows a child moving up one level, and
    // deleting f0 shows that a grandchild stays with its own parent.
    s.folders = { { QStringLiteral("f0"), QStringLiteral("Sciences"), std::nullopt },
        { QStringLiteral("f1"), QStringLiteral("Biology"), QStringLiteral("f0") },
        { QStringLiteral("f2"), QStringLiteral("Cells"), QStringLiteral("f1") } };
    return s;
}

// A page without a title yields "?" rather than being skipped, so the result has one entry per
// page and a missing title shows up in the comparison.
QStringList pageTitles(const Notebook& n)
{
    QStringList titles;
    for (const NotePage& p : n.pages)
        titles << p.title.value_or(QStringLiteral("?"));
    return titles;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the suffix then runs once per row. QFETCH needs the
// column's name and exact type, which is why the rows spell out qint64(0) instead of a plain 0.
class TestNotebookOperations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this slot once before the other tests. livingPage expects a fixed calendar
    // day, and the day an instant falls on depends on the time zone.
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    // An invalid QVariant in the folder column stands for no folder. The two rows also show that
    // the "library" event is expected only when a folder is given, after the upload.
    void createNotebook_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariant>("folder");
        QTest::addColumn<QString>("storedTitle");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("blank title") << "   " << QVariant() << "Untitled notebook"
                                     << QStringList { "pending", "upload:NEW" };
        QTest::newRow("trimmed, in a folder that need not exist")
            << " Genetics \n"
            << QVariant("nowhere") << "Genetics" << QStringList { "pending", "upload:NEW", "library" };
    }

    void createNotebook()
    {
        QFETCH(QString, title);
        QFETCH(QVariant, folder);
        QFETCH(QString, storedTitle);
        QFETCH(QStringList, events);
        WorkspaceProbe p(library());
        const std::optional<QString> folderID
            = folder.isValid() ? std::optional<QString>(folder.toString()) : std::nullopt;
        const Notebook n = p.ws().createNotebook(title, QStringLiteral("blue"), QStringLiteral("grid"), folderID);
        // A new notebook goes to the front of the list, and the returned value must equal the
        // stored one.
        QCOMPARE(p.ws().data().notebooks.front(), n);
        QCOMPARE(n.title, storedTitle);
        QCOMPARE(n.cover, QStringLiteral("blue"));
        QCOMPARE(n.folderID, folderID);
        QCOMPARE(n.revision, qint64(0));
        QVERIFY(!n.isCloudSynced);
        QVERIFY(!n.ownerId);
        QVERIFY(parseUuid(n.id));
        // Ids are kept in upper case. Comparing the id with its own upper-case form catches a
        // change in how it is written, which parsing alone might let through.
        QCOMPARE(n.id, n.id.toUpper());
        QCOMPARE(n.updatedAt, p.clock().now());
        QCOMPARE(n.pages.size(), size_t(1));
        QCOMPARE(n.pages[0].title, std::optional<QString>(QStringLiteral("Page 1")));
        QCOMPARE(n.pages[0].templateName, QStringLiteral("grid"));
        QCOMPARE(n.pages[0].paper, QStringLiteral("cream"));
        QVERIFY(n.pages[0].strokes.empty() && n.pages[0].textBoxes.empty() && !n.pages[0].tables);
        QVERIFY(p.fileWritten());
        QStringList seen = p.events;
        // The id is new on each run, so it is swapped for a fixed word before the events are
        // compared: "upload:" plus the id becomes "upload:NEW".
        seen.replaceInStrings(n.id, QStringLiteral("NEW"));
        QCOMPARE(seen, events);
    }

    // For "delete", a is the page index; for "move", a is the source and b the final position;
    // "add" uses neither. Adding a page expects only "pending", while deleting and moving also
    // expect an upload.
    void pages_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("notebookID");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<QStringList>("titles"); // empty: nothing may change
        QTest::addColumn<QStringList>("events");
        QTest::newRow("add a fourth page")
            << "add"
            << "nb" << qint64(0) << qint64(0) << QStringList { "1", "2", "3", "Page 4" } << QStringList { "pending" };
        QTest::newRow("add to an unknown notebook")
            << "add"
            << "nope" << qint64(0) << qint64(0) << QStringList {} << QStringList {};
        QTest::newRow("add to a trashed notebook")
            << "add"
            << "nb-trash" << qint64(0) << qint64(0) << QStringList {} << QStringList {};
        QTest::newRow("delete the middle page")
            << "delete"
            << "nb" << qint64(1) << qint64(0) << QStringList { "1", "3" } << QStringList { "pending", "upload:nb" };
        // Valid indexes for three pages are 0 to 2, so -1 and 3 are the nearest values outside.
        // The parameter is signed, and a negative index must be refused rather than wrap to a
        // large one.
        QTest::newRow("delete at -1") << "delete"
                                      << "nb" << qint64(-1) << qint64(0) << QStringList {} << QStringList {};
        QTest::newRow("delete at the count") << "delete"
                                             << "nb" << qint64(3) << qint64(0) << QStringList {} << QStringList {};
        // A notebook keeps at least one page, so this is refused although index 0 is valid.
        QTest::newRow("delete the only page") << "delete"
                                              << "nb-two" << qint64(0) << qint64(0) << QStringList {} << QStringList {};
        // The target is the position after removal: taking "1" out of 1, 2, 3 leaves 2, 3, and
        // putting it back at index 2 gives 2, 3, 1.
        QTest::newRow("move first to last") << "move"
                                            << "nb" << qint64(0) << qint64(2) << QStringList { "2", "3", "1" }
                                            << QStringList { "pending", "upload:nb" };
        QTest::newRow("move last to first") << "move"
                                            << "nb" << qint64(2) << qint64(0) << QStringList { "3", "1", "2" }
                                            << QStringList { "pending", "upload:nb" };
        // A move that changes nothing counts as no edit: no new stamp, no write and no event.
        QTest::newRow("move onto itself") << "move"
                                          << "nb" << qint64(1) << qint64(1) << QStringList {} << QStringList {};
        QTest::newRow("move outside") << "move"
                                      << "nb" << qint64(0) << qint64(3) << QStringList {} << QStringList {};
    }

    void pages()
    {
        QFETCH(QString, operation);
        QFETCH(QString, notebookID);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, events);
        const WorkspaceSnapshot before = library();
        WorkspaceProbe p(before);
        // Time moves on before the call, so the updatedAt check further down looks for the time of
        // this edit and not for the probe's starting time.
        p.clock().advance(10s);
        // Words other than "add" and "delete" fall through to the move, so a misspelt operation in
        // a new row would run movePage without complaint.
        if (operation == QLatin1String("add"))
            p.ws().addPage(notebookID, QStringLiteral("dotted"));
        else if (operation == QLatin1String("delete"))
            p.ws().deletePage(notebookID, a);
        else
            p.ws().movePage(notebookID, a, b);
        if (titles.isEmpty()) {
            QCOMPARE(p.ws().data().notebooks, before.notebooks);
            QCOMPARE(p.ws().data().trashedNotebooks, before.trashedNotebooks);
            QVERIFY(!p.fileWritten());
            QCOMPARE(p.events, QStringList {});
            return;
        }
        // Rows that expect a change must use nb, because only the front notebook is inspected
        // here.
        const Notebook& n = p.ws().data().notebooks.front();
        QCOMPARE(pageTitles(n), titles);
        QCOMPARE(n.updatedAt, p.clock().now());
        if (operation == QLatin1String("add"))
            QCOMPARE(n.pages.back().templateName, QStringLiteral("dotted"));
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, events);
    }

    // The events read as trash, id, 1 for trashing or 0 for restoring, then a revision. The
    // revision is reported as at least 1: nb has 4 and reports 4, while nb-two and nb-trash have 0
    // and report 1.
    void trash_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("trash reports the revision") << "trash"
                                                    << "nb" << QStringList { "pending", "trash:nb:1:4" };
        QTest::newRow("trash revision 0 reports 1") << "trash"
                                                    << "nb-two" << QStringList { "pending", "trash:nb-two:1:1" };
        QTest::newRow("restore") << "restore"
                                 << "nb-trash" << QStringList { "pending", "trash:nb-trash:0:1" };
        QTest::newRow("trash an id only in the trash") << "trash"
                                                       << "nb-trash" << QStringList {};
        QTest::newRow("restore a live id") << "restore"
                                           << "nb" << QStringList {};
    }

    void trash()
    {
        QFETCH(QString, operation);
        QFETCH(QString, id);
        QFETCH(QStringList, events);
        const WorkspaceSnapshot before = library();
        WorkspaceProbe p(before);
        if (operation == QLatin1String("trash"))
            p.ws().trashNotebook(id);
        else
            p.ws().restoreNotebook(id);
        QCOMPARE(p.events, events);
        // The events column also decides whether a write is expected: a row without events
        // describes a refused call, which must not touch the file.
        QCOMPARE(p.fileWritten(), !events.isEmpty());
        if (events.isEmpty()) {
            QCOMPARE(p.ws().data().notebooks, before.notebooks);
            return;
        }
        // Moved unchanged to the front of the other list.
        const auto& to = operation == QLatin1String("trash") ? p.ws().data().trashedNotebooks : p.ws().data().notebooks;
        // The original is looked up in the snapshot taken before the call, since by now the
        // notebook has left its old list in the workspace.
        const auto& from = operation == QLatin1String("trash") ? before.notebooks : before.trashedNotebooks;
        // The result is dereferenced without a test against end(), so a row with events must name
        // an id that exists in the source list.
        const auto original = std::find_if(from.begin(), from.end(), [&](const Notebook& n) { return n.id == id; });
        QCOMPARE(to.front(), *original);
    }

    // The expected column has three forms: a list of boxes, "-" when the page ends up with no
    // boxes, and an empty string when the call must be refused. Only "move" reads x and y.
    void textBoxes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("boxID");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("expected"); // "id:text@x,y;…" of page 0, empty: nothing may change
        QTest::newRow("add places the second box below the first")
            << "add"
            << ""
            << "  note \n"
            << 0.0 << 0.0 << "box:hello@0.1,0.24;NEW:note@0.1,0.35";
        QTest::newRow("add blank") << "add"
                                   << ""
                                   << " \n " << 0.0 << 0.0 << "";
        // Positions are held inside the page: -3 is raised to 0.02 and 5 is lowered to 0.92.
        QTest::newRow("move clamps") << "move"
                                     << "box"
                                     << "" << -3.0 << 5.0 << "box:hello@0.02,0.92";
        // NaN compares false with everything, so a plain min and max could let it through or pick
        // either bound. The row fixes the outcome at the lower bound, and y, a normal number, is
        // kept.
        QTest::newRow("move: not a number starts at the edge")
            << "move"
            << "box"
            << "" << std::numeric_limits<double>::quiet_NaN() << 0.5 << "box:hello@0.02,0.5";
        QTest::newRow("move: infinity goes to the bound on its side")
            << "move"
            << "box"
            << "" << -std::numeric_limits<double>::infinity() << std::numeric_limits<double>::infinity()
            << "box:hello@0.02,0.92";
        QTest::newRow("move unknown box") << "move"
                                          << "zzz"
                                          << "" << 0.5 << 0.5 << "";
        QTest::newRow("update trims") << "update"
                                      << "box"
                                      << " bye " << 0.0 << 0.0 << "box:bye@0.1,0.24";
        // Blank text is not stored: updating a box to spaces removes it, with the same result as
        // the "delete" row.
        QTest::newRow("update with blank deletes") << "update"
                                                   << "box"
                                                   << "  " << 0.0 << 0.0 << "-";
        QTest::newRow("update unknown box") << "update"
                                            << "zzz"
                                            << "x" << 0.0 << 0.0 << "";
        QTest::newRow("delete") << "delete"
                                << "box"
                                << "" << 0.0 << 0.0 << "-";
        QTest::newRow("delete unknown box writes nothing") << "delete"
                                                           << "zzz"
                                                           << "" << 0.0 << 0.0 << "";
    }

    void textBoxes()
    {
        QFETCH(QString, operation);
        QFETCH(QString, boxID);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, expected);
        const WorkspaceSnapshot before = library();
        WorkspaceProbe p(before);
        p.clock().advance(10s);
        const QString nb = QStringLiteral("nb");
        if (operation == QLatin1String("add"))
            p.ws().addTextBox(nb, 0, text);
        else if (operation == QLatin1String("move"))
            p.ws().moveTextBox(nb, 0, boxID, x, y);
        else if (operation == QLatin1String("update"))
            p.ws().updateTextBox(nb, 0, boxID, text);
        else
            p.ws().deleteTextBox(nb, 0, boxID);
        if (expected.isEmpty()) {
            QCOMPARE(p.ws().data().notebooks, before.notebooks);
            QVERIFY(!p.fileWritten());
            QCOMPARE(p.events, QStringList {});
            return;
        }
        const Notebook& n = p.ws().data().notebooks.front();
        QStringList boxes;
        for (const TextBox& b : n.pages[0].textBoxes) {
            // A box that was just added has an id that can't be predicted, so any id other than
            // the fixture's is shown as NEW.
            const QString id = b.id == QLatin1String("box") ? b.id : QStringLiteral("NEW");
            // The two strings are filled in together and leave %3 and %4 for the numbers. Those
            // print with six significant digits, so a sum such as 0.24 + 0.11 shows as 0.35
            // without rounding noise.
            boxes << QStringLiteral("%1:%2@%3,%4").arg(id, b.text).arg(b.x).arg(b.y);
            // Holds for the fixture's box and for an added one alike, so 0.78 is also the width a
            // new box starts with.
            QCOMPARE(b.width, 0.78);
        }
        QCOMPARE(boxes.isEmpty() ? QStringLiteral("-") : boxes.join(QLatin1Char(';')), expected);
        QCOMPARE(n.updatedAt, p.clock().now());
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList { "pending" });
    }

    // The index counts from 0. The rows fit six steps of 0.11 down the page, then a shift of 0.04
    // to the right, with three columns before it starts over. Index 5 gives y = 0.24 + 5 * 0.11 =
    // 0.79; index 17 is step 5 of the third column, x = 0.1 + 2 * 0.04 = 0.18; index 18 is back at
    // the start.
    void textBoxPlacementCycles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("first") << 0 << 0.1 << 0.24;
        QTest::newRow("sixth") << 5 << 0.1 << 0.79;
        QTest::newRow("seventh") << 6 << 0.14 << 0.24;
        QTest::newRow("eighteenth") << 17 << 0.18 << 0.79;
        QTest::newRow("nineteenth") << 18 << 0.1 << 0.24;
    }

    void textBoxPlacementCycles()
    {
        QFETCH(int, index);
        QFETCH(double, x);
        QFETCH(double, y);
        WorkspaceSnapshot s;
        // A page without boxes is needed here. The page in library() already holds one, which
        // would shift each index by one.
        s.notebooks = { notebook(QStringLiteral("nb"), 1) };
        WorkspaceProbe p(s);
        // The bound is inclusive, so index + 1 boxes are added and the last one is the box with
        // that index.
        for (int i = 0; i <= index; ++i)
            p.ws().addTextBox(QStringLiteral("nb"), 0, QStringLiteral("t"));
        const TextBox& box = p.ws().data().notebooks.front().pages[0].textBoxes.back();
        // QCOMPARE on doubles allows a tiny relative difference, so positions built by adding
        // steps still match the decimal values in the rows.
        QCOMPARE(box.x, x);
        QCOMPARE(box.y, y);
    }

    void textBoxStyle_data()
    {
        QTest::addColumn<QVariant>("bold");
        QTest::addColumn<QVariant>("italic");
        QTest::addColumn<QVariant>("underline");
        QTest::addColumn<QString>("expected");
        // The fixture's box starts bold. Passing false must leave the flag absent, shown as "-",
        // and not stored as false.
        QTest::newRow("false clears, true sets") << QVariant(false) << QVariant(true) << QVariant() << "-/true/-";
        // An absent argument means off, not "leave as it is": the bold flag set in the fixture
        // must be gone after this call.
        QTest::newRow("all absent clears all") << QVariant() << QVariant() << QVariant() << "-/-/-";
        QTest::newRow("all on") << QVariant(true) << QVariant(true) << QVariant(true) << "true/true/true";
    }

    void textBoxStyle()
    {
        QFETCH(QVariant, bold);
        QFETCH(QVariant, italic);
        QFETCH(QVariant, underline);
        QFETCH(QString, expected);
        auto opt = [](const QVariant& v) { return v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt; };
        // Keeps absent and false apart in the output, so a flag stored as false would fail against
        // the expected "-".
        auto shown = [](const std::optional<bool>& f) {
            return f ? (*f ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("-");
        };
        WorkspaceProbe p(library());
        p.ws().updateTextBoxStyle(
            QStringLiteral("nb"), 0, QStringLiteral("box"), opt(bold), opt(italic), opt(underline));
        const TextBox& b = p.ws().data().notebooks.front().pages[0].textBoxes.front();
        QCOMPARE(shown(b.isBold) + "/" + shown(b.isItalic) + "/" + shown(b.isUnderline), expected);
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList { "pending" }); // page edits ask for no upload themselves

        // Drops what the first call left behind, so that the check below speaks only for the
        // second call.
        p.forget();
        p.ws().updateTextBoxStyle(QStringLiteral("nb"), 1, QStringLiteral("box"), true, true, true); // not on page 1
        QVERIFY(!p.fileWritten());
    }

    // For "add", a and b are rows and columns; for "cell", they are the row and column index,
    // counted from 0.
    void tables_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<QString>("expected"); // the page's tables as rows|rows, "<none>" when absent, "" unchanged
        // Rows are held between 2 and 8 and columns between 2 and 6, so 1 by 10 becomes 2 by 6.
        // The header row counts as one of the rows, which leaves a single row of six empty cells.
        QTest::newRow("add 1x10 builds 2x6") << "add" << qint64(1) << qint64(10)
                                             << "H1,H2;,|Header 1,Header 2,Header 3,Header 4,Header 5,Header 6;,,,,,";
        QTest::newRow("add 20x1 builds 8x2")
            << "add" << qint64(20) << qint64(1) << "H1,H2;,|Header 1,Header 2;,;,;,;,;,;,;,";
        QTest::newRow("edit a cell, empty text kept") << "cell" << qint64(1) << qint64(1) << "H1,H2;,x";
        QTest::newRow("edit the header") << "cell" << qint64(0) << qint64(0) << "x,H2;,";
        // The fixture's rows have two cells, so column 2 is the first index past the end and must
        // be refused, not appended.
        QTest::newRow("column equal to the row length") << "cell" << qint64(1) << qint64(2) << "";
        QTest::newRow("negative row") << "cell" << qint64(-1) << qint64(0) << "";
        QTest::newRow("delete the only table") << "delete" << qint64(0) << qint64(0) << "<none>";
    }

    void tables()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(QString, expected);
        const WorkspaceSnapshot before = library();
        WorkspaceProbe p(before);
        p.clock().advance(10s);
        const QString nb = QStringLiteral("nb");
        if (operation == QLatin1String("add"))
            p.ws().addTable(nb, 0, a, b);
        else if (operation == QLatin1String("cell"))
            p.ws().updateTableCell(nb, 0, QStringLiteral("tbl"), a, b, QStringLiteral("x"));
        else
            p.ws().deleteTable(nb, 0, QStringLiteral("tbl"));
        if (expected.isEmpty()) {
            QCOMPARE(p.ws().data().notebooks, before.notebooks);
            QVERIFY(!p.fileWritten());
            return;
        }
        const NotePage& pg = p.ws().data().notebooks.front().pages[0];
        QString shown = QStringLiteral("<none>");
        if (pg.tables) {
            QStringList tables;
            for (const NoteTable& t : *pg.tables) {
                QStringList rows;
                for (const auto& row : t.cells)
                    rows << QStringList(row.begin(), row.end()).join(QLatin1Char(','));
                tables << rows.join(QLatin1Char(';'));
            }
            shown = tables.join(QLatin1Char('|'));
        }
        QCOMPARE(shown, expected);
        if (operation == QLatin1String("add")) {
            // A new table is appended after the existing one, so back() is the one whose starting
            // position and size are checked.
            const NoteTable& t = pg.tables->back();
            QCOMPARE(t.x, 0.08);
            QCOMPARE(t.y, 0.62);
            QCOMPARE(t.width, 0.84);
            QCOMPARE(t.height, 0.22);
            QVERIFY(parseUuid(t.id));
        }
        QCOMPARE(p.ws().data().notebooks.front().updatedAt, p.clock().now());
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, QStringList { "pending" });
    }

    void deleteTableOnAnEmptyListStillSaves()
    {
        WorkspaceSnapshot s = library();
        // Page 1 gets a list that exists but is empty. Deleting an unknown table from it clears
        // the list to absent, and that counts as a change worth saving. Page 2 has no list, so the
        // same call there must write nothing.
        s.notebooks.front().pages[1].tables = std::vector<NoteTable> {};
        WorkspaceProbe p(s);
        p.ws().deleteTable(QStringLiteral("nb"), 1, QStringLiteral("zzz"));
        QVERIFY(!p.ws().data().notebooks.front().pages[1].tables);
        QVERIFY(p.fileWritten());
        p.forget();
        p.ws().deleteTable(QStringLiteral("nb"), 2, QStringLiteral("zzz")); // no list at all
        QVERIFY(!p.fileWritten());
    }

    void livingPage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("today") << "today"
                               << "Today snapshot";
        QTest::newRow("week") << "week"
                              << "This week snapshot";
        QTest::newRow("session") << "session"
                                 << "Focus session";
        // The kind is matched with case: "Week" is not "week" and gets the fallback title, while
        // the kind itself is stored exactly as given.
        QTest::newRow("other") << "Week"
                               << "Focus session";
    }

    void livingPage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        WorkspaceSnapshot s = library();
        // One record of 1500 seconds, a minute before the probe's noon. It gives the 25 minutes
        // expected below, since 1500 / 60 = 25.
        s.records = { FocusRecord {
            newUuid(), Instant { WorkspaceProbe::noon - 60 }, 1500, QStringLiteral("x"), {}, {}, false } };
        WorkspaceProbe p(s);
        p.ws().addLivingPage(QStringLiteral("nb"), kind);
        const NotePage& pg = p.ws().data().notebooks.front().pages.back();
        QCOMPARE(p.ws().data().notebooks.front().pages.size(), size_t(4));
        QCOMPARE(pg.title, std::optional<QString>(title));
        QCOMPARE(pg.templateName, QStringLiteral("blank"));
        QCOMPARE(pg.paper, QStringLiteral("cream"));
        QVERIFY(pg.live);
        QCOMPARE(pg.live->type, kind);
        QCOMPARE(pg.live->date, std::optional<QString>(QStringLiteral("2025-01-01")));
        QCOMPARE(pg.live->minutes, std::optional<qint64>(25));
        // The division drops the fraction: 300 / 7 is 42.857, and rounding to the nearest would
        // give 43.
        QCOMPARE(pg.live->goal, std::optional<qint64>(42)); // 300 / 7
        QCOMPARE(pg.live->title, std::optional<QString>(title));
        QVERIFY(!pg.tables && pg.textBoxes.empty());
        QVERIFY(p.fileWritten());

        // A notebook in the trash takes no new pages, so the second call must leave the file
        // alone.
        p.forget();
        p.ws().addLivingPage(QStringLiteral("nb-trash"), kind);
        QVERIFY(!p.fileWritten());
    }

    void folders_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("parent");
        QTest::addColumn<bool>("created");
        QTest::newRow("top-level, trimmed") << "create"
                                            << "  Physics " << QVariant() << true;
        // The fixture has "Cells" two levels below the top, yet "cells" is refused at the top
        // level: createFolder looks at names in the whole tree and ignores case.
        QTest::newRow("a name taken in another case, at any level") << "create"
                                                                    << "cells" << QVariant() << false;
        QTest::newRow("blank") << "create"
                               << "  " << QVariant() << false;
        // createNestedFolder has no such rule for names. f1 already holds a folder called "Cells",
        // and a second one is still created beside it.
        QTest::newRow("nested under any parent") << "nested"
                                                 << " Cells " << QVariant("f1") << true;
        QTest::newRow("nested blank") << "nested"
                                      << "\n"
                                      << QVariant("f1") << false;
    }

    void folders()
    {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        QFETCH(QVariant, parent);
        QFETCH(bool, created);
        WorkspaceProbe p(library());
        const std::optional<QString> parentID
            = parent.isValid() ? std::optional<QString>(parent.toString()) : std::nullopt;
        const std::optional<NoteFolder> folder = operation == QLatin1String("create")
            ? p.ws().createFolder(name)
            : p.ws().createNestedFolder(name, parentID);
        QCOMPARE(folder.has_value(), created);
        // The fixture has three folders, so a created one makes four. It must be the last in the
        // list, as the check on back() shows.
        QCOMPARE(p.ws().data().folders.size(), size_t(created ? 4 : 3));
        QCOMPARE(p.fileWritten(), created);
        // The parentheses around the list are needed: the preprocessor doesn't treat braces as
        // grouping, so the comma between the two strings would otherwise split the macro's
        // arguments.
        QCOMPARE(p.events, created ? (QStringList { "pending", "library" }) : QStringList {});
        if (created) {
            QCOMPARE(p.ws().data().folders.back(), *folder);
            QCOMPARE(folder->name, name.trimmed());
            QCOMPARE(folder->parentID, parentID);
        }
    }

    void moveNotebook()
    {
        WorkspaceProbe p(library());
        p.clock().advance(10s);
        // No folder has this id, and the move is still accepted: the target isn't checked against
        // the folder list. The notebook also keeps its place at index 1.
        p.ws().moveNotebook(QStringLiteral("nb-two"), QStringLiteral("anywhere"));
        QCOMPARE(p.ws().data().notebooks[1].folderID, std::optional<QString>(QStringLiteral("anywhere")));
        QCOMPARE(p.ws().data().notebooks[1].updatedAt, p.clock().now());
        QCOMPARE(p.events, (QStringList { "pending", "library" }));
        p.forget();
        // A trashed notebook can't be moved, even to no folder at all.
        p.ws().moveNotebook(QStringLiteral("nb-trash"), std::nullopt);
        QVERIFY(!p.fileWritten());
        QCOMPARE(p.events, QStringList {});
    }

    // Only direct children get a new parent, namely the parent of the deleted folder. With f0
    // gone, f1 moves to the top while f2 stays under f1. An unknown id changes no folder but is
    // still saved and signalled, unlike the refused calls in the other tests.
    void deleteFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("folders"); // "id<parent"
        QTest::newRow("subfolders move up to the parent") << "f1" << QStringList { "f0<", "f2<f0" };
        QTest::newRow("top-level folder: subfolders to the top") << "f0" << QStringList { "f1<", "f2<f1" };
        QTest::newRow("unknown id still saves and signals") << "zzz" << QStringList { "f0<", "f1<f0", "f2<f1" };
    }

    void deleteFolder()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, folders);
        WorkspaceProbe p(library());
        p.clock().advance(10s);
        p.ws().deleteFolder(id);
        QStringList shown;
        for (const NoteFolder& f : p.ws().data().folders)
            shown << f.id + QLatin1Char('<') + f.parentID.value_or(QString());
        QCOMPARE(shown, folders);
        const Notebook& live = p.ws().data().notebooks.front();
        const Notebook& trashed = p.ws().data().trashedNotebooks.front();
        // Notebooks are treated differently from subfolders: those in f1 end up in no folder,
        // although f2 moves up to f0. Only the live notebook gets a new stamp.
        if (id == QLatin1String("f1")) {
            QVERIFY(!live.folderID);
            QCOMPARE(live.updatedAt, p.clock().now());
            QVERIFY(!trashed.folderID);
            QCOMPARE(trashed.updatedAt, old); // trashed notebooks keep their stamp
        } else {
            // Deleting f0 or an unknown id must not reach into f1, so the notebook there keeps
            // both its folder and its old stamp.
            QCOMPARE(live.folderID, std::optional<QString>(QStringLiteral("f1")));
            QCOMPARE(live.updatedAt, old);
        }
        QVERIFY(p.fileWritten());
        QCOMPARE(p.events, (QStringList { "pending", "library" }));
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc include has to follow
// the class because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(TestNotebookOperations)
#include "TestNotebookOperations.moc"
