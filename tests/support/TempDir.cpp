/*
 * Reads and writes test files under a temporary folder and switches the standard paths to test
 * mode.
 */
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kavori::test {

TempDir::TempDir() = default;

QString TempDir::write(const QString& name, const QByteArray& bytes) const
{
    const QString path = filePath(name);
    // QFile does not create missing folders, so a name like "a/b.txt" needs "a" made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

QByteArray TempDir::read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void useIsolatedStandardPaths()
{
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace kavori::test
