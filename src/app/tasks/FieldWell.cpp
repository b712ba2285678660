/*
 * Paints a rounded background, and an outline if one was set, with colours looked up at each
 * paint.
 */
#include "FieldWell.h"

#include "ui/Appearance.h"
#include "ui/Painting.h"

#include <QPainter>

namespace kavori {

FieldWell::FieldWell(Fill fill, qreal radius, QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_radius(radius)
{
}

void FieldWell::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of half the pen's width keeps the outline inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillPath(painting::roundedRect(r, m_radius),
        m_fill == Fill::surface ? kavoriSurface(scheme) : kavoriContainerHigh(scheme));
    // An empty function means no outline.
    if (m_outline) {
        p.setPen(QPen(m_outline(scheme), 1));
        p.drawPath(painting::roundedRect(r, m_radius));
    }
}

} // namespace kavori
