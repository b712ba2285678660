#include "TodayTaskList.h"

#include "TodayTaskDelegate.h"
#include "TodayTaskListModel.h"
#include "ui/Appearance.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kavori {

TodayTaskList::TodayTaskList(bool canShowSelection, QWidget* parent)
    : QListView(parent)
    , m_model(new TodayTaskListModel(this))
    , m_canShowSelection(canShowSelection)
{
    setModel(m_model);
    setItemDelegate(new TodayTaskDelegate(this));
    // Titles wrap to two lines: rows differ in height and follow the list's width.
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(0);
    connect(&Appearance::shared(), &Appearance::changed, viewport(), qOverload<>(&QWidget::update));
}

void TodayTaskList::setTasks(std::vector<TaskRow> tasks)
{
    const int before = m_model->rowCount();
    m_model->setTasks(std::move(tasks));
    m_totalHeights.clear();
    if (m_model->rowCount() != before)
        m_hoveredRow = -1;
    fitHeight();
}

TaskRowContent TodayTaskList::contentOf(const TaskRow& task)
{
    return { task.title, task.project, task.estimatedMinutes, task.completed };
}

int TodayTaskList::rowHeightAt(int row, int width) const
{
    if (row < 0 || row >= m_model->rowCount())
        return rowHeight;
    // Every row but the last keeps one pixel for its hairline.
    const int hairline = row + 1 < m_model->rowCount() ? 1 : 0;
    return TaskRowPainter::height(contentOf(m_model->task(row)), width) + hairline;
}

int TodayTaskList::totalHeight(int width) const
{
    const auto known = m_totalHeights.constFind(width);
    if (known != m_totalHeights.constEnd())
        return *known;
    int total = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        total += rowHeightAt(row, width);
    m_totalHeights.insert(width, total);
    return total;
}

void TodayTaskList::fitHeight()
{
    // Before a layout has given the list its width, the width of its size hint: the layout asks
    // that one anyway, and no rows are measured for a width the list never has.
    const int width = !testAttribute(Qt::WA_Resized) ? sizeHint().width()
        : viewport()->width() > 0                    ? viewport()->width()
                                                     : this->width();
    const int wanted = totalHeight(width);
    if (height() != wanted)
        setFixedHeight(wanted);
}

void TodayTaskList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    fitHeight();
}

void TodayTaskList::setSelectedID(std::optional<QUuid> id)
{
    if (id == m_selectedID)
        return;
    m_selectedID = id;
    viewport()->update();
}

void TodayTaskList::setAccent(KavoriAccent accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    viewport()->update();
}

QColor TodayTaskList::accentColor() const
{
    return accent::color(m_accent, Appearance::shared().scheme());
}

bool TodayTaskList::isRowSelected(int row) const
{
    return m_canShowSelection && m_selectedID && row >= 0 && row < m_model->rowCount()
        && m_model->task(row).id == *m_selectedID;
}

QRectF TodayTaskList::checkRect(const QRect& row)
{
    return TaskRowPainter::checkRect(row);
}

QRectF TodayTaskList::startRect(const QRect& row)
{
    return TaskRowPainter::startRect(row);
}

QSize TodayTaskList::sizeHint() const
{
    return { 360, totalHeight(360) };
}

QSize TodayTaskList::minimumSizeHint() const
{
    return { 160, height() };
}

void TodayTaskList::setHoveredRow(int row)
{
    if (row == m_hoveredRow)
        return;
    m_hoveredRow = row;
    viewport()->update();
}

void TodayTaskList::mouseMoveEvent(QMouseEvent* event)
{
    setHoveredRow(indexAt(event->position().toPoint()).row());
}

void TodayTaskList::leaveEvent(QEvent* event)
{
    setHoveredRow(-1);
    QListView::leaveEvent(event);
}

void TodayTaskList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressedRow = event->button() == Qt::LeftButton ? index.row() : -1;
    if (index.isValid())
        setCurrentIndex(index);
    event->accept();
}

void TodayTaskList::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void TodayTaskList::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const bool click = event->button() == Qt::LeftButton && index.isValid() && index.row() == m_pressedRow;
    m_pressedRow = -1;
    event->accept();
    if (!click)
        return;
    const TaskRow task = m_model->task(index.row());
    const QRect row = visualRect(index);
    if (checkRect(row).adjusted(-4, -4, 4, 4).contains(pos))
        Q_EMIT toggleRequested(task.id);
    else if (showsStart(task, index.row() == m_hoveredRow) && startRect(row).contains(pos))
        Q_EMIT startRequested(task.id);
    else
        Q_EMIT selectRequested(task.id);
}

void TodayTaskList::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Space:
        if (current.isValid())
            Q_EMIT toggleRequested(m_model->task(current.row()).id);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current.isValid())
            Q_EMIT selectRequested(m_model->task(current.row()).id);
        return;
    default:
        QListView::keyPressEvent(event);
    }
}

void TodayTaskList::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    if (!currentIndex().isValid() && m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0));
    viewport()->update();
}

} // namespace kavori
