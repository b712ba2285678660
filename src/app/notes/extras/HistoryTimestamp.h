#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>

// The saved-at times of page versions, as the service sends them and as the history shows them.
namespace kavori::historyTimestamp {

// Reads an internet date-time strictly: "YYYY-MM-DDTHH:MM:SS", an optional fraction of the
// seconds, then "Z" or "±HH:MM". Anything else (a date alone, a missing zone, an impossible
// date or time) is none.
std::optional<QDateTime> read(const QString& text);

// The instant in the locale's abbreviated date ("Mar 5, 2025") and short time, in the zone
// given; a text that does not read is returned unchanged.
QString formatted(
    const QString& text, const QLocale& locale = QLocale(), const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace kavori::historyTimestamp
