// Task endpoints. Every task carries a revision, its "updatedAt" text: a write that names an older
// one is refused with 409, and a create that repeats a "clientTaskId" returns the task it made
// before instead of a second one.
#include "service/host/DataExport.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <cmath>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

constexpr int maxSubtasks = 50;

// The item routes test the id with this before they query, so a malformed id gets the same 404 as
// an unknown one. The pattern is static so that it is built once.
bool isObjectId(const QString& s)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-fA-F]{24}$"));
    return form.match(s).hasMatch();
}

// One row of the tasks table. The fields a client may set live in doc; identity, revision and the
// deleted mark have their own columns, and wire() joins the two for replies.
struct StoredTask {
    QString id;
    // Empty when the task was created without a "clientTaskId"; the column is then NULL.
    QString clientId;
    QJsonObject doc;
    QString createdAt;
    QString updatedAt;
    // The same moment as updatedAt in milliseconds, from which nextRevision() works out the next
    // one. The two must be set together.
    qint64 updatedMs = 0;
    // True for a tombstone. The lookups below return tombstones too, so their callers must check
    // this before they use the task.
    bool deleted = false;
};

// The task as clients see it. The id and both dates are inserted after doc is copied, so the
// columns win over any key of the same name in doc.
QJsonObject wire(const StoredTask& t)
{
    QJsonObject o = t.doc;
    o.insert(QStringLiteral("_id"), t.id);
    if (!t.clientId.isEmpty())
        o.insert(QStringLiteral("clientTaskId"), t.clientId);
    // A doc without the key still gives clients a definite true or false.
    if (!o.contains(QStringLiteral("completed")))
        o.insert(QStringLiteral("completed"), false);
    o.insert(QStringLiteral("createdAt"), t.createdAt);
    o.insert(QStringLiteral("updatedAt"), t.updatedAt);
    return o;
}

// Steps the query to its next row and reads it, so one call serves a lookup by id and a loop
// serves a list. Returns nothing when there are no more rows.
std::optional<StoredTask> readTask(QSqlQuery& q)
{
    if (!q.next())
        return std::nullopt;
    StoredTask t;
    t.id = q.value(0).toString();
    t.clientId = q.value(1).toString();
    // Text that doesn't parse as a JSON object gives an empty doc, not an error.
    t.doc = QJsonDocument::fromJson(q.value(2).toByteArray()).object();
    t.createdAt = q.value(3).toString();
    t.updatedAt = q.value(4).toString();
    t.updatedMs = q.value(5).toLongLong();
    t.deleted = q.value(6).toBool();
    return t;
}

// readTask() reads these by position, so the order here and its indexes 0 to 6 must change
// together.
constexpr const char* taskColumns = "id, client_id, doc, created_at, updated_at, updated_ms, deleted";

// The account is part of the condition, so another account's task looks the same as one that
// doesn't exist. A query that fails gives nothing as well.
std::optional<StoredTask> taskById(ServiceContext& ctx, const QString& userId, const QString& id)
{
    // Every write to a task reads it first: kept prepared.
    static const QString sql
        = QStringLiteral("SELECT %1 FROM tasks WHERE user_id = ? AND id = ?").arg(QLatin1String(taskColumns));
    const Database::KeptQuery q = ctx.db().runKept(sql, { userId, id });
    if (!q)
        return std::nullopt;
    return readTask(*q);
}

// Finds the task an earlier create made. A tombstone is returned too, which lets the create route
// answer that the task was deleted instead of making it again.
std::optional<StoredTask> taskByClientId(ServiceContext& ctx, const QString& userId, const QString& clientId)
{
    QSqlQuery q;
    if (!ctx.db().run(q,
            QStringLiteral("SELECT %1 FROM tasks WHERE user_id = ? AND client_id = ?").arg(QLatin1String(taskColumns)),
            { userId, clientId }))
        return std::nullopt;
    return readTask(q);
}

// Checks the task fields of a create or an update and copies them into doc. A key sent as null
// clears an optional field. Returns the 400 message, or an empty text when all is well.
QString applyFields(const QJsonObject& body, QJsonObject& doc)
{
    // Collects what the http readers object to and is returned at the end, while the checks made
    // here return at once. Either way doc may already be partly changed, so a caller must not
    // store it after a message.
    QString problem;
    auto textField = [&](const QString& key, qsizetype maxLength) {
        // Only a value that was read is copied. A key missing from the body leaves doc as it was,
        // which is what makes an update partial and lets a create keep its defaults.
        if (const auto v = http::text(body, key, problem, maxLength))
            doc.insert(key, *v);
    };
    auto clearIfNull = [&](const QString& key) {
        // A missing key reads as undefined, not null, so only an explicit null removes the field.
        if (body.value(key).isNull())
            doc.remove(key);
    };

    textField(QStringLiteral("title"), 10000);
    textField(QStringLiteral("project"), 1000);
    textField(QStringLiteral("note"), 50000);
    clearIfNull(QStringLiteral("note"));

    if (const auto p = http::text(body, QStringLiteral("priority"), problem, 20)) {
        // Stored in one spelling: " High " is kept as "high".
        const QString priority = p->trimmed().toLower();
        if (priority != QLatin1String("high") && priority != QLatin1String("medium")
            && priority != QLatin1String("low"))
            return QStringLiteral("“priority” must be high, medium or low.");
        doc.insert(QStringLiteral("priority"), priority);
    }
    // The app stores a due date as the user gave it, so any short text is kept as sent; readers
    // take its first ten characters as the day.
    if (const auto d = http::text(body, QStringLiteral("dueDate"), problem, 64))
        doc.insert(QStringLiteral("dueDate"), *d);
    clearIfNull(QStringLiteral("dueDate"));
    if (const auto r = http::text(body, QStringLiteral("recurrence"), problem, 20)) {
        // Unlike the priority, this must match exactly, so "Daily" is refused. "none" is stored as
        // a value, while null removes the key.
        if (*r != QLatin1String("daily") && *r != QLatin1String("weekly") && *r != QLatin1String("none"))
            return QStringLiteral("“recurrence” must be daily, weekly or none.");
        doc.insert(QStringLiteral("recurrence"), *r);
    }
    clearIfNull(QStringLiteral("recurrence"));
    if (const auto c = http::flag(body, QStringLiteral("completed"), problem))
        doc.insert(QStringLiteral("completed"), *c);
    if (const auto m = http::wholeNumber(body, QStringLiteral("estimatedMinutes"), problem, -1'000'000, 1'000'000))
        doc.insert(QStringLiteral("estimatedMinutes"), *m);
    clearIfNull(QStringLiteral("estimatedMinutes"));
    if (const auto s = http::text(body, QStringLiteral("scheduledAt"), problem, 40)) {
        // Parsed only to check it; the text is stored as the caller wrote it.
        if (!http::parseCloudDate(*s).isValid())
            return QStringLiteral("“scheduledAt” must be a date and time like 2024-05-01T08:30:00.000Z.");
        doc.insert(QStringLiteral("scheduledAt"), *s);
    }
    clearIfNull(QStringLiteral("scheduledAt"));

    // The list is replaced as a whole: an array takes the place of the old one, null removes it, a
    // missing key leaves it alone, and anything else is refused.
    const QJsonValue subtasks = body.value(QStringLiteral("subtasks"));
    if (subtasks.isArray()) {
        const QJsonArray list = subtasks.toArray();
        if (list.size() > maxSubtasks)
            return QStringLiteral("A task can have at most %1 subtasks.").arg(maxSubtasks);
        // An item that isn't an object turns into an empty one here, so it fails the test below.
        // The list is inserted only after all its items pass, and as it was sent, so further keys
        // in a subtask are kept.
        for (const QJsonValue& item : list) {
            const QJsonObject st = item.toObject();
            // A text of its own, so a bad subtask is answered with the one message below and the
            // reader's wording never reaches the shared problem.
            QString stProblem;
            const auto id = http::text(st, QStringLiteral("id"), stProblem, 64);
            const auto title = http::text(st, QStringLiteral("title"), stProblem, 200);
            const auto completed = http::flag(st, QStringLiteral("completed"), stProblem);
            if (!item.isObject() || !stProblem.isEmpty() || !id || id->isEmpty() || !title || !completed)
                return QStringLiteral("Each subtask needs an “id”, a “title” and “completed”.");
        }
        doc.insert(QStringLiteral("subtasks"), list);
    } else if (subtasks.isNull()) {
        doc.remove(QStringLiteral("subtasks"));
    } else if (!subtasks.isUndefined()) {
        return QStringLiteral("“subtasks” must be a list.");
    }

    const QJsonValue pageLink = body.value(QStringLiteral("pageLink"));
    if (pageLink.isObject()) {
        const QJsonObject link = pageLink.toObject();
        QString linkProblem;
        const auto noteId = http::text(link, QStringLiteral("noteId"), linkProblem, 200);
        const auto pageId = http::text(link, QStringLiteral("pageId"), linkProblem, 200);
        const auto page = http::wholeNumber(link, QStringLiteral("page"), linkProblem, 0, 1'000'000);
        if (!linkProblem.isEmpty() || !noteId || !pageId || !page)
            return QStringLiteral("“pageLink” needs “noteId”, “pageId” and “page”.");
        // Rebuilt from the three checked values, so other keys in the sent object are dropped,
        // unlike those of a subtask.
        doc.insert(QStringLiteral("pageLink"),
            QJsonObject { { QStringLiteral("noteId"), *noteId }, { QStringLiteral("pageId"), *pageId },
                { QStringLiteral("page"), *page } });
    } else if (pageLink.isNull()) {
        doc.remove(QStringLiteral("pageLink"));
    } else if (!pageLink.isUndefined()) {
        return QStringLiteral("“pageLink” must be an object.");
    }
    return problem;
}

// The account's change counter as text. Create, update and delete each raise it, so an unchanged
// value tells a client that its list is still current. It reads "0" when there is no row to read.
QString taskVersion(ServiceContext& ctx, const QString& userId)
{
    const Database::KeptQuery q
        = ctx.db().runKept(QStringLiteral("SELECT task_version FROM users WHERE id = ?"), { userId });
    return QString::number(q && q->next() ? q->value(0).toLongLong() : 0);
}

// Call this inside the transaction that writes the task. Otherwise a failure between the two could
// leave a changed task under an old version, or a new version with no change.
bool bumpVersion(ServiceContext& ctx, const QString& userId)
{
    return bool(
        ctx.db().runKept(QStringLiteral("UPDATE users SET task_version = task_version + 1 WHERE id = ?"), { userId }));
}

// A revision always moves forward, even for two writes within one millisecond.
std::pair<qint64, QString> nextRevision(ServiceContext& ctx, qint64 previousMs)
{
    // With a previous value of 1000, a clock at 1000 or set back to 900 gives 1001, and a clock at
    // 5000 gives 5000. Clients compare the text made from this, so a repeated value would hide a
    // change.
    const qint64 ms = std::max(ctx.now().toMSecsSinceEpoch(), previousMs + 1);
    return { ms, http::cloudDate(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)) };
}

// Carries the task as it is stored now, so the caller can merge or retry with the current
// "updatedAt" without reading it again.
QHttpServerResponse conflict(const StoredTask& current)
{
    return http::reply(
        QJsonObject { { QStringLiteral("error"), QStringLiteral("This task was changed on another device.") },
            { QStringLiteral("code"), QStringLiteral("CONFLICT") }, { QStringLiteral("task"), wire(current) } },
        Status::Conflict);
}

QHttpServerResponse notFound()
{
    return http::error(Status::NotFound, QStringLiteral("That task doesn’t exist any more."));
}

// Undoes whatever the open transaction wrote before it answers, so a task write and its version
// bump are dropped together.
QHttpServerResponse storeFailed(ServiceContext& ctx)
{
    ctx.db().rollback();
    return http::error(Status::InternalServerError, QStringLiteral("Couldn’t save the task right now. Try again."));
}

} // namespace

// Uses the same form as the API replies and the same order as the list route. Tombstones are left
// out.
QJsonArray taskListForExport(ServiceContext& ctx, const QString& userId)
{
    QJsonArray list;
    QSqlQuery q;
    ctx.db().run(q,
        QStringLiteral("SELECT %1 FROM tasks WHERE user_id = ? AND deleted = 0 ORDER BY seq")
            .arg(QLatin1String(taskColumns)),
        { userId });
    while (const auto t = readTask(q))
        list.append(wire(*t));
    return list;
}

namespace {

// Registered before "/api/tasks/<id>" so "version" is never taken for an id.
void routeTaskVersion(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/tasks/version"), Method::Get, [&ctx](const Caller& caller) {
        return http::reply(QJsonObject { { QStringLiteral("version"), taskVersion(ctx, caller.userId) } });
    });
}

void routeListTasks(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/tasks"), Method::Get,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            const QUrlQuery query = request.query();
            // Both start as true because toInt() sets them only when the parameter is present; the
            // defaults of 50 and 1 then pass the check. A text such as "abc" sets its flag to
            // false and is refused.
            bool limitOk = true, pageOk = true;
            const int limit = query.hasQueryItem(QStringLiteral("limit"))
                ? query.queryItemValue(QStringLiteral("limit")).toInt(&limitOk)
                : 50;
            const int page = query.hasQueryItem(QStringLiteral("page"))
                ? query.queryItemValue(QStringLiteral("page")).toInt(&pageOk)
                : 1;
            if (!limitOk || !pageOk || limit < 1 || limit > 100 || page < 1 || page > 100000)
                return http::error(
                    Status::BadRequest, QStringLiteral("“limit” must be 1 to 100 and “page” 1 or more."));
            // Counts under the same condition as the page query below, so that the totals match
            // what paging through the list returns.
            const qint64 total
                = ctx.db()
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM tasks WHERE user_id = ? AND deleted = 0"),
                          { caller.userId })
                      .toLongLong();
            QJsonArray tasks;
            QSqlQuery q;
            // The offset skips the earlier pages: page 3 with a limit of 50 starts after 100
            // tasks. A page past the end gives an empty list, not an error.
            ctx.db().run(q,
                QStringLiteral("SELECT %1 FROM tasks WHERE user_id = ? AND deleted = 0 ORDER BY seq LIMIT ? OFFSET ?")
                    .arg(QLatin1String(taskColumns)),
                { caller.userId, limit, qint64(page - 1) * limit });
            while (const auto t = readTask(q))
                tasks.append(wire(*t));
            // Division rounded up: 101 tasks at 50 a page give (101 + 49) / 50 = 3 pages, and no
            // tasks give 49 / 50 = 0.
            const qint64 totalPages = (total + limit - 1) / limit;
            return http::reply(QJsonObject { { QStringLiteral("tasks"), tasks },
                { QStringLiteral("version"), taskVersion(ctx, caller.userId) },
                { QStringLiteral("pagination"),
                    QJsonObject { { QStringLiteral("page"), page }, { QStringLiteral("limit"), limit },
                        { QStringLiteral("total"), total }, { QStringLiteral("totalPages"), totalPages } } } });
        });
}

void routeCreateTask(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(
        server, ctx, QStringLiteral("/api/tasks"), Method::Post, [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<QString> clientId = http::text(body, QStringLiteral("clientTaskId"), problem, 100);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            // The defaults go in first and applyFields() writes over them, so a field the body
            // leaves out keeps its value here.
            QJsonObject doc { { QStringLiteral("title"), QStringLiteral("Untitled") },
                { QStringLiteral("project"), QStringLiteral("Inbox") },
                { QStringLiteral("priority"), QStringLiteral("medium") }, { QStringLiteral("completed"), false } };
            problem = applyFields(body, doc);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);

            // An empty "clientTaskId" counts as none, so such creates are never treated as repeats
            // of each other. The body has been checked by now, so a repeat with bad fields gets
            // 400 and not the earlier task.
            if (clientId && !clientId->isEmpty()) {
                if (const auto existing = taskByClientId(ctx, caller.userId, *clientId)) {
                    if (existing->deleted)
                        return http::error(Status::Gone, QStringLiteral("This task was deleted."));
                    // A repeated create (the reply was lost on the way): the task made the first time.
                    QJsonObject reply { { QStringLiteral("task"), wire(*existing) },
                        { QStringLiteral("duplicate"), true } };
                    // Status 200 and "duplicate" set this apart from the 201 of a new task. The
                    // stored task is returned as it stands, with any later edits, and the fields
                    // of the repeated body are not applied.
                    return http::reply(reply, Status::Ok);
                }
            }
            StoredTask task;
            task.id = http::newObjectId();
            task.clientId = clientId.value_or(QString());
            task.doc = doc;
            // A new task has no earlier revision, so 0 lets the clock decide. Both dates take the
            // same text, so they are equal until the first update.
            const auto [ms, revision] = nextRevision(ctx, 0);
            task.createdAt = revision;
            task.updatedAt = revision;
            task.updatedMs = ms;
            if (!ctx.db().begin())
                return storeFailed(ctx);
            QSqlQuery q;
            // The insert, the version bump and the commit run in this order, and the first to fail
            // skips the rest and rolls back. A missing client id is bound as NULL, not as empty
            // text, and the deleted column is left to its default.
            if (!ctx.db().run(q,
                    QStringLiteral(
                        "INSERT INTO tasks (id, user_id, client_id, doc, created_at, updated_at, updated_ms) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    { task.id, caller.userId,
                        task.clientId.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(task.clientId),
                        QJsonDocument(task.doc).toJson(QJsonDocument::Compact), task.createdAt, task.updatedAt,
                        task.updatedMs })
                || !bumpVersion(ctx, caller.userId) || !ctx.db().commit())
                return storeFailed(ctx);
            return http::reply(QJsonObject { { QStringLiteral("task"), wire(task) } }, Status::Created);
        });
}

void routeReadTask(QHttpServer& server, ServiceContext& ctx)
{
    server.route(
        QStringLiteral("/api/tasks/<arg>"), Method::Get, [&ctx](const QString& id, const QHttpServerRequest& request) {
            const std::optional<Caller> caller = ctx.caller(request);
            if (!caller)
                return ctx.unauthorised();
            // A malformed id, another account's task, an unknown one and a tombstone all end in
            // the same 404, so the reply doesn't tell them apart.
            const std::optional<StoredTask> task = isObjectId(id) ? taskById(ctx, caller->userId, id) : std::nullopt;
            if (!task || task->deleted)
                return notFound();
            return http::reply(QJsonObject { { QStringLiteral("task"), wire(*task) } });
        });
}

void routeUpdateTask(QHttpServer& server, ServiceContext& ctx)
{
    server.route(QStringLiteral("/api/tasks/<arg>"), Method::Patch,
        [&ctx](const QString& id, const QHttpServerRequest& request) {
            // The caller's session, the task and its update in one transaction: a replay sends
            // hundreds of these, and each statement on its own would take the file's locks again.
            if (!ctx.db().beginWrite())
                return storeFailed(ctx);
            // A refusal keeps what the session lookup wrote (an expired session dropped, the
            // last-seen time); a failed write rolls everything back.
            bool open = true;
            // Commits on each early return below: no session, a bad body, an unknown task, a
            // conflict or a bad field. No task row has been written at those points, so only the
            // session lookup's changes are kept.
            const auto close = qScopeGuard([&] {
                if (open)
                    ctx.db().commit();
            });
            // Clears the flag before the rollback, so the guard doesn't go on to commit when the
            // handler returns.
            const auto failed = [&] {
                open = false;
                return storeFailed(ctx);
            };
            // Must come after beginWrite(), since what the lookup writes belongs to this
            // transaction.
            const std::optional<Caller> caller = ctx.caller(request);
            if (!caller)
                return ctx.unauthorised();
            QJsonObject body;
            // Holds a response only when the body was refused. It is moved out because
            // QHttpServerResponse can't be copied.
            if (auto refused = http::readObject(request, body))
                return std::move(*refused);
            QString problem;
            // Optional: a caller that leaves it out overwrites whatever revision is stored.
            const std::optional<QString> expected = http::text(body, QStringLiteral("expectedUpdatedAt"), problem, 64);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            std::optional<StoredTask> task = isObjectId(id) ? taskById(ctx, caller->userId, id) : std::nullopt;
            if (!task || task->deleted)
                return notFound();
            // The texts are compared exactly, so a client must send back "updatedAt" as it
            // received it; the same instant spelled differently is a conflict. The task was read
            // in this transaction, so the check and the update belong together.
            if (expected && *expected != task->updatedAt)
                return conflict(*task);
            // Changes only the copy in memory. If a field is refused the row stays as it was, even
            // where earlier fields were already copied into doc.
            problem = applyFields(body, task->doc);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            // Builds on the revision just read, so the new one differs from it even if the clock
            // hasn't moved.
            const auto [ms, revision] = nextRevision(ctx, task->updatedMs);
            task->updatedMs = ms;
            task->updatedAt = revision;
            // The whole doc is written back, including the fields this request didn't name; they
            // came from the row read above.
            const bool updated = bool(ctx.db().runKept(
                QStringLiteral("UPDATE tasks SET doc = ?, updated_at = ?, updated_ms = ? WHERE id = ? AND user_id = ?"),
                { QJsonDocument(task->doc).toJson(QJsonDocument::Compact), task->updatedAt, task->updatedMs, task->id,
                    caller->userId }));
            if (!updated || !bumpVersion(ctx, caller->userId))
                return failed();
            // From here the handler ends the transaction itself. The flag is cleared before the
            // commit so that the guard doesn't try a second one, whether this one succeeds or
            // fails.
            open = false;
            if (!ctx.db().commit())
                return storeFailed(ctx);
            return http::reply(QJsonObject { { QStringLiteral("task"), wire(*task) } });
        });
}

void routeDeleteTask(QHttpServer& server, ServiceContext& ctx)
{
    server.route(QStringLiteral("/api/tasks/<arg>"), Method::Delete,
        [&ctx](const QString& id, const QHttpServerRequest& request) {
            const std::optional<Caller> caller = ctx.caller(request);
            if (!caller)
                return ctx.unauthorised();
            const QUrlQuery query = request.query();
            std::optional<StoredTask> task = isObjectId(id) ? taskById(ctx, caller->userId, id) : std::nullopt;
            if (!task || task->deleted)
                return notFound();
            // The revision comes in the query string here, not in a body. Full decoding turns
            // escapes such as %3A back into ":", without which an escaped date would not equal the
            // stored text. Leaving the parameter out skips the check.
            if (query.hasQueryItem(QStringLiteral("expectedUpdatedAt"))
                && query.queryItemValue(QStringLiteral("expectedUpdatedAt"), QUrl::FullyDecoded) != task->updatedAt)
                return conflict(*task);
            const auto [ms, revision] = nextRevision(ctx, task->updatedMs);
            // The row stays as a tombstone so a late repeat of its create does not bring the task back.
            if (!ctx.db().begin())
                return storeFailed(ctx);
            QSqlQuery q;
            // The content is emptied but client_id stays, and that is what lets a late create find
            // the row and answer 410. The revision and the version move as for an update, so
            // clients that compare versions notice the deletion.
            if (!ctx.db().run(q,
                    QStringLiteral("UPDATE tasks SET deleted = 1, doc = '{}', updated_at = ?, updated_ms = ? WHERE id "
                                   "= ? AND user_id = ?"),
                    { revision, ms, task->id, caller->userId })
                || !bumpVersion(ctx, caller->userId) || !ctx.db().commit())
                return storeFailed(ctx);
            // Only the id is returned, as the task's content is gone.
            return http::reply(QJsonObject { { QStringLiteral("ok"), true }, { QStringLiteral("_id"), task->id } });
        });
}

} // namespace

// The handlers hold ctx by reference and use it on each request, so it has to live as long as the
// server can call them.
void installTaskRoutes(QHttpServer& server, ServiceContext& ctx)
{
    routeTaskVersion(server, ctx);
    routeListTasks(server, ctx);
    routeCreateTask(server, ctx);
    routeReadTask(server, ctx);
    routeUpdateTask(server, ctx);
    routeDeleteTask(server, ctx);
}

} // namespace kavori::service
