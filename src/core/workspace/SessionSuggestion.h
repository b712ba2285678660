#pragma once

#include "core/workspace/FocusTask.h"

#include <QString>
#include <optional>

namespace kavori {

// What the Focus screen proposes for the next round.
struct SessionSuggestion {
    qint64 minutes = 25;
    std::optional<FocusTask> task;
    QString reason;

    bool operator==(const SessionSuggestion&) const = default;
};

} // namespace kavori
