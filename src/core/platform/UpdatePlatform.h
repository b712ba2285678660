#pragma once

#include <QString>
#include <optional>

namespace kavori {

// What the self-updater needs of the operating system: unpacking a release archive, copying an
// application folder, starting the install script, and facts about the running application.
// unpackArchive, removeUnpacked and copyAppFolder block and are called on a worker thread.
class UpdatePlatform {
public:
    // How an external step went: it may not start at all (with the system's reason) or end in failure.
    struct StepResult {
        bool started = true;
        bool succeeded = false;
        QString error;

        static StepResult ok() { return { true, true, {} }; }
        static StepResult failedRun(const QString& why = {}) { return { true, false, why }; }
        static StepResult notStarted(const QString& why) { return { false, false, why }; }
    };

    virtual ~UpdatePlatform() = default;

    // Unpacks the release archive at archivePath into the empty folder unpackFolder.
    virtual StepResult unpackArchive(const QString& archivePath, const QString& unpackFolder) = 0;
    // Undoes unpackArchive; errors are ignored.
    virtual void removeUnpacked(const QString& unpackFolder) = 0;
    // Copies the folder from to the new path to, recursively, keeping file modes.
    virtual StepResult copyAppFolder(const QString& from, const QString& to) = 0;
    // Runs "/bin/sh -c command" with every standard stream on the null device and waits for it.
    virtual StepResult runShell(const QString& command) = 0;

    virtual qint64 processId() const = 0;
    // The folder of the running application, as installed.
    virtual QString runningAppFolder() const = 0;
    virtual bool isWritable(const QString& path) const = 0;

    // The one real implementation for this system; lives for the whole process.
    static UpdatePlatform& system();
};

} // namespace kavori
