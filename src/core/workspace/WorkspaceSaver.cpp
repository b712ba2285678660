#include "WorkspaceSaver.h"

#include "core/kit/Heap.h"

#include <mutex>
#include <utility>

namespace kavori {

// What a save on the saving thread ended with, until the handing thread takes it.
struct WorkspaceSaver::Done {
    std::mutex mutex;
    std::optional<Outcome> outcome;
};

WorkspaceSaver::WorkspaceSaver(QString path, QObject* parent)
    : QObject(parent)
    , m_file(std::make_unique<WorkspaceFile>(std::move(path)))
    , m_done(std::make_shared<Done>())
{
    m_thread.setMaxThreadCount(1);
}

WorkspaceSaver::~WorkspaceSaver()
{
    onSaved = nullptr;
    wait();
}

void WorkspaceSaver::save(std::shared_ptr<const WorkspaceSnapshot> snapshot, quint64 revision, bool releaseMemory)
{
    Handed handed { std::move(snapshot), revision, releaseMemory };
    if (m_writing) {
        // A replaced save's release is owed still.
        handed.releaseMemory = handed.releaseMemory || (m_waiting && m_waiting->releaseMemory);
        m_waiting = std::move(handed);
    } else {
        start(std::move(handed));
    }
}

std::optional<quint64> WorkspaceSaver::newestRevision() const
{
    if (m_waiting)
        return m_waiting->revision;
    return m_writing ? m_writingRevision : std::nullopt;
}

void WorkspaceSaver::start(Handed handed)
{
    m_writing = true;
    m_writingRevision = handed.revision;
    // The file is touched by this save alone until its outcome is taken: wait() and file() wait
    // for it first. This object outlives the save: its end waits for it.
    m_thread.start([this, file = m_file.get(), handed = std::move(handed), done = m_done] {
        Outcome outcome;
        outcome.revision = handed.revision;
        {
            // The layout points into the snapshot: it goes first.
            std::optional<WorkspaceFile::Layout> layout = WorkspaceFile::layOut(*handed.snapshot, &outcome.error);
            outcome.stored = layout ? file->store(std::move(*layout), &outcome.error) : Stored::notEncodable;
        }
        if (handed.releaseMemory)
            heap::releaseFreeMemory();
        {
            const std::lock_guard lock(done->mutex);
            done->outcome = std::move(outcome);
        }
        QMetaObject::invokeMethod(
            this, [this] { collect(true); }, Qt::QueuedConnection);
    });
}

void WorkspaceSaver::collect(bool next)
{
    std::optional<Outcome> outcome;
    {
        const std::lock_guard lock(m_done->mutex);
        outcome = std::exchange(m_done->outcome, std::nullopt);
    }
    if (!outcome)
        return; // taken already by a wait
    m_writing = false;
    m_writingRevision.reset();
    if (next && m_waiting)
        start(*std::exchange(m_waiting, std::nullopt));
    if (onSaved)
        onSaved(*outcome);
}

void WorkspaceSaver::wait()
{
    // A told outcome may hand another save (a repaired snapshot): waited for too.
    while (isBusy()) {
        if (!m_writing)
            start(*std::exchange(m_waiting, std::nullopt));
        m_thread.waitForDone();
        collect(false);
    }
}

WorkspaceFile& WorkspaceSaver::file()
{
    wait();
    return *m_file;
}

} // namespace kavori
