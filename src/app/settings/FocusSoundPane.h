#pragma once

#include "SettingsPane.h"

namespace kavori {

// Focus and break lengths, the weekly goal, quiet rounds and the round-end tone.
class FocusSoundPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
};

} // namespace kavori
