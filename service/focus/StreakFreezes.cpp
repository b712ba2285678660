/*
 * Counts, lists and spends streak freezes, each a row holding the covered day as ISO text and the
 * moment it was spent in milliseconds. The allowance goes by the moment of spending in UTC, the
 * covered day by the caller's zone. spend() runs the other two inside its transaction before it
 * inserts.
 */
#include "StreakFreezes.h"

#include <QSqlQuery>

namespace kavori::service {

namespace {

// The first moment of the current UTC month, in milliseconds since 1970.
qint64 monthStartMs(ServiceContext& ctx)
{
    const QDate today = ctx.now().toUTC().date();
    return QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

int StreakFreezes::balance(ServiceContext& ctx, const QString& userId)
{
    const int used
        = ctx.db()
              .scalar(QStringLiteral("SELECT COUNT(*) FROM streak_freezes WHERE user_id = ? AND used_ms >= ?"),
                  { userId, monthStartMs(ctx) })
              .toInt();
    // Nothing is reset at a month's end: older rows just drop out of the count. With two a month,
    // one row leaves 1.
    return std::max(0, perMonth - used);
}

QSet<QDate> StreakFreezes::coveredDays(ServiceContext& ctx, const QString& userId)
{
    QSet<QDate> days;
    QSqlQuery q;
    ctx.db().run(q, QStringLiteral("SELECT day FROM streak_freezes WHERE user_id = ?"), { userId });
    while (q.next())
        days.insert(QDate::fromString(q.value(0).toString(), Qt::ISODate));
    return days;
}

StreakFreezes::Outcome StreakFreezes::spend(
    ServiceContext& ctx, const QString& userId, const QTimeZone& zone, QDate* covered)
{
    // At 23:30 UTC on 31 March a zone two hours ahead is already in April, so 31 March is covered.
    const QDate day = ctx.now().toTimeZone(zone).date().addDays(-1);
    if (covered)
        *covered = day;
    Database& db = ctx.db();
    if (!db.begin())
        return Outcome::failed;
    // Checked and written in one transaction, so two requests at once cannot both spend the last.
    Outcome outcome = Outcome::spent;
    // The balance comes first: with none left, even a covered day answers noneLeft.
    if (balance(ctx, userId) < 1) {
        outcome = Outcome::noneLeft;
    } else if (coveredDays(ctx, userId).contains(day)) {
        outcome = Outcome::alreadyCovered;
    } else {
        QSqlQuery q;
        if (!db.run(q, QStringLiteral("INSERT INTO streak_freezes (user_id, day, used_ms) VALUES (?, ?, ?)"),
                { userId, day.toString(Qt::ISODate), ctx.now().toMSecsSinceEpoch() }))
            outcome = Outcome::failed;
    }
    if (outcome != Outcome::spent) {
        db.rollback();
        return outcome;
    }
    return db.commit() ? Outcome::spent : Outcome::failed;
}

} // namespace kavori::service
