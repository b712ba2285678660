#include "FocusFigures.h"

#include "tasks/FocusStatistics.h"
#include "tasks/WeeklyReview.h"

#include <QHash>

namespace kavori {

FocusFigures::Key FocusFigures::keyNow(const QString& firstName) const
{
    const WorkspaceSnapshot& data = m_workspace.data();
    Key key;
    size_t h = data.records.size();
    for (const FocusRecord& r : data.records)
        h = qHashMulti(h, r.id, r.endedAt.seconds, r.seconds, r.abandoned);
    key.recordsHash = h;
    key.stats = data.stats;
    key.exams = data.exams;
    key.roundsToday = m_workspace.completedRoundsToday();
    // The local hour: the greeting and the day change only when it turns.
    const QDateTime local = DayCalendar().dateTime(m_workspace.clock().now());
    key.hour = QDateTime(local.date(), QTime(local.time().hour(), 0));
    key.firstName = firstName;
    return key;
}

const FocusFigures::Values& FocusFigures::current(const QString& firstName)
{
    Key key = keyNow(firstName);
    if (m_key && *m_key == key)
        return m_values;
    const WorkspaceSnapshot& data = m_workspace.data();
    const Instant now = m_workspace.clock().now();
    // Only rounds that ended in the last seven days count here, and turning every record's end
    // into a local day is what costs; nine days back leaves room for any zone and clock change.
    WorkspaceSnapshot recent;
    recent.stats = data.stats;
    const double since = now.seconds - 9 * 86400.0;
    for (const FocusRecord& r : data.records) {
        if (r.endedAt.seconds >= since)
            recent.records.push_back(r);
    }
    m_values.week = kavoriLast7Days(recent.records, recent.stats, now);
    // The task counts of the review are not kept here: the card counts them itself.
    m_values.review = last7DaysSummary(recent, now);
    m_values.streakDays = streakDays(data, now);
    m_values.todayMinutes = todayFocusMinutes(data, now);
    m_values.greeting = m_workspace.dynamicGreeting(firstName, now);
    m_key = std::move(key);
    return m_values;
}

} // namespace kavori
