#pragma once

#include <QString>
#include <optional>

namespace kavori {

// The shared timer's state as received from the account service; never stored.
struct RemoteTimer {
    QString status; // "running", "paused" or "idle"
    bool isBreak = false;
    qint64 durationSeconds = 0;
    qint64 remainingSeconds = 0;
    qint64 focusMinutes = 25;
    qint64 breakMinutes = 5;
    std::optional<QString> taskID;
    std::optional<QString> taskName;
    double updatedAtMs = 0;
    std::optional<QString> origin;

    bool operator==(const RemoteTimer&) const = default;
};

} // namespace kavori
