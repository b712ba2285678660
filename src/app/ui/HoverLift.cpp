/*
 * Turns pointer enter and leave events into one progress value that drives both a widget's shadow
 * and its growth. The event filter sets the hover state, which starts the animation; each value
 * change then recomputes the whole effect from that single number, as does a change of appearance.
 */
#include "HoverLift.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "MotionEffect.h"

#include <QEvent>
#include <QWidget>

namespace kavori {

HoverLift* HoverLift::attach(QWidget* widget, qreal scale)
{
    return new HoverLift(widget, scale);
}

HoverLift::HoverLift(QWidget* widget, qreal scale)
    : QObject(widget)
    , m_widget(widget)
    , m_shadow(new MotionEffect(widget))
    , m_scale(scale)
    , m_lift(new AnimatedValue(0, this))
{
    m_shadow->setTravel(scale, QPointF(0.5, 0.5), QPointF());
    widget->setAttribute(Qt::WA_Hover);
    // The widget takes ownership of the effect and deletes whatever graphics effect it had before.
    widget->setGraphicsEffect(m_shadow);
    widget->installEventFilter(this);
    connect(m_lift, &AnimatedValue::valueChanged, this, &HoverLift::applyShadow);
    // Reduce motion turned on while hovered drops the growth at once.
    connect(&Appearance::shared(), &Appearance::changed, this, &HoverLift::applyShadow);
    // No value change has been signalled yet, so the resting shadow must be set here.
    applyShadow();
}

bool HoverLift::isAnimating() const
{
    return m_lift->isAnimating();
}

bool HoverLift::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget) {
        if (event->type() == QEvent::Enter)
            setHovered(true);
        else if (event->type() == QEvent::Leave)
            setHovered(false);
    }
    return QObject::eventFilter(watched, event);
}

void HoverLift::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    // The shadow follows the pointer also under reduce motion; it only stops animating.
    m_lift->animateTo(hovered ? 1 : 0, KavoriMotion::quick(), Appearance::shared().reduceMotion());
}

void HoverLift::applyShadow()
{
    const qreal t = m_lift->value();
    m_shadow->setColor(withOpacity(Qt::black, 0.05 + 0.07 * t));
    m_shadow->setBlurRadius(4 + 6 * t);
    m_shadow->setOffset(0, 2 + 3 * t);
    // With a scale of 1.04 and t at 0.5 this gives 1.02.
    const qreal grow = Appearance::shared().reduceMotion() ? 1.0 : 1 + (m_scale - 1) * t;
    m_shadow->setState(1, grow, QPointF());
}

} // namespace kavori
