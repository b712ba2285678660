/*
 * Draws a round swatch that swells under the pointer and shows selection and focus as rings. Enter
 * and leave events go through setHovered(), which sends m_grow towards 1 or 0. Each value change
 * asks for a repaint, and paintEvent() sizes disc and rings from scale().
 */
#include "CoverSwatchButton.h"

#include "ShelfTexts.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriMotion.h"

#include <QPainter>

namespace kavori {

CoverSwatchButton::CoverSwatchButton(const QString& key, QWidget* parent)
    : QAbstractButton(parent)
    , m_key(key)
    , m_grow(new AnimatedValue(0, this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(key);
    setToolTip(key);
    setFixedSize(sizeHint());
    connect(m_grow, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
}

qreal CoverSwatchButton::scale() const
{
    return Appearance::shared().reduceMotion() ? 1.0 : 1 + 0.08 * m_grow->value();
}

bool CoverSwatchButton::isAnimating() const
{
    return m_grow->isAnimating();
}

void CoverSwatchButton::setHovered(bool hovered)
{
    // A repeated state returns here, so it doesn't start the animation again.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_grow->animateTo(hovered ? 1 : 0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    update();
}

void CoverSwatchButton::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void CoverSwatchButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void CoverSwatchButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void CoverSwatchButton::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    // The radius runs from 13 at rest to 13 * 1.08 = 14.04; the rings are offsets from it, so
    // their gaps stay constant.
    const qreal r = 13 * scale();
    p.setPen(Qt::NoPen);
    p.setBrush(notebookCover(m_key));
    p.drawEllipse(c, r, r);
    if (m_selected) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kavoriInk(scheme), 2));
        // A pen 2 wide centred on r + 3 covers r + 2 to r + 4, leaving 2 clear around the disc.
        p.drawEllipse(c, r + 3, r + 3);
    } else if (shelfTexts::isLightCover(m_key)) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kavoriOutline(scheme), 1));
        // Half a unit inwards, so the line's outer edge falls on the disc's edge.
        p.drawEllipse(c, r - 0.5, r - 0.5);
    }
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kavoriInkSoft(scheme), 1, Qt::DotLine));
        p.drawEllipse(c, r + 4.5, r + 4.5);
    }
}

} // namespace kavori
