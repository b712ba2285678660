#include "CoverSwatchButton.h"

#include "ShelfTexts.h"

#include "ui/Appearance.h"

#include <QPainter>

namespace kavori {

CoverSwatchButton::CoverSwatchButton(const QString& key, QWidget* parent)
    : QAbstractButton(parent)
    , m_key(key)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(key);
    setToolTip(key);
    setFixedSize(sizeHint());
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
    m_hovered = true;
    update();
}

void CoverSwatchButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void CoverSwatchButton::paintEvent(QPaintEvent*)
{
    const Appearance& appearance = Appearance::shared();
    const ColorScheme scheme = appearance.scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal scale = m_hovered && !appearance.reduceMotion() ? 1.08 : 1.0;
    const QPointF c = QRectF(rect()).center();
    const qreal r = 13 * scale;
    p.setPen(Qt::NoPen);
    p.setBrush(notebookCover(m_key));
    p.drawEllipse(c, r, r);
    if (m_selected) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kavoriInk(scheme), 2));
        p.drawEllipse(c, r + 3, r + 3);
    } else if (shelfTexts::isLightCover(m_key)) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kavoriOutline(scheme), 1));
        p.drawEllipse(c, r - 0.5, r - 0.5);
    }
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kavoriInkSoft(scheme), 1, Qt::DotLine));
        p.drawEllipse(c, r + 5.5, r + 5.5);
    }
}

} // namespace kavori
