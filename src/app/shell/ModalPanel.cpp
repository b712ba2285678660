#include "ModalPanel.h"

#include "ui/Appearance.h"
#include "ui/Colors.h"
#include "ui/Painting.h"

#include <QPainter>

namespace kavori {

void ModalPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, QRectF(rect()), 16, Appearance::shared().scheme());
}

} // namespace kavori
