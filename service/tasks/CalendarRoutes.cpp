// The user's calendar of focus blocks: the desktop's timeline asks for a task (by its service id)
// to be placed from a start for a number of minutes. One block per account and task; placing the
// task again moves its block.
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSqlQuery>

namespace kavori::service {

namespace {

Q_LOGGING_CATEGORY(lcCalendar, "kavori.service.calendar")

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// Safe to run at every start, as an existing table is left alone. The primary key on account and
// task is what the schedule route's ON CONFLICT clause relies on; without it the upsert would be
// refused. The start is kept twice, as text for replies and as milliseconds for sorting.
bool ensureTable(ServiceContext& ctx)
{
    QSqlQuery q;
    return ctx.db().run(q,
        QStringLiteral("CREATE TABLE IF NOT EXISTS calendar_blocks (user_id TEXT NOT NULL REFERENCES users(id) ON "
                       "DELETE CASCADE, task_id TEXT NOT NULL, starts_at TEXT NOT NULL, starts_ms INTEGER NOT NULL, "
                       "duration_minutes INTEGER NOT NULL, updated_at TEXT NOT NULL, PRIMARY KEY (user_id, task_id))"));
}

// Both calendar routes build their blocks here, so a block looks the same when it is placed and
// when it is listed.
QJsonObject blockJson(const QString& taskId, const QString& startsAt, qint64 minutes, const QString& updatedAt)
{
    return QJsonObject { { QStringLiteral("taskId"), taskId }, { QStringLiteral("startsAt"), startsAt },
        { QStringLiteral("durationMinutes"), minutes }, { QStringLiteral("updatedAt"), updatedAt } };
}

} // namespace

// The handlers keep a reference to ctx, so it must outlive the routes on the server.
void installCalendarRoutes(QHttpServer& server, ServiceContext& ctx)
{
    // A failure here is only logged and the routes are still installed; their statements then fail
    // and answer 500.
    if (!ensureTable(ctx))
        qCWarning(lcCalendar) << "couldn't prepare the calendar table";

    routeSignedIn(server, ctx, QStringLiteral("/api/calendar/schedule-task"), Method::Post,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            // The three reads share one problem text, so it is checked once after them. A value
            // can also be absent without a problem, which is why the optionals are tested
            // separately before they are dereferenced.
            QString problem;
            const std::optional<QString> taskId = http::text(body, QStringLiteral("taskId"), problem, 64);
            const std::optional<QString> startsAt = http::text(body, QStringLiteral("startsAt"), problem, 64);
            // A block lasts from 15 to 480 minutes, a quarter of an hour to eight hours.
            const std::optional<qint64> minutes
                = http::wholeNumber(body, QStringLiteral("durationMinutes"), problem, 15, 480);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            if (!taskId || taskId->isEmpty() || !startsAt || !minutes)
                return http::error(
                    Status::BadRequest, QStringLiteral("“taskId”, “startsAt” and “durationMinutes” are required."));
            const QDateTime start = http::parseCloudDate(*startsAt);
            if (!start.isValid())
                return http::error(Status::BadRequest, QStringLiteral("“startsAt” must be an ISO 8601 date-time."));
            // Only the caller's own tasks, and only while they exist.
            const QVariant deleted = ctx.db().scalar(
                QStringLiteral("SELECT deleted FROM tasks WHERE user_id = ? AND id = ?"), { caller.userId, *taskId });
            // An invalid value means no row was found, and 1 marks the tombstone that the task
            // delete route leaves. Both tests are needed, because an invalid QVariant converts to
            // false and would pass for a live task.
            if (!deleted.isValid() || deleted.toBool())
                return http::error(Status::NotFound, QStringLiteral("That task doesn’t exist any more."));

            // The text is written again from the parsed time, so starts_at and starts_ms name the
            // same instant however the caller spelled it.
            const QString startText = http::cloudDate(start);
            const QString now = http::cloudDate(ctx.now());
            QSqlQuery q;
            // One statement covers both placing and moving. A task placed at 09:00 for 30 minutes
            // and then at 14:00 for 60 keeps a single row, with 14:00 and 60; "excluded" is the
            // row the insert tried to add.
            if (!ctx.db().run(q,
                    QStringLiteral("INSERT INTO calendar_blocks (user_id, task_id, starts_at, starts_ms, "
                                   "duration_minutes, updated_at) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT(user_id, "
                                   "task_id) DO UPDATE SET starts_at = excluded.starts_at, starts_ms = "
                                   "excluded.starts_ms, duration_minutes = excluded.duration_minutes, updated_at = "
                                   "excluded.updated_at"),
                    { caller.userId, *taskId, startText, start.toMSecsSinceEpoch(), *minutes, now }))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t save the calendar block right now."));
            return http::reply(
                QJsonObject { { QStringLiteral("block"), blockJson(*taskId, startText, *minutes, now) } });
        });

    // The account's blocks, earliest first.
    routeSignedIn(server, ctx, QStringLiteral("/api/calendar/blocks"), Method::Get, [&ctx](const Caller& caller) {
        QSqlQuery q;
        // Blocks that start at the same instant are ordered by task id, so the order stays the
        // same between calls.
        if (!ctx.db().run(q,
                QStringLiteral("SELECT task_id, starts_at, duration_minutes, updated_at FROM calendar_blocks WHERE "
                               "user_id = ? ORDER BY starts_ms, task_id"),
                { caller.userId }))
            return http::error(Status::InternalServerError, QStringLiteral("Couldn’t read the calendar right now."));
        QJsonArray blocks;
        // The value indexes follow the column order of the SELECT above, so the two must change
        // together. With no blocks the reply holds an empty list.
        while (q.next())
            blocks.append(blockJson(
                q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toString()));
        return http::reply(QJsonObject { { QStringLiteral("blocks"), blocks } });
    });
}

} // namespace kavori::service
