#include "CardShadow.h"

#include "Painting.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <cmath>

namespace kavori {

namespace {

int blurs = 0;

// The blur's reach beyond the shape, in device pixels.
int padFor(qreal blur)
{
    return int(std::ceil(blur)) + 1;
}

// The shadow alone of a rounded rectangle of `size` device pixels, blurred the way a drop shadow
// effect blurs a widget, on a transparent image `pad` pixels larger each side.
QImage blurredCard(QSize size, qreal radius, qreal blur, const QColor& color, int pad)
{
    ++blurs;
    QGraphicsScene scene;
    auto* item
        = scene.addPath(painting::roundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius), Qt::NoPen, Qt::black);
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(blur);
    effect->setColor(color);
    // Cast far to the side so the card itself stays out of the picture taken of its shadow.
    const qreal away = size.width() + 4 * pad;
    effect->setOffset(away, 0);
    item->setGraphicsEffect(effect);
    // The scene is drawn from the card on, as it finds what to draw by the card's own place;
    // the shadow's part is kept.
    const QSize outer = size + QSize(2 * pad, 2 * pad);
    const QRectF drawn(-pad, -pad, away + outer.width(), outer.height());
    QImage image(drawn.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        scene.render(&p, QRectF(QPointF(0, 0), drawn.size()), drawn);
    }
    return image.copy(QRect(QPoint(int(away), 0), outer));
}

} // namespace

int CardShadow::blursMade()
{
    return blurs;
}

QRectF CardShadow::boundingRect(const QRectF& card, const Style& style)
{
    // A pixel more than the pieces reach at any scale.
    const qreal reach = std::ceil(style.blur) + 2;
    return card.united(card.translated(style.offset).adjusted(-reach, -reach, reach, reach));
}

QPixmap CardShadow::piecesFor(const Style& style, qreal dpr, int& corner)
{
    const qreal radius = style.radius * dpr;
    const qreal blur = style.blur * dpr;
    const int pad = padFor(blur);
    // Square enough that its middle row and column see a straight edge through the whole blur.
    const int inner = int(std::ceil(radius + blur));
    corner = pad + inner;
    const QString key = QStringLiteral("kavori-card-shadow|%1|%2|%3|%4")
                            .arg(style.radius)
                            .arg(style.blur)
                            .arg(style.color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(dpr);
    QPixmap pieces;
    if (QPixmapCache::find(key, &pieces))
        return pieces;
    pieces = QPixmap::fromImage(blurredCard(QSize(2 * inner + 2, 2 * inner + 2), radius, blur, style.color, pad));
    QPixmapCache::insert(key, pieces);
    return pieces;
}

void CardShadow::paint(QPainter& painter, const QRectF& card, const Style& style, qreal dpr)
{
    if (card.isEmpty() || style.color.alpha() == 0)
        return;
    if (style.blur <= 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(painting::roundedRect(card.translated(style.offset), style.radius), style.color);
        painter.restore();
        return;
    }
    int corner = 0;
    const QPixmap pieces = piecesFor(style, dpr, corner);
    const qreal pad = padFor(style.blur * dpr) / dpr;
    const QRectF outer = card.translated(style.offset).adjusted(-pad, -pad, pad, pad);
    const qreal c = corner / dpr;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (outer.width() < 2 * c || outer.height() < 2 * c) {
        // Too small for the pieces: this card's own blur, kept as long as its size is.
        const QSize device = (card.size() * dpr).toSize();
        const QString key = QStringLiteral("kavori-card-shadow|%1|%2|%3|%4|%5x%6")
                                .arg(style.radius)
                                .arg(style.blur)
                                .arg(style.color.rgba(), 8, 16, QLatin1Char('0'))
                                .arg(dpr)
                                .arg(device.width())
                                .arg(device.height());
        QPixmap whole;
        if (!QPixmapCache::find(key, &whole)) {
            whole = QPixmap::fromImage(
                blurredCard(device, style.radius * dpr, style.blur * dpr, style.color, padFor(style.blur * dpr)));
            QPixmapCache::insert(key, whole);
        }
        painter.drawPixmap(outer, whole, QRectF(whole.rect()));
        painter.restore();
        return;
    }
    // Columns and rows of the pieces: corner, the two-pixel middle stretched, corner.
    const qreal side = pieces.width();
    const qreal src[4] = { 0, qreal(corner), side - corner, side };
    const qreal xs[4] = { outer.left(), outer.left() + c, outer.right() - c, outer.right() };
    const qreal ys[4] = { outer.top(), outer.top() + c, outer.bottom() - c, outer.bottom() };
    // The middle lies under the card unless the shadow is cast further than the corners reach.
    const QRectF middle(QPointF(xs[1], ys[1]), QPointF(xs[2], ys[2]));
    const bool middleHidden = card.contains(middle);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && middleHidden)
                continue;
            const QRectF target(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            const QRectF source(QPointF(src[column], src[row]), QPointF(src[column + 1], src[row + 1]));
            if (!target.isEmpty())
                painter.drawPixmap(target, pieces, source);
        }
    }
    painter.restore();
}

} // namespace kavori
