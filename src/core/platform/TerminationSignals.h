#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace kavori {

// The signals a desktop session or a terminal sends to end the app (SIGTERM at log-out, SIGINT
// for Ctrl+C, SIGHUP when the terminal goes), told on the event loop as received() instead of
// ending the process where it stands, so the app can quit the way its Quit command does. The
// handler only writes the signal's number to a socket this object reads (the self-pipe form),
// the one thing a signal handler may safely do. A signal ignored when the object is made stays
// ignored, as `nohup` and a shell's background job ask. One object at a time; the signals' earlier
// handling comes back when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> handled { SIGTERM, SIGINT, SIGHUP };

    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether the handler is in place (a socket could be made).
    bool isActive() const { return m_notifier != nullptr; }

Q_SIGNALS:
    // One of the handled signals arrived; told on the thread that made this object.
    void received(int signal);

private:
    void readSignals();

    std::array<int, 2> m_socket { -1, -1 }; // [0] read here, [1] written by the handler
    QSocketNotifier* m_notifier = nullptr;
    std::array<struct sigaction, handled.size()> m_earlier {};
    // The signals whose handler this object put in place (not those found ignored).
    std::array<bool, handled.size()> m_installed {};
};

} // namespace kavori
