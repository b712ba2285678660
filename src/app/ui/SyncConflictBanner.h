#pragma once

#include "KavoriAccent.h"
#include "KeptRows.h"
#include "core/workspace/TaskConflict.h"

#include <QCoroTask>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace kavori {

class ConflictEntry;

// What settling a conflict needs of the workspace and the account session.
struct ConflictActions {
    // The workspace's synchronous keep-mine step: drops the version check and the conflict.
    std::function<void(const QUuid&)> resolveKeepMine;
    // One full sync pass of the session.
    std::function<QCoro::Task<>()> syncAll;
    // The session's keep-theirs resolution, which ends with its own sync pass.
    std::function<QCoro::Task<>(const QUuid&)> resolveKeepTheirs;
};

// Lists the tasks the service refused as conflicts and lets the user keep this device's version
// or the other one, one resolution at a time. Hidden while there is no conflict. The host hands
// in the workspace's conflict list whenever it changes.
class SyncConflictBanner : public QWidget {
    Q_OBJECT
public:
    SyncConflictBanner(ConflictActions actions, KavoriAccent accent, QWidget* parent = nullptr);

    void setConflicts(const std::vector<TaskConflict>& conflicts);
    void setAccent(KavoriAccent accent);

    // Starts settling a conflict; does nothing while any resolution is still running.
    void resolve(const QUuid& id, bool keepMine);
    std::optional<QUuid> resolvingID() const { return m_resolvingID; }

    QString headingText() const;
    int entryCount() const { return int(m_conflicts.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setResolvingID(std::optional<QUuid> id);
    void showEntries();
    static QCoro::Task<> runResolution(
        QPointer<SyncConflictBanner> banner, ConflictActions actions, QUuid id, bool keepMine);

    ConflictActions m_actions;
    KavoriAccent m_accent;
    std::vector<TaskConflict> m_conflicts;
    std::optional<QUuid> m_resolvingID;
    QLabel* m_heading;
    QVBoxLayout* m_entries;
    KeptRows<QUuid, ConflictEntry> m_entryRows { nullptr };
};

} // namespace kavori
