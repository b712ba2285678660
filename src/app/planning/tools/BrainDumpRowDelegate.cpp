/*
 * Draws a row as text followed by three buttons that are painted rather than real widgets, and
 * turns clicks on them into signals carrying the row number. Painting and hit testing take their
 * rectangles from the same layout function, so what is drawn and what can be clicked stay aligned.
 * The delegate changes no data itself; whoever receives the signal acts on it.
 */
#include "BrainDumpRowDelegate.h"

#include "ToolPaint.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"

#include <QCoreApplication>
#include <QPainter>

namespace kavori {

namespace {

// Looked up under the view's translation context, not the delegate's own. The same string sets the
// button's width and its label, so the two fit each other in every language.
QString todayTitle()
{
    return QCoreApplication::translate("kavori::BrainDumpView", "Today");
}

QString laterTitle()
{
    return QCoreApplication::translate("kavori::BrainDumpView", "Later");
}

} // namespace

BrainDumpRowDelegate::Parts BrainDumpRowDelegate::parts(const QRect& row)
{
    // Right to left: remove (24), Later, Today, 8 points apart; the text takes what is left.
    const QRectF r = QRectF(row).adjusted(0, 4, 0, -4);
    const qreal cy = r.center().y();
    Parts parts;
    parts.remove = QRectF(r.right() - 24, cy - 12, 24, 24);
    const qreal laterWidth = toolPaint::compactButtonWidth(laterTitle());
    parts.later = QRectF(parts.remove.left() - 8 - laterWidth, cy - toolPaint::compactButtonHeight / 2, laterWidth,
        toolPaint::compactButtonHeight);
    const qreal todayWidth = toolPaint::compactButtonWidth(todayTitle());
    parts.today
        = QRectF(parts.later.left() - 8 - todayWidth, parts.later.top(), todayWidth, toolPaint::compactButtonHeight);
    // In a row from 0 to 400 with both labels 50 wide, remove starts at 376, Later at 318 and
    // Today at 260, which leaves 252 for the text. In a row too narrow for the buttons the width
    // stops at 0 instead of turning negative.
    parts.text = QRectF(r.left(), r.top(), std::max<qreal>(0, parts.today.left() - 8 - r.left()), r.height());
    return parts;
}

void BrainDumpRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const Parts at = parts(option.rect);
    const bool hovered = option.state & QStyle::State_MouseOver;
    // The style option only says that the row is hovered, so the cursor position is read here to
    // find out which button is under it.
    const QPoint mouse = option.widget ? option.widget->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The tint marks the current row only while the list itself has keyboard focus, which is when
    // the list's keys act on that row.
    if (option.state & QStyle::State_HasFocus && option.widget && option.widget->hasFocus()) {
        p->setPen(Qt::NoPen);
        p->setBrush(withOpacity(kavoriInk(scheme), 0.06));
        p->drawRoundedRect(QRectF(option.rect).adjusted(-4, 1, 4, -1), 8, 8);
    }
    p->setFont(KavoriFont::bodyMedium());
    p->setPen(kavoriInk(scheme));
    toolPaint::drawElided(*p, at.text, index.data().toString());
    toolPaint::paintCompactButton(*p, at.today, todayTitle(), scheme, hovered && at.today.contains(mouse));
    toolPaint::paintCompactButton(*p, at.later, laterTitle(), scheme, hovered && at.later.contains(mouse));
    toolPaint::paintIconButton(*p, at.remove, QStringLiteral("xmark"), scheme, hovered && at.remove.contains(mouse));
    p->restore();
}

QSize BrainDumpRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return { 200, rowHeight };
}

bool BrainDumpRowDelegate::editorEvent(
    QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // No value means the event is not a click to handle here; returning false leaves it to the
    // view.
    const std::optional<QPointF> click = toolPaint::rowClick(event, option);
    if (!click)
        return false;
    const Parts at = parts(option.rect);
    const QPointF pos = *click;
    // Read before emitting, because a receiver may remove the row and leave the index stale.
    const int row = index.row();
    if (at.today.contains(pos))
        Q_EMIT todayRequested(row);
    else if (at.later.contains(pos))
        Q_EMIT laterRequested(row);
    else if (at.remove.contains(pos))
        Q_EMIT removeRequested(row);
    else
        return false;
    return true;
}

} // namespace kavori
