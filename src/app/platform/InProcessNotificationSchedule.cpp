/*
 * Keeps reminders in a hash by identifier and shows each through the notifier when the clock
 * reaches its time. Scheduling stores an entry and arms a timer; the timer calls wake, which
 * either arms again because the time is still ahead or shows the notice. A one-time entry is then
 * gone, while a daily one has already been armed for its next time.
 */
#include "InProcessNotificationSchedule.h"

#include "DesktopNotifier.h"

#include <algorithm>
#include <cmath>

namespace kavori {

InProcessNotificationSchedule::InProcessNotificationSchedule(Clock& clock, DesktopNotifier& notifier, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_notifier(notifier)
{
}

InProcessNotificationSchedule::~InProcessNotificationSchedule()
{
    for (const Entry& entry : std::as_const(m_entries))
        m_clock.cancel(entry.timer);
}

bool InProcessNotificationSchedule::scheduleOnce(const Notice& notice, const QDateTime& at)
{
    // Cancels the timer of an earlier entry with this identifier; inserting over it would lose the
    // timer id and leave that timer running.
    remove(notice.identifier);
    m_entries.insert(notice.identifier, Entry { notice, Instant::fromDateTime(at) });
    arm(notice.identifier);
    return true;
}

bool InProcessNotificationSchedule::scheduleDaily(const Notice& notice, int hour, int minute)
{
    remove(notice.identifier);
    const QDateTime now = m_clock.now().toDateTime();
    const Instant next = Instant::fromDateTime(now.addMSecs(delayToNext(now, hour, minute)));
    m_entries.insert(notice.identifier, Entry { notice, next, true, hour, minute });
    arm(notice.identifier);
    return true;
}

void InProcessNotificationSchedule::remove(const QString& identifier)
{
    const auto it = m_entries.find(identifier);
    if (it == m_entries.end())
        return;
    m_clock.cancel(it->timer);
    m_entries.erase(it);
}

QStringList InProcessNotificationSchedule::scheduled(const QString& prefix) const
{
    QStringList found;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it.key().startsWith(prefix))
            found << it.key();
    }
    return found;
}

qint64 InProcessNotificationSchedule::delayToNext(const QDateTime& now, int hour, int minute)
{
    const QDateTime local = now.toLocalTime();
    // At 21:30, a reminder for 08:00 gets tomorrow's date and a wait of 37,800,000 ms, if no clock
    // change falls between.
    QDateTime next(local.date(), QTime(hour, minute));
    // An exact match counts as past, so a daily reminder firing at its own minute moves to
    // tomorrow instead of firing again at once.
    if (next <= local)
        next = QDateTime(local.date().addDays(1), QTime(hour, minute));
    return local.msecsTo(next);
}

void InProcessNotificationSchedule::arm(const QString& identifier)
{
    // The entry must already be in the hash, since operator[] would create an empty one.
    Entry& entry = m_entries[identifier];
    const double seconds = entry.at.seconds - m_clock.now().seconds;
    // Rounding up keeps a remainder of 0.4 ms from becoming a zero wait. A time 90 s ahead waits
    // 60,000 ms, then about 30,000; a time already past waits 0.
    const qint64 waitMs = std::clamp<qint64>(qint64(std::ceil(seconds * 1000)), 0, longestWaitMs);
    entry.timer = m_clock.schedule(std::chrono::milliseconds(waitMs), this, [this, identifier] { wake(identifier); });
}

void InProcessNotificationSchedule::wake(const QString& identifier)
{
    const auto it = m_entries.find(identifier);
    if (it == m_entries.end())
        return;
    it->timer = 0;
    if (m_clock.now() < it->at) {
        arm(identifier);
        return;
    }
    // Copied because the entry is erased or given its next time before the notice is shown.
    const Entry due = *it;
    if (due.daily) {
        const QDateTime now = m_clock.now().toDateTime();
        // Counted from now, not from the missed time, so days slept through yield one notice
        // rather than several.
        it->at = Instant::fromDateTime(now.addMSecs(delayToNext(now, due.hour, due.minute)));
        arm(identifier);
    } else {
        m_entries.erase(it);
    }
    m_notifier.show(due.notice.identifier, due.notice.title, due.notice.body);
}

} // namespace kavori
