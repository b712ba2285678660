#include "Updater.h"

#include "core/cloud/CloudAPI.h"
#include "core/kit/AtomicFile.h"
#include "core/kit/Clock.h"
#include "core/kit/Json.h"
#include "core/kit/Uuid.h"
#include "core/platform/DataFolder.h"
#include "core/platform/UpdatePlatform.h"
#include "core/updater/InstallSwap.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QThread>
#include <memory>
#include <unistd.h>

namespace kavori {

namespace {

constexpr auto kFirstCheckDelay = std::chrono::seconds(8);
constexpr auto kCheckInterval = std::chrono::hours(4);
constexpr auto kToastVisible = std::chrono::seconds(5);
constexpr int kFeedTimeoutMs = 20000;
// The download has no overall limit; it fails after this long without any data arriving.
constexpr int kDownloadIdleTimeoutMs = 60000;
constexpr qint64 kDigestBlockBytes = 1048576;
// The most a release may take on disk when its manifest names no size: an archive of the
// install tree is tens of megabytes, and a download that never ends must not fill the disk.
constexpr qint64 kUnsizedDownloadCeiling = qint64(2) << 30;

const QString kAppFolderName = QStringLiteral("Kavori.app");
// Where the install tree keeps the program inside the application folder.
const QString kAppExecutable = QStringLiteral("bin/kavori");
const QString kSwapHelper = QStringLiteral("bin/kavori-install-swap");
// The name earlier versions gave these folders too, so their leftovers are still found.
const QString kUnpackFolderPrefix = QStringLiteral("kavori-update-mount-");

bool matchesWhole(const QString& pattern, const QString& text)
{
    // Anchored to the very end: a plain "$" would also accept a final line break, and the
    // version becomes a file name.
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(text).hasMatch();
}

bool removeAny(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// The reply's failure, if any: a status outside 2xx, a transport failure, or no HTTP answer.
std::optional<UpdateFailure> replyFailure(QNetworkReply* reply)
{
    // A redirect from https down to http was refused: the address is as insecure as an http one.
    if (reply->error() == QNetworkReply::InsecureRedirectError)
        return UpdaterError::of(UpdaterError::Kind::insecureDownloadURL);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        const int code = status.toInt();
        if (code < 200 || code > 299)
            return UpdaterError::badResponse(code);
    }
    if (reply->error() != QNetworkReply::NoError)
        return UpdaterError::networkError(reply->errorString());
    if (!status.isValid())
        return UpdaterError::badResponse(0);
    return std::nullopt;
}

// A download killed part-way leaves its temporary, one killed while it was checked or unpacked
// leaves the whole archive; neither is used again. Staged releases and other files stay.
void removeStaleDownloads(const QString& root)
{
    static const QRegularExpression stale(QRegularExpression::anchoredPattern(
        QStringLiteral("Kavori-[0-9]+\\.[0-9]+\\.[0-9]+\\.tar\\.gz(\\.saving-[0-9a-z]+)?")));
    QDir folder(root);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (stale.match(name).hasMatch())
            folder.remove(name);
    }
}

// The install script removes the staged release right after the swap; a kill in between leaves
// it. A staged release of the running version, or an older one, is never installed again.
void removeInstalledStagings(const QString& root, const QString& runningVersion)
{
    const QFileInfoList entries
        = QDir(root).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (entry.isSymLink() || !Updater::isValidVersion(name) || Updater::isNewerVersion(name, runningVersion))
            continue;
        QDir(entry.filePath()).removeRecursively();
    }
}

// Ends a reply's connections with the finished operation before it is deleted.
void releaseReply(QNetworkReply* reply)
{
    reply->disconnect();
    reply->deleteLater();
}

} // namespace

Updater::Updater(UpdaterOptions options, QObject* parent)
    : QObject(parent)
    , m_currentVersion(options.currentVersion.value_or(defaultCurrentVersion()))
    , m_currentBuild(options.currentBuild)
    , m_feedURL(
          chooseFeedURL(options.feedURL, options.serviceOrigin ? *options.serviceOrigin : CloudAPI::serviceOrigin()))
    , m_caCertificates(options.caCertificates ? *options.caCertificates : CloudAPI::serviceAuthorities())
    , m_lacksServiceAuthority(!options.caCertificates && m_caCertificates.isEmpty())
    , m_pendingUpdateRoot(
          options.pendingUpdateRoot.isEmpty() ? dataFolder::filePath(u"PendingUpdate") : options.pendingUpdateRoot)
    , m_clock(options.clock ? *options.clock : Clock::system())
    , m_platform(options.platform ? *options.platform : UpdatePlatform::system())
    , m_installRefusalText(options.installRefusalText)
    , m_network(new QNetworkAccessManager(this))
    // Beside the staging folder, which a finished install empties.
    , m_attempts(QFileInfo(m_pendingUpdateRoot).dir().filePath(QStringLiteral("update-attempts.json")))
{
    removeStaleDownloads(m_pendingUpdateRoot);
    removeInstalledStagings(m_pendingUpdateRoot, m_currentVersion);
    // A restart that was to start another version and started this one again: that version could
    // not start (the install script brought this one back). Said once, from the start: a check
    // that finds nothing to say may never come, the feed may be out of reach.
    if (const std::optional<QString> failed = m_attempts.settle(m_currentVersion)) {
        m_notice = UpdateState::failed(keptText(*failed));
    }
    // Never from https to http; the feed and the download are checked for https before asking.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

Updater::~Updater()
{
    // The owner may end the platform right after this updater: an unpacking still running is
    // waited for.
    if (m_unpacker) {
        m_unpacker->wait();
        delete m_unpacker;
    }
}

// --- release rules ---------------------------------------------------------------------------

bool Updater::isValidVersion(const QString& version)
{
    // ASCII digits only: other scripts' digits are not part of a version.
    return matchesWhole(QStringLiteral("[0-9]+\\.[0-9]+\\.[0-9]+"), version);
}

QList<qint64> Updater::parseVersion(const QString& version)
{
    auto trimmable = [](QChar c) { return c == QLatin1Char('v') || c == QLatin1Char('V') || c == QLatin1Char(' '); };
    qsizetype begin = 0;
    qsizetype end = version.size();
    while (begin < end && trimmable(version.at(begin)))
        ++begin;
    while (end > begin && trimmable(version.at(end - 1)))
        --end;
    QList<qint64> parts;
    const QStringList pieces = version.mid(begin, end - begin).split(QLatin1Char('.'), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        qsizetype run = 0;
        while (run < piece.size() && piece.at(run).isDigit())
            ++run;
        bool ok = false;
        const qint64 value = piece.left(run).toLongLong(&ok, 10);
        parts.append(ok ? value : 0);
    }
    return parts;
}

bool Updater::isNewerVersion(const QString& candidate, const QString& reference)
{
    const QList<qint64> a = parseVersion(candidate);
    const QList<qint64> b = parseVersion(reference);
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qint64 x = i < a.size() ? a.at(i) : 0;
        const qint64 y = i < b.size() ? b.at(i) : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

bool Updater::isManifestNewer(const ReleaseManifest& manifest, const QString& currentVersion, qint64 currentBuild)
{
    if (!isValidVersion(manifest.version))
        return false;
    if (isNewerVersion(manifest.version, currentVersion))
        return true;
    if (parseVersion(manifest.version) == parseVersion(currentVersion) && manifest.build)
        return *manifest.build > currentBuild;
    return false;
}

std::optional<QString> Updater::validatedSHA256(const std::optional<QString>& digest)
{
    if (!digest)
        return std::nullopt;
    const QString normal = digest->trimmed().toLower();
    if (!matchesWhole(QStringLiteral("[0-9a-f]{64}"), normal))
        return std::nullopt;
    return normal;
}

bool Updater::isAllowedDownloadURL(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty();
}

QUrl Updater::chooseFeedURL(const std::optional<QUrl>& explicitFeed, const QUrl& serviceOrigin)
{
    if (explicitFeed)
        return *explicitFeed;
    const QString fromEnvironment = qEnvironmentVariable("KAVORI_UPDATE_URL");
    if (!fromEnvironment.isEmpty()) {
        const QUrl url(fromEnvironment, QUrl::StrictMode);
        if (url.isValid())
            return url;
    }
    QUrl feed = serviceOrigin;
    feed.setPath(QStringLiteral("/api/mac/latest"));
    return feed;
}

QString Updater::defaultCurrentVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("0.1.0") : version;
}

// --- state -----------------------------------------------------------------------------------

void Updater::setState(const UpdateState& state)
{
    if (m_state == state)
        return;
    m_state = state;
    if (!m_notice)
        Q_EMIT stateChanged();
}

void Updater::setShowStatusToast(bool show)
{
    if (m_showStatusToast == show)
        return;
    m_showStatusToast = show;
    if (!m_notice)
        Q_EMIT showStatusToastChanged();
}

void Updater::scheduleToastAutoHide()
{
    if (m_toastDismissTask)
        m_clock.cancel(*m_toastDismissTask);
    m_toastDismissTask = m_clock.schedule(kToastVisible, this, [this] {
        m_toastDismissTask.reset();
        hideToast();
    });
}

void Updater::hideToast()
{
    if (m_toastDismissTask) {
        m_clock.cancel(*m_toastDismissTask);
        m_toastDismissTask.reset();
    }
    setShowStatusToast(false);
    if (m_state.kind == UpdateState::Kind::upToDate || m_state.kind == UpdateState::Kind::failed)
        setState(UpdateState::idle());
}

void Updater::dismissToast()
{
    // What is dismissed is what shows: the notice when it is up.
    if (m_notice)
        releaseNotice();
    else
        hideToast();
}

UpdateMessage Updater::keptText(const QString& failedVersion) const
{
    return UpdateMessage([failedVersion, current = m_currentVersion] {
        return QCoreApplication::translate("Updater", "Kavori v%1 could not start, so v%2 was kept.")
            .arg(failedVersion, current);
    });
}

void Updater::releaseNotice()
{
    if (!m_notice)
        return;
    const UpdateState notice = *std::exchange(m_notice, std::nullopt);
    if (m_state != notice)
        Q_EMIT stateChanged();
    if (!m_showStatusToast)
        Q_EMIT showStatusToastChanged();
}

// --- checks ----------------------------------------------------------------------------------

void Updater::startAutomaticChecks()
{
    if (m_periodicTask || m_state.isReadyToRestart())
        return;
    m_periodicTask = true;
    m_clock.schedule(kFirstCheckDelay, this, [this] { automaticPass(); });
}

QCoro::Task<> Updater::automaticPass()
{
    // Behind the notice of a version that could not start too: a fixed release is fetched
    // meanwhile.
    co_await checkForUpdates(false);
    m_clock.schedule(kCheckInterval, this, [this] { automaticPass(); });
}

void Updater::configure(QNetworkRequest& request)
{
    // The local service writes its authority when it first starts, which may be after this
    // application did: until it is there, every request looks for it again, and its connection
    // is not kept with settings that could never trust the service.
    if (m_lacksServiceAuthority) {
        m_caCertificates = CloudAPI::serviceAuthorities();
        m_lacksServiceAuthority = m_caCertificates.isEmpty();
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!m_caCertificates.isEmpty())
        tls.addCaCertificates(m_caCertificates);
    request.setSslConfiguration(tls);
    if (m_lacksServiceAuthority)
        request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
}

QCoro::Task<> Updater::checkForUpdates(bool userInitiated)
{
    // A check the user asks for replaces the notice: they are looking, and see what the automatic
    // checks did behind it.
    if (userInitiated)
        releaseNotice();
    if (m_state.isBusy() || m_state.isReadyToRestart())
        co_return;
    setState(UpdateState::checking());
    if (userInitiated)
        setShowStatusToast(true);

    const std::optional<UpdateFailure> failure = co_await runCheck(userInitiated);
    if (!failure)
        co_return;
    if (userInitiated) {
        setState(UpdateState::failed(failure->wording()));
        setShowStatusToast(true);
        scheduleToastAutoHide();
    } else {
        setState(UpdateState::idle());
    }
}

QCoro::Task<std::optional<UpdateFailure>> Updater::runCheck(bool userInitiated)
{
    if (!isAllowedDownloadURL(m_feedURL))
        co_return UpdaterError::of(UpdaterError::Kind::insecureDownloadURL);

    QNetworkRequest request(m_feedURL);
    configure(request);
    request.setTransferTimeout(kFeedTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("KavoriMac/") + m_currentVersion);
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(m_network->get(request), &releaseReply);
    co_await reply.get();
    if (std::optional<UpdateFailure> failure = replyFailure(reply.get()))
        co_return failure;

    const std::optional<ReleaseManifest> decoded = json::decode<ReleaseManifest>(reply->readAll());
    if (!decoded)
        co_return UpdaterError::of(UpdaterError::Kind::invalidManifest);
    const ReleaseManifest manifest = *decoded;
    if (!isValidVersion(manifest.version))
        co_return UpdaterError::of(UpdaterError::Kind::invalidVersion);

    // A version that could not start here is not offered again, nor one older than it. Asked,
    // the check says so rather than "up to date": a newer version is on offer.
    const std::optional<QString> refusedBy = m_attempts.refusedBy(manifest.version);
    if (refusedBy && userInitiated && isManifestNewer(manifest, m_currentVersion, m_currentBuild)) {
        failInstall(keptText(*refusedBy));
        co_return std::nullopt;
    }
    if (!isManifestNewer(manifest, m_currentVersion, m_currentBuild) || refusedBy) {
        if (userInitiated) {
            setState(UpdateState::upToDate(m_currentVersion));
            scheduleToastAutoHide();
        } else {
            // Straight to idle: an automatic check that finds nothing has nothing to show.
            setState(UpdateState::idle());
        }
        co_return std::nullopt;
    }

    const QUrl downloadURL(manifest.url, QUrl::StrictMode);
    if (!isAllowedDownloadURL(downloadURL))
        co_return UpdaterError::of(UpdaterError::Kind::insecureDownloadURL);
    const std::optional<QString> digest = validatedSHA256(manifest.sha256);
    if (!digest)
        co_return UpdaterError::of(UpdaterError::Kind::missingChecksum);

    // A copy that is not an install (a build folder, a system prefix) could never be replaced:
    // it downloads nothing and says once why it does not update.
    if (const std::optional<QString> refusal = validateInstallTarget(QDir::cleanPath(m_platform.runningAppFolder()),
            [this](const QString& path) { return m_platform.isWritable(path); })) {
        if (userInitiated || !std::exchange(m_toldNotInstalled, true)) {
            failInstall(m_installRefusalText ? UpdateMessage(m_installRefusalText) : UpdateMessage::plain(*refusal));
            co_return std::nullopt;
        }
        setState(UpdateState::idle());
        co_return std::nullopt;
    }

    setState(UpdateState::downloading(manifest.version));
    std::variant<QUrl, UpdateFailure> staged = co_await downloadAndStageUpdate(manifest, downloadURL, *digest);
    if (auto* failure = std::get_if<UpdateFailure>(&staged))
        co_return *failure;
    setState(UpdateState::readyToRestart(
        manifest.version, manifest.notes.value_or(std::vector<QString> {}), std::get<QUrl>(staged)));
    setShowStatusToast(false);
    co_return std::nullopt;
}

// --- download and staging --------------------------------------------------------------------

QString Updater::archiveFileName(const QString& version)
{
    return QStringLiteral("Kavori-") + version + QStringLiteral(".tar.gz");
}

QCoro::Task<std::variant<QUrl, UpdateFailure>> Updater::downloadAndStageUpdate(
    const ReleaseManifest& manifest, const QUrl& downloadURL, const QString& expectedSHA256)
{
    if (!isValidVersion(manifest.version))
        co_return UpdaterError::of(UpdaterError::Kind::invalidVersion);
    const QString version = manifest.version;

    // The download lands beside its final place, so moving it there is a rename, never a copy
    // out of a memory-backed temporary folder.
    // Owner-only, like every folder of the app's data it may be the first to create.
    if (!AtomicFile::makeOwnerOnlyFolder(m_pendingUpdateRoot))
        co_return UpdateFailure::platform(QStringLiteral("cannot create ") + m_pendingUpdateRoot);
    const QString archivePath = QDir(m_pendingUpdateRoot).filePath(archiveFileName(version));
    // Written beside its final name and renamed there only once it is whole on disk; removed
    // with this object on every other path.
    AtomicFile download(archivePath);
    if (!download.open())
        co_return UpdateFailure::platform(download.errorString());

    QNetworkRequest request(downloadURL);
    configure(request);
    request.setTransferTimeout(kDownloadIdleTimeoutMs);
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(m_network->get(request), &releaseReply);
    // The download stops at the size the manifest gives: a longer one is not the release it
    // describes, and would only fill the disk before its digest failed.
    const qint64 allowed = manifest.sizeBytes ? *manifest.sizeBytes : kUnsizedDownloadCeiling;
    qint64 written = 0;
    bool oversized = false;
    QString writeError;
    // Straight to disk as it arrives: a release is never held in memory whole.
    auto drain = [&] {
        if (!writeError.isEmpty() || oversized)
            return;
        const QByteArray chunk
            = reply->read(std::max<qint64>(0, std::min(reply->bytesAvailable(), allowed - written + 1)));
        if (written + chunk.size() > allowed) {
            oversized = true;
            QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
            return;
        }
        written += chunk.size();
        if (!chunk.isEmpty() && !download.write(chunk)) {
            writeError = download.errorString();
            reply->abort();
        }
    };
    connect(reply.get(), &QNetworkReply::readyRead, this, drain);
    connect(reply.get(), &QNetworkReply::metaDataChanged, this, [&] {
        // Refused from its announced length, unread; aborted on the next turn, outside the signal.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > allowed && !oversized) {
            oversized = true;
            QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
        }
    });
    co_await reply.get();
    drain();
    if (oversized)
        co_return UpdaterError::of(UpdaterError::Kind::checksumMismatch); // not the release the manifest describes
    if (!writeError.isEmpty())
        co_return UpdateFailure::platform(writeError);
    if (std::optional<UpdateFailure> failure = replyFailure(reply.get()))
        co_return *failure;
    removeAny(archivePath);
    if (!download.commit())
        co_return UpdateFailure::platform(QStringLiteral("cannot move the download to ") + archivePath
            + QStringLiteral(": ") + download.errorString());
    const auto removeArchive = qScopeGuard([&] { QFile::remove(archivePath); });

    QString hashError;
    const std::optional<QString> actual = sha256Hex(archivePath, &hashError);
    if (!actual)
        co_return UpdateFailure::platform(hashError);
    if (*actual != expectedSHA256)
        co_return UpdaterError::of(UpdaterError::Kind::checksumMismatch);

    const QString stagingFolder = QDir(m_pendingUpdateRoot).filePath(version);
    removeAny(stagingFolder);
    if (!QDir().mkpath(stagingFolder))
        co_return UpdateFailure::platform(QStringLiteral("cannot create ") + stagingFolder);
    const QString stagedApp = QDir(stagingFolder).filePath(kAppFolderName);

    // The unpacking waits on the disk and on external tools, so it runs off the main thread.
    auto promise = std::make_shared<QPromise<std::optional<UpdateFailure>>>();
    QFuture<std::optional<UpdateFailure>> extracted = promise->future();
    promise->start();
    UpdatePlatform* platform = &m_platform;
    QThread* worker = QThread::create([promise, platform, archivePath, stagedApp] {
        promise->addResult(extractAppFromArchive(*platform, archivePath, stagedApp));
        promise->finish();
    });
    m_unpacker = worker;
    worker->start(QThread::LowPriority);
    const std::optional<UpdateFailure> failure = co_await extracted;
    // The thread ends right after handing its result over. It is joined here rather than left
    // to delete itself later: under load it could still be running when its owner (and the
    // platform it uses) is gone, or when the process exits.
    worker->wait();
    delete worker;
    m_unpacker = nullptr;
    if (failure) {
        QDir(stagingFolder).removeRecursively();
        co_return *failure;
    }
    co_return QUrl::fromLocalFile(stagedApp);
}

int Updater::removeStaleUnpackFolders(const QString& temporaryFolder)
{
    static const QRegularExpression unpackFolder(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kUnpackFolderPrefix) + QStringLiteral("[0-9A-Fa-f-]{36}")));
    const QDir folder(temporaryFolder);
    int removed = 0;
    const QFileInfoList entries = folder.entryInfoList(
        { kUnpackFolderPrefix + QLatin1Char('*') }, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // The temporary folder is shared: another user's folders (and links) are left alone.
        if (!unpackFolder.match(entry.fileName()).hasMatch() || entry.isSymLink() || entry.ownerId() != ::getuid())
            continue;
        if (QDir(entry.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

std::optional<QString> Updater::sha256Hex(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (;;) {
        const QByteArray block = file.read(kDigestBlockBytes);
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                if (error)
                    *error = file.errorString();
                return std::nullopt;
            }
            break;
        }
        hash.addData(block);
    }
    return QString::fromLatin1(hash.result().toHex());
}

std::optional<UpdateFailure> Updater::extractAppFromArchive(
    UpdatePlatform& platform, const QString& archivePath, const QString& destinationApp)
{
    const QString unpackFolder = QDir::tempPath() + QLatin1Char('/') + kUnpackFolderPrefix + newUuidText();
    if (!QDir().mkpath(unpackFolder))
        return UpdateFailure::platform(QStringLiteral("cannot create ") + unpackFolder);
    const auto removeUnpacked = qScopeGuard([&] {
        platform.removeUnpacked(unpackFolder);
        QDir(unpackFolder).removeRecursively();
    });

    const UpdatePlatform::StepResult unpacked = platform.unpackArchive(archivePath, unpackFolder);
    if (!unpacked.started)
        return UpdateFailure::platform(unpacked.error);
    if (!unpacked.succeeded)
        return UpdaterError::of(UpdaterError::Kind::unpackFailed);

    const QString unpackedApp = QDir(unpackFolder).filePath(kAppFolderName);
    if (!QFileInfo::exists(unpackedApp))
        return UpdaterError::of(UpdaterError::Kind::appNotFoundInArchive);

    const UpdatePlatform::StepResult copied = platform.copyAppFolder(unpackedApp, destinationApp);
    if (!copied.started)
        return UpdateFailure::platform(copied.error);
    if (!copied.succeeded)
        return UpdaterError::of(UpdaterError::Kind::copyFailed);
    return std::nullopt;
}

// --- install ---------------------------------------------------------------------------------

bool Updater::isInstallFolder(const QString& path)
{
    return QFileInfo(QDir(path).filePath(installMarkerName())).isFile();
}

std::optional<QString> Updater::validateInstallTarget(const QString& appFolder,
    const std::function<bool(const QString&)>& isWritable, const std::function<bool(const QString&)>& isInstallFolder)
{
    const QString refusal = installRefusalMessage();
    const QString path = QDir::cleanPath(appFolder);
    // Only a folder made by the installer (or a release) is replaced whole: a build folder or a
    // prefix shared with the package manager holds other things that would go with it.
    const bool marked = isInstallFolder ? isInstallFolder(path) : Updater::isInstallFolder(path);
    if (!marked)
        return refusal;
    if (path.startsWith(QLatin1String("/Volumes/")))
        return refusal;
    if (path.contains(QLatin1String("/AppTranslocation/")))
        return refusal;
    if (!isWritable(path))
        return refusal;
    if (!isWritable(QFileInfo(path).path()))
        return refusal;
    return std::nullopt;
}

bool Updater::removeReplacedInstall(const QString& appFolder)
{
    const QString path = QDir::cleanPath(appFolder);
    const QString replaced = path + QStringLiteral(".old");
    if (!isInstallFolder(path) || !isInstallFolder(replaced) || QFileInfo(replaced).isSymLink())
        return false;
    return installSwap::removeBeside(path, replaced);
}

QString Updater::shellQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString Updater::buildInstallScript(qint64 pid, const QString& targetPath, const QString& stagedPath,
    const QString& stagedParentPath, const QString& backupPath, const InstallScriptTiming& timing)
{
    const QString target = shellQuoted(targetPath);
    const QString staged = shellQuoted(stagedPath);
    const QString stagedParent = shellQuoted(stagedParentPath);
    const QString backup = shellQuoted(backupPath);
    // Copied beside the installed folder under a name every start removes, then renamed: the
    // ".new" name only ever holds a whole install.
    const QString partial = shellQuoted(installSwap::partialPath(targetPath));
    const QString fresh = shellQuoted(installSwap::freshPath(targetPath));
    // Started on its own, output discarded: the script's shell is already detached by nohup.
    const QString launch = QStringLiteral("nohup ") + shellQuoted(targetPath + QLatin1Char('/') + kAppExecutable)
        + QStringLiteral(" >/dev/null 2>&1 &");
    // The swap helper of the version that wrote this script (known to run) exchanges the folders
    // in one step; before the swap it sits in the installed folder, after it in the backup.
    const QString swapBefore = shellQuoted(targetPath + QLatin1Char('/') + kSwapHelper);
    const QString swapAfter = shellQuoted(backupPath + QLatin1Char('/') + kSwapHelper);
    const QString poll = QStringLiteral("sleep ") + timing.pollSeconds;
    const QStringList lines = {
        // Whether a child still runs: a child that ended stays listed (state Z) until reaped.
        QStringLiteral("running() { [ -e \"/proc/$1\" ] && ! grep -qs ') [ZX] ' \"/proc/$1/stat\"; }"),
        // swap HELPER FRESH TARGET BACKUP; plain renames when the helper is missing.
        QStringLiteral("swap() { if [ -x \"$1\" ]; then \"$1\" swap \"$2\" \"$3\" \"$4\"; "
                       "else mv \"$3\" \"$4\" && mv \"$2\" \"$3\"; fi; }"),
        QStringLiteral("PID=") + QString::number(pid),
        QStringLiteral("ELAPSED=0"),
        QStringLiteral("while kill -0 \"$PID\" 2>/dev/null; do"),
        QStringLiteral("    if [ \"$ELAPSED\" -ge %1 ]; then exit 1; fi").arg(timing.maxPolls),
        QStringLiteral("    ") + poll,
        QStringLiteral("    ELAPSED=$((ELAPSED + 1))"),
        QStringLiteral("done"),
        QStringLiteral("rm -rf ") + partial + QLatin1Char(' ') + fresh,
        // Renamed before it is removed, so a removal cut short leaves no half install named ".old".
        QStringLiteral("if [ -e ") + backup + QStringLiteral(" ]; then mv ") + backup + QLatin1Char(' ') + partial
            + QStringLiteral(" && rm -rf ") + partial + QStringLiteral("; fi"),
        QStringLiteral("if cp -a ") + staged + QLatin1Char(' ') + partial + QStringLiteral(" && mv ") + partial
            + QLatin1Char(' ') + fresh + QStringLiteral(" && swap ") + swapBefore + QLatin1Char(' ') + fresh
            + QLatin1Char(' ') + target + QLatin1Char(' ') + backup + QStringLiteral("; then"),
        QStringLiteral("    rm -rf ") + staged,
        QStringLiteral("    rmdir ") + stagedParent + QStringLiteral(" 2>/dev/null || true"),
        QStringLiteral("    ") + launch,
        QStringLiteral("    NEW=$!"),
        // The new version removes the old folder once it has started; if it ends before that,
        // the old version comes back.
        QStringLiteral("    WAITED=0"),
        QStringLiteral("    while [ -d ") + backup
            + QStringLiteral(" ] && running \"$NEW\" && [ \"$WAITED\" -lt %1 ]; do").arg(timing.startPolls),
        QStringLiteral("        ") + poll,
        QStringLiteral("        WAITED=$((WAITED + 1))"),
        QStringLiteral("    done"),
        QStringLiteral("    if [ -d ") + backup + QStringLiteral(" ] && ! running \"$NEW\"; then"),
        QStringLiteral("        swap ") + swapAfter + QLatin1Char(' ') + backup + QLatin1Char(' ') + target
            + QLatin1Char(' ') + fresh + QStringLiteral(" && rm -rf ") + fresh,
        QStringLiteral("        ") + launch,
        QStringLiteral("    fi"),
        QStringLiteral("else"),
        QStringLiteral("    rm -rf ") + partial + QLatin1Char(' ') + fresh,
        QStringLiteral("    if [ -d ") + backup + QStringLiteral(" ] && [ ! -e ") + target + QStringLiteral(" ]; then"),
        QStringLiteral("        mv ") + backup + QLatin1Char(' ') + target + QStringLiteral(" 2>/dev/null || true"),
        QStringLiteral("    fi"),
        QStringLiteral("    ") + launch,
        QStringLiteral("fi"),
    };
    return lines.join(QLatin1Char('\n'));
}

QString Updater::installCommand(const QString& script)
{
    return QStringLiteral("nohup /bin/sh -c ") + shellQuoted(script) + QStringLiteral(" >/dev/null 2>&1 &");
}

void Updater::failInstall(const UpdateMessage& message)
{
    setState(UpdateState::failed(message));
    setShowStatusToast(true);
    scheduleToastAutoHide();
}

bool Updater::installAndRelaunch()
{
    // A release staged behind the notice of a version that could not start waits for the user to
    // have seen it.
    if (!state().isReadyToRestart())
        return false;
    const QString stagedPath = m_state.stagedAppURL.toLocalFile();
    if (stagedPath.isEmpty() || !QFileInfo::exists(stagedPath)) {
        failInstall(UpdateMessage(
            [] { return QCoreApplication::translate("Updater", "Update files are missing. Check again."); }));
        return false;
    }
    const QString targetPath = QDir::cleanPath(m_platform.runningAppFolder());
    if (const std::optional<QString> refusal
        = validateInstallTarget(targetPath, [this](const QString& path) { return m_platform.isWritable(path); })) {
        failInstall(m_installRefusalText ? UpdateMessage(m_installRefusalText) : UpdateMessage::plain(*refusal));
        return false;
    }
    const QString script = buildInstallScript(m_platform.processId(), targetPath, stagedPath,
        QFileInfo(stagedPath).path(), targetPath + QStringLiteral(".old"));
    // Remembered before the swap: if the new version cannot start, the one that comes back
    // knows it at its start. Without that memory it would be offered again, so no swap.
    if (!m_attempts.recordAttempt(m_state.version, m_currentVersion)) {
        failInstall(UpdateMessage([error = m_attempts.errorString()] {
            return QCoreApplication::translate("Updater", "Couldn’t prepare the update: %1").arg(error);
        }));
        return false;
    }
    const UpdatePlatform::StepResult started = m_platform.runShell(installCommand(script));
    if (!started.succeeded) {
        // Left in the record, the attempt would make the next start take a version that never
        // ran for one that could not start; the record drops it even when it cannot be rewritten.
        if (!m_attempts.forgetAttempt())
            qWarning("Kavori updater: the record of update attempts could not be rewritten: %s",
                qPrintable(m_attempts.errorString()));
        failInstall(UpdateMessage([] { return QCoreApplication::translate("Updater", "Couldn’t start updater."); }));
        return false;
    }
    return true;
}

} // namespace kavori
