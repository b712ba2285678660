/*
 * Measures, paints and hit-tests task rows by handing row data and geometry to TaskRowPainter. A
 * row is one pixel taller than its content to hold the hairline, and tooltips and clicks both
 * leave that pixel out when they look for a part. Clicks change no data here: they leave as
 * signals carrying the task's id. Rows are read by number from the model given to the constructor,
 * so the view's indexes must have the same order as that model.
 */
#include "TaskRowDelegate.h"

#include "TaskListModel.h"
#include "app/ui/Appearance.h"
#include "app/ui/TaskRowAnimations.h"
#include "app/ui/TaskRowPainter.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace kavori {

namespace {

TaskRowContent contentOf(const TaskListModel::Row& row)
{
    return { row.title, row.project, row.estimatedMinutes, row.completed };
}

// The width the rows are laid out at: the list's viewport.
int rowWidth(const QStyleOptionViewItem& option)
{
    // Titles wrap, so a row's height depends on this width; the option's rectangle serves when no
    // item view is given.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

} // namespace

TaskRowDelegate::TaskRowDelegate(const TaskListModel& model, std::function<QColor()> accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_accent(std::move(accent))
{
}

QRectF TaskRowDelegate::band(const QRect& row)
{
    // The hairline's pixel is always kept, so every row's content sits the same way.
    return QRectF(row).adjusted(0, 0, 0, -1);
}

QRectF TaskRowDelegate::checkRect(const QRect& row)
{
    return TaskRowPainter::checkRect(band(row));
}

QRectF TaskRowDelegate::startRect(const QRect& row)
{
    return TaskRowPainter::startRect(band(row));
}

QSize TaskRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A row the model does not have still gets the single-line height, whereas paint() draws
    // nothing for it.
    const TaskListModel::Row* task = m_model.rowAt(index.row());
    const int width = rowWidth(option);
    // One more pixel for the hairline under the row.
    return { width, (task ? TaskRowPainter::height(contentOf(*task), width) : TaskRowPainter::singleLineHeight) + 1 };
}

void TaskRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TaskListModel::Row* task = m_model.rowAt(index.row());
    if (!task)
        return;
    TaskRowPainter::State state;
    state.selected = m_model.selectedID() == task->id;
    // Of three rows, rows 0 and 1 get a hairline and row 2 gets none.
    state.divider = index.row() < m_model.rowCount() - 1;
    if (m_ground)
        state.ground = m_ground();
    QRect rect = option.rect;
    qreal opacity = 1;
    if (m_animations) {
        rect = m_animations->applyTo(
            state, qobject_cast<const QAbstractItemView*>(option.widget), rect, task->id, task->completed, &opacity);
    } else {
        state.hover = option.state & QStyle::State_MouseOver ? 1 : 0;
        state.startReveal = state.hover;
    }
    // The hairline's pixel is always kept, so every row's content sits the same way.
    p->save();
    // Multiplied rather than set, so that an opacity already on the painter still counts.
    p->setOpacity(p->opacity() * opacity);
    // With a hairline the painter gets the full rectangle, for instance 41 pixels; the last row
    // gets 40, so its content does not shift into the spare pixel.
    TaskRowPainter::paint(*p, QRectF(rect).adjusted(0, 0, 0, state.divider ? 0 : -1), contentOf(*task), m_accent(),
        state, Appearance::shared().scheme());
    p->restore();
}

bool TaskRowDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const TaskListModel::Row* task = m_model.rowAt(index.row());
    if (event->type() == QEvent::ToolTip && task && !task->completed && startRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), TaskRowPainter::startToolTip(), view);
        return true;
    }
    // Away from an open task's start button a tooltip still on screen is hidden, and the event
    // counts as handled so that the base class shows none.
    QToolTip::hideText();
    return event->type() == QEvent::ToolTip || QStyledItemDelegate::helpEvent(event, view, option, index);
}

bool TaskRowDelegate::editorEvent(
    QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Presses and double clicks are claimed without effect; the row acts when the left button is
    // released.
    if (event->type() != QEvent::MouseButtonRelease)
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const TaskListModel::Row* task = m_model.rowAt(index.row());
    if (!task || mouse->button() != Qt::LeftButton)
        return false;
    const QPointF at = mouse->position();
    // Copied because a receiver may change the model while the signal runs, after which the row
    // pointer may no longer be valid.
    const QUuid id = task->id;
    switch (TaskRowPainter::partAt(band(option.rect), at, task->completed)) {
    case TaskRowPainter::Part::check:
        Q_EMIT toggleRequested(id);
        break;
    case TaskRowPainter::Part::start:
        Q_EMIT startRequested(id);
        break;
    case TaskRowPainter::Part::row:
        Q_EMIT selectRequested(id);
        break;
    }
    return true;
}

} // namespace kavori
