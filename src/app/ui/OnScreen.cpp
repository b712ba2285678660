#include "OnScreen.h"

#include <QWidget>

namespace kavori::onScreen {

bool isShowing(const QWidget& widget)
{
    // A minimised window keeps its widgets "visible"; only its state tells.
    return widget.isVisible() && !widget.window()->isMinimized();
}

void withRepaintsHeld(QWidget* widget, const std::function<void()>& change)
{
    // The attribute itself, not setUpdatesEnabled(): that repaints the whole widget when updates
    // come back, and reaches its children.
    const bool hold = widget && !widget->testAttribute(Qt::WA_UpdatesDisabled);
    if (hold)
        widget->setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    if (hold)
        widget->setAttribute(Qt::WA_UpdatesDisabled, false);
}

} // namespace kavori::onScreen
