#include "FakeUpdatePlatform.h"

namespace kavori::test {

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
