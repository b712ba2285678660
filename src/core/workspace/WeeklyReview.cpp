/*
 * Sums up today and the six days before it from local focus records, service statistics and the
 * task list. Local rounds are first gathered into seconds per calendar day, then each day takes
 * the larger of the local and the service minutes. Totals, active days and the best day come from
 * those merged days, so they are computed last. Without a valid date for now, the day list stays
 * empty and only the tasks are counted.
 */
#include "WeeklyReview.h"

#include "core/kit/DayKey.h"
#include "core/kit/Numbers.h"

#include <QLocale>
#include <array>

namespace kavori {

WeeklyReviewSummary last7DaysSummary(const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar)
{
    WeeklyReviewSummary summary;
    const QDate today = calendar.date(now);

    if (today.isValid()) {
        const Instant todayStart = calendar.startOfDay(today).value_or(now);
        const Instant windowStart = calendar.startOfDay(today.addDays(-6)).value_or(todayStart);
        // The start of tomorrow, used as an exclusive end so that all of today is inside the
        // window.
        const Instant windowEnd = calendar.startOfDay(today.addDays(1)).value_or(now);

        // Seconds per day of the window, summed before they become minutes.
        std::array<qint64, 7> seconds {};
        // Eight starts bound seven days. Each day ends where the next begins, which stays right
        // when a clock change makes a day 23 or 25 hours long.
        std::array<std::optional<Instant>, 8> dayStarts;
        for (int i = 0; i < 8; ++i)
            dayStarts[size_t(i)] = calendar.startOfDay(today.addDays(i - 6));
        for (const FocusRecord& record : snapshot.records) {
            if (record.abandoned || !(windowStart <= record.endedAt && record.endedAt < windowEnd))
                continue;
            ++summary.completedRounds;
            for (size_t d = 0; d < 7; ++d) {
                if (dayStarts[d] && dayStarts[d + 1] && *dayStarts[d] <= record.endedAt
                    && record.endedAt < *dayStarts[d + 1]) {
                    seconds[d] = numbers::saturatingAdd(seconds[d], record.seconds);
                    break;
                }
            }
        }

        // The labels stay English whatever the interface language.
        const QLocale english = QLocale::c();
        for (int offset = -6; offset <= 0; ++offset) {
            const QDate day = today.addDays(offset);
            if (!day.isValid())
                continue;
            const QString key = daykey::fromDate(day);
            // Dividing after the sum keeps partial minutes: two rounds of 90 seconds give 3
            // minutes, where dividing each first would give 2.
            const qint64 local = seconds[size_t(offset + 6)] / 60;
            qint64 service = 0;
            if (snapshot.stats) {
                const CloudStats& stats = *snapshot.stats;
                // An entry in days wins even when it is 0; the heatmap is consulted only if days
                // lacks the key.
                if (stats.days && stats.days->contains(key))
                    service = stats.days->value(key);
                else if (stats.heatmap && stats.heatmap->contains(key))
                    service = stats.heatmap->value(key);
                // todayMinutes counts only while the statistics were taken today; an older figure
                // belongs to another day.
                if (offset == 0 && calendar.isSameDay(stats.day, now))
                    service = std::max(service, stats.todayMinutes);
            }
            // The larger figure is used, not the sum: 25 local and 40 from the service give 40.
            summary.days.push_back(
                { key, english.dayName(day.dayOfWeek(), QLocale::ShortFormat), std::max(service, local), offset == 0 });
        }
    }

    const QString todayKey = calendar.dayKey(now);
    for (const FocusTask& task : snapshot.tasks) {
        // Keys are compared as text, which relies on them sorting in date order. A task due today
        // is not overdue.
        if (task.completed)
            ++summary.completedTasksCount;
        else if (task.dueDate && !todayKey.isEmpty() && *task.dueDate < todayKey)
            ++summary.overdueTasksCount;
    }

    // Points into summary.days, which must not grow from here on.
    const WeeklyReviewDay* best = nullptr;
    for (const WeeklyReviewDay& day : summary.days) {
        summary.totalFocusMinutes = numbers::saturatingAdd(summary.totalFocusMinutes, day.minutes);
        if (day.minutes > 0)
            ++summary.activeDaysCount;
        if (!best || day.minutes > best->minutes) // ties go to the older day
            best = &day;
    }
    // A week without minutes leaves the best-day members at their defaults.
    if (best && best->minutes >= 1) {
        summary.bestDayLabel = best->label;
        summary.bestDayMinutes = best->minutes;
    }
    return summary;
}

} // namespace kavori
