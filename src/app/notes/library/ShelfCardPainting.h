#pragma once

#include "app/ui/Colors.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPointF;

// The frame and parts every document and shared-notebook card shares.
namespace kavori::shelfCardPainting {

// Card padding and row gap.
inline constexpr qreal inset = 16;
inline constexpr qreal rowGap = 12;
inline constexpr qreal minHeight = 132;

// Draws what paint draws into a size × size pixmap, kept in the application's pixmap cache under
// key (which must name everything the drawing depends on), and blits it at topLeft. A shelf
// repaints its tiles on every scroll and filter; the cache keeps that to one blit per tile.
void paintCached(QPainter& painter, const QPointF& topLeft, const QSize& size, const QString& key,
    const std::function<void(QPainter&, const QRectF&)>& paint);

// The rounded surface with its hairline over its shadow, which deepens with the lift from 0 (at
// rest) to 1 (hovered).
void paintFrame(QPainter& painter, const QRectF& rect, qreal lift, bool focused, ColorScheme scheme);
// A capsule badge at the right edge of a header row; returns its rectangle.
QRectF paintBadge(
    QPainter& painter, const QRectF& row, const QString& text, const QColor& textColor, const QColor& fill);
// Plain text elided to at most maxLines lines inside rect; returns the height used.
qreal paintText(
    QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color, int maxLines);
// The height that paintText would use.
qreal textHeight(const QString& text, const QFont& font, qreal width, int maxLines);

} // namespace kavori::shelfCardPainting
