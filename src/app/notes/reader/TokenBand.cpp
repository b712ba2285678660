/*
 * Fills a widget with a colour that a stored function works out from the current appearance at
 * each paint. An appearance change therefore only has to ask for a repaint.
 */
#include "TokenBand.h"

#include "app/ui/Appearance.h"

#include <QPainter>

namespace kavori {

TokenBand::TokenBand(ColorFn color, QWidget* parent)
    : QWidget(parent)
    , m_color(std::move(color))
{
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

TokenBand* TokenBand::rule(ColorFn color, QWidget* parent)
{
    auto* band = new TokenBand(std::move(color), parent);
    band->setFixedHeight(1);
    return band;
}

void TokenBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color(Appearance::shared().scheme()));
}

} // namespace kavori
