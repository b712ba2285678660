#include "PrivateSessionBus.h"

#include <QStandardPaths>
#include <QTest>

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

} // namespace kavori::test
