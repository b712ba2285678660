#pragma once

#include "UpdatePlatform.h"

namespace kavori {

// Linux: the release is a compressed tar archive holding "Kavori.app", the relocatable install
// tree; it is unpacked with libarchive, and removing the unpacked folder undoes that.
class LinuxUpdatePlatform final : public UpdatePlatform {
public:
    StepResult unpackArchive(const QString& archivePath, const QString& unpackFolder) override;
    void removeUnpacked(const QString& unpackFolder) override;
    StepResult copyAppFolder(const QString& from, const QString& to) override;
    StepResult runShell(const QString& command) override;

    qint64 processId() const override;
    QString runningAppFolder() const override;
    bool isWritable(const QString& path) const override;

    enum class MemberType { file, directory, symlink, hardlink, other };
    // Why an archive member may not be unpacked (absolute path, "..", a link leading outside the
    // top folder it lies in, which is the application folder of a release, a device or other
    // special file), or an empty text when it may.
    static QString memberRefusal(const QString& name, MemberType type, const QString& linkTarget);
};

} // namespace kavori
