/*
 * Draws the rows of the calendar's task lists and turns left-button releases on them into request
 * signals that carry the task's id. Painting and hit testing share rowHeight, checkRect and
 * buttonRect, so a control reacts where it is drawn. Rows are looked up in m_model by row number,
 * so the view has to show that same model, with no sorting or filtering proxy between, and the
 * model has to outlive the delegate. The model is not changed here; that is left to the receivers
 * of the signals.
 */
#include "DayTaskRowDelegate.h"

#include "DayTaskListModel.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"
#include "app/ui/TaskRowPainter.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace kavori {

namespace {

constexpr double checkSide = 19;
constexpr double dividerInset = 29;
constexpr double pickerGap = 4;

// Used both to measure the button in buttonRect and to draw its label, so the label fits the width
// computed for it.
QFont buttonFont()
{
    const ButtonMetrics m = secondaryMetrics(true);
    return KavoriFont::ui(m.fontSize, m.weight);
}

// The shared completion circle: open rows show a soft grey ring, never the accent.
void paintCheck(QPainter& p, const QRectF& rect, bool done, const QColor& accent, ColorScheme scheme)
{
    // The fill amount is passed as its end value, 1 or 0, so the circle is drawn in a settled
    // state.
    TaskRowPainter::paintCheck(p, rect, done, done ? 1 : 0, accent, scheme);
}

} // namespace

DayTaskRowDelegate::DayTaskRowDelegate(
    Look look, const DayTaskListModel& model, std::function<QColor()> accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_look(look)
    , m_model(model)
    , m_accent(std::move(accent))
{
}

int DayTaskRowDelegate::rowHeight(int row) const
{
    switch (m_look) {
    case Look::unscheduled:
        return 40;
    case Look::week: {
        // A second line needs ten more pixels. A row that is not found gets the single-line
        // height.
        const auto* r = m_model.rowAt(row);
        return r && r->detail ? 50 : 40;
    }
    case Look::picker:
        // The gap belongs to the row itself: 44 for the well plus 4 of empty space below it, 48 in
        // all. paint leaves those 4 pixels out of the well.
        return 44 + int(pickerGap);
    }
    return 40;
}

QRectF DayTaskRowDelegate::checkRect(const QRect& row) const
{
    // QRect::center() rounds down to whole pixels, so half a pixel is added to reach the true
    // middle. For a row with top 0 and height 39 the centre is 19, the middle 19.5, and the circle
    // runs from 10 to 29.
    return { double(row.left()), row.center().y() + 0.5 - checkSide / 2, checkSide, checkSide };
}

QString DayTaskRowDelegate::buttonText() const
{
    return m_look == Look::unscheduled ? tr("Schedule") : tr("Focus");
}

QRectF DayTaskRowDelegate::buttonRect(const QRect& row) const
{
    const ButtonMetrics m = secondaryMetrics(true);
    const double w = QFontMetricsF(buttonFont()).horizontalAdvance(buttonText()) + 2 * m.paddingH;
    // QRect::right() is the last pixel inside the rectangle, so right() + 1 is the real edge the
    // button is aligned to. The width follows the translated label plus padding on both sides.
    return { row.right() + 1 - w, row.center().y() + 0.5 - m.minHeight / 2, w, m.minHeight };
}

QSize DayTaskRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return { option.rect.width(), rowHeight(index.row()) };
}

void DayTaskRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const DayTaskListModel::Row* row = m_model.rowAt(index.row());
    if (!row)
        return;
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accent = m_accent();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);

    if (m_look == Look::picker) {
        const bool selected = m_model.selectedID() == row->id;
        // The half-pixel inset puts the one-pixel outline on whole pixels; the bottom also gives
        // up pickerGap so that neighbouring wells do not touch.
        const QRectF well = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - pickerGap);
        p->fillPath(painting::roundedRect(well, 9),
            selected ? withOpacity(kavoriInk(scheme), scheme == ColorScheme::dark ? 0.1 : 0.075)
                     : kavoriSurface(scheme));
        p->setPen(QPen(selected ? withOpacity(accent, 0.4) : kavoriOutline(scheme), 1));
        p->setBrush(Qt::NoBrush);
        p->drawPath(painting::roundedRect(well, 9));
        const QRectF symbol(well.left() + 10, well.center().y() - 7, 14, 14);
        if (selected) {
            icons::paint(*p, symbol, QStringLiteral("checkmark.circle.fill"), accent);
        } else {
            p->setPen(QPen(kavoriInkSoft(scheme), 1.3));
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(symbol.adjusted(1, 1, -1, -1));
        }
        const double x = symbol.right() + 10;
        const double textW = std::max(0.0, well.right() - 10 - x);
        const QFont title = KavoriFont::ui(13.5, selected ? QFont::DemiBold : QFont::Normal);
        const QFont detail = KavoriFont::ui(11, QFont::Normal);
        const QFontMetricsF tm(title);
        const QFontMetricsF dm(detail);
        // Title, one pixel and detail are centred as one block. The detail's height counts even
        // when there is no detail, so titles keep the same place in every choice row.
        const double y = well.center().y() - (tm.height() + 1 + dm.height()) / 2;
        p->setFont(title);
        p->setPen(kavoriInk(scheme));
        p->drawText(QRectF(x, y, textW, tm.height()), Qt::AlignLeft | Qt::TextSingleLine,
            tm.elidedText(row->title, Qt::ElideRight, textW));
        p->setFont(detail);
        p->setPen(kavoriInkSoft(scheme));
        p->drawText(QRectF(x, y + tm.height() + 1, textW, dm.height()), Qt::AlignLeft | Qt::TextSingleLine,
            dm.elidedText(row->detail.value_or(QString()), Qt::ElideRight, textW));
        p->restore();
        return;
    }

    // The bottom pixel is kept for the divider. editorEvent trims the rectangle the same way; if
    // only one of them changed, the controls would be drawn and hit in different places.
    const QRect rect = option.rect.adjusted(0, 0, 0, -1);
    paintCheck(*p, checkRect(rect), row->completed, accent, scheme);
    double right = rect.right() + 1;
    if (!row->completed) {
        const QRectF button = buttonRect(rect);
        p->fillPath(painting::capsule(button), kavoriContainerHigh(scheme));
        p->setPen(QPen(kavoriOutline(scheme), 1));
        p->setBrush(Qt::NoBrush);
        p->drawPath(painting::capsule(button.adjusted(0.5, 0.5, -0.5, -0.5)));
        p->setFont(buttonFont());
        p->setPen(kavoriInk(scheme));
        p->drawText(button, Qt::AlignCenter, buttonText());
        // An open task's title ends 10 pixels before its button. A completed task has no button,
        // so its title may run to the row's edge.
        right = button.left() - 10;
    }
    const double x = checkRect(rect).right() + 10;
    const double textW = std::max(0.0, right - x);
    QFont title = KavoriFont::bodyMedium();
    title.setStrikeOut(row->completed);
    const QFontMetricsF tm(title);
    const QFont detailFont = KavoriFont::ui(11.5, QFont::Normal);
    const QFontMetricsF dm(detailFont);
    // Only the week look shows a detail line, even if a row of the unscheduled list carries a
    // detail, since only week rows grow taller for it.
    const bool hasDetail = m_look == Look::week && row->detail;
    const double block = tm.height() + (hasDetail ? 1 + dm.height() : 0);
    const double y = rect.center().y() + 0.5 - block / 2;
    p->setFont(title);
    p->setPen(row->completed ? kavoriInkSoft(scheme) : kavoriInk(scheme));
    p->drawText(QRectF(x, y, textW, tm.height()), Qt::AlignLeft | Qt::TextSingleLine,
        tm.elidedText(row->title, Qt::ElideRight, textW));
    if (hasDetail) {
        p->setFont(detailFont);
        p->setPen(accent);
        drawFixedDigits(
            *p, QRectF(x, y + tm.height() + 1, textW, dm.height()), Qt::AlignLeft | Qt::AlignVCenter, *row->detail);
    }
    // Drawn between rows only, so the last row has none. The line starts at dividerInset, which is
    // the 19 of the circle plus the 10 before the title.
    if (index.row() < m_model.rowCount() - 1)
        p->fillRect(
            QRectF(option.rect.left() + dividerInset, option.rect.bottom(), option.rect.width() - dividerInset, 1),
            kavoriOutline(scheme));
    p->restore();
}

bool DayTaskRowDelegate::editorEvent(
    QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Presses and double clicks are reported as handled but do nothing; requests are sent on
    // release only, so a double click does not send an extra one for its second press.
    if (event->type() != QEvent::MouseButtonRelease)
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const DayTaskListModel::Row* row = m_model.rowAt(index.row());
    if (!row || mouse->button() != Qt::LeftButton)
        return false;
    // A copy, because a receiver may change the model during the signal, after which the row
    // pointer could be stale.
    const QUuid id = row->id;
    if (m_look == Look::picker) {
        Q_EMIT pickRequested(id);
        return true;
    }
    const QRect rect = option.rect.adjusted(0, 0, 0, -1);
    const QPointF at = mouse->position();
    // The circle's target is 4 pixels larger on each side, 27 by 27 in all, and is tested before
    // the button. The button counts only while the task is open, as it is not drawn otherwise.
    if (checkRect(rect).adjusted(-4, -4, 4, 4).contains(at))
        Q_EMIT toggleRequested(id);
    else if (!row->completed && buttonRect(rect).contains(at))
        Q_EMIT actionRequested(id);
    return true;
}

} // namespace kavori
