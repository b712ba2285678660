// The administrator reads: today's numbers, live timers, the latest users and a health check.
// Only accounts marked admin (kavori-service --add-user … --admin) may read them; every other
// signed-in account gets 403 on every admin path.
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/host/UserDocuments.h"
#include "service/http/Http.h"

#include <QDir>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <algorithm>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// Below this much free space the service can no longer be sure to save what it is sent.
constexpr qint64 minimumFreeBytes = 64LL * 1024 * 1024;
constexpr int defaultUserLimit = 15;
constexpr int maximumUserLimit = 100;

QHttpServerResponse forbidden()
{
    return http::error(
        Status::Forbidden, QStringLiteral("Only administrators can open this page."), QStringLiteral("forbidden"));
}

// Installs a GET route only an administrator may use.
template <class Handler> void routeAdmin(QHttpServer& server, ServiceContext& ctx, const QString& path, Handler handler)
{
    routeSignedIn(server, ctx, path, Method::Get,
        [handler = std::move(handler)](const Caller& caller, const QHttpServerRequest& request) {
            if (!caller.isAdmin)
                return forbidden();
            return handler(request);
        });
}

// The start of the current day in UTC, in milliseconds since 1970.
qint64 dayStartMs(ServiceContext& ctx)
{
    const QDateTime now = ctx.now().toUTC();
    return QDateTime(now.date(), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

qint64 count(ServiceContext& ctx, const QString& sql, std::initializer_list<QVariant> values = {})
{
    return ctx.db().scalar(sql, values).toLongLong();
}

qint64 sessionsToday(ServiceContext& ctx)
{
    return count(ctx, QStringLiteral("SELECT COUNT(*) FROM focus_sessions WHERE abandoned = 0 AND ended_ms >= ?"),
        { dayStartMs(ctx) });
}

qint64 totalUsers(ServiceContext& ctx)
{
    return count(ctx, QStringLiteral("SELECT COUNT(*) FROM users"));
}

QJsonObject today(ServiceContext& ctx)
{
    const qint64 start = dayStartMs(ctx);
    // Active: signed in and seen today, or finished a focus round today.
    const qint64 active = count(ctx,
        QStringLiteral("SELECT COUNT(*) FROM (SELECT user_id FROM sessions WHERE last_seen_ms >= ? "
                       "UNION SELECT user_id FROM focus_sessions WHERE abandoned = 0 AND ended_ms >= ?)"),
        { start, start });
    // The service keeps no feedback or error reports, so none are open.
    return QJsonObject { { QStringLiteral("numbers"), QJsonObject { { QStringLiteral("people"), active } } },
        { QStringLiteral("activeToday"), active }, { QStringLiteral("totalUsers"), totalUsers(ctx) },
        { QStringLiteral("sessionsToday"), sessionsToday(ctx) }, { QStringLiteral("openFeedback"), 0 },
        { QStringLiteral("openErrors"), 0 } };
}

// The shared timers that are running or paused now, from each account's last timer state. Only
// the mode, the state and the time left go out: never a task name.
QJsonObject live(ServiceContext& ctx)
{
    QJsonArray timers;
    QSqlQuery q;
    ctx.db().run(q, QStringLiteral("SELECT doc FROM user_documents WHERE kind = 'runtime' ORDER BY user_id"));
    const double nowMs = double(ctx.now().toMSecsSinceEpoch());
    while (q.next()) {
        const QJsonObject state = QJsonDocument::fromJson(q.value(0).toByteArray()).object();
        const QJsonObject runtime = state.value(QStringLiteral("runtime")).toObject();
        const QString status = runtime.value(QStringLiteral("status")).toString();
        if (status != u"running" && status != u"paused")
            continue;
        const bool isBreak = runtime.value(QStringLiteral("mode")).toString() == u"break";
        const double minutes = runtime.value(isBreak ? QStringLiteral("breakMinutes") : QStringLiteral("targetMinutes"))
                                   .toDouble(isBreak ? 5 : 25);
        const QJsonObject sync = state.value(QStringLiteral("sync")).toObject();
        double elapsed = sync.value(QStringLiteral("elapsedMs")).toDouble(0);
        if (status == u"running")
            elapsed += std::max(0.0, nowMs - sync.value(QStringLiteral("updatedAtMs")).toDouble(nowMs));
        timers.append(
            QJsonObject { { QStringLiteral("mode"), isBreak ? QStringLiteral("break") : QStringLiteral("focus") },
                { QStringLiteral("paused"), status == u"paused" },
                { QStringLiteral("remainingMs"), std::max(0.0, minutes * 60000.0 - elapsed) },
                { QStringLiteral("platform"), QStringLiteral("Desktop") } });
    }
    // Live notebook writing is not reported to this service.
    return QJsonObject { { QStringLiteral("timers"), timers }, { QStringLiteral("writing"), QJsonArray() } };
}

QJsonObject users(ServiceContext& ctx, const QHttpServerRequest& request)
{
    bool isNumber = false;
    int limit = request.query().queryItemValue(QStringLiteral("limit")).toInt(&isNumber);
    limit = isNumber ? std::clamp(limit, 1, maximumUserLimit) : defaultUserLimit;
    QJsonArray list;
    QSqlQuery q;
    // Most recently active first; accounts never seen sort by when they were made.
    ctx.db().run(q,
        QStringLiteral(
            "SELECT u.id, u.name, u.email, u.tier,"
            " (SELECT COUNT(*) FROM focus_sessions f WHERE f.user_id = u.id AND f.abandoned = 0),"
            " (SELECT COALESCE(SUM(f.duration_minutes), 0) FROM focus_sessions f WHERE f.user_id = u.id AND "
            "f.abandoned = 0),"
            " (SELECT s.last_seen_at FROM sessions s WHERE s.user_id = u.id ORDER BY s.last_seen_ms DESC LIMIT 1),"
            " (SELECT MAX(s.last_seen_ms) FROM sessions s WHERE s.user_id = u.id) AS seen"
            " FROM users u ORDER BY seen IS NULL, seen DESC, u.created_at DESC LIMIT ?"),
        { limit });
    while (q.next()) {
        QJsonObject user { { QStringLiteral("id"), q.value(0).toString() },
            { QStringLiteral("name"), q.value(1).toString() }, { QStringLiteral("email"), q.value(2).toString() },
            { QStringLiteral("premiumTier"), q.value(3).toInt() },
            { QStringLiteral("completedSessionsCount"), q.value(4).toLongLong() },
            { QStringLiteral("totalFocusTime"), q.value(5).toLongLong() } };
        if (!q.value(6).isNull())
            user.insert(QStringLiteral("lastSeenAt"), q.value(6).toString());
        list.append(user);
    }
    const qint64 total = totalUsers(ctx);
    return QJsonObject { { QStringLiteral("users"), list }, { QStringLiteral("total"), total },
        { QStringLiteral("stats"), QJsonObject { { QStringLiteral("totalUsers"), total } } } };
}

// The database answers a query and passes SQLite's own integrity check of its pages.
QJsonObject databaseCheck(ServiceContext& ctx)
{
    QSqlQuery q;
    const bool answers = ctx.db().run(q, QStringLiteral("PRAGMA quick_check")) && q.next();
    const QString verdict = answers ? q.value(0).toString() : QString();
    const bool ok = verdict == u"ok";
    QJsonObject check { { QStringLiteral("ok"), ok } };
    if (!ok)
        check.insert(QStringLiteral("detail"), answers ? verdict : QStringLiteral("The database does not answer."));
    return check;
}

// The data folder takes a write and has room for more.
QJsonObject diskCheck(ServiceContext& ctx)
{
    QTemporaryFile probe(QDir(ctx.dataDir()).filePath(QStringLiteral("health-XXXXXX")));
    const bool writable = probe.open() && probe.write("ok") == 2 && probe.flush();
    const QStorageInfo storage(ctx.dataDir());
    const qint64 freeBytes = storage.isValid() ? storage.bytesAvailable() : -1;
    const bool roomy = freeBytes >= minimumFreeBytes;
    QJsonObject check { { QStringLiteral("ok"), writable && roomy },
        { QStringLiteral("freeBytes"), double(freeBytes) } };
    if (!writable)
        check.insert(QStringLiteral("detail"), QStringLiteral("The data folder does not take a write."));
    else if (!roomy)
        check.insert(QStringLiteral("detail"), QStringLiteral("The data folder’s disk is almost full."));
    return check;
}

QJsonObject health(ServiceContext& ctx)
{
    const QJsonObject database = databaseCheck(ctx);
    const QJsonObject disk = diskCheck(ctx);
    const bool ok = database.value(QStringLiteral("ok")).toBool() && disk.value(QStringLiteral("ok")).toBool();
    return QJsonObject { { QStringLiteral("ok"), ok },
        { QStringLiteral("status"), ok ? QStringLiteral("healthy") : QStringLiteral("unhealthy") },
        { QStringLiteral("checks"),
            QJsonObject { { QStringLiteral("database"), database }, { QStringLiteral("disk"), disk } } },
        { QStringLiteral("users"), QJsonObject { { QStringLiteral("total"), totalUsers(ctx) } } },
        { QStringLiteral("focus"), QJsonObject { { QStringLiteral("sessionsToday"), sessionsToday(ctx) } } } };
}

} // namespace

void installAdminRoutes(QHttpServer& server, ServiceContext& ctx)
{
    userdocs::ensureTable(ctx);
    routeAdmin(server, ctx, QStringLiteral("/api/admin/today"),
        [&ctx](const QHttpServerRequest&) { return http::reply(today(ctx)); });
    routeAdmin(server, ctx, QStringLiteral("/api/admin/live"),
        [&ctx](const QHttpServerRequest&) { return http::reply(live(ctx)); });
    routeAdmin(server, ctx, QStringLiteral("/api/admin/users"),
        [&ctx](const QHttpServerRequest& request) { return http::reply(users(ctx, request)); });
    routeAdmin(server, ctx, QStringLiteral("/api/admin/health"),
        [&ctx](const QHttpServerRequest&) { return http::reply(health(ctx)); });
    // Any other admin path: refused alike for non-administrators, unknown for administrators.
    server.route(QStringLiteral("/api/admin/<arg>"), [&ctx](const QString&, const QHttpServerRequest& request) {
        const std::optional<Caller> caller = ctx.caller(request);
        if (!caller)
            return ctx.unauthorised();
        if (!caller->isAdmin)
            return forbidden();
        return http::error(Status::NotFound, QStringLiteral("There is no such admin page."));
    });
}

} // namespace kavori::service
