#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kavori {

// What the self-updater needs of the operating system: unpacking a release image, copying a
// bundle, starting the install script, and facts about the running application.
// attachImage, detachImage and copyBundle block and are called on a worker thread.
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

    // Makes the contents of the release image at imagePath appear inside the empty folder mountPoint.
    virtual StepResult attachImage(const QString& imagePath, const QString& mountPoint) = 0;
    // Undoes attachImage; errors are ignored.
    virtual void detachImage(const QString& mountPoint) = 0;
    // Copies the folder from to the new path to, recursively, keeping file modes.
    virtual StepResult copyBundle(const QString& from, const QString& to) = 0;
    // Runs "/bin/sh -c command" with every standard stream on the null device and waits for it.
    virtual StepResult runShell(const QString& command) = 0;

    virtual qint64 processId() const = 0;
    // The folder of the running application, as installed.
    virtual QString runningBundlePath() const = 0;
    virtual bool isWritable(const QString& path) const = 0;
    // The running macOS version, or no value where a release's minimum macOS does not apply.
    virtual std::optional<std::array<qint64, 3>> macOSVersion() const = 0;

    // The one real implementation for this system; lives for the whole process.
    static UpdatePlatform& system();
};

} // namespace kavori
