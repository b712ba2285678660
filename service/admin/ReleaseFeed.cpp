#include "ReleaseFeed.h"

#include "service/host/OffThreadWork.h"
#include "service/http/Http.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QVersionNumber>
#include <atomic>
#include <memory>
#include <vector>

namespace kavori::service {

namespace {

const QRegularExpression& archiveName()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("Kavori-([0-9]+\\.[0-9]+\\.[0-9]+)\\.tar\\.gz")));
    return re;
}

struct Digest {
    qint64 size = -1;
    QDateTime modified;
    QString sha256;
};

// Hashing a release is slow, so the digest is kept until the file changes. Kept for every feed of
// the process, and filled from the threads that hash.
QHash<QString, Digest>& digests()
{
    static QHash<QString, Digest> known;
    return known;
}
QMutex& digestsLock()
{
    static QMutex lock;
    return lock;
}

// The file's digest when it is known for the file as it is now.
std::optional<QString> knownSha256(const QFileInfo& file)
{
    const QMutexLocker locked(&digestsLock());
    const auto it = digests().constFind(file.absoluteFilePath());
    if (it == digests().constEnd() || it->size != file.size() || it->modified != file.lastModified()
        || it->sha256.isEmpty())
        return std::nullopt;
    return it->sha256;
}

// Reads the whole file, a piece at a time; empty when it cannot be read or `stop` is set.
QString computeSha256(const QString& path, const std::atomic<bool>* stop)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (;;) {
        if (stop && stop->load())
            return {};
        const qint64 got = f.read(piece.data(), piece.size());
        if (got < 0)
            return {};
        if (got == 0)
            break;
        hash.addData(QByteArrayView(piece.constData(), got));
    }
    return QString::fromLatin1(hash.result().toHex());
}

void remember(const QFileInfo& file, const QString& sha256)
{
    if (sha256.isEmpty())
        return;
    const QMutexLocker locked(&digestsLock());
    digests().insert(file.absoluteFilePath(), Digest { file.size(), file.lastModified(), sha256 });
}

QString sha256Of(const QFileInfo& file)
{
    if (std::optional<QString> known = knownSha256(file))
        return *known;
    const QString sha256 = computeSha256(file.absoluteFilePath(), nullptr);
    remember(file, sha256);
    return sha256;
}

// The newest release archive of the folder; an empty QFileInfo when there is none.
QFileInfo newestArchive(const QString& releasesDir)
{
    QFileInfo newest;
    if (releasesDir.isEmpty())
        return newest;
    QVersionNumber newestVersion;
    const QFileInfoList files = QDir(releasesDir).entryInfoList({ QStringLiteral("Kavori-*.tar.gz") }, QDir::Files);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch m = archiveName().match(file.fileName());
        if (!m.hasMatch())
            continue;
        const QVersionNumber version = QVersionNumber::fromString(m.captured(1));
        if (newest.filePath().isEmpty() || version > newestVersion)
            newest = file, newestVersion = version;
    }
    return newest;
}

QJsonArray notesFor(const QDir& dir, const QString& version)
{
    QFile f(dir.filePath(QStringLiteral("Kavori-") + version + QStringLiteral(".txt")));
    QJsonArray notes;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return notes;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            notes.append(line.trimmed());
    }
    return notes;
}

} // namespace

QString ReleaseFeed::archivePath(const QString& releasesDir, const QString& name)
{
    if (releasesDir.isEmpty() || !archiveName().match(name).hasMatch())
        return {};
    const QFileInfo file(QDir(releasesDir).filePath(name));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

namespace {

QJsonObject manifestOf(const QFileInfo& archive, const QString& sha256, const QUrl& baseUrl)
{
    const QString version = archiveName().match(archive.fileName()).captured(1);
    QUrl url = baseUrl;
    url.setPath(QStringLiteral("/api/mac/releases/") + archive.fileName());
    QJsonObject manifest {
        { QStringLiteral("version"), version },
        { QStringLiteral("url"), url.toString() },
        { QStringLiteral("sha256"), sha256 },
        { QStringLiteral("sizeBytes"), archive.size() },
    };
    const QJsonArray notes = notesFor(archive.dir(), version);
    if (!notes.isEmpty())
        manifest.insert(QStringLiteral("notes"), notes);
    return manifest;
}

// The feed route's hashing: a release not hashed yet is hashed on a thread of its own, once,
// while callers asking for the feed meanwhile wait for it and everyone else is answered as usual.
class FeedHashing {
public:
    struct Waiting {
        std::shared_ptr<QHttpServerResponder> answer;
        QPointer<QTcpSocket> connection;
    };

    ~FeedHashing() { m_stop->store(true); } // then m_work waits for the hash it cut short

    // Answers with the manifest of the folder's newest release at once when its digest is known;
    // else once it is hashed. Without an answer, only starts the hash.
    void answer(const QString& releasesDir, const QUrl& baseUrl, std::optional<Waiting> waiting)
    {
        const QFileInfo newest = newestArchive(releasesDir);
        const std::optional<QString> known
            = newest.filePath().isEmpty() ? std::optional<QString>() : knownSha256(newest);
        if (newest.filePath().isEmpty() || known) {
            if (waiting)
                send(*waiting,
                    newest.filePath().isEmpty() ? ReleaseFeed::noReleaseManifest(baseUrl)
                                                : manifestOf(newest, *known, baseUrl));
            return;
        }
        std::vector<Waiting>& queue = m_waiting[newest.absoluteFilePath()];
        const bool started = !queue.empty() || m_hashing.contains(newest.absoluteFilePath());
        if (waiting)
            queue.push_back(*waiting);
        if (started)
            return;
        m_hashing.insert(newest.absoluteFilePath());
        m_work.run([path = newest.absoluteFilePath(), stop = m_stop] { return computeSha256(path, stop.get()); },
            [this, newest, baseUrl](const QString& sha256) {
                remember(newest, sha256);
                m_hashing.remove(newest.absoluteFilePath());
                const std::vector<Waiting> done = m_waiting.take(newest.absoluteFilePath());
                // An archive that could not be read offers no update, as when there is none.
                const QJsonObject manifest
                    = sha256.isEmpty() ? ReleaseFeed::noReleaseManifest(baseUrl) : manifestOf(newest, sha256, baseUrl);
                for (const Waiting& w : done)
                    send(w, manifest);
            });
    }

private:
    static void send(const Waiting& waiting, const QJsonObject& manifest)
    {
        if (waiting.connection)
            QHttpServerResponse(manifest).write(std::move(*waiting.answer));
    }

    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    QHash<QString, std::vector<Waiting>> m_waiting; // by archive path
    QSet<QString> m_hashing;
    OffThreadWork m_work { 1 };
};

} // namespace

std::optional<QJsonObject> ReleaseFeed::latestManifest(const QString& releasesDir, const QUrl& baseUrl)
{
    const QFileInfo newest = newestArchive(releasesDir);
    if (newest.filePath().isEmpty())
        return std::nullopt;
    const QString sha256 = sha256Of(newest);
    if (sha256.isEmpty())
        return std::nullopt;
    return manifestOf(newest, sha256, baseUrl);
}

QJsonObject ReleaseFeed::noReleaseManifest(const QUrl& baseUrl)
{
    // Version 0.0.0 is older than any build, so every app reads it as "you are up to date".
    QUrl url = baseUrl;
    url.setPath(QStringLiteral("/api/mac/releases/"));
    return QJsonObject { { QStringLiteral("version"), QStringLiteral("0.0.0") },
        { QStringLiteral("url"), url.toString() } };
}

void ReleaseFeed::install(QHttpServer& server, const QString& releasesDir, const QUrl& baseUrl)
{
    // A release found now is hashed at once, so that even the first caller is answered quickly.
    auto hashing = std::make_shared<FeedHashing>();
    hashing->answer(releasesDir, baseUrl, std::nullopt);
    server.route(QStringLiteral("/api/mac/latest"), QHttpServerRequest::Method::Get,
        [releasesDir, baseUrl, hashing](const QHttpServerRequest&, QHttpServerResponder&& responder) {
            QPointer<QTcpSocket> connection = responder.socket();
            hashing->answer(releasesDir, baseUrl,
                FeedHashing::Waiting { std::make_shared<QHttpServerResponder>(std::move(responder)), connection });
        });
    server.route(QStringLiteral("/api/mac/releases/<arg>"), QHttpServerRequest::Method::Get,
        [releasesDir](const QString& name, const QHttpServerRequest&, QHttpServerResponder&& responder) {
            const QString path = archivePath(releasesDir, name);
            auto file = std::make_unique<QFile>(path);
            if (path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
                responder.write(QHttpServerResponder::StatusCode::NotFound);
                return;
            }
            // Never QHttpServerResponder::write(QIODevice*): a client that cuts the download
            // short (a full disk, a quit, a time-out) made it write to a freed connection.
            http::sendFile(std::move(file), QByteArrayLiteral("application/gzip"), std::move(responder));
        });
}

} // namespace kavori::service
