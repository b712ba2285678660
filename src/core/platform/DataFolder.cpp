/*
 * Works out where the user's data lives and brings an earlier folder's content there. Adoption
 * first tries to rename the whole folder; if the destination exists or that rename fails, it goes
 * entry by entry, merging folders present on both sides. An entry that cannot be renamed because
 * it lies on another file system is copied beside its destination and then renamed into place. An
 * original is deleted only when a complete copy stands in the destination, so an interrupted run
 * can be repeated.
 */
#include "DataFolder.h"

#include "core/kit/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>

namespace kavori::dataFolder {

Q_LOGGING_CATEGORY(lcDataFolder, "kavori.datafolder")

namespace {

// A copy across file systems is built under this name beside its destination; one a kill left
// behind is removed before the entry is tried again.
const QString adoptingSuffix = QStringLiteral(".kavori-adopting");

QString base()
{
    // The generic location carries no application or organisation name, so the path does not
    // depend on what the program has set for them.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : data;
}

// isDir() follows links, so without the second test a link to a folder would be walked into, and
// its target's content moved or deleted.
bool isRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

// std::rename rather than QFile::rename, which may fall back to copying by itself; here the caller
// decides that from errno. It replaces an existing file without asking, so callers check the
// destination first.
bool renamed(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool sameContent(const QString& a, const QString& b)
{
    QFile left(a);
    QFile right(b);
    // With equal sizes established, reaching the end of the left file is enough to end the
    // comparison; two empty files count as the same.
    if (left.size() != right.size() || !left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!left.atEnd()) {
        if (left.read(chunk) != right.read(chunk))
            return false;
    }
    return true;
}

// A link is removed itself and what it points to stays.
bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (isRealFolder(info))
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// Copies one entry, its files through the atomic writer so that every byte is checked and
// synced; false at the first failure.
bool copyEntry(const QString& from, const QString& to)
{
    const QFileInfo info(from);
    if (info.isSymLink())
        return QFile::link(info.symLinkTarget(), to);
    if (info.isDir()) {
        // mkdir fails on a folder that exists, so a leftover partial copy must be gone before this
        // runs. The permissions are set before any child is copied in.
        if (!QDir().mkdir(to) || !QFile::setPermissions(to, info.permissions()))
            return false;
        const QStringList names
            = QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (!copyEntry(QDir(from).filePath(name), QDir(to).filePath(name)))
                return false;
        }
        return true;
    }
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // A file of mode 0600 is copied as owner-only, one of 0640 as normal.
    const bool private_ = !(info.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    AtomicFile target(to, private_ ? AtomicFile::Access::ownerOnly : AtomicFile::Access::normal);
    if (!target.open())
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray piece = source.read(chunk);
        // A failed read also returns an empty piece, so only error() tells it from the end of the
        // file.
        if (source.error() != QFileDevice::NoError || !target.write(piece))
            return false;
    }
    return target.commit();
}

bool copyAcross(const QString& from, const QString& to)
{
    const QFileInfo destination(to);
    // For "notes" this is ".notes.kavori-adopting" in the same folder, so the final rename stays
    // within one file system.
    const QString partial = destination.dir().filePath(u'.' + destination.fileName() + adoptingSuffix);
    const auto removePartial = [&partial] {
        removeEntry(partial);
        AtomicFile::removeStaleTemporaries(partial);
    };
    removePartial();
    if (copyEntry(from, partial) && renamed(partial, to)) {
        AtomicFile::syncFolder(destination.absolutePath());
        return true;
    }
    removePartial();
    return false;
}

// `relative` grows with each level, so a file kept back two folders down is listed as "a/b/name".
void adoptEntries(const QString& from, const QString& into, const QString& relative, Adoption& adoption)
{
    const QStringList names
        = QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString source = QDir(from).filePath(name);
        const QString target = QDir(into).filePath(name);
        const QFileInfo there(target);
        // exists() is false for a link whose target is gone; without the second test the rename
        // below would replace that link.
        if (there.exists() || there.isSymLink()) {
            const QFileInfo here(source);
            if (isRealFolder(here) && isRealFolder(there)) {
                // The original is deleted as the last condition, so a failed removal falls through
                // and the entry is reported as kept back.
                adoptEntries(source, target, relative + name + u'/', adoption);
            } else if (here.isFile() && !here.isSymLink() && there.isFile() && !there.isSymLink()
                && sameContent(source, target) && QFile::remove(source)) {
                ++adoption.moved;
            } else {
                qCWarning(lcDataFolder) << "kept in the earlier folder, the data folder has another:" << source;
                adoption.keptBack << relative + name;
            }
            continue;
        }
        if (renamed(source, target)) {
            ++adoption.moved;
            continue;
        }
        // errno still belongs to the rename above, so no other call may come between. Other
        // failures, such as a denied permission, are not retried as a copy.
        if (errno == EXDEV && copyAcross(source, target)) {
            // If a kill comes just before this, the next run finds a file's identical copy in
            // place and drops the original.
            removeEntry(source);
            ++adoption.moved;
            continue;
        }
        qCWarning(lcDataFolder) << "could not move" << source << "into the data folder";
        adoption.keptBack << relative + name;
    }
    AtomicFile::syncFolder(into);
    QDir().rmdir(from); // only once empty
}

} // namespace

QString path()
{
    return base() + QStringLiteral("/Kavori");
}

QString filePath(QStringView relative)
{
    return path() + u'/' + relative.toString();
}

bool create()
{
    return AtomicFile::makeOwnerOnlyFolder(path());
}

Adoption adoptEarlierFolder(const QString& earlier, const QString& into)
{
    Adoption adoption;
    const QFileInfo old(earlier);
    if (!old.exists() && !old.isSymLink())
        return adoption;
    const QFileInfo target(into);
    if (!target.exists() && !target.isSymLink()) {
        // The usual case: the whole folder moves by one rename.
        const int entries
            = QDir(earlier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size();
        // The entries are counted beforehand because `earlier` no longer exists after the rename.
        // On failure the destination is created and the entries are moved singly below.
        if (AtomicFile::makeOwnerOnlyFolder(target.absolutePath()) && renamed(earlier, into)) {
            AtomicFile::syncFolder(target.absolutePath());
            adoption.moved = entries;
            return adoption;
        }
        if (!AtomicFile::makeOwnerOnlyFolder(into)) {
            qCWarning(lcDataFolder) << "cannot create the data folder" << into;
            return adoption;
        }
    }
    adoptEntries(earlier, into, QString(), adoption);
    return adoption;
}

// Works best before create(): once path() exists, the single rename is ruled out and the entries
// are merged one by one.
Adoption adoptEarlierFolder()
{
    return adoptEarlierFolder(base() + QStringLiteral("/KavoriMac"), path());
}

} // namespace kavori::dataFolder
