#include "FocusFigures.h"

#include "core/workspace/FocusStatistics.h"
#include "core/workspace/WeeklyReview.h"

namespace kavori {

FocusFigures& FocusFigures::of(Workspace& workspace)
{
    if (auto* figures = workspace.findChild<FocusFigures*>(QString(), Qt::FindDirectChildrenOnly))
        return *figures;
    return *new FocusFigures(workspace);
}

FocusFigures::FocusFigures(Workspace& workspace)
    : QObject(&workspace)
    , m_workspace(workspace)
{
    // The records, the service statistics and the exams all change through the snapshot.
    connect(&workspace, &Workspace::dataChanged, this, [this] { ++m_changes; });
}

FocusFigures::Key FocusFigures::keyNow() const
{
    const WorkspaceSnapshot& data = m_workspace.data();
    Key key;
    key.changes = m_changes;
    key.records = data.records.size();
    if (!data.records.empty()) {
        key.firstRecord = data.records.front();
        key.lastRecord = data.records.back();
    }
    key.roundsToday = m_workspace.completedRoundsToday();
    // The local hour: the day changes only when it turns.
    const QDateTime local = DayCalendar().dateTime(m_workspace.clock().now());
    key.hour = QDateTime(local.date(), QTime(local.time().hour(), 0));
    return key;
}

const FocusFigures::Values& FocusFigures::current()
{
    Key key = keyNow();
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
    m_key = std::move(key);
    ++m_stamp;
    ++m_computations;
    return m_values;
}

} // namespace kavori
