/*
 * Parses the date-time text of a page version into a UTC instant, and turns such text into a short
 * label for a given locale and zone. Formatting goes through the strict reader first, so text it
 * refuses comes back untouched.
 */
#include "HistoryTimestamp.h"

#include <QRegularExpression>

namespace kavori::historyTimestamp {

std::optional<QDateTime> read(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d+))?(?:(Z)|([+-])(\d{2}):(\d{2}))$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Milliseconds from the first three digits of the fraction.
    const QString fraction = (m.captured(7) + QStringLiteral("000")).left(3);
    // Padding before cutting keeps short fractions right: "5" becomes "500", 500 ms; "1234567"
    // gives 123 ms; no fraction gives 0.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), fraction.toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offset = 0;
    // Group 8 holds the "Z", which leaves the offset at 0. Otherwise "-05:30" gives (5 * 60 + 30)
    // * 60 * -1 = -19800 seconds.
    if (m.captured(8).isEmpty()) {
        const int hours = m.captured(10).toInt();
        const int minutes = m.captured(11).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offset = (hours * 60 + minutes) * 60 * (m.captured(9) == QLatin1String("-") ? -1 : 1);
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toUTC();
}

namespace {

// The locale's long date without the weekday and with the month abbreviated.
QString abbreviatedDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    // "dddd, MMMM d, yyyy" loses its weekday and comma here and ends as "MMM d, yyyy".
    static const QRegularExpression weekday(QStringLiteral("d{4},?\\s*"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return format.trimmed();
}

// The locale's short time, hours and minutes only (some locales add seconds to it).
QString shortTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // The separator goes with the seconds: "h:mm:ss AP" becomes "h:mm AP".
    static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
    format.remove(seconds);
    return format;
}

} // namespace

QString formatted(const QString& text, const QLocale& locale, const QTimeZone& zone)
{
    const std::optional<QDateTime> instant = read(text);
    if (!instant)
        return text;
    const QDateTime local = instant->toTimeZone(zone);
    return locale.toString(local.date(), abbreviatedDateFormat(locale)) + QStringLiteral(", ")
        + locale.toString(local.time(), shortTimeFormat(locale));
}

} // namespace kavori::historyTimestamp
