#pragma once

#include "SessionLink.h"
#include "SyncState.h"
#include "UnsentWork.h"
#include "core/cloud/AccountDevice.h"
#include "core/cloud/AccountNotification.h"
#include "core/cloud/CloudUser.h"
#include "core/kit/Async.h"
#include "core/kit/CloudError.h"
#include "core/kit/Instant.h"
#include "core/notes/Notebook.h"
#include "core/workspace/FocusTask.h"
#include "core/workspace/ParkingLotItem.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace kavori {

class Clock;
class CloudAPI;
class HubSync;
class LibrarySync;
class Workspace;
class NotebookSync;
class TimerExchange;
class TaskExchange;
class HistorySync;

// The one account session of the application: the signed-in user, the sync status, the
// account's devices and notifications, and the background work that keeps the workspace in step
// with the service (the sync pass, its 350 ms debounce, the 30 s loop and the live stream).
//
// Main thread only. Every tracked field has a getter, a <field>Changed() signal and a setter
// that notifies only when the value really changes. Account operations that screens call never
// fail outward: they report through authError, lastAuthFailure and isBusy.
//
// Long on purpose: it keeps the state the screens watch and the sign-in flows that change it,
// with the pass that orders the exchanges; the work of each step is its exchange's.
class AccountSession final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds debounceDelay { 350 };
    static constexpr std::chrono::milliseconds loopInterval { 30'000 };
    static constexpr double foregroundQuietSeconds = 5.0;

    static QString unreachableMessage();
    static QString offlineSavedCopyMessage();
    // The sign-in screen's line after a session ended by itself with work still unsent.
    static QString keptAfterSessionEndedMessage();
    static CloudUser sampleUser();
    // A device's last-activity text as shown: the sample preview's phrases ("Active now") in
    // the interface language, the service's text as it came.
    static QString lastSeenText(const QString& lastSeenAt);

    // Adopts the saved session's user; makes no request and starts no task.
    AccountSession(CloudAPI& api, Workspace& workspace, bool sampleMode = false, QObject* parent = nullptr);
    ~AccountSession() override;

    CloudAPI& api() const { return m_api; }
    Workspace& workspace() const { return m_workspace; }
    // What the exchanges of the session read of it (user, error line, sign-out generation).
    const SessionLink& link() const { return m_link; }
    // Changes at every sign-out; work started under another value drops its results.
    quint64 generation() const { return m_generation; }

    // The exchanges the session runs; screens open notebooks through notebooks().
    TimerExchange& timer() const { return *m_timer; }
    NotebookSync& notebooks() const { return *m_notebooks; }
    LibrarySync& library() const { return *m_library; }
    HubSync& hub() const { return *m_hub; }

    // --- tracked fields ----------------------------------------------------------------------

    const std::optional<CloudUser>& user() const { return m_user; }
    const SyncState& syncState() const { return m_syncState; }
    const std::optional<QString>& authError() const { return m_authError; }
    // The sign-in screen clears the line and shows its own failures in it.
    void setAuthError(std::optional<QString> error);
    const std::optional<CloudFailure>& lastAuthFailure() const { return m_lastAuthFailure; }
    bool isBusy() const { return m_isBusy; }
    bool isSampleMode() const { return m_isSampleMode; }
    bool streamConnected() const { return m_streamConnected; }
    // Set by the live event stream.
    void setStreamConnected(bool connected);
    const QString& planLabel() const { return m_planLabel; }
    const std::vector<AccountDevice>& devices() const { return m_devices; }
    const std::vector<AccountNotification>& notifications() const { return m_notifications; }

    // True while a pass runs, or the notebook pages it left for later are being read.
    bool isSyncInFlight() const;
    // True while an exchange a workspace change started (a timer push, an upload) still runs.
    bool exchangesUnderWay() const;
    Instant lastSyncStartedAt() const { return m_lastSyncStartedAt; }
    // The background tasks, for tests and for the stream reader; empty until started.
    const TaskHandle& syncLoopTask() const { return m_syncLoopTask; }
    const TaskHandle& runtimeStreamTask() const { return m_runtimeStreamTask; }
    const TaskHandle& debouncedSyncTask() const { return m_debouncedSyncTask; }

    // --- profile, sign-out and boot ------------------------------------------------------------

    QCoro::Task<> refreshProfileAndPlan();
    // The user's own sign-out: the account's data leaves this computer (screens ask first, see
    // unsentWork()).
    QCoro::Task<> signOut();
    // The session ended without the user asking (revoked elsewhere, expired, refused, or none at a
    // start): signed out as above, except that when work has not reached the account, the
    // account's data stays on this computer for the next sign-in to it, and authError says so. A
    // workspace no account received stays whole, for the next sign-in to send.
    QCoro::Task<> endSessionUnasked();
    // What signOut() would drop now: work of the signed-in account that has not reached it.
    // Nothing while signed out or in the sample preview, whose sign-out brings the user's own
    // workspace back.
    UnsentWork unsentWork() const;
    QCoro::Task<> boot();

    // --- the sync pass and its triggers ----------------------------------------------------

    // One pass, repeated once when more were asked for while it ran. stop ends its requests.
    QCoro::Task<> syncAll(std::stop_token stop = {});
    QCoro::Task<> syncOnForeground();
    void scheduleDebouncedSync();
    // Brings the service's library register in line with the local folders and placements.
    QCoro::Task<> pushLibraryChanges(std::stop_token stop = {});

    // --- sign-in ---------------------------------------------------------------------------

    QCoro::Task<bool> sendCode(QString email);
    // True when the last code asked for through sendCode was not mailed, as the one mailed before
    // still works.
    bool earlierCodeStillWorks() const { return m_earlierCodeStillWorks; }
    QCoro::Task<bool> signUp(QString name, QString email);
    QCoro::Task<bool> signInWithCode(QString email, QString code, QString totpCode);
    QCoro::Task<bool> signInWithPassword(QString email, QString password, QString totpCode);
    QCoro::Task<bool> completeDiscordSignIn(
        QString code, QString state, QString proof, QString totpCode, bool confirmLink);
    // Built-in sample data without an account; nothing reaches the service or the workspace file.
    void enterSamplePreview();
    // Asked before a sign-in to another account clears the work an ended session kept here for
    // its own account: true lets it go. Without it, the sign-in is undone and the work stays.
    std::function<QCoro::Task<bool>(UnsentWork kept)> askBeforeDroppingUnsent;

    // --- profile, devices, notifications and conflicts -------------------------------------

    QCoro::Task<bool> updateProfile(QString name, std::optional<QString> country = {});
    QCoro::Task<> loadDevices();
    QCoro::Task<bool> revokeDevice(QString id);
    QCoro::Task<bool> revokeAllSessions();
    QCoro::Task<> loadNotifications();
    QCoro::Task<bool> markAllNotificationsRead();
    QCoro::Task<> resolveConflictKeepMine(QUuid id);
    QCoro::Task<> resolveConflictKeepTheirs(QUuid id);

Q_SIGNALS:
    void userChanged();
    void syncStateChanged();
    void authErrorChanged();
    void lastAuthFailureChanged();
    void isBusyChanged();
    void isSampleModeChanged();
    void streamConnectedChanged();
    void planLabelChanged();
    void devicesChanged();
    void notificationsChanged();
    // The service refused an edit of a notebook shared to read only; the message says where the
    // edit was kept, for the screen where it was made.
    void notebookEditRefused(const QString& notebookID, const QString& message);

private:
    void setUser(std::optional<CloudUser> user);
    void setSyncState(SyncState state);
    void setLastAuthFailure(std::optional<CloudFailure> failure);
    void setIsBusy(bool busy);
    void setIsSampleMode(bool sample);
    void setPlanLabel(QString label);
    void setDevices(std::vector<AccountDevice> devices);
    void setNotifications(std::vector<AccountNotification> notifications);

    Instant now() const;
    bool isSignedIn() const { return !m_isSampleMode && m_user.has_value(); }
    bool isCurrent(quint64 generation) const { return generation == m_generation && isSignedIn(); }
    // The session's own saves: the writes they leave queued wait for the loop, the foreground
    // rule or the next local change instead of re-arming the debounce.
    void persistQuietly();
    // persistQuietly for what a pass brought from the service: saved once when the pass ends.
    void persistPulled();

    void installWorkspaceCallbacks();
    void removeWorkspaceCallbacks();
    // Runs one exchange a workspace change asked for as a task the session owns; the callback
    // returns at once.
    void startExchange(std::function<QCoro::Task<>(std::stop_token)> work);
    void startBackgroundLoops();
    // The saved session the vault read only after construction (a keyring unlocked late) is
    // taken up as construction would have: its user adopted, and booted when boot already ran.
    void takeUpLateSession();
    // False when it was undone: the user kept another account's unsent work instead.
    QCoro::Task<bool> completeSignIn(CloudUser user);
    // Signs out; keepAccountData leaves the account's data in the workspace.
    QCoro::Task<> closeSession(bool keepAccountData);
    // What an ended session kept here for an account other than userID; none when nothing.
    std::optional<UnsentWork> keptWorkOfAnotherAccount(const QString& userID) const;
    // Marks the workspace as this account's; another account's data left on this computer is
    // cleared first.
    void adoptAccount(const QString& userID);
    // Reports a failed account call through authError; sign-in calls also set lastAuthFailure.
    void reportFailure(const CloudError& error, bool signIn);
    void beginSignInFlow();
    // call makes the flow's service call; it is made after the vault's read is tried again.
    template <class Call> QCoro::Task<bool> runSignInFlow(Call call);
    // Reads the saved session again when its read failed as a locked keyring fails, and waits a
    // little for the answer: true when it brought a saved session that is now taken up.
    QCoro::Task<bool> readVaultAgainFirst();

    QCoro::Task<> runOnePass(std::stop_token stop);
    // After a 401 from the task pull: is the session still valid?
    QCoro::Task<> handleExpiredSession(CloudFailure failure, std::stop_token stop);
    QCoro::Task<> runSyncLoop(std::stop_token stop);

    // The exchanges that carry out the steps of the pass and of the workspace callbacks.
    void createExchanges();

    CloudAPI& m_api;
    Workspace& m_workspace;
    Clock& m_clock;
    SessionLink m_link;
    std::unique_ptr<TimerExchange> m_timer;
    std::unique_ptr<TaskExchange> m_tasks;
    std::unique_ptr<HistorySync> m_history;
    std::unique_ptr<LibrarySync> m_library;
    std::unique_ptr<NotebookSync> m_notebooks;
    std::unique_ptr<HubSync> m_hub;

    std::optional<CloudUser> m_user;
    // Counts completed sign-ins, so an answer asked for before one can tell it is stale.
    quint64 m_signIns = 0;
    // Sign-in requests sent and not yet answered.
    int m_signInFlowsUnderWay = 0;
    SyncState m_syncState;
    std::optional<QString> m_authError;
    std::optional<CloudFailure> m_lastAuthFailure;
    bool m_isBusy = false;
    bool m_earlierCodeStillWorks = false;
    bool m_isSampleMode = false;
    bool m_streamConnected = false;
    QString m_planLabel = QStringLiteral("Free");
    std::vector<AccountDevice> m_devices;
    std::vector<AccountNotification> m_notifications;

    TaskHandle m_syncLoopTask;
    TaskHandle m_runtimeStreamTask;
    TaskHandle m_debouncedSyncTask;
    // Whether the current debounce task has begun its pass: only a task still waiting is
    // cancelled by a later change, so a pass never loses its requests to the saves it makes.
    std::shared_ptr<bool> m_debounceStarted = std::make_shared<bool>(false);
    // Debounce tasks replaced while running their pass; sign-out cancels them too.
    std::vector<TaskHandle> m_runningDebounceTasks;
    // The exchanges workspace changes started that may still be running; cancelled when the
    // session goes, so their requests end with it.
    std::vector<TaskHandle> m_exchangeTasks;
    bool m_isSyncInFlight = false;
    bool m_needsResync = false;
    Instant m_lastSyncStartedAt { -1e18 };

    quint64 m_generation = 1;
    // Boot ran while the vault's read was still under way (or failed as a locked keyring fails):
    // it runs again once the session arrives.
    bool m_bootAwaitsVault = false;
    // Set while the session itself persists the workspace.
    bool m_quietPersist = false;
    // A sign-in marked a workspace that belonged to no account as this one's: the mark goes to
    // the file with the next pass's save rather than in a whole save of its own.
    bool m_accountMarkOwed = false;
    // The user's own snapshot while the sample preview shows in its place.
    std::optional<WorkspaceSnapshot> m_snapshotBeforeSample;
    // Every coroutine of the session holds this weakly and checks it after each wait: work that
    // resumes after the session was destroyed ends there without touching it.
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

} // namespace kavori
