#pragma once

// Reading what a widget draws: the widget rendered onto the app's paper at a device scale, and
// the pixels of that picture by logical position.
#include "app/ui/Colors.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <cstdlib>

namespace kavori::test {

inline int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The widget drawn onto paper at the given device scale, as a window would show it.
inline QImage drawn(QWidget& widget, qreal scale, ColorScheme scheme)
{
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(kavoriPaper(scheme));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline QColor at(const QImage& image, QPointF logical)
{
    return image.pixelColor((logical * image.devicePixelRatio()).toPoint());
}

// The pixel of the area farthest in colour from `ground`: the core of whatever is drawn there.
inline QColor strongest(const QImage& image, const QRectF& logical, const QColor& ground)
{
    const QRect area = QRectF(logical.topLeft() * image.devicePixelRatio(), logical.size() * image.devicePixelRatio())
                           .toRect()
                           .intersected(image.rect());
    QColor best = ground;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (distance(c, ground) > distance(best, ground))
                best = c;
        }
    }
    return best;
}

} // namespace kavori::test
