// Sign-in flows, the sample preview, and the profile, device, notification and conflict
// operations of the account session.
#include "AccountSession.h"
#include "TaskExchange.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/RecordConversion.h"
#include "core/kit/Text.h"
#include "core/workspace/SampleWorkspace.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QJsonArray>
#include <algorithm>

namespace kavori {

namespace {

// Leading and trailing white space and line breaks removed; passwords are never trimmed.
QString trimmedInput(const QString& text)
{
    // Inner white space stays: " 123 456 " becomes "123 456".
    return text.trimmed();
}

} // namespace

// An error that carries no CloudFailure gets the general unreachable message. For a sign-in it
// also clears lastAuthFailure, so screens don't act on the failure of an earlier attempt.
void AccountSession::reportFailure(const CloudError& error, bool signIn)
{
    const CloudFailure* failure = cloudFailure(error);
    if (signIn)
        setLastAuthFailure(failure ? std::optional<CloudFailure>(*failure) : std::nullopt);
    setAuthError(failure ? failure->message : unreachableMessage());
}

// Shared course of the sign-in calls: clear the last outcome, give the saved session another
// chance, make the request, then act on the type of its answer. The call object is taken by value,
// so it lives in the coroutine with its captures until the request is answered. Each way out that
// finds the session alive lowers m_signInFlowsUnderWay once and clears the busy flag.
template <class Call> QCoro::Task<bool> AccountSession::runSignInFlow(Call call)
{
    const std::weak_ptr<void> alive = m_alive;
    beginSignInFlow();
    if (m_api.canReadVaultAgain()) {
        const bool takenUp = co_await readVaultAgainFirst();
        // Checked before the result is looked at: readVaultAgainFirst also returns false when the
        // session was destroyed during its wait, and then no member may be touched.
        if (alive.expired())
            co_return false;
        if (takenUp) {
            // Signed in with the saved session: the attempt has nothing left to do.
            --m_signInFlowsUnderWay;
            setIsBusy(false);
            co_return true;
        }
    }
    auto result = co_await call();
    if (alive.expired())
        co_return false;
    // Lowered as soon as the answer is in, before completeSignIn runs, because the count covers
    // only requests still waiting for one.
    --m_signInFlowsUnderWay;
    if (!result) {
        reportFailure(result.error(), true);
        setIsBusy(false);
        co_return false;
    }
    // Stays true for answers that sign nobody in, such as a code request. Only completeSignIn can
    // turn it to false, when the user chose to keep another account's unsent work.
    bool taken = true;
    // The branch is picked at compile time from the call's result type: a CloudUser completes a
    // sign-in, while a bool answers a code request. A bool of false, meaning no new code was
    // mailed, sets m_earlierCodeStillWorks to true.
    if constexpr (std::is_same_v<decltype(result), CloudResult<CloudUser>>)
        taken = co_await completeSignIn(std::move(result).value());
    if constexpr (std::is_same_v<decltype(result), CloudResult<bool>>)
        m_earlierCodeStillWorks = !*result; // a code request: whether it mailed one
    // completeSignIn is a wait as well, so the session may have gone since the check after the
    // request.
    if (alive.expired())
        co_return false;
    setIsBusy(false);
    co_return taken;
}

void AccountSession::beginSignInFlow()
{
    setAuthError(std::nullopt);
    setLastAuthFailure(std::nullopt);
    setIsBusy(true);
    ++m_signInFlowsUnderWay;
}

// Starts another read of the vault and waits at most 500 ms for it to finish. When no read could
// be started it returns false at once, and the sign-in goes on without delay.
QCoro::Task<bool> AccountSession::readVaultAgainFirst()
{
    // An unlocked keyring answers well within it; a locked one has put up its unlock prompt by
    // then, and the attempt fails with the message that asks to unlock it. The answer is taken up
    // whenever it comes (takeUpLateSession).
    constexpr std::chrono::milliseconds answerWait { 500 };
    const std::weak_ptr<void> alive = m_alive;
    if (!m_api.readVaultAgain())
        co_return false;
    // The stop source serves as an alarm clock: vaultReadFinished requests the stop, which ends
    // the sleep early. The lambda holds a copy, and copies of a stop source share one state, so
    // the token passed to the sleep sees the request.
    std::stop_source answered;
    const QMetaObject::Connection connection
        = connect(&m_api, &CloudAPI::vaultReadFinished, this, [answered]() mutable { answered.request_stop(); });
    (void)co_await sleepFor(m_clock, answerWait, answered.get_token());
    if (alive.expired())
        co_return false;
    disconnect(connection);
    // The adopted user decides, not the signal: a read that finished without bringing a session
    // and a wait that ran out both give false, and the sign-in request is then made.
    co_return m_user.has_value();
}

QCoro::Task<bool> AccountSession::sendCode(QString email)
{
    // Reset before the request, so that a failed one doesn't leave the answer of an earlier code
    // request standing.
    m_earlierCodeStillWorks = false;
    // The trimmed address is captured by value because the call may be made only after the wait
    // for the vault, when this function has returned and its parameter is gone.
    return runSignInFlow([this, email = trimmedInput(email)] { return m_api.sendLoginOTP(email); });
}

QCoro::Task<bool> AccountSession::signUp(QString name, QString email)
{
    return runSignInFlow(
        [this, name = trimmedInput(name), email = trimmedInput(email)] { return m_api.signUp(name, email); });
}

QCoro::Task<bool> AccountSession::signInWithCode(QString email, QString code, QString totpCode)
{
    return runSignInFlow([this, email = trimmedInput(email), code = trimmedInput(code),
                             totpCode = trimmedInput(totpCode)] { return m_api.signInWithOTP(email, code, totpCode); });
}

QCoro::Task<bool> AccountSession::signInWithPassword(QString email, QString password, QString totpCode)
{
    // The password exactly as typed.
    return runSignInFlow(
        [this, email = trimmedInput(email), password = std::move(password), totpCode = trimmedInput(totpCode)] {
            return m_api.signInWithPassword(email, password, totpCode);
        });
}

QCoro::Task<bool> AccountSession::completeDiscordSignIn(
    QString code, QString state, QString proof, QString totpCode, bool confirmLink)
{
    return runSignInFlow([this, code = std::move(code), state = std::move(state), proof = std::move(proof),
                             totpCode = std::move(totpCode), confirmLink] {
        return m_api.exchangeDiscordAuth(code, state, proof, totpCode, confirmLink);
    });
}

void AccountSession::enterSamplePreview()
{
    // Set before the user, since isSignedIn() needs sample mode off: in the other order, listeners
    // of userChanged would briefly see the sample user as a real signed-in account.
    setIsSampleMode(true);
    setUser(sampleUser());
    setSyncState(SyncState::synced(now()));
    // The sample stands in for the user's workspace in memory only: the user's file is never
    // written while it shows, and sign-out brings the user's own snapshot back.
    if (!m_snapshotBeforeSample)
        m_snapshotBeforeSample = m_workspace.data();
    // Saving is suspended before the data is swapped, so a save set off by the swap can't put the
    // sample in the user's file. The snapshot above is taken only once, as entering the preview
    // again would otherwise keep the sample as the user's own work.
    m_workspace.setSavingSuspended(true);
    m_workspace.setData(makeSampleSnapshot(now()));
    m_workspace.setCompletedRoundsToday(1);
    // Minutes to seconds: 25 focus minutes give 1500. Duration and remaining time get the same
    // value, so the timer shows a full round not yet begun.
    m_workspace.setDurationSeconds(m_workspace.data().focusMinutes * 60);
    m_workspace.setRemainingSeconds(m_workspace.data().focusMinutes * 60);
    std::optional<QUuid> active;
    // The first open task of today becomes the active one; when all are completed, or there are
    // none, no task is active.
    for (const FocusTask& task : m_workspace.todayTasks()) {
        if (!task.completed) {
            active = task.id;
            break;
        }
    }
    m_workspace.setActiveTaskID(active);
}

// --- profile, devices, notifications ---------------------------------------------------------

QCoro::Task<bool> AccountSession::updateProfile(QString name, std::optional<QString> country)
{
    const std::weak_ptr<void> alive = m_alive;
    setAuthError(std::nullopt);
    const QString trimmed = trimmedInput(name);
    // Refused before anything is sent, in the sample preview too; a name of only spaces counts as
    // empty.
    if (trimmed.isEmpty()) {
        setAuthError(QCoreApplication::translate("AccountSession", "Please enter a valid name."));
        co_return false;
    }
    if (m_isSampleMode) {
        CloudUser user = m_user.value_or(CloudUser { QStringLiteral("qa-sample") });
        user.name = trimmed;
        setUser(user);
        co_return true;
    }
    setIsBusy(true);
    const CloudResult<CloudUser> result = co_await m_api.updateProfile(trimmed, country);
    if (alive.expired())
        co_return false;
    setIsBusy(false);
    if (!result) {
        reportFailure(result.error(), false);
        co_return false;
    }
    // The user as the service returned it is adopted, not the typed name.
    setUser(*result);
    co_return true;
}

namespace {

// The sample preview's devices keep these phrases untranslated; they are worded when shown.
constexpr const char* sampleActiveNow = QT_TRANSLATE_NOOP("AccountSession", "Active now");
constexpr const char* sampleHoursAgo = QT_TRANSLATE_NOOP("AccountSession", "2 hours ago");

} // namespace

QString AccountSession::lastSeenText(const QString& lastSeenAt)
{
    // Only an exact match of the whole text is translated: "2 hours ago" is, while "3 hours ago"
    // comes back unchanged. The stored phrases must therefore stay in their untranslated form.
    for (const char* phrase : { sampleActiveNow, sampleHoursAgo }) {
        if (lastSeenAt == QLatin1String(phrase))
            return QCoreApplication::translate("AccountSession", phrase);
    }
    return lastSeenAt;
}

QCoro::Task<> AccountSession::loadDevices()
{
    const std::weak_ptr<void> alive = m_alive;
    if (m_isSampleMode) {
        if (m_devices.empty())
            setDevices({ AccountDevice { QStringLiteral("sample-laptop"),
                             QStringLiteral("Framework Laptop · Debian GNU/Linux 12"), true,
                             QString::fromLatin1(sampleActiveNow) },
                AccountDevice { QStringLiteral("sample-iphone"), QStringLiteral("iPhone 16 Pro · iOS app"), false,
                    QString::fromLatin1(sampleHoursAgo) } });
        co_return;
    }
    if (!m_user)
        co_return;
    // Remembered before the request: a list, or an error, that arrives after a sign-out belongs to
    // the former account and is dropped by isCurrent().
    const quint64 generation = m_generation;
    const CloudResult<std::vector<AccountDevice>> result = co_await m_api.fetchParsedDevices();
    if (alive.expired() || !isCurrent(generation))
        co_return;
    if (result)
        setDevices(*result);
    else
        reportFailure(result.error(), false);
}

QCoro::Task<bool> AccountSession::revokeDevice(QString id)
{
    const std::weak_ptr<void> alive = m_alive;
    setAuthError(std::nullopt);
    std::vector<AccountDevice> devices = m_devices;
    if (m_isSampleMode) {
        // The current device can't be removed in the preview. Revoking "sample-iphone" leaves the
        // laptop, so the list never becomes empty this way and loadDevices() doesn't bring the
        // phone back.
        std::erase_if(devices, [&](const AccountDevice& d) { return d.id == id && !d.current; });
        setDevices(std::move(devices));
        co_return true;
    }
    setIsBusy(true);
    const CloudResult<void> result = co_await m_api.revokeDevice(id);
    if (alive.expired())
        co_return false;
    setIsBusy(false);
    if (!result) {
        reportFailure(result.error(), false);
        co_return false;
    }
    // Copied afresh, because the list may have been reloaded during the wait; writing back the
    // copy made at the start would undo that.
    devices = m_devices;
    std::erase_if(devices, [&](const AccountDevice& d) { return d.id == id; });
    setDevices(std::move(devices));
    co_return true;
}

QCoro::Task<bool> AccountSession::revokeAllSessions()
{
    const std::weak_ptr<void> alive = m_alive;
    setAuthError(std::nullopt);
    if (m_isSampleMode) {
        co_await signOut();
        if (alive.expired())
            co_return false;
        co_return true;
    }
    setIsBusy(true);
    const CloudResult<void> result = co_await m_api.revokeAllSessions();
    if (alive.expired())
        co_return false;
    // On a refusal the user stays signed in with the account's data in place; the local sign-out
    // follows only once the service has accepted.
    if (!result) {
        setIsBusy(false);
        reportFailure(result.error(), false);
        co_return false;
    }
    co_await signOut();
    if (alive.expired())
        co_return false;
    setIsBusy(false);
    co_return true;
}

QCoro::Task<> AccountSession::loadNotifications()
{
    const std::weak_ptr<void> alive = m_alive;
    if (m_isSampleMode) {
        if (m_notifications.empty()) {
            // Read once, so both sample ages count from the same moment: 3600 seconds is one hour
            // ago, 86400 one day.
            const Instant at = now();
            setNotifications(
                { AccountNotification { QStringLiteral("sample-notif-1"), QStringLiteral("12-day focus streak"),
                      QStringLiteral("One 25-minute round today keeps your streak going."),
                      Instant { at.seconds - 3600 }, true },
                    AccountNotification { QStringLiteral("sample-notif-2"),
                        QStringLiteral("Organic Chemistry Midterm in 11 days"),
                        QStringLiteral("You have 3 flashcards ready to review in Organic Chemistry."),
                        Instant { at.seconds - 86400 }, false } });
        }
        co_return;
    }
    if (!m_user)
        co_return;
    const quint64 generation = m_generation;
    const CloudResult<std::vector<AccountNotification>> result = co_await m_api.fetchParsedNotifications();
    if (alive.expired() || !isCurrent(generation))
        co_return;
    if (result)
        setNotifications(*result);
    else
        reportFailure(result.error(), false);
}

QCoro::Task<bool> AccountSession::markAllNotificationsRead()
{
    const std::weak_ptr<void> alive = m_alive;
    setAuthError(std::nullopt);
    // Works on the list as it stands when called, so after the request it also covers
    // notifications loaded during the wait. The edited copy goes through the setter, which tells
    // the screens.
    auto markRead = [this] {
        std::vector<AccountNotification> list = m_notifications;
        for (AccountNotification& n : list)
            n.unread = false;
        setNotifications(std::move(list));
    };
    if (m_isSampleMode) {
        markRead();
        co_return true;
    }
    setIsBusy(true);
    const CloudResult<void> result = co_await m_api.markAllNotificationsRead();
    if (alive.expired())
        co_return false;
    setIsBusy(false);
    if (!result) {
        reportFailure(result.error(), false);
        co_return false;
    }
    markRead();
    co_return true;
}

// --- conflicts -------------------------------------------------------------------------------

QCoro::Task<> AccountSession::resolveConflictKeepMine(QUuid id)
{
    const std::weak_ptr<void> alive = m_alive;
    m_workspace.resolveConflictKeepMine(id);
    co_await syncAll();
}

// Settles a conflict in favour of the service's version, fetched first where possible. An id that
// matches no conflict leaves remoteTaskID empty, so nothing is fetched and the task versions
// aren't reset.
QCoro::Task<> AccountSession::resolveConflictKeepTheirs(QUuid id)
{
    const std::weak_ptr<void> alive = m_alive;
    QString remoteTaskID;
    for (const TaskConflict& conflict : m_workspace.conflicts()) {
        if (conflict.id == id) {
            remoteTaskID = conflict.remoteTaskID;
            break;
        }
    }
    // Noted before the wait and before the conflict is resolved, as the list may no longer hold it
    // afterwards.
    const bool wasOpen = std::any_of(m_workspace.conflicts().begin(), m_workspace.conflicts().end(),
        [&](const TaskConflict& c) { return c.id == id; });

    std::optional<FocusTask> copy;
    const quint64 generation = m_generation;
    if (isSignedIn() && !remoteTaskID.isEmpty()) {
        copy = co_await m_tasks->readServiceCopy(remoteTaskID);
        if (alive.expired())
            co_return;
        if (generation != m_generation)
            co_return; // signed out meanwhile: the conflict went with the account data
    }
    // The copy is empty when nobody is signed in, the conflict has no remote task, or the read
    // brought nothing.
    m_workspace.resolveConflictKeepTheirs(id, copy);
    if (wasOpen && !copy) {
        // Without the service's copy the local task may still hold the refused change; reading
        // the whole list at the next pass brings the service's version back.
        m_workspace.editData([](WorkspaceSnapshot& d) { d.lastTaskVersion.reset(); });
        m_workspace.persist();
    }
    co_await syncAll();
}

} // namespace kavori
