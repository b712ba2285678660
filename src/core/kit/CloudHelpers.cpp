#include "CloudHelpers.h"

#include "core/kit/Text.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace kavori {

QString serverPriority(const std::optional<QString>& priority)
{
    if (!priority)
        return QStringLiteral("medium");
    const QString p = text::folded(text::trimmed(*priority));
    if (p == QLatin1String("high") || p == QLatin1String("low"))
        return p;
    return QStringLiteral("medium");
}

QUuid stableCloudUUID(const QString& id)
{
    QByteArray digest = QCryptographicHash::hash(QByteArray("kavori:") + id.toUtf8(), QCryptographicHash::Sha256);
    digest.truncate(16);
    digest[6] = char((quint8(digest[6]) & 0x0F) | 0x50);
    digest[8] = char((quint8(digest[8]) & 0x3F) | 0x80);
    return QUuid::fromRfc4122(digest);
}

QString cloudDate(Instant instant)
{
    if (!std::isfinite(instant.seconds))
        return {};
    // The last whole millisecond not after the instant, so the text never claims a later
    // moment. Judged by the instant each millisecond reads back as (parseCloudDate), not by
    // the product's rounding, so every text that reads back writes out again unchanged.
    double ms = std::round(instant.unixMs());
    if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15)
        return {};
    while (Instant::fromUnixMs(ms) > instant)
        ms -= 1;
    while (Instant::fromUnixMs(ms + 1) <= instant)
        ms += 1;
    if (std::fabs(ms) > 8.64e15)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

std::optional<Instant> parseCloudDate(QStringView text)
{
    // RFC 3339 date-time: the fraction is optional, the zone is required; only ASCII digits.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})[Tt]([0-9]{2}):([0-9]{2}):([0-9]{2})(\.[0-9]+)?([Zz]|[+-][0-9]{2}:[0-9]{2})$)"));
    const QRegularExpressionMatch m = pattern.match(text.toString());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.capturedView(1).toInt(), m.capturedView(2).toInt(), m.capturedView(3).toInt());
    const int hour = m.capturedView(4).toInt(), minute = m.capturedView(5).toInt(), second = m.capturedView(6).toInt();
    if (!date.isValid() || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    // Whole milliseconds are counted exactly and converted once, so a millisecond text always
    // gives the same instant as Instant::fromUnixMs of its count.
    qint64 ms
        = (QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() + hour * 3600 + minute * 60 + std::min(second, 59))
        * 1000;
    double belowMs = 0;
    if (m.capturedLength(7) > 0) {
        const QStringView digits = m.capturedView(7).mid(1);
        const QString whole = digits.left(3).toString().leftJustified(3, QLatin1Char('0'));
        ms += whole.toLongLong();
        if (digits.size() > 3)
            belowMs = (QStringLiteral("0.") + digits.mid(3).toString()).toDouble();
    }
    const QStringView zone = m.capturedView(8);
    if (zone.size() == 6) {
        const int offsetHours = zone.mid(1, 2).toInt(), offsetMinutes = zone.mid(4, 2).toInt();
        if (offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        const qint64 offset = (offsetHours * 3600 + offsetMinutes * 60) * 1000;
        ms += zone[0] == QLatin1Char('+') ? -offset : offset;
    }
    return Instant::fromUnixMs(double(ms) + belowMs);
}

bool isObjectID(QStringView text)
{
    if (text.size() != 24)
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return true;
}

} // namespace kavori
