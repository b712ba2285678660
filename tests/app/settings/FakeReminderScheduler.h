#pragma once

#include "app/settings/DailyReminderScheduler.h"

#include <QMap>

namespace kavori::test {

// Keeps the pending reminders as a map, so a test sees exactly what is scheduled.
class FakeReminderScheduler final : public DailyReminderScheduler {
public:
    struct Pending {
        QString title;
        QString body;
        int hour = 0;
        int minute = 0;
    };
    QMap<QString, Pending> pending;
    int removals = 0;
    // Stands for a full disk: the pending reminder of each identifier stays as it is.
    bool keepEarlier = false;

    void removePending(const QString& identifier) override
    {
        ++removals;
        pending.remove(identifier);
    }
    bool scheduleDaily(
        const QString& identifier, const QString& title, const QString& body, int hour, int minute) override
    {
        if (keepEarlier && pending.contains(identifier))
            return false;
        pending.insert(identifier, { title, body, hour, minute });
        return true;
    }
};

} // namespace kavori::test
