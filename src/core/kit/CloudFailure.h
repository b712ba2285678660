#pragma once

#include <QJsonObject>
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
    // The refusal's whole JSON object, for callers that read more than the message (the
    // service's current copy that comes with a conflict).
    std::optional<QJsonObject> details;

    // The same refusal: the reply's other content does not count.
    bool operator==(const CloudFailure& other) const
    {
        return status == other.status && message == other.message
            && authenticatorRequired == other.authenticatorRequired && linkSuggested == other.linkSuggested
            && maskedEmail == other.maskedEmail && code == other.code;
    }
};

} // namespace kavori
