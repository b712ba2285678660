#include "HoverLift.h"

#include "AnimatedValue.h"
#include "Appearance.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace kavori {

HoverLift* HoverLift::attach(QWidget* widget)
{
    return new HoverLift(widget);
}

HoverLift::HoverLift(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
    , m_shadow(new QGraphicsDropShadowEffect(widget))
    , m_lift(new AnimatedValue(0, this))
{
    widget->setAttribute(Qt::WA_Hover);
    widget->setGraphicsEffect(m_shadow);
    widget->installEventFilter(this);
    connect(m_lift, &AnimatedValue::valueChanged, this, &HoverLift::applyShadow);
    applyShadow();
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
    m_shadow->setColor(QColor::fromRgbF(0, 0, 0, float(0.05 + 0.07 * t)));
    m_shadow->setBlurRadius(4 + 6 * t);
    m_shadow->setOffset(0, 2 + 3 * t);
}

} // namespace kavori
