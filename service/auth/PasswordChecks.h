#pragma once

#include "service/host/OffThreadWork.h"

#include <QHash>
#include <QString>
#include <functional>

namespace kavori::service {

// Checks sign-in passwords against their stored hashes on threads of their own, so a check's
// tens of milliseconds of hashing never hold the serving thread; each result comes back to the
// serving thread. The checks waiting or under way are bounded for each caller (an address, or a
// device the account knows) and in all: past either bound a check is refused at once, unhashed,
// so a flood of sign-ins takes no more than its share of the hashing and no caller waits long.
class PasswordChecks {
public:
    PasswordChecks(int perCaller, int inAll, int threads);

    // Starts checking the password against the stored hash; done(matches) runs on this thread
    // once the check is made. Without a stored hash (no such account, or none with a password) a
    // decoy of the same cost is checked and fails, so the answer's timing does not tell which
    // addresses have accounts. False, with nothing started, when the caller or everyone has as
    // many checks waiting as allowed.
    bool start(
        const QString& caller, const QString& storedHash, const QString& password, std::function<void(bool)> done);

private:
    int m_perCaller;
    int m_inAll;
    int m_waiting = 0;
    QHash<QString, int> m_waitingFor;
    // Last, so it goes first: checks under way are waited for and their results dropped while
    // the counts are still there.
    OffThreadWork m_work;
};

} // namespace kavori::service
