#include "MotionEffect.h"

#include <QPainter>
#include <algorithm>

namespace kavori {

MotionEffect::MotionEffect(QObject* parent)
    : QGraphicsDropShadowEffect(parent)
{
    setBlurRadius(0);
    setOffset(0, 0);
    connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, &MotionEffect::updateEnabled);
    connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, &MotionEffect::updateEnabled);
    updateEnabled();
}

void MotionEffect::setTravel(qreal scale, QPointF origin, QPointF shift)
{
    m_travelScale = scale;
    m_origin = origin;
    m_travelShift = shift;
    updateBoundingRect();
}

void MotionEffect::setState(qreal opacity, qreal scale, QPointF shift)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_opacity && scale == m_scale && shift == m_shift)
        return;
    m_opacity = opacity;
    m_scale = scale;
    m_shift = shift;
    updateEnabled();
    update();
}

bool MotionEffect::isAtRest() const
{
    return m_opacity >= 1 && m_scale == 1 && m_shift.isNull();
}

bool MotionEffect::hasShadow() const
{
    return blurRadius() > 0 || !offset().isNull();
}

void MotionEffect::updateEnabled()
{
    setEnabled(!isAtRest() || hasShadow());
}

QTransform MotionEffect::transformFor(const QRectF& rect, qreal scale, QPointF shift) const
{
    const QPointF anchor(rect.left() + m_origin.x() * rect.width(), rect.top() + m_origin.y() * rect.height());
    QTransform t;
    t.translate(anchor.x() + shift.x(), anchor.y() + shift.y());
    t.scale(scale, scale);
    t.translate(-anchor.x(), -anchor.y());
    return t;
}

QRectF MotionEffect::boundingRectFor(const QRectF& rect) const
{
    const QRectF still = QGraphicsDropShadowEffect::boundingRectFor(rect);
    // Everything between rest and the far end of the travel, with room for a spring's overshoot.
    const QRectF far = transformFor(rect, m_travelScale, m_travelShift).mapRect(still);
    const QRectF now = transformFor(rect, m_scale, m_shift).mapRect(still);
    return still.united(far).united(now).adjusted(-2, -2, 2, 2);
}

void MotionEffect::draw(QPainter* painter)
{
    if (isAtRest()) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    if (m_opacity <= 0)
        return;
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const QTransform world = painter->worldTransform();
    // The motion in device coordinates, where the source's pixmap is drawn unscaled.
    const QTransform motion = world.inverted() * transformFor(source, m_scale, m_shift) * world;
    painter->save();
    if (m_clipToSource)
        painter->setClipRect(source, Qt::IntersectClip);
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (!hasShadow()) {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
        painter->setWorldTransform(motion);
        painter->drawPixmap(offset, pixmap);
    } else {
        // The shadow's own drawing resets the world transform, so the motion goes into the view
        // transform, which it keeps: a window of 2^14 units maps onto a viewport scaled by the
        // motion's factor and placed at its translation.
        constexpr int unit = 1 << 14;
        const QRect viewport(qRound(motion.dx()), qRound(motion.dy()), qRound(motion.m11() * unit),
            qRound(motion.m22() * unit));
        painter->setWindow(QRect(0, 0, unit, unit));
        painter->setViewport(viewport);
        QGraphicsDropShadowEffect::draw(painter);
    }
    painter->restore();
}

} // namespace kavori
