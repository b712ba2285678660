#pragma once

#include "Instant.h"

#include <QDate>
#include <QString>
#include <optional>

// Day keys: a calendar day as "yyyy-MM-dd" in the Gregorian calendar with ASCII digits, in the
// local time zone. Keys compare as text in date order.
namespace kavori::daykey {

QString fromDate(QDate date);
// The local day of an instant.
QString fromInstant(Instant instant);
// Exactly ten characters "yyyy-MM-dd" naming a real day; anything else gives no date.
std::optional<QDate> toDate(QStringView key);
// Local midnight at the start of the day (the first moment of the day where midnight is skipped).
std::optional<Instant> startOfDay(QStringView key);
Instant startOfDay(QDate date);
// The day n days after the key's day, counted in calendar days so DST changes do not shift it.
std::optional<QString> addingDays(QStringView key, qint64 days);
// The local calendar date of an instant.
QDate localDate(Instant instant);

} // namespace kavori::daykey
