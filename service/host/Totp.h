#pragma once

#include <QString>
#include <optional>

// Authenticator-app codes (RFC 6238: HMAC-SHA1, 6 digits, 30-second steps) from a base32 secret.
namespace kavori::service::totp {

// The code of the step that contains unixSeconds; empty when the secret is not base32.
QString code(const QString& base32Secret, qint64 unixSeconds);
// Accepts the code of the current step and of one step either side, for clocks that drift.
bool verify(const QString& base32Secret, const QString& code, qint64 unixSeconds);
// The 30-second step whose code was given (within the same window as verify), or none.
std::optional<qint64> matchingStep(const QString& base32Secret, const QString& code, qint64 unixSeconds);
// A fresh 160-bit secret in base32, as authenticator apps take it.
QString newSecret();

} // namespace kavori::service::totp
