/*
 * Draws one row of the overdue list and turns clicks on it into signals that carry the task's id;
 * it changes no task itself. Painting and click handling both trim the same one pixel off the
 * row's bottom and ask the same two static functions for the targets, so what is drawn and what
 * reacts stay aligned. The task comes from the model given at construction, looked up by row
 * number.
 */
#include "OverdueRowDelegate.h"

#include "OverdueTaskModel.h"
#include "ToolPaint.h"
#include "WeeklyReviewRules.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"

#include <QCoreApplication>
#include <QPainter>

namespace kavori {

namespace {

// The button's width is measured from this translated word, so focusRect() and paint() must both
// take it from here.
QString focusTitle()
{
    return QCoreApplication::translate("kavori::WeeklyReviewView", "Focus");
}

} // namespace

OverdueRowDelegate::OverdueRowDelegate(const OverdueTaskModel& model, std::function<QColor()> accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_accent(std::move(accent))
{
}

QRectF OverdueRowDelegate::checkRect(const QRect& row)
{
    // In a row trimmed to 53 pixels with its top at 0, center().y() is 26 and the circle spans
    // 16.5 to 35.5.
    return QRectF(row.left(), row.center().y() - 9.5, 19, 19);
}

QRectF OverdueRowDelegate::focusRect(const QRect& row)
{
    const qreal w = toolPaint::compactButtonWidth(focusTitle());
    // QRect::right() is the last pixel inside the row, so the true edge is one further.
    return QRectF(
        row.right() + 1 - w, row.center().y() - toolPaint::compactButtonHeight / 2, w, toolPaint::compactButtonHeight);
}

void OverdueRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const FocusTask* task = m_model.taskAt(index.row());
    if (!task)
        return;
    const ColorScheme scheme = Appearance::shared().scheme();
    const QRect row = option.rect.adjusted(0, 0, 0, -1);
    // The hover state covers the whole row; the cursor position narrows it to the circle or the
    // button.
    const QPoint mouse = option.widget ? option.widget->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
    const bool hovered = option.state & QStyle::State_MouseOver;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_HasFocus && option.widget && option.widget->hasFocus()) {
        p->setPen(Qt::NoPen);
        p->setBrush(withOpacity(kavoriInk(scheme), 0.06));
        p->drawRoundedRect(QRectF(row).adjusted(-4, 2, 4, -2), 8, 8);
    }

    // Half the 1.5 pen width, so the stroke stays inside the 19-pixel square.
    const QRectF check = checkRect(row).adjusted(0.75, 0.75, -0.75, -0.75);
    p->setPen(QPen(hovered && check.contains(mouse) ? m_accent() : kavoriInkSoft(scheme), 1.5));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(check);

    const QRectF focus = focusRect(row);
    toolPaint::paintCompactButton(*p, focus, focusTitle(), scheme, hovered && focus.contains(mouse));

    const qreal left = check.right() + 10;
    const QRectF text(left, row.top() + 8, std::max<qreal>(0, focus.left() - 10 - left), row.height() - 16);
    p->setFont(KavoriFont::bodyMedium());
    p->setPen(kavoriInk(scheme));
    toolPaint::drawElided(*p, QRectF(text.left(), text.top(), text.width(), 20), task->title);
    p->setFont(KavoriFont::caption());
    p->setPen(kavoriInkSoft(scheme));
    toolPaint::drawElided(
        *p, QRectF(text.left(), text.top() + 22, text.width(), 16), weeklyReview::overdueDetail(*task));

    // The line takes the pixel trimmed off the row and starts 29 in: the 19-pixel circle plus the
    // 10-pixel gap.
    if (index.row() + 1 < m_model.rowCount())
        p->fillRect(QRectF(row.left() + 29, option.rect.bottom(), row.width() - 29, 1), kavoriOutline(scheme));
    p->restore();
}

QSize OverdueRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return { 240, rowHeight };
}

bool OverdueRowDelegate::editorEvent(
    QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const std::optional<QPointF> click = toolPaint::rowClick(event, option);
    const FocusTask* task = m_model.taskAt(index.row());
    if (!click || !task)
        return false;
    const QRect row = option.rect.adjusted(0, 0, 0, -1);
    // Copied before emitting: a slot that refreshes the model replaces the vector that task points
    // into.
    const QUuid id = task->id;
    if (checkRect(row).adjusted(-4, -4, 4, 4).contains(*click))
        Q_EMIT toggleRequested(id);
    else if (focusRect(row).contains(*click))
        Q_EMIT focusRequested(id);
    else
        return false;
    return true;
}

} // namespace kavori
