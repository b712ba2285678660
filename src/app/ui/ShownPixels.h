#pragma once

#include <QImage>

class QWidget;

namespace kavori {

// What a widget shows on the screen now, as its window last drew it there (the window's own
// memory), in device pixels at the window's scale: a copy instead of a drawing. Null where that
// memory does not show the widget alone and whole: the window not kept as an image at a whole
// scale, the widget hidden or cut by a parent, or another widget over it. What is still to be
// drawn is not in it: the window's pending update is sent first by whoever needs it. The picture
// shares the window's memory: it is used at once, before the window draws again.
QImage shownPixels(const QWidget* widget);

} // namespace kavori
