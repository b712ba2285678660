#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace kavori {
class Clock;
}

namespace kavori::service {

class Database;

// The token a device gets when it signs in to an account, by which the account's sign-in knows
// the device again: it then has an allowance of wrong passwords and codes of its own, apart from
// strangers' guesses. A token is a random nonce and an HMAC of the account and the nonce under a
// key kept with the service's data, so a token made for one account means nothing to another. Only
// the nonce is stored, with the session the device last signed in with and when: a token is
// withdrawn with that session when the owner removes the device or signs out everywhere, and is
// no longer known once its device has not signed in for AccountStore::signInDeviceLifetimeMs.
// It lets no one in: it only keeps the device's tries apart.
class SignInDevices {
public:
    SignInDevices(Database& db, Clock& clock);

    // The token of a device that has just signed in to the account with the session: the one it
    // sent when the account knows it (its age counted again from now), else a new one.
    QByteArray signedIn(const QString& userId, const QString& sessionId, QByteArrayView sent = {});
    // The device's own name for counting its tries (its nonce) when the token was issued for this
    // account and is still held; none for anything else.
    std::optional<QByteArray> recognise(const QString& userId, QByteArrayView token);

    // The devices an account knows at most; a new one past that takes the place of the one that
    // signed in longest ago.
    static constexpr int perAccount = 20;

private:
    qint64 nowMs() const;
    QByteArray signature(const QString& userId, QByteArrayView nonce);
    QByteArray key();

    Database& m_db;
    Clock& m_clock;
    QByteArray m_key;
};

} // namespace kavori::service
