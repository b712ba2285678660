#pragma once

#include <QString>

namespace kavori {

// What the tray icon shows: the countdown ring with the remaining time (in its tooltip) while a
// round is under way and the workspace is accessible, else a symbol.
struct TrayLabel {
    bool ring = false;
    double progress = 0;
    bool paused = false;
    QString time; // the remaining time, such as 24:59; empty without the ring
    QString symbol; // "lock.fill" or "timer"; empty with the ring

    bool operator==(const TrayLabel&) const = default;

    static TrayLabel compute(bool accessible, bool lockedByAppLock, bool running, bool midSession,
        double progressFraction, const QString& formattedRemaining);
};

} // namespace kavori
