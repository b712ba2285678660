/*
 * Checks the folder tree functions and the shelf kind conversions on plain in-memory data, with no
 * workspace or window. Most tests pair a table of rows with a body that runs once per row, and
 * results are flattened to string lists so that a failure shows ids and depths. Many rows feed in
 * damaged data, such as missing parents, cycles and repeated ids, and pin down that each function
 * still ends and what it returns.
 */
#include "app/notes/library/FolderTree.h"
#include "app/notes/library/ShelfKind.h"

#include <QLocale>
#include <QTest>

using namespace kavori;

// Lets the vector travel through a test table column as a QVariant. It stands outside any
// namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(std::vector<NoteFolder>)

namespace {

// Leaving out the parent gives nullopt, which is not the same as a parent holding an empty string;
// the table below covers both.
NoteFolder folder(const QString& id, const QString& name, std::optional<QString> parent = std::nullopt)
{
    return NoteFolder { id, name, std::move(parent) };
}

// "id:depth" per listed folder, in order.
QStringList listing(const std::vector<FolderNode>& nodes)
{
    QStringList out;
    for (const FolderNode& n : nodes)
        out << QStringLiteral("%1:%2").arg(n.folder.id).arg(n.depth);
    return out;
}

QStringList ids(const std::vector<NoteFolder>& folders)
{
    QStringList out;
    for (const NoteFolder& f : folders)
        out << f.id;
    return out;
}

} // namespace

class TestFolderTree : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Folder order depends on the locale, so it is fixed here to keep the expected lists the same
    // on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void treeOrder_data()
    {
        QTest::addColumn<std::vector<NoteFolder>>("folders");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty") << std::vector<NoteFolder> {} << QStringList {};
        QTest::newRow("locale order ignores case")
            << std::vector<NoteFolder> { folder("b", "beta"), folder("a", "Alpha"), folder("g", "gamma") }
            << QStringList { "a:0", "b:0", "g:0" };
        // All three names count as equal, so the sort has to be stable or break ties by position.
        QTest::newRow("names equal but for case keep stored order") << std::vector<NoteFolder> { folder("x", "notes"),
            folder("y", "Notes"), folder("z", "NOTES") } << QStringList { "x:0", "y:0", "z:0" };
        // '1' sorts before '2', so "Week 10" precedes "Week 2"; a numeric collation would turn
        // them round.
        QTest::newRow("digits compare as characters") << std::vector<NoteFolder> { folder("two", "Week 2"),
            folder("ten", "Week 10") } << QStringList { "ten:0", "two:0" };
        QTest::newRow("child follows its parent before the next sibling")
            << std::vector<NoteFolder> { folder("bio", "biology"), folder("art", "Art"), folder("chem", "chemistry"),
                   folder("sketch", "Sketches", "art") }
            << QStringList { "art:0", "sketch:1", "bio:0", "chem:0" };
        // Children are stored before their parents here, so the tree cannot be built in a single
        // pass that expects the parent first.
        QTest::newRow("chain of three, then a later top-level folder") << std::vector<NoteFolder> {
            folder("z", "zoology"), folder("bottom", "c", "middle"), folder("middle", "b", "top"), folder("top", "a")
        } << QStringList { "top:0", "middle:1", "bottom:2", "z:0" };
        QTest::newRow("unknown parent is top level") << std::vector<NoteFolder> { folder("o", "Orphan", "gone"),
            folder("a", "Art") } << QStringList { "a:0", "o:0" };
        // Only a folder naming itself is rescued to the top level; the longer cycles below are
        // hidden.
        QTest::newRow("own parent is top level")
            << std::vector<NoteFolder> { folder("self", "Self", "self") } << QStringList { "self:0" };
        // A and B name each other, so no top-level folder leads to either, and "in" disappears
        // with its parent A.
        QTest::newRow("two-folder cycle and what is inside it are hidden") << std::vector<NoteFolder> {
            folder("a", "A", "b"), folder("b", "B", "a"), folder("in", "Inside", "a"), folder("ok", "Fine")
        } << QStringList { "ok:0" };
        QTest::newRow("three-folder ring is hidden")
            << std::vector<NoteFolder> { folder("a", "A", "c"), folder("b", "B", "a"), folder("c", "C", "b") }
            << QStringList {};
        // The parent is set but empty, and no folder has an empty id, so it counts as unknown. In
        // the next row such a folder exists, and the same parent value makes "a" its child.
        QTest::newRow("empty parent id is top level")
            << std::vector<NoteFolder> { folder("a", "A", QString()) } << QStringList { "a:0" };
        QTest::newRow("empty parent id names a folder with an empty id")
            << std::vector<NoteFolder> { folder("", "Root"), folder("a", "A", QString()) }
            << QStringList { ":0", "a:1" };
        QTest::newRow("duplicated id is listed once")
            << std::vector<NoteFolder> { folder("d", "Dup"), folder("d", "Dup again") } << QStringList { "d:0" };
    }

    void treeOrder()
    {
        QFETCH(std::vector<NoteFolder>, folders);
        QFETCH(QStringList, expected);
        QCOMPARE(listing(folderTree::orderedFolderNodes(folders)), expected);
    }

    // Each folder is the child of the one before, so a function that recursed once per level could
    // exhaust the stack. Depth counts from 0, which puts the last of 20000 folders at 19999.
    void deepChainDoesNotOverflow()
    {
        std::vector<NoteFolder> folders;
        folders.push_back(folder("f0", "f0"));
        for (int i = 1; i < 20000; ++i)
            folders.push_back(
                folder(QStringLiteral("f%1").arg(i), QStringLiteral("f%1").arg(i), QStringLiteral("f%1").arg(i - 1)));
        const auto nodes = folderTree::orderedFolderNodes(folders);
        QCOMPARE(nodes.size(), size_t(20000));
        QCOMPARE(nodes.back().depth, 19999);
    }

    // The result includes the starting id itself, even when no folder has it, and a cycle is
    // walked only once.
    void descendants()
    {
        const std::vector<NoteFolder> folders { folder("a", "A"), folder("b", "B", "a"), folder("c", "C", "b"),
            folder("x", "X"), folder("loop1", "L1", "loop2"), folder("loop2", "L2", "loop1") };
        QCOMPARE(folderTree::descendantFolderIDs(folders, "a"), (QSet<QString> { "a", "b", "c" }));
        QCOMPARE(folderTree::descendantFolderIDs(folders, "missing"), (QSet<QString> { "missing" }));
        QCOMPARE(folderTree::descendantFolderIDs(folders, "loop1"), (QSet<QString> { "loop1", "loop2" }));
    }

    void breadcrumb_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("top level") << "a" << QStringList { "a" };
        QTest::newRow("nested") << "c" << QStringList { "a", "b", "c" };
        QTest::newRow("unknown id") << "nope" << QStringList {};
        QTest::newRow("missing parent starts at last existing") << "orphan" << QStringList { "orphan" };
        // From loopA the walk goes up to loopB, whose parent is loopA again, so it stops there.
        // The trail lists the outermost folder first, giving loopB, loopA.
        QTest::newRow("loop stops before a repeat") << "loopA" << QStringList { "loopB", "loopA" };
    }

    void breadcrumb()
    {
        QFETCH(QString, selected);
        QFETCH(QStringList, expected);
        const std::vector<NoteFolder> folders { folder("a", "A"), folder("b", "B", "a"), folder("c", "C", "b"),
            folder("orphan", "O", "gone"), folder("loopA", "LA", "loopB"), folder("loopB", "LB", "loopA") };
        QCOMPARE(ids(folderTree::breadcrumb(folders, selected)), expected);
        QVERIFY(folderTree::breadcrumb(folders, std::nullopt).empty());
    }

    void menuEntryText_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("top") << 0 << "Biology"
                             << "Biology";
        // Each level adds two spaces before the arrow, so depth 2 starts with four; depth 0 has
        // neither spaces nor arrow.
        QTest::newRow("depth 1") << 1 << "Cells" << QStringLiteral("  ↳ Cells");
        QTest::newRow("depth 2") << 2 << "Mitosis" << QStringLiteral("    ↳ Mitosis");
        // Qt menus take a single ampersand as a shortcut marker, so it is doubled to show as one.
        QTest::newRow("ampersand doubled") << 0 << "R&D"
                                           << "R&&D";
    }

    void menuEntryText()
    {
        QFETCH(int, depth);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(folderTree::menuEntryText(FolderNode { folder("id", name), depth }), expected);
    }

    void shelfKinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind"); // -1: none
        QTest::newRow("Notebooks") << "Notebooks" << int(ShelfKind::notebooks);
        QTest::newRow("Documents") << "Documents" << int(ShelfKind::documents);
        QTest::newRow("Shared") << "Shared" << int(ShelfKind::shared);
        QTest::newRow("lower case") << "notebooks" << -1;
        QTest::newRow("leading space") << " Shared" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void shelfKinds()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        const std::optional<ShelfKind> parsed = shelfKind::fromRaw(text);
        QCOMPARE(parsed ? int(*parsed) : -1, kind);
        // A name that parses must also convert back to exactly the same text.
        if (parsed)
            QCOMPARE(shelfKind::rawValue(*parsed), text);
    }

    // Pins the order as well as the names, so adding or moving a kind means updating this list.
    void shelfKindOrder()
    {
        QStringList labels;
        for (ShelfKind k : shelfKind::allCases())
            labels << shelfKind::rawValue(k);
        QCOMPARE(labels, (QStringList { "Notebooks", "Documents", "Shared" }));
    }
};

// Runs on a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestFolderTree)
#include "TestFolderTree.moc"
