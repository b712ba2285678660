#pragma once

#include "UpdatePlatform.h"

namespace kavori {

// Linux: the release image is a compressed tar archive holding "Kavori.app", the relocatable
// install tree; attaching unpacks it with libarchive, detaching removes the unpacked folder.
class LinuxUpdatePlatform final : public UpdatePlatform {
public:
    StepResult attachImage(const QString& imagePath, const QString& mountPoint) override;
    void detachImage(const QString& mountPoint) override;
    StepResult copyBundle(const QString& from, const QString& to) override;
    StepResult runShell(const QString& command) override;

    qint64 processId() const override;
    QString runningBundlePath() const override;
    bool isWritable(const QString& path) const override;
    std::optional<std::array<qint64, 3>> macOSVersion() const override;

    enum class MemberType { file, directory, symlink, hardlink, other };
    // Why an archive member may not be unpacked (absolute path, "..", a link leading outside the
    // top folder it lies in, which is the application folder of a release, a device or other
    // special file), or an empty text when it may.
    static QString memberRefusal(const QString& name, MemberType type, const QString& linkTarget);
};

} // namespace kavori
