#include "UpdaterError.h"

namespace kavori {

namespace {

// Shown for failures that are not the updater's own, such as a full disk while staging.
QString genericMessage()
{
    return QStringLiteral("Couldn’t check for updates.");
}

} // namespace

QString UpdaterError::message() const
{
    switch (kind) {
    case Kind::networkError:
        return QStringLiteral("Couldn’t reach update server. Check your connection.");
    case Kind::badResponse:
        if (statusCode >= 1)
            return QStringLiteral("Update server returned HTTP %1.").arg(statusCode);
        return QStringLiteral("Update server returned an unexpected response.");
    case Kind::unsupportedMacOS:
        return QStringLiteral("Kavori v") + version + QStringLiteral(" requires macOS ") + required
            + QStringLiteral(" or newer.");
    case Kind::invalidManifest:
        return QStringLiteral("Update manifest was unreadable.");
    case Kind::invalidVersion:
        return QStringLiteral("Update version number was invalid.");
    case Kind::missingChecksum:
        return QStringLiteral("Update is missing a valid SHA-256 checksum.");
    case Kind::insecureDownloadURL:
        return QStringLiteral("Update download URL must use HTTPS.");
    case Kind::checksumMismatch:
        return QStringLiteral("Downloaded update failed SHA-256 verification.");
    case Kind::mountFailed:
        return QStringLiteral("Couldn’t open the downloaded update disk image.");
    case Kind::appNotFoundInDMG:
        return QStringLiteral("Kavori.app wasn’t found in the update disk image.");
    case Kind::copyFailed:
        return QStringLiteral("Couldn’t unpack the downloaded update.");
    }
    return genericMessage();
}

QString UpdateFailure::message() const
{
    return updaterError ? updaterError->message() : genericMessage();
}

} // namespace kavori
