#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <optional>
#include <sys/types.h>

namespace kavori::test {

// A child process that runs as another computer account (nobody), for tests that can switch
// accounts (they run as root): it calls a loopback port and counts what comes back, or listens on
// one and closes each connection it takes. After the fork it makes only system calls, so it is
// safe beside this process's threads; the caller keeps its own event loop turning meanwhile.
class OtherAccountProcess {
public:
    static constexpr uid_t account = 65534;
    // True when this process may switch to another account.
    static bool canSwitch();

    OtherAccountProcess() = default;
    ~OtherAccountProcess();
    OtherAccountProcess(const OtherAccountProcess&) = delete;
    OtherAccountProcess& operator=(const OtherAccountProcess&) = delete;

    // What the calls brought back: bytes received over all, and how many connections the other
    // end closed (rather than leaving them open past the wait).
    struct Tally {
        int connected = 0;
        qint64 received = 0;
        int closed = 0;
    };
    // Connects `times` times in turn to the address and port, sends `bytes` on each and reads
    // until the other end closes or `waitMs` pass. False when no child could be started.
    bool startCalling(const QHostAddress& address, quint16 port, const QByteArray& bytes, int times, int waitMs);
    // The calls' tally, the event loop turning while they run; none when the child failed.
    std::optional<Tally> tally(int timeoutMs);

    // Listens on a free port of the address and closes each connection it takes unread, until
    // this object goes; the port, or 0 when it could not.
    quint16 startListening(const QHostAddress& address);

private:
    void reap();

    pid_t m_pid = -1;
    int m_pipe = -1;
};

} // namespace kavori::test
