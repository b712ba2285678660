/*
 * Checks what stays on each shelf, and in what order, for a given search and, for notebooks, a
 * selected folder. The filters are called directly on small lists, with no view state or cloud
 * behind them. They return pointers to the items and not copies, so the lists must outlive the
 * results. The helpers turn those pointers into ids or names, which the tests compare with the
 * expected column.
 */
#include "app/notes/library/NotesCloudLink.h"
#include "app/notes/library/ShelfFilters.h"

#include <QTest>

using namespace kavori;

namespace {

// Gives the notebook one default page, so the tests can change pages.front() without checking for
// an empty list.
Notebook book(const QString& id, const QString& title, std::optional<QString> folder = std::nullopt)
{
    Notebook n;
    n.id = id;
    n.title = title;
    n.cover = QStringLiteral("blue");
    n.folderID = std::move(folder);
    n.pages.push_back(NotePage::defaultPage());
    return n;
}

// A template because notebooks and shared cards are different types that both have an id.
template <class T> QStringList idsOf(const std::vector<const T*>& items)
{
    QStringList out;
    for (const T* item : items)
        out << item->id;
    return out;
}

// Documents are compared by name, as the test below leaves their ids unset.
QStringList documentNames(const std::vector<const Document*>& items)
{
    QStringList out;
    for (const Document* d : items)
        out << d->name;
    return out;
}

// A small library: folders Science > Biology, and Art; notebooks with matches in different places.
struct Library {
    std::vector<NoteFolder> folders { { "sci", "Science", std::nullopt }, { "bio", "Biology", QString("sci") },
        { "art", "Art", std::nullopt } };
    std::vector<Notebook> notebooks;

    Library()
    {
        notebooks.push_back(book("title", "Cell biology", QString("bio")));
        Notebook pageTitle = book("pageTitle", "Week one", QString("sci"));
        // The search word is in the page title only; "Week one" does not contain it.
        pageTitle.pages.front().title = QStringLiteral("cells");
        notebooks.push_back(pageTitle);
        Notebook box = book("box", "Lab", QString("art"));
        box.pages.push_back(NotePage::defaultPage());
        // The match sits on the second page and in capitals, so the search has to go past the
        // first page and ignore case.
        box.pages.back().textBoxes.push_back(TextBox { "t1", 0, 0, 0.3, "the CELL wall", {}, {}, {} });
        notebooks.push_back(box);
        Notebook typed = book("typed", "Typed only");
        // Typed text and table cells hold the word too, but neither is searched, so this notebook
        // must stay out of the results for "cell".
        typed.pages.front().typedText = QStringLiteral("cell in typed text");
        typed.pages.front().tables = std::vector<NoteTable> { NoteTable { "tb", 0, 0, 1, 1, { { "cell" } } } };
        notebooks.push_back(typed);
        // Together with "typed" this is a notebook without a folder; both disappear as soon as a
        // folder is selected.
        notebooks.push_back(book("plain", "Unfiled"));
    }
};

} // namespace

class TestShelfFilters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notebooks_data()
    {
        QTest::addColumn<QString>("folder"); // empty: none selected
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("everything") << ""
                                    << "" << QStringList { "title", "pageTitle", "box", "typed", "plain" };
        QTest::newRow("all-space search is no search")
            << ""
            << "  \n " << QStringList { "title", "pageTitle", "box", "typed", "plain" };
        // The query is trimmed and case is ignored: "  Cell " becomes "cell" and finds "Cell
        // biology", "cells" and "the CELL wall".
        QTest::newRow("title, page title and text box; not typed text or tables")
            << ""
            << "  Cell " << QStringList { "title", "pageTitle", "box" };
        // "title" is filed in Biology and shows up because Biology lies below Science, while "box"
        // in Art does not.
        QTest::newRow("folder shows its subtree, hides unfiled") << "sci"
                                                                 << "" << QStringList { "title", "pageTitle" };
        QTest::newRow("nested folder alone") << "bio"
                                             << "" << QStringList { "title" };
        // "week" is found in "Week one" alone, and that notebook is filed in Science itself.
        QTest::newRow("folder and search both apply") << "sci"
                                                      << "week" << QStringList { "pageTitle" };
        QTest::newRow("no match") << ""
                                  << "zebra" << QStringList {};
        // An é is not treated as a plain e, so "céll" does not find "Cell".
        QTest::newRow("accents count as typed") << ""
                                                << "céll" << QStringList {};
    }

    void notebooks()
    {
        QFETCH(QString, folder);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        // Kept in a variable because the filter's result points into its notebooks.
        const Library lib;
        const std::optional<QString> selected = folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
        QCOMPARE(idsOf(shelfFilters::visibleNotebooks(lib.notebooks, lib.folders, selected, query)), expected);
    }

    void documents_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no search keeps library order") << "" << QStringList { "Lecture 3.pdf", "notes.md" };
        // Found through the ending of the stored name, which is part of what is searched.
        QTest::newRow("stored name") << "pdf" << QStringList { "Lecture 3.pdf" };
        QTest::newRow("title") << "lecture 3" << QStringList { "Lecture 3.pdf" };
        QTest::newRow("none") << "xyz" << QStringList {};
    }

    void documents()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        Document a;
        a.name = QStringLiteral("Lecture 3.pdf");
        Document b;
        b.name = QStringLiteral("notes.md");
        b.kind = DocumentKind::markdown;
        const std::vector<Document> docs { a, b };
        QCOMPARE(documentNames(shelfFilters::visibleDocuments(docs, query)), expected);
    }

    void cloudDocuments_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        // A notebook is on this shelf only if it has a source name; "plain" has none.
        QTest::newRow("only notebooks with a source") << "" << QStringList { "src1", "src2" };
        QTest::newRow("by source name") << "syllabus" << QStringList { "src2" };
        // "Reading list" would match as well, but it has no source and stays out, so only "Reading
        // pack" is left.
        QTest::newRow("by title") << "reading" << QStringList { "src1" };
    }

    void cloudDocuments()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        std::vector<Notebook> notebooks { book("plain", "Reading list") };
        notebooks.push_back(book("src1", "Reading pack"));
        notebooks.back().sourceName = QStringLiteral("pack.pdf");
        notebooks.push_back(book("src2", "Course"));
        // The query for this one is in small letters, so the source name is matched without regard
        // to case.
        notebooks.back().sourceName = QStringLiteral("Syllabus.pdf");
        QCOMPARE(idsOf(shelfFilters::visibleCloudDocuments(notebooks, query)), expected);
    }

    void shared_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all") << "" << QStringList { "s1", "s2" };
        // The word is only in the owner's name, "Marie Curie"; spaces around the query and its
        // capitals make no difference.
        QTest::newRow("by owner name") << " MARIE " << QStringList { "s2" };
        QTest::newRow("by title") << "organic" << QStringList { "s1" };
    }

    void shared()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        const std::vector<SharedShelfItem> items { { "s1", "Organic chemistry", "o1", "Sam", "blue", {} },
            { "s2", "Physics", "o2", "Marie Curie", "olive", {} } };
        QCOMPARE(idsOf(shelfFilters::visibleSharedNotebooks(items, query)), expected);
    }
};

QTEST_GUILESS_MAIN(TestShelfFilters)
#include "TestShelfFilters.moc"
