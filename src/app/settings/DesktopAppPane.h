/*
 * Declares the application section of the settings: build() creates the widgets, and refresh()
 * updates the ones kept here, which are null until then.
 */
#pragma once

#include "SettingsPane.h"

namespace kavori {

class KavoriButton;

// Version, software updates, help and the keyboard shortcuts.
class DesktopAppPane final : public SettingsPane {
    Q_OBJECT
public:
    DesktopAppPane(SettingsState& state, KavoriAccent accent, QWidget* parent = nullptr);

protected:
    void build(QVBoxLayout* column) override;
    void refresh() override;

private:
    QLabel* m_version = nullptr;
    KavoriButton* m_restart = nullptr;
    KavoriButton* m_check = nullptr;
    QLabel* m_updateSubtitle = nullptr;
    // Kept beside the row so that both can be hidden together.
    QWidget* m_helpDivider = nullptr;
    QWidget* m_helpRow = nullptr;
};

} // namespace kavori
