#pragma once

#include "WorkspaceSnapshot.h"
#include "core/kit/Json.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace kavori {

// The workspace file as bytes: lays a snapshot out as a small head text and pieces (lists, runs
// of a long list's elements, notebook pages), and brings the file in line with a snapshot. Most
// saves change one list or notebook: a piece equal to what the file holds is not encoded again,
// its text is copied from the file held open, and a file that already holds the snapshot's bytes
// is not written at all. The bytes written are always exactly the snapshot's whole encoding.
// One thread at a time (a save's, see WorkspaceSaver); the static functions touch no object.
class WorkspaceFile {
public:
    // Size, inode and change times to the nanosecond: any rewrite of the file changes one.
    struct FileStamp {
        qint64 size = -1;
        quint64 inode = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

    // One list or notebook page of the file: the value it is encoded from, and a copy of it once
    // the file holds its encoding, with where the file holds it. A later save whose piece equals
    // the copy copies that text from the file instead of encoding it again. The text itself is
    // not kept: it would double the memory a large workspace takes.
    struct PieceType;
    struct Piece {
        qsizetype offset = 0; // where its encoding goes in the head text
        const void* value = nullptr; // in the snapshot being saved; none once kept
        std::shared_ptr<const void> kept; // the value the file holds
        const PieceType* type = nullptr;
        QByteArray encoded; // its encoding while a save or a read compares it
        qsizetype count = 0; // a run of a list's elements: how many
        qsizetype sizeHint = 0; // the length of its last encoding, to encode into
        qsizetype fileAt = -1; // where its encoding is in the file held; -1: nowhere
        qsizetype fileSize = 0; // and its length
        qsizetype walkedAt = -1; // where the last walk over the file's bytes put it
    };
    // The file as this object last wrote or read it, held open so that the text of unchanged
    // pieces can be read back from it. A file replaced by another program stays readable through
    // it; one changed in place no longer matches its stamp and is not read.
    class HeldFile;
    // The snapshot as the file's text: the small head text (every member but the lists and the
    // notebooks' pages) with the places of the pieces.
    struct Layout {
        QByteArray head;
        std::vector<Piece> pieces;
    };
    // What the file holds as last written or read: its layout with each piece's value kept, the
    // file's stamp then, and the file held open (none when it could not be opened again:
    // unchanged pieces are then encoded again).
    struct Saved {
        Layout layout;
        FileStamp stamp;
        std::shared_ptr<const HeldFile> held;
    };

    explicit WorkspaceFile(QString path);
    ~WorkspaceFile();
    WorkspaceFile(WorkspaceFile&&) noexcept;
    WorkspaceFile& operator=(WorkspaceFile&&) noexcept;

    const QString& path() const { return m_path; }

    // The snapshot laid out for the file; none when a member outside the pieces holds a number
    // JSON cannot carry. The layout points into data, which must outlive it unchanged.
    static std::optional<Layout> layOut(const WorkspaceSnapshot& data, QString* error);
    // What the file holds when its text, bytes, is exactly the snapshot's encoding; none
    // otherwise. fd is the file read, held from then on; stamp its stamp before the reading.
    // The text is let go on the way, before the values are copied: the peak holds one of the two.
    static std::optional<Saved> savedIfHolds(
        const WorkspaceSnapshot& snapshot, QByteArray& bytes, int fd, FileStamp stamp);
    static FileStamp stampOf(const QString& path);
    static FileStamp stampOf(int fd);

    // Takes what a read found the file to hold (none: nothing known).
    void adopt(std::optional<Saved> saved) { m_saved = std::move(saved); }
    // Whether the file's content is known, as written or read.
    bool knowsContent() const { return m_saved.has_value(); }
    // Whether the file is known and nobody wrote it since: an unchanged snapshot then needs no
    // walk through its pieces.
    bool unchangedSinceKnown() const;

    enum class Stored { same, written, notEncodable, failed };
    // Brings the file in line with the layout: nothing when it already holds its bytes, else the
    // whole text written atomically. notEncodable when a piece holds a number JSON cannot carry,
    // failed (with the reason) when the file cannot be written; the file is then as it was.
    Stored store(Layout layout, QString* error);

    // Each save writes its bytes through the device this returns for the open save file (the save
    // file itself when unset), so a test can make the write fail part-way.
    using WriteDevice = std::function<QIODevice*(QIODevice& file)>;
    void setWriteDevice(WriteDevice device) { m_writeDevice = std::move(device); }
    // How many pieces the last store encoded; the unchanged ones reuse their text.
    int encodedPieces() const { return m_encodedPieces; }
    // How many pieces the file holds as last saved or read, and how much of their text is kept in
    // memory besides.
    int savedPieces() const;
    qsizetype keptTextBytes() const;
    // How many strokes of the pages kept as the file holds them have points of their own, apart
    // from those of data's page of the same id: a copy shares what has not changed since.
    int inkHeldTwice(const WorkspaceSnapshot& data) const;

private:
    enum class Compared { same, different, notEncodable };
    // The file held, when it still holds what it held when saved or read.
    const HeldFile* heldFile() const;
    // Whether the file holds exactly the layout's bytes, read and compared a piece at a time.
    // Unchanged pieces are read from source; held, the file compared when it holds them.
    Compared fileHolds(Layout& layout, const HeldFile* source, QString* error, std::shared_ptr<const HeldFile>* held);
    // Writes the file, unchanged pieces read from source; held, the file written, opened again.
    Stored writeFile(Layout& layout, const HeldFile* source, QString* error, std::shared_ptr<const HeldFile>* held);
    // Keeps the layout as what the file holds: each piece's value is copied, or taken over from
    // the previous save where equal (the index of its piece there, or -1).
    void keepSaved(Layout layout, const std::vector<qsizetype>& matched, std::shared_ptr<const HeldFile> held);
    // The open file's descriptor again, held; none when it cannot be.
    static std::shared_ptr<const HeldFile> hold(int fd, FileStamp stamp);

    QString m_path;
    std::optional<Saved> m_saved;
    WriteDevice m_writeDevice;
    int m_encodedPieces = 0;
};

} // namespace kavori
