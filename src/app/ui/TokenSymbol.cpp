/*
 * Paints a named icon in a colour worked out from the appearance's scheme at each paint, so the
 * appearance's change signal only has to schedule a repaint.
 */
#include "TokenSymbol.h"

#include "Appearance.h"
#include "KavoriIcons.h"
#include "Painting.h"

#include <QPainter>

namespace kavori {

TokenSymbol::TokenSymbol(QString name, qreal symbolSize, QSize frame, ColorFn color, qreal tileRadius, QWidget* parent)
    : QWidget(parent)
    , m_name(std::move(name))
    , m_symbolSize(symbolSize)
    , m_color(std::move(color))
    , m_tileRadius(tileRadius)
{
    setFixedSize(frame);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

QColor TokenSymbol::currentColor() const
{
    return m_color(Appearance::shared().scheme());
}

void TokenSymbol::setSymbol(QString name, ColorFn color)
{
    m_name = std::move(name);
    m_color = std::move(color);
    update();
}

void TokenSymbol::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = currentColor();
    // A negative radius, the default, means no tile; 0 still draws one.
    if (m_tileRadius >= 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(color, 0.14));
        p.drawPath(painting::roundedRect(QRectF(rect()), m_tileRadius));
    }
    // A symbol of size 16 in a 28 by 28 frame moves its centre from (8, 8) to (14, 14), so its top
    // left lands at (6, 6).
    const QRectF box(QPointF(0, 0), QSizeF(m_symbolSize, m_symbolSize));
    icons::paint(p, box.translated(QRectF(rect()).center() - box.center()), m_name, color);
}

} // namespace kavori
