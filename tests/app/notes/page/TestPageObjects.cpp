/*
 * Drives the note page's text box, table and living card widgets with synthetic input, and
 * compares what they draw with what they report through callbacks. Content goes in through
 * setContent together with a set of action callbacks, and an action left empty switches off the
 * matching gesture, button or menu entry. The table tests copy a host's round trip: a commit
 * changes a stored table, which is then handed back to the view from inside the callback. Tests
 * share no state, since each builds its own widgets, but those that depend on keyboard focus must
 * first show their window and wait until it is active.
 */
#include "app/notes/page/PageLivingCardView.h"
#include "app/notes/page/PageTableView.h"
#include "app/notes/page/PageTextBoxView.h"
#include "app/notes/page/TableCellView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

using namespace kavori;

namespace {

// Places the box at the fractions (0.10, 0.10) of the page, half the page wide. The drag test
// computes its expected end position from these numbers.
TextBox box(const QString& text)
{
    return TextBox { QStringLiteral("b1"), 0.10, 0.10, 0.5, text };
}

// Sends the event straight to the widget, so the page need not be shown. The global point is
// derived from where the widget is at that moment, so the same local point means another place on
// the page once a drag has displaced the view. A move carries no changed button, as Qt does for
// real moves; the held ones go in buttons.
void mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Takes the cells by value and moves them in. Rows may differ in length, and the list may be
// empty.
NoteTable table(std::vector<std::vector<QString>> cells)
{
    return NoteTable { QStringLiteral("t1"), 0.1, 0.5, 0.5, 0.2, std::move(cells) };
}

} // namespace

// Qt Test runs each private slot as a test of its own, except that a slot ending in _data supplies
// the rows for the test with the same name.
class TestPageObjects : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textBoxDragReportsClampedEnd()
    {
        QWidget page;
        page.resize(600, 800);
        auto* view = new PageTextBoxView(&page);
        std::vector<QPointF> moves;
        // The 600 by 800 page size turns pixels into page fractions. Of the three actions only the
        // last one, the move report, is set.
        view->setContent(
            box(QStringLiteral("note")), false, Qt::gray, 200, QSizeF(600, 800), { {}, {}, [&](double x, double y) {
                                                                                      moves.push_back({ x, y });
                                                                                  } });
        view->move(60, 80);
        // In page coordinates the press is at (60+20, 80+20) = (80, 100). The next move is at
        // (60+50, 80+0) = (110, 80), a displacement of (+30, −20), hence the view at (90, 60).
        mouse(view, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
        mouse(view, QEvent::MouseMove, QPoint(50, 0), Qt::LeftButton);
        QCOMPARE(view->pos(), QPoint(90, 60)); // drawn displaced while the drag goes on
        QVERIFY(moves.empty()); // intermediate positions are never reported
        // Positions are local to the view, which follows the drag: this makes it (+60, −100).
        mouse(view, QEvent::MouseMove, QPoint(50, -60), Qt::LeftButton);
        QCOMPARE(view->pos(), QPoint(120, -20));
        // With the view now at (120, −20), local (20, 20) is page point (140, 0), the same spot as
        // the last move, so the release adds no displacement.
        mouse(view, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::NoButton);
        QCOMPARE(moves.size(), size_t(1));
        // Horizontally 0.10 + 60/600 = 0.20. Vertically 0.10 − 100/800 = −0.025 lies above the
        // page, so the reported value is held at 0.02, although the view itself was drawn at y =
        // −20 during the drag.
        QVERIFY(std::abs(moves[0].x() - 0.20) < 1e-9);
        QVERIFY(std::abs(moves[0].y() - 0.02) < 1e-9);
        QCOMPARE(view->dragOffset(), QPointF());
        QCOMPARE(view->pos(), QPoint(60, 80)); // back in place until the host redraws it
    }

    void smallMovesAndNoMoveActionReportNothing()
    {
        QWidget page;
        auto* view = new PageTextBoxView(&page);
        int moves = 0;
        view->setContent(box(QStringLiteral("note")), false, Qt::gray, 200, QSizeF(600, 800),
            { {}, {}, [&](double, double) { ++moves; } });
        mouse(view, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
        // Two pixels on each axis are too little to count as a drag, so a slightly shaky click
        // does not move the box.
        mouse(view, QEvent::MouseMove, QPoint(22, 22), Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, QPoint(22, 22), Qt::NoButton);
        QCOMPARE(moves, 0);

        // Without a move action even a 60 pixel pull must neither displace the view nor leave an
        // offset behind.
        view->setContent(box(QStringLiteral("note")), false, Qt::gray, 200, QSizeF(600, 800), {});
        view->move(10, 10);
        mouse(view, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
        mouse(view, QEvent::MouseMove, QPoint(80, 80), Qt::LeftButton);
        QCOMPARE(view->pos(), QPoint(10, 10));
        mouse(view, QEvent::MouseButtonRelease, QPoint(80, 80), Qt::NoButton);
        QCOMPARE(view->dragOffset(), QPointF());
    }

    void textBoxActionsDecideButtonsMenuAndPadding()
    {
        QWidget page;
        auto* view = new PageTextBoxView(&page);
        QStringList calls;
        // One word as wide as 150 pt: it fits the 176 pt inside a bare box, not the 140 pt
        // left beside the buttons.
        QString longText;
        // Grows the word by measuring the real font, so the test does not depend on the width of a
        // glyph. The loop stops at the first width of at least 150, less than one letter too far.
        while (QFontMetricsF(KavoriFont::bodyMedium()).horizontalAdvance(longText) < 150)
            longText += u'x';
        view->setContent(box(longText), false, Qt::gray, 200, QSizeF(600, 800), {});
        const int bare = view->heightForWidth(200);
        QMenu none;
        view->fillContextMenu(none);
        QVERIFY(none.isEmpty());

        view->setContent(box(longText), false, Qt::gray, 200, QSizeF(600, 800),
            { [&] { calls << QStringLiteral("edit"); }, [&] { calls << QStringLiteral("delete"); }, {} });
        // The trailing 36 pt for the buttons narrows the text, so it wraps onto more lines.
        QVERIFY(view->heightForWidth(200) > bare);
        QMenu menu;
        view->fillContextMenu(menu);
        QCOMPARE(menu.actions().size(), 2);
        QCOMPARE(menu.actions()[0]->text(), QStringLiteral("Edit text…"));
        QCOMPARE(menu.actions()[1]->text(), QStringLiteral("Delete text box"));
        // The menu entry fires first and the double click second, which is why the expected list
        // has delete before edit. The double click takes the same action as the edit button.
        menu.actions()[1]->trigger();
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(calls, QStringList({ QStringLiteral("delete"), QStringLiteral("edit") }));
        QVERIFY(view->editButton()->toolTip().contains(QStringLiteral("Edit text…")));
    }

    void cellCommitsEveryKeystroke()
    {
        QWidget window;
        auto* elsewhere = new QLineEdit(&window);
        auto* view = new PageTableView(&window);
        view->move(0, 40);
        std::vector<std::tuple<qint64, qint64, QString>> commits;
        std::vector<bool> editing;
        // Like the host: each commit is stored and the table drawn again from the record.
        NoteTable stored
            = table({ { QStringLiteral("Name"), QStringLiteral("Age") }, { QStringLiteral("Ada"), QString() } });
        PageTableView::Actions actions;
        // Runs inside the view's own commit, so setContent is re-entered while the field is
        // handling a key. The lambda captures actions by reference to pass on the very set it
        // belongs to, which is filled in completely before any key is typed.
        actions.onUpdateCell = [&](qint64 r, qint64 c, const QString& t) {
            commits.emplace_back(r, c, t);
            stored.cells[size_t(r)][size_t(c)] = t;
            view->setContent(stored, false, 300, actions);
        };
        actions.onEditingChanged = [&](bool e) { editing.push_back(e); };
        view->setContent(stored, false, 300, actions);
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus changes only reach a field in an active window; without this wait the focus
        // reports below could fail to arrive.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        elsewhere->setFocus();
        // Shown without focus: nothing reported, nothing committed.
        QVERIFY(editing.empty());
        QVERIFY(commits.empty());

        QLineEdit* field = view->cell(1, 0)->field();
        QVERIFY(field);
        field->setFocus();
        QCOMPARE(editing, std::vector<bool>({ true }));
        // Puts the caret after "Ada", so M gives "Adam" and Backspace returns to "Ada". Both count
        // as commits, even though the second restores the starting text.
        field->setCursorPosition(3);
        QTest::keyClick(field, Qt::Key_M);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(commits.size(), size_t(2));
        QCOMPARE(commits[0], std::make_tuple(qint64(1), qint64(0), QStringLiteral("Adam")));
        QCOMPARE(commits[1], std::make_tuple(qint64(1), qint64(0), QStringLiteral("Ada")));

        // Another value for the cell being typed in (a pull of another device's edit) leaves
        // the text, caret and selection as they are and writes the typed text again; the stored
        // value catching up with it commits nothing more.
        field->setSelection(1, 2);
        // A copy, so stored still holds "Ada" while the view is given "Grace".
        NoteTable updated = stored;
        updated.cells[1][0] = QStringLiteral("Grace");
        view->setContent(updated, false, 300, actions);
        QCOMPARE(field->text(), QStringLiteral("Ada"));
        QCOMPARE(field->selectedText(), QStringLiteral("da"));
        // Polls, because the repeated write may come only once the event loop runs. Its callback
        // redraws from stored, which then matches the typed text, so the exchange ends there.
        QTRY_COMPARE(commits.size(), size_t(3));
        QCOMPARE(commits[2], std::make_tuple(qint64(1), qint64(0), QStringLiteral("Ada")));
        QCOMPARE(view->cell(1, 0)->field(), field);
        QVERIFY(field->hasFocus());

        // A cell nobody types in shows another value at once and commits nothing.
        elsewhere->setFocus();
        QCOMPARE(editing, std::vector<bool>({ true, false }));
        view->setContent(updated, false, 300, actions);
        QCOMPARE(field->text(), QStringLiteral("Grace"));
        // Gives a delayed commit the chance to arrive before the count is checked again.
        QTest::qWait(10);
        QCOMPARE(commits.size(), size_t(3));

        // A focused cell that disappears reports the end of its editing.
        field->setFocus();
        // Only cell (0, 0) survives, so the focused cell (1, 0) goes away. The field pointer is
        // not used after this.
        view->setContent(table({ { QStringLiteral("Name") } }), false, 300, actions);
        QCOMPARE(editing, std::vector<bool>({ true, false, true, false }));
    }

    // A table whose shape changes while a cell is being typed in (another device adds a row or
    // a column, or takes one away elsewhere) keeps its cells: the typed cell keeps its field, its
    // focus and its caret, and its edits still land on its own row and column.
    void shapeChangesKeepTheCells_data()
    {
        // Each row is compared with a starting table of three rows by two columns. The x texts
        // survive only in cells that are new; the test overwrites the others with the stored
        // texts.
        QTest::addColumn<std::vector<std::vector<QString>>>("cells");
        QTest::addColumn<int>("rows");
        const QString x = QStringLiteral("x");
        QTest::newRow("row added") << std::vector<std::vector<QString>> { { x, x }, { x, x }, { x, x }, { x, x } } << 4;
        QTest::newRow("column added") << std::vector<std::vector<QString>> { { x, x, x }, { x, x, x }, { x, x, x } }
                                      << 3;
        QTest::newRow("last row removed") << std::vector<std::vector<QString>> { { x, x }, { x, x } } << 2;
        QTest::newRow("a row's column removed") << std::vector<std::vector<QString>> { { x, x }, { x, x }, { x } } << 3;
    }
    void shapeChangesKeepTheCells()
    {
        QFETCH(std::vector<std::vector<QString>>, cells);
        QFETCH(int, rows);
        QWidget window;
        auto* view = new PageTableView(&window);
        std::vector<std::tuple<qint64, qint64, QString>> commits;
        NoteTable stored = table({ { QStringLiteral("Name"), QStringLiteral("Age") },
            { QStringLiteral("Ada"), QStringLiteral("36") }, { QStringLiteral("Alan"), QStringLiteral("41") } });
        PageTableView::Actions actions;
        actions.onUpdateCell = [&](qint64 r, qint64 c, const QString& t) {
            commits.emplace_back(r, c, t);
            // The bounds check keeps a commit for a cell outside the stored shape from writing
            // past the vectors, while the commit itself is still recorded.
            if (size_t(r) < stored.cells.size() && size_t(c) < stored.cells[size_t(r)].size())
                stored.cells[size_t(r)][size_t(c)] = t;
            view->setContent(stored, false, 300, actions);
        };
        view->setContent(stored, false, 300, actions);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A QPointer turns null when its object is destroyed, so the later checks can tell a kept
        // cell from a new one that happens to get the same address.
        const QPointer<TableCellView> header = view->cell(0, 0);
        const QPointer<QLineEdit> field = view->cell(1, 0)->field();
        field->setFocus();
        field->setCursorPosition(1);

        // The other device's shape, with this device's texts where the cells were.
        NoteTable changed = table(cells);
        for (size_t r = 0; r < changed.cells.size(); ++r)
            for (size_t c = 0; c < changed.cells[r].size(); ++c)
                if (r < stored.cells.size() && c < stored.cells[r].size())
                    changed.cells[r][c] = stored.cells[r][c];
        stored = changed;
        view->setContent(stored, false, 300, actions);
        // Objects released with deleteLater normally wait for the event loop. Flushing them here
        // means discarded cells are really gone before the pointers and the child count are
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(view->rowCount(), rows);
        QVERIFY(header && field);
        QCOMPARE(view->cell(0, 0), header.data());
        QCOMPARE(view->cell(1, 0)->field(), field.data());
        QVERIFY(field->hasFocus());
        QCOMPARE(field->cursorPosition(), 1);
        // The caret sits after the "A" of "Ada", so the typed r gives "Arda" and moves the caret
        // to 2. A rebuilt field would have lost that position.
        QTest::keyClick(field, Qt::Key_R);
        QCOMPARE(field->text(), QStringLiteral("Arda"));
        QCOMPARE(field->cursorPosition(), 2);
        QCOMPARE(commits.back(), std::make_tuple(qint64(1), qint64(0), QStringLiteral("Arda")));
        for (size_t r = 0; r < stored.cells.size(); ++r) {
            // Asking for the column just past a row's end yields null, which shows that the row
            // has no surplus cell.
            QCOMPARE(view->cell(int(r), int(stored.cells[r].size())), nullptr);
            for (size_t c = 0; c < stored.cells[r].size(); ++c) {
                QVERIFY(view->cell(int(r), int(c)));
                QCOMPARE(view->cell(int(r), int(c))->value(), stored.cells[r][c]);
                QCOMPARE(view->cell(int(r), int(c))->isHeader(), r == 0);
                // A child widget created after its parent was shown stays hidden until it is shown
                // explicitly, so this matters for the added cells.
                QVERIFY(view->cell(int(r), int(c))->isVisible());
            }
        }
        // Every cell child is one the table shows: none left behind.
        int shown = 0;
        for (const auto& row : stored.cells)
            shown += int(row.size());
        QCOMPARE(int(view->findChildren<TableCellView*>().size()), shown);
    }

    void tableShapes()
    {
        PageTableView view;
        view.setContent(table({}), false, 220, {});
        QCOMPARE(view.rowCount(), 0);
        QCOMPARE(view.tableRect().height(), 0);

        // Rows of different lengths divide the width among their own cells.
        view.setContent(
            table({ { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }, { QStringLiteral("d") } }),
            false, 301, {});
        // Three cells share 301 pixels at about 100 each, while the lone cell of the second row
        // takes all 301. The two 28 pixel rows with a 1 pixel line between them make a height of
        // 57.
        QCOMPARE(view.rowCount(), 2);
        QCOMPARE(view.cell(0, 0)->width(), 100);
        QCOMPARE(view.cell(1, 0)->width(), 301);
        QCOMPARE(view.rowHeights(), std::vector<int>({ 28, 28 }));
        QCOMPARE(view.tableRect().height(), 28 + 1 + 28);
        // Read-only: no fields, no placeholder, and no focus to report.
        QVERIFY(!view.cell(0, 0)->field());
        QVERIFY(view.cell(0, 0)->isHeader());
        QVERIFY(!view.cell(1, 0)->isHeader());

        PageTableView editable;
        // Setting the update action alone makes the cells editable. Both are empty, but only the
        // one in the header row shows a placeholder.
        editable.setContent(
            table({ { QString() }, { QString() } }), false, 220, { [](qint64, qint64, const QString&) {}, {}, {} });
        QCOMPARE(editable.cell(0, 0)->field()->placeholderText(), QStringLiteral("Header"));
        QVERIFY(editable.cell(1, 0)->field()->placeholderText().isEmpty());
    }

    void tableDeleteOnlyWithAction()
    {
        PageTableView view;
        view.setContent(table({ { QStringLiteral("a") } }), false, 220, {});
        QMenu none;
        view.fillContextMenu(none);
        QVERIFY(none.isEmpty());
        int deletes = 0;
        view.setContent(table({ { QStringLiteral("a") } }), false, 220, { {}, [&] { ++deletes; }, {} });
        QMenu menu;
        view.fillContextMenu(menu);
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions()[0]->text(), QStringLiteral("Delete table"));
        view.deleteButton()->click();
        QCOMPARE(deletes, 1);
        // The button straddles the top-trailing corner.
        QCOMPARE(view.deleteButton()->geometry().right() + 1, view.tableRect().right() + 1 + PageTableView::overhang);
        QCOMPARE(view.deleteButton()->geometry().top(), view.tableRect().top() - PageTableView::overhang);
    }

    void livingCardTitleLine()
    {
        PageLivingCardView card;
        NoteLive live { QStringLiteral("today"), QStringLiteral("2026-12-13"), 30, std::nullopt,
            QStringLiteral("Today snapshot") };
        // A living card leaves out its own title when it equals the title passed beside it. With
        // "Biology" the two differ, so the title line appears and the card grows taller.
        card.setContent(live, QStringLiteral("Today snapshot"), false);
        QCOMPARE(card.shownTitle(), std::nullopt);
        const int without = card.heightForWidth(500);
        card.setContent(live, QStringLiteral("Biology"), false);
        QCOMPARE(card.shownTitle(), std::optional<QString>(QStringLiteral("Today snapshot")));
        QVERIFY(card.heightForWidth(500) > without);
        QCOMPARE(card.figures().percentText, QStringLiteral("67%"));
    }
};

// Supplies a main that creates the QApplication the widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPageObjects)
#include "TestPageObjects.moc"
