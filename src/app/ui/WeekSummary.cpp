/*
 * Builds the week by scanning the records once per day and setting the local minutes against the
 * service's.
 */
#include "WeekSummary.h"

#include "core/kit/DayKey.h"

namespace kavori {

std::vector<DayEntry> kavoriLast7Days(
    const std::vector<FocusRecord>& records, const std::optional<CloudStats>& stats, Instant now, const QLocale& locale)
{
    const QDate today = daykey::localDate(now);
    std::vector<DayEntry> days;
    days.reserve(7);
    // Counting down from 6 puts the oldest day first and today, k == 0, last.
    for (int k = 6; k >= 0; --k) {
        const QDate day = today.addDays(-k);
        const QString key = daykey::fromDate(day);
        qint64 seconds = 0;
        for (const FocusRecord& record : records)
            if (!record.abandoned && daykey::localDate(record.endedAt) == day)
                seconds += record.seconds;
        // Dividing after the sum keeps part minutes: two rounds of 90 seconds give 3, not 1 + 1.
        const qint64 local = seconds / 60;
        qint64 service = 0;
        // Without stats or an entry for the day, the service's count stays 0.
        if (stats && stats->days)
            service = stats->days->value(key, 0);
        days.push_back(DayEntry { locale.dayName(day.dayOfWeek(), QLocale::ShortFormat), std::max(local, service),
            k == 0, locale.dayName(day.dayOfWeek(), QLocale::NarrowFormat) });
    }
    return days;
}

} // namespace kavori
