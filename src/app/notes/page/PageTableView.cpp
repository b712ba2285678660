/*
 * Shows a table as a grid of child cell widgets and paints the row fills, grid lines, outline and
 * the backing of the delete button behind them. setContent drives it: it stores the record and the
 * actions, fits the cells to the table's shape, hands them their values, then sizes the view and
 * places the cells. Row heights come from the cells, and sizing, placing and painting derive the
 * same vertical positions from them. Edits leave through the stored actions, while hovering runs
 * one fade that the outline and the delete button share.
 */
#include "app/notes/page/PageTableView.h"

#include "app/notes/page/PageIcons.h"
#include "app/notes/page/PagePalette.h"
#include "app/notes/page/TableCellView.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <cmath>

namespace kavori {

namespace {
// A row is never lower than this, even when it has no cells.
constexpr int minRowHeight = 28;
constexpr int buttonSide = 22;
} // namespace

PageTableView::PageTableView(QWidget* parent)
    : QWidget(parent)
    , m_hoverFade(new AnimatedValue(0, this))
    , m_delete(KavoriButton::icon(QStringLiteral("trash"), buttonSide, 10.5, this))
{
    ensurePageIcons();
    setAttribute(Qt::WA_Hover);
    plainText::setToolTip(m_delete, tr("Delete table"));
    m_delete->resize(m_delete->sizeHint());
    m_delete->hide();
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        // A copy: the host replaces the actions while it handles the call.
        if (auto remove = m_actions.onDelete)
            remove();
    });
    // At 0.01 or less the button is hidden outright and not just transparent, so it takes no
    // clicks while it cannot be seen.
    connect(m_hoverFade, &AnimatedValue::valueChanged, this, [this] {
        m_delete->setFadeOpacity(m_hoverFade->value());
        m_delete->setVisible(m_actions.onDelete && m_hoverFade->value() > 0.01);
        update();
    });
}

// Adds one pixel for the line between neighbouring rows: two rows of 28 give 28 + 1 + 28 = 57.
// Without rows the height is 0, and paintEvent then skips the fills.
QRect PageTableView::tableRect() const
{
    int height = 0;
    const std::vector<int> rows = rowHeights();
    for (size_t r = 0; r < rows.size(); ++r)
        height += rows[r] + (r + 1 < rows.size() ? 1 : 0);
    return QRect(0, overhang, m_width, height);
}

// The tallest cell sets the height of its whole row: content heights of 20 and 40 give 40, while
// 20 and 25 give the minimum of 28.
std::vector<int> PageTableView::rowHeights() const
{
    std::vector<int> heights;
    for (const auto& row : m_cells) {
        int h = minRowHeight;
        for (const TableCellView* c : row)
            h = std::max(h, c->contentHeight());
        heights.push_back(h);
    }
    return heights;
}

// Returns null outside the table. The column is checked against its own row, as rows may differ in
// length.
TableCellView* PageTableView::cell(int row, int column) const
{
    if (row < 0 || row >= int(m_cells.size()) || column < 0 || column >= int(m_cells[size_t(row)].size()))
        return nullptr;
    return m_cells[size_t(row)][size_t(column)];
}

void PageTableView::setContent(const NoteTable& table, bool slatePaper, double tableWidth, Actions actions)
{
    const bool editable = bool(actions.onUpdateCell);
    m_table = table;
    m_slate = slatePaper;
    m_width = int(std::ceil(tableWidth));
    m_actions = std::move(actions);
    if (editable != m_editable) {
        // Editable cells are fields, read-only ones are not: a change of mode takes new cells.
        m_editable = editable;
        // Zero rows removes all the cells; the next call builds new ones in the mode just stored.
        fitCells(0);
    }
    fitCells(m_table.cells.size());
    const QColor ink = pagePalette::objectInk(m_slate);
    for (size_t r = 0; r < m_cells.size(); ++r) {
        for (size_t c = 0; c < m_cells[r].size(); ++c) {
            m_cells[r][c]->setInkColor(ink);
            m_cells[r][c]->setValue(m_table.cells[r][c]);
        }
    }
    // The actions can gain or lose onDelete without the fade moving, so the visibility is worked
    // out here as well.
    m_delete->setVisible(m_actions.onDelete && m_hoverFade->value() > 0.01);
    // Comes after the values are set, because sizeHint asks the cells for their heights.
    resize(sizeHint());
    layoutCells();
    update();
}

void PageTableView::fitCells(size_t rows)
{
    // Cells keep their place: only the cells past the table's new shape go, and only the missing
    // ones are added, so a cell being typed in keeps its field, focus and caret when another
    // device adds or removes a row or a column.
    std::vector<TableCellView*> gone;
    // Rows and columns go from the end, so a cell that stays keeps its indices. Cells that go
    // leave m_cells before any focus changes, so callbacks run by that change no longer find them
    // in the grid.
    while (m_cells.size() > rows) {
        gone.insert(gone.end(), m_cells.back().begin(), m_cells.back().end());
        m_cells.pop_back();
    }
    m_cells.resize(rows);
    for (size_t r = 0; r < rows; ++r) {
        std::vector<TableCellView*>& row = m_cells[r];
        const size_t columns = m_table.cells[r].size();
        while (row.size() > columns) {
            gone.push_back(row.back());
            row.pop_back();
        }
        while (row.size() < columns)
            row.push_back(newCell(r, row.size()));
    }
    // A focused cell reports the end of its editing now; clearing its focus first keeps the
    // focus from passing to a sibling that is about to go too.
    for (TableCellView* c : gone) {
        if (c->field() && c->field()->hasFocus())
            c->field()->clearFocus();
    }
    // The widgets live on until the event loop runs again, since the host may call setContent from
    // inside a cell's own callback.
    for (TableCellView* c : gone) {
        c->hide();
        c->deleteLater();
    }
    // New children are stacked above older ones, so the button has to be put back on top.
    m_delete->raise();
}

// The captured r and c stay right for the cell's whole life because fitCells adds and removes only
// at the ends.
TableCellView* PageTableView::newCell(size_t r, size_t c)
{
    auto* cell = new TableCellView(m_editable, r == 0, this);
    if (m_editable) {
        // Copies: the host replaces the actions while it handles the call.
        cell->onCommit = [this, r, c](const QString& text) {
            if (auto update = m_actions.onUpdateCell)
                update(qint64(r), qint64(c), text);
        };
        cell->onEditingChanged = [this](bool editing) {
            if (auto report = m_actions.onEditingChanged)
                report(editing);
        };
    }
    cell->show();
    return cell;
}

void PageTableView::layoutCells()
{
    const std::vector<int> heights = rowHeights();
    int y = overhang;
    for (size_t r = 0; r < m_cells.size(); ++r) {
        const auto& row = m_cells[r];
        const int n = int(row.size());
        if (n > 0) {
            // The row's width less its lines, shared evenly; the last cell takes the remainder.
            const double share = double(m_width - (n - 1)) / n;
            for (int c = 0; c < n; ++c) {
                // Both edges are rounded from the exact position, so rounding errors do not add up
                // along the row. With a width of 220 and three columns, share is 72.67: the cells
                // run 0 to 73, 74 to 146 and 147 to 220, leaving one pixel for each line.
                const int x0 = int(std::round(c * (share + 1)));
                const int x1 = c + 1 == n ? m_width : int(std::round(c * (share + 1) + share));
                row[size_t(c)]->setGeometry(x0, y, std::max(x1 - x0, 1), heights[r]);
            }
        }
        y += heights[r] + 1;
    }
    // The button's right edge meets the view's: 8 of its 22 pixels lie outside the table and 14
    // over it, both across and down.
    m_delete->move(m_width + overhang - buttonSide, 0);
}

QSize PageTableView::sizeHint() const
{
    return { m_width + overhang, tableRect().bottom() + 1 };
}

void PageTableView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect table = tableRect();
    const QPainterPath shape = painting::roundedRect(QRectF(table), 8);
    const QColor grid = pagePalette::tableGrid(m_slate);
    if (!table.isEmpty()) {
        p.save();
        p.setClipPath(shape);
        const std::vector<int> heights = rowHeights();
        int y = table.top();
        for (size_t r = 0; r < m_cells.size(); ++r) {
            const QRect rowRect(0, y, m_width, heights[r]);
            p.fillRect(rowRect, r == 0 ? pagePalette::tableHeaderFill(m_slate) : pagePalette::tableCellFill(m_slate));
            for (size_t c = 0; c + 1 < m_cells[r].size(); ++c) {
                // Taken from the placed cell and not computed again, so the line falls in the gap
                // that layoutCells left after rounding.
                const QRect g = m_cells[r][c]->geometry();
                p.fillRect(QRect(g.right() + 1, y, 1, heights[r]), grid);
            }
            y += heights[r];
            if (r + 1 < m_cells.size()) {
                p.fillRect(QRect(0, y, m_width, 1), grid);
                y += 1;
            }
        }
        p.restore();
    }
    const qreal hover = m_hoverFade->value();
    QColor hoverBorder = pagePalette::objectInk(m_slate);
    hoverBorder.setAlphaF(0.32f);
    // Half a pixel inwards, a pen one pixel wide covers whole pixels instead of straddling two.
    const QPainterPath outline = painting::roundedRect(QRectF(table).adjusted(0.5, 0.5, -0.5, -0.5), 8);
    // The two outlines cross-fade: at a hover of 0.25 they are drawn at 0.75 and 0.25.
    p.setOpacity(1 - hover);
    p.strokePath(outline, QPen(grid, 1));
    p.setOpacity(hover);
    p.strokePath(outline, QPen(hoverBorder, 1));
    // The button is a child and paints after its parent, so this shadow and backing end up under
    // it. The opacity set above still holds, so they fade in with the outline.
    if (m_actions.onDelete && hover > 0) {
        const QRectF circle(m_delete->geometry());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 26));
        p.drawEllipse(circle.translated(0, 1).adjusted(-1.5, -1.5, 1.5, 1.5));
        p.setBrush(pagePalette::tableDeleteBacking(m_slate));
        p.drawEllipse(circle);
    }
}

void PageTableView::setHovering(bool hovering)
{
    if (m_hovering == hovering)
        return;
    m_hovering = hovering;
    m_hoverFade->animateTo(hovering ? 1 : 0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    update();
}

void PageTableView::enterEvent(QEnterEvent*)
{
    setHovering(true);
}

void PageTableView::leaveEvent(QEvent*)
{
    setHovering(false);
}

void PageTableView::fillContextMenu(QMenu& menu)
{
    if (m_actions.onDelete) {
        // The entry owns a copy, so it keeps its action if setContent replaces m_actions while the
        // menu is open.
        auto remove = m_actions.onDelete;
        menu.addAction(tr("Delete table"), this, [remove] { remove(); });
    }
}

void PageTableView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    fillContextMenu(menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

} // namespace kavori
