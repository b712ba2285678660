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

QString PrivateSessionBus::start()
{
    m_daemon.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address") });
    if (!m_daemon.waitForStarted(5000) || !QTest::qWaitFor([&] { return m_daemon.canReadLine(); }, 5000))
        return {};
    return QString::fromUtf8(m_daemon.readLine()).trimmed();
}

void PrivateSessionBus::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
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
