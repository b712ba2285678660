/*
 * Converts between instants, dates and ten-character day keys. Keys are written by fromDate, which
 * turns an invalid date into an empty string, and read by toDate, so a malformed key gives no
 * value in startOfDay and addingDays too.
 */
#include "DayKey.h"

namespace kavori::daykey {

static void appendDigits(QString& out, int value, int width)
{
    QString digits = QString::number(value);
    // Month 5 becomes "05"; without the zeros, text order would not follow date order.
    while (digits.size() < width)
        digits.prepend(QLatin1Char('0'));
    out += digits;
}

QString fromDate(QDate date)
{
    if (!date.isValid())
        return {};
    QString key;
    key.reserve(10);
    appendDigits(key, date.year(), 4);
    key += QLatin1Char('-');
    appendDigits(key, date.month(), 2);
    key += QLatin1Char('-');
    appendDigits(key, date.day(), 2);
    return key;
}

QDate localDate(Instant instant)
{
    return instant.toDateTime().toLocalTime().date();
}

QString fromInstant(Instant instant)
{
    return fromDate(localDate(instant));
}

std::optional<QDate> toDate(QStringView key)
{
    // The length is checked first, so the fixed indexes here and below stay inside the view.
    if (key.size() != 10 || key[4] != QLatin1Char('-') || key[7] != QLatin1Char('-'))
        return std::nullopt;
    auto number = [&](qsizetype from, qsizetype len) -> int {
        int v = 0;
        for (qsizetype i = from; i < from + len; ++i) {
            const char16_t c = key[i].unicode();
            // Any other character ends in -1, which digits alone cannot produce.
            if (c < u'0' || c > u'9')
                return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    const int y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    // Digits alone are not enough: "2023-02-29" parses but names no day.
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

Instant startOfDay(QDate date)
{
    return Instant::fromDateTime(date.startOfDay());
}

std::optional<Instant> startOfDay(QStringView key)
{
    const std::optional<QDate> date = toDate(key);
    if (!date)
        return std::nullopt;
    return startOfDay(*date);
}

std::optional<QString> addingDays(QStringView key, qint64 days)
{
    const std::optional<QDate> date = toDate(key);
    if (!date)
        return std::nullopt;
    // Carries over month ends: "2024-02-28" plus 2 gives "2024-03-01".
    const QDate moved = date->addDays(days);
    if (!moved.isValid())
        return std::nullopt;
    return fromDate(moved);
}

} // namespace kavori::daykey
