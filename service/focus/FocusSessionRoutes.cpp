// Focus-session endpoints: saving a finished round (idempotent by "clientSessionId"), the recent
// list and the statistics computed from them.
#include "FocusFigures.h"
#include "service/host/DataExport.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/http/EntityTag.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSqlQuery>
#include <QTimeZone>
#include <cmath>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// Bounds both a duration the client states and the span between start and end: 1440 minutes is 24
// hours.
constexpr qint64 maxSessionMinutes = 1440;
// Also caps the streak, which is counted from the same window of days.
constexpr int heatmapDays = 365;

// wire() reads these by position, 0 for id to 11 for subject, so a new column belongs at the end
// and a reordering must be made in both places.
constexpr const char* sessionColumns
    = "id, client_id, started_at, ended_at, duration_minutes, note, task_id, abandoned, created_at, updated_at, "
      "task_title, subject";

// Builds the one JSON shape that saving, listing and export share. The query must have selected
// sessionColumns and stand on a row.
QJsonObject wire(const QSqlQuery& q)
{
    QJsonObject o { { QStringLiteral("_id"), q.value(0).toString() },
        { QStringLiteral("startedAt"), q.value(2).toString() }, { QStringLiteral("endedAt"), q.value(3).toString() },
        { QStringLiteral("durationMinutes"), q.value(4).toLongLong() },
        { QStringLiteral("note"), q.value(5).toString() }, { QStringLiteral("abandoned"), q.value(7).toBool() },
        { QStringLiteral("createdAt"), q.value(8).toString() },
        { QStringLiteral("updatedAt"), q.value(9).toString() } };
    // Columns that may be NULL are left out of the object rather than sent as empty text, so a
    // reader can tell that none was given.
    if (!q.value(1).isNull())
        o.insert(QStringLiteral("clientSessionId"), q.value(1).toString());
    if (!q.value(6).isNull())
        o.insert(QStringLiteral("taskId"), q.value(6).toString());
    // Beside the note: the round's task and subject as the device that saved it knew them.
    if (!q.value(10).isNull())
        o.insert(QStringLiteral("taskTitle"), q.value(10).toString());
    if (!q.value(11).isNull())
        o.insert(QStringLiteral("subject"), q.value(11).toString());
    return o;
}

// The condition becomes part of the SQL text, so it must be a fixed string with a ? for each
// value; the values themselves are bound. A failed query and one without a row both give no value,
// so a caller can't tell them apart.
std::optional<QJsonObject> sessionWhere(
    ServiceContext& ctx, const QString& condition, std::initializer_list<QVariant> values)
{
    QSqlQuery q;
    if (!ctx.db().run(q,
            QStringLiteral("SELECT %1 FROM focus_sessions WHERE %2").arg(QLatin1String(sessionColumns), condition),
            values)
        || !q.next())
        return std::nullopt;
    return wire(q);
}

} // namespace

// Holds the user's whole history without a limit, abandoned rounds included, in the same order as
// the paged list: newest end first, with seq settling rounds that ended at the same millisecond.
QJsonArray focusSessionListForExport(ServiceContext& ctx, const QString& userId)
{
    QJsonArray list;
    QSqlQuery q;
    ctx.db().run(q,
        QStringLiteral("SELECT %1 FROM focus_sessions WHERE user_id = ? ORDER BY ended_ms DESC, seq DESC")
            .arg(QLatin1String(sessionColumns)),
        { userId });
    while (q.next())
        list.append(wire(q));
    return list;
}

void installFocusSessionRoutes(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/focus-sessions"), Method::Post,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            // The readers below share this one text, so a single test after the last of them turns
            // a problem in whichever field into the 400 reply.
            QString problem;
            const auto startedText = http::text(body, QStringLiteral("startedAt"), problem, 40);
            const auto endedText = http::text(body, QStringLiteral("endedAt"), problem, 40);
            const auto clientId = http::text(body, QStringLiteral("clientSessionId"), problem, 100);
            const auto taskId = http::text(body, QStringLiteral("taskId"), problem, 100);
            const auto note = http::text(body, QStringLiteral("note"), problem, 2000);
            const auto taskTitle = http::text(body, QStringLiteral("taskTitle"), problem, 400);
            const auto subject = http::text(body, QStringLiteral("subject"), problem, 200);
            const auto abandoned = http::flag(body, QStringLiteral("abandoned"), problem);
            const auto givenMinutes
                = http::wholeNumber(body, QStringLiteral("durationMinutes"), problem, 1, maxSessionMinutes);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            // A missing date becomes an invalid QDateTime, so it is refused by the same test as
            // one that can't be parsed.
            const QDateTime started = startedText ? http::parseCloudDate(*startedText) : QDateTime();
            const QDateTime ended = endedText ? http::parseCloudDate(*endedText) : QDateTime();
            if (!started.isValid() || !ended.isValid())
                return http::error(Status::BadRequest,
                    QStringLiteral("“startedAt” and “endedAt” must be dates like 2024-05-01T08:30:00.000Z."));
            // Also the source of the stored length when no durationMinutes is given: 1490 s is
            // 24.83 minutes and rounds to 25, while 20 s rounds to 0 and is raised to 1. A given
            // durationMinutes takes precedence over the span.
            const qint64 seconds = started.secsTo(ended);
            if (seconds < 0)
                return http::error(Status::BadRequest, QStringLiteral("A focus session can’t end before it starts."));
            // A span of exactly 86400 s still passes, and gives 1440 minutes.
            if (seconds > maxSessionMinutes * 60)
                return http::error(Status::BadRequest, QStringLiteral("A focus session can’t be longer than a day."));

            // A client that repeats a save gets the stored session back unchanged, whatever else
            // the repeat holds. The lookup includes the user, so two users may use the same client
            // id. An empty id counts as none and is never matched. The fields are validated first,
            // so a malformed repeat still gets the 400 reply.
            if (clientId && !clientId->isEmpty()) {
                if (auto existing
                    = sessionWhere(ctx, QStringLiteral("user_id = ? AND client_id = ?"), { caller.userId, *clientId }))
                    return http::reply(QJsonObject {
                        { QStringLiteral("session"), *existing }, { QStringLiteral("duplicate"), true } });
            }
            // A round shorter than a minute still counts as one minute.
            const qint64 minutes
                = givenMinutes.value_or(std::clamp<qint64>(qint64(std::llround(seconds / 60.0)), 1, maxSessionMinutes));
            const QString id = http::newObjectId();
            const QString now = ctx.nowText();
            // Absent and empty text are both stored as NULL, which makes wire() leave the field
            // out. The note isn't passed through here: it is stored as empty text, so a session
            // saved here has a "note" in its reply.
            const auto nullable = [](const std::optional<QString>& v) {
                return v && !v->isEmpty() ? QVariant(*v) : QVariant(QMetaType::fromType<QString>());
            };
            QSqlQuery q;
            // The values are bound by position, so their order must follow the column list.
            // ended_ms repeats ended_at as a number, which the lists sort by and
            // FocusFigures::read selects by. Both created_at and updated_at take the same `now`,
            // so they are equal on a new row.
            if (!ctx.db().run(q,
                    QStringLiteral(
                        "INSERT INTO focus_sessions (id, user_id, client_id, started_at, ended_at, ended_ms, "
                        "duration_minutes, note, task_id, abandoned, created_at, updated_at, task_title, subject) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    { id, caller.userId, nullable(clientId), http::cloudDate(started), http::cloudDate(ended),
                        ended.toMSecsSinceEpoch(), minutes, note.value_or(QString()), nullable(taskId),
                        abandoned.value_or(false) ? 1 : 0, now, now, nullable(taskTitle), nullable(subject) }))
                return http::error(Status::InternalServerError,
                    QStringLiteral("Couldn’t save the focus session right now. Try again."));
            return http::reply(
                QJsonObject { { QStringLiteral("session"), *sessionWhere(ctx, QStringLiteral("id = ?"), { id }) } },
                Status::Created);
        });

    routeSignedIn(server, ctx, QStringLiteral("/api/focus-sessions"), Method::Get,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            // Stays true when a parameter is absent and its default is used; toInt clears it for
            // text that isn't a number.
            bool ok = true;
            const QUrlQuery query = request.query();
            const int limit = query.hasQueryItem(QStringLiteral("limit"))
                ? query.queryItemValue(QStringLiteral("limit")).toInt(&ok)
                : 100;
            // Must come before the page is read, since that toInt overwrites ok and would hide a
            // bad limit.
            if (!ok || limit < 1 || limit > 500)
                return http::error(Status::BadRequest, QStringLiteral("“limit” must be 1 to 500."));
            // Older history a page at a time: ?page=2 holds the `limit` rounds before the first page's.
            const int page = query.hasQueryItem(QStringLiteral("page"))
                ? query.queryItemValue(QStringLiteral("page")).toInt(&ok)
                : 1;
            if (!ok || page < 1 || page > 100000)
                return http::error(Status::BadRequest, QStringLiteral("“page” must be a page number from 1."));
            QJsonArray sessions;
            QSqlQuery q;
            // Page 3 with a limit of 100 skips 200 rows. The offset is multiplied as qint64, and
            // seq gives rounds with equal end times a fixed order, so that they don't swap between
            // pages.
            ctx.db().run(q,
                QStringLiteral(
                    "SELECT %1 FROM focus_sessions WHERE user_id = ? ORDER BY ended_ms DESC, seq DESC LIMIT ? OFFSET ?")
                    .arg(QLatin1String(sessionColumns)),
                { caller.userId, limit, qint64(page - 1) * limit });
            // A page past the end of the history gives an empty list, not an error.
            while (q.next())
                sessions.append(wire(q));
            // A device polling its newest page mostly holds it already: a 304 then.
            return EntityTag::replyByContent(request, caller.userId, QByteArrayView("focus-sessions"),
                QJsonObject { { QStringLiteral("sessions"), sessions } });
        });

    // Minutes per day in the caller's time zone (?timezone=, UTC by default): today, a year of
    // heatmap and the run of days with focus that reaches today or yesterday.
    routeSignedIn(server, ctx, QStringLiteral("/api/focus-sessions/stats"), Method::Get,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            // The zone decides where each day begins, so the same sessions can give other figures
            // in another zone. An unknown name is refused rather than counted as UTC.
            const std::optional<QTimeZone> zone = requestedZone(request);
            if (!zone)
                return http::error(Status::BadRequest, QStringLiteral("Unknown time zone."));
            const FocusFigures figures = FocusFigures::read(ctx, caller.userId, *zone, heatmapDays);
            // value() gives 0 for a day that isn't in the map, so focusToday is 0 before the first
            // finished round of the day. The heatmap has no entry for such a day, so a client has
            // to fill the gaps itself.
            return EntityTag::replyByContent(request, caller.userId, QByteArrayView("focus-stats"),
                QJsonObject { { QStringLiteral("focusToday"), figures.minutes.value(figures.today) },
                    { QStringLiteral("heatmap"), figures.heatmap }, { QStringLiteral("streak"), figures.streak },
                    { QStringLiteral("streakFreezes"),
                        QJsonObject { { QStringLiteral("balance"), figures.freezeBalance } } } });
        });
}

} // namespace kavori::service
