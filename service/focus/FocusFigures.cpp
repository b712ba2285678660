/*
 * Gathers focus minutes by local day from the stored sessions, then derives the heatmap and the
 * streak from that one map. Abandoned rounds are left out, and a round counts wholly for the day
 * it ended on in the given zone.
 */
#include "FocusFigures.h"

#include "StreakFreezes.h"

#include <QJsonObject>
#include <QSqlQuery>
#include <QUrlQuery>

namespace kavori::service {

FocusFigures FocusFigures::read(ServiceContext& ctx, const QString& userId, const QTimeZone& zone, int days)
{
    FocusFigures figures;
    figures.today = ctx.now().toTimeZone(zone).date();
    const QDate first = figures.today.addDays(-(days - 1));
    QSqlQuery q;
    // The query starts a day early, at UTC midnight, because a local day can begin before the UTC
    // day of the same date; the loop then drops what falls outside.
    ctx.db().run(q,
        QStringLiteral("SELECT ended_ms, duration_minutes FROM focus_sessions WHERE user_id = ? AND ended_ms >= ? "
                       "AND abandoned = 0"),
        { userId, QDateTime(first.addDays(-1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() });
    while (q.next()) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong(), Qt::UTC).toTimeZone(zone).date();
        if (day >= first && day <= figures.today)
            figures.minutes[day] += q.value(1).toLongLong();
    }
    for (auto it = figures.minutes.cbegin(); it != figures.minutes.cend(); ++it)
        figures.heatmap.append(QJsonObject {
            { QStringLiteral("date"), it.key().toString(Qt::ISODate) }, { QStringLiteral("minutes"), it.value() } });
    const QSet<QDate> covered = StreakFreezes::coveredDays(ctx, userId);
    // No focus yet today doesn't break the run. With focus on Monday and Wednesday and a freeze on
    // Tuesday, Wednesday's streak is 2: the frozen day is crossed but not counted.
    QDate day = figures.minutes.value(figures.today) > 0 ? figures.today : figures.today.addDays(-1);
    while (figures.minutes.value(day) > 0 || covered.contains(day)) {
        if (figures.minutes.value(day) > 0)
            ++figures.streak;
        day = day.addDays(-1);
    }
    figures.freezeBalance = StreakFreezes::balance(ctx, userId);
    return figures;
}

std::optional<QTimeZone> requestedZone(const QHttpServerRequest& request)
{
    const QString name = request.query().queryItemValue(QStringLiteral("timezone"), QUrl::FullyDecoded);
    const QTimeZone zone = name.isEmpty() ? QTimeZone(QByteArrayLiteral("UTC")) : QTimeZone(name.toUtf8());
    if (!zone.isValid())
        return std::nullopt;
    return zone;
}

} // namespace kavori::service
