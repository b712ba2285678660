#pragma once

#include "core/account/SessionLink.h"
#include "core/kit/CloudError.h"
#include "core/workspace/FocusTask.h"
#include "core/workspace/PendingWrite.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace kavori {

class CloudAPI;
class Workspace;

// Keeps the task list in step with the service: replays the queue of writes made offline (task
// creates, edits and deletes, and saved focus rounds), writes to different tasks side by side,
// and reads the task list back when the service's version of it changed. The sync pass drives it.
class TaskExchange final : public QObject {
    Q_OBJECT
public:
    // Task pages of 50. A pull reads every page the service reports: the ceiling, 50,000 tasks,
    // stops only a service that reports pages without end, and a list read in part removes
    // nothing it did not reach.
    static constexpr int taskPageSize = 50;
    static constexpr int taskPageLimit = 1000;
    // A list that changes while it is read is read again, up to this many times in one pull.
    static constexpr int taskListReads = 3;

    TaskExchange(CloudAPI& api, Workspace& workspace, SessionLink link, QObject* parent = nullptr);
    ~TaskExchange() override;

    // Runs a save the exchange makes of what it learned, so the owner does not take it for a
    // local change that needs another pass; unset, the save simply runs.
    std::function<void(const std::function<void()>&)> ownSave;

    // Sends the queued writes and writes back what is left of the queue; true when the queue
    // changed and waits to be saved (together with the task list read next).
    QCoro::Task<bool> replayQueue(std::stop_token stop = {});
    // Reads the task list when the service's version differs from the one last read, and merges
    // it into the local list; fails with the first page's failure.
    QCoro::Task<CloudResult<void>> pullTasksIfChanged(std::stop_token stop = {});

    // The service's copy of one task: read by its id, else looked for on the list's first page;
    // none when neither has it.
    QCoro::Task<std::optional<FocusTask>> readServiceCopy(QString serviceID, std::stop_token stop = {});

    // The queue as the last replay left it: saves that leave exactly these writes queued (the
    // other exchanges of the pass saving their results, say) need no further pass.
    const std::optional<std::vector<PendingWrite>>& settledQueue() const { return m_settledQueue; }
    // Sign-out: what the exchange remembers of the account is dropped.
    void forget();

    // The bodies of a task's create and edit as the service takes them.
    static QJsonObject createBody(const PendingWrite& write);
    static QJsonObject updateBody(const PendingWrite& write);

private:
    struct Replay;
    struct TaskPages;

    // Deletes on the service the tasks whose create may have reached it (no reply came) and
    // which were deleted here before the create could be confirmed.
    QCoro::Task<> settleDroppedCreates(std::stop_token stop);
    // Sends one write of the replay and takes in its answer.
    QCoro::Task<> sendWrite(Replay& replay, size_t i, std::stop_token stop);
    // The answer to a failed write: kept for later, recorded as a conflict, or dropped.
    void takeFailure(Replay& replay, size_t i, const CloudError& error);
    void takeCreated(Replay& replay, size_t i, const QJsonObject& reply);
    void takeUpdated(
        Replay& replay, size_t i, const QString& serviceID, const QJsonObject& sent, const QJsonObject& reply);
    // The queue as it is now with what the replay sent taken out and what it learned put in.
    std::vector<PendingWrite> queueAfter(const Replay& replay) const;

    // Reads the service's version of the task list; none when it gives none.
    QCoro::Task<std::optional<QString>> readTaskVersion(std::stop_token stop);
    // Reads the list until a read is whole (see TaskListRead), at most taskListReads times;
    // versionBefore is the service's version read just before.
    QCoro::Task<CloudResult<TaskPages>> readTaskPages(std::optional<QString> versionBefore, std::stop_token stop);
    // Tasks made here whose create reached the service without an answer take the service's ids.
    void adoptMadeByCreates(const QHash<QUuid, QString>& madeBy);
    // The local list with the pulled tasks merged in; renamed gets the local ids a pulled copy
    // replaces.
    std::vector<FocusTask> mergedTasks(
        std::vector<FocusTask> pulled, bool complete, QHash<QUuid, QUuid>& renamed) const;
    void saveOwn(const std::function<void()>& save);

    CloudAPI& m_api;
    Workspace& m_workspace;
    SessionLink m_link;
    std::optional<std::vector<PendingWrite>> m_settledQueue;
    // Creates sent without an answer: the service may hold their task. Kept in memory until the
    // outcome is known, so a task deleted here meanwhile is also deleted there.
    QHash<QUuid, PendingWrite> m_createsInDoubt;
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

} // namespace kavori
