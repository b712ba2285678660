/*
 * Carries out the Linux steps of an update: unpacking a release archive, copying the application
 * folder, running a shell command and removing the unpacked files. unpackArchive reads the archive
 * twice, first to judge each member with memberRefusal and then to write it, so a refused member
 * is found before the first file lands on disk. The unpack, copy and shell steps block the caller
 * and report a StepResult. No state is kept between calls; a failed unpack leaves what it wrote
 * for removeUnpacked to clear.
 */
#include "LinuxUpdatePlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <unistd.h>

namespace kavori {

namespace {

using ReadArchive = std::unique_ptr<archive, decltype(&archive_read_free)>;
using WriteArchive = std::unique_ptr<archive, decltype(&archive_write_free)>;

// Tar is the only format enabled, under whatever compression libarchive detects. The pointer frees
// the archive with archive_read_free, also when opening fails and the caller gets a null one.
ReadArchive openArchive(const QString& path)
{
    ReadArchive a(archive_read_new(), &archive_read_free);
    archive_read_support_filter_all(a.get());
    archive_read_support_format_tar(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(path).constData(), 1 << 16) != ARCHIVE_OK)
        return ReadArchive(nullptr, &archive_read_free);
    return a;
}

QString entryText(const char* raw)
{
    return raw ? QFile::decodeName(raw) : QString();
}

LinuxUpdatePlatform::MemberType memberType(archive_entry* e)
{
    // Asked first because a hard link's entry can also carry a file type, and would then pass as a
    // plain file without its target being checked.
    if (archive_entry_hardlink(e))
        return LinuxUpdatePlatform::MemberType::hardlink;
    switch (archive_entry_filetype(e)) {
    case AE_IFREG:
        return LinuxUpdatePlatform::MemberType::file;
    case AE_IFDIR:
        return LinuxUpdatePlatform::MemberType::directory;
    case AE_IFLNK:
        return LinuxUpdatePlatform::MemberType::symlink;
    default:
        return LinuxUpdatePlatform::MemberType::other;
    }
}

QString linkTargetOf(archive_entry* e, LinuxUpdatePlatform::MemberType type)
{
    if (type == LinuxUpdatePlatform::MemberType::hardlink)
        return entryText(archive_entry_hardlink(e));
    if (type == LinuxUpdatePlatform::MemberType::symlink)
        return entryText(archive_entry_symlink(e));
    return {};
}

QString withoutDotPrefix(QString name)
{
    while (name.startsWith(QLatin1String("./")))
        name.remove(0, 2);
    return name;
}

bool hasDotDot(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.contains(QLatin1String(".."));
}

// Whether a clean relative path lies in folder (the folder itself counts), or in the archive
// root when folder is empty.
bool staysInside(const QString& folder, const QString& cleanPath)
{
    if (cleanPath == QLatin1String("..") || cleanPath.startsWith(QLatin1String("../"))
        || cleanPath.startsWith(QLatin1Char('/')))
        return false;
    // The added slash keeps a neighbour out: for folder "app", "app/lib" is inside and "app2/lib"
    // isn't.
    return folder.isEmpty() || cleanPath == folder || cleanPath.startsWith(folder + QLatin1Char('/'));
}

// A link target that climbs with ".." after naming a folder: judged by its text it may stay
// inside, but the folder it names can itself be a link, and the real climb then ends elsewhere.
bool climbsAfterDescending(const QString& target)
{
    bool descended = false;
    for (const QString& part : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // "../lib/x" climbs first and passes; "lib/../x" is refused, as lib might be a link.
        if (part == QLatin1String(".."))
            return descended;
        if (part != QLatin1String("."))
            descended = true;
    }
    return false;
}

// Lists every member before anything is written, so a bad member leaves nothing behind.
QString firstRefusal(const QString& archivePath, bool* readable)
{
    *readable = false;
    ReadArchive a = openArchive(archivePath);
    if (!a)
        return {};
    archive_entry* e = nullptr;
    int r = ARCHIVE_OK;
    // Any result but ARCHIVE_OK ends the loop, warnings included, and only the proper end of the
    // archive then counts as readable. On a refusal readable is set as well, so that the caller
    // reports the reason instead of an unreadable archive.
    while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
        const LinuxUpdatePlatform::MemberType type = memberType(e);
        const QString refusal
            = LinuxUpdatePlatform::memberRefusal(entryText(archive_entry_pathname(e)), type, linkTargetOf(e, type));
        if (!refusal.isEmpty()) {
            *readable = true;
            return refusal;
        }
        if (archive_read_data_skip(a.get()) != ARCHIVE_OK)
            return {};
    }
    *readable = r == ARCHIVE_EOF;
    return {};
}

QString archiveError(archive* a)
{
    const char* why = archive_error_string(a);
    return why ? QString::fromLocal8Bit(why) : QStringLiteral("archive error");
}

} // namespace

// Returns an empty text for a member that may be unpacked, otherwise the reason. It judges by text
// alone and touches no files, so unpackArchive can use it in both passes.
QString LinuxUpdatePlatform::memberRefusal(const QString& name, MemberType type, const QString& linkTarget)
{
    if (name.startsWith(QLatin1Char('/')))
        return QStringLiteral("absolute path: ") + name;
    const QString relative = withoutDotPrefix(name);
    if (relative.isEmpty() || relative == QLatin1String("."))
        return type == MemberType::directory ? QString() : QStringLiteral("member without a name");
    if (hasDotDot(relative))
        return QStringLiteral("\"..\" in path: ") + name;
    // A link stays inside the top folder it lies in, the application folder of a release:
    // only that folder is copied, so a link that leaves it (even to elsewhere in the archive)
    // would lead out of the installed application.
    const qsizetype firstSlash = relative.indexOf(QLatin1Char('/'));
    const QString top = firstSlash < 0 ? QString() : relative.left(firstSlash);
    switch (type) {
    case MemberType::file:
    case MemberType::directory:
        return {};
    case MemberType::hardlink: {
        // A hard link names its target from the archive root, not from the link's own folder, so
        // the target is compared with top as it stands.
        const QString target = withoutDotPrefix(linkTarget);
        if (target.isEmpty() || target.startsWith(QLatin1Char('/')) || hasDotDot(target)
            || !staysInside(top, QDir::cleanPath(target)))
            return QStringLiteral("hard link outside its folder: ") + name;
        return {};
    }
    case MemberType::symlink: {
        if (linkTarget.isEmpty() || linkTarget.startsWith(QLatin1Char('/')) || climbsAfterDescending(linkTarget))
            return QStringLiteral("link outside its folder: ") + name;
        const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QStringLiteral(".") : relative.left(slash);
        // For "app/bin/run" linking to "../lib/run" this gives "app/lib/run", inside top "app". A
        // target of "../../x" gives "x", which is refused.
        const QString resolved = QDir::cleanPath(folder + QLatin1Char('/') + linkTarget);
        if (!staysInside(top, resolved))
            return QStringLiteral("link outside its folder: ") + name;
        return {};
    }
    case MemberType::other:
        break;
    }
    return QStringLiteral("special file: ") + name;
}

// unpackFolder must exist already. A failure in the second pass returns at once and leaves the
// members written so far.
UpdatePlatform::StepResult LinuxUpdatePlatform::unpackArchive(const QString& archivePath, const QString& unpackFolder)
{
    bool readable = false;
    const QString refusal = firstRefusal(archivePath, &readable);
    if (!readable)
        return StepResult::failedRun(QStringLiteral("not a readable release archive"));
    if (!refusal.isEmpty())
        return StepResult::failedRun(refusal);

    // The canonical folder has no symbolic links of its own, so the secure-symlink check below
    // only ever trips on links that the archive itself created.
    const QString root = QFileInfo(unpackFolder).canonicalFilePath();
    if (root.isEmpty())
        return StepResult::failedRun(QStringLiteral("no unpack folder"));

    ReadArchive in = openArchive(archivePath);
    if (!in)
        return StepResult::failedRun(QStringLiteral("not a readable release archive"));
    WriteArchive out(archive_write_disk_new(), &archive_write_free);
    // Without ARCHIVE_EXTRACT_PERM or ARCHIVE_EXTRACT_OWNER, the files belong to the user running
    // the update and their modes follow the umask.
    archive_write_disk_set_options(
        out.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT);

    archive_entry* e = nullptr;
    int r = ARCHIVE_OK;
    while ((r = archive_read_next_header(in.get(), &e)) == ARCHIVE_OK) {
        const MemberType type = memberType(e);
        const QString name = withoutDotPrefix(entryText(archive_entry_pathname(e)));
        // Checked again: the archive file could have changed since the listing.
        if (!memberRefusal(name, type, linkTargetOf(e, type)).isEmpty())
            return StepResult::failedRun(QStringLiteral("archive changed while unpacking"));
        if (name.isEmpty() || name == QLatin1String("."))
            continue;
        // The disk writer would take a relative name from the process's current folder, so both
        // the name and a hard link's target are made absolute under root.
        archive_entry_set_pathname(e, QFile::encodeName(root + QLatin1Char('/') + name).constData());
        if (type == MemberType::hardlink)
            archive_entry_set_hardlink(
                e, QFile::encodeName(root + QLatin1Char('/') + withoutDotPrefix(linkTargetOf(e, type))).constData());
        if (archive_write_header(out.get(), e) != ARCHIVE_OK)
            return StepResult::failedRun(archiveError(out.get()));
        if (archive_entry_size(e) > 0 && type == MemberType::file) {
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            int rb = ARCHIVE_OK;
            // Blocks come with their offset, so gaps in a sparse file stay in place. Only
            // ARCHIVE_EOF means that the member's data was complete.
            while ((rb = archive_read_data_block(in.get(), &block, &size, &offset)) == ARCHIVE_OK) {
                if (archive_write_data_block(out.get(), block, size, offset) != ARCHIVE_OK)
                    return StepResult::failedRun(archiveError(out.get()));
            }
            if (rb != ARCHIVE_EOF)
                return StepResult::failedRun(archiveError(in.get()));
        }
        if (archive_write_finish_entry(out.get()) != ARCHIVE_OK)
            return StepResult::failedRun(archiveError(out.get()));
    }
    if (r != ARCHIVE_EOF)
        return StepResult::failedRun(archiveError(in.get()));
    // The disk writer puts off some work, such as folder times, until it is closed, so the unpack
    // hasn't succeeded before this returns ARCHIVE_OK.
    if (archive_write_close(out.get()) != ARCHIVE_OK)
        return StepResult::failedRun(archiveError(out.get()));
    return StepResult::ok();
}

void LinuxUpdatePlatform::removeUnpacked(const QString& unpackFolder)
{
    QDir(unpackFolder).removeRecursively();
}

// If to already exists as a folder, cp puts from inside it; otherwise to becomes the copy itself.
// -a keeps links as links, along with modes and times.
UpdatePlatform::StepResult LinuxUpdatePlatform::copyAppFolder(const QString& from, const QString& to)
{
    QProcess cp;
    cp.setProcessChannelMode(QProcess::ForwardedChannels);
    cp.start(QStringLiteral("/bin/cp"), { QStringLiteral("-a"), from, to });
    if (!cp.waitForStarted())
        return StepResult::notStarted(cp.errorString());
    cp.waitForFinished(-1);
    if (cp.exitStatus() != QProcess::NormalExit || cp.exitCode() != 0)
        return StepResult::failedRun();
    return StepResult::ok();
}

// The command goes to the shell as it is, so the caller must quote paths in it. A good result says
// only that the shell ended with 0, not how a script left in the background fares.
UpdatePlatform::StepResult LinuxUpdatePlatform::runShell(const QString& command)
{
    QProcess sh;
    // A script in the background inherits these streams and may outlive this object, so they go to
    // the null device rather than to pipes that would close with it.
    sh.setStandardInputFile(QProcess::nullDevice());
    sh.setStandardOutputFile(QProcess::nullDevice());
    sh.setStandardErrorFile(QProcess::nullDevice());
    sh.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), command });
    if (!sh.waitForStarted())
        return StepResult::notStarted(sh.errorString());
    // The command only puts the script in the background, so the shell ends at once.
    if (!sh.waitForFinished(10000)) {
        sh.kill();
        sh.waitForFinished();
        return StepResult::failedRun(QStringLiteral("shell did not return"));
    }
    if (sh.exitStatus() != QProcess::NormalExit || sh.exitCode() != 0)
        return StepResult::failedRun();
    return StepResult::ok();
}

qint64 LinuxUpdatePlatform::processId() const
{
    return QCoreApplication::applicationPid();
}

QString LinuxUpdatePlatform::runningAppFolder() const
{
    // The install tree keeps the program in "bin" under the application folder.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

// access judges by the real user id, and a path that doesn't exist counts as not writable.
bool LinuxUpdatePlatform::isWritable(const QString& path) const
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// Defines the base class's accessor for Linux. The one object is made at the first call and shared
// by all later callers.
UpdatePlatform& UpdatePlatform::system()
{
    static LinuxUpdatePlatform platform;
    return platform;
}

} // namespace kavori
