// The sync pass and its triggers, the offline write replay, and the task and statistics pulls.
#include "AccountSession.h"
#include "NotebookSync.h"
#include "TimerExchange.h"
#include "cloud/CloudAPI.h"
#include "cloud/CloudHelpers.h"
#include "cloud/RecordConversion.h"
#include "kit/Text.h"
#include "kit/Uuid.h"
#include "workspace/Workspace.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTimeZone>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace kavori {

// --- the pass ------------------------------------------------------------------------------------

QCoro::Task<> AccountSession::syncAll(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    if (!isSignedIn())
        co_return;
    if (m_isSyncInFlight) {
        m_needsResync = true;
        co_return;
    }
    m_isSyncInFlight = true;
    do {
        co_await runOnePass(stop);
        if (alive.expired())
            co_return;
        // A sign-in during a dropped pass asked for its own pass: the repeat gives it one.
    } while (m_needsResync && isSignedIn() && !stop.stop_requested());
    m_isSyncInFlight = false;
    // The pages of notebooks the pass listed without them, read once the pass has saved.
    if (isSignedIn())
        m_notebooks->readBodiesInBackground();
}

QCoro::Task<> AccountSession::runOnePass(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const quint64 generation = m_generation;
    m_needsResync = false;
    m_lastSyncStartedAt = now();
    setSyncState(SyncState::syncing());
    // The steps' saves of what they pulled become one save at the end, however the pass ends.
    m_workspace.holdPersists();
    const auto saveOnce = qScopeGuard([this, alive, workspace = QPointer<Workspace>(&m_workspace)] {
        if (!workspace)
            return;
        if (alive.expired()) {
            workspace->releasePersists();
            return;
        }
        const bool outer = std::exchange(m_quietPersist, true);
        workspace->releasePersists();
        m_quietPersist = outer;
    });

    m_replaySaveDue = false;
    co_await flushPendingWrites(stop);
    if (alive.expired() || !isCurrent(generation))
        co_return;
    const CloudResult<void> tasks = co_await pullTasksIfChanged(stop);
    if (alive.expired() || !isCurrent(generation))
        co_return;
    // The replay's queue and the task list it brought back, saved together and at once.
    if (std::exchange(m_replaySaveDue, false))
        persistQuietly();
    if (!tasks) {
        const CloudFailure* failure = tasks.failure();
        if (failure && failure->status == 401)
            co_await handleExpiredSession(*failure, stop);
        else
            setSyncState(SyncState::offline(failure ? failure->message : unreachableMessage()));
        co_return;
    }
    co_await pullStats(stop);
    if (alive.expired())
        co_return;
    co_await pullNotebooks(stop);
    if (alive.expired())
        co_return;
    co_await syncHub(stop);
    if (alive.expired())
        co_return;
    co_await syncDistractions(std::nullopt, stop);
    if (alive.expired())
        co_return;
    co_await pullPreferences(stop);
    if (alive.expired())
        co_return;
    if (!m_streamConnected)
        co_await pullRuntime(stop);
    else if (m_timer->localStateUnsent())
        co_await m_timer->pushRuntime(stop); // the stream brings nothing until the state changes again
    if (alive.expired())
        co_return;
    if (isCurrent(generation))
        setSyncState(SyncState::synced(now()));
}

QCoro::Task<> AccountSession::handleExpiredSession(CloudFailure failure, std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const quint64 generation = m_generation;
    const CloudResult<std::optional<CloudUser>> check = co_await m_api.fetchSessionUser(stop);
    if (alive.expired() || !isCurrent(generation))
        co_return;
    if (check && check->has_value()) {
        setSyncState(SyncState::offline(failure.message));
        co_return;
    }
    const CloudFailure* checkFailure = check.failure();
    if (check || (checkFailure && checkFailure->status == 401)) {
        // The service no longer knows this session.
        co_await signOut();
        co_return;
    }
    // The check itself did not get through: that proves nothing about the session, so the user
    // and the queued writes stay until the service can answer.
    setSyncState(SyncState::offline(checkFailure ? checkFailure->message : unreachableMessage()));
}

// --- triggers ------------------------------------------------------------------------------------

void AccountSession::scheduleDebouncedSync()
{
    if (!isSignedIn())
        return;
    // A task still waiting is replaced; one already running its pass is left to finish, so a
    // change during a pass never cuts that pass's requests off. Its repeat rule or the new task
    // brings the change.
    if (*m_debounceStarted) {
        std::erase_if(m_runningDebounceTasks, [](const TaskHandle& t) { return !t.isRunning(); });
        if (m_debouncedSyncTask.isRunning())
            m_runningDebounceTasks.push_back(m_debouncedSyncTask);
    } else {
        m_debouncedSyncTask.cancel();
    }
    m_debounceStarted = std::make_shared<bool>(false);
    m_debouncedSyncTask = TaskHandle::start([this, started = m_debounceStarted, self = QPointer<AccountSession>(this),
                                                &clock = m_clock](std::stop_token stop) -> QCoro::Task<> {
        co_await sleepFor(clock, debounceDelay, stop);
        if (stop.stop_requested() || !self)
            co_return;
        *started = true;
        co_await self->syncAll(stop);
    });
}

QCoro::Task<> AccountSession::syncOnForeground()
{
    const std::weak_ptr<void> alive = m_alive;
    if (!isSignedIn())
        co_return;
    const double elapsed = now().seconds - m_lastSyncStartedAt.seconds;
    if (elapsed < foregroundQuietSeconds && m_workspace.data().pending.empty())
        co_return;
    co_await syncAll();
}

QCoro::Task<> AccountSession::runSyncLoop(std::stop_token stop)
{
    const QPointer<AccountSession> self(this);
    Clock& clock = m_clock;
    while (!stop.stop_requested()) {
        co_await sleepFor(clock, loopInterval, stop);
        if (stop.stop_requested())
            co_return;
        if (self)
            co_await self->syncAll(stop);
    }
}

// --- offline write replay ------------------------------------------------------------------------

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

QJsonObject createBody(const PendingWrite& w)
{
    QJsonObject body { { QStringLiteral("title"), w.title.value_or(QStringLiteral("Untitled")) },
        { QStringLiteral("project"), w.project.value_or(QStringLiteral("Inbox")) },
        { QStringLiteral("priority"), serverPriority(w.priority) },
        { QStringLiteral("clientTaskId"), uuidText(w.id) } };
    if (w.note && !w.note->isEmpty())
        body.insert(QStringLiteral("note"), *w.note);
    if (w.dueDate)
        body.insert(QStringLiteral("dueDate"), *w.dueDate);
    if (w.estimatedMinutes)
        body.insert(QStringLiteral("estimatedMinutes"), *w.estimatedMinutes);
    if (w.subtasks && !w.subtasks->empty())
        body.insert(QStringLiteral("subtasks"), encodeSubtasksPayload(*w.subtasks));
    if (w.scheduledAt)
        body.insert(QStringLiteral("scheduledAt"), cloudDate(*w.scheduledAt));
    if (w.pageLink)
        body.insert(QStringLiteral("pageLink"), encodePageLinkPayload(*w.pageLink));
    if (w.recurrence)
        body.insert(QStringLiteral("recurrence"), *w.recurrence);
    return body;
}

QJsonObject updateBody(const PendingWrite& w)
{
    QJsonObject body;
    if (w.completed)
        body.insert(QStringLiteral("completed"), *w.completed);
    if (w.title)
        body.insert(QStringLiteral("title"), *w.title);
    if (w.note)
        body.insert(QStringLiteral("note"), *w.note);
    if (w.project)
        body.insert(QStringLiteral("project"), *w.project);
    if (w.priority)
        body.insert(QStringLiteral("priority"), serverPriority(w.priority));
    if (w.dueDate)
        body.insert(QStringLiteral("dueDate"), *w.dueDate);
    if (w.estimatedMinutes)
        body.insert(QStringLiteral("estimatedMinutes"), *w.estimatedMinutes);
    if (w.subtasks)
        body.insert(QStringLiteral("subtasks"), encodeSubtasksPayload(*w.subtasks));
    if (w.scheduledAt)
        body.insert(QStringLiteral("scheduledAt"), cloudDate(*w.scheduledAt));
    if (w.pageLink)
        body.insert(QStringLiteral("pageLink"), encodePageLinkPayload(*w.pageLink));
    if (w.recurrence)
        body.insert(QStringLiteral("recurrence"), *w.recurrence);
    if (w.expectedUpdatedAt)
        body.insert(QStringLiteral("expectedUpdatedAt"), *w.expectedUpdatedAt);
    return body;
}

std::optional<BuiltRequest> buildRequest(const PendingWrite& w, const std::vector<FocusTask>& tasks)
{
    switch (w.kind) {
    case PendingWriteKind::createTask:
        return BuiltRequest { "POST", QStringLiteral("/api/tasks"), createBody(w) };
    case PendingWriteKind::updateTask: {
        const std::optional<QString> id = serviceIdFor(w, tasks);
        const std::optional<QString> path = id ? CloudAPI::objectPath(QStringLiteral("/api/tasks"), *id) : std::nullopt;
        if (!path)
            return std::nullopt;
        return BuiltRequest { "PATCH", *path, updateBody(w) };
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

QCoro::Task<> AccountSession::settleDroppedCreates(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const quint64 generation = m_generation;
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
        if (alive.expired() || !isCurrent(generation))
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
        if (!task || !task.value().remoteID) {
            m_createsInDoubt.remove(create.id);
            continue;
        }
        const std::optional<QString> path = CloudAPI::objectPath(QStringLiteral("/api/tasks"), *task.value().remoteID);
        if (!path) {
            m_createsInDoubt.remove(create.id);
            continue;
        }
        const CloudResult<QJsonValue> removed = co_await m_api.json(*path, "DELETE", std::nullopt, stop);
        if (alive.expired() || !isCurrent(generation))
            co_return;
        if (!removed && classifyWriteFailure(removed.error()) == WriteOutcome::retryLater)
            co_return;
        m_createsInDoubt.remove(create.id);
    }
}

QCoro::Task<> AccountSession::flushPendingWrites(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    co_await settleDroppedCreates(stop);
    if (alive.expired())
        co_return;
    const quint64 generation = m_generation;
    // What the replies bring (versions, service ids) reaches the screens once, however the replay
    // ends, instead of once per reply; an edit made meanwhile still notifies at once.
    const auto announce = qScopeGuard([workspace = QPointer<Workspace>(&m_workspace)] {
        if (workspace)
            workspace->announceQuietEdits();
    });
    const std::vector<PendingWrite> original = m_workspace.data().pending;
    std::vector<PendingWrite> working = original;
    // Kept until its write is sent and answered (or found to need no sending).
    std::vector<WriteFate> fate(working.size(), WriteFate::kept);
    // What a create's reply taught, for carrying an edit merged into it meanwhile.
    std::vector<std::optional<FocusTask>> created(working.size());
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
    const QMetaObject::Connection watching
        = connect(&m_workspace, &Workspace::dataChanged, this, [&placesStale] { placesStale = true; });
    const auto unwatch = qScopeGuard([watching] { QObject::disconnect(watching); });
    auto placeOf = [&](const QString& serviceID, const std::optional<QUuid>& localID) -> std::optional<size_t> {
        const auto& tasks = m_workspace.data().tasks;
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
    };
    // A write the service could not take now: nothing more is started this pass.
    bool stopped = false;
    // The session went or signed out: the queue stays as last saved (or was cleared).
    bool ended = false;

    // Sends one write and takes in its answer.
    auto replayOne = [&](size_t i) -> QCoro::Task<> {
        if (working[i].kind == PendingWriteKind::updateTask && QueuedDeletes(working).covers(working[i])) {
            fate[i] = WriteFate::done; // the task is being deleted: its edit has nothing left to say
            co_return;
        }
        const std::optional<BuiltRequest> request = buildRequest(working[i], m_workspace.data().tasks);
        if (!request) {
            fate[i] = WriteFate::done; // cannot ever be sent: dropped
            co_return;
        }
        CloudResult<QJsonValue> reply = co_await m_api.json(request->path, request->method, request->body, stop);
        if (alive.expired() || !isCurrent(generation)) {
            ended = true;
            co_return;
        }
        fate[i] = WriteFate::done;
        const PendingWrite& w = working[i];
        if (!reply && w.kind == PendingWriteKind::updateTask && request->body) {
            // Counted as done: the next write of the task goes against the service's version.
            const CloudFailure* failure = reply.failure();
            if (failure && failure->status == 409 && alreadyApplied(*request->body, failure->details))
                reply = QJsonValue(*failure->details);
        }

        if (w.kind == PendingWriteKind::createTask)
            m_createsInDoubt.remove(w.id);
        if (!reply) {
            switch (classifyWriteFailure(reply.error())) {
            case WriteOutcome::conflict:
                fate[i] = WriteFate::kept;
                m_quietPersist = true;
                m_workspace.recordConflict(w);
                m_quietPersist = false;
                break;
            case WriteOutcome::drop:
                break;
            case WriteOutcome::retryLater:
                fate[i] = WriteFate::kept;
                stopped = true;
                // Sent without an answer: the service may have made the task all the same.
                if (w.kind == PendingWriteKind::createTask)
                    m_createsInDoubt.insert(w.id, w);
                break;
            }
            co_return;
        }
        if (!reply->isObject()) {
            if (w.kind == PendingWriteKind::saveSession)
                m_workspace.setLastReceipt(
                    QCoreApplication::translate("AccountSession", "Session saved to your account"));
            co_return;
        }
        const QJsonObject object = reply->toObject();

        switch (w.kind) {
        case PendingWriteKind::createTask: {
            std::optional<QJsonObject> taskObject;
            if (object.value(QStringLiteral("task")).isObject())
                taskObject = object.value(QStringLiteral("task")).toObject();
            else if (object.contains(QStringLiteral("_id")))
                taskObject = object;
            if (!taskObject)
                break;
            CloudResult<FocusTask> read = parseCloudTask(*taskObject);
            if (!read || !w.taskID)
                break;
            const FocusTask task = std::move(read).value();
            created[i] = task;
            const QUuid localID = *w.taskID;
            const auto& tasks = m_workspace.data().tasks;
            const auto it
                = std::find_if(tasks.begin(), tasks.end(), [&](const FocusTask& t) { return t.id == localID; });
            if (it != tasks.end()) {
                const size_t at = size_t(it - tasks.begin());
                m_workspace.editTaskQuietly(at, [&](FocusTask& t) {
                    t.remoteID = task.remoteID;
                    t.revision = task.revision;
                });
                placesStale = true; // the task now goes by its service id
            }
            // The later writes of this task are in this write's lane, not yet sent.
            if (task.remoteID) {
                for (size_t j = i + 1; j < working.size(); ++j) {
                    if (working[j].taskID != localID)
                        continue;
                    working[j].remoteTaskID = task.remoteID;
                    if (!working[j].expectedUpdatedAt)
                        working[j].expectedUpdatedAt = task.revision;
                }
            }
            break;
        }
        case PendingWriteKind::updateTask: {
            const QJsonObject source = object.value(QStringLiteral("task")).isObject()
                ? object.value(QStringLiteral("task")).toObject()
                : object;
            const QJsonValue updatedAt = source.value(QStringLiteral("updatedAt"));
            if (!updatedAt.isString())
                break;
            const QString revision = updatedAt.toString();
            const QString serviceID = request->path.mid(QStringLiteral("/api/tasks/").size());
            if (const QJsonValue sent
                = request->body ? request->body->value(QStringLiteral("expectedUpdatedAt")) : QJsonValue();
                sent.isString())
                replacedVersions[serviceID].insert(sent.toString());
            latestVersion.insert(serviceID, revision);
            if (const std::optional<size_t> at = placeOf(serviceID, w.taskID))
                m_workspace.editTaskQuietly(*at, [&](FocusTask& t) { t.revision = revision; });
            for (size_t j = i + 1; j < working.size(); ++j) {
                const bool sameTask
                    = (w.taskID && working[j].taskID == w.taskID) || working[j].remoteTaskID == serviceID;
                if (sameTask && working[j].expectedUpdatedAt)
                    working[j].expectedUpdatedAt = revision;
            }
            break;
        }
        case PendingWriteKind::deleteTask:
            break;
        case PendingWriteKind::saveSession:
            m_workspace.setLastReceipt(QCoreApplication::translate("AccountSession", "Session saved to your account"));
            adoptSavedSession(w, object);
            break;
        }
    };

    // Writes to different tasks go side by side, each task's own one after another in queue
    // order: a lane at a time per connection the network keeps open to the service.
    const std::vector<std::vector<size_t>> lanes = replayLanes(working, m_workspace.data().tasks);
    size_t nextLane = 0;
    auto runLanes = [&]() -> QCoro::Task<> {
        while (nextLane < lanes.size() && !stopped && !ended) {
            for (const size_t i : lanes[nextLane++]) {
                if (stopped || ended)
                    break; // the rest stay queued
                co_await replayOne(i);
            }
        }
    };
    std::vector<QCoro::Task<>> running;
    for (size_t k = 0; k < std::min(lanes.size(), replayConnections); ++k)
        running.push_back(runLanes());
    for (QCoro::Task<>& lane : running)
        co_await lane;
    if (ended)
        co_return;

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
                const std::optional<QString> id = serviceIdFor(queued, m_workspace.data().tasks);
                if (id && replacedVersions.value(*id).contains(*queued.expectedUpdatedAt))
                    queued.expectedUpdatedAt = latestVersion.value(*id);
            }
            next.push_back(queued);
            continue;
        }
        const size_t i = *found;
        const bool changedMeanwhile = !(current == original[i]);
        if (fate[i] == WriteFate::kept) {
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
            if (const std::optional<FocusTask>& task = created[i]; task && task->remoteID) {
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
        const std::optional<FocusTask>& task = created[i];
        if (!task || !task->remoteID || stillQueued.contains(original[i].id) || !original[i].taskID)
            continue;
        const auto& tasks = m_workspace.data().tasks;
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
    m_settledQueue = next;
    // A queue the replay changed is saved right after the task list read that follows, in one
    // save with it, so what reached the service is not sent again. An unchanged queue changes
    // nothing, so the screens are not told of a change.
    if (next != m_workspace.data().pending) {
        m_workspace.editData([&](WorkspaceSnapshot& d) { d.pending = std::move(next); });
        m_replaySaveDue = true;
    }
    persistPulled();
}

// --- task pull -----------------------------------------------------------------------------------

QCoro::Task<CloudResult<void>> AccountSession::pullTasksIfChanged(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const quint64 generation = m_generation;
    std::optional<QString> serviceVersion;
    const CloudResult<QJsonValue> versionReply
        = co_await m_api.json(QStringLiteral("/api/tasks/version"), "GET", {}, stop);
    if (alive.expired())
        co_return {};
    if (versionReply && versionReply->isObject()) {
        const QJsonValue v = versionReply->toObject().value(QStringLiteral("version"));
        if (v.isString())
            serviceVersion = v.toString();
    }
    if (!isCurrent(generation))
        co_return {};
    {
        const WorkspaceSnapshot& d = m_workspace.data();
        if (serviceVersion && d.lastTaskVersion && *serviceVersion == *d.lastTaskVersion && !d.tasks.empty())
            co_return {};
    }

    std::optional<QString> firstPageVersion;
    std::vector<FocusTask> gathered;
    // Service ids by the client id of the create that made them.
    QHash<QUuid, QString> madeBy;
    // The whole list was read; otherwise tasks not read keep their local copies.
    bool complete = true;
    for (int page = 1;; ++page) {
        const CloudResult<QJsonValue> reply = co_await m_api.json(
            QStringLiteral("/api/tasks?limit=%1&page=%2").arg(taskPageSize).arg(page), "GET", {}, stop);
        if (alive.expired())
            co_return {};
        if (!reply)
            co_return reply.error();
        if (!isCurrent(generation))
            co_return {};
        const QJsonObject object = reply->toObject();
        const QJsonValue list = object.value(QStringLiteral("tasks"));
        if (!reply->isObject() || !list.isArray()) {
            complete = false;
            break;
        }
        if (page == 1 && object.value(QStringLiteral("version")).isString())
            firstPageVersion = object.value(QStringLiteral("version")).toString();
        const QJsonArray tasks = list.toArray();
        for (const QJsonValue& entry : tasks) {
            if (!entry.isObject())
                continue;
            CloudResult<FocusTask> read = parseCloudTask(entry.toObject());
            if (!read)
                continue;
            const QString client = entry.toObject().value(QStringLiteral("clientTaskId")).toString();
            if (!client.isEmpty() && read.value().remoteID)
                madeBy.insert(QUuid::fromString(client), *read.value().remoteID);
            gathered.push_back(std::move(read).value());
        }

        bool more = false;
        const QJsonValue pagination = object.value(QStringLiteral("pagination"));
        if (pagination.isObject() && pagination.toObject().value(QStringLiteral("totalPages")).isDouble())
            more = page < std::max(1.0, pagination.toObject().value(QStringLiteral("totalPages")).toDouble());
        else
            more = tasks.size() == taskPageSize;
        if (!more)
            break;
        if (page == taskPageLimit) {
            complete = false;
            break;
        }
    }

    // The merge runs without a wait, on the workspace as it is once the last page is in.
    // A task made here whose create reached the service but got no answer is the service's task
    // of that create: it takes its service id instead of coming back a second time.
    {
        QHash<QUuid, QString> learned;
        for (const PendingWrite& w : m_workspace.data().pending) {
            if (w.kind == PendingWriteKind::createTask && w.taskID && madeBy.contains(w.id))
                learned.insert(*w.taskID, madeBy.value(w.id));
        }
        if (!learned.isEmpty()) {
            m_workspace.editData([&](WorkspaceSnapshot& snapshot) {
                for (FocusTask& t : snapshot.tasks) {
                    if (!t.remoteID && learned.contains(t.id))
                        t.remoteID = learned.value(t.id);
                }
                for (PendingWrite& w : snapshot.pending) {
                    if (w.taskID && learned.contains(*w.taskID) && !w.remoteTaskID
                        && w.kind != PendingWriteKind::createTask)
                        w.remoteTaskID = learned.value(*w.taskID);
                }
            });
        }
    }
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
    for (size_t i = 0; i < d.tasks.size(); ++i) {
        if (d.tasks[i].remoteID && !localByRemote.contains(*d.tasks[i].remoteID))
            localByRemote.insert(*d.tasks[i].remoteID, i);
    }
    const QueuedDeletes deleting(d.pending);
    // Local ids that a pulled copy replaces with the id derived from the service's.
    QHash<QUuid, QUuid> renamed;
    // Tasks held here keep their places; tasks new here go above those already synced (below the
    // ones made here that have not reached the service, the newest of all), newest first, whatever
    // order the service lists them in (it lists them oldest first).
    std::vector<std::optional<FocusTask>> placed(d.tasks.size());
    std::vector<FocusTask> arrived;
    for (size_t i = 0; i < d.tasks.size(); ++i) {
        if (!d.tasks[i].remoteID)
            placed[i] = d.tasks[i];
    }
    QSet<QString> seen;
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
                placed[*local] = mine;
                continue;
            }
            // The service does not carry reminders: the local one stays with the task.
            pulled.reminderAt = mine.reminderAt;
            if (mine.id != pulled.id)
                renamed.insert(mine.id, pulled.id);
            placed[*local] = std::move(pulled);
            continue;
        }
        arrived.push_back(std::move(pulled));
    }
    if (!complete) {
        for (size_t i = 0; i < d.tasks.size(); ++i) {
            if (d.tasks[i].remoteID && !seen.contains(*d.tasks[i].remoteID))
                placed[i] = d.tasks[i];
        }
    }
    std::vector<FocusTask> merged;
    merged.reserve(d.tasks.size() + arrived.size());
    size_t firstSynced = 0;
    while (firstSynced < d.tasks.size() && !d.tasks[firstSynced].remoteID)
        ++firstSynced;
    for (size_t i = 0; i <= placed.size(); ++i) {
        if (i == firstSynced)
            merged.insert(
                merged.end(), std::make_move_iterator(arrived.rbegin()), std::make_move_iterator(arrived.rend()));
        if (i < placed.size() && placed[i])
            merged.push_back(std::move(*placed[i]));
    }
    const std::optional<QString> version = serviceVersion ? serviceVersion : firstPageVersion;
    m_workspace.editData([&](WorkspaceSnapshot& snapshot) {
        snapshot.tasks = std::move(merged);
        if (complete && version)
            snapshot.lastTaskVersion = version;
    });
    // The selection, and with it the task of a round under way, follows the task to its new id.
    if (const std::optional<QUuid>& active = m_workspace.activeTaskID(); active && renamed.contains(*active))
        m_workspace.setActiveTaskID(renamed.value(*active));
    persistPulled();
    co_return {};
}

// --- statistics pull -----------------------------------------------------------------------------

namespace {

// What identifies a focus session of the service as a round recorded on this device.
struct SessionTrace {
    QString clientID;
    std::optional<Instant> startedAt;
    std::optional<Instant> endedAt;
    std::optional<QString> taskID;
    qint64 minutes = 0;

    static SessionTrace of(const QJsonObject& o)
    {
        SessionTrace t;
        t.clientID = o.value(QStringLiteral("clientSessionId")).toString();
        t.startedAt = parseCloudDate(o.value(QStringLiteral("startedAt")).toString());
        t.endedAt = parseCloudDate(o.value(QStringLiteral("endedAt")).toString());
        const QString task = o.value(QStringLiteral("taskId")).toString();
        if (!task.isEmpty())
            t.taskID = task;
        t.minutes = qint64(o.value(QStringLiteral("durationMinutes")).toDouble());
        return t;
    }

    static bool near(const std::optional<Instant>& a, Instant b) { return a && std::abs(a->seconds - b.seconds) < 1.0; }

    // The same round: the save this device sent for it (the record's id is the save's client
    // id), else the same end, task and length, the length read from the queued save's start
    // when it is still queued.
    bool isRoundOf(const FocusRecord& r, const std::vector<PendingWrite>& queue) const
    {
        if (!clientID.isEmpty() && QUuid::fromString(clientID) == r.id)
            return true;
        if (!near(endedAt, r.endedAt) || taskID != r.taskID)
            return false;
        if (minutes == std::max<qint64>(1, qint64(std::llround(double(r.seconds) / 60.0))))
            return true;
        return std::any_of(queue.begin(), queue.end(), [&](const PendingWrite& w) {
            return w.kind == PendingWriteKind::saveSession && w.sessionStartedAt && w.sessionEndedAt
                && near(startedAt, *w.sessionStartedAt) && near(endedAt, *w.sessionEndedAt);
        });
    }
};

// The service's rounds of one history read, looked up by what can make one of them a round held
// here: a first sync holds thousands of rounds without a service id and reads thousands, and
// asking each of one about each of the other took most of the merge.
class SessionTraces {
public:
    void add(SessionTrace trace)
    {
        const std::size_t at = m_traces.size();
        if (!trace.clientID.isEmpty())
            m_byClientID.insert(QUuid::fromString(trace.clientID), at);
        if (trace.endedAt)
            m_byEnd.push_back({ trace.endedAt->seconds, at });
        m_traces.push_back(std::move(trace));
        m_sorted = false;
    }

    // The first round read that is the held round r, as a scan of them in order would find it.
    std::optional<std::size_t> roundOf(const FocusRecord& r, const std::vector<PendingWrite>& queue)
    {
        if (!m_sorted) {
            std::sort(m_byEnd.begin(), m_byEnd.end());
            m_sorted = true;
        }
        std::optional<std::size_t> first;
        const auto consider = [&](std::size_t at) {
            if ((!first || at < *first) && m_traces[at].isRoundOf(r, queue))
                first = at;
        };
        const auto [same, sameEnd] = m_byClientID.equal_range(r.id);
        for (auto it = same; it != sameEnd; ++it)
            consider(*it);
        // Ends less than a second apart; the wider window only spares rounding at its edges, as
        // every candidate is asked in full.
        auto it
            = std::lower_bound(m_byEnd.begin(), m_byEnd.end(), std::pair { r.endedAt.seconds - 2.0, std::size_t(0) });
        for (; it != m_byEnd.end() && it->first <= r.endedAt.seconds + 2.0; ++it)
            consider(it->second);
        return first;
    }

private:
    std::vector<SessionTrace> m_traces;
    QMultiHash<QUuid, std::size_t> m_byClientID;
    std::vector<std::pair<double, std::size_t>> m_byEnd; // sorted before the first look-up
    bool m_sorted = true;
};

} // namespace

void AccountSession::adoptSavedSession(const PendingWrite& save, const QJsonObject& reply)
{
    const QJsonObject session
        = reply.value(QStringLiteral("session")).isObject() ? reply.value(QStringLiteral("session")).toObject() : reply;
    const QString id = session.value(QStringLiteral("_id")).toString();
    if (!isObjectID(id))
        return;
    const std::vector<FocusRecord>& records = m_workspace.data().records;
    if (std::any_of(records.begin(), records.end(), [&](const FocusRecord& r) { return r.remoteID == id; }))
        return;
    auto it = std::find_if(records.begin(), records.end(), [&](const FocusRecord& r) { return r.id == save.id; });
    if (it == records.end() && save.sessionEndedAt) {
        it = std::find_if(records.begin(), records.end(), [&](const FocusRecord& r) {
            return !r.remoteID && SessionTrace::near(r.endedAt, *save.sessionEndedAt) && r.taskID == save.remoteTaskID;
        });
    }
    if (it == records.end() || it->remoteID)
        return;
    const size_t at = size_t(it - records.begin());
    m_workspace.editRecordsQuietly([&](std::vector<FocusRecord>& r) { r[at].remoteID = id; });
}

QCoro::Task<> AccountSession::pullStats(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const quint64 generation = m_generation;
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const QString encoded
        = QString::fromLatin1(QUrl::toPercentEncoding(zone.isEmpty() ? QStringLiteral("UTC") : zone, "/"));

    std::optional<CloudStats> stats;
    const CloudResult<QJsonValue> insights
        = co_await m_api.json(QStringLiteral("/api/insights?timezone=") + encoded, "GET", {}, stop);
    if (alive.expired())
        co_return;
    if (insights && insights->isObject() && insights->toObject().contains(QStringLiteral("focusToday"))) {
        stats = parseCloudStats(insights->toObject(), now());
    } else {
        const CloudResult<QJsonValue> fallback
            = co_await m_api.json(QStringLiteral("/api/focus-sessions/stats"), "GET", {}, stop);
        if (alive.expired())
            co_return;
        if (fallback && fallback->isObject())
            stats = parseCloudStats(fallback->toObject(), now());
    }
    if (!isCurrent(generation))
        co_return;
    const WorkspaceSnapshot& held = m_workspace.data();
    if (stats && (held.stats != stats || (stats->freezes && held.streakFreezes != stats->freezes))) {
        m_workspace.editData([&](WorkspaceSnapshot& d) {
            d.stats = stats;
            if (stats->freezes)
                d.streakFreezes = stats->freezes;
        });
    }

    // The history is read a page at a time, newest first, until a page holds nothing new here:
    // a first sync reads all of it, a later pass its first page. A service that ignores the page
    // number sends its first page again, which ends the reading too.
    constexpr int sessionsPerPage = 100;
    constexpr int mostPages = 1000;
    QSet<QString> heldRemote;
    for (const FocusRecord& r : m_workspace.data().records) {
        if (r.remoteID)
            heldRemote.insert(*r.remoteID);
    }
    QJsonArray list;
    bool listRead = false;
    QString previousFirst;
    for (int page = 1; page <= mostPages; ++page) {
        QString path = QStringLiteral("/api/focus-sessions?limit=%1").arg(sessionsPerPage);
        if (page > 1)
            path += QStringLiteral("&page=%1").arg(page);
        const CloudResult<QJsonValue> sessions = co_await m_api.json(path, "GET", {}, stop);
        if (alive.expired() || !isCurrent(generation))
            co_return;
        const QJsonValue pageList
            = sessions && sessions->isObject() ? sessions->toObject().value(QStringLiteral("sessions")) : QJsonValue();
        if (!pageList.isArray())
            break;
        listRead = true;
        const QJsonArray entries = pageList.toArray();
        const QString first
            = entries.isEmpty() ? QString() : entries.first().toObject().value(QStringLiteral("_id")).toString();
        if (page > 1 && first == previousFirst)
            break;
        previousFirst = first;
        bool anythingNew = false;
        for (const QJsonValue& entry : entries) {
            list.append(entry);
            if (!heldRemote.contains(entry.toObject().value(QStringLiteral("_id")).toString()))
                anythingNew = true;
        }
        if (entries.size() < sessionsPerPage || !anythingNew)
            break;
    }
    if (listRead) {
        std::vector<FocusRecord> pulled;
        SessionTraces traces; // in the order of pulled
        QSet<QString> seen; // a round saved between two page reads moves the rest one place on
        for (const QJsonValue& entry : std::as_const(list)) {
            if (!entry.isObject())
                continue;
            CloudResult<FocusRecord> read = parseCloudRecord(entry.toObject());
            if (!read)
                continue;
            if (read->remoteID && seen.contains(*read->remoteID))
                continue;
            if (read->remoteID)
                seen.insert(*read->remoteID);
            traces.add(SessionTrace::of(entry.toObject()));
            pulled.push_back(std::move(read).value());
        }
        QHash<QString, std::size_t> pulledAt;
        for (std::size_t i = 0; i < pulled.size(); ++i) {
            if (pulled[i].remoteID && !pulledAt.contains(*pulled[i].remoteID))
                pulledAt.insert(*pulled[i].remoteID, i);
        }
        // What this device knows of a round and the service's copy lacks (a label, a subject)
        // stays: a service that keeps fewer fields must not take them away.
        const auto keepLocal = [&](std::size_t i, const FocusRecord& local) {
            FocusRecord& p = pulled[i];
            if (p.task.isEmpty() && !local.task.isEmpty())
                p.task = local.task;
            if (!p.subject && local.subject)
                p.subject = local.subject;
        };
        const std::vector<PendingWrite>& queue = m_workspace.data().pending;
        const std::vector<FocusRecord>& held = m_workspace.data().records;
        // The usual idle pass reads one page of rounds all held here as they are: then the merge
        // below would give back the held list, so it is not built (a copy and a sort of every
        // record, each pass). Rounds ending at the same instant take the full way, which orders them.
        bool changes = std::adjacent_find(held.begin(), held.end(), [](const FocusRecord& a, const FocusRecord& b) {
            return !(a.endedAt > b.endedAt);
        }) != held.end();
        std::vector<char> heldAlready(pulled.size(), 0);
        for (auto r = held.begin(); r != held.end() && !changes; ++r) {
            if (!r->remoteID) {
                changes = traces.roundOf(*r, queue).has_value();
                continue;
            }
            const auto at = pulledAt.constFind(*r->remoteID);
            if (at == pulledAt.constEnd())
                continue;
            FocusRecord merged = pulled[*at];
            if (merged.task.isEmpty() && !r->task.isEmpty())
                merged.task = r->task;
            if (!merged.subject && r->subject)
                merged.subject = r->subject;
            changes = merged != *r || std::exchange(heldAlready[*at], 1);
        }
        if (!changes && std::all_of(heldAlready.begin(), heldAlready.end(), [](char h) { return h != 0; })) {
            persistPulled();
            co_return;
        }
        std::vector<FocusRecord> records;
        records.reserve(held.size() + pulled.size());
        for (const FocusRecord& r : held) {
            if (r.remoteID && pulledAt.contains(*r.remoteID)) {
                keepLocal(pulledAt.value(*r.remoteID), r);
                continue;
            }
            // A round saved here whose save got no answer comes back as the service's copy: one
            // round, one record.
            if (!r.remoteID) {
                if (const std::optional<std::size_t> trace = traces.roundOf(r, queue)) {
                    keepLocal(*trace, r);
                    continue;
                }
            }
            records.push_back(r);
        }
        records.insert(records.end(), pulled.begin(), pulled.end());
        std::stable_sort(records.begin(), records.end(),
            [](const FocusRecord& a, const FocusRecord& b) { return a.endedAt > b.endedAt; });
        // The room was made for the held and the pulled rounds side by side; most of them are one
        // round read twice (a first sync reads back all it sent), and the list is kept as the
        // history, so it keeps no more room than its rounds.
        records.shrink_to_fit();
        if (records != m_workspace.data().records)
            m_workspace.editRecords([&](std::vector<FocusRecord>& r) { r = std::move(records); });
    }
    persistPulled();
}

} // namespace kavori
