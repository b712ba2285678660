/*
 * Draws the panel's sheet over its full rectangle, reading the colour scheme afresh at each paint.
 */
#include "ModalPanel.h"

#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/Painting.h"

#include <QPainter>

namespace kavori {

void ModalPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, QRectF(rect()), 16, Appearance::shared().scheme());
}

} // namespace kavori
