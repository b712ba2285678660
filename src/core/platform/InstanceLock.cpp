#include "InstanceLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavori {

namespace {

// The path names the same file as the descriptor: a holder letting the lock go removes the file
// before it unlocks, so a lock won on a file removed meanwhile guards nothing.
bool stillThere(int fd, const QByteArray& path)
{
    struct stat held { };
    struct stat named { };
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

} // namespace

InstanceLock::InstanceLock(QString path)
    : m_path(std::move(path))
{
}

InstanceLock::~InstanceLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held: a start waiting on this file finds it gone and makes its own.
    (void)::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

QByteArray InstanceLock::holderText()
{
    return QByteArray::number(qint64(::getpid())) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
}

InstanceLock::Taken InstanceLock::tryLock()
{
    if (m_fd >= 0)
        return Taken::yes;
    const QByteArray path = QFile::encodeName(m_path);
    // A few rounds: each one lost only to a holder that let go between the open and the lock.
    for (int round = 0; round < 8; ++round) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return Taken::unavailable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Taken::heldElsewhere : Taken::unavailable;
        }
        if (!stillThere(fd, path)) {
            ::close(fd);
            continue;
        }
        // Whatever an earlier holder left is replaced by this one's id. The lock does not depend
        // on it: a full disk that refuses the text still leaves the lock held.
        const QByteArray text = holderText();
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.constData(), size_t(text.size()), 0) != text.size())
            qWarning("The workspace lock's holder couldn't be written: %s", qPrintable(qt_error_string(errno)));
        m_fd = fd;
        return Taken::yes;
    }
    return Taken::heldElsewhere;
}

} // namespace kavori
