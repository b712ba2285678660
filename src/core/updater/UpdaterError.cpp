/*
 * Turns the failures of an update check or staging run into the translated sentence the user
 * reads. UpdateFailure::message() hands over to the UpdaterError it holds, and gives the generic
 * text when it holds none, so a file-system or process description stays out of the window. The
 * translation is looked up at each call, so wording the same failure again after a language change
 * follows the new language.
 */
#include "UpdaterError.h"

#include <QCoreApplication>

namespace kavori {

namespace {

// Shown for failures that are not the updater's own, such as a full disk while staging.
QString genericMessage()
{
    return QCoreApplication::translate("UpdaterError", "Couldn’t check for updates.");
}

} // namespace

QString UpdaterError::message() const
{
    // There is no default case, so compilers that check enum switches can point out a new Kind
    // without a text; the return after the switch catches values outside the enum.
    switch (kind) {
    case Kind::networkError:
        return QCoreApplication::translate("UpdaterError", "Couldn’t reach update server. Check your connection.");
    case Kind::badResponse:
        // A status of 503 is named in the text; 0, the field's default, gets the sentence without
        // a number.
        if (statusCode >= 1)
            return QCoreApplication::translate("UpdaterError", "Update server returned HTTP %1.").arg(statusCode);
        return QCoreApplication::translate("UpdaterError", "Update server returned an unexpected response.");
    case Kind::invalidManifest:
        return QCoreApplication::translate("UpdaterError", "Update manifest was unreadable.");
    case Kind::invalidVersion:
        return QCoreApplication::translate("UpdaterError", "Update version number was invalid.");
    case Kind::missingChecksum:
        return QCoreApplication::translate("UpdaterError", "Update is missing a valid SHA-256 checksum.");
    case Kind::insecureDownloadURL:
        return QCoreApplication::translate("UpdaterError", "Update download URL must use HTTPS.");
    case Kind::checksumMismatch:
        return QCoreApplication::translate("UpdaterError", "Downloaded update failed SHA-256 verification.");
    case Kind::unpackFailed:
        return QCoreApplication::translate("UpdaterError", "Couldn’t open the downloaded update archive.");
    case Kind::appNotFoundInArchive:
        return QCoreApplication::translate("UpdaterError", "Kavori wasn’t found in the update archive.");
    case Kind::copyFailed:
        return QCoreApplication::translate("UpdaterError", "Couldn’t unpack the downloaded update.");
    }
    return genericMessage();
}

QString UpdateFailure::message() const
{
    return updaterError ? updaterError->message() : genericMessage();
}

} // namespace kavori
