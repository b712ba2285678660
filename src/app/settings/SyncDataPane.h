#pragma once

#include "SettingsPane.h"

namespace kavori {

// Conflicts, the sync state, the offline queue and the data export.
class SyncDataPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
