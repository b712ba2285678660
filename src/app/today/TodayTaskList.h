#pragma once

#include "TodayFormulas.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/TaskRowPainter.h"

#include <QListView>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

class TaskRowAnimations;
class TodayTaskListModel;

// A Today task list drawn as task rows: check circle, title, subject chip, estimate, and a start
// button while the pointer is over an open task; hairlines between rows. It grows to show every
// row (the page scrolls, not the list) and paints only the rows in view. Wrapping a title to find
// its row's height means shaping it, so a list of a thousand rows measures only those a screen can
// show before it first paints; the rest count as one-line rows until they are measured, a batch
// at a time after that paint, or at once when a paint or the keyboard reaches them. It only
// reports:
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
    // The motion of the rows (hover, done, slide), shared by the lists of the screen.
    void setAnimations(TaskRowAnimations* animations);
    const TaskRowAnimations* animations() const { return m_animations; }

    // Row state the painting reads.
    QColor accentColor() const;
    bool isRowSelected(int row) const;
    bool isRowHovered(int row) const { return row == m_hoveredRow; }
    // Where the circle and the start button sit in a row of the given width; `band` is the
    // rectangle the painter is given for a row's rectangle.
    static QRectF band(const QRect& row);
    static QRectF checkRect(const QRect& row);
    static QRectF startRect(const QRect& row);
    static bool showsStart(const TaskRow& task, bool hovered) { return hovered && !task.completed; }
    static TaskRowContent contentOf(const TaskRow& task);
    // A row's height at a width, its hairline included.
    int rowHeightAt(int row, int width) const;
    // A row's height as the list lays it out now: measured, or the estimate until it is.
    int shownRowHeight(int row) const;
    // How many rows, from the first, are measured at the list's width.
    int measuredRowCount() const { return int(m_heights.size()); }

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
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHoveredRow(int row);
    // The list grows to show every row: the sum of their heights at the current width, rows not
    // measured yet at their estimate. The first `measureRows` rows are measured at once.
    void fitHeight(int measureRows = 0);
    // The page scrolls, not the list: it follows a row the keyboard moves to.
    void revealRow(int row);
    // Measures rows in order until those measured reach `bottom` (list coordinates) or `lastRow`.
    // True when it measured any.
    bool measureThrough(int bottom, int lastRow);
    void measureLater();
    void measureBatch();

    TodayTaskListModel* m_model;
    bool m_canShowSelection;
    std::optional<QUuid> m_selectedID;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    // The heights of the first rows at `m_measureWidth`, hairlines included, and their sum.
    int m_measureWidth = -1;
    std::vector<int> m_heights;
    int m_measuredHeight = 0;
    bool m_batchQueued = false;
    bool m_batchesStarted = false;
    int m_hoveredRow = -1;
    int m_pressedRow = -1;
    TaskRowAnimations* m_animations = nullptr;
};

} // namespace kavori
