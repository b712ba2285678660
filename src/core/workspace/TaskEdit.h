#pragma once

#include <QString>
#include <optional>

namespace kavori {

// The fields an edit of a task sets; a field left without a value leaves the task's field alone.
// Used as `workspace.updateTask(id, {.title = ..., .dueDate = ...})`.
struct TaskEdit {
    std::optional<QString> title;
    std::optional<QString> note;
    std::optional<QString> project;
    std::optional<QString> priority;
    std::optional<QString> dueDate;
    std::optional<qint64> estimatedMinutes;
    std::optional<QString> recurrence;
};

} // namespace kavori
