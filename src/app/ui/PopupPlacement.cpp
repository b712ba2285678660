/*
 * Chooses a popup's side first, then its corner, in integer arithmetic without state. Both axes
 * are clamped last, so a popup larger than the bounds keeps its top and left edges inside and
 * overflows at the bottom or right.
 */
#include "PopupPlacement.h"

#include <algorithm>

namespace kavori::popupPlacement {

QPoint place(const QRect& anchor, const QSize& size, const QRect& bounds, Side preferred, int gap, bool alignLeft)
{
    // QRect::bottom() is the last row inside, hence the + 1 terms. An anchor on rows 100 to 119,
    // gap 6 and a popup 50 high give aboveY 44 and belowY 126.
    const int aboveY = anchor.top() - gap - size.height();
    const int belowY = anchor.bottom() + 1 + gap;
    const bool fitsAbove = aboveY >= bounds.top();
    const bool fitsBelow = belowY + size.height() <= bounds.bottom() + 1;
    Side side = preferred;
    // When neither side fits and the room is equal, the preferred side is kept.
    if (preferred == Side::above && !fitsAbove)
        side = fitsBelow
            ? Side::below
            : (anchor.top() - bounds.top() >= bounds.bottom() - anchor.bottom() ? Side::above : Side::below);
    else if (preferred == Side::below && !fitsBelow)
        side = fitsAbove
            ? Side::above
            : (bounds.bottom() - anchor.bottom() >= anchor.top() - bounds.top() ? Side::below : Side::above);

    int y = side == Side::above ? aboveY : belowY;
    // Taller than the room on either side: pushed inside, the top edge winning.
    y = std::max(bounds.top(), std::min(y, bounds.bottom() + 1 - size.height()));

    int x = alignLeft ? anchor.left() : anchor.left() + (anchor.width() - size.width()) / 2;
    x = std::max(bounds.left(), std::min(x, bounds.right() + 1 - size.width()));
    return QPoint(x, y);
}

} // namespace kavori::popupPlacement
