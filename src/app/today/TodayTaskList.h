#pragma once

#include "ui/KavoriAccent.h"
#include "ui/TaskRowPainter.h"
#include "TodayFormulas.h"

#include <QHash>
#include <QListView>
#include <QUuid>
#include <optional>

namespace kavori {

class TodayTaskListModel;

// A Today task list drawn as task rows: check circle, title, subject chip, estimate, and a start
// button while the pointer is over an open task; hairlines between rows. It grows to show every
// row (the page scrolls, not the list) and paints only the rows in view. It only reports:
// the circle (`toggleRequested`), the start button (`startRequested`), anywhere else on the row
// (`selectRequested`). Keyboard: arrows move, Space toggles, Return selects.
class TodayTaskList : public QListView {
    Q_OBJECT
public:
    // A row with a one-line title; longer titles take two lines and a taller row.
    static constexpr int rowHeight = 44;
    static constexpr qreal dividerInset = 41;

    explicit TodayTaskList(bool canShowSelection, QWidget* parent = nullptr);

    TodayTaskListModel* taskModel() const { return m_model; }
    void setTasks(std::vector<TaskRow> tasks);
    void setSelectedID(std::optional<QUuid> id);
    void setAccent(KavoriAccent accent);

    // Row state the painting reads.
    QColor accentColor() const;
    bool isRowSelected(int row) const;
    bool isRowHovered(int row) const { return row == m_hoveredRow; }
    // Where the circle and the start button sit in a row of the given width.
    static QRectF checkRect(const QRect& row);
    static QRectF startRect(const QRect& row);
    static bool showsStart(const TaskRow& task, bool hovered) { return hovered && !task.completed; }
    static TaskRowContent contentOf(const TaskRow& task);
    // A row's height at a width, its hairline included.
    int rowHeightAt(int row, int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void toggleRequested(const QUuid& id);
    void selectRequested(const QUuid& id);
    void startRequested(const QUuid& id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setHoveredRow(int row);
    // The list grows to show every row: the sum of their heights at the current width.
    void fitHeight();
    int totalHeight(int width) const;

    TodayTaskListModel* m_model;
    bool m_canShowSelection;
    std::optional<QUuid> m_selectedID;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    // The list's height at each width asked since the tasks last changed: layout passes, the size
    // hint and resizes ask the same few widths again and again, and each answer walks every row.
    mutable QHash<int, int> m_totalHeights;
    int m_hoveredRow = -1;
    int m_pressedRow = -1;
};

} // namespace kavori
