#pragma once

#include <QString>

// Password hashing: PBKDF2-HMAC-SHA256 with a random salt, stored as
// "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>". Passwords are never stored in clear.
namespace kavori::service::passwords {

QString hash(const QString& password, int iterations = 0);
// True when the password gives the stored hash; false for a stored text of another form.
bool verify(const QString& stored, const QString& password);

// Fewest characters a new password must have.
constexpr int minimumLength = 8;
// Most characters a password may have.
constexpr int maximumLength = 1024;

} // namespace kavori::service::passwords
