#include "FileSessionVault.h"

#include "DataFolder.h"
#include "core/kit/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kavori {

namespace {

VaultError vaultError(const QString& what, const QString& path, const QString& reason)
{
    return VaultError { QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason) };
}

} // namespace

FileSessionVault::FileSessionVault(QString path)
    : m_path(path.isEmpty() ? defaultPath() : std::move(path))
{
    // A save killed part-way leaves its temporary beside the file: the session's cookies, readable
    // by its owner only, yet outside what a sign-out removes.
    AtomicFile::removeStaleTemporaries(m_path);
}

QString FileSessionVault::defaultPath()
{
    return dataFolder::filePath(u"session.vault");
}

CloudResult<std::optional<QByteArray>> FileSessionVault::read()
{
    QFile file(m_path);
    if (!file.exists())
        return std::optional<QByteArray>();
    if (!file.open(QIODevice::ReadOnly))
        return vaultError(QCoreApplication::translate("CloudAPI", "Couldn’t read"), m_path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return vaultError(QCoreApplication::translate("CloudAPI", "Couldn’t read"), m_path, file.errorString());
    return std::optional<QByteArray>(std::move(bytes));
}

CloudResult<void> FileSessionVault::write(const std::optional<QByteArray>& bytes)
{
    if (!bytes) {
        // No copy of the session stays on disk, a killed save's neither.
        AtomicFile::removeStaleTemporaries(m_path);
        QFile file(m_path);
        if (file.exists() && !file.remove())
            return vaultError(QCoreApplication::translate("CloudAPI", "Couldn’t delete"), m_path, file.errorString());
        return {};
    }

    const QString folder = QFileInfo(m_path).path();
    if (!QFileInfo::exists(folder) && !AtomicFile::makeOwnerOnlyFolder(folder))
        return vaultError(QCoreApplication::translate("CloudAPI", "Couldn’t create the folder"), folder,
            QCoreApplication::translate("CloudAPI", "permission denied or no space"));

    // The file holds the session's cookies: owner-only from before its first byte, and checked
    // on disk to the last byte before it replaces the old one.
    if (const std::optional<QString> failure = AtomicFile::write(m_path, { *bytes }, AtomicFile::Access::ownerOnly))
        return vaultError(QCoreApplication::translate("CloudAPI", "Couldn’t write"), m_path, *failure);
    return {};
}

} // namespace kavori
