#include "InstallSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace kavori::installSwap {

namespace {

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Syncs the folder's entries so a rename in it survives a power cut; a failure changes nothing
// the caller could act on.
void syncFolder(const QString& folder)
{
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<QString> renamePath(const QString& from, const QString& to)
{
    if (::rename(nativePath(from).constData(), nativePath(to).constData()) == 0)
        return std::nullopt;
    const int code = errno;
    return QStringLiteral("cannot move %1 to %2: %3").arg(from, to, systemError(code));
}

// The fallback where names cannot be exchanged: for the moment between the two renames the
// install path is empty, which repair() mends.
std::optional<QString> replaceByRenames(const QString& fresh, const QString& target, const QString& backup)
{
    if (std::optional<QString> failed = renamePath(target, backup))
        return failed;
    if (std::optional<QString> failed = renamePath(fresh, target)) {
        renamePath(backup, target);
        return failed;
    }
    return std::nullopt;
}

bool isEmptyFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink()
        && QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

bool removeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || info.isFile())
        return QFile::remove(path);
    return info.isDir() && QDir(path).removeRecursively();
}

} // namespace

QString partialPath(const QString& target)
{
    return target + QStringLiteral(".partial");
}

QString freshPath(const QString& target)
{
    return target + QStringLiteral(".new");
}

QString backupPath(const QString& target)
{
    return target + QStringLiteral(".old");
}

bool isWholeInstall(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && !info.isSymLink() && QFileInfo(folder + QStringLiteral("/.kavori-install")).isFile()
        && QFileInfo(folder + QStringLiteral("/bin/kavori")).isExecutable();
}

std::optional<QString> replace(const QString& fresh, const QString& target, const QString& backup, Method method)
{
    if (!isWholeInstall(fresh))
        return QStringLiteral("%1 is not a whole install").arg(fresh);
    if (exists(backup))
        return QStringLiteral("%1 is in the way").arg(backup);
    const QString folder = QFileInfo(target).absolutePath();
    if (!exists(target)) {
        std::optional<QString> failed = renamePath(fresh, target);
        syncFolder(folder);
        return failed;
    }
    if (method == Method::exchange) {
        if (::renameat2(
                AT_FDCWD, nativePath(fresh).constData(), AT_FDCWD, nativePath(target).constData(), RENAME_EXCHANGE)
            == 0) {
            // The new install is in place; the one it replaced now bears the fresh name. Should
            // this rename fail, the next start removes it, and only the way back is lost.
            renamePath(fresh, backup);
            syncFolder(folder);
            return std::nullopt;
        }
        const int code = errno;
        // Not every file system can exchange names (some network and FUSE ones answer EINVAL).
        if (code != EINVAL && code != ENOSYS && code != EOPNOTSUPP && code != ENOTSUP)
            return QStringLiteral("cannot exchange %1 and %2: %3").arg(fresh, target, systemError(code));
    }
    std::optional<QString> failed = replaceByRenames(fresh, target, backup);
    syncFolder(folder);
    return failed;
}

bool repair(const QString& target)
{
    if (isWholeInstall(target))
        return true;
    if (exists(target) && !isEmptyFolder(target))
        return false; // not ours to replace
    for (const QString& candidate : { freshPath(target), backupPath(target) }) {
        if (!isWholeInstall(candidate))
            continue;
        // An empty folder cannot be renamed over with a folder that holds files on every file
        // system, so it goes first.
        if (exists(target) && !QDir().rmdir(target))
            return false;
        const bool moved = !renamePath(candidate, target);
        syncFolder(QFileInfo(target).absolutePath());
        return moved && isWholeInstall(target);
    }
    return false;
}

bool removeLeftovers(const QString& target)
{
    if (!isWholeInstall(target))
        return false;
    bool removed = false;
    if (exists(partialPath(target)))
        removed = removeFolder(partialPath(target));
    if (exists(freshPath(target)))
        removed = removeBeside(target, freshPath(target)) || removed;
    return removed;
}

bool removeBeside(const QString& target, const QString& folder)
{
    const QString partial = partialPath(target);
    if (exists(partial) && !removeFolder(partial))
        return false;
    if (renamePath(folder, partial))
        return false;
    return removeFolder(partial);
}

int run(const QStringList& arguments)
{
    QTextStream err(stderr);
    const QString usage = QStringLiteral("Usage: kavori-install-swap swap FRESH TARGET BACKUP | repair TARGET");
    const QString command = arguments.value(0);
    if (command == QLatin1String("swap") && arguments.size() == 4) {
        if (const std::optional<QString> failed = replace(arguments.at(1), arguments.at(2), arguments.at(3))) {
            err << *failed << '\n';
            return 1;
        }
        return 0;
    }
    if (command == QLatin1String("repair") && arguments.size() == 2) {
        if (repair(arguments.at(1)))
            return 0;
        err << QStringLiteral("no whole install at %1").arg(arguments.at(1)) << '\n';
        return 1;
    }
    err << usage << '\n';
    return 2;
}

} // namespace kavori::installSwap
