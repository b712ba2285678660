#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <QtGlobal>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kavori {

namespace {

// The socket end the handler writes to; -1 while no object is there.
std::atomic<int> handlerSocket { -1 };

extern "C" void writeSignalNumber(int signal)
{
    const int saved = errno;
    const int fd = handlerSocket.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const unsigned char number = static_cast<unsigned char>(signal);
        // Non-blocking: with the socket full, the signals already there say enough.
        (void)!::write(fd, &number, 1);
    }
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    Q_ASSERT(handlerSocket.load() < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_socket.data()) != 0) {
        qWarning("termination signals stay unhandled: no socket pair (errno %d)", errno);
        m_socket = { -1, -1 };
        return;
    }
    handlerSocket.store(m_socket[1]);
    m_notifier = new QSocketNotifier(m_socket[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);
    struct sigaction action { };
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    // A system call the signal interrupts goes on: a save in progress ends as it would have.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < handled.size(); ++i) {
        // A signal ignored when the app started stays ignored: `nohup kavori` ignores SIGHUP, and a
        // shell starts a background job with SIGINT ignored.
        if (::sigaction(handled[i], nullptr, &m_earlier[i]) != 0 || m_earlier[i].sa_handler == SIG_IGN)
            continue;
        m_installed[i] = ::sigaction(handled[i], &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals()
{
    if (m_socket[0] < 0)
        return;
    for (size_t i = 0; i < handled.size(); ++i) {
        if (m_installed[i])
            ::sigaction(handled[i], &m_earlier[i], nullptr);
    }
    handlerSocket.store(-1);
    delete m_notifier;
    ::close(m_socket[0]);
    ::close(m_socket[1]);
}

void TerminationSignals::readSignals()
{
    unsigned char numbers[16];
    for (;;) {
        const ssize_t n = ::read(m_socket[0], numbers, sizeof numbers);
        if (n <= 0)
            return; // drained (EAGAIN), or interrupted: the notifier comes again for what is left
        for (ssize_t i = 0; i < n; ++i)
            Q_EMIT received(int(numbers[i]));
    }
}

} // namespace kavori
