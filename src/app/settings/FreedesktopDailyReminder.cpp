#include "FreedesktopDailyReminder.h"

#include "ui/DesktopNotifications.h"

#include <QDateTime>

namespace kavori {

FreedesktopDailyReminder::FreedesktopDailyReminder(
    Clock& clock, std::function<void(const QString&, const QString&)> post, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_post(post ? std::move(post) : &FreedesktopDailyReminder::postToBus)
{
}

FreedesktopDailyReminder& FreedesktopDailyReminder::shared()
{
    static FreedesktopDailyReminder reminder(Clock::system());
    return reminder;
}

void FreedesktopDailyReminder::removePending(const QString& identifier)
{
    const auto it = m_pending.find(identifier);
    if (it == m_pending.end())
        return;
    m_clock.cancel(it->timer);
    m_pending.erase(it);
}

void FreedesktopDailyReminder::scheduleDaily(
    const QString& identifier, const QString& title, const QString& body, int hour, int minute)
{
    removePending(identifier);
    m_pending.insert(identifier, Pending { 0, title, body, hour, minute });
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
