/*
 * Replaces a file by writing a temporary beside it and renaming that over the target. An instance
 * goes through open(), one or more writes and commit(); the static write() runs that sequence in
 * one call. The open temporary and the failed flag are the shared state: fail() sets the flag and
 * drops the temporary, after which writes and commit() refuse until open() starts afresh. The
 * remaining functions clear temporaries left by interrupted saves, found by the marker in their
 * names, and create private folders.
 */
#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <unistd.h>

namespace kavori {

namespace {

constexpr QFile::Permissions ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Reads errno, so it has to be called before any other system call can overwrite it. Callers pass
// its result to fail(), which means the text is taken before the clean-up there runs.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

bool AtomicFile::syncFolder(const QString& folder)
{
    // Opening a folder read-only is enough for fsync, which then puts its entries on the disk;
    // O_DIRECTORY makes the open fail for anything else.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

AtomicFile::AtomicFile(QString path, Access access)
    : m_path(std::move(path))
    , m_access(access)
{
    // Like QSaveFile: saving through a link replaces the file it points to, and keeps the link.
    const QFileInfo info(m_path);
    m_target = info.isSymLink() ? info.symLinkTarget() : m_path;
}

AtomicFile::~AtomicFile()
{
    cancel();
}

QString AtomicFile::temporaryPrefix(const QString& target)
{
    return target + QStringLiteral(".saving-");
}

bool AtomicFile::open()
{
    cancel();
    m_failed = false;
    m_error.clear();
    // Permissions are fixed when the file is created, so no byte is ever readable by others.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
        | QFile::ReadOther | QFile::WriteOther; // narrowed by the umask
    // Set when the old file's permissions must be matched exactly. The umask can narrow the mode
    // given at creation, so open() then applies it a second time.
    bool exact = false;
    if (m_access == Access::ownerOnly) {
        permissions = ownerOnlyFile;
    } else if (const QFileInfo old(m_target); old.exists()) {
        permissions = old.permissions(); // the replacement keeps the file's permissions
        exact = true;
    }
    // NewOnly refuses a name that exists, so two saves never share a temporary. Only such a clash
    // is worth another random name; any other error ends the loop at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = temporaryPrefix(m_target) + QString::number(QRandomGenerator::global()->generate(), 36);
        auto file = std::make_unique<QFile>(name);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, permissions)) {
            if (exact && !file->setPermissions(permissions)) {
                // Taken before remove(), which resets the file's error.
                const QString reason = file->errorString();
                file->remove();
                return fail(reason);
            }
            m_temporary = std::move(file);
            return true;
        }
        if (file->error() != QFileDevice::OpenError || QFileInfo::exists(name) == false)
            return fail(file->errorString());
    }
    return fail(QStringLiteral("no free name for a temporary file"));
}

QIODevice* AtomicFile::device()
{
    // Null before open() and after a commit, cancel or failure. The object keeps ownership, so the
    // pointer must not be held past those calls.
    return m_temporary.get();
}

bool AtomicFile::write(QByteArrayView piece)
{
    return write(m_temporary.get(), piece);
}

bool AtomicFile::write(QIODevice* through, QByteArrayView piece)
{
    if (m_failed || !m_temporary)
        return false;
    if (!through)
        return fail(QStringLiteral("no file to write to"));
    // The device may take less than it was offered: if 4 of 10 bytes go out, the next round offers
    // the remaining 6 from offset 4. Zero counts as a failure, since retrying it could loop
    // forever. An empty piece succeeds without a write.
    qsizetype done = 0;
    while (done < piece.size()) {
        const qint64 n = through->write(piece.data() + done, piece.size() - done);
        if (n <= 0) {
            const QString reason = through->errorString();
            return fail(reason.isEmpty() ? QStringLiteral("the data could not be written") : reason);
        }
        done += qsizetype(n);
    }
    return true;
}

bool AtomicFile::commit()
{
    if (m_failed || !m_temporary)
        return false;
    // Unbuffered: the flush only confirms nothing is held back; fsync puts the data on the disk.
    if (!m_temporary->flush() || m_temporary->error() != QFileDevice::NoError)
        return fail(m_temporary->errorString());
    // The data must be on the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete content.
    if (::fsync(m_temporary->handle()) != 0)
        return fail(systemError());
    m_temporary->close();
    if (m_temporary->error() != QFileDevice::NoError)
        return fail(m_temporary->errorString());
    const QString temporary = m_temporary->fileName();
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_target).constData()) != 0)
        return fail(systemError());
    // After the rename the temporary's name is gone, so it is released here and a later cancel()
    // or the destructor has nothing to remove. A failed folder sync therefore reports an error
    // although the new content is already in place.
    m_temporary.reset();
    if (!syncFolder(QFileInfo(m_target).absolutePath())) {
        m_failed = true;
        m_error = systemError();
        return false;
    }
    return true;
}

void AtomicFile::cancel()
{
    if (!m_temporary)
        return;
    m_temporary->close();
    m_temporary->remove();
    m_temporary.reset();
}

bool AtomicFile::fail(const QString& what)
{
    // The first reason is kept, as later failures tend to be consequences of it.
    if (!m_failed) {
        m_failed = true;
        m_error = what;
    }
    cancel();
    return false;
}

std::optional<QString> AtomicFile::write(
    const QString& path, std::initializer_list<QByteArrayView> pieces, Access access)
{
    AtomicFile file(path, access);
    if (!file.open())
        return file.errorString();
    for (QByteArrayView piece : pieces) {
        if (!file.write(piece))
            return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

void AtomicFile::removeStaleTemporaries(const QString& path)
{
    const QFileInfo info(path);
    // Links are resolved as in the constructor, because temporaries lie beside the file a link
    // points to.
    const QFileInfo target(info.isSymLink() ? info.symLinkTarget() : path);
    const QString name = target.fileName();
    removeStaleTemporariesIn(target.absolutePath(), [&name](const QString& saved) { return saved == name; });
}

void AtomicFile::removeStaleTemporariesIn(
    const QString& folder, const std::function<bool(const QString& fileName)>& isSaved)
{
    QDir dir(folder);
    const QString marker = temporaryPrefix(QString());
    // No name filter: it reads [ ] * ? in a file's own name as a pattern, and would miss the
    // temporaries of a file such as "Biology [draft].pdf". Every place the marker occurs is tried,
    // as a file's own name may hold it too.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // For "a.saving-b.saving-x1" this asks about "a" and then "a.saving-b". A marker at
        // position 0 leaves no file name and is not considered. A save still under way matches too
        // and would lose its temporary, so run this only when none is.
        for (qsizetype at = name.indexOf(marker); at > 0; at = name.indexOf(marker, at + 1)) {
            if (isSaved(name.left(at))) {
                dir.remove(name);
                break;
            }
        }
    }
}

bool AtomicFile::makeOwnerOnlyFolder(const QString& folder)
{
    // Collected from the deepest folder upwards but prepended, so parents are made first: with
    // only /a present, /a/b/c gives /a/b, then /a/b/c.
    QStringList missing;
    QString current = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo::exists(current)) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    for (const QString& path : missing) {
        // mkdir's permissions are narrowed by the umask and never widened by it: 0700 holds.
        if (!QDir().mkdir(path, ownerOnlyFolder)) {
            const int reason = errno;
            // A folder that appeared in the meantime, for instance made by another process, is
            // accepted as it is.
            if (!QFileInfo(path).isDir()) {
                errno = reason; // mkdir's reason, not the check's
                return false;
            }
        }
    }
    return QFileInfo(folder).isDir();
}

} // namespace kavori
