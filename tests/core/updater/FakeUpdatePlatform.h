#pragma once

#include "platform/LinuxUpdatePlatform.h"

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

    StepResult attachImage(const QString& imagePath, const QString& mountPoint) override;
    void detachImage(const QString& mountPoint) override;
    StepResult copyBundle(const QString& from, const QString& to) override { return m_real.copyBundle(from, to); }
    StepResult runShell(const QString& command) override;

    qint64 processId() const override { return pid; }
    QString runningBundlePath() const override { return bundlePath; }
    bool isWritable(const QString& path) const override { return !readOnly.contains(path); }
    std::optional<std::array<qint64, 3>> macOSVersion() const override { return runningMacOS; }

    qint64 pid = 4242;
    QString bundlePath;
    QStringList readOnly;
    std::optional<std::array<qint64, 3>> runningMacOS;
    StepResult shellResult = StepResult::ok();

    QStringList shellCommands;
    QStringList mountPoints; // every attach
    QStringList detached; // every detach

private:
    QTemporaryDir m_install;
    LinuxUpdatePlatform m_real;
};

} // namespace kavori::test
