#pragma once

#include "core/updater/UpdateMessage.h"

#include <QString>
#include <optional>

namespace kavori {

// The updater's own failures, each with the text the user sees.
struct UpdaterError {
    enum class Kind {
        networkError,
        badResponse,
        invalidManifest,
        invalidVersion,
        missingChecksum,
        insecureDownloadURL,
        checksumMismatch,
        unpackFailed,
        appNotFoundInArchive,
        copyFailed,
    };

    Kind kind = Kind::invalidManifest;
    QString platformDescription; // networkError; kept for logs, never shown
    int statusCode = 0; // badResponse

    static UpdaterError networkError(const QString& description) { return { Kind::networkError, description }; }
    static UpdaterError badResponse(int statusCode) { return { Kind::badResponse, {}, statusCode }; }
    static UpdaterError of(Kind kind) { return { kind }; }

    QString message() const;
    // The message, worded when shown.
    UpdateMessage wording() const
    {
        return UpdateMessage([error = *this] { return error.message(); });
    }

    bool operator==(const UpdaterError&) const = default;
};

// Any failure of a check or staging run: an updater error, or a file-system or process error
// that the user sees only as the generic text.
struct UpdateFailure {
    std::optional<UpdaterError> updaterError;
    QString platformError;

    UpdateFailure(UpdaterError e)
        : updaterError(std::move(e))
    {
    }
    static UpdateFailure platform(const QString& description)
    {
        UpdateFailure f(UpdaterError {});
        f.updaterError.reset();
        f.platformError = description;
        return f;
    }

    QString message() const;
    UpdateMessage wording() const
    {
        return UpdateMessage([failure = *this] { return failure.message(); });
    }
};

} // namespace kavori
