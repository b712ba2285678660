// The records kept beside the task list: habits and exams (the hub, merged item by item), the
// next exam, the day's distractions and the shared preferences.
#include "core/kit/Clock.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/Uuid.h"
#include "core/tasks/HubPayload.h"
#include "service/host/DataExport.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/host/UserDocuments.h"
#include "service/http/EntityTag.h"
#include "service/http/Http.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <functional>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// What a device sends whole: the document it sends carries just as many.
constexpr qsizetype maxHabits = qsizetype(maxHubHabits);
constexpr qsizetype maxExams = qsizetype(maxHubExams);

bool isText(const QJsonValue& v, qsizetype maxLength)
{
    return v.isString() && v.toString().size() <= maxLength;
}

bool isNumber(const QJsonValue& v)
{
    return v.isDouble() && std::isfinite(v.toDouble());
}

// The habits and exams as the service keeps them: known keys only, each checked.
std::optional<QJsonObject> checkedHub(const QJsonObject& body, QString& problem)
{
    const QJsonValue habits = body.value(QStringLiteral("habits"));
    const QJsonValue exams = body.value(QStringLiteral("exams"));
    if (!habits.isArray() || !exams.isArray() || habits.toArray().size() > maxHabits
        || exams.toArray().size() > maxExams) {
        problem = QStringLiteral("The hub needs “habits” and “exams” lists.");
        return std::nullopt;
    }
    QJsonArray keptHabits;
    for (const QJsonValue& h : habits.toArray()) {
        const QJsonObject o = h.toObject();
        if (!h.isObject() || !isText(o.value(QStringLiteral("id")), 100)
            || !isText(o.value(QStringLiteral("title")), 400)) {
            problem = QStringLiteral("Each habit needs an “id” and a “title”.");
            return std::nullopt;
        }
        QJsonArray done;
        for (const QJsonValue& d : o.value(QStringLiteral("done")).toArray()) {
            if (isText(d, 10))
                done.append(d);
        }
        keptHabits.append(QJsonObject { { QStringLiteral("id"), o.value(QStringLiteral("id")) },
            { QStringLiteral("title"), o.value(QStringLiteral("title")) },
            { QStringLiteral("days"),
                o.value(QStringLiteral("days")).isArray() ? o.value(QStringLiteral("days")) : QJsonArray {} },
            { QStringLiteral("auto"),
                isText(o.value(QStringLiteral("auto")), 100) ? o.value(QStringLiteral("auto")) : QString() },
            { QStringLiteral("done"), done },
            { QStringLiteral("updatedAt"),
                isNumber(o.value(QStringLiteral("updatedAt"))) ? o.value(QStringLiteral("updatedAt")) : 0 } });
    }
    QJsonArray keptExams;
    for (const QJsonValue& e : exams.toArray()) {
        const QJsonObject o = e.toObject();
        if (!e.isObject() || !isText(o.value(QStringLiteral("subject")), 400)
            || !isText(o.value(QStringLiteral("date")), 10)) {
            problem = QStringLiteral("Each exam needs a “subject” and a “date”.");
            return std::nullopt;
        }
        QJsonObject kept { { QStringLiteral("subject"), o.value(QStringLiteral("subject")) },
            { QStringLiteral("date"), o.value(QStringLiteral("date")) } };
        for (const char* key : { "goalHours", "since", "updatedAt" }) {
            if (isNumber(o.value(QLatin1String(key))))
                kept.insert(QLatin1String(key), o.value(QLatin1String(key)));
        }
        // The exam's own title ("Biology final"), kept beside the subject it is known by.
        if (isText(o.value(QStringLiteral("title")), 400))
            kept.insert(QStringLiteral("title"), o.value(QStringLiteral("title")));
        // Its own identity, which tells two exams of one subject apart. Anything but a UUID is left
        // out, and the exam is then known by its subject as before.
        if (const std::optional<QUuid> id = parseUuid(o.value(QStringLiteral("id")).toString()))
            kept.insert(QStringLiteral("id"), uuidText(*id));
        keptExams.append(kept);
    }
    return QJsonObject { { QStringLiteral("habits"), keptHabits }, { QStringLiteral("exams"), keptExams } };
}

// The account's items with the device's laid over them by key, the later "updatedAt" winning;
// stored order first, new keys after. An item the device was shown before and no longer sends
// was deleted there: it leaves the account and its key is remembered with the time, so a device
// that has not heard of the deletion yet cannot bring an older copy back. An item the device
// never saw stays.
// keptAnyway: keys of items the device stands for without naming them, which it did not delete.
QJsonArray merged(const QJsonArray& stored, const QJsonArray& incoming, const QSet<QString>& seenByDevice,
    QJsonObject& deletedAt, qint64 nowMs, const std::function<QString(const QJsonObject&)>& keyOf, qsizetype limit,
    const QSet<QString>& keptAnyway = {})
{
    QSet<QString> sent = keptAnyway;
    for (const QJsonValue& v : incoming)
        sent.insert(keyOf(v.toObject()));
    QList<QJsonObject> items;
    QHash<QString, qsizetype> at;
    for (const QJsonValue& v : stored) {
        const QString key = keyOf(v.toObject());
        if (seenByDevice.contains(key) && !sent.contains(key)) {
            deletedAt.insert(key, nowMs);
            continue;
        }
        at.insert(key, items.size());
        items.append(v.toObject());
    }
    for (const QJsonValue& v : incoming) {
        const QJsonObject item = v.toObject();
        const QString key = keyOf(item);
        const double updatedAt = item.value(QStringLiteral("updatedAt")).toDouble();
        if (const auto found = at.constFind(key); found != at.constEnd()) {
            QJsonObject& current = items[*found];
            if (updatedAt >= current.value(QStringLiteral("updatedAt")).toDouble())
                current = item;
        } else if (deletedAt.contains(key) && updatedAt <= deletedAt.value(key).toDouble()) {
            continue; // a copy from before its deletion
        } else if (items.size() < limit) {
            deletedAt.remove(key);
            at.insert(key, items.size());
            items.append(item);
        }
    }
    QJsonArray result;
    for (const QJsonObject& item : items)
        result.append(item);
    return result;
}

QString habitKey(const QJsonObject& o)
{
    return o.value(QStringLiteral("id")).toString();
}

QString examSubjectKey(const QJsonObject& o)
{
    return o.value(QStringLiteral("subject")).toString().trimmed().toLower();
}

// An exam is known by its own identity; one without (from a device that does not send it, or
// stored before devices did) by its subject.
QString examKey(const QJsonObject& o)
{
    const QString id = o.value(QStringLiteral("id")).toString();
    return id.isEmpty() ? examSubjectKey(o) : QStringLiteral("id:") + id;
}

// The incoming exams and the account's, made to agree on identity before they are merged by it:
// - an exam the account holds without identity takes the identity of the first incoming exam of
//   its subject that the account does not know, so it is not kept twice;
// - an incoming exam without identity, or with the one a device derives from its subject alone,
//   is the account's first exam of that subject, and stands for all of them: such a device shows
//   only one exam per subject and must not delete the others by leaving them out.
struct AgreedExams {
    QJsonArray stored;
    QJsonArray incoming;
    QSet<QString> keptAnyway;
};

AgreedExams agreedExams(const QJsonArray& storedExams, const QJsonArray& incomingExams)
{
    QList<QJsonObject> stored;
    QSet<QString> storedIds;
    for (const QJsonValue& v : storedExams) {
        stored.append(v.toObject());
        storedIds.insert(stored.constLast().value(QStringLiteral("id")).toString());
    }
    AgreedExams agreed;
    // The account's exams an incoming one names by identity are its own.
    QSet<qsizetype> claimed;
    for (const QJsonValue& v : incomingExams) {
        const QString id = v.toObject().value(QStringLiteral("id")).toString();
        for (qsizetype i = 0; !id.isEmpty() && i < stored.size(); ++i) {
            if (stored[i].value(QStringLiteral("id")).toString() == id)
                claimed.insert(i);
        }
    }
    const auto firstOfSubject = [&](const QString& subject, bool withoutIdOnly) -> qsizetype {
        for (qsizetype i = 0; i < stored.size(); ++i) {
            if (claimed.contains(i) || examSubjectKey(stored[i]) != subject)
                continue;
            if (withoutIdOnly && stored[i].contains(QStringLiteral("id")))
                continue;
            return i;
        }
        return -1;
    };
    for (const QJsonValue& v : incomingExams) {
        QJsonObject exam = v.toObject();
        const QString id = exam.value(QStringLiteral("id")).toString();
        const QString subject = examSubjectKey(exam);
        if (!id.isEmpty() && storedIds.contains(id)) {
            agreed.incoming.append(exam);
            continue;
        }
        const bool standIn = !id.isEmpty() && id == uuidText(stableCloudUUID(QStringLiteral("exam:") + subject));
        if (id.isEmpty() || standIn) {
            if (const qsizetype at = firstOfSubject(subject, false); at >= 0) {
                claimed.insert(at);
                const QString storedId = stored[at].value(QStringLiteral("id")).toString();
                if (!storedId.isEmpty())
                    exam.insert(QStringLiteral("id"), storedId);
                else if (standIn)
                    stored[at].insert(QStringLiteral("id"), id);
                if (id.isEmpty()) {
                    for (const QJsonObject& other : stored) {
                        if (examSubjectKey(other) == subject)
                            agreed.keptAnyway.insert(examKey(other));
                    }
                }
            }
        } else if (const qsizetype at = firstOfSubject(subject, true); at >= 0) {
            claimed.insert(at);
            stored[at].insert(QStringLiteral("id"), id);
        }
        agreed.incoming.append(exam);
    }
    for (const QJsonObject& exam : stored)
        agreed.stored.append(exam);
    return agreed;
}

// Which items each signed-in device has been shown, so a missing one can be told apart from a
// deletion there.
QString seenDocument(const Caller& caller)
{
    return QStringLiteral("hub-seen:") + caller.sessionId;
}

QSet<QString> seenKeys(ServiceContext& ctx, const Caller& caller, const QString& list)
{
    QSet<QString> keys;
    const std::optional<QJsonObject> seen = userdocs::read(ctx, caller.userId, seenDocument(caller));
    if (seen) {
        for (const QJsonValue& v : seen->value(list).toArray())
            keys.insert(v.toString());
    }
    return keys;
}

void rememberShown(ServiceContext& ctx, const Caller& caller, const QJsonObject& hub)
{
    QJsonArray habits, exams;
    for (const QJsonValue& v : hub.value(QStringLiteral("habits")).toArray())
        habits.append(habitKey(v.toObject()));
    for (const QJsonValue& v : hub.value(QStringLiteral("exams")).toArray())
        exams.append(examKey(v.toObject()));
    const QJsonObject shown { { QStringLiteral("habits"), habits }, { QStringLiteral("exams"), exams } };
    // A device that is shown what it was shown before (every quiet read) writes nothing.
    if (userdocs::read(ctx, caller.userId, seenDocument(caller)) != shown)
        userdocs::write(ctx, caller.userId, seenDocument(caller), shown);
}

// The tag of the account's habits and exams as stored: a device holding that copy reads it
// again as a 304 without a body.
QByteArray hubTag(const Caller& caller, const QJsonObject& hub)
{
    return EntityTag()
        .add(caller.userId)
        .add(QByteArrayView("hub"))
        .add(QByteArrayView(QJsonDocument(hub).toJson(QJsonDocument::Compact)))
        .result();
}

QJsonObject defaultPreferences()
{
    return QJsonObject { { QStringLiteral("weeklyFocusGoal"), 300 },
        { QStringLiteral("timezone"), QStringLiteral("UTC") }, { QStringLiteral("todayLayout"), QJsonObject {} } };
}

} // namespace

// The account's habits and exams as the hub holds them, for the export.
QJsonObject hubForExport(ServiceContext& ctx, const QString& userId)
{
    return userdocs::read(ctx, userId, QStringLiteral("hub"))
        .value_or(
            QJsonObject { { QStringLiteral("habits"), QJsonArray {} }, { QStringLiteral("exams"), QJsonArray {} } });
}

namespace {

// With If-None-Match naming the copy held, a 304. Either way the caller has now been shown the
// lists, which is what tells a later deletion on that device from an item it never saw.
void routeReadHub(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/hub"), Method::Get,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            const QJsonObject hub = userdocs::read(ctx, caller.userId, QStringLiteral("hub"))
                                        .value_or(QJsonObject { { QStringLiteral("habits"), QJsonArray {} },
                                            { QStringLiteral("exams"), QJsonArray {} } });
            rememberShown(ctx, caller, hub);
            return EntityTag::reply(request, hubTag(caller, hub), QJsonObject { { QStringLiteral("hub"), hub } });
        });
}

// Merged into what the account has: of two copies of one item the later "updatedAt" wins, and
// a device removes only items it was shown before (a device that never saw one keeps it).
void routeMergeHub(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(
        server, ctx, QStringLiteral("/api/hub"), Method::Put, [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<QJsonObject> incoming = checkedHub(body, problem);
            if (!incoming)
                return http::error(Status::BadRequest, problem);
            const QJsonObject stored
                = userdocs::read(ctx, caller.userId, QStringLiteral("hub")).value_or(QJsonObject {});
            const QJsonObject deletions
                = userdocs::read(ctx, caller.userId, QStringLiteral("hub-deleted")).value_or(QJsonObject {});
            QJsonObject deletedHabits = deletions.value(QStringLiteral("habits")).toObject();
            QJsonObject deletedExams = deletions.value(QStringLiteral("exams")).toObject();
            const qint64 nowMs = qint64(ctx.clock().now().unixMs());
            const AgreedExams exams = agreedExams(
                stored.value(QStringLiteral("exams")).toArray(), incoming->value(QStringLiteral("exams")).toArray());
            const QJsonObject hub { { QStringLiteral("habits"),
                                        merged(stored.value(QStringLiteral("habits")).toArray(),
                                            incoming->value(QStringLiteral("habits")).toArray(),
                                            seenKeys(ctx, caller, QStringLiteral("habits")), deletedHabits, nowMs,
                                            habitKey, maxHabits) },
                { QStringLiteral("exams"),
                    merged(exams.stored, exams.incoming, seenKeys(ctx, caller, QStringLiteral("exams")), deletedExams,
                        nowMs, examKey, maxExams, exams.keptAnyway) } };
            if (!userdocs::write(ctx, caller.userId, QStringLiteral("hub-deleted"),
                    QJsonObject {
                        { QStringLiteral("habits"), deletedHabits }, { QStringLiteral("exams"), deletedExams } }))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t save habits and exams right now."));
            if (!userdocs::write(ctx, caller.userId, QStringLiteral("hub"), hub))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t save habits and exams right now."));
            rememberShown(ctx, caller, hub);
            return EntityTag::tagged(http::reply(QJsonObject { { QStringLiteral("hub"), hub } }), hubTag(caller, hub));
        });
}

void routeReadExam(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/today/exam"), Method::Get, [&ctx](const Caller& caller) {
        const std::optional<QJsonObject> exam = userdocs::read(ctx, caller.userId, QStringLiteral("today-exam"));
        return http::reply(QJsonObject { { QStringLiteral("exam"), exam ? QJsonValue(*exam) : QJsonValue() } });
    });
}

void routeWriteExam(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/today/exam"), Method::Put,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<QString> title = http::text(body, QStringLiteral("title"), problem, 400);
            const std::optional<QString> date = http::text(body, QStringLiteral("date"), problem, 10);
            const std::optional<qint64> goal = http::wholeNumber(body, QStringLiteral("goalHours"), problem, 1, 500);
            const std::optional<QString> since = http::text(body, QStringLiteral("since"), problem, 40);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            if (!title || title->isEmpty() || !date || QDate::fromString(*date, Qt::ISODate).isNull())
                return http::error(Status::BadRequest, QStringLiteral("The exam needs a “title” and a “date”."));
            QJsonObject exam { { QStringLiteral("title"), *title }, { QStringLiteral("date"), *date },
                { QStringLiteral("goalHours"), goal.value_or(20) } };
            if (since)
                exam.insert(QStringLiteral("since"), *since);
            if (!userdocs::write(ctx, caller.userId, QStringLiteral("today-exam"), exam))
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t save the exam right now."));
            return http::reply(QJsonObject { { QStringLiteral("exam"), exam } });
        });
}

void routeAddDistraction(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/today/distractions"), Method::Post,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<qint64> at
                = http::wholeNumber(body, QStringLiteral("at"), problem, 0, std::numeric_limits<qint64>::max() / 2);
            const std::optional<QString> reason = http::text(body, QStringLiteral("reason"), problem, 200);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            if (!reason || reason->trimmed().isEmpty())
                return http::error(Status::BadRequest, QStringLiteral("A distraction needs a “reason”."));
            QSqlQuery q;
            if (!ctx.db().run(q, QStringLiteral("INSERT INTO distractions (user_id, at_ms, reason) VALUES (?, ?, ?)"),
                    { caller.userId, at.value_or(ctx.now().toMSecsSinceEpoch()), *reason }))
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t save that right now."));
            return http::reply(QJsonObject { { QStringLiteral("ok"), true } }, Status::Created);
        });
}

// The day's distractions (UTC day, or ?timezone=).
void routeListDistractions(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/today/distractions"), Method::Get,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            const QString zoneName = request.query().queryItemValue(QStringLiteral("timezone"), QUrl::FullyDecoded);
            const QTimeZone zone
                = zoneName.isEmpty() ? QTimeZone(QByteArrayLiteral("UTC")) : QTimeZone(zoneName.toUtf8());
            if (!zone.isValid())
                return http::error(Status::BadRequest, QStringLiteral("Unknown time zone."));
            const QDate today = ctx.now().toTimeZone(zone).date();
            const qint64 from = QDateTime(today, QTime(0, 0), zone).toMSecsSinceEpoch();
            QJsonArray list;
            QSqlQuery q;
            ctx.db().run(q,
                QStringLiteral(
                    "SELECT at_ms, reason FROM distractions WHERE user_id = ? AND at_ms >= ? ORDER BY at_ms"),
                { caller.userId, from });
            while (q.next())
                list.append(QJsonObject { { QStringLiteral("at"), q.value(0).toLongLong() },
                    { QStringLiteral("reason"), q.value(1).toString() } });
            return http::reply(QJsonObject { { QStringLiteral("distractions"), list } });
        });
}

void routeReadPreferences(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/preferences"), Method::Get, [&ctx](const Caller& caller) {
        return http::reply(
            userdocs::read(ctx, caller.userId, QStringLiteral("preferences")).value_or(defaultPreferences()));
    });
}

void routeEditPreferences(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/preferences"), Method::Patch,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<qint64> goal
                = http::wholeNumber(body, QStringLiteral("weeklyFocusGoal"), problem, 50, 7000);
            const std::optional<QString> zoneName = http::text(body, QStringLiteral("timezone"), problem, 100);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            if (zoneName && !QTimeZone(zoneName->toUtf8()).isValid())
                return http::error(Status::BadRequest, QStringLiteral("Unknown time zone."));
            const QJsonValue layout = body.value(QStringLiteral("todayLayout"));
            if (!layout.isUndefined() && !layout.isObject())
                return http::error(Status::BadRequest, QStringLiteral("“todayLayout” must be an object."));
            const QJsonValue note = layout.toObject().value(QStringLiteral("note"));
            if (!note.isUndefined() && !isText(note, 2000))
                return http::error(Status::BadRequest, QStringLiteral("The note to self is too long."));
            const std::optional<QString> device = http::text(body, QStringLiteral("deviceId"), problem, 100);
            const QJsonValue changed = body.value(QStringLiteral("changedAtMs"));
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            if (!changed.isUndefined() && !(changed.isDouble() && std::isfinite(changed.toDouble())))
                return http::error(Status::BadRequest, QStringLiteral("“changedAtMs” must be a number."));
            // A change sent late (made offline) carries its own time; a clock that ran ahead cannot
            // place it after its arrival, and without one the arrival is its time.
            const double arrived = double(ctx.now().toMSecsSinceEpoch());
            const double changedAtMs = changed.isDouble() ? std::clamp(changed.toDouble(), 0.0, arrived) : arrived;
            QJsonObject stored
                = userdocs::read(ctx, caller.userId, QStringLiteral("preferences")).value_or(defaultPreferences());
            // Another device changed them later: that change stands, and the answer tells the
            // sender. A device's own later change always replaces its earlier one.
            if (const QJsonValue held = stored.value(QStringLiteral("changedAtMs")); held.isDouble()
                && held.toDouble() > changedAtMs
                && (!device || stored.value(QStringLiteral("changedBy")).toString() != *device))
                return http::reply(stored);
            stored.insert(QStringLiteral("changedAtMs"), changedAtMs);
            if (device)
                stored.insert(QStringLiteral("changedBy"), *device);
            else
                stored.remove(QStringLiteral("changedBy"));
            if (goal)
                stored.insert(QStringLiteral("weeklyFocusGoal"), *goal);
            if (zoneName)
                stored.insert(QStringLiteral("timezone"), *zoneName);
            if (layout.isObject())
                stored.insert(QStringLiteral("todayLayout"), layout);
            if (!userdocs::write(ctx, caller.userId, QStringLiteral("preferences"), stored))
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t save preferences right now."));
            return http::reply(stored);
        });
}

} // namespace

void installHubRoutes(QHttpServer& server, ServiceContext& ctx)
{
    userdocs::ensureTable(ctx);
    {
        QSqlQuery q;
        ctx.db().run(q,
            QStringLiteral("CREATE TABLE IF NOT EXISTS distractions (seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id "
                           "TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE, at_ms INTEGER NOT NULL, reason TEXT "
                           "NOT NULL)"));
    }
    routeReadHub(server, ctx);
    routeMergeHub(server, ctx);
    routeReadExam(server, ctx);
    routeWriteExam(server, ctx);
    routeAddDistraction(server, ctx);
    routeListDistractions(server, ctx);
    routeReadPreferences(server, ctx);
    routeEditPreferences(server, ctx);
}

} // namespace kavori::service
