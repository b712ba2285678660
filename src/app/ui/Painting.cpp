#include "Painting.h"

#include <QPainter>
#include <algorithm>

namespace kavori::painting {

QPainterPath capsule(const QRectF& rect)
{
    const qreal r = std::min(rect.width(), rect.height()) / 2;
    return roundedRect(rect, r);
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

qreal selectionWashOpacity(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? 0.10 : 0.075;
}

qreal hoverWashOpacity(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? 0.06 : 0.045;
}

void paintRowHighlight(
    QPainter& painter, const QRectF& rect, qreal radius, bool selected, qreal hover, ColorScheme scheme)
{
    const qreal opacity
        = selected ? selectionWashOpacity(scheme) : hoverWashOpacity(scheme) * std::clamp(hover, 0.0, 1.0);
    if (opacity <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRect(rect, radius), withOpacity(kavoriInk(scheme), opacity));
    painter.restore();
}

namespace {

void paintOutlined(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill, ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the line so the 1-point outline sits on whole pixels inside the widget.
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = roundedRect(r, radius);
    painter.fillPath(path, fill);
    painter.setPen(QPen(kavoriOutline(scheme), 1));
    painter.drawPath(path);
    painter.restore();
}

} // namespace

void paintPanel(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme)
{
    paintOutlined(painter, rect, radius, kavoriSurface(scheme), scheme);
}

void paintSheet(QPainter& painter, const QRectF& rect, qreal radius, ColorScheme scheme)
{
    paintOutlined(painter, rect, radius, kavoriPaper(scheme), scheme);
}

QColor brightened(const QColor& color, qreal delta)
{
    const auto shift = [delta](float c) { return std::clamp(c + float(delta), 0.0f, 1.0f); };
    return QColor::fromRgbF(shift(color.redF()), shift(color.greenF()), shift(color.blueF()), color.alphaF());
}

} // namespace kavori::painting
