#include "SignInCardShadow.h"

#include "app/ui/Painting.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace kavori {

namespace {

int blurs = 0;
int assemblies = 0;

// How far in from the card's edges the pieces' corners reach: past its rounded corner by four
// times the blur, where the blur's long tail no longer sees the corner (nor the far edge of a
// small card) to the colour step.
constexpr int reach = int(SignInCardShadow::cornerRadius) + 4 * SignInCardShadow::blur;
// The small card the pieces are blurred from: the two reaches and a straight stretch between.
constexpr int pieceCard = 2 * reach + 2;

} // namespace

QRect SignInCardShadow::areaAround(const QRect& card)
{
    return card.adjusted(-blur, -blur + offsetY, blur, blur + offsetY);
}

int SignInCardShadow::blursMade()
{
    return blurs;
}

int SignInCardShadow::assembliesMade()
{
    return assemblies;
}

QImage SignInCardShadow::blurredWhole(QSize card, const QColor& color, qreal dpr)
{
    ++blurs;
    // All in device pixels: the scene takes a picture's own pixels as its units, so a picture
    // marked as of a higher density would be drawn at a fraction of its size.
    const QSize size = ((card + QSize(2 * blur, 2 * blur)) * dpr);
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.fillPath(painting::roundedRect(QRectF(QPointF(blur, blur), QSizeF(card)), cornerRadius), color);
    }
    QGraphicsScene scene;
    auto* item = scene.addPixmap(QPixmap::fromImage(shape));
    auto* effect = new QGraphicsBlurEffect;
    effect->setBlurRadius(blur * dpr);
    effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item->setGraphicsEffect(effect);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        const QRectF all(QPointF(0, 0), QSizeF(size));
        scene.render(&p, all, all);
    }
    out.setDevicePixelRatio(dpr);
    return out;
}

const QImage& SignInCardShadow::blurredFor(QSize card, const QColor& color, qreal dpr)
{
    if (color != m_color || dpr != m_scale) {
        m_blurred.clear();
        m_color = color;
        m_scale = dpr;
    }
    for (const Blurred& blurred : std::as_const(m_blurred)) {
        if (blurred.card == card)
            return blurred.image;
    }
    // The four parities of the pieces and the last small card.
    if (m_blurred.size() > 4)
        m_blurred.removeLast();
    m_blurred.prepend({ card, blurredWhole(card, color, dpr) });
    return m_blurred.front().image;
}

void SignInCardShadow::paint(QPainter& painter, const QRect& card, const QColor& color, qreal dpr)
{
    const QRect area = areaAround(card);
    if (card.width() < pieceCard || card.height() < pieceCard || dpr != std::floor(dpr)) {
        // Too small for the pieces, or at a scale whose pixels the pieces would not meet exactly.
        painter.drawImage(area.topLeft(), blurredFor(card.size(), color, dpr));
        return;
    }
    // One card size is drawn again and again (every frame of the entrance, every repaint): the
    // pieces are put together once for it and the whole drawn in one go.
    if (m_assembled.isNull() || m_assembledFor != card.size() || color != m_assembledColor
        || dpr != m_assembled.devicePixelRatio())
        assemble(card.size(), color, dpr);
    painter.drawImage(area.topLeft(), m_assembled);
}

void SignInCardShadow::assemble(QSize card, const QColor& color, qreal dpr)
{
    ++assemblies;
    // The blur halves the picture first: a small card of the same parity lines its far edges up
    // with the card's pixel for pixel.
    const QSize small(pieceCard + (card.width() - pieceCard) % 2, pieceCard + (card.height() - pieceCard) % 2);
    const QImage& pieces = blurredFor(small, color, dpr);
    // In device pixels: corners of `c` as they are, a one-pixel row or column of the middle
    // stretched along each edge, the middle (under the card) filled with the colour, as the
    // blur leaves the inside of a large card.
    const int d = int(dpr);
    const int c = (blur + reach) * d;
    const int sw = pieces.width();
    const int sh = pieces.height();
    const int mx = sw / 2;
    const int my = sh / 2;
    const QSize area = areaAround(QRect(QPoint(0, 0), card)).size();
    const int tw = area.width() * d;
    const int th = area.height() * d;
    const int srcX[4] = { 0, c, sw - c, sw };
    const int srcY[4] = { 0, c, sh - c, sh };
    const int dstX[4] = { 0, c, tw - c, tw };
    const int dstY[4] = { 0, c, th - c, th };
    QImage whole(tw, th, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        QImage devicePieces = pieces;
        devicePieces.setDevicePixelRatio(1);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRect to(QPoint(dstX[column], dstY[row]), QPoint(dstX[column + 1] - 1, dstY[row + 1] - 1));
                if (row == 1 && column == 1) {
                    p.fillRect(to, color);
                    continue;
                }
                // The edges' middles come from the small card's middle row or column alone.
                const int x0 = column == 1 ? mx : srcX[column];
                const int x1 = column == 1 ? mx + 1 : srcX[column + 1];
                const int y0 = row == 1 ? my : srcY[row];
                const int y1 = row == 1 ? my + 1 : srcY[row + 1];
                p.drawImage(QRectF(to), devicePieces, QRectF(x0, y0, x1 - x0, y1 - y0));
            }
        }
    }
    whole.setDevicePixelRatio(dpr);
    m_assembled = whole;
    m_assembledFor = card;
    m_assembledColor = color;
}

} // namespace kavori
