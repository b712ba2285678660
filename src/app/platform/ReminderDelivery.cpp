#include "ReminderDelivery.h"

#include "FreedesktopNotifier.h"
#include "core/platform/SystemdUserTimers.h"

namespace kavori {

ReminderDelivery::ReminderDelivery(Clock& clock, DesktopNotifier& notifier, NotificationSchedule* system)
    : m_notifier(notifier)
    , m_system(system)
    , m_inProcess(clock, notifier)
{
}

ReminderDelivery& ReminderDelivery::shared()
{
    static FreedesktopNotifier notifier;
    static ReminderDelivery delivery(Clock::system(), notifier, SystemdUserTimers::forThisUser());
    return delivery;
}

bool ReminderDelivery::scheduleOnce(const NotificationSchedule::Notice& notice, const QDateTime& at)
{
    const bool bySystem = m_system && m_system->scheduleOnce(notice, at);
    if (bySystem)
        m_inProcess.remove(notice.identifier);
    else
        m_inProcess.scheduleOnce(notice, at);
    return bySystem;
}

bool ReminderDelivery::scheduleDaily(const NotificationSchedule::Notice& notice, int hour, int minute)
{
    // Replaced in place when the desktop has it; otherwise this process shows it.
    const bool bySystem = m_system && m_system->scheduleDaily(notice, hour, minute);
    if (bySystem)
        m_inProcess.remove(notice.identifier);
    else
        m_inProcess.scheduleDaily(notice, hour, minute);
    return bySystem;
}

void ReminderDelivery::remove(const QString& identifier)
{
    m_inProcess.remove(identifier);
    if (m_system)
        m_system->remove(identifier);
}

void ReminderDelivery::removeInProcess(const QString& identifier)
{
    m_inProcess.remove(identifier);
}

} // namespace kavori
