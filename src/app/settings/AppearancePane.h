#pragma once

#include "SettingsPane.h"

namespace kavori {

// Theme, accent and interface language.
class AppearancePane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
