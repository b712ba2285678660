/*
 * Computes the focus figures from a workspace snapshot, a moment and a calendar, keeping no state
 * between calls. The week and month lists share perDayMinutes(), which credits rounds to local
 * days and then raises each day to the service's figure; focusScore() builds on the week list and
 * the streak. Today's minutes follow another rule, summing seconds and leaving out abandoned
 * rounds, so they can differ from today's entry in the week list. Sums saturate instead of
 * overflowing.
 */
#include "FocusStatistics.h"

#include "core/kit/DayKey.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace kavori {

namespace {

// Week, month and subject views credit every round at least one minute.
qint64 recordContribution(const FocusRecord& record)
{
    // Whole minutes, rounded down but never below 1: 20 s gives 1, 119 s gives 1 and 120 s gives
    // 2. Zero or negative seconds also give 1.
    return record.seconds > 59 ? record.seconds / 60 : 1;
}

// Whether the instant lies on one of the local days [first, last], by the instants that bound
// them: the same as comparing day keys, without converting every record's time.
class DayRange {
public:
    DayRange(QDate first, QDate last, const DayCalendar& calendar)
    {
        const std::optional<Instant> start = calendar.startOfDay(first);
        // The end is the start of the day after the last one and is itself excluded, so a round
        // ending exactly at that instant belongs to the next day. Taking both bounds from the
        // calendar avoids assuming days of 24 hours. If either bound is missing, the range
        // contains nothing.
        const std::optional<Instant> end = calendar.startOfDay(last.addDays(1));
        if (start && end) {
            m_start = *start;
            m_end = *end;
            m_valid = true;
        }
    }
    bool contains(Instant t) const { return m_valid && m_start <= t && t < m_end; }

private:
    Instant m_start;
    Instant m_end;
    bool m_valid = false;
};

// Per-day minutes of the days [first, last]: local rounds by the per-round rule, raised to the
// service's figure where that is larger.
QHash<QString, qint64> perDayMinutes(
    const WorkspaceSnapshot& snapshot, QDate first, QDate last, const DayCalendar& calendar)
{
    QHash<QString, qint64> minutes;
    if (!first.isValid() || !last.isValid())
        return minutes;
    const DayRange range(first, last, calendar);
    for (const FocusRecord& record : snapshot.records) {
        if (!range.contains(record.endedAt))
            continue;
        // A day seen for the first time is inserted as 0, so the sum needs no separate first case.
        qint64& day = minutes[calendar.dayKey(record.endedAt)];
        day = numbers::saturatingAdd(day, recordContribution(record));
    }
    if (snapshot.stats) {
        // Both service maps are merged whole, including days outside the range; callers look up
        // only the keys of their own days, so the extra entries do no harm. A day with 25 local
        // minutes, 40 in one map and 30 in the other ends at 40. A negative service figure cannot
        // lower a day, which starts at 0.
        for (const auto& map : { snapshot.stats->days, snapshot.stats->heatmap }) {
            if (!map)
                continue;
            for (auto it = map->cbegin(); it != map->cend(); ++it) {
                qint64& day = minutes[it.key()];
                day = std::max(day, it.value());
            }
        }
    }
    return minutes;
}

} // namespace

qint64 localTodayMinutes(const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar)
{
    const QDate today = calendar.date(now);
    if (!today.isValid())
        return 0;
    const DayRange range(today, today, calendar);
    qint64 seconds = 0;
    for (const FocusRecord& record : snapshot.records) {
        if (!record.abandoned && range.contains(record.endedAt))
            seconds = numbers::saturatingAdd(seconds, record.seconds);
    }
    // Dividing after the sum keeps the odd seconds: two rounds of 90 s make 3 minutes here, but 2
    // under the per-round rule.
    return seconds / 60;
}

qint64 todayFocusMinutes(const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar)
{
    const qint64 local = localTodayMinutes(snapshot, now, calendar);
    // The service's figure speaks for the day it was read on only.
    if (snapshot.stats && calendar.isSameDay(snapshot.stats->day, now))
        return std::max(snapshot.stats->todayMinutes, local);
    return local;
}

qint64 streakDays(const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar)
{
    // The service's streak is used even when it is 0 and there was focus today. Without it,
    // finished rounds must reach a full minute in total for the day to count.
    if (snapshot.stats)
        return snapshot.stats->streak;
    return localTodayMinutes(snapshot, now, calendar) > 0 ? 1 : 0;
}

qint64 focusScore(const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar)
{
    qint64 week = 0;
    for (const WeekDayMinutes& day : weekDaysMinutes(snapshot, 0, now, calendar))
        week = numbers::saturatingAdd(week, day.minutes);
    // The floor of 30 minutes also keeps a goal of zero or less out of the division below.
    const qint64 goal = std::max(snapshot.weeklyGoalMinutes, qint64(30));
    const qint64 streak = streakDays(snapshot, now, calendar);
    // Each part is capped at its full share, so extra minutes cannot make up for a short streak.
    // 150 minutes of a 300-minute goal with a 7-day streak give 35 + 30 = 65.
    const double score = 70.0 * std::min(double(week) / double(goal), 1.0) + 30.0 * std::min(double(streak) / 7.0, 1.0);
    // Negative figures from a damaged file or reply must not make a negative score.
    return numbers::clamped(numbers::roundHalfAwaySaturating(score), qint64(0), qint64(100));
}

std::vector<WeekDayMinutes> weekDaysMinutes(const WorkspaceSnapshot& snapshot, qint64 weekOffset, Instant now,
    const DayCalendar& calendar, const QLocale& locale)
{
    const QDate today = calendar.date(now);
    if (!today.isValid())
        return {};
    const QString todayKey = daykey::fromDate(today);
    // An offset of -1 ends the window 7 days before today. The multiplication saturates for huge
    // offsets, and a date that cannot be represented falls back to the current window.
    QDate anchor = DayCalendar::addingDays(today, numbers::saturatingMul(weekOffset, 7));
    if (!anchor.isValid())
        anchor = today;
    const QHash<QString, qint64> minutes = perDayMinutes(snapshot, anchor.addDays(-6), anchor, calendar);

    std::vector<WeekDayMinutes> entries;
    for (int i = -6; i <= 0; ++i) {
        const QDate day = anchor.addDays(i);
        if (!day.isValid())
            continue;
        const QString key = daykey::fromDate(day);
        // Days without any focus still get an entry, with 0 minutes. Only a window that includes
        // today has an entry marked as today.
        entries.push_back(
            { locale.dayName(day.dayOfWeek(), QLocale::ShortFormat), key, minutes.value(key, 0), key == todayKey });
    }
    return entries;
}

std::vector<MonthDayMinutes> monthDaysMinutes(
    const WorkspaceSnapshot& snapshot, qint64 monthOffset, Instant now, const DayCalendar& calendar)
{
    const QString todayKey = calendar.dayKey(now);
    // Checked before the cast to int below, which could otherwise turn a huge offset into an
    // unrelated month. Unlike the week list, an unusable offset gives an empty list.
    if (monthOffset < std::numeric_limits<int>::min() || monthOffset > std::numeric_limits<int>::max())
        return {};
    const std::optional<Instant> target = calendar.addingMonths(now, int(monthOffset));
    if (!target)
        return {};
    const QDate targetDate = calendar.date(*target);
    // Only the year and month of the shifted date are used, so the day it lands on does not
    // matter.
    const QDate monthStart(targetDate.year(), targetDate.month(), 1);
    if (!monthStart.isValid())
        return {};
    const int dayCount = monthStart.daysInMonth();
    const QHash<QString, qint64> minutes
        = perDayMinutes(snapshot, monthStart, monthStart.addDays(dayCount - 1), calendar);

    std::vector<MonthDayMinutes> entries;
    entries.reserve(size_t(dayCount));
    for (int d = 1; d <= dayCount; ++d) {
        const QDate day = monthStart.addDays(d - 1);
        if (!day.isValid())
            continue;
        const QString key = daykey::fromDate(day);
        entries.push_back({ d, key, minutes.value(key, 0), key == todayKey });
    }
    return entries;
}

std::vector<SubjectMinutes> focusMinutesBySubject(
    const WorkspaceSnapshot& snapshot, qint64 days, Instant now, const DayCalendar& calendar)
{
    // If the date cannot be shifted, the cutoff is now, which leaves out all earlier rounds. There
    // is no upper bound, so a round stamped later than now counts too.
    const Instant cutoff = calendar.addingDays(now, -days).value_or(now);

    // Tasks that share a title (ignoring case): the first one in the list names the subject.
    QHash<QString, QString> projectByTitle;
    for (const FocusTask& task : snapshot.tasks) {
        const QString title = task.title.toLower();
        if (!projectByTitle.contains(title))
            projectByTitle.insert(title, task.project);
    }

    std::vector<SubjectMinutes> totals;
    QHash<QString, size_t> indexBySubject;
    for (const FocusRecord& record : snapshot.records) {
        if (!(record.endedAt >= cutoff))
            continue;
        QString subject;
        const auto it = projectByTitle.constFind(record.task.toLower());
        // The subject saved with the round comes first, so renaming or deleting the task later
        // does not move it. Next comes the project of the task with the same title, then "General"
        // for an empty label or "Focus" for one that matches no task.
        if (record.subject && !text::trimmed(*record.subject).isEmpty())
            subject = text::trimmed(*record.subject);
        else if (it != projectByTitle.cend())
            subject = *it;
        else
            subject = record.task.isEmpty() ? QStringLiteral("General") : QStringLiteral("Focus");
        // A matching task can have a blank project.
        if (text::trimmed(subject).isEmpty())
            subject = QStringLiteral("General");
        const auto found = indexBySubject.constFind(subject);
        if (found == indexBySubject.cend()) {
            // Positions rather than references are stored, since the vector may move its elements
            // as it grows. They hold only until the sort below. Subjects are compared with case,
            // so "Math" and "math" stay separate.
            indexBySubject.insert(subject, totals.size());
            totals.push_back({ subject, recordContribution(record) });
        } else {
            qint64& total = totals[*found].minutes;
            total = numbers::saturatingAdd(total, recordContribution(record));
        }
    }
    // Stable: subjects with equal minutes keep the order in which they first appeared.
    std::stable_sort(totals.begin(), totals.end(),
        [](const SubjectMinutes& a, const SubjectMinutes& b) { return a.minutes > b.minutes; });
    return totals;
}

} // namespace kavori
