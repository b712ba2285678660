#pragma once

#include "SettingsPane.h"

namespace kavori {

// Version, software updates, help and the keyboard shortcuts.
class DesktopAppPane final : public SettingsPane {
    Q_OBJECT
public:
    DesktopAppPane(SettingsState& state, KavoriAccent accent, QWidget* parent = nullptr);

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
