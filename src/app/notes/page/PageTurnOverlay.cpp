#include "page/PageTurnOverlay.h"

#include "ui/AnimatedValue.h"
#include "ui/Appearance.h"
#include "ui/KavoriMotion.h"

#include <QPainter>
#include <algorithm>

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
    hide();
    connect(m_progress, &AnimatedValue::valueChanged, this, [this] {
        if (m_progress->target() == 1 && m_progress->value() == 1) {
            hide();
            m_from = m_to = QPixmap();
            return;
        }
        update();
    });
}

bool PageTurnOverlay::isPlaying() const
{
    return isVisible();
}

void PageTurnOverlay::play(const QPixmap& from, const QPixmap& to)
{
    if (Appearance::shared().reduceMotion() || from.isNull() || to.isNull()) {
        hide();
        return;
    }
    m_from = from;
    m_to = to;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    m_progress->setImmediately(0);
    m_progress->animateTo(1, KavoriMotion::gentle(), false);
}

QPointF PageTurnOverlay::outgoingPosition() const
{
    // The trailing edge is on the right, or on the left in a right-to-left language.
    const qreal trailing = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const qreal t = std::clamp<qreal>(m_progress->value(), 0, 1.2);
    return QPointF(-trailing * travel * m_from.deviceIndependentSize().width() * t, 0);
}

QPointF PageTurnOverlay::incomingPosition() const
{
    const qreal trailing = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const qreal t = std::clamp<qreal>(m_progress->value(), 0, 1.2);
    return QPointF(trailing * travel * m_to.deviceIndependentSize().width() * (1 - t), 0);
}

qreal PageTurnOverlay::incomingOpacity() const
{
    return std::clamp<qreal>(m_progress->value(), 0, 1);
}

void PageTurnOverlay::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.fillRect(rect(), kavoriPaper(scheme));
    p.setOpacity(1 - incomingOpacity());
    p.drawPixmap(outgoingPosition(), m_from);
    p.setOpacity(incomingOpacity());
    p.drawPixmap(incomingPosition(), m_to);
}

} // namespace kavori
