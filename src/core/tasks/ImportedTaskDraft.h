#pragma once

#include "core/tasks/FocusSubtask.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

// One task read from an import, for the import preview and the workspace's import operation.
struct ImportedTaskDraft {
    QUuid id;
    QString title; // 1…200 characters, trimmed
    QString project; // 1…80 characters, "Inbox" when nothing else applies
    QString priority; // "High", "Normal" or "Low"
    std::optional<QString> dueDate; // day key
    std::optional<qint64> estimatedMinutes; // 1…240
    std::optional<QString> note; // at most 2000 characters, never empty
    std::vector<FocusSubtask> subtasks; // at most 50
    // The title matches an open task or an earlier draft of the same import.
    bool isDuplicate = false;

    bool operator==(const ImportedTaskDraft&) const = default;
};

} // namespace kavori
