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

ReminderDelivery::Outcome ReminderDelivery::scheduleOnce(
    const NotificationSchedule::Notice& notice, const QDateTime& at)
{
    const Outcome outcome = settle(notice, m_system && m_system->scheduleOnce(notice, at));
    if (outcome == Outcome::inProcess)
        m_inProcess.scheduleOnce(notice, at);
    return outcome;
}

ReminderDelivery::Outcome ReminderDelivery::scheduleDaily(
    const NotificationSchedule::Notice& notice, int hour, int minute)
{
    // Replaced in place when the desktop has it; otherwise this process shows it.
    const Outcome outcome = settle(notice, m_system && m_system->scheduleDaily(notice, hour, minute));
    if (outcome == Outcome::inProcess)
        m_inProcess.scheduleDaily(notice, hour, minute);
    return outcome;
}

ReminderDelivery::Outcome ReminderDelivery::settle(const NotificationSchedule::Notice& notice, bool taken)
{
    if (taken) {
        m_inProcess.remove(notice.identifier);
        return Outcome::bySystem;
    }
    // Shown from here as well, the earlier notice would arrive beside this one while Kavori runs,
    // and alone, with its old time and text, while it does not.
    if (m_system && m_system->scheduled(notice.identifier).contains(notice.identifier))
        return Outcome::earlierKept;
    return Outcome::inProcess;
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
