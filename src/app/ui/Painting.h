#pragma once

#include "Colors.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

// Shapes and washes shared by the painted controls.
namespace kavori::painting {

QPainterPath capsule(const QRectF& rect);
QPainterPath roundedRect(const QRectF& rect, qreal radius);

// The ink wash of rows and hovered controls: selection wins over hover.
qreal selectionWashOpacity(ColorScheme scheme);
qreal hoverWashOpacity(ColorScheme scheme);

// A row background: the selection wash when selected, else the hover wash scaled by hover
// (0 = pointer away, 1 = over it, in between while it fades).
void paintRowHighlight(
    QPainter& painter, const QRectF& rect, qreal radius, bool selected, qreal hover, ColorScheme scheme);

// An opaque floating panel or card: surface fill and a 1-point outline centred on the edge.
void paintPanel(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme);
// A sheet or popover: the same on paper.
void paintSheet(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme);

// Brightness shift by delta on every channel (−1…1), as hover does on accent fills.
QColor brightened(const QColor& color, qreal delta);

} // namespace kavori::painting
