/*
 * Scales a colour's alpha by the fade and paints it behind the child widgets, then reports left
 * presses that miss those children. The colour function is asked again at each paint, so a changed
 * colour shows at the next one. Focus steps that reach the layer are kept among its own
 * descendants.
 */
#include "ClickLayer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kavori {

ClickLayer::ClickLayer(std::function<QColor()> fill, std::function<void()> onClick, QWidget* parent)
    : QWidget(parent)
    , m_fill(std::move(fill))
    , m_onClick(std::move(onClick))
{
}

void ClickLayer::setFade(qreal fade)
{
    if (fade == m_fade)
        return;
    // The last steps of a spring change no pixel of the fill: no repaint of all it holds.
    const int alpha = m_fill().alpha();
    // With a fill alpha of 100, fades of 0.997 and 1 both round to 100, and an overshoot to 1.03
    // is clamped to the same.
    const bool same = qRound(alpha * std::clamp(m_fade, 0.0, 1.0)) == qRound(alpha * std::clamp(fade, 0.0, 1.0));
    m_fade = fade;
    if (!same)
        update();
}

void ClickLayer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QColor fill = m_fill();
    fill.setAlphaF(fill.alphaF() * float(std::clamp(m_fade, 0.0, 1.0)));
    p.fillRect(rect(), fill);
    if (m_underCard)
        m_underCard(p);
}

void ClickLayer::mousePressEvent(QMouseEvent* event)
{
    // A press that a child ignored also arrives here, so the position is checked and not just the
    // arrival.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr && m_onClick)
        m_onClick();
}

void ClickLayer::keyPressEvent(QKeyEvent* event)
{
    // Escape that nothing inside handled closes the layer, as a click outside it would.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_onClick) {
        m_onClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ClickLayer::focusNextPrevChild(bool next)
{
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start))
        start = this;
    QWidget* w = start;
    // The body runs before the test, so a lone control is reached again at the end of the circle
    // and keeps the focus.
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != this && isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w && w != start);
    return false;
}

} // namespace kavori
