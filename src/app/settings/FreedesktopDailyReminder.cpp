#include "FreedesktopDailyReminder.h"

#include "platform/FreedesktopNotifier.h"
#include "platform/InProcessNotificationSchedule.h"
#include "platform/NotificationSchedule.h"
#include "platform/SystemdUserTimers.h"

namespace kavori {

FreedesktopDailyReminder::FreedesktopDailyReminder(
    Clock& clock, DesktopNotifier& notifier, QObject* parent, NotificationSchedule* system)
    : QObject(parent)
    , m_system(system)
    , m_inProcess(new InProcessNotificationSchedule(clock, notifier, this))
{
}

FreedesktopDailyReminder::~FreedesktopDailyReminder() = default;

FreedesktopDailyReminder& FreedesktopDailyReminder::shared()
{
    static FreedesktopNotifier notifier;
    static FreedesktopDailyReminder reminder(Clock::system(), notifier, nullptr, SystemdUserTimers::forThisUser());
    return reminder;
}

void FreedesktopDailyReminder::removePending(const QString& identifier)
{
    // The desktop keeps its timer between runs: it goes whether or not this run set it.
    if (m_system)
        m_system->remove(identifier);
    m_inProcess->remove(identifier);
    m_bySystem.remove(identifier);
}

void FreedesktopDailyReminder::scheduleDaily(
    const QString& identifier, const QString& title, const QString& body, int hour, int minute)
{
    // Replaced in place when the desktop has it; otherwise this process shows it.
    const NotificationSchedule::Notice notice { identifier, title, body };
    const bool bySystem = m_system && m_system->scheduleDaily(notice, hour, minute);
    if (bySystem)
        m_inProcess->remove(identifier);
    else
        m_inProcess->scheduleDaily(notice, hour, minute);
    m_bySystem.insert(identifier, bySystem);
}

} // namespace kavori
