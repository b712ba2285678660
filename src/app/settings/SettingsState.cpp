/*
 * Holds what the settings panel's panes show and carries out what the user does there. A setter
 * changes a field here or in the workspace and then calls notify; account work goes through launch
 * as a coroutine that sets a busy flag, awaits the session or its API, stores a result or an error
 * text, and clears the flag. The panel can vanish during an await, so coroutines hold a QPointer
 * to this object and test it before touching members again. Session and workspace are held as
 * plain references or pointers and must outlive that work.
 */
#include "SettingsState.h"

#include "DailyReminderScheduler.h"
#include "EveningNoteReminder.h"
#include "SettingsRules.h"
#include "app/ui/PlatformTexts.h"
#include "app/ui/SignOutQuestion.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Async.h"
#include "core/kit/AtomicFile.h"
#include "core/kit/Json.h"
#include "core/kit/Text.h"
#include "core/updater/Updater.h"
#include "core/workspace/KavoriAlertTone.h"
#include "core/workspace/Workspace.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace kavori {

namespace {

using namespace std::chrono_literals;

// Runs a coroutine to its end without anyone waiting for it.
void launch(std::function<QCoro::Task<>()> work)
{
    // The stop token goes unread, so the work is not told of a stop request. Whatever it captures
    // must stay usable after the calling method has returned, which is why callers capture a
    // QPointer for this object and copies of their arguments, not references to locals.
    TaskHandle::start([work = std::move(work)](std::stop_token) -> QCoro::Task<> { co_await work(); });
}

QString failureText(const CloudError& error)
{
    return errorDescription(error);
}

// Overwrites a secret's characters before the text is released.
void wipe(QString& secret)
{
    secret.fill(QLatin1Char('\0'));
    secret.clear();
}

// Overwrites the strings inside before the optional is emptied, because reset alone would only
// release them. Afterwards the optional is null, which the rest of the class reads as "nothing
// loaded". An optional that is already null is left alone, so repeated calls do no harm.
void wipe(std::optional<TOTPStatusInfo>& info)
{
    if (!info)
        return;
    if (info->secret)
        wipe(*info->secret);
    if (info->otpauthURL)
        wipe(*info->otpauthURL);
    for (QString& code : info->backupCodes)
        wipe(code);
    info.reset();
}

// Writes bytes to path through a temporary file renamed over it; the error text on failure.
// Through the kit's writer: on a full disk the old file stays whole and the failure is told,
// where a buffered save could report success over an empty file.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes)
{
    // The folder is the user's choice, so no start knows it: a save of the same file killed
    // part-way leaves its temporary, which this one removes.
    AtomicFile::removeStaleTemporaries(path);
    return AtomicFile::write(path, { QByteArrayView(bytes) });
}

} // namespace

// Keeps references to the workspace and the session, so both must outlive this object. The
// services are moved in, and several may be absent: the updater pointer and the callbacks are
// tested before use. Connections use this object as receiver, so Qt drops them when it is
// destroyed.
SettingsState::SettingsState(Workspace& workspace, AccountSession& session, SettingsServices services, QObject* parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_services(std::move(services))
{
    // The panes draw what the session, the workspace and the updater hold: each change of theirs
    // redraws the open pane (devices, plan, inbox, preferences, the update row).
    for (auto signal :
        { &AccountSession::userChanged, &AccountSession::authErrorChanged, &AccountSession::isBusyChanged,
            &AccountSession::planLabelChanged, &AccountSession::devicesChanged, &AccountSession::notificationsChanged })
        connect(&m_session, signal, this, &SettingsState::notify);
    // Every sync pass changes the sync state, twice: only the pane with the sync badge follows.
    connect(&m_session, &AccountSession::syncStateChanged, this, &SettingsState::syncChanged);
    connect(&m_session, &AccountSession::streamConnectedChanged, this, &SettingsState::syncChanged);
    connect(&m_workspace, &Workspace::dataChanged, this, &SettingsState::notify);
    connect(&m_workspace, &Workspace::conflictsChanged, this, &SettingsState::notify);
    // A round starting or pausing changes nothing a pane shows (a restart to update asks about it
    // when clicked); the update check, only the Desktop App pane.
    if (m_services.updater)
        connect(m_services.updater, &Updater::stateChanged, this, &SettingsState::updateChanged);
}

// Closing the panel must not leave codes or secrets behind in its fields, whichever flow was open
// at the time. Coroutines still running see their QPointer turn null and leave these members
// alone.
SettingsState::~SettingsState()
{
    wipeSecrets();
}

// Clears the strings that hold codes, setup secrets or a typed password. Emptying totpStatus has a
// second effect: paneAppeared finds it null and fetches the two-step status again the next time
// the security pane opens. A new field that holds a secret belongs in this list too.
void SettingsState::wipeSecrets()
{
    wipe(totpSetupInfo);
    wipe(totpStatus);
    for (QString& code : backupCodes)
        wipe(code);
    backupCodes.clear();
    wipe(totpVerifyCode);
    wipe(totpDisableCode);
    wipe(totpBackupCode);
    wipe(identitySecret);
}

// Turns a refusal that asks for a fresh identity proof into a question to the user. For a failure
// with any code other than reauth_required it returns false and changes nothing, and the caller
// then shows its own error text. On true, the retry is kept until confirmIdentity succeeds or
// cancelIdentityProof drops it. It does not call notify, so the caller has to do that once its own
// flags are settled.
bool SettingsState::askForIdentityProof(const CloudError& failure, std::function<void()> retry)
{
    const CloudFailure* refused = cloudFailure(failure);
    if (!refused || refused->code != QStringLiteral("reauth_required"))
        return false;
    identityPrompt = refused->message.isEmpty() ? tr("Confirm it’s you to continue.") : refused->message;
    // Decided once, when the question opens: with two-step sign-in on, the proof is a code from
    // the authenticator, and emailIdentityCode refuses to run. Otherwise the user proves it with
    // the password, or with an emailed code after asking for one.
    identityNeedsAuthenticator = twoStepEnabled();
    identityByEmail = false;
    identityEarlierCodeWorks = false;
    identityBusy = false;
    identityError.reset();
    wipe(identitySecret);
    // Replaces an earlier retry, so one action at most waits for the proof.
    m_afterIdentityProof = std::move(retry);
    return true;
}

void SettingsState::setIdentitySecret(const QString& typed)
{
    identitySecret = typed;
    notify();
}

// Offered only while a question is open, no call is running and no authenticator is required.
// Success switches the question from password to code by setting identityByEmail, which
// confirmIdentity reads to decide how the typed text is sent.
void SettingsState::emailIdentityCode()
{
    if (!identityPrompt || identityBusy || identityNeedsAuthenticator)
        return;
    identityBusy = true;
    identityError.reset();
    notify();
    QPointer<SettingsState> self(this);
    CloudAPI* api = &m_session.api();
    launch([self, api]() -> QCoro::Task<> {
        CloudResult<bool> sent = co_await api->emailIdentityCode();
        if (!self)
            co_return;
        self->identityBusy = false;
        if (sent) {
            self->identityByEmail = true;
            // A successful call can still answer false, which is taken to mean that no new code
            // went out and an earlier one is still good. So true gives identityEarlierCodeWorks =
            // false, and false gives true.
            self->identityEarlierCodeWorks = !*sent;
            // What was typed so far was meant as a password; left in place it would be submitted
            // as the code.
            wipe(self->identitySecret);
        } else {
            self->identityError = failureText(sent.error());
        }
        self->notify();
    });
}

// Sends the typed text as either a password or a code, with the other left null. A failure keeps
// the question, the typed text and the waiting retry, so the user can try again. A success closes
// the question and then runs the action that had been refused.
void SettingsState::confirmIdentity()
{
    // Trimming only decides whether anything was typed; the text itself is sent as entered, so
    // spaces that belong to a password survive.
    const QString secret = identitySecret;
    if (!identityPrompt || identityBusy || text::trimmed(secret).isEmpty())
        return;
    identityBusy = true;
    identityError.reset();
    notify();
    std::optional<QString> password;
    std::optional<QString> code;
    if (identityNeedsAuthenticator || identityByEmail)
        code = secret;
    else
        password = secret;
    QPointer<SettingsState> self(this);
    CloudAPI* api = &m_session.api();
    launch([self, api, password, code]() -> QCoro::Task<> {
        CloudResult<void> proved = co_await api->confirmIdentity(password, code);
        if (!self)
            co_return;
        self->identityBusy = false;
        if (!proved) {
            self->identityError = failureText(proved.error());
            self->notify();
            co_return;
        }
        // Taken out of the member before it runs, because the retried action can be refused again
        // and store a new retry through askForIdentityProof. The question is closed and listeners
        // are told first for the same reason: the retry may open the next one.
        std::function<void()> retry = std::exchange(self->m_afterIdentityProof, {});
        self->identityPrompt.reset();
        wipe(self->identitySecret);
        self->notify();
        if (retry)
            retry();
    });
}

// Does nothing while a proof is being checked, since its answer would arrive for a question that
// is gone. Dropping the retry abandons the refused action; it has to be started again by hand.
void SettingsState::cancelIdentityProof()
{
    if (identityBusy)
        return;
    identityPrompt.reset();
    identityError.reset();
    wipe(identitySecret);
    m_afterIdentityProof = {};
    notify();
}

// --- frame --------------------------------------------------------------------------------------

void SettingsState::selectTab(SettingsTab tab)
{
    if (selectedTab == tab)
        return;
    selectedTab = tab;
    notify();
}

// The query is stored before the tab is worked out, because selectionAfterSearch decides from the
// new query whether the selected tab stays or another takes its place.
void SettingsState::setSearchQuery(const QString& query)
{
    if (searchQuery == query)
        return;
    searchQuery = query;
    selectedTab = settingsTab::selectionAfterSearch(selectedTab, searchQuery);
    notify();
}

// Counts in the list the session holds now and fetches nothing, so an empty list gives 0.
int SettingsState::unreadNotificationCount() const
{
    int count = 0;
    for (const AccountNotification& n : m_session.notifications())
        count += n.unread ? 1 : 0;
    return count;
}

// Puts the fields into the state that appear() would give them, without a notify, so a panel drawn
// ahead of time already looks right. It starts no loading; appear() still has to follow, or
// loadingDevices stays set.
void SettingsState::expectAppear()
{
    const std::optional<CloudUser>& user = m_session.user();
    draftName = user && user->name ? *user->name : QString();
    loadingDevices = true;
}

// Resets the name draft to the account's name, dropping an unsaved edit, and loads the device list
// afresh.
void SettingsState::appear()
{
    const std::optional<CloudUser>& user = m_session.user();
    const QString name = user && user->name ? *user->name : QString();
    // A panel drawn ahead as it appears (expectAppear) has nothing to draw again here.
    const bool nameChanged = std::exchange(draftName, name) != name;
    // True only when the loading flag was not set before. After expectAppear the flag is already
    // true and the draft already equals the name, so both tests are false and no redraw is asked
    // for; without it, false becomes true and one is.
    const bool loadingShown = !std::exchange(loadingDevices, true);
    if (nameChanged || loadingShown)
        notify();
    QPointer<SettingsState> self(this);
    AccountSession* session = &m_session;
    launch([self, session]() -> QCoro::Task<> {
        if (!self)
            co_return;
        co_await session->loadDevices();
        if (!self)
            co_return;
        self->loadingDevices = false;
        self->notify();
        // The notifications come after the devices and only when the list is empty. The
        // notifications pane does its own reload in paneAppeared, so a list that is already there
        // is good enough here.
        if (session->notifications().empty())
            co_await session->loadNotifications();
    });
}

// Loads what a pane needs when it is shown. Lock availability, two-step status, storage and system
// status are fetched only while there is no value yet, so a load that failed is tried again on the
// next visit and one that succeeded is not repeated. Notifications are fetched on each visit.
void SettingsState::paneAppeared(SettingsTab tab)
{
    QPointer<SettingsState> self(this);
    switch (tab) {
    case SettingsTab::security:
        if (!appLockAvailable && m_services.appLockAvailable) {
            auto check = m_services.appLockAvailable;
            launch([self, check]() -> QCoro::Task<> {
                const bool available = co_await check();
                if (self) {
                    self->appLockAvailable = available;
                    self->notify();
                }
            });
        }
        if (!totpStatus)
            launch([self]() -> QCoro::Task<> {
                if (self)
                    co_await self->loadTOTPStatus();
            });
        break;
    case SettingsTab::storage:
        if (!storageUsage)
            launch([self]() -> QCoro::Task<> {
                if (self)
                    co_await self->loadStorageUsage();
            });
        break;
    case SettingsTab::status:
        if (!systemStatus)
            launch([self]() -> QCoro::Task<> {
                if (self)
                    co_await self->loadSystemStatus();
            });
        break;
    case SettingsTab::notifications: {
        AccountSession* session = &m_session;
        launch([self, session]() -> QCoro::Task<> {
            if (!self)
                co_return;
            self->loadingNotifications = true;
            self->notify();
            co_await session->loadNotifications();
            if (self) {
                self->loadingNotifications = false;
                self->notify();
            }
        });
        break;
    }
    default:
        break;
    }
}

// Sets a flag such as copiedEmail and clears it after the delay. The flag is passed as a pointer
// to member, so one method serves the different "copied" marks. Time comes from the workspace's
// clock, not from a QTimer of its own.
void SettingsState::markFor(bool SettingsState::*mark, std::chrono::milliseconds delay)
{
    this->*mark = true;
    notify();
    // Every mark has its own timer, and no later action cancels one.
    m_workspace.clock().schedule(delay, this, [this, mark] {
        this->*mark = false;
        notify();
    });
}

// The service callback takes precedence and the system clipboard is the fallback. Without either,
// nothing is copied and no error is reported.
void SettingsState::copy(const QString& text)
{
    if (m_services.copyText)
        m_services.copyText(text);
    else if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

// --- account ------------------------------------------------------------------------------------

void SettingsState::setDraftName(const QString& name)
{
    if (draftName == name)
        return;
    draftName = name;
    notify();
}

bool SettingsState::nameChanged() const
{
    const std::optional<CloudUser>& user = m_session.user();
    return settingsRules::nameChanged(draftName, user ? user->name : std::nullopt);
}

// Saves the trimmed draft and shows "Saved." for two seconds, or the session's error text with a
// general one as fallback. The old status is cleared before the call, so it cannot be mistaken for
// the outcome of this one.
void SettingsState::saveProfileName()
{
    const QString name = text::trimmed(draftName);
    // Return behaves like the Save button: nothing while an account call runs.
    if (name.isEmpty() || m_session.isBusy())
        return;
    nameSaveStatus.reset();
    nameSaved = false;
    notify();
    QPointer<SettingsState> self(this);
    AccountSession* session = &m_session;
    launch([self, session, name]() -> QCoro::Task<> {
        const bool saved = co_await session->updateProfile(name);
        if (!self)
            co_return;
        if (!saved) {
            self->nameSaved = false;
            self->nameSaveStatus = session->authError().value_or(tr("Couldn’t update name."));
            self->notify();
            co_return;
        }
        self->nameSaveStatus.reset();
        self->nameSaved = true;
        // Numbers each successful save so that a timer can tell whether its message is still the
        // current one. If save 1 succeeds at 0 s and save 2 at 1.5 s, the first timer fires at 2 s
        // holding 1 while the counter stands at 2, so it does nothing; the second clears the text
        // at 3.5 s.
        const quint64 generation = ++self->m_nameSaveGeneration;
        self->notify();
        SettingsState* state = self;
        // Clears only its own "Saved.": a later save's status stays.
        state->m_workspace.clock().schedule(2000ms, state, [state, generation] {
            if (state->m_nameSaveGeneration == generation && state->nameSaved) {
                state->nameSaved = false;
                state->notify();
            }
        });
    });
}

QString SettingsState::nameSaveText() const
{
    return nameSaved ? tr("Saved.") : nameSaveStatus.value_or(QString());
}

void SettingsState::copyEmail()
{
    const std::optional<CloudUser>& user = m_session.user();
    const QString email = user ? user->email.value_or(QString()) : QString();
    if (email.isEmpty())
        return;
    copy(email);
    markFor(&SettingsState::copiedEmail, 1500ms);
}

// One device at a time: while an id is stored here, further requests are ignored. The id, not a
// plain flag, tells which device is being revoked. It is cleared on success and failure alike, or
// no other device could be revoked afterwards.
void SettingsState::revokeDevice(const QString& id)
{
    if (revokingDeviceID)
        return;
    revokingDeviceID = id;
    notify();
    QPointer<SettingsState> self(this);
    AccountSession* session = &m_session;
    launch([self, session, id]() -> QCoro::Task<> {
        const bool revoked = co_await session->revokeDevice(id);
        if (!self)
            co_return;
        self->revokingDeviceID.reset();
        if (!revoked)
            self->deviceStatusMessage = session->authError().value_or(tr("Couldn’t revoke device."));
        self->notify();
    });
}

void SettingsState::askRevokeAll()
{
    confirmRevokeAll = true;
    notify();
}

// Closes the question first, whatever the answer. The parent widget is held in a QPointer because
// it may be destroyed before the sign-out question is asked or answered.
void SettingsState::answerRevokeAll(bool confirmed, QWidget* questionParent)
{
    confirmRevokeAll = false;
    notify();
    if (!confirmed)
        return;
    QPointer<SettingsState> self(this);
    AccountSession* session = &m_session;
    launch([self, session, parent = QPointer<QWidget>(questionParent)]() -> QCoro::Task<> {
        // This computer is signed out too: work that has not reached the account is named first.
        if (!co_await SignOutQuestion::mayGoAhead(*session, parent))
            co_return;
        const bool done = co_await session->revokeAllSessions();
        if (!done && self) {
            self->deviceStatusMessage = session->authError().value_or(tr("Couldn’t update devices."));
            self->notify();
        }
    });
}

// The user can still stop at the sign-out question; nothing has changed by then. After that the
// panel is asked to close before the sign-out is awaited, and the sign-out uses only the captured
// session, so it goes on when the panel is gone.
void SettingsState::logOut(QWidget* questionParent)
{
    QPointer<SettingsState> self(this);
    AccountSession* session = &m_session;
    launch([self, session, parent = QPointer<QWidget>(questionParent)]() -> QCoro::Task<> {
        if (!co_await SignOutQuestion::mayGoAhead(*session, parent))
            co_return;
        if (self)
            self->closePanelLater();
        co_await session->signOut();
    });
}

// The callback is copied out of the member and the timer is bound to the session, not to this
// object. It therefore still runs if this object is destroyed before the event loop gets to it,
// and is dropped if the session goes first.
void SettingsState::closePanelLater()
{
    // Queued: the panel may be deleted by its host, never from inside one of its own handlers.
    if (std::function<void()> close = onClose)
        QTimer::singleShot(0, &m_session, std::move(close));
}

// --- notifications --------------------------------------------------------------------------------

void SettingsState::setEveningNoteEnabled(bool enabled)
{
    eveningNoteRefused = !eveningNote::change(m_services.reminders, m_workspace, enabled);
    notify();
}

// Passes enabled as true together with the hour, so choosing an hour also asks for the reminder to
// be on. A refusal is kept in eveningNoteRefused and replaced by the outcome of the next change.
void SettingsState::setEveningNoteHour(int hour)
{
    eveningNoteRefused = !eveningNote::change(m_services.reminders, m_workspace, true, hour);
    notify();
}

// Sends one test at a time and records whether it was shown. The service's answer and the
// five-second timer both call the same finish function; the first to arrive clears
// sendingTestNotification, and the other then finds it false and is ignored.
void SettingsState::sendTestNotification()
{
    if (!m_services.sendTestNotification || sendingTestNotification)
        return;
    sendingTestNotification = true;
    testNotificationShown.reset();
    notify();
    // Keeps a timer left over from an earlier test away from the current one. If test 1 is
    // answered after 1 s and test 2 starts at 3 s, the first timer fires at 5 s with generation 1
    // against a counter of 2, and test 2 goes on waiting.
    const quint64 generation = ++m_testNotificationGeneration;
    QPointer<SettingsState> self(this);
    auto finish = [self, generation](bool shown) {
        if (!self || generation != self->m_testNotificationGeneration || !self->sendingTestNotification)
            return;
        self->sendingTestNotification = false;
        self->testNotificationShown = shown;
        self->notify();
    };
    // A desktop without a notification service may never answer: after a while it counts as not shown.
    m_workspace.clock().schedule(std::chrono::seconds(5), this, [finish] { finish(false); });
    // Called last, after the flag, the generation and the timer are set, because the service may
    // call finish before it returns.
    m_services.sendTestNotification(finish);
}

// The result is dropped and no flag is kept here. The pane follows through the session's
// notificationsChanged signal, connected in the constructor.
void SettingsState::markAllNotificationsRead()
{
    AccountSession* session = &m_session;
    launch([session]() -> QCoro::Task<> { (void)co_await session->markAllNotificationsRead(); });
}

// --- appearance and focus ---------------------------------------------------------------------------

void SettingsState::setThemeMode(ThemeMode mode)
{
    m_workspace.setSelectedThemeMode(mode);
    notify();
}

// The edit comes before persist, so that what is stored includes the new value. The other setters
// that call editData keep the same order.
void SettingsState::setAccentName(const QString& name)
{
    m_workspace.editData([&](WorkspaceSnapshot& s) { s.accentName = name; });
    m_workspace.persist();
    notify();
}

void SettingsState::setLanguage(AppLanguage language)
{
    m_workspace.setSelectedLanguage(language);
    notify();
}

void SettingsState::setFocusMinutes(qint64 minutes)
{
    m_workspace.setFocusPreset(minutes);
    notify();
}

void SettingsState::setBreakMinutes(qint64 minutes)
{
    m_workspace.setBreakMinutes(minutes);
    notify();
}

void SettingsState::setWeeklyGoalMinutes(qint64 minutes)
{
    // Owed to the account until it takes it, so no pull brings the old goal back.
    m_workspace.setWeeklyGoalMinutes(minutes);
    notify();
}

void SettingsState::setDndDuringFocus(bool on)
{
    m_workspace.editData([&](WorkspaceSnapshot& s) { s.dndDuringFocus = on; });
    m_workspace.persist();
    notify();
}

// Stores the tone before the preview, because previewAlertSound takes no argument and reads the
// tone back from the workspace; the other way round it would play the previous one.
void SettingsState::setAlertSound(const QString& rawTone)
{
    m_workspace.editData([&](WorkspaceSnapshot& s) { s.alertSound = rawTone; });
    m_workspace.persist();
    previewAlertSound();
    notify();
}

void SettingsState::previewAlertSound()
{
    // Only the nine tone names reach the player; "none" and anything else play nothing.
    const QString stored = m_workspace.data().alertSound;
    const std::optional<KavoriAlertTone> tone = alertTone::fromRaw(stored);
    if (m_services.playAlert && tone && *tone != KavoriAlertTone::none)
        m_services.playAlert(stored);
}

// --- sync and data --------------------------------------------------------------------------------

QString SettingsState::suggestedExportName() const
{
    return settingsRules::exportFileName(m_workspace.todayKey());
}

// Exports the account's data from the service, or the local snapshot when that call fails or in
// sample mode. One export runs at a time and an empty path is ignored. The work continues if the
// panel closes; only the status text is then left out.
void SettingsState::exportAccountJSON(const QString& path)
{
    if (isExportingJSON || path.isEmpty())
        return;
    isExportingJSON = true;
    exportStatus.reset();
    notify();
    QPointer<SettingsState> self(this);
    AccountSession* session = &m_session;
    Workspace* workspace = &m_workspace;
    launch([self, session, workspace, path]() -> QCoro::Task<> {
        std::optional<QString> failure;
        bool written = false;
        if (!session->isSampleMode()) {
            // The folder is the user's choice: a save of the same file killed part-way left its
            // temporary, which goes now.
            AtomicFile::removeStaleTemporaries(path);
            // Written to the file as it arrives: an export of any size is never held whole.
            CloudResult<CloudAPI::ExportFileError> exported = co_await session->api().exportAccountJSON(path);
            // Two kinds of failure are kept apart. If the call itself failed, written stays false
            // and the local snapshot is saved instead. If the call succeeded but carries a file
            // error, written is true and that error is reported, with no second attempt at the
            // same path.
            if (exported) {
                failure = *exported;
                written = true;
            }
        }
        if (!written) {
            // The local snapshot instead: pretty-printed, keys sorted, dates as ISO 8601 text.
            QByteArray compact;
            json::Writer writer(compact);
            writer.setDatesAsText(true);
            json::writeJson(writer, workspace->data());
            if (writer.failed())
                failure = writer.error();
            else
                failure = writeAtomically(path, QJsonDocument::fromJson(compact).toJson(QJsonDocument::Indented));
        }
        if (!self)
            co_return;
        self->exportStatus
            = failure ? tr("Export failed: %1").arg(*failure) : tr("Exported to %1.").arg(QFileInfo(path).fileName());
        self->isExportingJSON = false;
        self->notify();
    });
}

// --- storage --------------------------------------------------------------------------------------

QCoro::Task<> SettingsState::loadStorageUsage()
{
    QPointer<SettingsState> self(this);
    loadingStorage = true;
    storageError.reset();
    notify();
    CloudResult<AccountStorageUsage> usage = co_await m_session.api().fetchStorageUsage();
    if (!self)
        co_return;
    if (usage)
        storageUsage = *usage;
    else
        storageError = tr("Couldn’t load storage usage: %1").arg(failureText(usage.error()));
    loadingStorage = false;
    notify();
}

// --- security -------------------------------------------------------------------------------------

void SettingsState::setAppLockEnabled(bool on)
{
    if (!on) {
        m_workspace.editData([&](WorkspaceSnapshot& s) { s.touchIDLockEnabled = false; });
        m_workspace.persist();
        appLockError.reset();
        notify();
        return;
    }
    if (m_workspace.data().touchIDLockEnabled.value_or(false) || confirmingAppLock)
        return;
    // The lock can only be switched on where the computer can check its owner, and only once it
    // has: a lock whose password cannot be verified would shut its user out.
    if (appLockAvailable == false || !m_services.confirmAppLock) {
        appLockError = PlatformTexts::lockUnavailable();
        notify();
        return;
    }
    confirmingAppLock = true;
    appLockError.reset();
    notify();
    QPointer<SettingsState> self(this);
    auto confirm = m_services.confirmAppLock;
    launch([self, confirm]() -> QCoro::Task<> {
        const AppLockAuthResult result = co_await confirm();
        if (!self)
            co_return;
        self->confirmingAppLock = false;
        // Only success writes the setting. Cancelling is the user's own choice and shows no error,
        // while a failure shows its message; in both cases the stored setting is left as it was.
        switch (result.kind) {
        case AppLockAuthResult::Kind::success:
            self->m_workspace.editData([](WorkspaceSnapshot& s) { s.touchIDLockEnabled = true; });
            self->m_workspace.persist();
            break;
        case AppLockAuthResult::Kind::cancelled:
            break;
        case AppLockAuthResult::Kind::failure:
            self->appLockError = tr("The lock stays off: %1").arg(result.message);
            break;
        }
        self->notify();
    });
}

void SettingsState::setAIHelpEnabled(bool on)
{
    m_workspace.editData([&](WorkspaceSnapshot& s) { s.aiHelpEnabled = on; });
    m_workspace.persist();
    notify();
}

// Fetches the two-step status for the security pane. On failure the earlier status stays and only
// the error text is set.
QCoro::Task<> SettingsState::loadTOTPStatus()
{
    QPointer<SettingsState> self(this);
    loadingTOTP = true;
    totpError.reset();
    notify();
    CloudResult<TOTPStatusInfo> status = co_await m_session.api().fetchTOTPStatus();
    if (!self)
        co_return;
    if (status) {
        totpStatus = *status;
        // An answer without codes does not empty the list, so codes shown after a setup or a
        // regeneration survive a later status load.
        if (!status->backupCodes.isEmpty())
            backupCodes = status->backupCodes;
    } else {
        totpError = tr("Couldn’t check two-step sign-in status: %1").arg(failureText(status.error()));
    }
    loadingTOTP = false;
    notify();
}

// Keeps only what filteredCode lets through: "12 34-567" is stored as "123456", the digits without
// separators, cut at six. It notifies even when the stored text comes out unchanged, so a listener
// also hears of input that was dropped.
void SettingsState::setTotpVerifyCode(const QString& typed)
{
    totpVerifyCode = settingsRules::filteredCode(typed);
    notify();
}

void SettingsState::setTotpDisableCode(const QString& typed)
{
    totpDisableCode = settingsRules::filteredCode(typed);
    notify();
}

void SettingsState::setTotpBackupCode(const QString& typed)
{
    totpBackupCode = settingsRules::filteredCode(typed);
    notify();
}

// The shared gate of the setup, verify, regenerate and disable flows: one runs at a time, and old
// messages are cleared as it starts. Returning true has set totpBusy, which the caller must clear
// on every path that still has this object. Callers test the code first, so an incomplete one
// leaves the gate and the messages untouched.
bool SettingsState::beginTOTPFlow()
{
    if (totpBusy)
        return false;
    totpBusy = true;
    totpError.reset();
    totpMessage.reset();
    notify();
    return true;
}

void SettingsState::startTOTPSetupFlow()
{
    if (!beginTOTPFlow())
        return;
    QPointer<SettingsState> self(this);
    CloudAPI* api = &m_session.api();
    launch([self, api]() -> QCoro::Task<> {
        CloudResult<TOTPStatusInfo> setup = co_await api->startTOTPSetup();
        if (!self)
            co_return;
        if (setup) {
            // The secret of an earlier setup and the code typed for it are worthless once a new
            // setup has begun, so both are wiped as the new one is stored.
            wipe(self->totpSetupInfo);
            self->totpSetupInfo = *setup;
            wipe(self->totpVerifyCode);
        } else {
            self->totpError = tr("Couldn’t start TOTP setup: %1").arg(failureText(setup.error()));
        }
        self->totpBusy = false;
        self->notify();
    });
}

// Finishes the setup with a code from the authenticator. On success the setup secret is wiped, the
// returned backup codes are shown and the new status replaces the old one. If the service wants an
// identity proof first, this same method is kept as the retry; the typed code stays in its field,
// because the retry reads it from there.
void SettingsState::verifyTOTPSetupFlow()
{
    const QString code = text::trimmed(totpVerifyCode);
    if (!settingsRules::isCompleteCode(code) || !beginTOTPFlow())
        return;
    QPointer<SettingsState> self(this);
    CloudAPI* api = &m_session.api();
    launch([self, api, code]() -> QCoro::Task<> {
        CloudResult<TOTPStatusInfo> verified = co_await api->verifyTOTPSetup(code);
        if (!self)
            co_return;
        if (verified) {
            self->totpStatus = *verified;
            wipe(self->totpSetupInfo);
            wipe(self->totpVerifyCode);
            self->backupCodes = verified->backupCodes;
            self->totpMessage = tr("Two-step sign-in is now enabled.");
        } else if (!self->askForIdentityProof(verified.error(), [self] {
                       if (self)
                           self->verifyTOTPSetupFlow();
                   })) {
            self->totpError = tr("Verification failed: %1").arg(failureText(verified.error()));
        }
        // Cleared also when an identity proof was asked for. The retry passes through
        // beginTOTPFlow again and would be refused if the flag were still set.
        self->totpBusy = false;
        self->notify();
    });
}

// Needs a complete code of its own, kept in totpBackupCode apart from the verify and disable
// fields. On failure the form stays open with the old codes still listed; on success the new list
// replaces them, even if it is empty, which gets its own message.
void SettingsState::regenerateBackupCodesFlow()
{
    const QString code = text::trimmed(totpBackupCode);
    if (!settingsRules::isCompleteCode(code) || !beginTOTPFlow())
        return;
    QPointer<SettingsState> self(this);
    CloudAPI* api = &m_session.api();
    launch([self, api, code]() -> QCoro::Task<> {
        CloudResult<QStringList> codes = co_await api->regenerateBackupCodes(code);
        if (!self)
            co_return;
        if (codes) {
            self->backupCodes = *codes;
            self->showRegenerateBackup = false;
            wipe(self->totpBackupCode);
            self->totpMessage = codes->isEmpty() ? tr("No backup codes returned.")
                                                 : tr("Generated %n new backup codes.", nullptr, int(codes->size()));
        } else {
            self->totpError = tr("Couldn’t regenerate backup codes: %1").arg(failureText(codes.error()));
        }
        self->totpBusy = false;
        self->notify();
    });
}

void SettingsState::disableTOTPFlow()
{
    const QString code = text::trimmed(totpDisableCode);
    if (!settingsRules::isCompleteCode(code) || !beginTOTPFlow())
        return;
    QPointer<SettingsState> self(this);
    CloudAPI* api = &m_session.api();
    launch([self, api, code]() -> QCoro::Task<> {
        CloudResult<void> done = co_await api->disableTOTP(code);
        if (!self)
            co_return;
        if (done) {
            // An empty status, not a null one: the state is known, so paneAppeared does not fetch
            // it again.
            self->totpStatus = TOTPStatusInfo {};
            self->showDisableTOTP = false;
            wipe(self->totpDisableCode);
            for (QString& c : self->backupCodes)
                wipe(c);
            self->backupCodes.clear();
            self->totpMessage = tr("Two-step sign-in disabled.");
        } else {
            self->totpError = tr("Couldn’t disable two-step sign-in: %1").arg(failureText(done.error()));
        }
        self->totpBusy = false;
        self->notify();
    });
}

// Forgets the setup on this side only; the account is not told. The stored status and the backup
// codes are not touched.
void SettingsState::cancelTOTPSetup()
{
    wipe(totpSetupInfo);
    wipe(totpVerifyCode);
    totpError.reset();
    notify();
}

// The code field is wiped on opening as well as on closing, so a code typed earlier is not there
// when the form comes back.
void SettingsState::toggleRegenerateBackup()
{
    showRegenerateBackup = !showRegenerateBackup;
    wipe(totpBackupCode);
    totpError.reset();
    notify();
}

void SettingsState::toggleDisableTOTP()
{
    showDisableTOTP = !showDisableTOTP;
    wipe(totpDisableCode);
    totpError.reset();
    notify();
}

void SettingsState::copySecret()
{
    if (!totpSetupInfo || !totpSetupInfo->secret)
        return;
    copy(*totpSetupInfo->secret);
    markFor(&SettingsState::copiedSecret, 1500ms);
}

void SettingsState::copyOTPAuth()
{
    if (!totpSetupInfo || !totpSetupInfo->otpauthURL)
        return;
    copy(*totpSetupInfo->otpauthURL);
    markFor(&SettingsState::copiedOTPAuth, 1500ms);
}

// One code per line, with no newline after the last: two codes "a" and "b" are copied as "a", a
// line break, "b".
void SettingsState::copyBackupCodes()
{
    if (backupCodes.isEmpty())
        return;
    copy(backupCodes.join(QLatin1Char('\n')));
    markFor(&SettingsState::copiedBackupCodes, 1500ms);
}

// Starts with an empty confirmation field each time, so a phrase typed before the sheet was closed
// does not already unlock the deletion.
void SettingsState::openDeleteAccountSheet()
{
    deleteConfirmText.clear();
    deleteAccountError.reset();
    showDeleteAccountSheet = true;
    notify();
}

// Stays open while a deletion is running, so that its error or an identity question has a place to
// appear.
void SettingsState::closeDeleteAccountSheet()
{
    if (deletingAccount)
        return;
    showDeleteAccountSheet = false;
    notify();
}

void SettingsState::setDeleteConfirmText(const QString& text)
{
    deleteConfirmText = text;
    notify();
}

// The test for both the button and the action itself, since confirmDeleteAccount checks it again.
// " Delete My Account " passes, because the text is trimmed and lower-cased before the comparison.
bool SettingsState::canConfirmDeletion() const
{
    return !deletingAccount && settingsRules::deletionPhraseMatches(deleteConfirmText);
}

// Deletes the account, then closes the panel and signs out. A refusal that asks for an identity
// proof keeps this method as the retry, and the typed phrase is left in place because the retry
// checks it again.
void SettingsState::confirmDeleteAccount()
{
    if (!canConfirmDeletion())
        return;
    deletingAccount = true;
    deleteAccountError.reset();
    notify();
    QPointer<SettingsState> self(this);
    AccountSession* session = &m_session;
    launch([self, session]() -> QCoro::Task<> {
        // Sends the fixed phrase, not the typed text, which may differ from it in case and outer
        // spaces.
        CloudResult<void> deleted = co_await session->api().deleteAccount(settingsRules::deletionPhrase);
        if (!deleted) {
            if (self) {
                if (!self->askForIdentityProof(deleted.error(), [self] {
                        if (self)
                            self->confirmDeleteAccount();
                    }))
                    self->deleteAccountError = tr("Couldn’t delete account: %1").arg(failureText(deleted.error()));
                // Must be false before the retry can run, because canConfirmDeletion refuses while
                // a deletion is marked as running.
                self->deletingAccount = false;
                self->notify();
            }
            co_return;
        }
        // The flag deletingAccount stays set here until the sign-out is over, so the deletion
        // cannot be started a second time for an account that is already gone.
        if (self) {
            self->showDeleteAccountSheet = false;
            self->notify();
            self->closePanelLater();
        }
        // The sign-out runs whether or not the panel is still there.
        co_await session->signOut();
        if (self) {
            self->deletingAccount = false;
            self->notify();
        }
    });
}

// --- status ---------------------------------------------------------------------------------------

QCoro::Task<> SettingsState::loadSystemStatus()
{
    QPointer<SettingsState> self(this);
    loadingStatus = true;
    statusError.reset();
    notify();
    CloudResult<SystemStatusSnapshot> status = co_await m_session.api().fetchSystemStatus();
    if (!self)
        co_return;
    if (status)
        systemStatus = *status;
    else
        statusError = tr("Couldn’t load system status: %1").arg(failureText(status.error()));
    loadingStatus = false;
    notify();
}

// --- desktop app ----------------------------------------------------------------------------------

void SettingsState::checkForUpdates()
{
    if (Updater* updater = m_services.updater)
        launch([updater]() -> QCoro::Task<> { co_await updater->checkForUpdates(true); });
}

// A focus session that is running or only paused part-way would be cut off by a restart, so the
// user is asked first. Otherwise it goes straight on as if the answer had been yes.
void SettingsState::restartToUpdate()
{
    if (m_workspace.running() || m_workspace.midSession()) {
        confirmUpdateDuringFocus = true;
        notify();
        return;
    }
    answerRestartDuringFocus(true);
}

// The application quits only after installAndRelaunch has returned true; on false it keeps
// running. The terminate service takes the place of Qt's own quit where one is given.
void SettingsState::answerRestartDuringFocus(bool restart)
{
    confirmUpdateDuringFocus = false;
    notify();
    if (!restart || !m_services.updater || !m_services.updater->installAndRelaunch())
        return;
    if (m_services.terminate)
        m_services.terminate();
    else
        QCoreApplication::quit();
}

QString SettingsState::serviceHost() const
{
    return m_session.api().origin().host();
}

} // namespace kavori
