#pragma once

#include "SettingsPane.h"

namespace kavori {

class KavoriComboBox;
class KavoriSwitch;
class SettingsStepper;

// Focus and break lengths, the weekly goal, quiet rounds and the round-end tone.
class FocusSoundPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
    void refresh() override;

private:
    void setMinutes(SettingsStepper* stepper, qint64 minutes);

    SettingsStepper* m_focus = nullptr;
    SettingsStepper* m_break = nullptr;
    SettingsStepper* m_weeklyGoal = nullptr;
    KavoriSwitch* m_quiet = nullptr;
    KavoriComboBox* m_chime = nullptr;
};

} // namespace kavori
