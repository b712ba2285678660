#pragma once

#include "SettingsPane.h"

namespace kavori {

// The app lock, two-step sign-in, the AI consent and the danger zone.
class SecurityPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
