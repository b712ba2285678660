/*
 * Draws the mark from an ellipse and a rotated capsule, both scaled from one side length. The
 * widget holds the accent and size and hands them to the free function at each paint with the
 * current scheme, so a change of either accent or appearance needs only a repaint.
 */
#include "KavoriMark.h"

#include "Appearance.h"
#include "Painting.h"

#include <QPainter>
#include <cmath>

namespace kavori {

void paintKavoriMark(QPainter& painter, const QRectF& square, KavoriAccent accent, ColorScheme scheme)
{
    const qreal size = square.width();
    const QPointF centre = square.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QRectF fruit(0, 0, size, 0.92 * size);
    // Sitting below the centre makes room for the leaf: at size 100 the fruit is 100 by 92,
    // centred 6 lower.
    fruit.moveCenter(centre + QPointF(0, 0.06 * size));
    painter.setBrush(accent::color(accent, scheme));
    painter.drawEllipse(fruit);

    // The leaf keeps the green of the matcha accent whatever accent the fruit has.
    painter.translate(centre + QPointF(0.08 * size, -0.42 * size));
    // Rotating after the translation turns the leaf about its own centre; the negative angle lifts
    // its right end.
    painter.rotate(-18);
    const QRectF leaf(-0.17 * size, -0.08 * size, 0.34 * size, 0.16 * size);
    painter.fillPath(painting::capsule(leaf), accent::color(KavoriAccent::matcha, scheme));
    painter.restore();
}

KavoriMark::KavoriMark(KavoriAccent accent, qreal size, QWidget* parent)
    : QWidget(parent)
    , m_accent(accent)
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void KavoriMark::setAccent(KavoriAccent accent)
{
    m_accent = accent;
    update();
}

QSize KavoriMark::sizeHint() const
{
    // Rounded up so a fractional size is not cut: 20.5 asks for 21 pixels.
    const int side = int(std::ceil(m_size));
    return { side, side };
}

void KavoriMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRectF square(0, 0, m_size, m_size);
    square.moveCenter(QRectF(rect()).center());
    paintKavoriMark(p, square, m_accent, Appearance::shared().scheme());
}

} // namespace kavori
