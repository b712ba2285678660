#pragma once

#include "core/kit/Instant.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace kavori {

// The calendar that day-based rules work in: Gregorian days in one time zone. By default that
// zone is the system's local time, the same as the shared day keys; tests hand in a fixed zone.
class DayCalendar {
public:
    DayCalendar() = default;
    explicit DayCalendar(const QTimeZone& zone)
        : m_zone(zone)
    {
    }

    // The instant as a date and clock time in this calendar's zone (invalid out of range).
    QDateTime dateTime(Instant instant) const;
    QDate date(Instant instant) const { return dateTime(instant).date(); }
    // "yyyy-MM-dd" of the instant's day; empty when the instant is out of range.
    QString dayKey(Instant instant) const;
    // The first moment of the day (local midnight, or the first moment after a skipped midnight).
    std::optional<Instant> startOfDay(QDate date) const;
    std::optional<Instant> startOfDay(Instant instant) const { return startOfDay(date(instant)); }
    // The same clock time n calendar days or months later, so a DST change does not shift it.
    std::optional<Instant> addingDays(Instant instant, qint64 days) const;
    std::optional<Instant> addingMonths(Instant instant, int months) const;
    bool isSameDay(Instant a, Instant b) const;
    // The date n days later; invalid beyond the range any date-time can hold (QDate's own
    // arithmetic would overflow there).
    static QDate addingDays(QDate date, qint64 days);

private:
    std::optional<Instant> moved(Instant instant, const QDateTime& from, const QDateTime& to) const;

    std::optional<QTimeZone> m_zone; // none: the system's local time
};

} // namespace kavori
