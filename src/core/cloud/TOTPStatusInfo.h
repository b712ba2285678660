#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kavori {

// Two-step sign-in as one call of the service reports it. The key, its otpauth link and the
// backup codes are secrets: holders keep them in memory only and never write or log them.
struct TOTPStatusInfo {
    bool enabled = false;
    std::optional<QString> secret;
    std::optional<QString> otpauthURL;
    QStringList backupCodes;

    bool operator==(const TOTPStatusInfo&) const = default;
};

} // namespace kavori
