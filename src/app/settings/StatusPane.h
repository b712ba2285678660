#pragma once

#include "SettingsPane.h"

namespace kavori {

// The service's own status report: overall, its parts and open incidents.
class StatusPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
