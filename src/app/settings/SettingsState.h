#pragma once

#include "SettingsTab.h"
#include "app/platform/DeviceOwnerAuthenticator.h"
#include "core/cloud/AccountStorageUsage.h"
#include "core/cloud/SystemStatusSnapshot.h"
#include "core/cloud/TOTPStatusInfo.h"
#include "core/kit/CloudError.h"
#include "core/workspace/AppLanguage.h"
#include "core/workspace/ThemeMode.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QWidget;

namespace kavori {

class AccountSession;
class DailyReminderScheduler;
class Updater;
class Workspace;

// What the settings panel is handed besides the workspace and the session; tests replace each.
struct SettingsServices {
    Updater* updater = nullptr;
    DailyReminderScheduler* reminders = nullptr;
    // Plays an end-of-round tone by its stored name.
    std::function<void(const QString&)> playAlert;
    // Puts text on the clipboard; the application clipboard when empty.
    std::function<void(const QString&)> copyText;
    // Whether the computer can check its owner (the app lock can be switched on); treated as
    // available when empty.
    std::function<QCoro::Task<bool>()> appLockAvailable;
    // Asks the owner to prove who they are once before the lock goes on, so a lock that could not
    // unlock is never switched on. Empty: the lock cannot be switched on.
    std::function<QCoro::Task<AppLockAuthResult>()> confirmAppLock;
    // Ends the application after an update was installed; quits the application when empty.
    std::function<void()> terminate;
    // Sends one test notification; done hears whether the desktop's notification service showed
    // it. Empty: no desktop notifications (the pane's button is off).
    std::function<void(std::function<void(bool shown)> done)> sendTestNotification;
    // The help guides' sheet, made with its close action and parent; none when empty.
    std::function<QWidget*(std::function<void()> close, QWidget* parent)> helpSheet;
    // The build number shown beside the version; none when empty or "1".
    QString buildNumber;
};

// The settings panel's one state object, shared by all nine panes: the transient view state
// (busy flags, messages, typed codes, fetched reports) and every action the panes run. Nothing
// here is saved; durable changes go through the workspace, the session or the service.
//
// Two-step secrets (the set-up key, its otpauth link, backup codes and typed codes) live only
// in this object and are wiped when it is destroyed, i.e. when the panel closes.
//
// Main thread only. Every change emits changed(), but the sync status's and the updater's, which
// emit syncChanged() and updateChanged() for the one pane that shows each; a running flow whose panel has gone drops
// its results (and with them any secret), except the sign-out after a deletion, which always runs.
class SettingsState : public QObject {
    Q_OBJECT
public:
    SettingsState(
        Workspace& workspace, AccountSession& session, SettingsServices services = {}, QObject* parent = nullptr);
    ~SettingsState() override;

    Workspace& workspace() const { return m_workspace; }
    AccountSession& session() const { return m_session; }
    const SettingsServices& services() const { return m_services; }

    // The host's close action (none: the panel shows no close button).
    std::function<void()> onClose;

    // --- frame --------------------------------------------------------------------------------
    SettingsTab selectedTab = SettingsTab::account;
    QString searchQuery;
    void selectTab(SettingsTab tab);
    void setSearchQuery(const QString& query);
    int unreadNotificationCount() const;
    // Each time the panel comes on screen: the draft name from the account, then the devices
    // and (when none are held) the notifications.
    void appear();
    // For a panel drawn ahead of its opening: what appear() will show, set now, so the opening
    // changes nothing it draws until the devices answer.
    void expectAppear();
    // The load a pane starts when it comes on screen.
    void paneAppeared(SettingsTab tab);

    // --- account -------------------------------------------------------------------------------
    QString draftName;
    // A failed save's message; a successful one is the state below, worded when shown.
    std::optional<QString> nameSaveStatus;
    // The last save succeeded: "Saved." shows for two seconds, in the language of the moment.
    bool nameSaved = false;
    // What the name's status line shows: "Saved.", a failure's message, or nothing.
    QString nameSaveText() const;
    bool copiedEmail = false;
    bool loadingDevices = false;
    std::optional<QString> revokingDeviceID;
    bool confirmRevokeAll = false;
    std::optional<QString> deviceStatusMessage;
    void setDraftName(const QString& name);
    bool nameChanged() const;
    // Asks the host to close the panel, after the current event (never inside a panel handler).
    void closePanelLater();
    // From the Save button or Return; ignored while the session is busy.
    void saveProfileName();
    void copyEmail();
    void revokeDevice(const QString& id);
    void askRevokeAll();
    // The confirmation's answer.
    // Yes also asks over questionParent first when signing out would drop unsent work.
    void answerRevokeAll(bool confirmed, QWidget* questionParent = nullptr);
    // Asks first over questionParent when signing out would drop unsent work; closes the panel
    // and signs out unless the user stays signed in.
    void logOut(QWidget* questionParent);

    // --- notifications -------------------------------------------------------------------------
    bool loadingNotifications = false;
    // The desktop asks no permission for banners: "Allow notifications" sends a test banner and
    // says whether it was shown.
    bool sendingTestNotification = false;
    std::optional<bool> testNotificationShown;
    // The desktop kept the earlier evening note, and its setting, in place of the last change.
    bool eveningNoteRefused = false;
    void sendTestNotification();
    void setEveningNoteEnabled(bool enabled);
    void setEveningNoteHour(int hour);
    void markAllNotificationsRead();

    // --- appearance and focus ------------------------------------------------------------------
    void setThemeMode(ThemeMode mode);
    void setAccentName(const QString& name);
    void setLanguage(AppLanguage language);
    void setFocusMinutes(qint64 minutes);
    void setBreakMinutes(qint64 minutes);
    void setWeeklyGoalMinutes(qint64 minutes);
    void setDndDuringFocus(bool on);
    void setAlertSound(const QString& rawTone);
    void previewAlertSound();

    // --- sync and data -------------------------------------------------------------------------
    bool isExportingJSON = false;
    std::optional<QString> exportStatus;
    // Writes the account export to path (chosen by the user), or the local snapshot when the
    // service cannot give it.
    void exportAccountJSON(const QString& path);
    QString suggestedExportName() const;

    // --- storage -------------------------------------------------------------------------------
    std::optional<AccountStorageUsage> storageUsage;
    bool loadingStorage = false;
    std::optional<QString> storageError;
    QCoro::Task<> loadStorageUsage();

    // --- security ------------------------------------------------------------------------------
    std::optional<bool> appLockAvailable; // none until checked
    bool confirmingAppLock = false;
    // Why the last attempt to switch the lock on left it off.
    std::optional<QString> appLockError;
    // Switching on first checks the owner's password (see SettingsServices::confirmAppLock).
    void setAppLockEnabled(bool on);
    void setAIHelpEnabled(bool on);

    std::optional<TOTPStatusInfo> totpStatus;
    bool loadingTOTP = false;
    bool totpBusy = false;
    std::optional<QString> totpError;
    std::optional<QString> totpMessage;
    std::optional<TOTPStatusInfo> totpSetupInfo;
    QString totpVerifyCode;
    bool showDisableTOTP = false;
    QString totpDisableCode;
    bool showRegenerateBackup = false;
    QString totpBackupCode;
    QStringList backupCodes;
    bool copiedSecret = false;
    bool copiedOTPAuth = false;
    bool copiedBackupCodes = false;
    bool twoStepEnabled() const { return totpStatus && totpStatus->enabled; }
    QCoro::Task<> loadTOTPStatus();
    // Code fields keep ASCII digits only, at most six.
    void setTotpVerifyCode(const QString& typed);
    void setTotpDisableCode(const QString& typed);
    void setTotpBackupCode(const QString& typed);
    // No flow starts while another runs.
    void startTOTPSetupFlow();
    void verifyTOTPSetupFlow();
    void regenerateBackupCodesFlow();
    void disableTOTPFlow();
    void cancelTOTPSetup();
    void toggleRegenerateBackup();
    void toggleDisableTOTP();
    void copySecret();
    void copyOTPAuth();
    void copyBackupCodes();

    bool showDeleteAccountSheet = false;
    QString deleteConfirmText;
    bool deletingAccount = false;
    std::optional<QString> deleteAccountError;
    void openDeleteAccountSheet();
    void closeDeleteAccountSheet();
    void setDeleteConfirmText(const QString& text);
    bool canConfirmDeletion() const;
    void confirmDeleteAccount();

    // --- confirming it is the owner before a guarded security change ----------------------------
    // The service's request for a fresh proof of the account; the confirmation sheet shows while
    // it is set, and the change that asked runs again once the proof is accepted.
    std::optional<QString> identityPrompt;
    // The account uses an authenticator app: only its code proves the account.
    bool identityNeedsAuthenticator = false;
    // A code was e-mailed: the field takes it instead of the password.
    bool identityByEmail = false;
    // The last request for a code mailed nothing new: the code mailed before still works.
    bool identityEarlierCodeWorks = false;
    bool identityBusy = false;
    std::optional<QString> identityError;
    QString identitySecret; // the typed password or code
    void setIdentitySecret(const QString& typed);
    void emailIdentityCode();
    void confirmIdentity();
    void cancelIdentityProof();

    // --- status --------------------------------------------------------------------------------
    std::optional<SystemStatusSnapshot> systemStatus;
    bool loadingStatus = false;
    std::optional<QString> statusError;
    QCoro::Task<> loadSystemStatus();

    // --- desktop app ---------------------------------------------------------------------------
    bool showHelp = false;
    bool confirmUpdateDuringFocus = false;
    void checkForUpdates();
    // "Restart to update": asks first while a focus round is running or paused.
    void restartToUpdate();
    void answerRestartDuringFocus(bool restart);
    QString serviceHost() const;

Q_SIGNALS:
    void changed();
    // The session's sync state or its live stream changed: drawn by the Sync & Data pane alone,
    // so nothing else is built or drawn again for a sync pass.
    void syncChanged();
    // The updater's state changed: drawn by the Desktop App pane alone.
    void updateChanged();

private:
    void notify() { Q_EMIT changed(); }
    void markFor(bool SettingsState::*mark, std::chrono::milliseconds delay);
    void copy(const QString& text);
    // Runs a two-step flow: busy, messages cleared, the call, results, busy cleared last.
    bool beginTOTPFlow();
    void wipeSecrets();
    // When the failure is the service's request for a fresh proof: opens the confirmation with
    // retry as the change to run after it, and says so.
    bool askForIdentityProof(const CloudError& failure, std::function<void()> retry);
    std::function<void()> m_afterIdentityProof;
    quint64 m_nameSaveGeneration = 0;
    quint64 m_testNotificationGeneration = 0;

    Workspace& m_workspace;
    AccountSession& m_session;
    SettingsServices m_services;
};

} // namespace kavori
