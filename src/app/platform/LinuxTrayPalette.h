#pragma once

#include "TrayPalette.h"

namespace kavori {

// The system tray's own colours on X11: the tray manager (the panel's notification area) states
// its foreground in the _NET_SYSTEM_TRAY_COLORS property of its window, which symbolic tray
// icons follow. None elsewhere (Wayland, a tray that states no colours, no tray at all).
class LinuxTrayPalette final : public TrayPalette {
public:
    std::optional<QColor> foreground() const override;
};

} // namespace kavori
