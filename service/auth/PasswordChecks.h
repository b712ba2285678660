#pragma once

#include "service/host/OffThreadWork.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace kavori::service {

// Checks sign-in passwords against their stored hashes on threads of their own, so a check's
// tens of milliseconds of hashing never hold the serving thread; each result comes back to the
// serving thread. The checks waiting or under way are bounded for each caller (an address, or a
// device the account knows) and in all: past either bound a check is refused at once, unhashed,
// so a flood of sign-ins takes no more than its share of the hashing and no caller waits long.
// Devices an account knows have a lane of their own, bounded per account and in all, whose checks
// go ahead of every stranger's waiting check: strangers' sign-ins never keep them waiting.
class PasswordChecks {
public:
    struct Limits {
        int perCaller = 2;
        int inAll = 16; // strangers' checks together
        int perKnownAccount = 2; // known devices' checks for one account
        int knownInAll = 64; // known devices' checks together
        int threads = 2;
    };
    // Who a check is for: an address, or a device the account `knownAccount` knows.
    struct Caller {
        QString key;
        QString knownAccount; // empty: a stranger to the account
    };

    explicit PasswordChecks(const Limits& limits);
    ~PasswordChecks();

    // Starts checking the password against the stored hash; done(matches) runs on this thread
    // once the check is made. Without a stored hash (no such account, or none with a password) a
    // decoy of the same cost is checked and fails, so the answer's timing does not tell which
    // addresses have accounts. False, with nothing started, when the caller or its lane has as
    // many checks waiting as allowed.
    bool start(
        const Caller& caller, const QString& storedHash, const QString& password, std::function<void(bool)> done);
    // Answers done(false) after about the time a stranger's check would take now, hashing
    // nothing: the stand-in for a decoy past its bound, which is heard as a decoy is. Held to the
    // caller's bound alone, as it takes no share of the hashing; false when that is reached.
    bool standIn(const Caller& caller, std::function<void(bool)> done);

private:
    bool admits(const Caller& caller) const;
    void taken(const Caller& caller, int change);

    Limits m_limits;
    int m_strangers = 0; // strangers' checks waiting or under way
    int m_known = 0;
    QHash<QString, int> m_waitingFor; // by caller, stand-ins included
    QHash<QString, int> m_knownFor; // by account
    qint64 m_hashMs = 0; // what the last check's hashing took
    std::unique_ptr<QObject> m_timers; // stand-ins' timers, dropped with it
    // Last, so it goes first: checks under way are waited for and their results dropped while
    // the counts are still there.
    OffThreadWork m_work;
};

} // namespace kavori::service
