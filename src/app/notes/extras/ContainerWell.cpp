/*
 * Fills the widget's whole area with a rounded rectangle in the container-high colour of the
 * current scheme, and repaints itself whenever the shared appearance reports a change.
 */
#include "ContainerWell.h"

#include "ui/Appearance.h"
#include "ui/Painting.h"

#include <QPainter>

namespace kavori {

ContainerWell::ContainerWell(qreal radius, QWidget* parent)
    : QWidget(parent)
    , m_radius(radius)
{
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void ContainerWell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(painting::roundedRect(QRectF(rect()), m_radius), kavoriContainerHigh(Appearance::shared().scheme()));
}

} // namespace kavori
