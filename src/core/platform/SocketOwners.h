#pragma once

#include <QtGlobal>
#include <optional>
#include <sys/types.h>

namespace kavori {

// Which computer account owns a TCP socket on this machine, as the kernel tells it: its socket
// diagnostics over netlink (what `ss -e` shows), or where those cannot be asked, the uid column
// of /proc/net/tcp and tcp6; any account may read both. The diagnostics find one socket in some
// 15 µs however many there are; the tables are read whole, milliseconds on a busy machine.
class SocketOwners {
public:
    enum class Via {
        any, // the socket diagnostics, then the tables
        diagnostics,
        tables,
    };

    // The account that owns the other end of a connected TCP socket on this machine (a loopback
    // caller's own socket); none when it cannot be told, or that end has gone.
    static std::optional<uid_t> peerOf(int descriptor, Via via = Via::any);
    // The account whose socket listens on the TCP port at a loopback or the any address; none
    // when nothing listens there or it cannot be told.
    static std::optional<uid_t> listenerOn(quint16 port, Via via = Via::any);
};

} // namespace kavori
