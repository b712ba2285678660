#pragma once

#include "InProcessNotificationSchedule.h"
#include "core/kit/Clock.h"
#include "core/platform/NotificationSchedule.h"

#include <QDateTime>

namespace kavori {

class DesktopNotifier;

// How every reminder (a task's, the evening note) reaches the user: the desktop's schedule
// (systemd timers) takes it where there is one, so it arrives while Kavori is closed; anything
// that schedule does not take goes to the one in-process schedule, and the one notifier shows it.
class ReminderDelivery {
public:
    // system: the desktop's schedule, or none where it has none.
    ReminderDelivery(Clock& clock, DesktopNotifier& notifier, NotificationSchedule* system = nullptr);
    ReminderDelivery(const ReminderDelivery&) = delete;
    ReminderDelivery& operator=(const ReminderDelivery&) = delete;

    // The application's, on the system clock, through the desktop's notification service, with
    // the user's systemd timers when a user manager runs.
    static ReminderDelivery& shared();

    DesktopNotifier& notifier() const { return m_notifier; }
    NotificationSchedule* system() const { return m_system; }

    // Hands the notice to the desktop's schedule, or to this process's when the desktop's has none
    // or does not take it; true when the desktop's took it. Either way the other one drops the
    // identifier.
    bool scheduleOnce(const NotificationSchedule::Notice& notice, const QDateTime& at);
    bool scheduleDaily(const NotificationSchedule::Notice& notice, int hour, int minute);
    // Drops the identifier from both schedules: the desktop keeps its timers between runs.
    void remove(const QString& identifier);
    // Drops the identifier from this process's schedule only, where the desktop's keeps it.
    void removeInProcess(const QString& identifier);

private:
    DesktopNotifier& m_notifier;
    NotificationSchedule* m_system;
    InProcessNotificationSchedule m_inProcess;
};

} // namespace kavori
