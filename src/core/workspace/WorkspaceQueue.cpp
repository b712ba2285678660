// The step-list write and the workspace's side of task conflicts.
#include "Workspace.h"
#include "core/workspace/TaskWrites.h"

#include <algorithm>

namespace kavori {

namespace {

// The queued writes that belong to a conflict's task: same task, the refused write itself, or
// the same service id when one is known.
bool isWriteOfConflictTask(const PendingWrite& w, const TaskConflict& conflict)
{
    if (w.taskID == conflict.taskID || w.id == conflict.id)
        return true;
    // An empty remoteTaskID stands for no known service id, as recordConflict stores it, so it
    // must match nothing.
    return !conflict.remoteTaskID.isEmpty() && w.remoteTaskID == conflict.remoteTaskID;
}

// Gives an index, not a pointer, so that callers can apply it to the copy of the list they edit.
std::optional<size_t> findConflict(const std::vector<TaskConflict>& conflicts, const QUuid& id)
{
    for (size_t i = 0; i < conflicts.size(); ++i) {
        if (conflicts[i].id == id)
            return i;
    }
    return std::nullopt;
}

} // namespace

// Only queues: the step methods store the steps in the task before this call and persist after it.
void Workspace::queueSubtasksWrite(const FocusTask& changed, const std::vector<FocusSubtask>& steps)
{
    const FocusTask task = changed; // may refer into the snapshot being edited
    PendingWrite update = taskwrites::newTaskWrite(PendingWriteKind::updateTask, task);
    update.subtasks = steps; // sent even when empty: that clears the service's steps
    editData([&](WorkspaceSnapshot& d) {
        if (!task.remoteID) {
            if (const auto c = taskwrites::findQueuedCreate(d.pending, task.id)) {
                // A task not yet created has no service steps to clear, so an empty list is left
                // out of the create, though the update still carries it.
                if (steps.empty())
                    d.pending[*c].subtasks.reset();
                else
                    d.pending[*c].subtasks = steps;
            }
        }
        d.pending.push_back(update);
    });
}

void Workspace::recordConflict(const PendingWrite& write)
{
    std::optional<FocusTask> task;
    if (write.taskID) {
        if (const auto i = taskwrites::findTask(m_data.tasks, *write.taskID))
            task = m_data.tasks[*i];
    }
    // A write without a local id, or whose local id is not in the list, can still find its task by
    // the service's id.
    if (!task && write.remoteTaskID) {
        const auto it = std::find_if(m_data.tasks.begin(), m_data.tasks.end(),
            [&](const FocusTask& t) { return t.remoteID == write.remoteTaskID; });
        if (it != m_data.tasks.end())
            task = *it;
    }

    TaskConflict conflict;
    conflict.id = write.id;
    // The write's own task id comes first, then that of the task found by service id; the write's
    // id is the last resort, so the field is always filled.
    conflict.taskID = write.taskID ? *write.taskID : task ? task->id : write.id;
    conflict.remoteTaskID
        = write.remoteTaskID ? *write.remoteTaskID : (task && task->remoteID ? *task->remoteID : QString());
    conflict.localTitle = task ? task->title : write.title.value_or(QStringLiteral("Task"));
    conflict.write = write;
    conflict.detectedAt = m_clock.now();

    std::vector<TaskConflict> conflicts = m_conflicts;
    if (const auto i = findConflict(conflicts, conflict.id))
        conflicts[*i] = conflict; // a repeated refusal keeps the entry's place
    else
        conflicts.push_back(conflict);
    setConflicts(std::move(conflicts));
    // The snapshot takes the new list before persist(), or the saved workspace would miss the
    // conflict.
    syncConflictsToSnapshot();
    persist();
}

// Keeps the task's queued writes but clears expectedUpdatedAt on them, so they no longer name a
// version they expect; the local task is left as it is.
void Workspace::resolveConflictKeepMine(const QUuid& id)
{
    const auto index = findConflict(m_conflicts, id);
    if (!index)
        return;
    const TaskConflict conflict = m_conflicts[*index];
    editData([&](WorkspaceSnapshot& d) {
        for (PendingWrite& w : d.pending) {
            if (isWriteOfConflictTask(w, conflict))
                w.expectedUpdatedAt.reset();
        }
    });
    std::vector<TaskConflict> conflicts = m_conflicts;
    conflicts.erase(conflicts.begin() + qsizetype(*index));
    setConflicts(std::move(conflicts));
    syncConflictsToSnapshot();
    persist();
}

// Drops the task's queued edits and, when remoteTask is given, puts it in place of the local task.
// Without it only the writes and the conflict go.
void Workspace::resolveConflictKeepTheirs(const QUuid& id, std::optional<FocusTask> remoteTask)
{
    const auto index = findConflict(m_conflicts, id);
    if (!index)
        return;
    const TaskConflict conflict = m_conflicts[*index];
    std::optional<QUuid> replacedID;
    editData([&](WorkspaceSnapshot& d) {
        // Finished focus rounds are not part of the task's disagreement: they stay queued.
        // The refused write itself goes whatever its kind.
        std::erase_if(d.pending, [&](const PendingWrite& w) {
            if (w.id == conflict.id)
                return true;
            return w.kind != PendingWriteKind::saveSession && isWriteOfConflictTask(w, conflict);
        });
        if (!remoteTask)
            return;
        const auto local = std::find_if(d.tasks.begin(), d.tasks.end(), [&](const FocusTask& t) {
            return t.id == conflict.taskID || (!conflict.remoteTaskID.isEmpty() && t.remoteID == conflict.remoteTaskID);
        });
        if (local != d.tasks.end()) {
            replacedID = local->id;
            *local = *remoteTask;
        } else {
            d.tasks.insert(d.tasks.begin(), *remoteTask);
        }
    });
    // The service's copy may have another id, so an active task that was replaced is selected
    // again under the new one. replacedID is tested first because two unset ids compare equal, and
    // remoteTask may then be unset too.
    if (replacedID && m_activeTaskID == replacedID)
        setActiveTaskID(remoteTask->id);
    std::vector<TaskConflict> conflicts = m_conflicts;
    conflicts.erase(conflicts.begin() + qsizetype(*index));
    setConflicts(std::move(conflicts));
    syncConflictsToSnapshot();
    persist();
}

// Mirrors m_conflicts into the snapshot; an empty list becomes an unset field, not an empty one.
void Workspace::syncConflictsToSnapshot()
{
    editData([&](WorkspaceSnapshot& d) {
        if (m_conflicts.empty())
            d.conflicts.reset();
        else
            d.conflicts = m_conflicts;
    });
}

} // namespace kavori
