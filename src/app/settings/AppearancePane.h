/*
 * Declares the pane whose build() makes the controls and whose refresh() sets them to the stored
 * choices.
 */
#pragma once

#include "SettingsPane.h"

#include <vector>

class QAbstractButton;

namespace kavori {

class KavoriComboBox;
class PillSegments;

// Theme, accent and interface language.
class AppearancePane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
    void refresh() override;

private:
    PillSegments* m_theme = nullptr;
    // In the order of accent::allCases(), which refresh() relies on.
    std::vector<QAbstractButton*> m_swatches;
    KavoriComboBox* m_language = nullptr;
};

} // namespace kavori
