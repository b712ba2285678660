#pragma once

#include "Document.h"
#include "DocumentError.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kavori {

class Clock;
class HeldFileWriter;
class PdfPageCounter;

// The PDF, Markdown and text files the user imported for reading: one folder with a
// manifest.json index and one sub-folder per document holding a private copy. An index that
// cannot be read makes the library read-only for the rest of the process, so it is never
// overwritten. Imports and removals write the index at once; a reading place is held while pages
// turn and written off the main thread (see rememberPage).
class DocumentLibrary : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxPDFBytes = 104'857'600;
    // How long a reading place rests unchanged before the index is written with it.
    static constexpr std::chrono::milliseconds placeRest { 1000 };
    static constexpr qint64 maxTextBytes = 5'242'880;
    static const QSet<QString>& supportedExtensions();

    // "documents" in the data folder. Not created until the first write.
    static QString defaultDirectory();
    // A file name with control and format characters, "/" and "\" removed, then trimmed.
    static QString cleanName(const QString& name);
    // A name the index may hold: non-empty, already clean, and not "." or "..".
    static bool isStorableName(const QString& name);

    // Opens the library in directory (the default when empty) and clears away what a killed
    // import or save left behind. Never fails: a bad index shows in lastError and leaves the
    // library read-only, its folder untouched.
    explicit DocumentLibrary(const QString& directory = {}, QObject* parent = nullptr);
    DocumentLibrary(const QString& directory, Clock& clock, QObject* parent = nullptr);
    // Writes the reading places still held, waiting for the disk: the app quits.
    ~DocumentLibrary() override;

    // What opens an imported PDF to check it and count its pages; it must outlive the library.
    // Without one every PDF is refused as unreadable.
    void setPdfPageCounter(const PdfPageCounter* counter) { m_pdfPages = counter; }

    // Newest import first.
    const std::vector<Document>& documents() const { return m_documents; }
    // The message of the last failed operation.
    const std::optional<QString>& lastError() const { return m_lastError; }
    const QString& directory() const { return m_directory; }
    bool isReadable() const { return m_isReadable; }

    // directory/UUID/clean name; empty for a name that is not storable. Does not touch the disk.
    QString fileURL(const Document& document) const;

    // Copies the file at path into the library and lists it first. On failure the library and
    // its folder are left as they were, lastError holds the message and error (when given) the
    // failure.
    std::optional<Document> importFile(const QString& path, DocumentError* error = nullptr);
    // The whole text of a Markdown or text document; lastError is not changed.
    std::optional<QString> loadText(const Document& document, DocumentError* error = nullptr) const;
    // Stores the 0-based page, clamped to the document's pages, as its lastPage: the list has it
    // at once, the index once the pages rest (placeRest), written off the main thread so a page
    // turn never waits on the disk. A failed write sets lastError and keeps the place owed.
    void rememberPage(const QUuid& id, qint64 page);
    // The reading places held go to the index now, still off the main thread: the reader closed.
    void storeHeldPlaces();
    // Waits for the index's write under way and writes the places held, on this thread.
    void finishWrites();
    // Reading places not yet in the index on disk.
    bool hasUnwrittenPlaces() const;
    // Takes the document out of the index, then deletes its folder.
    void remove(const QUuid& id);

    // Reads a text file of at most maxTextBytes as UTF-8, or as UTF-16 after a byte-order mark.
    static std::optional<QString> readText(const QString& path, DocumentError* error = nullptr);

    // Each write of the index goes through write instead, which may run on another thread: a test
    // sees where and how slowly the index is written.
    using IndexWrite = std::function<std::optional<QString>(const QString& path, const QByteArray& bytes)>;
    void setIndexWriteForTesting(IndexWrite write);

Q_SIGNALS:
    void documentsChanged();
    void lastErrorChanged();
    void isReadableChanged();

private:
    void open();
    // Removes what a killed save or import left behind: index temporaries and document folders
    // the index does not list. Listed documents are never touched.
    void removeLeftovers();
    // Writes the index, then publishes the list.
    std::optional<DocumentError> commit(const std::vector<Document>& documents);
    // Makes the library's folder and writes the index; thread-safe, touches no library.
    static std::optional<QString> writeIndex(const QString& directory, const QString& path, const QByteArray& bytes);
    QString folderPath(const QUuid& id) const;
    QString manifestPath() const;

    void setDocuments(const std::vector<Document>& documents);
    void setLastError(const std::optional<QString>& message);
    void setReadable(bool readable);

    Clock& m_clock;
    const PdfPageCounter* m_pdfPages = nullptr;
    QString m_directory;
    std::vector<Document> m_documents;
    std::optional<QString> m_lastError;
    bool m_isReadable = true;
    std::unique_ptr<HeldFileWriter> m_index;
};

} // namespace kavori
