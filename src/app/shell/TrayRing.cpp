/*
 * Draws the ring as a black alpha template and recolours copies of it. A progress value is first
 * reduced to a step, and the step with the paused flag forms the key under which image() stores
 * its result, so nearby values share one drawing. The recolouring functions leave the cached
 * template as it was.
 */
#include "TrayRing.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kavori::trayRing {

namespace {

QHash<int, QImage>& cache()
{
    static QHash<int, QImage> images;
    return images;
}

constexpr qreal side = 15;
constexpr qreal scale = 2;

} // namespace

int step(double progress)
{
    if (std::isnan(progress) || progress < 0)
        return 0;
    return int(std::round(std::min(progress, 1.0) * 60)); // std::round rounds half away from zero
}

// Half-way progress gives step 30, so key 60 while running and 61 when paused; the two never
// collide.
int key(double progress, bool paused)
{
    return step(progress) * 2 + (paused ? 1 : 0);
}

// Step 30 gives 0.5. The floor takes over at step 58, where 1 − 58/60 is about 0.033, so a
// finished round still shows a short arc.
double arcFraction(int s)
{
    return std::max(1.0 - s / 60.0, 0.04);
}

QImage image(double progress, bool paused)
{
    const int k = key(progress, paused);
    auto found = cache().constFind(k);
    if (found != cache().cend())
        return *found;

    QImage img(int(side * scale), int(side * scale), QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) {
        img = QImage(int(side), int(side), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
    } else {
        // Set before the painter opens, so that drawing is in points: 15 points span the 30
        // pixels.
        img.setDevicePixelRatio(scale);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is 2 wide and centred on the circle, so an inset of 1.5 leaves 0.5 point free at
        // the edge.
        const QRectF circle = QRectF(0, 0, side, side).adjusted(1.5, 1.5, -1.5, -1.5);
        QPen track(QColor(0, 0, 0, int(std::lround(0.35 * 255))), 2, Qt::SolidLine, Qt::FlatCap);
        p.setPen(track);
        p.drawEllipse(circle);
        QPen arc(QColor(0, 0, 0, paused ? 128 : 255), 2, Qt::SolidLine, Qt::RoundCap);
        p.setPen(arc);
        // Qt angles run counter-clockwise from three o'clock in 1/16 degrees: start at twelve,
        // negative span for clockwise.
        const int span = -int(std::lround(arcFraction(step(progress)) * 360 * 16));
        p.drawArc(circle, 90 * 16, span);
    }
    cache().insert(k, img);
    return img;
}

QImage tinted(const QImage& templateImage, const QColor& color)
{
    QImage out = templateImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    // SourceIn keeps the template's alpha as a mask and replaces its black, so the faint track
    // stays faint in the new colour.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRectF(QPointF(0, 0), out.deviceIndependentSize()), color);
    return out;
}

QImage outlined(const QImage& templateImage, const QColor& color, const QColor& outline)
{
    const QImage glyph = tinted(templateImage, color);
    const QImage edge = tinted(templateImage, outline);
    QImage out(glyph.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(glyph.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    // The edge's copies one point off in eight directions make the ring; the glyph goes on top.
    const qreal step = 1.0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0)
                p.drawImage(QPointF(dx * step, dy * step), edge);
        }
    }
    p.drawImage(QPointF(0, 0), glyph);
    return out;
}

int cachedImageCount()
{
    return int(cache().size());
}

} // namespace kavori::trayRing
