/*
 * Fills the widget with a rounded rectangle and repaints on every appearance change; the colour is
 * looked up while painting, so none is stored that could go stale.
 */
#include "ToolWell.h"

#include "ui/Appearance.h"
#include "ui/Painting.h"

#include <QPainter>

namespace kavori {

ToolWell::ToolWell(qreal radius, QWidget* parent)
    : QWidget(parent)
    , m_radius(radius)
{
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void ToolWell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(painting::roundedRect(rect(), m_radius), kavoriContainerHigh(Appearance::shared().scheme()));
}

} // namespace kavori
