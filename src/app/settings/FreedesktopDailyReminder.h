#pragma once

#include "DailyReminderScheduler.h"
#include "kit/Clock.h"

#include <QHash>
#include <QObject>
#include <memory>

namespace kavori {

class DesktopNotifier;
class InProcessNotificationSchedule;
class NotificationSchedule;

// Daily reminders through the desktop's notifications. With the desktop's schedule (systemd
// timers) a reminder is handed to it and arrives whether or not the application runs; without
// one it goes to the in-process schedule: it fires while the application runs and is set up again
// at start.
class FreedesktopDailyReminder final : public QObject, public DailyReminderScheduler {
    Q_OBJECT
public:
    // notifier: shows the reminders this process shows. system: the desktop's schedule, or none
    // where it has none.
    FreedesktopDailyReminder(
        Clock& clock, DesktopNotifier& notifier, QObject* parent = nullptr, NotificationSchedule* system = nullptr);
    ~FreedesktopDailyReminder() override;

    // The application's instance, on the system clock, with the user's systemd timers when a
    // user manager runs.
    static FreedesktopDailyReminder& shared();

    void removePending(const QString& identifier) override;
    void scheduleDaily(
        const QString& identifier, const QString& title, const QString& body, int hour, int minute) override;

    bool isPending(const QString& identifier) const { return m_bySystem.contains(identifier); }

private:
    NotificationSchedule* m_system;
    InProcessNotificationSchedule* m_inProcess;
    // The pending reminders: whether the desktop's schedule shows each.
    QHash<QString, bool> m_bySystem;
};

} // namespace kavori
