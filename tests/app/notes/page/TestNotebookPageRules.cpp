/*
 * Checks the notebook page rules for zoom, page indexes, list lines, the page-turn lock and the
 * choice of split notebook, without building a widget. Qt Test runs a slot that has a _data
 * partner once per row, and QFETCH reads that row's columns by name. The tests share no state:
 * each builds its own input, with book() supplying notebooks told apart by id.
 */
#include "app/notes/page/NotebookPageRules.h"

#include <QTest>

using namespace kavori;
using namespace kavori::notebookPageRules;

namespace {
Notebook book(const QString& id)
{
    Notebook n;
    n.id = id;
    n.pages = { NotePage::defaultPage() };
    return n;
}
} // namespace

class TestNotebookPageRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zoomSteps()
    {
        // Out from 1.0: 0.85, 0.75, then the floor; in: 1.15 … 1.9, then 2.0.
        std::vector<double> out { 1.0 };
        while (canZoomOut(out.back()))
            out.push_back(zoomedOut(out.back()));
        // Vectors compare with ==, so each step must equal its literal exactly, without
        // accumulated rounding error. A full step of 0.15 from 0.85 would give 0.70, so the floor
        // of 0.75 cuts it short.
        QCOMPARE(out, std::vector<double>({ 1.0, 0.85, 0.75 }));
        std::vector<double> in { 1.0 };
        while (canZoomIn(in.back()))
            in.push_back(zoomedIn(in.back()));
        QCOMPARE(in, std::vector<double>({ 1.0, 1.15, 1.3, 1.45, 1.6, 1.75, 1.9, 2.0 }));
        // Stepping in from the floor adds a full 0.15, so it does not retrace 0.85 on the way
        // back.
        QCOMPARE(zoomedIn(0.75), 0.9);
        QCOMPARE(zoomLabel(0.85), QStringLiteral("85%"));
        QCOMPARE(zoomLabel(1.15), QStringLiteral("115%"));
        QVERIFY(!scrollsHorizontally(1.0));
        QVERIFY(scrollsHorizontally(1.15));
        QCOMPARE(maxCanvasWidth(1.15, false), 1.15 * 680);
        QCOMPARE(maxCanvasWidth(1.0, true), 560.0);
    }

    void indexes_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("clamped");
        // The count is the one before the deletion: removing index 4 of 5 leaves 4 pages, so the
        // last index becomes 3.
        QTest::addColumn<qint64>("afterDelete");
        QTest::newRow("last of five") << qint64(4) << qint64(5) << qint64(4) << qint64(3);
        QTest::newRow("second of five") << qint64(1) << qint64(5) << qint64(1) << qint64(1);
        QTest::newRow("beyond the end") << qint64(9) << qint64(3) << qint64(2) << qint64(1);
        // Only clampedPageIndex raises a negative index to 0; indexAfterDelete limits the upper
        // end and returns -3 unchanged.
        QTest::newRow("negative") << qint64(-3) << qint64(3) << qint64(0) << qint64(-3);
        QTest::newRow("no pages") << qint64(2) << qint64(0) << qint64(0) << qint64(0);
    }
    void indexes()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, count);
        QFETCH(qint64, clamped);
        QFETCH(qint64, afterDelete);
        QCOMPARE(clampedPageIndex(index, count), clamped);
        QCOMPARE(indexAfterDelete(index, count), afterDelete);
    }

    void listLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << ""
                               << "• "
                               << "• ";
        QTest::newRow("no line break at the end") << "milk"
                                                  << "• "
                                                  << "milk\n• ";
        QTest::newRow("line break at the end") << "milk\n"
                                               << "• "
                                               << "milk\n• ";
        // The prefix is repeated as given: the number is not counted up.
        QTest::newRow("numbered twice") << "1. "
                                        << "1. "
                                        << "1. \n1. ";
    }
    void listLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, prefix);
        QFETCH(QString, result);
        QCOMPARE(appendListLine(text, prefix), result);
    }

    void pageTurnLock()
    {
        PageTurnLock lock;
        QVERIFY(!lock.isOn());
        for (bool PageTurnLock::*flag : { &PageTurnLock::addingBox, &PageTurnLock::presenting,
                 &PageTurnLock::editingTableCell, &PageTurnLock::editingBox, &PageTurnLock::sheetOpen }) {
            // A fresh lock for each flag proves that it locks on its own; a shared one would stay
            // on from the first flag.
            PageTurnLock one;
            one.*flag = true;
            QVERIFY(one.isOn());
        }
    }

    void splitNotebook()
    {
        const std::vector<Notebook> one { book(QStringLiteral("a")) };
        const std::vector<Notebook> three { book(QStringLiteral("a")), book(QStringLiteral("b")),
            book(QStringLiteral("c")) };
        // A fresh split shows the first other notebook, else the open one.
        QCOMPARE(firstSplitNotebookID(one, QStringLiteral("a")), QStringLiteral("a"));
        QCOMPARE(firstSplitNotebookID(three, QStringLiteral("a")), QStringLiteral("b"));
        // The result is a position in the whole list, open notebook included, so "c" is 2.
        QCOMPARE(splitNotebookIndex(three, QStringLiteral("c"), QStringLiteral("a")), std::optional<size_t>(2));
        // A chosen notebook that is gone falls back to another one, then to the open one.
        QCOMPARE(splitNotebookIndex(three, QStringLiteral("gone"), QStringLiteral("a")), std::optional<size_t>(1));
        QCOMPARE(splitNotebookIndex(one, QStringLiteral("gone"), QStringLiteral("a")), std::optional<size_t>(0));
        // With no notebooks there is nothing to fall back to, so the result is empty and callers
        // must check it before indexing.
        QCOMPARE(splitNotebookIndex({}, QStringLiteral("gone"), QStringLiteral("a")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestNotebookPageRules)
#include "TestNotebookPageRules.moc"
