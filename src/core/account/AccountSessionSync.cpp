// The sync pass, its triggers and the exchanges that carry out its steps, each in its own class.
#include "AccountSession.h"
#include "HistorySync.h"
#include "HubSync.h"
#include "LibrarySync.h"
#include "NotebookSync.h"
#include "TaskExchange.h"
#include "TimerExchange.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"

#include <QPointer>
#include <QScopeGuard>
#include <utility>

namespace kavori {

// --- the exchanges -------------------------------------------------------------------------------

void AccountSession::createExchanges()
{
    m_timer = std::make_unique<TimerExchange>(m_api, m_workspace, m_clock, m_link);
    // The saves of the task and history exchanges are the session's own: they start no pass.
    const auto ownSave = [this](const std::function<void()>& save) {
        const bool outer = std::exchange(m_quietPersist, true);
        save();
        m_quietPersist = outer;
    };
    m_tasks = std::make_unique<TaskExchange>(m_api, m_workspace, m_link);
    m_tasks->ownSave = ownSave;
    m_history = std::make_unique<HistorySync>(m_api, m_workspace, m_clock, m_link);
    m_history->ownSave = ownSave;
    m_library = std::make_unique<LibrarySync>(m_api, m_workspace, m_clock, m_link);
    m_notebooks = std::make_unique<NotebookSync>(m_api, m_workspace, m_clock, *m_library, m_link);
    m_notebooks->onEditRefused = [this](const QString& notebookID, const QString& message) {
        Q_EMIT notebookEditRefused(notebookID, message);
    };
    m_hub = std::make_unique<HubSync>(m_api, m_workspace, m_clock, m_link);
    connect(m_timer.get(), &TimerExchange::streamConnectedChanged, this,
        [this](bool connected) { setStreamConnected(connected); });
}

bool AccountSession::isSyncInFlight() const
{
    return m_isSyncInFlight || (m_notebooks && m_notebooks->isReadingBodies());
}

QCoro::Task<> AccountSession::pushLibraryChanges(std::stop_token stop)
{
    co_await m_library->pushLibraryChanges(stop);
}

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
    if (isSignedIn()) {
        // Once the pass's save is written, a recording whose page the account now holds a newer
        // one of (sent or brought by this pass or earlier) is named by the workspace file no
        // more, and goes.
        m_notebooks->removeReplacedRecordingsOnceSaved();
        // The pages of notebooks the pass listed without them, read once the pass has saved.
        m_notebooks->readBodiesInBackground();
    }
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
    // A sign-in's mark of the workspace as this account's goes to the file with the pass's save.
    if (std::exchange(m_accountMarkOwed, false))
        persistPulled();

    const bool queueChanged = co_await m_tasks->replayQueue(stop);
    if (alive.expired() || !isCurrent(generation))
        co_return;
    const CloudResult<void> tasks = co_await m_tasks->pullTasksIfChanged(stop);
    if (alive.expired() || !isCurrent(generation))
        co_return;
    // The replay's queue and the task list it brought back, saved together and at once.
    if (queueChanged)
        persistQuietly();
    if (!tasks) {
        const CloudFailure* failure = tasks.failure();
        if (failure && failure->status == 401)
            co_await handleExpiredSession(*failure, stop);
        else
            setSyncState(SyncState::offline(failure ? failure->message : unreachableMessage()));
        co_return;
    }
    // The service answers again: a line saying it could not be reached is out of date (a step
    // that fails below puts it back).
    if (m_workspace.lastReceipt() == unreachableMessage())
        m_workspace.setLastReceipt(std::nullopt);
    if (m_authError == unreachableMessage())
        setAuthError(std::nullopt);
    co_await m_history->pullStats(stop);
    if (alive.expired())
        co_return;
    // The pass stands without the pages of notebooks new to this device: they come after it.
    co_await m_notebooks->pullNotebooks(stop, NotebookSync::Bodies::afterPass);
    if (alive.expired())
        co_return;
    co_await m_hub->syncHub(stop);
    if (alive.expired())
        co_return;
    co_await m_hub->syncDistractions(std::nullopt, stop);
    if (alive.expired())
        co_return;
    co_await m_hub->pullPreferences(stop);
    if (alive.expired())
        co_return;
    if (!m_streamConnected)
        (void)co_await m_timer->pullRuntime(stop); // a failure leaves the pass as it is
    else
        co_await m_timer->sendUnsent(stop); // the stream brings nothing until the state changes again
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
        co_await endSessionUnasked();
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
} // namespace kavori
