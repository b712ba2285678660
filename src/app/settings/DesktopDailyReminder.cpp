#include "DesktopDailyReminder.h"

#include "app/platform/ReminderDelivery.h"

namespace kavori {

DesktopDailyReminder::DesktopDailyReminder(ReminderDelivery& delivery)
    : m_delivery(delivery)
{
}

DesktopDailyReminder::~DesktopDailyReminder()
{
    for (auto it = m_bySystem.cbegin(); it != m_bySystem.cend(); ++it) {
        if (!it.value())
            m_delivery.removeInProcess(it.key());
    }
}

DesktopDailyReminder& DesktopDailyReminder::shared()
{
    static DesktopDailyReminder reminder(ReminderDelivery::shared());
    return reminder;
}

void DesktopDailyReminder::removePending(const QString& identifier)
{
    // The desktop keeps its timer between runs: it goes whether or not this run set it.
    m_delivery.remove(identifier);
    m_bySystem.remove(identifier);
}

bool DesktopDailyReminder::scheduleDaily(
    const QString& identifier, const QString& title, const QString& body, int hour, int minute)
{
    const ReminderDelivery::Outcome outcome = m_delivery.scheduleDaily({ identifier, title, body }, hour, minute);
    // An earlier one the desktop kept, when it could not take this one, is the desktop's to show.
    m_bySystem.insert(identifier, outcome != ReminderDelivery::Outcome::inProcess);
    return outcome != ReminderDelivery::Outcome::earlierKept;
}

} // namespace kavori
