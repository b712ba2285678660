/*
 * Draws a page's ink or a typed expression onto a white canvas and encodes the picture as text.
 * Both drawing functions share one canvas helper and work in points, while the canvas holds the
 * doubled pixels. A canvas that could not be made travels on as a null image, which pngBase64()
 * turns into no result.
 */
#include "MathPictures.h"

#include "app/ui/Colors.h"
#include "app/ui/KavoriFont.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kavori::mathPictures {

namespace {

QImage whiteCanvas(double widthPt, double heightPt)
{
    QImage image(int(std::lround(widthPt * scale)), int(std::lround(heightPt * scale)), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // Lets the painter take coordinates in points: a 640 × 180 canvas has 1280 × 360 pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

} // namespace

double inkHeight(double widthToHeightRatio)
{
    // NaN fails this comparison and so takes the tall fallback, as do zero and negative ratios. A
    // ratio of 0.75 gives 960, while 2 gives 360, raised to 480.
    if (widthToHeightRatio >= 0.25)
        return std::max(inkWidth / widthToHeightRatio, 480.0);
    return 2880;
}

QImage inkSnapshot(const NotePage& page)
{
    const double height = inkHeight(page.widthToHeightRatio());
    QImage image = whiteCanvas(inkWidth, height);
    if (image.isNull())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const InkStroke& stroke : page.strokes) {
        // A path needs a first point and at least one line; this also protects the access to
        // points[0] below.
        if (stroke.points.size() < 2)
            continue;
        // Coordinates are scaled as fractions of the page, so x 0.5 lands at 360 points.
        QPainterPath path(QPointF(inkWidth * stroke.points[0].x, height * stroke.points[0].y));
        for (qsizetype i = 1; i < stroke.points.size(); ++i)
            path.lineTo(inkWidth * stroke.points[i].x, height * stroke.points[i].y);
        // Stroke width is a fraction of the page width: 0.001 would be 0.72 points and is raised
        // to 1.5, three pixels.
        QPen pen(colorFromHexString(stroke.color), std::max(inkWidth * stroke.width, 1.5));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setMiterLimit(10);
        p.strokePath(path, pen);
    }
    return image;
}

QImage expressionPicture(const QString& expression)
{
    QImage image = whiteCanvas(expressionWidth, expressionHeight);
    if (image.isNull())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setFont(KavoriFont::ui(28, QFont::Medium));
    const QRectF box(24, 24, expressionWidth - 48, expressionHeight - 48);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, expression);
    return image;
}

std::optional<QString> pngBase64(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG") || bytes.isEmpty())
        return std::nullopt;
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace kavori::mathPictures
