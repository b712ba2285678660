#pragma once

#include "SettingsPane.h"

namespace kavori {

// Cloud storage used against the quota, its breakdown and the largest notebooks.
class StoragePane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
