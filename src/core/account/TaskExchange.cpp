#include "TaskExchange.h"

#include "HistorySync.h"
#include "TaskListRead.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/RecordConversion.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/workspace/ReceiptText.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace kavori {

namespace {

struct BuiltRequest {
    QByteArray method;
    QString path;
    std::optional<QJsonObject> body;
};

// The service id an update or delete goes to: the write's own, else its local task's.
std::optional<QString> serviceIdFor(const PendingWrite& w, const std::vector<FocusTask>& tasks)
{
    if (w.remoteTaskID)
        return w.remoteTaskID;
    if (!w.taskID)
        return std::nullopt;
    const auto it = std::find_if(tasks.begin(), tasks.end(), [&](const FocusTask& t) { return t.id == *w.taskID; });
    if (it == tasks.end())
        return std::nullopt;
    return it->remoteID;
}

// The fields a create and an edit of a task both carry when the write sets them. A create leaves
// out an empty note and an empty step list (the service's defaults); an edit sends them, as they
// clear what the task held.
void writeTaskFields(QJsonObject& body, const PendingWrite& w, bool leaveOutEmpty)
{
    if (w.note && !(leaveOutEmpty && w.note->isEmpty()))
        body.insert(QStringLiteral("note"), *w.note);
    if (w.dueDate)
        body.insert(QStringLiteral("dueDate"), *w.dueDate);
    if (w.estimatedMinutes)
        body.insert(QStringLiteral("estimatedMinutes"), *w.estimatedMinutes);
    if (w.subtasks && !(leaveOutEmpty && w.subtasks->empty()))
        body.insert(QStringLiteral("subtasks"), encodeSubtasksPayload(*w.subtasks));
    if (w.scheduledAt)
        body.insert(QStringLiteral("scheduledAt"), cloudDate(*w.scheduledAt));
    if (w.pageLink)
        body.insert(QStringLiteral("pageLink"), encodePageLinkPayload(*w.pageLink));
    if (w.recurrence)
        body.insert(QStringLiteral("recurrence"), *w.recurrence);
}

std::optional<BuiltRequest> buildRequest(const PendingWrite& w, const std::vector<FocusTask>& tasks)
{
    switch (w.kind) {
    case PendingWriteKind::createTask:
        return BuiltRequest { "POST", QStringLiteral("/api/tasks"), TaskExchange::createBody(w) };
    case PendingWriteKind::updateTask: {
        const std::optional<QString> id = serviceIdFor(w, tasks);
        const std::optional<QString> path = id ? CloudAPI::objectPath(QStringLiteral("/api/tasks"), *id) : std::nullopt;
        if (!path)
            return std::nullopt;
        return BuiltRequest { "PATCH", *path, TaskExchange::updateBody(w) };
    }
    case PendingWriteKind::deleteTask: {
        const std::optional<QString> id = serviceIdFor(w, tasks);
        const std::optional<QString> objectPath
            = id ? CloudAPI::objectPath(QStringLiteral("/api/tasks"), *id) : std::nullopt;
        if (!objectPath)
            return std::nullopt;
        QString path = *objectPath;
        if (w.expectedUpdatedAt) {
            // "&", "=" and "+" are escaped too, so the version always reads back as sent.
            path += QStringLiteral("?expectedUpdatedAt=")
                + QString::fromLatin1(QUrl::toPercentEncoding(*w.expectedUpdatedAt, "!$'()*,;:@/?"));
        }
        return BuiltRequest { "DELETE", path, std::nullopt };
    }
    case PendingWriteKind::saveSession: {
        if (!w.sessionStartedAt || !w.sessionEndedAt)
            return std::nullopt;
        QJsonObject body { { QStringLiteral("startedAt"), cloudDate(*w.sessionStartedAt) },
            { QStringLiteral("endedAt"), cloudDate(*w.sessionEndedAt) },
            { QStringLiteral("clientSessionId"), uuidText(w.id) } };
        if (w.remoteTaskID)
            body.insert(QStringLiteral("taskId"), *w.remoteTaskID);
        if (w.sessionNote)
            body.insert(QStringLiteral("note"), *w.sessionNote);
        // Beside the note, the round's task and subject: a service that keeps them hands them to
        // every device, so a round is filed under its subject wherever it is shown.
        if (w.sessionTaskTitle)
            body.insert(QStringLiteral("taskTitle"), *w.sessionTaskTitle);
        if (w.sessionSubject)
            body.insert(QStringLiteral("subject"), text::prefixCharacters(*w.sessionSubject, 200));
        return BuiltRequest { "POST", QStringLiteral("/api/focus-sessions"), body };
    }
    }
    return std::nullopt;
}

enum class WriteFate { done, kept };

// The service ids and local ids of the tasks whose delete is queued.
struct QueuedDeletes {
    QSet<QString> remote;
    QSet<QUuid> local;

    explicit QueuedDeletes(const std::vector<PendingWrite>& queue)
    {
        for (const PendingWrite& w : queue) {
            if (w.kind != PendingWriteKind::deleteTask)
                continue;
            if (w.remoteTaskID) {
                remote.insert(*w.remoteTaskID);
                local.insert(stableCloudUUID(*w.remoteTaskID));
            }
            if (w.taskID)
                local.insert(*w.taskID);
        }
    }
    bool covers(const PendingWrite& w) const
    {
        return (w.remoteTaskID && remote.contains(*w.remoteTaskID)) || (w.taskID && local.contains(*w.taskID));
    }
};

// A retried update that the service already applied: its reply was lost, so the retry still
// carries the version from before it, and the service refuses it with its current copy, which
// holds exactly what the update sets.
bool alreadyApplied(const QJsonObject& sent, const std::optional<QJsonObject>& refusal)
{
    if (!refusal)
        return false;
    const QJsonValue task = refusal->value(QStringLiteral("task"));
    if (!task.isObject())
        return false;
    const QJsonObject held = task.toObject();
    bool any = false;
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        if (it.key() == QLatin1String("expectedUpdatedAt"))
            continue;
        any = true;
        const QJsonValue mine = it.value();
        const QJsonValue theirs = held.value(it.key());
        if (mine == theirs)
            continue;
        if (it.key() == QLatin1String("note") && mine.toString().isEmpty() && theirs.isUndefined())
            continue;
        if (it.key() == QLatin1String("scheduledAt") && mine.isString() && theirs.isString()) {
            const std::optional<Instant> a = parseCloudDate(mine.toString());
            const std::optional<Instant> b = parseCloudDate(theirs.toString());
            if (a && b && a->seconds == b->seconds)
                continue;
        }
        return false;
    }
    return any && held.value(QStringLiteral("updatedAt")).isString();
}

// QNetworkAccessManager's connections to one host over HTTP/1.1.
constexpr size_t replayConnections = 6;

// The queue split into lanes, each the writes to one task (or one round without a task) in queue
// order, the lanes in the order of their first write. Writes that name the same task by its local
// id or its service id share a lane.
std::vector<std::vector<size_t>> replayLanes(
    const std::vector<PendingWrite>& queue, const std::vector<FocusTask>& tasks)
{
    QHash<QUuid, QString> serviceIds;
    for (const FocusTask& t : tasks) {
        if (t.remoteID)
            serviceIds.insert(t.id, *t.remoteID);
    }
    std::vector<size_t> parent(queue.size());
    for (size_t i = 0; i < parent.size(); ++i)
        parent[i] = i;
    const auto root = [&](size_t i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    QHash<QString, size_t> firstWith;
    const auto join = [&](size_t i, const QString& key) {
        const auto found = firstWith.constFind(key);
        if (found == firstWith.constEnd()) {
            firstWith.insert(key, i);
            return;
        }
        const size_t a = root(*found), b = root(i);
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    };
    const auto joinService = [&](size_t i, const QString& id) {
        join(i, QLatin1Char('r') + id);
        join(i, QLatin1Char('l') + uuidText(stableCloudUUID(id)));
    };
    for (size_t i = 0; i < queue.size(); ++i) {
        const PendingWrite& w = queue[i];
        if (w.taskID) {
            join(i, QLatin1Char('l') + uuidText(*w.taskID));
            if (const auto id = serviceIds.constFind(*w.taskID); id != serviceIds.constEnd())
                joinService(i, *id);
        }
        if (w.remoteTaskID)
            joinService(i, *w.remoteTaskID);
    }
    std::vector<std::vector<size_t>> lanes;
    QHash<size_t, size_t> laneOf;
    for (size_t i = 0; i < queue.size(); ++i) {
        const size_t r = root(i);
        auto lane = laneOf.constFind(r);
        if (lane == laneOf.constEnd()) {
            lane = laneOf.insert(r, lanes.size());
            lanes.emplace_back();
        }
        lanes[*lane].push_back(i);
    }
    return lanes;
}

} // namespace

// What one replay holds while its writes are under way.
struct TaskExchange::Replay {
    Replay(Workspace& workspace, SessionTicket ticket)
        : workspace(workspace)
        , ticket(std::move(ticket))
        , original(workspace.data().pending)
        , working(original)
        , fate(working.size(), WriteFate::kept)
        , created(working.size())
    {
    }

    Workspace& workspace;
    SessionTicket ticket;
    const std::vector<PendingWrite> original;
    std::vector<PendingWrite> working;
    // Kept until its write is sent and answered (or found to need no sending).
    std::vector<WriteFate> fate;
    // What a create's reply taught, for carrying an edit merged into it meanwhile.
    std::vector<std::optional<FocusTask>> created;
    // Per service id, the versions a task's answered updates replaced and the one they left: a
    // write queued meanwhile against a replaced version was made on top of what was sent.
    QHash<QString, QSet<QString>> replacedVersions;
    QHash<QString, QString> latestVersion;
    // Where each task sits, by service id and by local id (the first of each), so a reply finds
    // its task without reading the whole list. Update replies move no task and rename none; a
    // create's reply or any change the workspace announces meanwhile has the places read again.
    QHash<QString, size_t> placeByService;
    QHash<QUuid, size_t> placeByLocal;
    bool placesStale = true;
    // Tasks made here whose create the service answered "gone": an earlier try whose reply was
    // lost made the task, and another device deleted it before this one learnt its id.
    QSet<QUuid> deletedElsewhere;
    // A write the service could not take now: nothing more is started this pass.
    bool stopped = false;
    // The session went or signed out: the queue stays as last saved (or was cleared).
    bool ended = false;

    std::optional<size_t> placeOf(const QString& serviceID, const std::optional<QUuid>& localID)
    {
        const auto& tasks = workspace.data().tasks;
        if (placesStale) {
            placeByService.clear();
            placeByLocal.clear();
            // Read backwards: a later insert replaces, so the first of each stays.
            for (size_t at = tasks.size(); at-- > 0;) {
                if (tasks[at].remoteID)
                    placeByService.insert(*tasks[at].remoteID, at);
                placeByLocal.insert(tasks[at].id, at);
            }
            placesStale = false;
        }
        std::optional<size_t> found;
        if (const auto it = placeByService.constFind(serviceID); it != placeByService.constEnd())
            found = *it;
        if (localID) {
            if (const auto it = placeByLocal.constFind(*localID); it != placeByLocal.constEnd())
                found = found ? std::min(*found, *it) : *it;
        }
        return found;
    }
};

// What the pages of one task list read brought.
struct TaskExchange::TaskPages {
    std::vector<FocusTask> tasks;
    // Service ids by the client id of the create that made them.
    QHash<QUuid, QString> madeBy;
    // The whole list, as it stood at one moment, was read; otherwise tasks not read keep their
    // local copies.
    bool complete = true;
    // The list's version the read stands for, when the read tells it.
    std::optional<QString> version;
    // The session ended or changed while the pages were read: nothing is merged.
    bool dropped = false;
};

TaskExchange::TaskExchange(CloudAPI& api, Workspace& workspace, SessionLink link, QObject* parent)
    : QObject(parent)
    , m_api(api)
    , m_workspace(workspace)
    , m_link(std::move(link))
{
}

TaskExchange::~TaskExchange() = default;

void TaskExchange::forget()
{
    m_settledQueue.reset();
    m_createsInDoubt.clear();
}

QJsonObject TaskExchange::createBody(const PendingWrite& w)
{
    QJsonObject body { { QStringLiteral("title"), w.title.value_or(QStringLiteral("Untitled")) },
        { QStringLiteral("project"), w.project.value_or(QStringLiteral("Inbox")) },
        { QStringLiteral("priority"), serverPriority(w.priority) },
        { QStringLiteral("clientTaskId"), uuidText(w.id) } };
    writeTaskFields(body, w, true);
    return body;
}

QJsonObject TaskExchange::updateBody(const PendingWrite& w)
{
    QJsonObject body;
    if (w.completed)
        body.insert(QStringLiteral("completed"), *w.completed);
    if (w.title)
        body.insert(QStringLiteral("title"), *w.title);
    if (w.project)
        body.insert(QStringLiteral("project"), *w.project);
    if (w.priority)
        body.insert(QStringLiteral("priority"), serverPriority(w.priority));
    writeTaskFields(body, w, false);
    if (w.expectedUpdatedAt)
        body.insert(QStringLiteral("expectedUpdatedAt"), *w.expectedUpdatedAt);
    return body;
}

void TaskExchange::saveOwn(const std::function<void()>& save)
{
    if (ownSave)
        ownSave(save);
    else
        save();
}

// --- offline write replay ------------------------------------------------------------------------

QCoro::Task<> TaskExchange::settleDroppedCreates(std::stop_token stop)
{
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const QList<PendingWrite> inDoubt = m_createsInDoubt.values();
    for (const PendingWrite& create : inDoubt) {
        const auto& pending = m_workspace.data().pending;
        const auto& tasks = m_workspace.data().tasks;
        const bool stillQueued
            = std::any_of(pending.begin(), pending.end(), [&](const PendingWrite& w) { return w.id == create.id; });
        const bool taskKept = create.taskID
            && std::any_of(tasks.begin(), tasks.end(), [&](const FocusTask& t) { return t.id == *create.taskID; });
        if (stillQueued || taskKept) {
            if (!stillQueued)
                m_createsInDoubt.remove(create.id); // the task lives on: the replay owns it again
            continue;
        }
        // The create repeats with its client id, so the service answers with the task it may
        // already hold (or makes it); then that task is deleted.
        const CloudResult<QJsonValue> reply
            = co_await m_api.json(QStringLiteral("/api/tasks"), "POST", createBody(create), stop);
        if (!ticket.valid())
            co_return;
        if (!reply) {
            if (classifyWriteFailure(reply.error()) == WriteOutcome::retryLater)
                co_return; // still in doubt: the next pass tries again
            m_createsInDoubt.remove(create.id);
            continue;
        }
        const QJsonObject object = reply->toObject();
        const QJsonObject taskObject = object.value(QStringLiteral("task")).isObject()
            ? object.value(QStringLiteral("task")).toObject()
            : object;
        const CloudResult<FocusTask> task = parseCloudTask(taskObject);
        const std::optional<QString> path = task && task.value().remoteID
            ? CloudAPI::objectPath(QStringLiteral("/api/tasks"), *task.value().remoteID)
            : std::nullopt;
        if (!path) {
            m_createsInDoubt.remove(create.id);
            continue;
        }
        const CloudResult<QJsonValue> removed = co_await m_api.json(*path, "DELETE", std::nullopt, stop);
        if (!ticket.valid())
            co_return;
        if (!removed && classifyWriteFailure(removed.error()) == WriteOutcome::retryLater)
            co_return;
        m_createsInDoubt.remove(create.id);
    }
}

QCoro::Task<bool> TaskExchange::replayQueue(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    co_await settleDroppedCreates(stop);
    if (alive.expired())
        co_return false;
    // What the replies bring (versions, service ids) reaches the screens once, however the replay
    // ends, instead of once per reply; an edit made meanwhile still notifies at once.
    const auto announce = qScopeGuard([workspace = QPointer<Workspace>(&m_workspace)] {
        if (workspace)
            workspace->announceQuietEdits();
    });
    Replay replay(m_workspace, SessionTicket::take(m_link, m_alive));
    const QMetaObject::Connection watching
        = connect(&m_workspace, &Workspace::dataChanged, this, [&replay] { replay.placesStale = true; });
    const auto unwatch = qScopeGuard([watching] { QObject::disconnect(watching); });

    // Writes to different tasks go side by side, each task's own one after another in queue
    // order: a lane at a time per connection the network keeps open to the service.
    const std::vector<std::vector<size_t>> lanes = replayLanes(replay.working, m_workspace.data().tasks);
    size_t nextLane = 0;
    auto runLanes = [&]() -> QCoro::Task<> {
        while (nextLane < lanes.size() && !replay.stopped && !replay.ended) {
            for (const size_t i : lanes[nextLane++]) {
                if (replay.stopped || replay.ended)
                    break; // the rest stay queued
                co_await sendWrite(replay, i, stop);
            }
        }
    };
    std::vector<QCoro::Task<>> running;
    for (size_t k = 0; k < std::min(lanes.size(), replayConnections); ++k)
        running.push_back(runLanes());
    for (QCoro::Task<>& lane : running)
        co_await lane;
    if (replay.ended)
        co_return false;

    std::vector<PendingWrite> next = queueAfter(replay);
    // A task deleted elsewhere goes here too, as one the pull no longer finds does, with the
    // writes queued for it since: none of them has a task to reach.
    if (!replay.deletedElsewhere.isEmpty()) {
        const auto gone = [&](const std::optional<QUuid>& id) { return id && replay.deletedElsewhere.contains(*id); };
        std::erase_if(next, [&](const PendingWrite& w) {
            return gone(w.taskID) && !w.remoteTaskID && w.kind != PendingWriteKind::saveSession;
        });
        const auto held = [&](const FocusTask& t) { return !t.remoteID && gone(t.id); };
        if (std::any_of(m_workspace.data().tasks.begin(), m_workspace.data().tasks.end(), held))
            m_workspace.editData([&](WorkspaceSnapshot& d) { std::erase_if(d.tasks, held); });
    }
    m_settledQueue = next;
    // A queue the replay changed is saved right after the task list read that follows, in one
    // save with it, so what reached the service is not sent again. An unchanged queue changes
    // nothing, so the screens are not told of a change.
    bool changed = false;
    if (next != m_workspace.data().pending) {
        m_workspace.editData([&](WorkspaceSnapshot& d) { d.pending = std::move(next); });
        changed = true;
    }
    saveOwn([this] { m_workspace.persistHeld(); });
    co_return changed;
}

QCoro::Task<> TaskExchange::sendWrite(Replay& replay, size_t i, std::stop_token stop)
{
    if (replay.working[i].kind == PendingWriteKind::updateTask
        && QueuedDeletes(replay.working).covers(replay.working[i])) {
        replay.fate[i] = WriteFate::done; // the task is being deleted: its edit has nothing left to say
        co_return;
    }
    const std::optional<BuiltRequest> request = buildRequest(replay.working[i], m_workspace.data().tasks);
    if (!request) {
        replay.fate[i] = WriteFate::done; // cannot ever be sent: dropped
        co_return;
    }
    CloudResult<QJsonValue> reply = co_await m_api.json(request->path, request->method, request->body, stop);
    if (!replay.ticket.valid()) {
        replay.ended = true;
        co_return;
    }
    replay.fate[i] = WriteFate::done;
    const PendingWrite& w = replay.working[i];
    if (!reply && w.kind == PendingWriteKind::updateTask && request->body) {
        // Counted as done: the next write of the task goes against the service's version.
        const CloudFailure* failure = reply.failure();
        if (failure && failure->status == 409 && alreadyApplied(*request->body, failure->details))
            reply = QJsonValue(*failure->details);
    }
    if (w.kind == PendingWriteKind::createTask)
        m_createsInDoubt.remove(w.id);
    if (!reply) {
        takeFailure(replay, i, reply.error());
        co_return;
    }
    const QString receipt = QString::fromLatin1(receiptText::sessionSaved);
    if (!reply->isObject()) {
        if (w.kind == PendingWriteKind::saveSession)
            m_workspace.setLastReceipt(receipt);
        co_return;
    }
    switch (w.kind) {
    case PendingWriteKind::createTask:
        takeCreated(replay, i, reply->toObject());
        break;
    case PendingWriteKind::updateTask:
        takeUpdated(replay, i, request->path.mid(QStringLiteral("/api/tasks/").size()),
            request->body.value_or(QJsonObject()), reply->toObject());
        break;
    case PendingWriteKind::deleteTask:
        break;
    case PendingWriteKind::saveSession:
        m_workspace.setLastReceipt(receipt);
        HistorySync::adoptSavedRound(m_workspace, w, reply->toObject());
        break;
    }
}

void TaskExchange::takeFailure(Replay& replay, size_t i, const CloudError& error)
{
    const PendingWrite& w = replay.working[i];
    switch (classifyWriteFailure(error)) {
    case WriteOutcome::conflict:
        replay.fate[i] = WriteFate::kept;
        saveOwn([&] { m_workspace.recordConflict(w); });
        break;
    case WriteOutcome::drop:
        if (const CloudFailure* failure = cloudFailure(error);
            failure && failure->status == 410 && w.kind == PendingWriteKind::createTask && w.taskID)
            replay.deletedElsewhere.insert(*w.taskID);
        break;
    case WriteOutcome::retryLater:
        replay.fate[i] = WriteFate::kept;
        replay.stopped = true;
        // Sent without an answer: the service may have made the task all the same.
        if (w.kind == PendingWriteKind::createTask)
            m_createsInDoubt.insert(w.id, w);
        break;
    }
}

void TaskExchange::takeCreated(Replay& replay, size_t i, const QJsonObject& object)
{
    const PendingWrite& w = replay.working[i];
    std::optional<QJsonObject> taskObject;
    if (object.value(QStringLiteral("task")).isObject())
        taskObject = object.value(QStringLiteral("task")).toObject();
    else if (object.contains(QStringLiteral("_id")))
        taskObject = object;
    if (!taskObject)
        return;
    CloudResult<FocusTask> read = parseCloudTask(*taskObject);
    if (!read || !w.taskID)
        return;
    const FocusTask task = std::move(read).value();
    replay.created[i] = task;
    const QUuid localID = *w.taskID;
    const auto& tasks = m_workspace.data().tasks;
    const auto it = std::find_if(tasks.begin(), tasks.end(), [&](const FocusTask& t) { return t.id == localID; });
    if (it != tasks.end()) {
        const size_t at = size_t(it - tasks.begin());
        m_workspace.editTaskQuietly(at, [&](FocusTask& t) {
            t.remoteID = task.remoteID;
            t.revision = task.revision;
        });
        replay.placesStale = true; // the task now goes by its service id
    }
    if (!task.remoteID)
        return;
    // The later writes of this task are in this write's lane, not yet sent.
    for (size_t j = i + 1; j < replay.working.size(); ++j) {
        if (replay.working[j].taskID != localID)
            continue;
        replay.working[j].remoteTaskID = task.remoteID;
        if (!replay.working[j].expectedUpdatedAt)
            replay.working[j].expectedUpdatedAt = task.revision;
    }
}

void TaskExchange::takeUpdated(
    Replay& replay, size_t i, const QString& serviceID, const QJsonObject& sent, const QJsonObject& object)
{
    const PendingWrite& w = replay.working[i];
    const QJsonObject source
        = object.value(QStringLiteral("task")).isObject() ? object.value(QStringLiteral("task")).toObject() : object;
    const QJsonValue updatedAt = source.value(QStringLiteral("updatedAt"));
    if (!updatedAt.isString())
        return;
    const QString revision = updatedAt.toString();
    if (const QJsonValue before = sent.value(QStringLiteral("expectedUpdatedAt")); before.isString())
        replay.replacedVersions[serviceID].insert(before.toString());
    replay.latestVersion.insert(serviceID, revision);
    if (const std::optional<size_t> at = replay.placeOf(serviceID, w.taskID))
        m_workspace.editTaskQuietly(*at, [&](FocusTask& t) { t.revision = revision; });
    for (size_t j = i + 1; j < replay.working.size(); ++j) {
        const bool sameTask
            = (w.taskID && replay.working[j].taskID == w.taskID) || replay.working[j].remoteTaskID == serviceID;
        if (sameTask && replay.working[j].expectedUpdatedAt)
            replay.working[j].expectedUpdatedAt = revision;
    }
}

std::vector<PendingWrite> TaskExchange::queueAfter(const Replay& replay) const
{
    const std::vector<PendingWrite>& original = replay.original;
    const std::vector<PendingWrite>& working = replay.working;
    const std::vector<FocusTask>& tasks = m_workspace.data().tasks;
    // Write-back against the queue as it is now: writes queued meanwhile stay behind, writes the
    // workspace removed stay removed, and a change the workspace made to a write the replay held
    // is kept rather than overwritten.
    QHash<QUuid, size_t> byId;
    for (size_t i = 0; i < original.size(); ++i)
        byId.insert(original[i].id, i);
    std::vector<PendingWrite> next;
    for (const PendingWrite& current : m_workspace.data().pending) {
        const auto found = byId.constFind(current.id);
        if (found == byId.constEnd()) {
            PendingWrite queued = current;
            if (queued.expectedUpdatedAt && queued.kind != PendingWriteKind::createTask) {
                const std::optional<QString> id = serviceIdFor(queued, tasks);
                if (id && replay.replacedVersions.value(*id).contains(*queued.expectedUpdatedAt))
                    queued.expectedUpdatedAt = replay.latestVersion.value(*id);
            }
            next.push_back(queued);
            continue;
        }
        const size_t i = *found;
        const bool changedMeanwhile = !(current == original[i]);
        if (replay.fate[i] == WriteFate::kept) {
            if (!changedMeanwhile) {
                next.push_back(working[i]);
                continue;
            }
            PendingWrite merged = current;
            if (!merged.remoteTaskID)
                merged.remoteTaskID = working[i].remoteTaskID;
            // A version the workspace removed (keep mine) stays removed; one it left alone takes
            // what this replay learned.
            if (merged.expectedUpdatedAt && merged.expectedUpdatedAt == original[i].expectedUpdatedAt)
                merged.expectedUpdatedAt = working[i].expectedUpdatedAt;
            next.push_back(merged);
            continue;
        }
        if (!changedMeanwhile)
            continue; // sent or dropped
        if (current.kind == PendingWriteKind::createTask) {
            // An edit merged into a create that was already on its way: send it as an update of
            // the task the create made, or it would never reach the service.
            if (const std::optional<FocusTask>& task = replay.created[i]; task && task->remoteID) {
                PendingWrite update = current;
                update.kind = PendingWriteKind::updateTask;
                update.id = QUuid::createUuid();
                update.remoteTaskID = task->remoteID;
                update.expectedUpdatedAt = task->revision;
                next.push_back(update);
            }
            continue;
        }
        next.push_back(current);
    }
    // A task deleted while its create was on its way: the workspace dropped the create and had no
    // service id to delete, so the task the service just made would come back with the next pull.
    QSet<QUuid> stillQueued;
    for (const PendingWrite& w : m_workspace.data().pending)
        stillQueued.insert(w.id);
    for (size_t i = 0; i < original.size(); ++i) {
        const std::optional<FocusTask>& task = replay.created[i];
        if (!task || !task->remoteID || stillQueued.contains(original[i].id) || !original[i].taskID)
            continue;
        const QUuid localID = *original[i].taskID;
        if (std::any_of(tasks.begin(), tasks.end(), [&](const FocusTask& t) { return t.id == localID; }))
            continue;
        PendingWrite removal;
        removal.id = QUuid::createUuid();
        removal.kind = PendingWriteKind::deleteTask;
        removal.taskID = localID;
        removal.remoteTaskID = task->remoteID;
        next.push_back(removal);
    }
    return next;
}

// --- task pull -----------------------------------------------------------------------------------

QCoro::Task<CloudResult<void>> TaskExchange::pullTasksIfChanged(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const std::optional<QString> serviceVersion = co_await readTaskVersion(stop);
    if (!ticket.valid())
        co_return {};
    {
        const WorkspaceSnapshot& d = m_workspace.data();
        if (serviceVersion && d.lastTaskVersion && *serviceVersion == *d.lastTaskVersion && !d.tasks.empty())
            co_return {};
    }
    CloudResult<TaskPages> pages = co_await readTaskPages(serviceVersion, stop);
    if (alive.expired())
        co_return {};
    if (!pages)
        co_return pages.error();
    if (pages->dropped)
        co_return {};

    // The merge runs without a wait, on the workspace as it is once the last page is in.
    adoptMadeByCreates(pages->madeBy);
    QHash<QUuid, QUuid> renamed;
    std::vector<FocusTask> merged = mergedTasks(std::move(pages->tasks), pages->complete, renamed);
    const std::optional<QString> version = pages->version ? pages->version : serviceVersion;
    m_workspace.editData([&](WorkspaceSnapshot& snapshot) {
        snapshot.tasks = std::move(merged);
        if (pages->complete && version)
            snapshot.lastTaskVersion = version;
    });
    // The selection, and with it the task of a round under way, follows the task to its new id.
    if (const std::optional<QUuid>& active = m_workspace.activeTaskID(); active && renamed.contains(*active))
        m_workspace.setActiveTaskID(renamed.value(*active));
    saveOwn([this] { m_workspace.persistHeld(); });
    co_return {};
}

QCoro::Task<std::optional<FocusTask>> TaskExchange::readServiceCopy(QString serviceID, std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const CloudResult<QJsonValue> reply
        = co_await m_api.json(QStringLiteral("/api/tasks/") + serviceID, "GET", {}, stop);
    if (alive.expired())
        co_return std::nullopt;
    if (reply && reply->isObject()) {
        const QJsonObject object = reply->toObject();
        std::optional<QJsonObject> task;
        if (object.value(QStringLiteral("task")).isObject())
            task = object.value(QStringLiteral("task")).toObject();
        else if (object.contains(QStringLiteral("_id")))
            task = object;
        if (task) {
            if (CloudResult<FocusTask> parsed = parseCloudTask(*task))
                co_return std::move(parsed).value();
        }
    }
    const CloudResult<QJsonValue> page
        = co_await m_api.json(QStringLiteral("/api/tasks?limit=%1&page=1").arg(taskPageSize), "GET", {}, stop);
    if (alive.expired() || !page || !page->isObject() || !page->toObject().value(QStringLiteral("tasks")).isArray())
        co_return std::nullopt;
    const QJsonArray tasks = page->toObject().value(QStringLiteral("tasks")).toArray();
    for (const FocusTask& task : parseCloudList<FocusTask>(tasks, parseCloudTask).items) {
        if (task.remoteID == serviceID)
            co_return task;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> TaskExchange::readTaskVersion(std::stop_token stop)
{
    const CloudResult<QJsonValue> reply = co_await m_api.json(QStringLiteral("/api/tasks/version"), "GET", {}, stop);
    if (!reply || !reply->isObject())
        co_return std::nullopt;
    const QJsonValue v = reply->toObject().value(QStringLiteral("version"));
    if (!v.isString())
        co_return std::nullopt;
    co_return v.toString();
}

QCoro::Task<CloudResult<TaskExchange::TaskPages>> TaskExchange::readTaskPages(
    std::optional<QString> versionBefore, std::stop_token stop)
{
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const std::weak_ptr<void> alive = m_alive;
    std::optional<QStringList> listedBefore;
    for (int attempt = 1;; ++attempt) {
        TaskListRead read(taskPageSize, taskPageLimit);
        for (int page = 1;; ++page) {
            const CloudResult<QJsonValue> reply = co_await m_api.json(
                QStringLiteral("/api/tasks?limit=%1&page=%2").arg(taskPageSize).arg(page), "GET", {}, stop);
            if (alive.expired())
                co_return TaskPages { .dropped = true };
            if (!reply)
                co_return reply.error();
            if (!ticket.valid())
                co_return TaskPages { .dropped = true };
            if (!read.take(page, *reply))
                break;
        }
        TaskListRead::Verdict verdict = read.verdict();
        std::optional<QString> version = read.version();
        if (verdict == TaskListRead::Verdict::unverified) {
            // Pages without a version: the list stood still while they were read when the
            // service's version did, or when a second read lists exactly what the first did.
            const std::optional<QString> versionAfter = co_await readTaskVersion(stop);
            if (alive.expired() || !ticket.valid())
                co_return TaskPages { .dropped = true };
            if ((versionBefore && versionAfter && *versionBefore == *versionAfter) || listedBefore == read.listed())
                verdict = TaskListRead::Verdict::whole;
            versionBefore = versionAfter;
            version = versionAfter;
            listedBefore = read.listed();
        }
        const bool whole = verdict == TaskListRead::Verdict::whole;
        if (whole || verdict == TaskListRead::Verdict::partial || attempt == taskListReads) {
            // A list not read whole removes nothing here and leaves the stored version, so the
            // next pass reads it again.
            co_return TaskPages { .tasks = std::move(read.tasks),
                .madeBy = std::move(read.madeBy),
                .complete = whole,
                .version = whole ? version : std::nullopt };
        }
        if (verdict == TaskListRead::Verdict::readAgain && !read.version()) {
            // Pages without a version: the next read is told by the service's version as of now.
            versionBefore = co_await readTaskVersion(stop);
            if (alive.expired() || !ticket.valid())
                co_return TaskPages { .dropped = true };
        }
    }
}

void TaskExchange::adoptMadeByCreates(const QHash<QUuid, QString>& madeBy)
{
    // A task made here whose create reached the service but got no answer is the service's task
    // of that create: it takes its service id instead of coming back a second time.
    QHash<QUuid, QString> learned;
    for (const PendingWrite& w : m_workspace.data().pending) {
        if (w.kind == PendingWriteKind::createTask && w.taskID && madeBy.contains(w.id))
            learned.insert(*w.taskID, madeBy.value(w.id));
    }
    if (learned.isEmpty())
        return;
    m_workspace.editData([&](WorkspaceSnapshot& snapshot) {
        for (FocusTask& t : snapshot.tasks) {
            if (!t.remoteID && learned.contains(t.id))
                t.remoteID = learned.value(t.id);
        }
        for (PendingWrite& w : snapshot.pending) {
            if (w.taskID && learned.contains(*w.taskID) && !w.remoteTaskID && w.kind != PendingWriteKind::createTask)
                w.remoteTaskID = learned.value(*w.taskID);
        }
    });
}

std::vector<FocusTask> TaskExchange::mergedTasks(
    std::vector<FocusTask> gathered, bool complete, QHash<QUuid, QUuid>& renamed) const
{
    const WorkspaceSnapshot& d = m_workspace.data();
    QSet<QUuid> pendingLocal;
    QSet<QString> pendingRemote;
    for (const PendingWrite& w : d.pending) {
        if (w.taskID)
            pendingLocal.insert(*w.taskID);
        if (w.remoteTaskID)
            pendingRemote.insert(*w.remoteTaskID);
    }
    QHash<QString, size_t> localByRemote;
    localByRemote.reserve(qsizetype(d.tasks.size()));
    for (size_t i = 0; i < d.tasks.size(); ++i) {
        if (d.tasks[i].remoteID && !localByRemote.contains(*d.tasks[i].remoteID))
            localByRemote.insert(*d.tasks[i].remoteID, i);
    }
    const QueuedDeletes deleting(d.pending);
    // Tasks held here keep their places; tasks new here go above those already synced (below the
    // ones made here that have not reached the service, the newest of all), newest first, whatever
    // order the service lists them in (it lists them oldest first). Each place names the task it
    // ends up with, the held copy or a pulled one, so that every task is copied or moved once: a
    // first sync brings tens of thousands.
    struct Place {
        const FocusTask* held = nullptr;
        FocusTask* pulled = nullptr;
    };
    std::vector<Place> placed(d.tasks.size());
    std::vector<FocusTask*> arrived;
    arrived.reserve(gathered.size());
    for (size_t i = 0; i < d.tasks.size(); ++i) {
        if (!d.tasks[i].remoteID)
            placed[i].held = &d.tasks[i];
    }
    QSet<QString> seen;
    seen.reserve(qsizetype(gathered.size()));
    for (FocusTask& pulled : gathered) {
        const QString remote = pulled.remoteID.value_or(QString());
        if (seen.contains(remote))
            continue;
        seen.insert(remote);
        // Deleted here, the delete still on its way: the task stays gone.
        if (deleting.remote.contains(remote) || deleting.local.contains(pulled.id))
            continue;
        const auto local = localByRemote.constFind(remote);
        if (local != localByRemote.constEnd()) {
            const FocusTask& mine = d.tasks[*local];
            if (pendingLocal.contains(mine.id) || pendingRemote.contains(remote)) {
                placed[*local].held = &mine;
                continue;
            }
            // The service does not carry reminders: the local one stays with the task.
            pulled.reminderAt = mine.reminderAt;
            if (mine.id != pulled.id)
                renamed.insert(mine.id, pulled.id);
            placed[*local].pulled = &pulled;
            continue;
        }
        arrived.push_back(&pulled);
    }
    if (!complete) {
        for (size_t i = 0; i < d.tasks.size(); ++i) {
            if (d.tasks[i].remoteID && !seen.contains(*d.tasks[i].remoteID))
                placed[i].held = &d.tasks[i];
        }
    }
    size_t firstSynced = 0;
    while (firstSynced < d.tasks.size() && !d.tasks[firstSynced].remoteID)
        ++firstSynced;
    if (firstSynced == d.tasks.size()) {
        // Nothing here came from the service yet (a first sync): the list is the tasks made here
        // above the pulled ones, newest first, made in the pulled list's own room. A list of tens
        // of thousands moved into new memory holds the window for the time its pages take to map.
        size_t kept = 0;
        for (FocusTask* task : arrived) {
            if (task != &gathered[kept])
                gathered[kept] = std::move(*task);
            ++kept;
        }
        gathered.erase(gathered.begin() + qsizetype(kept), gathered.end());
        std::reverse(gathered.begin(), gathered.end());
        gathered.insert(gathered.begin(), d.tasks.begin(), d.tasks.end());
        return gathered;
    }
    std::vector<FocusTask> merged;
    merged.reserve(d.tasks.size() + arrived.size());
    for (size_t i = 0; i <= placed.size(); ++i) {
        if (i == firstSynced) {
            for (auto it = arrived.rbegin(); it != arrived.rend(); ++it)
                merged.push_back(std::move(**it));
        }
        if (i == placed.size())
            break;
        if (placed[i].pulled)
            merged.push_back(std::move(*placed[i].pulled));
        else if (placed[i].held)
            merged.push_back(*placed[i].held);
    }
    return merged;
}

} // namespace kavori
