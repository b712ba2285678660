// The session's state, its wiring to the workspace, profile refresh, sign-out and boot.
#include "AccountSession.h"

#include "HistorySync.h"
#include "HubSync.h"
#include "LibrarySync.h"
#include "NotebookSync.h"
#include "TaskExchange.h"
#include "TimerExchange.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimeZone>
#include <algorithm>
#include <utility>

namespace kavori {

namespace {

template <class T, class Signal> void assignIfChanged(AccountSession* self, T& field, T value, Signal signal)
{
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT(self->*signal)();
}

} // namespace

QString AccountSession::unreachableMessage()
{
    return kavori::unreachableMessage();
}

QString AccountSession::offlineSavedCopyMessage()
{
    return QCoreApplication::translate("AccountSession", "Offline — using saved copy");
}

CloudUser AccountSession::sampleUser()
{
    return CloudUser { QStringLiteral("qa-sample"), QStringLiteral("Alex"), QStringLiteral("alex@sample.kavori.app"),
        std::nullopt, std::nullopt };
}

AccountSession::AccountSession(CloudAPI& api, Workspace& workspace, bool sampleMode, QObject* parent)
    : QObject(parent)
    , m_api(api)
    , m_workspace(workspace)
    , m_clock(workspace.clock())
{
    m_link.userID = [this]() -> std::optional<QString> {
        if (!isSignedIn())
            return std::nullopt;
        return m_user->id;
    };
    m_link.setAuthError = [this](std::optional<QString> message) { setAuthError(std::move(message)); };
    m_link.generation = [this] { return m_generation; };
    createExchanges();

    m_isSampleMode = sampleMode;
    if (sampleMode) {
        m_user = sampleUser();
        m_syncState = SyncState::synced(now());
    } else {
        m_user = api.cachedUser();
        if (m_user)
            m_syncState = SyncState::synced(now());
    }
    installWorkspaceCallbacks();
    connect(&api, &CloudAPI::vaultReadFinished, this, &AccountSession::takeUpLateSession);
}

AccountSession::~AccountSession()
{
    // While the session is whole: the save this may need runs its callbacks.
    if (m_notebooks)
        m_notebooks->keepUnsentEdits();
    // The workspace may outlive the session: its changes start nothing from here on.
    removeWorkspaceCallbacks();
    // Work still waiting ends its waits at once and, on resuming, finds the session gone.
    m_alive.reset();
    for (const TaskHandle& task : m_exchangeTasks)
        task.cancel();
    m_syncLoopTask.cancel();
    m_runtimeStreamTask.cancel();
    m_debouncedSyncTask.cancel();
    for (const TaskHandle& task : m_runningDebounceTasks)
        task.cancel();
}

Instant AccountSession::now() const
{
    return m_clock.now();
}

// --- tracked fields ------------------------------------------------------------------------------

void AccountSession::setUser(std::optional<CloudUser> user)
{
    assignIfChanged(this, m_user, std::move(user), &AccountSession::userChanged);
}

void AccountSession::setSyncState(SyncState state)
{
    assignIfChanged(this, m_syncState, std::move(state), &AccountSession::syncStateChanged);
}

void AccountSession::setAuthError(std::optional<QString> error)
{
    assignIfChanged(this, m_authError, std::move(error), &AccountSession::authErrorChanged);
}

void AccountSession::setLastAuthFailure(std::optional<CloudFailure> failure)
{
    assignIfChanged(this, m_lastAuthFailure, std::move(failure), &AccountSession::lastAuthFailureChanged);
}

void AccountSession::setIsBusy(bool busy)
{
    assignIfChanged(this, m_isBusy, busy, &AccountSession::isBusyChanged);
}

void AccountSession::setIsSampleMode(bool sample)
{
    assignIfChanged(this, m_isSampleMode, sample, &AccountSession::isSampleModeChanged);
}

void AccountSession::setStreamConnected(bool connected)
{
    assignIfChanged(this, m_streamConnected, connected, &AccountSession::streamConnectedChanged);
}

void AccountSession::setPlanLabel(QString label)
{
    assignIfChanged(this, m_planLabel, std::move(label), &AccountSession::planLabelChanged);
}

void AccountSession::setDevices(std::vector<AccountDevice> devices)
{
    assignIfChanged(this, m_devices, std::move(devices), &AccountSession::devicesChanged);
}

void AccountSession::setNotifications(std::vector<AccountNotification> notifications)
{
    assignIfChanged(this, m_notifications, std::move(notifications), &AccountSession::notificationsChanged);
}

void AccountSession::persistQuietly()
{
    const bool outer = std::exchange(m_quietPersist, true);
    m_workspace.persist();
    m_quietPersist = outer;
}

void AccountSession::persistPulled()
{
    const bool outer = std::exchange(m_quietPersist, true);
    m_workspace.persistHeld();
    m_quietPersist = outer;
}

// --- workspace callbacks -------------------------------------------------------------------------

void AccountSession::installWorkspaceCallbacks()
{
    const QPointer<AccountSession> self(this);
    // The guard shared by all eight: nothing while the session is gone, in the sample preview or
    // signed out.
    auto active = [self] { return self && self->isSignedIn(); };

    m_workspace.onRuntimeChanged = [=] {
        if (active())
            self->startExchange([self](std::stop_token stop) -> QCoro::Task<> {
                if (self)
                    co_await self->m_timer->pushRuntime(stop);
            });
    };
    m_workspace.onPendingChanged = [=] {
        if (!active() || self->m_quietPersist)
            return;
        if (const auto& settled = self->m_tasks->settledQueue();
            settled && self->m_workspace.data().pending == *settled)
            return;
        self->scheduleDebouncedSync();
    };
    m_workspace.onLibraryChanged = [=] {
        if (active())
            self->startExchange([self](std::stop_token stop) -> QCoro::Task<> {
                if (self)
                    co_await self->pushLibraryChanges(stop);
            });
    };
    m_workspace.onNotebookUploadNeeded = [=](const Notebook& notebook) {
        if (active())
            self->startExchange([self, notebook](std::stop_token stop) -> QCoro::Task<> {
                if (self)
                    co_await self->m_notebooks->uploadNotebook(notebook, stop);
            });
    };
    m_workspace.onNotebookTrashChanged = [=](const QString& id, bool trashed, qint64 revision) {
        if (active())
            self->startExchange([self, id, trashed, revision](std::stop_token stop) -> QCoro::Task<> {
                if (!self)
                    co_return;
                if (trashed)
                    co_await self->m_notebooks->trashCloudNotebook(id, revision, stop);
                else
                    co_await self->m_notebooks->restoreCloudNotebook(id, stop);
            });
    };
    m_workspace.onHubChanged = [=] {
        if (active())
            self->startExchange([self](std::stop_token stop) -> QCoro::Task<> {
                if (self)
                    co_await self->m_hub->syncHub(stop);
            });
    };
    m_workspace.onParkingLotChanged = [=](const std::optional<ParkingLotItem>& item) {
        if (active())
            self->startExchange([self, item](std::stop_token stop) -> QCoro::Task<> {
                if (self)
                    co_await self->m_hub->syncDistractions(item, stop);
            });
    };
    m_workspace.onPreferencesChanged = [=] {
        if (active())
            self->startExchange([self](std::stop_token stop) -> QCoro::Task<> {
                if (self)
                    co_await self->m_hub->pushPreferences(stop);
            });
    };
}

void AccountSession::removeWorkspaceCallbacks()
{
    m_workspace.onRuntimeChanged = nullptr;
    m_workspace.onPendingChanged = nullptr;
    m_workspace.onLibraryChanged = nullptr;
    m_workspace.onNotebookUploadNeeded = nullptr;
    m_workspace.onNotebookTrashChanged = nullptr;
    m_workspace.onHubChanged = nullptr;
    m_workspace.onParkingLotChanged = nullptr;
    m_workspace.onPreferencesChanged = nullptr;
}

bool AccountSession::exchangesUnderWay() const
{
    return std::any_of(
        m_exchangeTasks.begin(), m_exchangeTasks.end(), [](const TaskHandle& task) { return task.isRunning(); });
}

void AccountSession::startExchange(std::function<QCoro::Task<>(std::stop_token)> work)
{
    std::erase_if(m_exchangeTasks, [](const TaskHandle& task) { return !task.isRunning(); });
    TaskHandle task = TaskHandle::start(std::move(work));
    // One that ended before start() returned holds nothing.
    if (task.isRunning())
        m_exchangeTasks.push_back(std::move(task));
}

// --- profile refresh and sign-out ----------------------------------------------------------------

QCoro::Task<> AccountSession::refreshProfileAndPlan()
{
    const std::weak_ptr<void> alive = m_alive;
    if (m_isSampleMode || !m_user)
        co_return;
    const quint64 generation = m_generation;
    const CloudUser before = *m_user;
    const CloudResult<AccountProfile> profile = co_await m_api.fetchAccountProfile();
    if (alive.expired())
        co_return;
    if (profile && isCurrent(generation)) {
        CloudUser updated = before;
        if (profile->name)
            updated.name = profile->name;
        if (profile->email)
            updated.email = profile->email;
        if (profile->image)
            updated.image = profile->image;
        setUser(updated);
        (void)m_api.remember(updated);
    }
    const CloudResult<QString> plan = co_await m_api.fetchPlanLabel();
    if (alive.expired())
        co_return;
    if (plan && isCurrent(generation))
        setPlanLabel(*plan);
}

UnsentWork AccountSession::unsentWork() const
{
    if (!m_user || m_isSampleMode)
        return {};
    return UnsentWork::in(m_workspace.data(), m_workspace.conflicts(),
        [this](const QString& id) { return m_notebooks->hasUnsavedUpload(id); });
}

QString AccountSession::keptAfterSessionEndedMessage()
{
    return QCoreApplication::translate("AccountSession",
        "You’ve been signed out. What hadn’t reached your account is kept on this computer and goes to it when you "
        "sign in again.");
}

QCoro::Task<> AccountSession::signOut()
{
    co_await closeSession(false);
}

QCoro::Task<> AccountSession::endSessionUnasked()
{
    const std::weak_ptr<void> alive = m_alive;
    // Nobody was asked: what the account has not received stays, for the next sign-in to it. That
    // holds as much for what an earlier session kept, read at a start that finds no session. A
    // workspace marked as no account's holds nothing any account received (a sign-in marks it
    // before its first save): all of it stays, and the next sign-in sends it as a first one does.
    const bool unsent = !UnsentWork::in(m_workspace.data(), m_workspace.conflicts(), [this](const QString& id) {
        return m_notebooks->hasUnsavedUpload(id);
    }).isEmpty();
    const bool ownerless = !m_workspace.data().accountID;
    const bool keep = !m_isSampleMode && (ownerless || unsent);
    // Only someone who was signed in is told: a start that was never signed in says nothing.
    const bool tell = keep && unsent && (m_user || !ownerless);
    if (keep)
        m_notebooks->keepUnsentEdits();
    co_await closeSession(keep);
    if (alive.expired())
        co_return;
    if (tell)
        setAuthError(keptAfterSessionEndedMessage());
}

std::optional<UnsentWork> AccountSession::keptWorkOfAnotherAccount(const QString& userID) const
{
    const std::optional<QString>& owner = m_workspace.data().accountID;
    if (!owner || *owner == userID)
        return std::nullopt;
    const UnsentWork kept = UnsentWork::in(m_workspace.data(), m_workspace.conflicts());
    if (kept.isEmpty())
        return std::nullopt;
    return kept;
}

QCoro::Task<> AccountSession::closeSession(bool keepAccountData)
{
    const std::weak_ptr<void> alive = m_alive;
    m_syncLoopTask.cancel();
    m_runtimeStreamTask.cancel();
    m_debouncedSyncTask.cancel();
    for (const TaskHandle& task : std::exchange(m_runningDebounceTasks, {}))
        task.cancel();
    // Everything started before this point drops its results from here on.
    ++m_generation;
    m_tasks->forget();
    m_timer->forget();
    m_timer->setStreamConnected(false);
    setStreamConnected(false);
    setPlanLabel(QStringLiteral("Free"));
    if (!m_isSampleMode)
        (void)co_await m_api.signOut();
    if (alive.expired())
        co_return;

    if (m_isSampleMode) {
        // Back to the user's own workspace before the account data is cleared from it.
        if (m_snapshotBeforeSample)
            m_workspace.setData(*std::exchange(m_snapshotBeforeSample, std::nullopt));
        m_workspace.setSavingSuspended(false);
        // Work an ended session left for the next sign-in stays for it, and so does a workspace
        // no account received.
        if (!m_workspace.data().accountID || !UnsentWork::in(m_workspace.data(), m_workspace.conflicts()).isEmpty())
            keepAccountData = true;
    }
    setIsSampleMode(false);
    setUser(std::nullopt);
    setAuthError(std::nullopt);
    setLastAuthFailure(std::nullopt);
    setSyncState(SyncState::signedOut());
    setDevices({});
    setNotifications({});

    m_workspace.reset();
    if (keepAccountData) {
        persistQuietly();
        ++m_generation;
        co_return;
    }
    m_workspace.setConflicts({});
    m_workspace.editData([](WorkspaceSnapshot& d) {
        d.conflicts.reset();
        d.tasks.clear();
        d.records.clear();
        d.pending.clear();
        d.notebooks.clear();
        d.folders.clear();
        d.removedFolderIDs.reset();
        d.stats.reset();
        // What the service acknowledged for that session: the next sign-in exchanges anew.
        d.hubDigest.reset();
        d.hubTag.reset();
    });
    persistQuietly();
    // Also drops what work started during the service sign-out would bring.
    ++m_generation;
}

void AccountSession::adoptAccount(const QString& userID)
{
    const std::optional<QString>& owner = m_workspace.data().accountID;
    if (owner == userID)
        return;
    const bool belongedToAnother = owner.has_value();
    if (belongedToAnother) {
        // What sign-out leaves on this computer belongs to the account that signed out: none of it
        // (habits, exams, parking lot, flashcards, trashed notebooks, anything still queued) is
        // sent into another account. The preferences and the device identifier stay.
        m_workspace.setConflicts({});
        m_workspace.editData([](WorkspaceSnapshot& d) {
            d.conflicts.reset();
            d.tasks.clear();
            d.records.clear();
            d.pending.clear();
            d.notebooks.clear();
            d.trashedNotebooks.clear();
            d.folders.clear();
            d.removedFolderIDs.reset();
            d.stats.reset();
            d.habits.clear();
            d.exams.clear();
            d.parkingLot.clear();
            d.flashcards.clear();
            d.lastTaskVersion.reset();
            d.streakFreezes.reset();
            d.hubDigest.reset();
            d.hubTag.reset();
            // The preferences stay here, but a change owed to that account is not sent to this one.
            d.preferencesUnsent.reset();
            d.preferencesChangedAtMs.reset();
        });
    }
    m_workspace.editData([&](WorkspaceSnapshot& d) { d.accountID = userID; });
    // Another account's data is off the disk at once. A mark alone waits for the first pass's
    // save: on a device holding a large workspace that is one whole save fewer, and a quit before
    // it only marks the file again at the next start's sign-in.
    if (belongedToAnother)
        persistQuietly();
    else
        m_accountMarkOwed = true;
}

// --- boot ----------------------------------------------------------------------------------------

QCoro::Task<> AccountSession::boot()
{
    const std::weak_ptr<void> alive = m_alive;
    if (m_isSampleMode)
        co_return;
    if (m_api.isVaultReadPending() || m_api.canReadVaultAgain()) {
        // The keyring has not answered yet, or failed as a locked one does (its unlock prompt
        // dismissed). Signing out now would delete the very session it may still hand over; the
        // unlock message holds every request meanwhile, and a sign-in attempt asks it again.
        m_bootAwaitsVault = true;
        co_return;
    }
    const quint64 generation = m_generation;
    const quint64 signIns = m_signIns;
    CloudResult<std::optional<CloudUser>> session = co_await m_api.fetchSessionUser();
    if (alive.expired())
        co_return;
    // The answer tells how the session stood when asked. A sign-in that finished meanwhile, or a
    // sign-out, decides instead: a late "no session" would otherwise sign the new session out and
    // clear the workspace. Other account operations that keep the session busy change nothing.
    if (m_generation != generation || m_signIns != signIns || m_isSampleMode)
        co_return;
    // A sign-in still under way finishes on its own; only a confirmed session may come up beside it.
    if (m_signInFlowsUnderWay > 0 && !(session && session->has_value()))
        co_return;
    if (session && session->has_value()) {
        const CloudUser user = **session;
        (void)m_api.remember(user);
        (void)co_await completeSignIn(user);
        co_return;
    }
    // The service no longer knows the session (revoked elsewhere, expired).
    if (session) {
        co_await endSessionUnasked();
        co_return;
    }
    if (const CloudFailure* failure = session.failure(); failure && failure->status == 401) {
        co_await endSessionUnasked();
        co_return;
    }
    if (m_api.cachedUser()) {
        setSyncState(SyncState::offline(offlineSavedCopyMessage()));
        startBackgroundLoops();
        co_return;
    }
    if (m_api.vaultFailure()) {
        // An unreadable saved session blocks every request until it is cleared; signing out
        // clears it, so the sign-in screen works again.
        co_await endSessionUnasked();
        co_return;
    }
    setUser(std::nullopt);
    setSyncState(SyncState::signedOut());
    // An earlier start's session ended with work kept for the next sign-in.
    if (m_workspace.data().accountID && !UnsentWork::in(m_workspace.data(), m_workspace.conflicts()).isEmpty())
        setAuthError(keptAfterSessionEndedMessage());
}

QCoro::Task<bool> AccountSession::completeSignIn(CloudUser user)
{
    const std::weak_ptr<void> alive = m_alive;
    if (const std::optional<UnsentWork> kept = keptWorkOfAnotherAccount(user.id)) {
        // Taking up another account clears what an ended session kept here for its own: as a
        // sign-out, it goes only when the user says so.
        const bool drop = askBeforeDroppingUnsent && co_await askBeforeDroppingUnsent(*kept);
        if (alive.expired())
            co_return false;
        if (!drop || keptWorkOfAnotherAccount(user.id) != kept) {
            (void)co_await m_api.signOut();
            if (alive.expired())
                co_return false;
            setUser(std::nullopt);
            setSyncState(SyncState::signedOut());
            setAuthError(keptAfterSessionEndedMessage());
            co_return false;
        }
    }
    ++m_signIns;
    adoptAccount(user.id);
    setUser(user);
    (void)co_await m_api.reportCurrentDevice(
        m_api.deviceLabel(), m_api.appVersion(), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    if (alive.expired())
        co_return false;
    co_await refreshProfileAndPlan();
    if (alive.expired())
        co_return false;
    co_await syncAll();
    if (alive.expired())
        co_return false;
    if (isSignedIn())
        startBackgroundLoops();
    co_return true;
}

void AccountSession::takeUpLateSession()
{
    // Failed as a locked keyring fails: its message stays, and boot waits for the next read.
    if (m_api.canReadVaultAgain())
        return;
    const bool bootDue = std::exchange(m_bootAwaitsVault, false);
    // Nothing saved, or the vault failed for good (its message stays): the sign-in screen shows
    // either. A sample preview keeps its place; the saved session waits for the next start.
    const std::optional<CloudUser> saved = m_api.cachedUser();
    if (!saved || m_isSampleMode || m_user) {
        // The start's check waited for this answer and runs now, as it would have at once: a saved
        // session that cannot be decoded is cleared there, so the sign-in screen works again. A
        // vault that could not read, or held nothing, keeps its message and what it holds.
        if (bootDue && !saved && !m_isSampleMode && !m_user && m_api.vaultFailure() && !m_api.vaultFailureIsRead())
            TaskHandle::start([this](std::stop_token) { return boot(); });
        return;
    }
    setUser(*saved);
    setSyncState(SyncState::synced(now()));
    if (bootDue)
        TaskHandle::start([this](std::stop_token) { return boot(); });
}

void AccountSession::startBackgroundLoops()
{
    m_syncLoopTask.cancel();
    m_syncLoopTask = TaskHandle::start([this](std::stop_token stop) { return runSyncLoop(stop); });
    m_runtimeStreamTask.cancel();
    m_runtimeStreamTask = TaskHandle::start([this](std::stop_token stop) { return m_timer->runStream(stop); });
}

} // namespace kavori
