#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kavori::test {

// Builds a small application folder like the install tree: the install marker, "bin/kavori" (a
// shell script that appends label to "launched" beside the application folder when started and,
// unless label is "broken", removes the install it replaced), the swap helper built with the
// tests, a library with its version link, and a resource file.
bool makeAppFolder(const QString& path, const QString& label);

// Packs the members (paths relative to folder) into a gzip-compressed tar archive with the tar
// command. absoluteNames keeps "/" and ".." in member names as given, to build hostile archives.
bool makeArchive(
    const QString& folder, const QStringList& members, const QString& archivePath, bool absoluteNames = false);

QByteArray sha256Hex(const QByteArray& bytes);
QByteArray readAll(const QString& path);

// Every file, folder and link under folder, as paths relative to it, sorted.
QStringList entriesUnder(const QString& folder);

} // namespace kavori::test
