/*
 * Fills a strip of fixed height 1 that grows with its layout, reading the outline colour afresh at
 * each paint.
 */
#include "HairlineRule.h"

#include "app/ui/Appearance.h"

#include <QPainter>

namespace kavori {

HairlineRule::HairlineRule(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HairlineRule::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kavoriOutline(Appearance::shared().scheme()));
}

} // namespace kavori
