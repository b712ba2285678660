#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kavori::popupPlacement {

enum class Side { above, below };

// Where a popup of `size` goes beside `anchor` (both in the same coordinates) so that it stays
// inside `bounds`: on the preferred side when it fits there, else on the other side when that
// fits, else on whichever side has more room, pushed inside. Horizontally it is centred on the
// anchor (or starts at its left edge with `alignLeft`) and kept within the bounds. `gap` is the
// space between anchor and popup.
QPoint place(
    const QRect& anchor, const QSize& size, const QRect& bounds, Side preferred, int gap = 6, bool alignLeft = false);

} // namespace kavori::popupPlacement
