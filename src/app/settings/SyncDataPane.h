#pragma once

#include "SettingsPane.h"

namespace kavori {

// Conflicts, the sync state, the offline queue and the data export.
class SyncDataPane final : public SettingsPane {
    Q_OBJECT
public:
    SyncDataPane(SettingsState& state, KavoriAccent accent, QWidget* parent = nullptr);

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
