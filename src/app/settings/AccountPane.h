#pragma once

#include "SettingsPane.h"

namespace kavori {

// Profile, display name, e-mail, plan, signed-in devices and sign-out.
class AccountPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
