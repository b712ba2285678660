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

void PageTurnOverlay::play(const QPixmap& from, const QPixmap& to, QPoint at, bool forward)
{
    if (Appearance::shared().reduceMotion() || from.isNull() || to.isNull()) {
        hide();
        return;
    }
    m_from = from;
    m_to = to;
    m_at = at;
    m_forward = forward;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    m_progress->setImmediately(0);
    m_progress->animateTo(1, KavoriMotion::gentle(), false);
}

void PageTurnOverlay::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.fillRect(rect(), kavoriPaper(scheme));
    const qreal t = std::clamp<qreal>(m_progress->value(), 0, 1.2);
    const qreal width = m_to.deviceIndependentSize().width();
    const qreal direction = m_forward ? 1 : -1;
    p.setOpacity(std::clamp<qreal>(1 - t, 0, 1));
    p.drawPixmap(QPointF(m_at.x() - direction * travel * width * t, m_at.y()), m_from);
    p.setOpacity(std::clamp<qreal>(t, 0, 1));
    p.drawPixmap(QPointF(m_at.x() + direction * travel * width * (1 - t), m_at.y()), m_to);
}

} // namespace kavori
