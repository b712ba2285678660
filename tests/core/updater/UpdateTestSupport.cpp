#include "UpdateTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

namespace kavori::test {

namespace {

bool writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions extra = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return !extra || f.setPermissions(f.permissions() | extra);
}

// The helper built with the tests, copied: a hard link would share one inode among every test's
// installs, and a link made elsewhere changes its ctime while tar reads it ("file changed as we
// read it").
bool addSwapHelper(const QString& to)
{
    return QFile::copy(QStringLiteral(KAVORI_INSTALL_SWAP), to);
}

} // namespace

bool makeAppFolder(const QString& path, const QString& label)
{
    // Like the real program, a version that starts removes the one it replaced; "broken" ends
    // before that.
    QByteArray program = "#!/bin/sh\nhere=$(cd \"$(dirname \"$0\")/..\" && pwd)\n"
                         "echo "
        + label.toUtf8() + " >> \"$here/../launched\"\n";
    if (label == QLatin1String("broken"))
        program += "exit 1\n";
    else
        program += "[ -f \"$here.old/.kavori-install\" ] && mv \"$here.old\" \"$here.partial\" && rm -rf "
                   "\"$here.partial\"\nexit 0\n";
    return writeFile(path + QStringLiteral("/bin/kavori"), program, QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)
        && addSwapHelper(path + QStringLiteral("/bin/kavori-install-swap"))
        && writeFile(path + QStringLiteral("/.kavori-install"), "Kavori\n")
        && writeFile(path + QStringLiteral("/lib/libkavori.so.1.2"), "library " + label.toUtf8())
        && QFile::link(QStringLiteral("libkavori.so.1.2"), path + QStringLiteral("/lib/libkavori.so.1"))
        && writeFile(path + QStringLiteral("/share/kavori/version.txt"), label.toUtf8());
}

bool makeArchive(const QString& folder, const QStringList& members, const QString& archivePath, bool absoluteNames)
{
    QStringList args { QStringLiteral("-czf"), archivePath, QStringLiteral("-C"), folder };
    if (absoluteNames)
        args.prepend(QStringLiteral("--absolute-names"));
    args += members;
    QProcess tar;
    tar.start(QStringLiteral("tar"), args);
    return tar.waitForFinished(30000) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
}

QByteArray sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entriesUnder(const QString& folder)
{
    QStringList found;
    const QDir root(folder);
    QDirIterator it(
        folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(root.relativeFilePath(it.next()));
    found.sort();
    return found;
}

} // namespace kavori::test
