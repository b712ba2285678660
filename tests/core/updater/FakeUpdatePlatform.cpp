#include "FakeUpdatePlatform.h"

#include "updater/Updater.h"

#include <QDir>
#include <QFile>

namespace kavori::test {

FakeUpdatePlatform::FakeUpdatePlatform()
{
    bundlePath = m_install.filePath(QStringLiteral("kavori"));
    QDir().mkpath(bundlePath);
    QFile marker(bundlePath + QLatin1Char('/') + Updater::installMarkerName());
    if (marker.open(QIODevice::WriteOnly))
        marker.write("Kavori\n");
}

// attach and detach run on the updater's worker thread; the lists are read only after the
// staging run has finished, so they need no lock.
UpdatePlatform::StepResult FakeUpdatePlatform::attachImage(const QString& imagePath, const QString& mountPoint)
{
    mountPoints.append(mountPoint);
    return m_real.attachImage(imagePath, mountPoint);
}

void FakeUpdatePlatform::detachImage(const QString& mountPoint)
{
    detached.append(mountPoint);
    m_real.detachImage(mountPoint);
}

UpdatePlatform::StepResult FakeUpdatePlatform::runShell(const QString& command)
{
    shellCommands.append(command);
    return shellResult;
}

} // namespace kavori::test
