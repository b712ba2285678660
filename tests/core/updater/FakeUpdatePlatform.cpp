#include "FakeUpdatePlatform.h"

#include "core/updater/Updater.h"

#include <QDir>
#include <QFile>

namespace kavori::test {

FakeUpdatePlatform::FakeUpdatePlatform()
{
    appFolder = m_install.filePath(QStringLiteral("kavori"));
    QDir().mkpath(appFolder);
    QFile marker(appFolder + QLatin1Char('/') + Updater::installMarkerName());
    if (marker.open(QIODevice::WriteOnly))
        marker.write("Kavori\n");
}

// Unpacking and its removal run on the updater's worker thread; the lists are read only after the
// staging run has finished, so they need no lock.
UpdatePlatform::StepResult FakeUpdatePlatform::unpackArchive(const QString& archivePath, const QString& unpackFolder)
{
    unpackFolders.append(unpackFolder);
    return m_real.unpackArchive(archivePath, unpackFolder);
}

void FakeUpdatePlatform::removeUnpacked(const QString& unpackFolder)
{
    removedUnpacks.append(unpackFolder);
    m_real.removeUnpacked(unpackFolder);
}

UpdatePlatform::StepResult FakeUpdatePlatform::runShell(const QString& command)
{
    shellCommands.append(command);
    return shellResult;
}

} // namespace kavori::test
