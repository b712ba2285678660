#pragma once

#include <QMutex>
#include <QSet>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace kavori::service {

// Lets a connection be served only when the socket on its other end belongs to the computer
// account that runs the service (where that is root, root alone). Every process of that account
// can read the service's data already; any other account on the computer is a stranger, whose
// connection is closed before a byte is read or sent. A caller whose account cannot be told is
// refused too. Each refused account is logged once.
class OwnAccountGate {
public:
    // The account owning the other end of a connected socket; none when it cannot be told.
    using Lookup = std::function<std::optional<uid_t>(int descriptor)>;

    // The service's own account and the kernel's word on each caller.
    OwnAccountGate();
    OwnAccountGate(uid_t own, Lookup lookup);

    // True when the connection on the descriptor may be served. Safe on any thread.
    bool admits(int descriptor);
    uid_t own() const { return m_own; }

private:
    const uid_t m_own;
    const Lookup m_lookup;
    QMutex m_mutex;
    QSet<uid_t> m_logged;
    bool m_unknownLogged = false;
};

} // namespace kavori::service
