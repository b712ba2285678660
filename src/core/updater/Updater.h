#pragma once

#include "core/updater/InstallAttempts.h"
#include "core/updater/ReleaseManifest.h"
#include "core/updater/UpdateState.h"
#include "core/updater/UpdaterError.h"

#include <QCoroTask>
#include <QDir>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <variant>

class QNetworkAccessManager;
class QNetworkRequest;
class QThread;

namespace kavori {

class Clock;
class UpdatePlatform;

struct UpdaterOptions {
    // The running version; the application's version (or "0.1.0") when not given.
    std::optional<QString> currentVersion;
    qint64 currentBuild = 1;
    // An explicit feed wins over KAVORI_UPDATE_URL and the service's own feed.
    std::optional<QUrl> feedURL;
    // The account service's address; the compiled-in one when not given.
    std::optional<QUrl> serviceOrigin;
    // Trusted in addition to the system's certificate authorities; the compiled-in service
    // authority when not given.
    std::optional<QList<QSslCertificate>> caCertificates;
    // Where releases are staged; empty means the user's data folder + "Kavori/PendingUpdate".
    QString pendingUpdateRoot;
    Clock* clock = nullptr; // the system clock when null
    UpdatePlatform* platform = nullptr; // this system's when null
    // Shown when the running copy is not an install the updater may replace, worded when shown;
    // the core's own wording (installRefusalMessage) when empty.
    std::function<QString()> installRefusalText;
};

// The install script's waits, in polls of pollSeconds: for the application to quit (150 polls
// of 0.2 s), then for the new version to start and take the place of the old one (5 minutes).
struct InstallScriptTiming {
    QString pollSeconds = QStringLiteral("0.2");
    int maxPolls = 150;
    int startPolls = 1500;
};

// The self-updater: checks the release feed, downloads and verifies a newer release, stages it,
// and hands the swap to a detached script when the user restarts. Lives on the main thread for
// the life of the process; reports only through state() and showStatusToast(), never throws.
class Updater : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showStatusToast READ showStatusToast NOTIFY showStatusToastChanged)

public:
    using Options = UpdaterOptions;

    explicit Updater(UpdaterOptions options = {}, QObject* parent = nullptr);
    ~Updater() override;

    // What the user sees: the notice of a version that could not start while it is up, else the
    // updater's own state.
    const UpdateState& state() const { return m_notice ? *m_notice : m_state; }
    bool showStatusToast() const { return m_notice || m_showStatusToast; }
    const QString& currentVersion() const { return m_currentVersion; }
    qint64 currentBuild() const { return m_currentBuild; }
    const QUrl& feedURL() const { return m_feedURL; }
    QString pendingUpdateRoot() const { return m_pendingUpdateRoot; }

    // Checks 8 s from now and every 4 hours after; starts once.
    void startAutomaticChecks();
    // Fetches the manifest and, for a newer acceptable release, downloads and stages it.
    QCoro::Task<> checkForUpdates(bool userInitiated);
    void dismissToast();
    // Starts the detached install script; true means the caller must quit now.
    bool installAndRelaunch();

    // --- release rules ---
    static bool isValidVersion(const QString& version);
    static QList<qint64> parseVersion(const QString& version);
    static bool isNewerVersion(const QString& candidate, const QString& reference);
    static bool isManifestNewer(const ReleaseManifest& manifest, const QString& currentVersion, qint64 currentBuild);
    static std::optional<QString> validatedSHA256(const std::optional<QString>& digest);
    static bool isAllowedDownloadURL(const QUrl& url);
    // The feed: an explicit address, else KAVORI_UPDATE_URL when it parses, else the service's feed.
    static QUrl chooseFeedURL(const std::optional<QUrl>& explicitFeed, const QUrl& serviceOrigin);
    static QString defaultCurrentVersion();

    // --- staging ---
    QCoro::Task<std::variant<QUrl, UpdateFailure>> downloadAndStageUpdate(
        const ReleaseManifest& manifest, const QUrl& downloadURL, const QString& expectedSHA256);
    // 64 lower-case hexadecimal digits, or no value with the file error in error.
    static std::optional<QString> sha256Hex(const QString& path, QString* error = nullptr);
    // Blocking: unpacks the archive into a fresh folder and copies its "Kavori.app" to
    // destinationApp. No value on success.
    static std::optional<UpdateFailure> extractAppFromArchive(
        UpdatePlatform& platform, const QString& archivePath, const QString& destinationApp);
    static QString archiveFileName(const QString& version);
    // The temporary folder's unpack folders that a staging killed part-way left behind, this
    // user's only; the number removed. Called at start, before any staging can run.
    static int removeStaleUnpackFolders(const QString& temporaryFolder = QDir::tempPath());

    // --- install ---
    // The file that marks a folder as an install the updater may replace (scripts/install.sh
    // writes it; release archives carry it). A build folder or a system prefix has none.
    static QString installMarkerName() { return QStringLiteral(".kavori-install"); }
    static bool isInstallFolder(const QString& path);
    static QString installRefusalMessage()
    {
        return QStringLiteral("Install Kavori with scripts/install.sh to update it automatically.");
    }
    // No value when the application folder may be replaced, else installRefusalMessage().
    // isInstallFolder: whether a folder carries the marker; the file system's answer when empty.
    static std::optional<QString> validateInstallTarget(const QString& appFolder,
        const std::function<bool(const QString&)>& isWritable,
        const std::function<bool(const QString&)>& isInstallFolder = {});
    static QString buildInstallScript(qint64 pid, const QString& targetPath, const QString& stagedPath,
        const QString& stagedParentPath, const QString& backupPath, const kavori::InstallScriptTiming& timing = {});
    // The command that puts the script in the background, detached and silent.
    static QString installCommand(const QString& script);
    // Called by a version that has started: the install script keeps the previous version
    // beside the folder ("<folder>.old") until then, to bring it back if the new one cannot
    // start. Removes it when both are installs; true when something was removed.
    static bool removeReplacedInstall(const QString& appFolder);
    static QString shellQuoted(const QString& text);

Q_SIGNALS:
    void stateChanged();
    void showStatusToastChanged();

private:
    QCoro::Task<std::optional<UpdateFailure>> runCheck(bool userInitiated);
    QCoro::Task<> automaticPass();
    void scheduleToastAutoHide();
    // The toast goes, and a finished check's result with it; a notice stays.
    void hideToast();
    // Shows the message in the toast: a failed install, a version kept, a copy that cannot update.
    void failInstall(const UpdateMessage& message);
    // "Kavori vX could not start, so vY was kept."
    UpdateMessage keptText(const QString& failedVersion) const;
    // The notice of a version that could not start is down: what the checks did meanwhile shows.
    void releaseNotice();
    void setState(const UpdateState& state);
    void setShowStatusToast(bool show);
    void configure(QNetworkRequest& request);

    QString m_currentVersion;
    qint64 m_currentBuild;
    QUrl m_feedURL;
    QList<QSslCertificate> m_caCertificates;
    // Set while the local service's authority is read from its file and was not there yet.
    bool m_lacksServiceAuthority = false;
    QString m_pendingUpdateRoot;
    Clock& m_clock;
    UpdatePlatform& m_platform;
    std::function<QString()> m_installRefusalText;
    QNetworkAccessManager* m_network;

    // The versions that could not start here.
    InstallAttempts m_attempts;
    // The notice of a version that could not start, shown from the start until the user
    // dismisses it or asks for a check. Automatic checks go on behind it unseen, so none
    // replaces it, and a newer release they stage shows once it is down.
    std::optional<UpdateState> m_notice;
    // A copy that is not an install says so at one automatic check per run, not at each.
    bool m_toldNotInstalled = false;

    UpdateState m_state;
    bool m_showStatusToast = false;
    bool m_periodicTask = false; // the automatic loop has been started
    std::optional<quint64> m_toastDismissTask;
    // The thread unpacking a release while it runs; it uses the platform, so it never outlives
    // this updater.
    QThread* m_unpacker = nullptr;
};

} // namespace kavori
