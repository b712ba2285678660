#pragma once

#include <QString>

namespace kavori::windowActivation {

// The token the desktop gave the current start (XDG_ACTIVATION_TOKEN on Wayland,
// DESKTOP_STARTUP_ID on X11), or empty.
QString tokenOfThisStart();

// Hands a token that another start received to the platform, so that raising the window next is
// honoured instead of merely flagged. Only Wayland takes one later in the process's life.
void useToken(const QString& token);

} // namespace kavori::windowActivation
