#include "OnScreen.h"

#include <QWidget>

namespace kavori::onScreen {

bool isShowing(const QWidget& widget)
{
    // A minimised window keeps its widgets "visible"; only its state tells.
    return widget.isVisible() && !widget.window()->isMinimized();
}

} // namespace kavori::onScreen
