/*
 * Runs dbus-daemon as a child process and hands its address to the test. start() chooses the
 * configuration and waits for the address line; freeze() and thaw() then signal that same process,
 * and stop() ends it.
 */
#include "PrivateSessionBus.h"

#include <QStandardPaths>
#include <QTest>
#include <csignal>

namespace kavori::test {

PrivateSessionBus::~PrivateSessionBus()
{
    stop();
}

bool PrivateSessionBus::isInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty();
}

QString PrivateSessionBus::start(OnDemand onDemand)
{
    QString configuration = QStringLiteral("--session");
    if (onDemand == OnDemand::nothing) {
        // The session bus's rules without its service folders.
        if (!m_config.open())
            return {};
        m_config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                       "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        // Closing flushes the text before the daemon reads it; the file itself stays until
        // m_config is destroyed.
        m_config.close();
        configuration = QStringLiteral("--config-file=") + m_config.fileName();
    }
    // --nofork keeps the daemon the very process m_daemon knows, so signals sent to its id reach
    // it. --print-address puts the address on standard output, the line waited for below.
    m_daemon.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
        { configuration, QStringLiteral("--nofork"), QStringLiteral("--print-address") });
    if (!m_daemon.waitForStarted(5000) || !QTest::qWaitFor([&] { return m_daemon.canReadLine(); }, 5000))
        return {};
    return QString::fromUtf8(m_daemon.readLine()).trimmed();
}

void PrivateSessionBus::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // A daemon held by freeze() acts on this only once thawed, so thaw() it first or the wait runs
    // its full five seconds.
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

void PrivateSessionBus::freeze()
{
    if (m_daemon.state() == QProcess::Running)
        ::kill(pid_t(m_daemon.processId()), SIGSTOP);
}

void PrivateSessionBus::thaw()
{
    if (m_daemon.state() == QProcess::Running)
        ::kill(pid_t(m_daemon.processId()), SIGCONT);
}

} // namespace kavori::test
