/*
 * Draws a one-pixel line across the widget, less the inset, and repaints when the appearance
 * changes.
 */
#include "KavoriInsetDivider.h"

#include "Appearance.h"

#include <QPainter>

namespace kavori {

KavoriInsetDivider::KavoriInsetDivider(qreal inset, QWidget* parent)
    : QWidget(parent)
    , m_inset(inset)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void KavoriInsetDivider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRectF line(m_inset, 0, width() - m_inset, 1);
    // Right to left, the gap moves to the right: width 300 and inset 16 give 0 to 284 instead of
    // 16 to 300.
    if (layoutDirection() == Qt::RightToLeft)
        line.moveLeft(0);
    p.fillRect(line, kavoriOutline(Appearance::shared().scheme()));
}

} // namespace kavori
