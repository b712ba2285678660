#pragma once

#include "FakeClock.h"
#include "TempDir.h"
#include "core/workspace/Workspace.h"

#include <QMap>
#include <QStringList>
#include <memory>

namespace kavori::test {

// A workspace on a temporary file and a fake clock, with every callback recorded in order.
// Tests ask it what the file, the queue and the callbacks saw after one operation.
//
// Callback events: "pending", "runtime", "round:<line>", "library", "upload:<notebook id>",
// "trash:<notebook id>:<0|1>:<revision>", "hub", "parking:<text>", "prefs".
class WorkspaceProbe {
public:
    // Noon on 1 January 2025 (UTC); tests run with TZ=UTC (see pinTimeZoneToUtc).
    static constexpr double noon = 757382400.0 + 12 * 3600;

    // Writes the snapshot as the workspace file, opens the workspace on it, then removes the
    // file so that its presence afterwards means the operation saved.
    explicit WorkspaceProbe(const WorkspaceSnapshot& initial = WorkspaceSnapshot(), Instant start = Instant { noon });

    Workspace& ws() { return *m_ws; }
    FakeClock& clock() { return m_clock; }
    // The file's path, once the saves under way are in it: whoever asks reads the file.
    const QString& path() const
    {
        m_ws->waitForSaves();
        return m_path;
    }

    QStringList events;
    // The file was written since the last forget(). Each of these waits for the saves under way.
    bool fileWritten() const;
    // Whole saves of the file since the last forget().
    int saves() const
    {
        m_ws->waitForSaves();
        return *m_saves;
    }
    // The snapshot as it was last written to the file.
    std::optional<WorkspaceSnapshot> savedSnapshot() const;
    // Removes the file and clears the events, before the operation under test.
    void forget();

    // A short readable name for an id in queue descriptions ("T1" and so on).
    void name(const QUuid& id, const QString& name) { m_names.insert(id, name); }
    // One line per queued write: its kind and every field it carries, ids by name.
    QStringList queue() const;
    QString describe(const PendingWrite& w) const;

    // Sets TZ=UTC for the process so day keys do not depend on the machine running the tests.
    static void pinTimeZoneToUtc();

private:
    TempDir m_dir;
    FakeClock m_clock;
    QString m_path;
    std::unique_ptr<Workspace> m_ws;
    std::shared_ptr<int> m_saves;
    QMap<QUuid, QString> m_names;
};

// Counts the whole saves of ws's file from now on (each save opens its file once), for a
// workspace a test did not make through WorkspaceProbe. Replaces any write device set before.
// Saves run on the saver's thread: read the count after ws.waitForSaves().
std::shared_ptr<int> countSaves(Workspace& ws);

// A plain open task due on the given day key.
FocusTask makeTask(const QString& title, const std::optional<QString>& dueDate = std::nullopt,
    const std::optional<QString>& remoteID = std::nullopt);
// A task as the screens list it: open or done, in a project.
FocusTask makeTask(const QString& title, const std::optional<QString>& dueDate, bool done,
    const QString& project = QStringLiteral("Inbox"));

} // namespace kavori::test
