#pragma once

#include "core/workspace/FocusTask.h"
#include "core/workspace/PendingWrite.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

// The building blocks the task operations share: finding a task and its queued create, the
// two priority forms and a fresh queued write about a task.
namespace kavori::taskwrites {

// Position of the first task with that id, in list order.
std::optional<size_t> findTask(const std::vector<FocusTask>& tasks, const QUuid& id);
// Position of the task's newest queued create, searched from the end of the queue.
std::optional<size_t> findQueuedCreate(const std::vector<PendingWrite>& pending, const QUuid& taskID);

// "High", "Low" or "Normal" from any text, trimmed and lower-cased first.
QString modelPriority(const QString& priority);

// A new write about the task: fresh id, the task's id, and its service id and revision as they
// stand now. Every other field is left for the caller to set.
PendingWrite newTaskWrite(PendingWriteKind kind, const FocusTask& task);

} // namespace kavori::taskwrites
