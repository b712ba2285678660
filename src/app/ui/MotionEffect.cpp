#include "MotionEffect.h"

#include <QCache>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <utility>

// The blur QGraphicsDropShadowEffect uses (exported by Qt Widgets), so a shadow drawn once here
// has the pixels the effect would draw.
Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);

namespace kavori {

namespace {

// Shadows at rest of widgets whose covered area follows from their size: the widget's size, where
// it sits in the padded area, the padded area's size, the device pixel ratio and the shadow.
struct SharedShadowKey {
    QSize widget;
    QPoint inset;
    QSize area;
    qreal devicePixelRatio;
    qreal blurRadius;
    QRgb color;
    QPointF offset;
    bool operator==(const SharedShadowKey&) const = default;
};

size_t qHash(const SharedShadowKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.widget.width(), k.widget.height(), k.inset.x(), k.inset.y(), k.area.width(),
        k.area.height(), k.devicePixelRatio, k.blurRadius, k.color, k.offset.x(), k.offset.y());
}

// A few dozen shadows: one per card size in sight, for each scale and shadow step.
QCache<SharedShadowKey, QImage>& sharedShadows()
{
    static QCache<SharedShadowKey, QImage> cache(64 * 1024 * 1024);
    return cache;
}

} // namespace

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

bool MotionEffect::drawSharedShadow(QPainter* painter)
{
    // The area and place the drop shadow would give the widget's picture, in device pixels.
    const QTransform world = painter->worldTransform();
    auto* widget = qobject_cast<QWidget*>(parent());
    if (!widget || world.type() > QTransform::TxTranslate || !painter->device())
        return false;
    const QRectF source = world.mapRect(QRectF(widget->rect()));
    const QRect area = boundingRectFor(source).toAlignedRect();
    const QPoint inset = world.map(QPointF(0, 0)).toPoint() - area.topLeft();
    if (world.map(QPointF(0, 0)) != QPointF(world.map(QPointF(0, 0)).toPoint()))
        return false;
    const qreal dpr = painter->device()->devicePixelRatio();
    const SharedShadowKey key { widget->size(), inset, area.size(), dpr, blurRadius(), color().rgba(), offset() };
    QImage* shadow = sharedShadows().object(key);
    if (!shadow) {
        // As the drop shadow makes it: the picture's alpha moved by the offset, blurred, coloured.
        QPixmap picture(area.size() * dpr);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        widget->render(&picture, inset, QRegion(), QWidget::DrawChildren);
        QImage moved(picture.size(), QImage::Format_ARGB32_Premultiplied);
        moved.setDevicePixelRatio(dpr);
        moved.fill(0);
        QPainter p(&moved);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(offset(), picture);
        p.end();
        auto* blurred = new QImage(moved.size(), QImage::Format_ARGB32_Premultiplied);
        blurred->setDevicePixelRatio(dpr);
        blurred->fill(0);
        p.begin(blurred);
        qt_blurImage(&p, moved, blurRadius(), false, true);
        p.end();
        p.begin(blurred);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(blurred->rect(), color());
        p.end();
        shadow = blurred;
        if (!sharedShadows().insert(key, blurred, int(std::min<qsizetype>(blurred->sizeInBytes(), INT_MAX))))
            return false; // larger than the whole store: it was dropped
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(area.topLeft(), *shadow);
    painter->restore();
    return true;
}

void MotionEffect::draw(QPainter* painter)
{
    if (isAtRest()) {
        if (m_shapeFollowsSize && hasShadow() && drawSharedShadow(painter)) {
            drawSource(painter);
            return;
        }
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
