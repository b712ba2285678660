/*
 * Paints one named icon into a fixed square widget, asking its colour function for the current
 * scheme's colour at each paint.
 */
#include "SymbolGlyph.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriIcons.h"

#include <QPainter>
#include <cmath>

namespace kavori {

SymbolGlyph::SymbolGlyph(const QString& symbol, qreal size, std::function<QColor(ColorScheme)> color, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_color(std::move(color))
{
    // Rounded up, so a size of 10.5 gives an 11 by 11 square.
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
}

void SymbolGlyph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    icons::paint(p, QRectF(rect()), m_symbol, m_color(Appearance::shared().scheme()));
}

} // namespace kavori
