#pragma once

#include "DailyReminderScheduler.h"

#include <QHash>

namespace kavori {

class ReminderDelivery;

// Daily reminders through the reminders' one way to the desktop: handed to the desktop's schedule
// (systemd timers) they arrive whether or not the application runs; otherwise the in-process
// schedule fires them while the application runs, and they are set up again at start.
class DesktopDailyReminder final : public DailyReminderScheduler {
public:
    explicit DesktopDailyReminder(ReminderDelivery& delivery);
    // The reminders this process would show go with it; the desktop keeps its own.
    ~DesktopDailyReminder() override;
    DesktopDailyReminder(const DesktopDailyReminder&) = delete;
    DesktopDailyReminder& operator=(const DesktopDailyReminder&) = delete;

    // The application's instance, on the application's reminder delivery.
    static DesktopDailyReminder& shared();

    void removePending(const QString& identifier) override;
    bool scheduleDaily(
        const QString& identifier, const QString& title, const QString& body, int hour, int minute) override;

    bool isPending(const QString& identifier) const { return m_bySystem.contains(identifier); }

private:
    ReminderDelivery& m_delivery;
    // The pending reminders: whether the desktop's schedule shows each.
    QHash<QString, bool> m_bySystem;
};

} // namespace kavori
