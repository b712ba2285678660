#pragma once

#include "SettingsPane.h"

namespace kavori {

// Version, software updates, help and the keyboard shortcuts.
class DesktopAppPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
