#pragma once

#include <QString>

namespace kavori {

// Keeps daily desktop reminders by identifier: at most one pending reminder per identifier.
class DailyReminderScheduler {
public:
    virtual ~DailyReminderScheduler() = default;
    // Drops the pending reminder of the identifier, if any.
    virtual void removePending(const QString& identifier) = 0;
    // Shows title and body every day at hour:minute local time from now on, replacing any
    // reminder of the same identifier. False when the desktop could not take it (a full disk) and
    // kept the earlier reminder of the identifier instead: that one still comes, unchanged.
    [[nodiscard]] virtual bool scheduleDaily(
        const QString& identifier, const QString& title, const QString& body, int hour, int minute)
        = 0;
};

} // namespace kavori
