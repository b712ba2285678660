/*
 * Works out dates, day starts and calendar shifts in one time zone. Instants go through dateTime()
 * first, so one out of range becomes an invalid date-time, which the later steps answer with an
 * empty key, no value or false. The shifts change the local date-time and pass both ends to
 * moved(), which applies their difference to the original instant.
 */
#include "DayCalendar.h"

#include "core/kit/DayKey.h"

namespace kavori {

QDateTime DayCalendar::dateTime(Instant instant) const
{
    const QDateTime utc = instant.toDateTime();
    if (!utc.isValid())
        return {};
    return m_zone ? utc.toTimeZone(*m_zone) : utc.toLocalTime();
}

QString DayCalendar::dayKey(Instant instant) const
{
    return daykey::fromDate(date(instant));
}

std::optional<Instant> DayCalendar::startOfDay(QDate date) const
{
    if (!date.isValid())
        return std::nullopt;
    const QDateTime start = m_zone ? date.startOfDay(*m_zone) : date.startOfDay();
    if (!start.isValid())
        return std::nullopt;
    return Instant::fromDateTime(start);
}

std::optional<Instant> DayCalendar::moved(Instant instant, const QDateTime& from, const QDateTime& to) const
{
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    // Move by the whole-millisecond difference so the instant keeps its sub-millisecond part.
    const double deltaMs = double(to.toMSecsSinceEpoch() - from.toMSecsSinceEpoch());
    // Across a spring change of one hour, one day later is 23 hours: deltaMs is 82,800,000, so
    // 82,800 seconds are added.
    return Instant { instant.seconds + deltaMs / 1000.0 };
}

// About 300 million years: beyond what a QDateTime can express in milliseconds anyway.
constexpr qint64 maxDaySpan = 110'000'000'000;

QDate DayCalendar::addingDays(QDate date, qint64 days)
{
    if (days > maxDaySpan || days < -maxDaySpan)
        return {};
    return date.addDays(days);
}

std::optional<Instant> DayCalendar::addingDays(Instant instant, qint64 days) const
{
    if (days > maxDaySpan || days < -maxDaySpan)
        return std::nullopt;
    const QDateTime from = dateTime(instant);
    return moved(instant, from, from.addDays(days));
}

std::optional<Instant> DayCalendar::addingMonths(Instant instant, int months) const
{
    const QDateTime from = dateTime(instant);
    // A day the target month lacks becomes its last: 31 January plus one month is 28 or 29
    // February.
    return moved(instant, from, from.addMonths(months));
}

bool DayCalendar::isSameDay(Instant a, Instant b) const
{
    const QDate da = date(a);
    // Two invalid dates compare equal, so without the check two out-of-range instants would share
    // a day.
    return da.isValid() && da == date(b);
}

} // namespace kavori
