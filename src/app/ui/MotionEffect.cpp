#include "MotionEffect.h"

#include <QPainter>
#include <algorithm>
#include <utility>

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
    // At rest or out of sight the widget draws live again; the pixmap goes.
    if (isAtRest() || m_opacity <= 0)
        m_frame = {};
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

void MotionEffect::prepareFrame(QPainter* painter, const QRectF& source)
{
    const QTransform world = painter->worldTransform();
    const qreal dpr = painter->device()->devicePixelRatio();
    if (!m_frame.pixmap.isNull() && m_frame.world == world && m_frame.devicePixelRatio == dpr
        && m_frame.size == source.size() && m_frame.blurRadius == blurRadius() && m_frame.color == color()
        && m_frame.offset == offset())
        return;
    Frame frame { {}, {}, world, dpr, source.size(), blurRadius(), color(), offset() };
    if (!hasShadow()) {
        frame.pixmap = sourcePixmap(Qt::DeviceCoordinates, &frame.origin, QGraphicsEffect::NoPad);
    } else {
        // The shadow's drawing resets the world transform and keeps the view transform: the view
        // moves the device area the shadow covers onto the pixmap's origin.
        const QRect area = world.mapRect(QGraphicsDropShadowEffect::boundingRectFor(source)).toAlignedRect();
        frame.pixmap = QPixmap(area.size() * dpr);
        frame.pixmap.setDevicePixelRatio(dpr);
        frame.pixmap.fill(Qt::transparent);
        QPainter p(&frame.pixmap);
        p.setRenderHints(painter->renderHints());
        p.setWindow(area);
        p.setViewport(QRect(QPoint(0, 0), area.size()));
        QGraphicsDropShadowEffect::draw(&p);
        frame.origin = area.topLeft();
    }
    m_frame = std::move(frame);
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
    prepareFrame(painter, source);
    const QTransform world = painter->worldTransform();
    // The motion in device coordinates, where the frame is drawn unscaled.
    const QTransform motion = world.inverted() * transformFor(source, m_scale, m_shift) * world;
    painter->save();
    if (m_clipToSource)
        painter->setClipRect(source, Qt::IntersectClip);
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setWorldTransform(motion);
    painter->drawPixmap(m_frame.origin, m_frame.pixmap);
    painter->restore();
}

} // namespace kavori
