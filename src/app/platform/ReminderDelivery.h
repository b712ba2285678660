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

    // Where a notice handed over went: exactly one schedule holds the identifier afterwards.
    enum class Outcome {
        bySystem, // the desktop's schedule took it; this process's dropped the identifier
        inProcess, // the desktop's has none, or did not take it and holds nothing of it: this process shows it
        // The desktop's could not take it (a full disk) and still holds the earlier notice of the
        // identifier, whole: that one stays, nothing is changed, and this process adds none.
        earlierKept,
    };

    // Hands the notice to the desktop's schedule, or to this process's when the desktop's has none
    // or does not take it.
    Outcome scheduleOnce(const NotificationSchedule::Notice& notice, const QDateTime& at);
    Outcome scheduleDaily(const NotificationSchedule::Notice& notice, int hour, int minute);
    // Drops the identifier from both schedules: the desktop keeps its timers between runs.
    void remove(const QString& identifier);
    // Drops the identifier from this process's schedule only, where the desktop's keeps it.
    void removeInProcess(const QString& identifier);

private:
    // After the desktop's schedule took the notice (taken) or not.
    Outcome settle(const NotificationSchedule::Notice& notice, bool taken);

    DesktopNotifier& m_notifier;
    NotificationSchedule* m_system;
    InProcessNotificationSchedule m_inProcess;
};

} // namespace kavori
