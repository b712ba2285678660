/*
 * Forks a child that gives up this account and then either calls a port or listens on one, with a
 * pipe as its only way to report. After startCalling(), tally() waits for the child to exit and
 * reads its counts from m_pipe. startListening() instead waits for the child to send its port, and
 * the child then runs until reap() kills it. An object has one child at a time, since both start
 * methods reap the former one first.
 */
#include "OtherAccountProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kavori::test {

namespace {

struct Address {
    sockaddr_storage storage {};
    socklen_t size = 0;
};

Address socketAddress(const QHostAddress& host, quint16 port)
{
    Address a;
    if (host.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&a.storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = host.toIPv6Address();
        std::memcpy(&v6->sin6_addr, bytes.c, 16);
        a.size = sizeof(sockaddr_in6);
    } else {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&a.storage);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        v4->sin_addr.s_addr = htonl(host.toIPv4Address());
        a.size = sizeof(sockaddr_in);
    }
    return a;
}

// In the child: keeps the pipe to the parent alone of what it inherited (a copy of a connection
// of the parent's would keep that connection open), as descriptor 3, and becomes the other
// account for good, or ends.
constexpr int toParent = 3;
void becomeOtherAccount(int pipe)
{
    // The order matters: the pipe is copied to descriptor 3 before everything from 4 up is closed,
    // its first descriptor among them.
    if (::dup2(pipe, toParent) != toParent || ::close_range(toParent + 1, ~0U, 0) != 0)
        ::_exit(2);
    // The groups go before the user, because after setuid() the process has no right to change
    // them. Called as root, setuid() replaces the real, effective and saved ids, so there is no
    // way back.
    if (::setgroups(0, nullptr) != 0 || ::setgid(OtherAccountProcess::account) != 0
        || ::setuid(OtherAccountProcess::account) != 0)
        ::_exit(2);
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

qint64 msSince(const timespec& start)
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // The nanosecond part may be negative and still adds up: from 1.9 s to 3.1 s gives 2 * 1000 -
    // 800 = 1200.
    return qint64(now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
}

} // namespace

bool OtherAccountProcess::canSwitch()
{
    return ::geteuid() == 0;
}

OtherAccountProcess::~OtherAccountProcess()
{
    reap();
}

void OtherAccountProcess::reap()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        // Back to -1, so that reaping twice, as the destructor may, never signals a process id
        // that is no longer ours.
        m_pid = -1;
    }
    if (m_pipe >= 0) {
        ::close(m_pipe);
        m_pipe = -1;
    }
}

bool OtherAccountProcess::startCalling(
    const QHostAddress& address, quint16 port, const QByteArray& bytes, int times, int waitMs)
{
    reap();
    // Worked out before the fork, which leaves the child only system calls to make.
    const Address to = socketAddress(address, port);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        becomeOtherAccount(fds[1]);
        Tally tally;
        for (int n = 0; n < times; ++n) {
            const int s = ::socket(to.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // One failed connection ends the whole run: the exit status 3 makes tally() return
            // none, whatever was counted before.
            if (s < 0 || ::connect(s, reinterpret_cast<const sockaddr*>(&to.storage), to.size) != 0)
                ::_exit(3);
            ++tally.connected;
            // A peer that closed at once may refuse the bytes; what comes back is what counts.
            (void)writeAll(s, bytes.constData(), size_t(bytes.size()));
            timespec start {};
            ::clock_gettime(CLOCK_MONOTONIC, &start);
            char buffer[4096];
            for (;;) {
                // Counted from one start for each connection, so a peer that drips bytes can't
                // stretch the wait. Three calls with a waitMs of 500 may take 1.5 s and more,
                // which the timeout given to tally() has to cover.
                const qint64 left = waitMs - msSince(start);
                if (left <= 0)
                    break;
                pollfd p { s, POLLIN, 0 };
                // A timeout or an interrupted poll goes round again, and the time left decides
                // whether to stop.
                if (::poll(&p, 1, int(left)) <= 0)
                    continue;
                const ssize_t got = ::read(s, buffer, sizeof buffer);
                if (got > 0) {
                    tally.received += got;
                    continue;
                }
                if (got < 0 && errno == EINTR)
                    continue;
                ++tally.closed; // an end of file, or a reset
                break;
            }
            ::close(s);
        }
        // Sent as raw memory, since both ends are the same program. It fits in the pipe's buffer,
        // so the child can exit before the parent reads.
        writeAll(toParent, reinterpret_cast<const char*>(&tally), sizeof tally);
        ::_exit(0);
    }
    ::close(fds[1]);
    m_pid = pid;
    m_pipe = fds[0];
    return true;
}

std::optional<OtherAccountProcess::Tally> OtherAccountProcess::tally(int timeoutMs)
{
    if (m_pid <= 0)
        return std::nullopt;
    QElapsedTimer waited;
    waited.start();
    int status = 0;
    pid_t done = 0;
    // Turning the event loop here lets a server living in this process answer the child's calls.
    while ((done = ::waitpid(m_pid, &status, WNOHANG)) == 0 && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // After a timeout the child and pipe are kept: tally() may be asked again, and reap() still
    // ends them.
    if (done != m_pid)
        return std::nullopt;
    m_pid = -1;
    Tally tally;
    const bool read = ::read(m_pipe, &tally, sizeof tally) == ssize_t(sizeof tally);
    ::close(m_pipe);
    m_pipe = -1;
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return tally;
}

quint16 OtherAccountProcess::startListening(const QHostAddress& address)
{
    reap();
    // Port 0 lets the system choose a free one, which getsockname() tells after the bind.
    const Address at = socketAddress(address, 0);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return 0;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return 0;
    }
    if (pid == 0) {
        becomeOtherAccount(fds[1]);
        const int s = ::socket(at.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        Address bound;
        bound.size = sizeof bound.storage;
        if (s < 0 || ::bind(s, reinterpret_cast<const sockaddr*>(&at.storage), at.size) != 0 || ::listen(s, 16) != 0
            || ::getsockname(s, reinterpret_cast<sockaddr*>(&bound.storage), &bound.size) != 0)
            ::_exit(3);
        const quint16 port = ntohs(bound.storage.ss_family == AF_INET6
                ? reinterpret_cast<const sockaddr_in6*>(&bound.storage)->sin6_port
                : reinterpret_cast<const sockaddr_in*>(&bound.storage)->sin_port);
        writeAll(toParent, reinterpret_cast<const char*>(&port), sizeof port);
        ::close(toParent);
        for (;;) {
            const int c = ::accept(s, nullptr, nullptr);
            if (c >= 0)
                ::close(c);
        }
    }
    ::close(fds[1]);
    m_pid = pid;
    quint16 port = 0;
    // Waits for the child's port. With the parent's writing end closed, a child that ended early
    // gives an end of file here, and so 0, rather than an endless wait.
    const bool read = ::read(fds[0], &port, sizeof port) == ssize_t(sizeof port);
    ::close(fds[0]);
    return read ? port : 0;
}

} // namespace kavori::test
