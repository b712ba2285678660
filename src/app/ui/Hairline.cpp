/*
 * Fills its whole rectangle with one translucent colour, taken from the shared appearance at the
 * moment of each paint.
 */
#include "Hairline.h"

#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"

#include <QPainter>

namespace kavori {

Hairline::Hairline(qreal opacity, QWidget* parent)
    : QWidget(parent)
    , m_opacity(opacity)
{
}

void Hairline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), withOpacity(kavoriOutline(Appearance::shared().scheme()), m_opacity));
}

} // namespace kavori
