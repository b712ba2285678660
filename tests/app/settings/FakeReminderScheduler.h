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

    void removePending(const QString& identifier) override
    {
        ++removals;
        pending.remove(identifier);
    }
    void scheduleDaily(
        const QString& identifier, const QString& title, const QString& body, int hour, int minute) override
    {
        pending.insert(identifier, { title, body, hour, minute });
    }
};

} // namespace kavori::test
