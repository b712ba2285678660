/*
 * A single progress value drives the drawing: restart() rewinds it to 0 and animates it to 1, each
 * change schedules a repaint, and paintEvent() derives the rings' size, line width and alpha from
 * it.
 */
#include "FocusBloom.h"

#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriMotion.h"

#include <QPainter>

namespace kavori {

// Progress starts at 1, the finished state, so nothing is painted until the first restart().
FocusBloom::FocusBloom(QWidget* parent)
    : QWidget(parent)
    , m_expanded(new AnimatedValue(1, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_expanded, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

void FocusBloom::setColor(const QColor& color)
{
    m_color = color;
    update();
}

qreal FocusBloom::expansion() const
{
    return m_expanded->value();
}

void FocusBloom::restart()
{
    m_expanded->setImmediately(0);
    m_expanded->animateTo(1, KavoriMotion::gentle(), Appearance::shared().reduceMotion());
}

void FocusBloom::paintEvent(QPaintEvent*)
{
    const qreal e = m_expanded->value();
    if (e >= 1)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QPointF c = QRectF(rect()).center();
    struct Ring {
        qreal diameter, width, opacity, from, to;
    };
    for (const Ring& ring : { Ring { 220, 2.5, 0.42, 0.86, 1.32 }, Ring { 190, 1.5, 0.24, 0.86, 1.24 } }) {
        // Halfway (e = 0.5) the outer ring has scale 0.86 + 0.46 * 0.5 = 1.09, so a diameter of
        // 239.8 and an alpha of 0.21.
        const qreal scale = ring.from + (ring.to - ring.from) * e;
        const qreal d = ring.diameter * scale;
        QColor color = m_color;
        color.setAlphaF(float(std::clamp(ring.opacity * (1 - e), 0.0, 1.0)));
        p.setPen(QPen(color, ring.width * scale));
        p.drawEllipse(QRectF(c.x() - d / 2, c.y() - d / 2, d, d));
    }
}

} // namespace kavori
