/*
 * Draws a short text centred on a filled capsule. Both colours are worked out from the current
 * scheme at each paint, so an appearance change needs only a repaint. The size follows from text,
 * font and padding through sizeHint(), which the fixed size policy makes binding in a layout.
 */
#include "CapsuleBadge.h"

#include "Appearance.h"
#include "Painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kavori {

CapsuleBadge::CapsuleBadge(QString text, const QFont& font, ColorFn textColor, QMarginsF padding, QWidget* parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_font(font)
    , m_textColor(std::move(textColor))
    , m_padding(padding)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_text);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void CapsuleBadge::setFillOpacity(qreal opacity)
{
    m_fillOpacity = opacity;
    // The last setter called wins: a fill function left in place would hide the opacity.
    m_fill = nullptr;
    update();
}

void CapsuleBadge::setFill(ColorFn fill)
{
    m_fill = std::move(fill);
    update();
}

void CapsuleBadge::setText(QString text)
{
    m_text = std::move(text);
    setAccessibleName(m_text);
    // A new text changes the size hint, and the layout must ask for it again.
    updateGeometry();
    update();
}

QColor CapsuleBadge::textColor() const
{
    return m_textColor(Appearance::shared().scheme());
}

QColor CapsuleBadge::fillColor() const
{
    return m_fill ? m_fill(Appearance::shared().scheme()) : withOpacity(textColor(), m_fillOpacity);
}

QSize CapsuleBadge::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    // Rounded up so the text is not cut: 30.2 wide with 6 either side gives 43.
    return { int(std::ceil(metrics.horizontalAdvance(m_text) + m_padding.left() + m_padding.right())),
        int(std::ceil(metrics.height() + m_padding.top() + m_padding.bottom())) };
}

void CapsuleBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fillColor());
    p.drawPath(painting::capsule(QRectF(rect())));
    p.setFont(m_font);
    p.setPen(textColor());
    p.drawText(QRectF(rect()).marginsRemoved(m_padding), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

} // namespace kavori
