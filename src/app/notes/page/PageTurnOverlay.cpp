#include "app/notes/page/PageTurnOverlay.h"

#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriMotion.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {
// How far the pages travel, as a share of the page width.
constexpr qreal travel = 0.35;
} // namespace

PageTurnOverlay::PageTurnOverlay(QWidget* parent)
    : QWidget(parent)
    , m_progress(new AnimatedValue(1, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It paints its whole area (the page's ground, then the pages), so the canvas under it is not
    // drawn again on every frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    connect(m_progress, &AnimatedValue::valueChanged, this, &PageTurnOverlay::frame);
    // Frames draw only round the pages: the ground takes a new theme all at once.
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void PageTurnOverlay::frame()
{
    if (m_progress->target() == 1 && m_progress->value() == 1) {
        hide();
        m_from = m_to = QPixmap();
        m_shown = {};
        return;
    }
    const Placement now = placement();
    if (now == m_shown)
        return;
    // The ground round the pages does not change: only where a page was or is now is drawn again.
    if (m_shown.alpha < 0)
        update();
    else
        update(pagesArea(m_shown) + pagesArea(now));
    m_shown = now;
}

PageTurnOverlay::Placement PageTurnOverlay::placement() const
{
    const qreal dpr = devicePixelRatioF();
    // The painter's opacity steps: a 256th.
    return { qRound(outgoingPosition().x() * dpr), qRound(incomingPosition().x() * dpr),
        qRound(incomingOpacity() * 256) };
}

QRegion PageTurnOverlay::pagesArea(const Placement& placement) const
{
    const qreal dpr = devicePixelRatioF();
    QRegion area;
    // A page drawn fully transparent is not drawn at all.
    if (placement.alpha < 256 && !m_from.isNull())
        area += QRectF(QPointF(m_fromAt) + QPointF(placement.outgoing / dpr, 0), m_from.deviceIndependentSize())
                    .toAlignedRect();
    if (placement.alpha > 0 && !m_to.isNull())
        area += QRectF(QPointF(m_toAt) + QPointF(placement.incoming / dpr, 0), m_to.deviceIndependentSize())
                    .toAlignedRect();
    return area & rect();
}

QRegion PageTurnOverlay::pagesArea() const
{
    return pagesArea(placement());
}

bool PageTurnOverlay::isPlaying() const
{
    return isVisible();
}

void PageTurnOverlay::play(const QPixmap& from, QPoint fromAt, const QPixmap& to, QPoint toAt)
{
    if (Appearance::shared().reduceMotion() || from.isNull() || to.isNull()) {
        hide();
        return;
    }
    m_from = from;
    m_to = to;
    m_fromAt = fromAt;
    m_toAt = toAt;
    m_shown = {};
    setGeometry(parentWidget()->rect());
    raise();
    show();
    m_progress->setImmediately(0);
    m_progress->animateTo(1, KavoriMotion::gentle(), false);
}

QPointF PageTurnOverlay::travelled(qreal share, qreal width) const
{
    // The trailing edge is on the right, or on the left in a right-to-left language.
    const qreal trailing = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    // On whole device pixels, so each frame is a plain copy of the picture's pixels.
    const qreal dpr = devicePixelRatioF();
    return QPointF(std::round(trailing * travel * width * share * dpr) / dpr, 0);
}

QPointF PageTurnOverlay::outgoingPosition() const
{
    const qreal t = std::clamp<qreal>(m_progress->value(), 0, 1.2);
    return travelled(-t, width());
}

QPointF PageTurnOverlay::incomingPosition() const
{
    const qreal t = std::clamp<qreal>(m_progress->value(), 0, 1.2);
    return travelled(1 - t, width());
}

qreal PageTurnOverlay::incomingOpacity() const
{
    return std::clamp<qreal>(m_progress->value(), 0, 1);
}

void PageTurnOverlay::paintEvent(QPaintEvent* event)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.fillRect(event->rect(), kavoriPaper(scheme));
    // A page at no opacity is skipped: drawing it would change no pixel.
    const int alpha = qRound(incomingOpacity() * 256);
    if (alpha < 256) {
        p.setOpacity(1 - incomingOpacity());
        p.drawPixmap(m_fromAt + outgoingPosition(), m_from);
    }
    if (alpha > 0) {
        p.setOpacity(incomingOpacity());
        p.drawPixmap(m_toAt + incomingPosition(), m_to);
    }
}

} // namespace kavori
