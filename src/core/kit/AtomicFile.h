#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class QIODevice;

namespace kavori {

// Writes a file so that it holds either its old content or the new content in full, never a
// mix or a cut-off part. The bytes go to a temporary file beside the target; every write is
// checked to the last byte, the data is synced to disk, the temporary is renamed over the target
// and the folder is synced so the rename survives a power cut. Any failure removes the temporary
// and leaves the old file as it was.
//
// QSaveFile is not enough here: on Qt 6.4 its commit() does not notice a failed flush of its
// buffer (a full disk), syncs no folder and cannot be made owner-only before its first byte.
class AtomicFile {
public:
    // ownerOnly: the file holds secrets or private data, readable by its owner only (0600) from
    // before its first byte. normal: the usual permissions, or those of the file it replaces.
    enum class Access { normal, ownerOnly };

    explicit AtomicFile(QString path, Access access = Access::normal);
    ~AtomicFile(); // an uncommitted file is cancelled
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file; false with errorString() when it cannot be.
    bool open();
    // The temporary file, unbuffered, so each write reaches the system at once.
    QIODevice* device();
    // Writes the whole piece; false (and the file cancelled) unless every byte went out.
    bool write(QByteArrayView piece);
    // Writes the whole piece to another device (a test seam standing for the temporary file).
    bool write(QIODevice* through, QByteArrayView piece);
    // Syncs, renames over the target and syncs the folder; false with errorString() on failure,
    // in which case the target is as it was (unless only the folder sync failed).
    bool commit();
    // Removes the temporary file; the target stays as it was.
    void cancel();
    QString errorString() const { return m_error; }
    const QString& path() const { return m_path; }

    // Writes the bytes in one go; the error text, or nothing when the file was written.
    static std::optional<QString> write(
        const QString& path, std::initializer_list<QByteArrayView> pieces, Access access = Access::normal);
    // Removes temporaries a killed save of this file left in its folder.
    static void removeStaleTemporaries(const QString& path);
    // Removes the temporaries killed saves left in the folder, of every file whose name isSaved
    // accepts: for files whose names are not known ahead (a reminder's, one per identifier).
    static void removeStaleTemporariesIn(
        const QString& folder, const std::function<bool(const QString& fileName)>& isSaved);
    // Creates the folder and every missing folder above it owner-only (0700); folders that exist
    // keep their permissions. False, with errno telling why, when a folder could not be made.
    static bool makeOwnerOnlyFolder(const QString& folder);
    // Syncs a folder's entries (a rename in it) to disk; false when it could not be.
    static bool syncFolder(const QString& folder);

private:
    bool fail(const QString& what);
    static QString temporaryPrefix(const QString& target);

    QString m_path; // as given
    QString m_target; // the file really replaced: a link's target
    Access m_access;
    std::unique_ptr<QFile> m_temporary;
    QString m_error;
    bool m_failed = false;
};

} // namespace kavori
