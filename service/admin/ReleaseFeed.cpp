#include "ReleaseFeed.h"

#include "Http.h"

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
#include <QRegularExpression>
#include <QVersionNumber>
#include <memory>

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

// Hashing a release is slow, so the digest is kept until the file changes.
QString sha256Of(const QFileInfo& file)
{
    static QHash<QString, Digest> cache;
    Digest& known = cache[file.absoluteFilePath()];
    if (known.size == file.size() && known.modified == file.lastModified() && !known.sha256.isEmpty())
        return known.sha256;
    QFile f(file.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return {};
    known = { file.size(), file.lastModified(), QString::fromLatin1(hash.result().toHex()) };
    return known.sha256;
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

std::optional<QJsonObject> ReleaseFeed::latestManifest(const QString& releasesDir, const QUrl& baseUrl)
{
    if (releasesDir.isEmpty())
        return std::nullopt;
    const QDir dir(releasesDir);
    QFileInfo newest;
    QVersionNumber newestVersion;
    const QFileInfoList files = dir.entryInfoList({ QStringLiteral("Kavori-*.tar.gz") }, QDir::Files);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch m = archiveName().match(file.fileName());
        if (!m.hasMatch())
            continue;
        const QVersionNumber version = QVersionNumber::fromString(m.captured(1));
        if (newest.filePath().isEmpty() || version > newestVersion)
            newest = file, newestVersion = version;
    }
    if (newest.filePath().isEmpty())
        return std::nullopt;
    const QString sha256 = sha256Of(newest);
    if (sha256.isEmpty())
        return std::nullopt;
    const QString version = archiveName().match(newest.fileName()).captured(1);
    QUrl url = baseUrl;
    url.setPath(QStringLiteral("/api/mac/releases/") + newest.fileName());
    QJsonObject manifest {
        { QStringLiteral("version"), version },
        { QStringLiteral("url"), url.toString() },
        { QStringLiteral("sha256"), sha256 },
        { QStringLiteral("sizeBytes"), newest.size() },
    };
    const QJsonArray notes = notesFor(dir, version);
    if (!notes.isEmpty())
        manifest.insert(QStringLiteral("notes"), notes);
    return manifest;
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
    server.route(QStringLiteral("/api/mac/latest"), QHttpServerRequest::Method::Get,
        [releasesDir, baseUrl](const QHttpServerRequest&) {
            const std::optional<QJsonObject> manifest = latestManifest(releasesDir, baseUrl);
            return QHttpServerResponse(manifest.value_or(noReleaseManifest(baseUrl)));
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
