/*
 * Supplies lookups in the task list and the write queue, the normal form of a priority, and the
 * starting point of a new write. The lookups return positions rather than pointers, and a position
 * holds only until the container is reordered or shortened before it.
 */
#include "TaskWrites.h"

#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

namespace kavori::taskwrites {

std::optional<size_t> findTask(const std::vector<FocusTask>& tasks, const QUuid& id)
{
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].id == id)
            return i;
    }
    return std::nullopt;
}

std::optional<size_t> findQueuedCreate(const std::vector<PendingWrite>& pending, const QUuid& taskID)
{
    // The test compares before it decrements, so the unsigned index stops cleanly: three writes
    // are visited as 2, 1, 0, and an empty queue not at all.
    for (size_t i = pending.size(); i-- > 0;) {
        const PendingWrite& w = pending[i];
        // A write without a task id never equals the id sought.
        if (w.kind == PendingWriteKind::createTask && w.taskID == taskID)
            return i;
    }
    return std::nullopt;
}

QString modelPriority(const QString& priority)
{
    const QString folded = text::folded(text::trimmed(priority));
    if (folded == QLatin1String("high"))
        return QStringLiteral("High");
    if (folded == QLatin1String("low"))
        return QStringLiteral("Low");
    // Covers "medium", empty text and anything unknown.
    return QStringLiteral("Normal");
}

PendingWrite newTaskWrite(PendingWriteKind kind, const FocusTask& task)
{
    PendingWrite w;
    w.id = newUuid();
    w.kind = kind;
    w.taskID = task.id;
    w.remoteTaskID = task.remoteID;
    w.expectedUpdatedAt = task.revision;
    return w;
}

} // namespace kavori::taskwrites
