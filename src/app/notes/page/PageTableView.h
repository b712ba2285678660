#pragma once

#include "core/notes/NoteTable.h"

#include <QWidget>
#include <functional>
#include <vector>

class QMenu;

namespace kavori {

class AnimatedValue;
class KavoriButton;
class TableCellView;

// One table of a page: rows of cells with a tinted header row, editable in place when the
// canvas gives it a cell action. Every cell change is reported as (row, column, text) at once;
// the view never changes the record itself.
class PageTableView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(qint64 row, qint64 column, const QString& text)> onUpdateCell;
        std::function<void()> onDelete;
        std::function<void(bool editing)> onEditingChanged;
    };
    // The delete button straddles the top-trailing corner, so the view reaches this far above
    // and to the right of the table.
    static constexpr int overhang = 8;

    explicit PageTableView(QWidget* parent = nullptr);

    void setContent(const NoteTable& table, bool slatePaper, double tableWidth, Actions actions);
    const NoteTable& table() const { return m_table; }
    // The table's own rectangle inside the view.
    QRect tableRect() const;

    TableCellView* cell(int row, int column) const;
    int rowCount() const { return int(m_cells.size()); }
    std::vector<int> rowHeights() const;
    bool isHovering() const { return m_hovering; }
    KavoriButton* deleteButton() const { return m_delete; }
    void fillContextMenu(QMenu& menu);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Keeps the cells of the first rows rows and fits each to its row's columns in m_table.
    void fitCells(size_t rows);
    TableCellView* newCell(size_t row, size_t column);
    void layoutCells();
    void setHovering(bool hovering);

    NoteTable m_table;
    bool m_slate = false;
    int m_width = 220;
    Actions m_actions;
    bool m_editable = false;
    std::vector<std::vector<TableCellView*>> m_cells;
    bool m_hovering = false;
    AnimatedValue* m_hoverFade;
    KavoriButton* m_delete;
};

} // namespace kavori
