#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryFile>

namespace kavori::test {

// A dbus-daemon of the test's own, with the session configuration: the test's D-Bus traffic
// never reaches the desktop's bus. Ended with the object (or by stop()).
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    ~PrivateSessionBus();

    // Whether dbus-daemon is installed here; a test needing a bus skips where it is not.
    static bool isInstalled();
    // What the bus does with a call to a name nobody holds: start the desktop's service for it,
    // as a session bus does, or nothing. A test that stands up a keyring of its own wants none:
    // the desktop's keyring would come up with this user's real keyring folder.
    enum class OnDemand { desktopServices, nothing };

    // Starts the daemon and returns the address it listens on; empty when it did not start or
    // said none within a few seconds.
    QString start(OnDemand onDemand = OnDemand::desktopServices);
    void stop();
    // Holds the daemon still (SIGSTOP) or lets it go on: a bus that answers nothing meanwhile.
    void freeze();
    void thaw();

private:
    QProcess m_daemon;
    QTemporaryFile m_config;
};

} // namespace kavori::test
