#pragma once

#include "core/kit/Instant.h"

#include <QString>
#include <optional>

namespace kavori {

// A finished focus round waiting to be saved or discarded; never written to the file.
struct CompletedRoundDraft {
    Instant startedAt;
    Instant endedAt;
    qint64 durationSeconds = 0;
    std::optional<QString> taskID; // the service id of the task, when it has one
    QString taskTitle;
    QString note; // typed by the user before saving; empty at creation
    std::optional<QString> subject; // the task's subject, when the round had a task

    bool operator==(const CompletedRoundDraft&) const = default;
};

} // namespace kavori
