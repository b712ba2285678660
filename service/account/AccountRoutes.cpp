// Account endpoints: profile, plan, devices (the account's signed-in sessions), notifications and
// the data export.
#include "service/host/DataExport.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/http/Http.h"

#include <QDir>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryFile>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// Optional fields are left out when unset rather than sent as null. Of the authenticator secret
// and the Discord id only their presence is told, never the value. The read and edit replies and
// the export share this form, so a field added here appears in all three.
QJsonObject profileJson(const Account& a)
{
    QJsonObject profile { { QStringLiteral("id"), a.id }, { QStringLiteral("email"), a.email } };
    if (a.name)
        profile.insert(QStringLiteral("name"), *a.name);
    if (a.image)
        profile.insert(QStringLiteral("image"), *a.image);
    if (a.country)
        profile.insert(QStringLiteral("country"), *a.country);
    // Both flags come from the same secret and so always agree.
    profile.insert(QStringLiteral("twoFactorEnabled"), !a.totpSecret.isEmpty());
    profile.insert(QStringLiteral("totpEnabled"), !a.totpSecret.isEmpty());
    profile.insert(QStringLiteral("discordLinked"), !a.discordId.isEmpty());
    return profile;
}

// Lists sessions that have not expired, the most recently seen first; the newer sign-in leads when
// two were seen at the same millisecond. An expired row may still be in the table, but it is not
// shown. Used by the device list and by the export.
QJsonArray devices(ServiceContext& ctx, const Caller& caller)
{
    QJsonArray list;
    QSqlQuery q;
    ctx.db().run(q,
        QStringLiteral("SELECT id, label, app_version, time_zone, last_seen_at, created_at FROM sessions "
                       "WHERE user_id = ? AND expires_ms > ? ORDER BY last_seen_ms DESC, created_at DESC"),
        { caller.userId, ctx.now().toMSecsSinceEpoch() });
    while (q.next()) {
        // The session id serves as the device's id: it is what the delete route expects back, and
        // comparing it with the caller's own marks the device in use.
        QJsonObject d { { QStringLiteral("id"), q.value(0).toString() },
            { QStringLiteral("label"),
                q.value(1).isNull() ? QStringLiteral("Signed-in device") : q.value(1).toString() },
            { QStringLiteral("current"), q.value(0).toString() == caller.sessionId },
            { QStringLiteral("lastSeenAt"), q.value(4).toString() },
            { QStringLiteral("createdAt"), q.value(5).toString() } };
        // Stays unset until the device has reported it, and is then left out of the reply rather
        // than sent empty.
        if (!q.value(2).isNull())
            d.insert(QStringLiteral("appVersion"), q.value(2).toString());
        if (!q.value(3).isNull())
            d.insert(QStringLiteral("timeZone"), q.value(3).toString());
        list.append(d);
    }
    return list;
}

// The newest 200 only, in the export as well as in the app's list. The rowid settles the order of
// notifications created at the same time, so that the later inserted comes first.
QJsonArray notifications(ServiceContext& ctx, const QString& userId)
{
    QJsonArray list;
    QSqlQuery q;
    ctx.db().run(q,
        QStringLiteral("SELECT id, title, body, created_at, read_at FROM notifications WHERE user_id = ? "
                       "ORDER BY created_at DESC, rowid DESC LIMIT 200"),
        { userId });
    while (q.next()) {
        // There is no stored unread flag: a notification is unread as long as its read_at is NULL.
        QJsonObject n { { QStringLiteral("_id"), q.value(0).toString() },
            { QStringLiteral("title"), q.value(1).toString() }, { QStringLiteral("body"), q.value(2).toString() },
            { QStringLiteral("createdAt"), q.value(3).toString() }, { QStringLiteral("unread"), q.value(4).isNull() } };
        if (!q.value(4).isNull())
            n.insert(QStringLiteral("readAt"), q.value(4).toString());
        list.append(n);
    }
    return list;
}

} // namespace

namespace {

void routeReadAccount(QHttpServer& server, ServiceContext& ctx)
{
    // Handles the sign-in check itself so that a missing caller and a caller whose account cannot
    // be found end in the same 401.
    server.route(QStringLiteral("/api/account"), Method::Get, [&ctx](const QHttpServerRequest& request) {
        const std::optional<Caller> caller = ctx.caller(request);
        const std::optional<Account> account = caller ? ctx.accounts().byId(caller->userId) : std::nullopt;
        if (!account)
            return ctx.unauthorised();
        return http::reply(QJsonObject { { QStringLiteral("profile"), profileJson(*account) } });
    });
}

// Changes only the fields the body carries. Both are read and checked before the first UPDATE, so
// a request refused with 400 has changed nothing.
void routeEditAccount(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/account"), Method::Patch,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<QString> name = http::text(body, QStringLiteral("name"), problem, 200);
            const std::optional<QString> country = http::text(body, QStringLiteral("country"), problem, 100);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            // Judged by the trimmed text, which is also what gets stored: 120 characters of which
            // 30 are spaces around the name count as 90 and pass, while spaces alone are refused.
            if (name && (name->trimmed().isEmpty() || name->trimmed().size() > 100))
                return http::error(Status::BadRequest, QStringLiteral("Please enter a valid name."));
            QSqlQuery q;
            if (name
                && !ctx.db().run(
                    q, QStringLiteral("UPDATE users SET name = ? WHERE id = ?"), { name->trimmed(), caller.userId }))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t save your profile right now."));
            // Unlike the name, a blank country is accepted and written.
            if (country
                && !ctx.db().run(q, QStringLiteral("UPDATE users SET country = ? WHERE id = ?"),
                    { country->trimmed(), caller.userId }))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t save your profile right now."));
            // Read again after the updates, so the reply shows what is now stored, including the
            // fields this request did not touch.
            const std::optional<Account> account = ctx.accounts().byId(caller.userId);
            if (!account)
                return ctx.unauthorised();
            return http::reply(QJsonObject { { QStringLiteral("profile"), profileJson(*account) } });
        });
}

void routePremiumStatus(QHttpServer& server, ServiceContext& ctx)
{
    server.route(QStringLiteral("/api/premium/status"), Method::Get, [&ctx](const QHttpServerRequest& request) {
        const std::optional<Caller> caller = ctx.caller(request);
        const std::optional<Account> account = caller ? ctx.accounts().byId(caller->userId) : std::nullopt;
        if (!account)
            return ctx.unauthorised();
        // The tier is always sent; expiresAt appears only when the account has an end date stored.
        QJsonObject status { { QStringLiteral("tier"), account->tier } };
        if (!account->tierExpiresAt.isEmpty())
            status.insert(QStringLiteral("expiresAt"), account->tierExpiresAt);
        return http::reply(status);
    });
}

void routeListDevices(QHttpServer& server, ServiceContext& ctx)
{
    // devices() needs the whole caller, not just the user id, to tell which session is asking.
    routeSignedIn(server, ctx, QStringLiteral("/api/account/devices"), Method::Get, [&ctx](const Caller& caller) {
        return http::reply(QJsonObject { { QStringLiteral("devices"), devices(ctx, caller) } });
    });
}

// The device report names the session that sends it.
void routeReportDevice(QHttpServer& server, ServiceContext& ctx)
{
    // The row to update comes from the caller's session and not from the body, so a device can
    // describe only itself.
    routeSignedIn(server, ctx, QStringLiteral("/api/account/devices"), Method::Post,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<QString> label = http::text(body, QStringLiteral("label"), problem, 200);
            const std::optional<QString> appVersion = http::text(body, QStringLiteral("appVersion"), problem, 50);
            const std::optional<QString> timeZone = http::text(body, QStringLiteral("timeZone"), problem, 100);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            QSqlQuery q;
            // Missing and blank texts both become a typed SQL NULL, which the COALESCE below reads
            // as "keep what is stored". A body with a label of two spaces and an appVersion of
            // "2.1" therefore changes the version and leaves the label alone.
            const auto orNull = [](const std::optional<QString>& v) {
                const QString t = v.value_or(QString()).trimmed();
                return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
            };
            // Both last-seen columns must be written together: devices() shows the text one but
            // sorts by the milliseconds. An empty report still moves the device to the top of the
            // list.
            if (!ctx.db().run(q,
                    QStringLiteral(
                        "UPDATE sessions SET label = COALESCE(?, label), app_version = COALESCE(?, app_version), "
                        "time_zone = COALESCE(?, time_zone), last_seen_at = ?, last_seen_ms = ? WHERE id = ?"),
                    { orNull(label), orNull(appVersion), orNull(timeZone), ctx.nowText(), ctx.now().toMSecsSinceEpoch(),
                        caller.sessionId }))
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t save this device right now."));
            return http::reply(QJsonObject { { QStringLiteral("ok"), true } });
        });
}

void routeRemoveDevice(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/account/devices"), Method::Delete,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            // The id travels in the query string because the handler takes the request and no
            // body.
            const QString id = request.query().queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
            if (id.isEmpty())
                return http::error(Status::BadRequest, QStringLiteral("Choose a device to remove."));
            // One query object runs both deletes in turn, the session last, because the row count
            // read below must be that of the sessions table. If the first delete fails, the second
            // is not tried.
            QSqlQuery q;
            // The removed device's sign-in token goes with its session: whoever holds it is a
            // stranger to the account from now on.
            // Only the caller's own sessions: another account's id is simply not found.
            if (!ctx.db().run(q, QStringLiteral("DELETE FROM sign_in_devices WHERE session_id = ? AND user_id = ?"),
                    { id, caller.userId })
                || !ctx.db().run(
                    q, QStringLiteral("DELETE FROM sessions WHERE id = ? AND user_id = ?"), { id, caller.userId }))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t remove the device right now."));
            // No session row matched. The sign-in token, if one was still stored under that id for
            // this account, has been deleted all the same.
            if (q.numRowsAffected() == 0)
                return http::error(Status::NotFound, QStringLiteral("That device is already signed out."));
            // Told only after the rows are gone, and only when a session really ended.
            ctx.accounts().sessionsEnded();
            QHttpServerResponse response = http::reply(QJsonObject { { QStringLiteral("ok"), true } });
            // Removing the device in use is a sign-out, so its cookie is cleared in the same
            // reply; removing another device leaves the caller signed in.
            if (id == caller.sessionId)
                ServiceContext::clearSessionCookie(response);
            return response;
        });
}

// Nothing is read from the body, but like every POST it must be a JSON object.
void routeRevokeAllSessions(QHttpServer& server, ServiceContext& ctx)
{
    // The calling session is among those deleted, which is why the cookie is cleared here without
    // a condition.
    routeSignedIn(server, ctx, QStringLiteral("/api/account/sessions/revoke-all"), Method::Post,
        [&ctx](const Caller& caller, const QJsonObject&) {
            QSqlQuery q;
            // Every device's sign-in token goes too, those of devices signed out before among them.
            if (!ctx.db().run(q, QStringLiteral("DELETE FROM sign_in_devices WHERE user_id = ?"), { caller.userId })
                || !ctx.db().run(q, QStringLiteral("DELETE FROM sessions WHERE user_id = ?"), { caller.userId }))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t sign out your devices right now."));
            // Counts the rows of the second delete, that of the sessions. Expired rows still in
            // the table count too, so three listed devices and two expired sessions give 5.
            const int revoked = q.numRowsAffected();
            ctx.accounts().sessionsEnded();
            QHttpServerResponse response
                = http::reply(QJsonObject { { QStringLiteral("ok"), true }, { QStringLiteral("revoked"), revoked } });
            ServiceContext::clearSessionCookie(response);
            return response;
        });
}

void routeNotifications(QHttpServer& server, ServiceContext& ctx)
{
    // The reply carries at most the 200 notifications that the helper reads, with no way to ask
    // for older ones.
    routeSignedIn(server, ctx, QStringLiteral("/api/notifications"), Method::Get, [&ctx](const Caller& caller) {
        return http::reply(QJsonObject { { QStringLiteral("notifications"), notifications(ctx, caller.userId) } });
    });
}

void routeMarkRead(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/notifications/mark-read"), Method::Post,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<bool> all = http::flag(body, QStringLiteral("all"), problem);
            const std::optional<QString> id = http::text(body, QStringLiteral("id"), problem, 100);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            // An "all" of false counts as not given, so it needs an id beside it. Past this check
            // the id is present whenever "all" is not true, which the dereference below relies on.
            if (!all.value_or(false) && !id)
                return http::error(Status::BadRequest, QStringLiteral("Say which notifications to mark as read."));
            QSqlQuery q;
            // With both given, "all" wins and the id is ignored. Either way a notification read
            // earlier keeps its first read time: the first statement skips such rows, the second
            // writes their old value back. An id that matches nothing changes no row and is still
            // answered with ok.
            const bool ok = all.value_or(false)
                ? ctx.db().run(q,
                    QStringLiteral("UPDATE notifications SET read_at = ? WHERE user_id = ? AND read_at IS NULL"),
                    { ctx.nowText(), caller.userId })
                : ctx.db().run(q,
                    QStringLiteral(
                        "UPDATE notifications SET read_at = COALESCE(read_at, ?) WHERE user_id = ? AND id = ?"),
                    { ctx.nowText(), caller.userId, *id });
            if (!ok)
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t update your notifications right now."));
            return http::reply(QJsonObject { { QStringLiteral("ok"), true } });
        });
}

// The export's text written to `out`: `data` with the account's notebooks as its "notebooks",
// each read from the database and written out in turn, so that only one is held at a time. The
// text is what writing the whole object at once gives: its keys in order, compact.
bool writeExport(QJsonObject data, Database& db, const QString& userId, QFileDevice& out)
{
    const QString notebooks = QStringLiteral("notebooks");
    // The null only holds the key's place: QJsonObject keeps its keys sorted, so the loop below
    // can tell which ones belong before the notebooks and which after.
    data.insert(notebooks, QJsonValue::Null);
    QJsonObject before;
    QJsonObject after;
    bool past = false;
    // With the export's keys, "devices" to "library" go before, and "notifications", "plan",
    // "profile" and "tasks" after.
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        if (it.key() == notebooks)
            past = true;
        else
            (past ? after : before).insert(it.key(), it.value());
    }
    // Compact, written as {"a":…,"b":…}: each part's braces give way to what joins them.
    QByteArray head = QJsonDocument(before).toJson(QJsonDocument::Compact);
    // Drops the closing brace so that the object stays open: {"a":1} becomes {"a":1,"notebooks":[
    // and an empty {} becomes {"notebooks":[ without the comma.
    head.chop(1);
    head += (before.isEmpty() ? "\"" : ",\"") + notebooks.toUtf8() + "\":[";
    QByteArray tail = QJsonDocument(after).toJson(QJsonDocument::Compact);
    // Closes the array and carries on inside the same object: {"tasks":[]} loses its opening brace
    // and becomes ],"tasks":[]} here. With nothing after the notebooks, the array and the object
    // are simply closed.
    tail = after.isEmpty() ? QByteArrayLiteral("]}") : "]," + tail.mid(1);
    // The && chain keeps the parts in order and stops at the first failed or short write. The
    // flush brings out write errors that buffering would hide, and the seek puts the file back at
    // its start for whoever reads it next.
    return out.write(head) == head.size() && writeNotebooksForExport(db, userId, out) && out.write(tail) == tail.size()
        && out.flush() && out.seek(0);
}

// Works in two stages: the smaller parts are gathered at once on the serving thread, then the
// notebooks are added and the file is written by the work given to answerOffThread. The handler
// returns nothing, so each way out has to pass the responder on, or the request would get no
// answer.
void routeExport(QHttpServer& server, ServiceContext& ctx)
{
    server.route(QStringLiteral("/api/account/export"), Method::Get,
        [&ctx](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const std::optional<Caller> caller = ctx.caller(request);
            const std::optional<Account> account = caller ? ctx.accounts().byId(caller->userId) : std::nullopt;
            if (!account)
                return ctx.unauthorised().write(std::move(responder));
            // Everything the account owns, without secrets: no password hash, session token or
            // authenticator secret. The notebooks, tens of megabytes each, are read and written
            // out off the serving thread, to a file beside the database one at a time, and sent
            // from it: an export of any size holds about one notebook in memory.
            const QJsonObject hub = hubForExport(ctx, caller->userId);
            // Everything that needs ctx is read here. The work below takes along only its own
            // copies of the data, the user id and the folder, and uses the database it is handed;
            // keep ctx out of it, since it runs on another thread.
            QJsonObject data { { QStringLiteral("exportedAt"), ctx.nowText() },
                { QStringLiteral("profile"), profileJson(*account) },
                { QStringLiteral("plan"), QJsonObject { { QStringLiteral("tier"), account->tier } } },
                { QStringLiteral("tasks"), taskListForExport(ctx, caller->userId) },
                { QStringLiteral("focusSessions"), focusSessionListForExport(ctx, caller->userId) },
                { QStringLiteral("habits"), hub.value(QStringLiteral("habits")) },
                { QStringLiteral("exams"), hub.value(QStringLiteral("exams")) },
                { QStringLiteral("library"), libraryForExport(ctx, caller->userId) },
                { QStringLiteral("devices"), devices(ctx, *caller) },
                { QStringLiteral("notifications"), notifications(ctx, caller->userId) } };
            // The lambda is mutable so that the gathered data can be moved on into writeExport
            // instead of being copied.
            ctx.answerOffThread(
                [data = std::move(data), userId = caller->userId, folder = ctx.dataDir()](
                    Database& db) mutable -> http::Reply {
                    // Held by a unique_ptr so that a failure on the way closes the file, and
                    // success passes it on with the reply. Qt replaces the X's with characters
                    // that make the name unique, so exports running at the same time do not share
                    // a file.
                    auto file
                        = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("export-XXXXXX")));
                    // Its name goes at once: the open file is all the reply needs, and nothing is
                    // left behind however the reply ends.
                    if (!file->open() || !QFile::remove(file->fileName())
                        || !writeExport(std::move(data), db, userId, *file))
                        return http::error(
                            Status::InternalServerError, QStringLiteral("Couldn’t prepare your export right now."));
                    // Read and let go on the serving thread.
                    file->moveToThread(nullptr);
                    // The file now belongs to no thread, which lets the serving thread adopt it; a
                    // QObject still tied to this one could not be pulled over from there. The
                    // header makes a browser save the reply under the given name instead of
                    // showing it.
                    return http::JsonFile { std::move(file),
                        { std::pair { QByteArrayLiteral("Content-Disposition"),
                            QByteArrayLiteral("attachment; filename=\"kavori-export.json\"") } } };
                },
                std::move(responder));
        });
}

} // namespace

// Each call registers a different pair of path and method, so their order does not matter. The
// handlers keep a reference to ctx, which must therefore outlive the server's use of these routes.
void installAccountRoutes(QHttpServer& server, ServiceContext& ctx)
{
    routeReadAccount(server, ctx);
    routeEditAccount(server, ctx);
    routePremiumStatus(server, ctx);
    routeListDevices(server, ctx);
    routeReportDevice(server, ctx);
    routeRemoveDevice(server, ctx);
    routeRevokeAllSessions(server, ctx);
    routeNotifications(server, ctx);
    routeMarkRead(server, ctx);
    routeExport(server, ctx);
}

} // namespace kavori::service
