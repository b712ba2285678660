/*
 * Builds rounded shapes and paints the washes, outlined cards and labels that controls are made
 * of. The drawing functions get their shape from one rounded-rectangle helper, and hold no state
 * between calls apart from label pictures in Qt's application-wide pixmap cache. Row washes and
 * labels each have a cheaper route, taken only when the painter's device transform lets it give
 * the same pixels; otherwise they draw in the ordinary way. Painter settings changed for a shape
 * are saved and restored around it.
 */
#include "Painting.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kavori::painting {

QPainterPath capsule(const QRectF& rect)
{
    // Half the shorter side makes the short ends semicircles: a 40 by 20 rectangle gets a radius
    // of 10.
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

void paintRowHighlight(QPainter& painter, const QRectF& rect, qreal radius, bool selected, qreal hover,
    ColorScheme scheme, const QRect& exposed)
{
    // Selection ignores hover altogether. An unselected dark row at hover 0.5 gets 0.06 * 0.5 =
    // 0.03, and at hover 0 nothing is painted.
    const qreal opacity
        = selected ? selectionWashOpacity(scheme) : hoverWashOpacity(scheme) * std::clamp(hover, 0.0, 1.0);
    if (opacity <= 0)
        return;
    // Where the repaint misses the rounded ends and lands on whole device pixels, the wash covers
    // them whole: a plain fill blends them the same as the rounded path, without building it.
    const QTransform device = painter.deviceTransform();
    const auto whole = [](qreal v) { return v == std::round(v); };
    // The radius is rounded up before the ends are cut off: with a radius of 7.5, a row from x 0
    // to 200 takes the plain fill only for a repaint within 8 to 192. An empty `exposed`, the
    // default, always takes the path below.
    if (!exposed.isEmpty() && rect.adjusted(std::ceil(radius), 0, -std::ceil(radius), 0).contains(QRectF(exposed))
        && device.type() <= QTransform::TxScale && device.m11() == device.m22() && whole(device.m11())
        && whole(device.dx()) && whole(device.dy())) {
        painter.fillRect(exposed, withOpacity(kavoriInk(scheme), opacity));
        return;
    }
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
    // Each channel is clamped by itself, so 0.95 raised by 0.1 stops at 1 while lower channels
    // still move the full step. Alpha is kept.
    const auto shift = [delta](float c) { return std::clamp(c + float(delta), 0.0f, 1.0f); };
    return QColor::fromRgbF(shift(color.redF()), shift(color.greenF()), shift(color.blueF()), color.alphaF());
}

bool copiesWholePixels(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    const qreal dpr = device.m11();
    // A fractional scale such as 1.5 passes, since callers round to device pixels themselves.
    // Requiring a positive, equal scale rules out mirroring and keeps the transform invertible.
    return device.type() <= QTransform::TxScale && device.m22() == dpr && dpr > 0 && painter.opacity() == 1
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

void paintTextOnGround(
    QPainter& painter, const QRectF& area, const QRectF& textRect, int flags, const QString& text, const QColor& ground)
{
    paintTextOnGround(painter, area, { { textRect, text } }, flags, ground);
}

void paintTextOnGround(
    QPainter& painter, const QRectF& area, const QList<TextLine>& lines, int flags, const QColor& ground)
{
    const QTransform device = painter.deviceTransform();
    const qreal dpr = device.m11();
    // Rounded outwards so that no edge pixel is lost: device edges 15.45 and 45.45 become 15 and
    // 46, a picture 31 pixels wide.
    const QRect pixels = device.mapRect(area).toAlignedRect();
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    // The picture replaces whatever lies under it, so the ground must be fully opaque. The cache
    // limit is in kilobytes, hence the 1024.
    if (!copiesWholePixels(painter) || ground.alpha() != 255 || pixels.isEmpty()
        || bytes > qint64(QPixmapCache::cacheLimit()) * 1024) {
        for (const auto& [rect, text] : lines)
            painter.drawText(rect, flags, text);
        return;
    }
    // Drawn into the target's own pixel format: text blends differently onto some formats (an
    // opaque one may take sub-pixel antialiasing).
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QImage::Format format = target && target->devType() == QInternal::Image
        ? static_cast<const QImage*>(target)->format()
        : QImage::Format_ARGB32_Premultiplied;
    // Where the text stands in device pixels, from the picture's corner.
    const QPointF offset = device.map(QPointF(0, 0)) - QPointF(pixels.topLeft());
    QStringList parts { painter.font().key(), QString::number(painter.pen().color().rgba(), 16),
        QString::number(ground.rgba(), 16), QString::number(dpr), QString::number(int(painter.layoutDirection())),
        QString::number(flags), QString::number(int(format)), QString::number(pixels.width()),
        QString::number(pixels.height()) };
    for (const auto& [rect, text] : lines) {
        // Places are measured from the picture's corner, so a label moved by whole device pixels
        // finds its old picture, while a shift of half a pixel makes another.
        parts << QString::number(offset.x() + rect.x() * dpr) << QString::number(offset.y() + rect.y() * dpr)
              << QString::number(rect.width()) << QString::number(rect.height()) << text;
    }
    const QString key = QStringLiteral("kavori-text-") + parts.join(u'|');
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image(pixels.size(), format);
        image.setDevicePixelRatio(dpr);
        image.fill(ground);
        {
            // The inner scope ends this painter before the image is moved from. It works in
            // logical units because the image carries the ratio, so the device offset is divided
            // by it: 3 pixels at 1.5 is a shift of 2.
            QPainter q(&image);
            q.setRenderHints(painter.renderHints());
            q.setLayoutDirection(painter.layoutDirection());
            q.setFont(painter.font());
            q.setPen(painter.pen());
            q.translate(offset / dpr);
            for (const auto& [rect, text] : lines)
                q.drawText(rect, flags, text);
        }
        pixmap = QPixmap::fromImage(std::move(image));
        pixmap.setDevicePixelRatio(dpr);
        QPixmapCache::insert(key, pixmap);
    }
    // Mapping the corner back through the inverse lets the painter's own transform return it to a
    // whole pixel: 15 at scale 1.5 becomes 10, then 15 again.
    painter.drawPixmap(device.inverted().map(QPointF(pixels.topLeft())), pixmap);
}

} // namespace kavori::painting
