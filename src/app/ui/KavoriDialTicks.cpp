/*
 * Computes sixty radial lines around a centre and draws them as a widget that lets the mouse
 * through. The lines are computed once in the constructor; paintEvent() renders them through
 * paintTicks() into a pixmap and afterwards only copies that pixmap until size, pixel ratio or
 * colour scheme differs.
 */
#include "KavoriDialTicks.h"

#include "Appearance.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace kavori {

std::vector<DialTick> dialTicks(qreal innerMajor, qreal innerMinor, qreal outer)
{
    std::vector<DialTick> ticks;
    ticks.reserve(60);
    for (int i = 0; i < 60; ++i) {
        // Subtracting a quarter turn starts at the top: i = 0 gives -90 degrees and direction (0,
        // -1), i = 15 gives 0 degrees and (1, 0), to the right.
        const qreal angle = i * 2 * std::numbers::pi / 60 - std::numbers::pi / 2;
        const bool major = i % 5 == 0;
        const qreal inner = major ? innerMajor : innerMinor;
        const QPointF direction(std::cos(angle), std::sin(angle));
        ticks.push_back(
            DialTick { QLineF(direction * inner, direction * outer), major, major ? 0.42 : 0.16, major ? 1.6 : 1.0 });
    }
    return ticks;
}

KavoriDialTicks::KavoriDialTicks(qreal size, qreal innerMajor, qreal innerMinor, qreal outer, QWidget* parent)
    : QWidget(parent)
    , m_size(size)
    , m_ticks(dialTicks(innerMajor, innerMinor, outer))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

QSize KavoriDialTicks::sizeHint() const
{
    const int side = int(std::ceil(m_size));
    return { side, side };
}

void KavoriDialTicks::paintTicks(
    QPainter& painter, const QPointF& centre, const std::vector<DialTick>& ticks, ColorScheme scheme)
{
    // Saved because the caller's painter is moved and given other pens here.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    for (const DialTick& tick : ticks) {
        QPen pen(withOpacity(kavoriInk(scheme), tick.opacity), tick.width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.drawLine(tick.line);
    }
    painter.restore();
}

void KavoriDialTicks::paintEvent(QPaintEvent*)
{
    // The ring composites as one image however often the dial around it repaints.
    const ColorScheme scheme = Appearance::shared().scheme();
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(m_size, m_size) * dpr).toSize();
    // An appearance change only schedules a repaint; this comparison is what redraws the ticks.
    // The size is compared after rounding, so 100.5 at ratio 1.5 stays 151 pixels and keeps the
    // cache.
    if (m_cache.isNull() || m_cache.size() != pixels || m_cacheScheme != scheme || m_cache.devicePixelRatio() != dpr) {
        m_cache = QPixmap(pixels);
        m_cache.setDevicePixelRatio(dpr);
        m_cache.fill(Qt::transparent);
        QPainter cachePainter(&m_cache);
        paintTicks(cachePainter, QPointF(m_size / 2, m_size / 2), m_ticks, scheme);
        m_cacheScheme = scheme;
    }
    QPainter p(this);
    // A widget larger than the ring keeps it centred.
    const QPointF origin = QRectF(rect()).center() - QPointF(m_size / 2, m_size / 2);
    p.drawPixmap(origin, m_cache);
}

} // namespace kavori
