#include "FreedesktopDailyReminder.h"

#include "platform/NotificationSchedule.h"
#include "platform/SystemdUserTimers.h"
#include "ui/DesktopNotifications.h"

#include <QDateTime>

namespace kavori {

FreedesktopDailyReminder::FreedesktopDailyReminder(Clock& clock,
    std::function<void(const QString&, const QString&)> post, QObject* parent, NotificationSchedule* system)
    : QObject(parent)
    , m_clock(clock)
    , m_system(system)
    , m_post(post ? std::move(post) : &FreedesktopDailyReminder::postToBus)
{
}

FreedesktopDailyReminder& FreedesktopDailyReminder::shared()
{
    static FreedesktopDailyReminder reminder(Clock::system(), {}, nullptr, SystemdUserTimers::forThisUser());
    return reminder;
}

void FreedesktopDailyReminder::removePending(const QString& identifier)
{
    // The desktop keeps its timer between runs: it goes whether or not this run set it.
    if (m_system)
        m_system->remove(identifier);
    const auto it = m_pending.find(identifier);
    if (it == m_pending.end())
        return;
    m_clock.cancel(it->timer);
    m_pending.erase(it);
}

void FreedesktopDailyReminder::scheduleDaily(
    const QString& identifier, const QString& title, const QString& body, int hour, int minute)
{
    const auto it = m_pending.find(identifier);
    if (it != m_pending.end()) {
        m_clock.cancel(it->timer);
        m_pending.erase(it);
    }
    // Replaced in place when the desktop has it; otherwise this process shows it.
    const bool bySystem = m_system && m_system->scheduleDaily({ identifier, title, body }, hour, minute);
    m_pending.insert(identifier, Pending { 0, title, body, hour, minute, bySystem });
    if (!bySystem)
        arm(identifier);
}

qint64 FreedesktopDailyReminder::delayToNext(const QDateTime& now, int hour, int minute)
{
    const QDateTime local = now.toLocalTime();
    QDateTime next(local.date(), QTime(hour, minute));
    if (next <= local)
        next = QDateTime(local.date().addDays(1), QTime(hour, minute));
    return local.msecsTo(next);
}

void FreedesktopDailyReminder::arm(const QString& identifier)
{
    Pending& p = m_pending[identifier];
    const qint64 delay = delayToNext(m_clock.now().toDateTime(), p.hour, p.minute);
    p.timer = m_clock.schedule(std::chrono::milliseconds(delay), this, [this, identifier] {
        const auto it = m_pending.find(identifier);
        if (it == m_pending.end())
            return;
        m_post(it->title, it->body);
        arm(identifier);
    });
}

void FreedesktopDailyReminder::postToBus(const QString& title, const QString& body)
{
    DesktopNotifications::shared().notify({ title, body });
}

} // namespace kavori
