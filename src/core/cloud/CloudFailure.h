#pragma once

#include <QString>
#include <optional>

namespace kavori {

// A refusal by the account service, or a failure the client detects itself, with a sentence
// ready to show. status is the HTTP status of the failed reply, 0 when no reply was involved.
struct CloudFailure {
    int status = 0;
    QString message;
    // The service wants an authenticator-app code as well.
    bool authenticatorRequired = false;
    // The service suggests linking a Discord login to an existing account.
    bool linkSuggested = false;
    // The partly hidden e-mail address of that account, as the service sent it.
    std::optional<QString> maskedEmail;
    // The service's machine-readable error code, as sent.
    std::optional<QString> code;

    bool operator==(const CloudFailure&) const = default;
};

} // namespace kavori
