/*
 * Declares a settings pane whose widget pointers stay null until build creates the widgets that
 * refresh then updates.
 */
#pragma once

#include "SettingsPane.h"
#include "core/workspace/TaskConflict.h"

#include <vector>

namespace kavori {

class KavoriButton;
class SyncConflictBanner;

// Conflicts, the sync state, the offline queue and the data export.
class SyncDataPane final : public SettingsPane {
    Q_OBJECT
public:
    SyncDataPane(SettingsState& state, KavoriAccent accent, QWidget* parent = nullptr);

protected:
    void build(QVBoxLayout* column) override;
    void refresh() override;

private:
    SyncConflictBanner* m_conflicts = nullptr;
    // A copy of the conflicts last handed to the banner, which refresh compares with the
    // workspace's current list.
    std::vector<TaskConflict> m_shownConflicts;
    QWidget* m_badge = nullptr;
    QLabel* m_statusDetail = nullptr;
    QLabel* m_queue = nullptr;
    KavoriButton* m_export = nullptr;
    QLabel* m_exportStatus = nullptr;
};

} // namespace kavori
