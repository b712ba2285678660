#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <optional>

class QHttpServer;

namespace kavori::service {

// The desktop app's update feed, served from a folder of release archives named
// "Kavori-<major>.<minor>.<patch>.tar.gz" (each optionally beside a "Kavori-<version>.txt" of
// release notes, one per line).
//   GET /api/mac/latest            the manifest of the newest release; with no folder or no
//                                  archive in it, one no app takes for an update (version 0.0.0)
//   GET /api/mac/releases/<file>   the archive itself
class ReleaseFeed {
public:
    // baseUrl is the service's own address, used for the download links; install after listening.
    // A release is hashed off the serving thread, once per change of the file: callers of the
    // feed wait for it, no one else does.
    static void install(QHttpServer& server, const QString& releasesDir, const QUrl& baseUrl);

    // The manifest of the folder's newest release, with the archive's SHA-256 and size; hashes a
    // release not hashed yet on the calling thread.
    static std::optional<QJsonObject> latestManifest(const QString& releasesDir, const QUrl& baseUrl);
    // The feed's answer when there is no release: nothing newer than any version.
    static QJsonObject noReleaseManifest(const QUrl& baseUrl);
    // The archive's path when name is exactly a release archive of the folder; empty otherwise.
    static QString archivePath(const QString& releasesDir, const QString& name);
};

} // namespace kavori::service
