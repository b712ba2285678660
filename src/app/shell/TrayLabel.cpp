/*
 * Picks the ring or a symbol from the flags passed in; the ring needs access plus a running or
 * mid-session round, and the unused fields keep their defaults.
 */
#include "TrayLabel.h"

namespace kavori {

TrayLabel TrayLabel::compute(bool accessible, bool lockedByAppLock, bool running, bool midSession,
    double progressFraction, const QString& formattedRemaining)
{
    TrayLabel label;
    if (accessible && (running || midSession)) {
        label.ring = true;
        label.progress = progressFraction;
        label.paused = !running;
        label.time = formattedRemaining;
    } else {
        label.symbol = lockedByAppLock ? QStringLiteral("lock.fill") : QStringLiteral("timer");
    }
    return label;
}

} // namespace kavori
