#pragma once

#include <QString>

namespace kavori {

// The lock beside the workspace file that lets one app at a time write it: an advisory lock
// (flock) on the file, held while the app runs. The system lets it go with its holder however
// that ends (a kill, a crash, a power loss), so a file left behind holds nothing: empty (a start
// killed before it wrote its id), naming a process that is gone, or one that is some other
// program, the next start takes it. Taking it is one exclusive step of the system's, so two starts
// at once end with one holder.
class InstanceLock {
public:
    enum class Taken {
        // This object holds the lock.
        yes,
        // A live holder has it.
        heldElsewhere,
        // No lock can be had here at all (the folder refuses the file, or the file system locks).
        unavailable,
    };

    explicit InstanceLock(QString path);
    // Lets the lock go and removes its file.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock without waiting, unless this object holds it already.
    Taken tryLock();
    bool isLocked() const { return m_fd >= 0; }
    // What the file says of its holder, for people and earlier versions: "<pid>\n<name>\n<host>\n".
    static QByteArray holderText();

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace kavori
