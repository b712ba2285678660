#pragma once

#include "Colors.h"

#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Shapes and washes shared by the painted controls.
namespace kavori::painting {

QPainterPath capsule(const QRectF& rect);
QPainterPath roundedRect(const QRectF& rect, qreal radius);

// The ink wash of rows and hovered controls: selection wins over hover.
qreal selectionWashOpacity(ColorScheme scheme);
qreal hoverWashOpacity(ColorScheme scheme);

// A row background: the selection wash when selected, else the hover wash scaled by hover
// (0 = pointer away, 1 = over it, in between while it fades). Given the repainted rectangle,
// a repaint between the rounded ends is filled plainly (a second of a badge).
void paintRowHighlight(QPainter& painter, const QRectF& rect, qreal radius, bool selected, qreal hover,
    ColorScheme scheme, const QRect& exposed = {});

// An opaque floating panel or card: surface fill and a 1-point outline centred on the edge.
void paintPanel(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme);
// A sheet or popover: the same on paper.
void paintSheet(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme);

// Brightness shift by delta on every channel (−1…1), as hover does on accent fills.
QColor brightened(const QColor& color, qreal delta);

// Whether what this painter draws can be drawn once into a picture and copied onto whole device
// pixels with the same result: it neither turns nor scales unevenly, fades or blends otherwise.
bool copiesWholePixels(const QPainter& painter);

// Draws text as drawText(textRect, flags, text) does with the painter's font and pen, where
// `area` (with a device pixel around it) is of the opaque colour `ground` and holds all of the
// text's ink. Shaping and drawing a label costs far more than copying its pixels, so the text is
// drawn once onto that colour, per text, font, colours, device scale and sub-pixel place, and
// copied onto whole device pixels from then on: the same pixels, as it blends onto the same
// colour. A painter that turns, scales unevenly, fades or blends otherwise draws it in place, and
// so does one whose picture the cache could not keep.
void paintTextOnGround(QPainter& painter, const QRectF& area, const QRectF& textRect, int flags, const QString& text,
    const QColor& ground);
// The same for lines drawn together (each line's ink may reach into its neighbour's room).
struct TextLine {
    QRectF rect;
    QString text;
};
void paintTextOnGround(
    QPainter& painter, const QRectF& area, const QList<TextLine>& lines, int flags, const QColor& ground);

} // namespace kavori::painting
