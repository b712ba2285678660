/*
 * Draws the rows of a Today task list and answers tooltip requests over them. Size, painting and
 * tooltip read the list that owns the delegate (heights, selection, hover, accent) and fetch the
 * task from its model by row number. No row state is kept here, so a change in the list shows at
 * the next layout or repaint.
 */
#include "TodayTaskDelegate.h"

#include "TodayTaskList.h"
#include "TodayTaskListModel.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/TaskRowAnimations.h"
#include "app/ui/TaskRowPainter.h"

#include <QHelpEvent>
#include <QToolTip>

namespace kavori {

TodayTaskDelegate::TodayTaskDelegate(TodayTaskList* list)
    : QStyledItemDelegate(list)
    , m_list(list)
{
}

QSize TodayTaskDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Until a row is measured this is an estimate, 44 plus 1 for the hairline, or 44 for the last
    // row, so the list has to lay its items out again after measuring.
    return { m_list->viewport()->width(), m_list->shownRowHeight(index.row()) };
}

void TodayTaskDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TaskRow& task = m_list->taskModel()->task(index.row());
    TaskRowPainter::State state;
    state.selected = m_list->isRowSelected(index.row());
    state.focused = m_list->hasFocus() && m_list->currentIndex() == index;
    state.divider = index.row() + 1 < m_list->taskModel()->rowCount();
    const ColorScheme scheme = Appearance::shared().scheme();
    // The lists lie on the window's paper: plain rows copy their titles from pictures drawn onto
    // it, so a frame that draws the whole screen (the sidebar gone or back) shapes no title.
    state.ground = kavoriPaper(scheme);
    QRect rect = option.rect;
    qreal opacity = 1;
    if (const TaskRowAnimations* animations = m_list->animations()) {
        rect = animations->applyTo(state, m_list, rect, task.id, task.completed, &opacity);
    } else {
        // Without shared motion the hover look is either fully on or off, and a completed row
        // reveals no start button.
        const bool hovered = m_list->isRowHovered(index.row());
        state.hover = hovered ? 1 : 0;
        state.startReveal = TodayTaskList::showsStart(task, hovered) ? 1 : 0;
    }
    painter->save();
    // Multiplied, not replaced, so an opacity already set on the painter still counts: 0.5 on 0.5
    // gives 0.25.
    painter->setOpacity(painter->opacity() * opacity);
    TaskRowPainter::paint(*painter, QRectF(rect).adjusted(0, 0, 0, state.divider ? 0 : -1),
        TodayTaskList::contentOf(task), m_list->accentColor(), state, scheme);
    painter->restore();
}

bool TodayTaskDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        const TaskRow& task = m_list->taskModel()->task(index.row());
        if (!task.completed && TodayTaskList::startRect(option.rect).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), TaskRowPainter::startToolTip(), view);
            return true;
        }
    }
    // Anywhere off the start button an earlier tip goes away, and the tooltip event counts as
    // handled, so the base class shows none of its own.
    QToolTip::hideText();
    return event->type() == QEvent::ToolTip || QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace kavori
