#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace kavori::service {

class Database;

// The token a device gets when it signs in to an account, by which the account's sign-in knows
// the device again: it then has an allowance of wrong passwords and codes of its own, apart from
// strangers' guesses. A token is a random nonce and an HMAC of the account and the nonce under a
// key kept with the service's data, so nothing is stored per device and a token made for one
// account means nothing to another. It lets no one in: it only keeps the device's tries apart.
class SignInDevices {
public:
    explicit SignInDevices(Database& db);

    // A new token for a device that has just signed in to the account.
    QByteArray issue(const QString& userId);
    // The device's own name for counting its tries (its nonce) when the token was issued for this
    // account; none for anything else.
    std::optional<QByteArray> recognise(const QString& userId, QByteArrayView token);

private:
    QByteArray signature(const QString& userId, QByteArrayView nonce);
    QByteArray key();

    Database& m_db;
    QByteArray m_key;
};

} // namespace kavori::service
