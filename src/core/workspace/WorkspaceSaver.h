#pragma once

#include "WorkspaceFile.h"
#include "WorkspaceSnapshot.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <optional>

namespace kavori {

// Brings the workspace file in line with the snapshots handed to it, off the thread that hands
// them: a large workspace takes long to encode and to reach the disk, and the window answers
// meanwhile. Saves go one at a time in the order handed, so the file never has two writers; a
// snapshot handed while a save is under way replaces any that still waits, since the newer one
// holds all of it. Each save's outcome is told on the handing thread. Through AtomicFile, a
// process killed mid-save leaves the file as it was.
class WorkspaceSaver final : public QObject {
    Q_OBJECT
public:
    using Stored = WorkspaceFile::Stored;
    struct Outcome {
        quint64 revision = 0; // the revision handed with the snapshot
        Stored stored = Stored::same;
        QString error; // when failed or not encodable
    };

    explicit WorkspaceSaver(QString path, QObject* parent = nullptr);
    // Waits for the save under way; one that still waits is made first. Outcomes are not told.
    ~WorkspaceSaver() override;

    // Saves snapshot, known as revision, once the save under way ends. With releaseMemory, the
    // heap's free memory goes back to the system once it is written, on the saving thread: after
    // a large piece of work, whose memory is free by then along with the save's encoding.
    void save(std::shared_ptr<const WorkspaceSnapshot> snapshot, quint64 revision, bool releaseMemory = false);
    // Waits until every save handed is made, on its thread, telling each outcome: for the end
    // (a quit), and for what reads the file or its state right after a change.
    void wait();
    // A save is under way or waits.
    bool isBusy() const { return m_writing || m_waiting.has_value(); }
    // The revision of the newest snapshot handed and not yet saved; none when idle.
    std::optional<quint64> newestRevision() const;

    // The file as saves leave it; waits for them first, since they change it on their thread.
    WorkspaceFile& file();

    // Told on the handing thread after each save.
    std::function<void(const Outcome& outcome)> onSaved;

private:
    struct Handed {
        std::shared_ptr<const WorkspaceSnapshot> snapshot;
        quint64 revision = 0;
        bool releaseMemory = false;
    };
    struct Done;
    void start(Handed handed);
    // Takes the outcome of the save that ended, if not taken yet; next: start the one waiting.
    void collect(bool next);

    std::unique_ptr<WorkspaceFile> m_file;
    std::optional<Handed> m_waiting;
    std::optional<quint64> m_writingRevision;
    bool m_writing = false;
    std::shared_ptr<Done> m_done;
    QThreadPool m_thread; // one thread: saves in order
};

} // namespace kavori
