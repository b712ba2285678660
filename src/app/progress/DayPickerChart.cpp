/*
 * Holds the selected day and the keyboard's day for charts whose subclasses supply the days and
 * their areas. Clicks and keys only emit dayClicked; the selection changes when the subclass calls
 * setSelection. One animated value from 0 to 1 drives both sides of that change, and each step of
 * it repaints the chart.
 */
#include "DayPickerChart.h"

#include "ProgressPaint.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kavori {

DayPickerChart::DayPickerChart(int rowLength, QWidget* parent)
    : QWidget(parent)
    , m_rowLength(rowLength)
    , m_highlight(new AnimatedValue(1, this))
{
    connect(m_highlight, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DayPickerChart::setSelection(std::optional<QString> selected, KavoriAccent accent)
{
    // A call with the same selection, such as a refresh of the minutes, does not restart the
    // animation.
    if (selected != m_selected) {
        m_unselected = m_selected;
        m_highlight->setImmediately(0);
        m_highlight->animateTo(1, KavoriMotion::quick(), Appearance::shared().reduceMotion());
    }
    m_selected = std::move(selected);
    m_accent = accent;
    // With no days left this gives -1, the state in which focusInEvent picks a starting day again.
    if (m_focused >= dayCount())
        m_focused = dayCount() - 1;
}

qreal DayPickerChart::wash(const QString& dayKey) const
{
    if (m_selected == dayKey)
        return m_highlight->value();
    // The two washes add up to 1 during a change: at 0.25 the new day carries 0.25 and the old one
    // 0.75. Clearing the selection just fades the old day.
    return m_unselected == dayKey ? 1 - m_highlight->value() : 0;
}

void DayPickerChart::paintMark(
    QPainter& p, const QPainterPath& shape, int i, qreal wash, qreal edgeOpacity, ColorScheme s) const
{
    if (wash > 0) {
        p.fillPath(shape, withOpacity(kavoriInk(s), (s == ColorScheme::dark ? 0.10 : 0.075) * wash));
        p.setPen(QPen(withOpacity(progressui::accentColor(m_accent), edgeOpacity * wash), 1));
        p.drawPath(shape);
    } else if (hasFocus() && i == m_focused) {
        p.setPen(QPen(withOpacity(kavoriInkSoft(s), 0.5), 1, Qt::DashLine));
        p.drawPath(shape);
    }
}

void DayPickerChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < dayCount(); ++i) {
        if (dayArea(i).contains(event->position())) {
            // The keyboard's day follows the click, so the arrow keys go on from there. A click in
            // a gap between days changes nothing.
            m_focused = i;
            Q_EMIT dayClicked(dayKey(i));
            return;
        }
    }
}

void DayPickerChart::keyPressEvent(QKeyEvent* event)
{
    const int n = dayCount();
    // Without days the upper limit n - 1 would be -1, below the lower one, which std::clamp does
    // not allow.
    if (n == 0)
        return QWidget::keyPressEvent(event);
    const int step = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        m_focused = std::clamp(m_focused - step, 0, n - 1);
        break;
    case Qt::Key_Right:
        m_focused = std::clamp(m_focused + step, 0, n - 1);
        break;
    case Qt::Key_Up:
        if (m_rowLength == 0)
            return QWidget::keyPressEvent(event);
        m_focused = std::max(0, m_focused - m_rowLength);
        break;
    case Qt::Key_Down:
        if (m_rowLength == 0)
            return QWidget::keyPressEvent(event);
        // Stops at the last day rather than staying put: with 30 days in rows of 7, Down from 25
        // goes to 29.
        m_focused = std::min(n - 1, m_focused + m_rowLength);
        break;
    case Qt::Key_Home:
        m_focused = 0;
        break;
    case Qt::Key_End:
        m_focused = n - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Still -1 when the chart took focus before it had days.
        if (m_focused >= 0)
            Q_EMIT dayClicked(dayKey(m_focused));
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    update();
}

void DayPickerChart::focusInEvent(QFocusEvent* event)
{
    if (m_focused < 0 && dayCount() > 0)
        m_focused = firstFocusedDay();
    update();
    QWidget::focusInEvent(event);
}

void DayPickerChart::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kavori
