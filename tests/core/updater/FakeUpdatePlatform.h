#pragma once

#include "core/platform/LinuxUpdatePlatform.h"

#include <QStringList>
#include <QTemporaryDir>

namespace kavori::test {

// The real unpacking and copying of this system, with the facts about the running application
// and the start of the install script under the test's control.
class FakeUpdatePlatform final : public UpdatePlatform {
public:
    // The running application is an install (a folder with the install marker) unless a test
    // names another folder.
    FakeUpdatePlatform();

    StepResult unpackArchive(const QString& archivePath, const QString& unpackFolder) override;
    void removeUnpacked(const QString& unpackFolder) override;
    StepResult copyAppFolder(const QString& from, const QString& to) override { return m_real.copyAppFolder(from, to); }
    StepResult runShell(const QString& command) override;

    qint64 processId() const override { return pid; }
    QString runningAppFolder() const override { return appFolder; }
    bool isWritable(const QString& path) const override { return !readOnly.contains(path); }

    qint64 pid = 4242;
    QString appFolder;
    QStringList readOnly;
    StepResult shellResult = StepResult::ok();

    QStringList shellCommands;
    QStringList unpackFolders; // every unpack
    QStringList removedUnpacks; // every removal of an unpack folder

private:
    QTemporaryDir m_install;
    LinuxUpdatePlatform m_real;
};

} // namespace kavori::test
