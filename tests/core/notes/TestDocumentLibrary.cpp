/*
 * Exercises the document library through its public calls: files are written into a temporary
 * folder, imported, and then compared in three places, namely the returned document, the list in
 * memory, and the index and folders on disk. Several tests open a second library on the same
 * folder, because that shows what a later start of the application would find. Reading places are
 * written late and on another thread, so tests call finishWrites(), poll, or destroy the library
 * before they look at the index. Failures are provoked with real files, such as broken PDFs,
 * sparse files, a folder in place of the index, size limits and a tiny mounted disk. The helpers
 * at the top build these inputs.
 */
#include "app/notes/reader/QtPdfPageCounter.h"
#include "core/kit/AtomicFile.h"
#include "core/kit/Json.h"
#include "core/kit/Uuid.h"
#include "core/notes/DocumentLibrary.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <mutex>

using namespace kavori;
using namespace Qt::StringLiterals;

namespace {

// A PDF of the given number of pages, drawn by Qt's own writer.
QByteArray generatedPdf(int pages)
{
    // Has to be declared before the buffer and the writer, which write into it by pointer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        // The writer begins on its first page, so a break is needed only between pages: three
        // pages take two breaks. For the same reason zero pages would still give a one-page file,
        // which is why the PDF without pages is made by hand further down.
        if (i > 0)
            writer.newPage();
        // The rectangle grows by 10 units a page (400, 410, 420), so the pages differ from one
        // another.
        painter.drawRect(100, 100, 400 + 10 * i, 300);
    }
    // Ending the painter makes the writer finish the file with its closing tables. Without it the
    // bytes would be returned before the destructors ran, and the PDF could be incomplete.
    painter.end();
    return bytes;
}

// A hand-made PDF with `pages` empty pages. With a total size, an unused stream object is padded
// with a hole so the file is exactly that large without taking that much disk.
QString writeHandmadePdf(const QString& path, int pages, qint64 totalSize = 0)
{
    // The header is 9 bytes long, so the first object starts at offset 9. The cross-reference
    // table needs such exact byte positions.
    QByteArray head = "%PDF-1.4\n";
    std::vector<qint64> offsets;
    // Notes the offset before appending, then numbers the object by how many offsets there are.
    // Objects are therefore numbered 1, 2, 3 in the order of the calls, and the references written
    // into the bodies depend on that order.
    const auto object = [&](const QByteArray& body) {
        offsets.push_back(head.size());
        head += QByteArray::number(qint64(offsets.size())) + " 0 obj\n" + body + "\nendobj\n";
    };
    // Page objects follow the catalog (1) and the page tree (2), so page i is object 3 + i. Two
    // pages give "3 0 R 4 0 R ".
    QByteArray kids;
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(3 + i) + " 0 R ";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    for (int i = 0; i < pages; ++i)
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>");
    // Length of the hole inside the stream object. It stays 0 when no total size is asked for.
    qint64 padding = 0;
    // Builds what follows the hole: the end of the stream, the cross-reference table and the
    // trailer. It reads head by reference and takes the hole's length as an argument, since the
    // offset given after startxref depends on it.
    const auto tail = [&](qint64 pad) {
        QByteArray t;
        qint64 at = head.size();
        std::vector<qint64> all = offsets;
        // The padded stream is one more object, starting where head ends. Its heading is built
        // here just to measure it; the real one is written separately as streamHead, and the two
        // must have the same length.
        if (totalSize > 0) {
            all.push_back(at);
            // The length is padded to 12 digits so that the heading has the same size whatever the
            // hole's length is.
            t += QByteArray::number(qint64(all.size())) + " 0 obj\n<< /Length "
                + QByteArray::number(pad).rightJustified(12, '0') + " >>\nstream\n";
            at += t.size() + pad;
            t.clear();
        }
        QByteArray x = "\nendstream\nendobj\n";
        // Without padding there is no open stream, so there is nothing to close before the table.
        if (totalSize <= 0)
            x.clear();
        // Position of the word xref, counted from the start of the file: the objects before it,
        // the hole and the end of the stream.
        const qint64 xref = at + x.size();
        // The count is one more than the number of objects, because the table begins with the free
        // entry for object 0.
        x += "xref\n0 " + QByteArray::number(qint64(all.size()) + 1) + "\n0000000000 65535 f \n";
        // Each entry must be exactly 20 bytes, since readers find entries by multiplication: 10
        // digits of offset, then 10 more characters including the trailing space and the line end.
        for (qint64 o : all)
            x += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
        x += "trailer\n<< /Size " + QByteArray::number(qint64(all.size()) + 1) + " /Root 1 0 R >>\nstartxref\n"
            + QByteArray::number(xref) + "\n%%EOF\n";
        return x;
    };
    QByteArray streamHead;
    if (totalSize > 0) {
        // Twelve zeros stand where the length goes, so this has its final size before the length
        // is known.
        streamHead = QByteArray::number(qint64(offsets.size()) + 1) + " 0 obj\n<< /Length 000000000000 >>\nstream\n";
        // The hole's length and the tail's depend on each other through the number of digits after
        // startxref. The first round measures a tail with a short offset, the next one sees the
        // longer offset and shrinks the hole by those extra digits, and the remaining rounds find
        // nothing more to change.
        for (int round = 0; round < 4; ++round)
            padding = totalSize - head.size() - streamHead.size() - tail(padding).size();
        streamHead = QByteArray::number(qint64(offsets.size()) + 1) + " 0 obj\n<< /Length "
            + QByteArray::number(padding).rightJustified(12, '0') + " >>\nstream\n";
    }
    QFile file(path);
    // An empty path tells the caller that the file could not be made.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(head + streamHead);
    // Seeking past the end and writing there leaves a gap that reads as zeros. With a padding of 0
    // the position does not move.
    file.seek(file.pos() + padding);
    file.write(tail(padding));
    return path;
}

// Makes a file of the given length without writing content, so its bytes read as zeros. The path
// is returned even if the file could not be opened.
QString sparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.resize(size);
    return path;
}

// The byte-order mark is asked for explicitly. The library tells UTF-16 by it: a file without the
// mark is refused in the failure rows below.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Names of the folders directly inside the directory, sorted by name. A directory that does not
// exist gives an empty list, so tests may call this before the library has made its folder.
QStringList documentFolders(const QString& directory)
{
    return QDir(directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The library as the application runs it: PDFs are opened with the reader's QtPdf counter.
class PdfReadingLibrary : public DocumentLibrary {
public:
    // The counter is set once the base class is constructed, so opening the index happens without
    // it; it matters from the first import on.
    PdfReadingLibrary(const QString& directory, Clock& clock)
        : DocumentLibrary(directory, clock)
    {
        setPdfPageCounter(&QtPdfPageCounter::shared());
    }
};

} // namespace

// QtTest calls each private slot as a test, and feeds it the rows of the slot with the same name
// ending in _data, if there is one. Each test makes its own temporary folder, so the tests do not
// depend on their order.
class TestDocumentLibrary : public QObject {
    Q_OBJECT
private:
    // One clock serves the tests, and time advanced in one of them stays advanced in the next.
    // Tests therefore compare with now() or with differences, not with fixed times.
    test::FakeClock m_clock;

    // Just forms the path. The folder is left for the library to make, which the first-launch test
    // relies on.
    static QString library(const test::TempDir& dir) { return dir.filePath(u"library"_s); }

private Q_SLOTS:
    // QtTest runs this before the other slots, so the standard paths are moved before
    // defaultDirectory() is asked for one.
    void initTestCase() { test::useIsolatedStandardPaths(); }

    void firstLaunchIsEmptyAndWritable()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        QVERIFY(lib.documents().empty());
        QVERIFY(lib.isReadable());
        QVERIFY(!lib.lastError());
        QVERIFY(!QFileInfo::exists(library(dir))); // nothing is created before the first write

        const QString source = dir.write(u"in/Lecture 3.pdf"_s, generatedPdf(3));
        const std::optional<Document> doc = lib.importFile(source);
        QVERIFY(doc);
        QCOMPARE(doc->name, u"Lecture 3.pdf"_s);
        // The title is the stored name without its extension.
        QCOMPARE(doc->title(), u"Lecture 3"_s);
        QCOMPARE(doc->kind, DocumentKind::pdf);
        QCOMPARE(doc->symbolName(), u"doc.richtext"_s);
        QCOMPARE(doc->pageCount, std::optional<qint64>(3));
        QCOMPARE(doc->lastPage, 0);
        // The comparison is exact, which works because the test does not advance the clock between
        // the import and this line.
        QCOMPARE(doc->addedAt, m_clock.now());
        QCOMPARE(doc->byteCount, QFileInfo(source).size());
        // The layout on disk is library folder, then a folder named by the document's id, then the
        // file under its stored name. The id keeps two imports with the same file name apart.
        QCOMPARE(lib.fileURL(*doc), QDir(library(dir)).filePath(uuidText(doc->id) + u"/Lecture 3.pdf"_s));
        QCOMPARE(test::TempDir::read(lib.fileURL(*doc)), test::TempDir::read(source));
        QVERIFY(QFileInfo::exists(QDir(library(dir)).filePath(u"manifest.json"_s)));

        // The index is read back as it was written.
        PdfReadingLibrary reopened(library(dir), m_clock);
        QVERIFY(reopened.isReadable());
        // Compares whole documents, so a field that is lost or rounded on its way through the
        // index shows up here.
        QCOMPARE(reopened.documents(), lib.documents());
    }

    void defaultDirectoryIsUnderTheDataFolder()
    {
        const QString path = DocumentLibrary::defaultDirectory();
        // Checks just the ending, because the part before it depends on where the test mode puts
        // the data folder.
        QVERIFY2(path.endsWith(u"/Kavori/documents"_s), qPrintable(path));
        QVERIFY(!path.startsWith(QDir::homePath() + u"/.local/share"_s)); // the test mode moved it
    }

    void manifestFormIsTheIndexForm()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        QVERIFY(lib.importFile(dir.write(u"a.md"_s, "# A\n")));
        const QByteArray manifest = test::TempDir::read(QDir(library(dir)).filePath(u"manifest.json"_s));
        // Reads the index as plain JSON instead of decoding it into documents. A key renamed in
        // both the writer and the reader would pass a round trip but fail here, and existing
        // libraries on disk depend on these keys.
        const QJsonArray array = json::parse(manifest)->toArray();
        QCOMPARE(array.size(), 1);
        const QJsonObject entry = array.first().toObject();
        QCOMPARE(entry.value(u"id"_s).toString(), uuidText(lib.documents().front().id));
        QCOMPARE(entry.value(u"kind"_s).toString(), u"markdown"_s);
        // The content "# A" and its line end are 4 bytes.
        QCOMPARE(entry.value(u"byteCount"_s).toInteger(), 4);
        QCOMPARE(entry.value(u"addedAt"_s).toDouble(), m_clock.now().seconds);
        QCOMPARE(entry.value(u"lastPage"_s).toInteger(), 0);
        QVERIFY(!entry.contains(u"pageCount"_s)); // none is left out
    }

    void badIndexMakesTheLibraryReadOnly_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        // The same id as the folder the test puts on disk, so a library that accepted the entry
        // would have a real file to touch.
        const QByteArray a = R"("id":"0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A")";
        const QByteArray b = R"("id":"11111111-2222-3333-4444-555555555555")";
        // Valid values for the remaining keys, so that a row using them breaks one rule alone. The
        // rows about kind, lastPage and byteCount spell the keys out, since they damage one of
        // these.
        const QByteArray rest = R"("kind":"text","byteCount":4,"addedAt":0,"lastPage":0)";
        // The two entries differ in name but share an id, which would make lookups by id, and the
        // folder, ambiguous.
        QTest::newRow("duplicate ids") << "[{" + a + R"(,"name":"x.txt",)" + rest + "},{" + a + R"(,"name":"y.txt",)"
                + rest + "}]";
        QTest::newRow("name with a slash") << "[{" + a + R"(,"name":"sub/x.txt",)" + rest + "}]";
        // In a raw string the backslash and the n stay two characters, so this is a JSON escape.
        // The JSON parses, and it is the decoded name with its line break that is refused.
        QTest::newRow("name with a line break") << "[{" + a + R"(,"name":"x\n.txt",)" + rest + "}]";
        QTest::newRow("name with spaces around") << "[{" + a + R"(,"name":" x.txt",)" + rest + "}]";
        QTest::newRow("empty name") << "[{" + a + R"(,"name":"",)" + rest + "}]";
        QTest::newRow("name ..") << "[{" + a + R"(,"name":"..",)" + rest + "}]";
        QTest::newRow("name .") << "[{" + b + R"(,"name":".",)" + rest + "}]";
        QTest::newRow("unknown kind") << "[{" + a
                + R"(,"name":"x.doc","kind":"word","byteCount":4,"addedAt":0,"lastPage":0}])";
        QTest::newRow("missing lastPage") << "[{" + a + R"(,"name":"x.txt","kind":"text","byteCount":4,"addedAt":0}])";
        QTest::newRow("fractional byteCount")
            << "[{" + a + R"(,"name":"x.txt","kind":"text","byteCount":4.5,"addedAt":0,"lastPage":0}])";
        // The id names a folder, so text such as this would lead out of the library if it were
        // joined to a path.
        QTest::newRow("id that is no uuid") << R"([{"id":"../..","name":"x.txt",)" + rest + "}]";
        QTest::newRow("object instead of array") << QByteArray("{}");
        QTest::newRow("not json") << QByteArray("[{");
        // An empty index is not the same as none: with no index the library starts empty and
        // writable, while this one counts as unreadable.
        QTest::newRow("empty file") << QByteArray();
    }
    // One bad entry makes the whole index unreadable, and from then on the library must not write.
    // Saving the list in memory, which is empty, would replace an index that might still be
    // repaired.
    void badIndexMakesTheLibraryReadOnly()
    {
        QFETCH(QByteArray, manifest);
        test::TempDir dir;
        const QString manifestPath = dir.write(u"library/manifest.json"_s, manifest);
        dir.write(u"library/0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A/x.txt"_s, "keep");
        PdfReadingLibrary lib(library(dir), m_clock);
        const QString unavailable
            = u"Your local document library couldn’t be opened. Existing files were kept untouched."_s;
        QVERIFY(!lib.isReadable());
        QVERIFY(lib.documents().empty());
        QCOMPARE(lib.lastError(), std::optional<QString>(unavailable));

        // Starts with a different error than the expected one, so the comparison below proves that
        // the import set it. Other tests here do the same.
        DocumentError error = DocumentError::unsupportedFormat();
        QVERIFY(!lib.importFile(dir.write(u"new.txt"_s, "hello"), &error));
        QCOMPARE(error, DocumentError::storageUnavailable());
        QCOMPARE(error.message(), unavailable);
        // The id has a folder on disk, so this would destroy a file if remove() did not stop at an
        // unreadable index.
        lib.remove(QUuid(u"0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A"_s));
        // Neither call reports through a return value; what they left alone is seen in the files
        // compared next.
        lib.rememberPage(QUuid(u"0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A"_s), 3);

        QCOMPARE(test::TempDir::read(manifestPath), manifest); // byte for byte
        QCOMPARE(documentFolders(library(dir)), QStringList { u"0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A"_s });
        QCOMPARE(test::TempDir::read(dir.filePath(u"library/0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A/x.txt"_s)), "keep");
    }

    // Reading is lenient where nothing is lost by it: unknown keys are skipped, a null pageCount
    // means the same as a missing one, and ids may be in lower case. The PDF itself is not on
    // disk, which does not make the index unreadable.
    void extraKeysAndLowerCaseIdsAreRead()
    {
        test::TempDir dir;
        dir.write(u"library/manifest.json"_s,
            R"([{"id":"0d0b9a4e-3a8c-4a47-8a8e-5e6f1c2d3b4a","name":"Lecture.pdf","kind":"pdf","byteCount":9,)"
            R"("addedAt":12.5,"pageCount":null,"lastPage":2,"extra":true}])");
        PdfReadingLibrary lib(library(dir), m_clock);
        QVERIFY(lib.isReadable());
        QCOMPARE(lib.documents().size(), size_t(1));
        const Document& doc = lib.documents().front();
        QCOMPARE(doc.pageCount, std::nullopt);
        QCOMPARE(doc.addedAt.seconds, 12.5);
        // The index has the id in lower case, yet the folder is looked for in upper case, because
        // the path is made from the parsed id and not from the text read.
        QCOMPARE(lib.fileURL(doc), dir.filePath(u"library/0D0B9A4E-3A8C-4A47-8A8E-5E6F1C2D3B4A/Lecture.pdf"_s));
    }

    void importKindAndName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("storedName");
        // The kind travels as an int, which QtTest can store and print without the enum being
        // registered as a meta type.
        QTest::addColumn<int>("kind");
        QTest::newRow("upper-case extension")
            << u"notes.MD"_s << QByteArray("# x") << u"notes.MD"_s << int(DocumentKind::markdown);
        QTest::newRow("markdown") << u"notes.markdown"_s << QByteArray("# x") << u"notes.markdown"_s
                                  << int(DocumentKind::markdown);
        QTest::newRow("text") << u"todo.txt"_s << QByteArray("x") << u"todo.txt"_s << int(DocumentKind::text);
        // Two rules at once: the space at the front is trimmed, and the tab is removed from the
        // middle without a space taking its place, giving "mynotes.txt".
        QTest::newRow("leading space and tab")
            << u" my\tnotes.txt"_s << QByteArray("x") << u"mynotes.txt"_s << int(DocumentKind::text);
        // U+200B is a zero-width space, which a user could not see in the name.
        QTest::newRow("format character")
            << u"a\u200Bb.txt"_s << QByteArray("x") << u"ab.txt"_s << int(DocumentKind::text);
        // A backslash is an ordinary character in a Linux file name, so such a file can exist, but
        // it is dropped like a slash.
        QTest::newRow("backslash") << u"a\\b.txt"_s << QByteArray("x") << u"ab.txt"_s << int(DocumentKind::text);
        QTest::newRow("accents kept") << u"Résumé é.txt"_s << QByteArray("x") << u"Résumé é.txt"_s
                                      << int(DocumentKind::text);
    }
    void importKindAndName()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, storedName);
        QFETCH(int, kind);
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const std::optional<Document> doc = lib.importFile(dir.write(u"in/"_s + fileName, content));
        QVERIFY(doc);
        QCOMPARE(doc->name, storedName);
        QCOMPARE(int(doc->kind), kind);
        QCOMPARE(doc->pageCount, std::nullopt);
        QCOMPARE(doc->symbolName(), u"doc.text"_s);
        // Only the name is changed on import; the content is copied byte for byte.
        QCOMPARE(test::TempDir::read(lib.fileURL(*doc)), content);
    }

    void importFailuresLeaveTheLibraryAsItWas_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("errorKind");
        // The limit belongs to the errors about size. The others report 0.
        QTest::addColumn<qint64>("limitMB");
        QTest::addColumn<QString>("message");
        const QString unreadable = u"This file couldn’t be read. It may be empty, damaged, or password-protected."_s;
        const QString unsupported = u"Choose a PDF, Markdown (.md), or plain text (.txt) file."_s;
        const int u = int(DocumentError::Kind::unreadableFile);
        QTest::newRow("rtf") << u"notes.rtf"_s << int(DocumentError::Kind::unsupportedFormat) << qint64(0)
                             << unsupported;
        QTest::newRow("no extension") << u"notes"_s << int(DocumentError::Kind::unsupportedFormat) << qint64(0)
                                      << unsupported;
        QTest::newRow("empty file") << u"empty.txt"_s << u << qint64(0) << unreadable;
        QTest::newRow("missing file") << u"missing.pdf"_s << u << qint64(0) << unreadable;
        QTest::newRow("folder") << u"folder.pdf"_s << u << qint64(0) << unreadable;
        // The link leads to a good PDF, so it is refused for being a link and not for its content.
        QTest::newRow("symbolic link to a pdf") << u"link.pdf"_s << u << qint64(0) << unreadable;
        QTest::newRow("password-protected pdf") << u"password-protected.pdf"_s << u << qint64(0) << unreadable;
        QTest::newRow("pdf without pages") << u"nopages.pdf"_s << u << qint64(0) << unreadable;
        QTest::newRow("damaged pdf") << u"damaged.pdf"_s << u << qint64(0) << unreadable;
        QTest::newRow("text that is not utf-8") << u"latin1.txt"_s << u << qint64(0) << unreadable;
        QTest::newRow("utf-16 without byte-order mark") << u"nobom.txt"_s << u << qint64(0) << unreadable;
        // The file holds nothing but zeros. If its content were looked at before its size, the
        // result would be an unreadable file instead of one that is too large.
        QTest::newRow("sparse pdf over the limit")
            << u"huge.pdf"_s << int(DocumentError::Kind::fileTooLarge) << qint64(100)
            << u"This file is too large. Choose a file smaller than 100 MB."_s;
        QTest::newRow("text one byte over the limit")
            << u"huge.txt"_s << int(DocumentError::Kind::fileTooLarge) << qint64(5)
            << u"This file is too large. Choose a file smaller than 5 MB."_s;
    }
    // Makes all the inputs for each row and lets the row pick one by name; missing.pdf is the one
    // that is deliberately not made. A good import comes first, so there is an index, a folder and
    // a list entry that the failure must leave as they were.
    void importFailuresLeaveTheLibraryAsItWas()
    {
        QFETCH(QString, fileName);
        QFETCH(int, errorKind);
        QFETCH(qint64, limitMB);
        QFETCH(QString, message);
        test::TempDir dir;
        const QString in = dir.filePath(u"in"_s);
        QDir().mkpath(in);
        const QString good = dir.write(u"in/good.pdf"_s, generatedPdf(1));
        dir.write(u"in/empty.txt"_s, {});
        QDir().mkpath(in + u"/folder.pdf"_s);
        QVERIFY(QFile::link(good, in + u"/link.pdf"_s));
        // The fixture is found through KAVORI_TEST_DATA. If that is not set to the test data
        // folder, the copy fails here and so does each row, whichever file it is about.
        QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("KAVORI_TEST_DATA")) + u"/notes/password-protected.pdf"_s,
            in + u"/password-protected.pdf"_s));
        // With no pages the page tree is well formed but has a count of 0, so this differs from
        // the damaged file.
        writeHandmadePdf(in + u"/nopages.pdf"_s, 0);
        // The first 200 bytes keep the PDF header but lose the tables at the end.
        dir.write(u"in/damaged.pdf"_s, generatedPdf(1).left(200));
        // 0xE9 is an accented e in Latin-1. In UTF-8 it opens a three-byte character, which the
        // end of the file cuts off.
        dir.write(u"in/latin1.txt"_s, "caf\xe9");
        // The length is passed explicitly because the first byte is zero, where a C string would
        // end. The bytes are not UTF-8 either: 0xD8 opens a two-byte character, and h cannot
        // continue it.
        dir.write(u"in/nobom.txt"_s, QByteArray("\x00\xd8h\x00", 4)); // a lone surrogate in UTF-16LE
        dir.write(u"in/notes.rtf"_s, "{\\rtf1}");
        dir.write(u"in/notes"_s, "x");
        sparseFile(in + u"/huge.pdf"_s, DocumentLibrary::maxPDFBytes + 1);
        sparseFile(in + u"/huge.txt"_s, DocumentLibrary::maxTextBytes + 1);

        PdfReadingLibrary lib(library(dir), m_clock);
        const std::optional<Document> kept = lib.importFile(good);
        QVERIFY(kept);
        const QString manifestPath = QDir(library(dir)).filePath(u"manifest.json"_s);
        const QByteArray manifest = test::TempDir::read(manifestPath);
        // Compared again after the failure, to show that a folder made for the refused file was
        // taken away.
        const QStringList folders = documentFolders(library(dir));

        // No row expects this kind, so an error left unset cannot pass.
        DocumentError error = DocumentError::storageUnavailable();
        QVERIFY(!lib.importFile(in + u'/' + fileName, &error));
        QCOMPARE(int(error.kind()), errorKind);
        QCOMPARE(error.limitMB(), limitMB);
        QCOMPARE(error.message(), message);
        QCOMPARE(lib.lastError(), std::optional<QString>(message));
        QCOMPARE(lib.documents(), std::vector<Document> { *kept });
        QCOMPARE(test::TempDir::read(manifestPath), manifest);
        QCOMPARE(documentFolders(library(dir)), folders); // no folder left behind

        // The next successful import clears the message.
        QVERIFY(lib.importFile(good));
        // The same file had been imported before, so this also shows that importing a file twice
        // is allowed.
        QVERIFY(!lib.lastError());
    }

    // Uses the base class directly, which has no page counter. A PDF whose pages cannot be counted
    // is refused, not stored with an unknown count.
    void pdfIsRefusedWithoutAReader()
    {
        test::TempDir dir;
        DocumentLibrary lib(library(dir), m_clock);
        DocumentError error = DocumentError::storageUnavailable();
        QVERIFY(!lib.importFile(dir.write(u"in/Lecture 3.pdf"_s, generatedPdf(3)), &error));
        QCOMPARE(error.kind(), DocumentError::Kind::unreadableFile);
        QVERIFY(lib.documents().empty());
        QCOMPARE(documentFolders(library(dir)), QStringList {});
        // Text needs no reader.
        QVERIFY(lib.importFile(dir.write(u"in/notes.md"_s, "# Notes")));
    }

    // Checks the fixture itself. It shows that the file opens with its password, so the refusal in
    // the failure rows is due to the password and not to damage.
    void passwordFixtureOpensOnlyWithItsPassword()
    {
        const QString path = QString::fromLocal8Bit(qgetenv("KAVORI_TEST_DATA")) + u"/notes/password-protected.pdf"_s;
        QPdfDocument locked;
        QCOMPARE(locked.load(path), QPdfDocument::Error::IncorrectPassword);
        QPdfDocument unlocked;
        // The password must be set before load(), which is where the file is decrypted.
        unlocked.setPassword(u"secret-user"_s);
        QCOMPARE(unlocked.load(path), QPdfDocument::Error::None);
        QCOMPARE(unlocked.pageCount(), 1);
    }

    // A file of exactly the limit is taken; the failure rows show that one byte more is refused.
    // The PDF has to be a working one, since its pages are counted on import.
    void limitsAreInclusive()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const QString pdf = writeHandmadePdf(dir.filePath(u"exact.pdf"_s), 2, DocumentLibrary::maxPDFBytes);
        // Checks the padding arithmetic. If it were off by a byte, the import would no longer test
        // the limit.
        QCOMPARE(QFileInfo(pdf).size(), DocumentLibrary::maxPDFBytes);
        const std::optional<Document> big = lib.importFile(pdf);
        // Prints the library's own message when the import fails, as a bare failure would not tell
        // size from content.
        QVERIFY2(big, qPrintable(lib.lastError().value_or(QString())));
        QCOMPARE(big->byteCount, DocumentLibrary::maxPDFBytes);
        QCOMPARE(big->pageCount, std::optional<qint64>(2));
        // Deletes the large copy before the test goes on.
        lib.remove(big->id);

        const QString text = dir.write(u"exact.txt"_s, QByteArray(DocumentLibrary::maxTextBytes, 'a'));
        const std::optional<Document> doc = lib.importFile(text);
        QVERIFY(doc);
        QCOMPARE(doc->byteCount, DocumentLibrary::maxTextBytes);
        // Each letter is one byte in UTF-8 and one unit in a QString, so the two sizes can be
        // compared directly.
        QCOMPARE(lib.loadText(*doc)->size(), DocumentLibrary::maxTextBytes);
    }

    void textEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Covers characters of two bytes (ü), three (日) and four (the emoji) in UTF-8. In UTF-16
        // the emoji takes two units, a surrogate pair.
        const QString text = u"Grüße, 日本 \U0001F600\nline two"_s;
        QTest::newRow("utf-8") << text.toUtf8();
        QTest::newRow("utf-8 with byte-order mark") << "\xEF\xBB\xBF" + text.toUtf8();
        QTest::newRow("utf-16 little-endian with mark") << utf16(text, QStringConverter::Utf16LE);
        QTest::newRow("utf-16 big-endian with mark") << utf16(text, QStringConverter::Utf16BE);
    }
    void textEncodings()
    {
        QFETCH(QByteArray, bytes);
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const std::optional<Document> doc = lib.importFile(dir.write(u"notes.txt"_s, bytes));
        QVERIFY(doc);
        DocumentError error = DocumentError::storageUnavailable();
        const std::optional<QString> text = lib.loadText(*doc, &error);
        QVERIFY(text);
        // Full equality also shows that the byte-order mark is not left as a first character in
        // the text.
        QCOMPARE(*text, u"Grüße, 日本 \U0001F600\nline two"_s);
    }

    // Loading reports through its own argument, and the library's lastError() stays as it was,
    // since a document that fails to open is no failure of the library.
    void loadTextReportsWithoutTouchingLastError()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const std::optional<Document> doc = lib.importFile(dir.write(u"notes.txt"_s, "hello"));
        QVERIFY(doc);
        // The stored copy is damaged after import.
        QFile::remove(lib.fileURL(*doc));
        DocumentError error = DocumentError::storageUnavailable();
        QVERIFY(!lib.loadText(*doc, &error));
        QCOMPARE(error, DocumentError::unreadableFile());
        // Puts an oversized file where the stored copy was. The limit is thus checked again on
        // loading, not just on import.
        sparseFile(lib.fileURL(*doc), DocumentLibrary::maxTextBytes + 1);
        QVERIFY(!lib.loadText(*doc, &error));
        // The 5 is the text limit in megabytes, as it appears in the message.
        QCOMPARE(error, DocumentError::fileTooLarge(5));
        QVERIFY(!lib.lastError());

        // A name that would leave the document's folder resolves to nothing.
        Document outside = *doc;
        // Removing characters does not help here, because ".." has none to remove. It is refused
        // as a whole, and the path comes back empty.
        outside.name = u".."_s;
        QCOMPARE(lib.fileURL(outside), QString());
        QVERIFY(!lib.loadText(outside, &error));
        QCOMPARE(error, DocumentError::unreadableFile());
        // Once the slashes are removed, "../../etc/passwd" is the plain name "....etcpasswd",
        // which stays inside the document's folder.
        outside.name = u"../../etc/passwd"_s;
        QCOMPARE(lib.fileURL(outside), QDir(lib.directory()).filePath(uuidText(doc->id) + u"/....etcpasswd"_s));
    }

    void newestImportComesFirst()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        QSignalSpy changed(&lib, &DocumentLibrary::documentsChanged);
        const auto first = lib.importFile(dir.write(u"first.txt"_s, "1"));
        // Sets the two imports 5 seconds apart, which the comparison of addedAt below checks.
        m_clock.advance(std::chrono::seconds(5));
        const auto second = lib.importFile(dir.write(u"second.md"_s, "2"));
        QVERIFY(first && second);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(lib.documents(), (std::vector<Document> { *second, *first }));
        QCOMPARE(second->addedAt, first->addedAt.addingSeconds(5));
        // One signal for each import.
        QCOMPARE(changed.count(), 2);
    }

    void rememberPageClamps_data()
    {
        QTest::addColumn<int>("pages"); // 0 for a text document
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("stored");
        // Pages count from 0, so the last of 5 is page 4, and 7 is brought down to it.
        QTest::newRow("past the end") << 5 << qint64(7) << qint64(4);
        QTest::newRow("negative") << 5 << qint64(-3) << qint64(0);
        QTest::newRow("inside") << 5 << qint64(2) << qint64(2);
        // A text document has no page count, so its place stays at 0 whatever page is given.
        QTest::newRow("text document") << 0 << qint64(3) << qint64(0);
    }
    void rememberPageClamps()
    {
        QFETCH(int, pages);
        QFETCH(qint64, page);
        QFETCH(qint64, stored);
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const QString source
            = pages > 0 ? dir.write(u"book.pdf"_s, generatedPdf(pages)) : dir.write(u"book.txt"_s, "x");
        const std::optional<Document> doc = lib.importFile(source);
        QVERIFY(doc);
        lib.rememberPage(doc->id, 1); // a page that differs from every expected result but 0
        lib.rememberPage(doc->id, page);
        QCOMPARE(lib.documents().front().lastPage, stored);
        // The index is written later and on another thread. Without this wait the second library
        // could read the index from before the change.
        lib.finishWrites();
        PdfReadingLibrary reopened(library(dir), m_clock);
        QCOMPARE(reopened.documents().front().lastPage, stored);
    }

    void repeatingThePageWritesNothing()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const std::optional<Document> doc = lib.importFile(dir.write(u"book.pdf"_s, generatedPdf(5)));
        QVERIFY(doc);
        lib.rememberPage(doc->id, 3);
        lib.finishWrites();
        const QString manifestPath = QDir(library(dir)).filePath(u"manifest.json"_s);
        // With the index gone, a write shows itself by the file coming back, even if the bytes
        // would have been the same.
        QVERIFY(QFile::remove(manifestPath));
        QSignalSpy changed(&lib, &DocumentLibrary::documentsChanged);
        lib.rememberPage(doc->id, 3);
        lib.finishWrites();
        QVERIFY(!QFileInfo::exists(manifestPath));
        // The document has 5 pages, so 9 becomes 4. That differs from the 3 held, and it gives the
        // one signal counted here.
        lib.rememberPage(doc->id, 9); // clamps to 4... which differs, so write once more below
        QCOMPARE(changed.count(), 1);
        lib.finishWrites();
        // The removal succeeds only if the file is there, so this also proves that the changed
        // page was written.
        QVERIFY(QFile::remove(manifestPath));
        // Compared after clamping, 4 is the place already stored, so nothing is sent or written.
        lib.rememberPage(doc->id, 4);
        lib.rememberPage(QUuid::createUuid(), 2); // unknown id: nothing
        lib.finishWrites();
        QVERIFY(!QFileInfo::exists(manifestPath));
        QCOMPARE(changed.count(), 1);
    }

    // Pages turned one after another: the list has each place at once, the index is written once
    // the pages rest, off the main thread; closing the document writes it without the rest, and
    // the end of the app (the library's) writes what is still held. An import's index holds the
    // place held, which is then written no more.
    void readingPlacesAreHeldAndWrittenOffTheMainThread()
    {
        test::TempDir dir;
        // A clock of its own, so that the count of pending timers at the end covers this test
        // alone.
        test::FakeClock clock;
        // Held in an optional so that the library can be destroyed and made again in the middle of
        // the test.
        std::optional<PdfReadingLibrary> lib;
        lib.emplace(library(dir), clock);
        const std::optional<Document> doc = lib->importFile(dir.write(u"book.pdf"_s, generatedPdf(40)));
        QVERIFY(doc);
        const QString manifestPath = QDir(library(dir)).filePath(u"manifest.json"_s);
        // Reads the page from disk and not from the library. It gives -1 if the index cannot be
        // decoded or does not hold exactly one document, so polling can go on until the expected
        // value appears.
        const auto storedPage = [&] {
            const std::optional<std::vector<Document>> list
                = json::decode<std::vector<Document>>(test::TempDir::read(manifestPath));
            return list && list->size() == 1 ? list->front().lastPage : qint64(-1);
        };
        // The hook runs on whichever thread writes the index while the test reads the list, so
        // both sides take the lock.
        std::mutex mutex;
        QList<bool> onMainThread; // one entry per write of the index
        // Takes the place of the index write, notes the thread and then writes the file as usual.
        // The entry is added before the write, so once a page is seen on disk its entry must be in
        // the list.
        lib->setIndexWriteForTesting([&](const QString& path, const QByteArray& bytes) {
            {
                const std::lock_guard lock(mutex);
                // thread() is the thread this test object belongs to, the one running the tests.
                onMainThread << (QThread::currentThread() == thread());
            }
            return AtomicFile::write(path, { bytes });
        });
        // Returns a copy made under the lock, so the comparison works on a list that no longer
        // changes.
        const auto writes = [&] {
            const std::lock_guard lock(mutex);
            return onMainThread;
        };

        // Each turn moves the clock by a tenth of the rest. Thirty turns take about three rests in
        // total, but no single gap is long enough, so nothing may be written. This fails if a turn
        // does not start the rest anew.
        for (qint64 page = 1; page <= 30; ++page) {
            lib->rememberPage(doc->id, page);
            QCOMPARE(lib->documents().front().lastPage, page);
            clock.advance(DocumentLibrary::placeRest / 10);
        }
        // Gives a write that was wrongly queued the chance to run before the list is checked.
        QCoreApplication::processEvents();
        QVERIFY(writes().isEmpty());
        QCOMPARE(storedPage(), qint64(0));
        // A full rest after the last turn lets the held place go out. The file is then polled,
        // because the write happens on another thread.
        clock.advance(DocumentLibrary::placeRest);
        QTRY_COMPARE(storedPage(), qint64(30));
        // One entry for thirty turns, and false means off the main thread.
        QCOMPARE(writes(), QList<bool> { false });
        // The page can be on disk before the library has heard that its write ended, so this is
        // polled as well.
        QTRY_VERIFY(!lib->hasUnwrittenPlaces());

        // The reader closes: no rest.
        lib->rememberPage(doc->id, 12);
        // The clock is not advanced here; the call alone must start the write.
        lib->storeHeldPlaces();
        QTRY_COMPARE(storedPage(), qint64(12));
        QCOMPARE(writes(), (QList<bool> { false, false }));

        // The app ends with a place still held.
        lib->rememberPage(doc->id, 17);
        // The destructor writes before it returns, so the index is read at once without polling.
        // This write is on the main thread, which the third entry, true, confirms.
        lib.reset();
        QCOMPARE(storedPage(), qint64(17));
        QCOMPARE(writes(), (QList<bool> { false, false, true }));
        // The new library does not have the hook, so later writes are not recorded. That also
        // matters for its end: lib is declared before the mutex and the list, so it outlives them.
        lib.emplace(library(dir), clock);
        QCOMPARE(lib->documents().front().lastPage, qint64(17));

        // An import writes the index with the place held in it.
        lib->rememberPage(doc->id, 5);
        const std::optional<Document> other = lib->importFile(dir.write(u"other.txt"_s, "x"));
        QVERIFY(other);
        QVERIFY(!lib->hasUnwrittenPlaces());
        const std::optional<std::vector<Document>> both
            = json::decode<std::vector<Document>>(test::TempDir::read(manifestPath));
        QVERIFY(both && both->size() == 2);
        // The newest document comes first, so the book is now the last entry.
        QCOMPARE(both->back().lastPage, qint64(5));
        // The import already stored the place, so its timer must be gone. One left behind would
        // write the index a second time.
        QCOMPARE(clock.pendingCount(), 0);
    }

    void failedIndexWriteKeepsTheList()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const std::optional<Document> doc = lib.importFile(dir.write(u"book.pdf"_s, generatedPdf(5)));
        QVERIFY(doc);
        // A folder where the index should be makes every write fail, also for root.
        const QString manifestPath = QDir(library(dir)).filePath(u"manifest.json"_s);
        QVERIFY(QFile::remove(manifestPath));
        // A file cannot be put in the place of a folder, and this does not depend on permissions.
        QVERIFY(QDir().mkpath(manifestPath));
        QSignalSpy errors(&lib, &DocumentLibrary::lastErrorChanged);

        // The reading place stays with the list, owed to the index.
        lib.rememberPage(doc->id, 2);
        lib.finishWrites();
        Document placed = *doc;
        placed.lastPage = 2;
        // The list keeps the new page though saving failed, so the reader does not jump back;
        // hasUnwrittenPlaces() records that the index still lacks it.
        QCOMPARE(lib.documents(), std::vector<Document> { placed });
        QVERIFY(lib.hasUnwrittenPlaces());
        QVERIFY(lib.lastError());
        QVERIFY(!lib.lastError()->isEmpty());
        QCOMPARE(errors.count(), 1);

        lib.remove(doc->id);
        // An entry that could not be taken out of the index must stay in the list with its file.
        // Otherwise the next start would list a document whose file is gone.
        QCOMPARE(lib.documents(), std::vector<Document> { placed });
        QVERIFY(QFileInfo::exists(lib.fileURL(*doc))); // the folder stays with its entry

        // The file chosen is fine; the library could not take it, and says why.
        DocumentError error = DocumentError::storageUnavailable();
        // This list includes the folder named manifest.json, so it is compared with itself before
        // and after and not with the document ids.
        const QStringList folders = documentFolders(library(dir));
        QVERIFY(!lib.importFile(dir.write(u"other.txt"_s, "x"), &error));
        QCOMPARE(int(error.kind()), int(DocumentError::Kind::system));
        // Only the fixed part of the message is compared, since the reason after it comes from the
        // system.
        QVERIFY2(error.message().startsWith(u"This file couldn’t be copied into your document library: "_s),
            qPrintable(error.message()));
        QCOMPARE(lib.lastError(), std::optional<QString>(error.message()));
        QCOMPARE(documentFolders(library(dir)), folders);
    }

    // A disk that fills up during the copy is named as the reason, not the file; nothing
    // half-copied stays and the library is as it was. A file-size limit stands for the full disk.
    void importOnAFullDiskSaysWhy()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const std::optional<Document> kept = lib.importFile(dir.write(u"kept.txt"_s, "kept"));
        QVERIFY(kept);
        const QString manifestPath = QDir(library(dir)).filePath(u"manifest.json"_s);
        const QByteArray manifest = test::TempDir::read(manifestPath);
        // Three times the limit set below, so the copy breaks off part-way, while the small index
        // would still fit.
        const QString big = dir.write(u"big.md"_s, QByteArray(300000, 'x'));

        DocumentError error = DocumentError::storageUnavailable();
        {
            // The limit holds for the whole process, so it is kept to this block and is gone
            // before the checks and the second import.
            test::FileSizeLimit full(100000);
            QVERIFY(full.isActive());
            QVERIFY(!lib.importFile(big, &error));
        }
        QCOMPARE(int(error.kind()), int(DocumentError::Kind::system));
        QCOMPARE(error.message(),
            u"This file couldn’t be copied into your document library: %1."_s.arg(
                QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(lib.lastError(), std::optional<QString>(error.message()));
        QCOMPARE(lib.documents(), std::vector<Document> { *kept });
        QCOMPARE(test::TempDir::read(manifestPath), manifest);
        QCOMPARE(documentFolders(library(dir)), QStringList { uuidText(kept->id) });
        QCOMPARE(test::TempDir::read(lib.fileURL(*kept)), QByteArray("kept"));
        // With room again the same file imports.
        QVERIFY(lib.importFile(big));
        QCOMPARE(test::TempDir::read(lib.fileURL(lib.documents().front())), QByteArray(300000, 'x'));
    }

    // A library folder that cannot hold folders says the system's reason for that, too.
    void importIntoAFolderThatCannotBeMadeSaysWhy()
    {
        test::TempDir dir;
        // A plain file takes the library's path, so making a folder below it fails with ENOTDIR.
        // No index can be there either, and that counts as an empty library, so the import gets as
        // far as making the folder.
        dir.write(u"library"_s, "a file where the library's folder should be");
        PdfReadingLibrary lib(library(dir), m_clock);
        DocumentError error = DocumentError::storageUnavailable();
        QVERIFY(!lib.importFile(dir.write(u"notes.txt"_s, "notes"), &error));
        QCOMPARE(error.message(),
            u"This file couldn’t be copied into your document library: %1."_s.arg(
                QString::fromLocal8Bit(std::strerror(ENOTDIR))));
        QCOMPARE(test::TempDir::read(library(dir)), QByteArray("a file where the library's folder should be"));
    }

    // The same on a real disk that is full: a small file system made for the test in a private
    // mount namespace, where the system's reason is "No space left on device".
    void importOnARealFullDisk()
    {
        // This test runs twice. The first run has no variable set and starts the second in a child
        // process; the child finds the variable and does the real checks on the disk it names.
        const QByteArray mounted = qgetenv("KAVORI_FULL_DISK");
        if (mounted.isEmpty()) {
            const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
            // Tries the namespaces with a command that does nothing, as some systems do not allow
            // them. The test is then skipped, not failed.
            if (unshare.isEmpty() || QProcess::execute(unshare, { u"-r"_s, u"-m"_s, u"true"_s }) != 0)
                QSKIP("No private mount namespace here to make a full disk in.");
            test::TempDir dir;
            const QString disk = dir.filePath(u"disk"_s);
            QVERIFY(QDir().mkpath(disk));
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"KAVORI_FULL_DISK"_s, disk);
            child.setProcessEnvironment(environment);
            // Puts errors and output into one stream, so the failure message below shows what the
            // child printed.
            child.setProcessChannelMode(QProcess::MergedChannels);
            // This test again, alone, where a 256 KiB file system is mounted on the folder.
            child.start(unshare,
                { u"-r"_s, u"-m"_s, u"sh"_s, u"-c"_s,
                    u"mount -t tmpfs -o size=256k kavori-full \"$0\" || exit 3; exec \"$1\" importOnARealFullDisk"_s,
                    disk, QCoreApplication::applicationFilePath() });
            QVERIFY(child.waitForFinished(60000));
            const QByteArray output = child.readAll();
            if (child.exitCode() == 3)
                QSKIP("A small file system could not be mounted here.");
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
            // The exit code is not enough, because a child that skipped the test would also end
            // with 0.
            QVERIFY2(output.contains("PASS   : TestDocumentLibrary::importOnARealFullDisk()"), output.constData());
            // The checks below belong to the child.
            return;
        }
        const QString disk = QString::fromLocal8Bit(mounted);
        test::TempDir outside; // the files chosen for import live on the ordinary disk
        PdfReadingLibrary lib(QDir(disk).filePath(u"library"_s), m_clock);
        const std::optional<Document> kept = lib.importFile(outside.write(u"kept.txt"_s, "kept"));
        QVERIFY(kept);
        const QString manifestPath = QDir(lib.directory()).filePath(u"manifest.json"_s);
        const QByteArray manifest = test::TempDir::read(manifestPath);

        DocumentError error = DocumentError::storageUnavailable();
        // 1 MiB cannot fit on a disk of 256 KiB, while the 4 bytes of kept.txt and the index did.
        QVERIFY(!lib.importFile(outside.write(u"lecture.md"_s, QByteArray(1024 * 1024, 'm')), &error));
        QCOMPARE(error.message(),
            u"This file couldn’t be copied into your document library: %1."_s.arg(
                QString::fromLocal8Bit(std::strerror(ENOSPC))));
        QCOMPARE(lib.lastError(), std::optional<QString>(error.message()));
        QCOMPARE(lib.documents(), std::vector<Document> { *kept });
        QCOMPARE(test::TempDir::read(manifestPath), manifest);
        QCOMPARE(documentFolders(lib.directory()), QStringList { uuidText(kept->id) });
        // Hidden files are listed too, so a temporary left from the copy or the index would be
        // found.
        QCOMPARE(QDir(lib.directory()).entryList(QDir::Files | QDir::Hidden), QStringList { u"manifest.json"_s });
        PdfReadingLibrary reopened(lib.directory(), m_clock);
        QCOMPARE(reopened.documents(), std::vector<Document> { *kept });
        QCOMPARE(test::TempDir::read(reopened.fileURL(*kept)), QByteArray("kept"));
    }

    // Imports and index saves killed part-way leave folders the index does not list and
    // temporaries of the index; opening the library removes them and nothing it lists.
    void openingRemovesWhatKilledImportsLeft_data()
    {
        QTest::addColumn<QString>("index");
        QTest::newRow("index with two documents") << u"listed"_s;
        QTest::newRow("first import killed: no index yet") << u"none"_s;
        QTest::newRow("unreadable index: nothing touched") << u"unreadable"_s;
    }

    void openingRemovesWhatKilledImportsLeft()
    {
        QFETCH(QString, index);
        test::TempDir dir;
        const QString root = library(dir);
        std::vector<Document> listed;
        {
            PdfReadingLibrary lib(root, m_clock);
            QVERIFY(lib.importFile(dir.write(u"a.pdf"_s, generatedPdf(2))));
            QVERIFY(lib.importFile(dir.write(u"b.md"_s, "# B")));
            listed = lib.documents();
        }
        const QString manifestPath = QDir(root).filePath(u"manifest.json"_s);
        if (index == u"none")
            QVERIFY(QFile::remove(manifestPath));
        if (index == u"unreadable")
            dir.write(u"library/manifest.json"_s, "[{\"id\":");
        // Read after the change above, so for the unreadable row this is the broken text, which
        // has to survive as it is.
        const QByteArray manifest = test::TempDir::read(manifestPath);
        QMap<QString, QByteArray> listedFiles;
        for (const Document& d : listed)
            listedFiles.insert(d.name, test::TempDir::read(QDir(root).filePath(uuidText(d.id) + u'/' + d.name)));

        // What kills leave: a half-copied import, an empty folder, two index temporaries.
        const QString halfCopied = uuidText(newUuid());
        const QString empty = uuidText(newUuid());
        // The folder has a valid id as its name but is not in the index, as after an import that
        // was stopped before the index was saved.
        dir.write(u"library/"_s + halfCopied + u"/lecture.pdf"_s, generatedPdf(3).left(900));
        QVERIFY(QDir().mkpath(QDir(root).filePath(empty)));
        // Two different endings, one of them on an empty file: temporaries are recognised by the
        // part of the name up to "saving-".
        dir.write(u"library/manifest.json.saving-1x2y3z"_s, "[{\"id\"");
        dir.write(u"library/manifest.json.saving-q"_s, {});
        // Not the library's own: other names, a lower-case id, and a link to a folder elsewhere.
        const QString lowerCase = uuidText(newUuid()).toLower();
        // This name would pass for one of the library's folders. It is a link, however, and
        // deleting through it would destroy files outside the library.
        const QString linked = uuidText(newUuid());
        dir.write(u"library/notes/keep.txt"_s, "mine");
        dir.write(u"library/"_s + lowerCase + u"/keep.txt"_s, "mine");
        dir.write(u"library/notes.txt"_s, "mine");
        const QString elsewhere = dir.write(u"elsewhere/keep.txt"_s, "mine");
        QVERIFY(QFile::link(QFileInfo(elsewhere).path(), QDir(root).filePath(linked)));

        PdfReadingLibrary reopened(root, m_clock);
        const QStringList foreign { lowerCase, linked, u"notes"_s };
        QStringList expected = foreign;
        // An unreadable index cannot tell leftovers from documents, so even the half-copied folder
        // and the temporaries must stay.
        if (index == u"unreadable") {
            QVERIFY(!reopened.isReadable());
            expected << halfCopied << empty;
            QVERIFY(QFileInfo::exists(manifestPath + u".saving-1x2y3z"_s));
        } else {
            QVERIFY(!QFileInfo::exists(manifestPath + u".saving-1x2y3z"_s));
            QVERIFY(!QFileInfo::exists(manifestPath + u".saving-q"_s));
        }
        if (index == u"listed")
            QCOMPARE(reopened.documents(), listed);
        // With no index nothing is listed, so the folders of a.pdf and b.md count as leftovers too
        // and are removed. In that row just the three foreign folders remain.
        if (index != u"none") {
            for (const Document& d : listed)
                expected << uuidText(d.id);
            QCOMPARE(test::TempDir::read(manifestPath), manifest);
        }
        // Both lists are sorted the same way here, since the order used by QDir may treat upper
        // and lower case differently.
        expected.sort();
        QStringList found = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        found.sort();
        QCOMPARE(found, expected);
        if (index != u"none") {
            for (const Document& d : listed)
                QCOMPARE(test::TempDir::read(QDir(root).filePath(uuidText(d.id) + u'/' + d.name)), listedFiles[d.name]);
        }
        // The folder behind the link must still have its file, not merely the link its name.
        QCOMPARE(test::TempDir::read(elsewhere), QByteArray("mine"));
        QCOMPARE(test::TempDir::read(QDir(root).filePath(u"notes/keep.txt"_s)), QByteArray("mine"));
        QCOMPARE(test::TempDir::read(QDir(root).filePath(u"notes.txt"_s)), QByteArray("mine"));
    }

    // A disk that fills up while the index is written (a file-size limit stands for it) is
    // reported, and the index on disk stays whole: the next start finds the library as it was.
    void fullDiskKeepsTheIndexWhole_data()
    {
        QTest::addColumn<qint64>("limit");
        // With 0 the first byte fails; with 40 the write breaks off in the middle, which would
        // leave a cut index if the file were written in place.
        QTest::newRow("nothing fits") << qint64(0);
        QTest::newRow("a few bytes fit") << qint64(40);
    }

    void fullDiskKeepsTheIndexWhole()
    {
        QFETCH(qint64, limit);
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const std::optional<Document> doc = lib.importFile(dir.write(u"book.pdf"_s, generatedPdf(5)));
        QVERIFY(doc);
        const QString manifestPath = QDir(library(dir)).filePath(u"manifest.json"_s);
        const QByteArray before = test::TempDir::read(manifestPath);
        // Makes sure that the limit is too small for the index. Otherwise the write would succeed
        // and the test would prove nothing.
        QVERIFY(before.size() > limit);
        {
            test::FileSizeLimit full(limit);
            QVERIFY(full.isActive());
            lib.rememberPage(doc->id, 3);
            // Has to be inside the block, or the write could happen after the limit is lifted.
            lib.finishWrites();
        }
        QVERIFY(lib.lastError());
        QVERIFY(lib.hasUnwrittenPlaces());
        QCOMPARE(test::TempDir::read(manifestPath), before);
        // The failed attempt must not leave its temporary beside the index.
        QCOMPARE(QDir(library(dir)).entryList(QDir::Files | QDir::Hidden), QStringList { u"manifest.json"_s });
        PdfReadingLibrary reopened(library(dir), m_clock);
        QVERIFY(reopened.isReadable());
        // The document as imported, still with page 0: the page 3 that failed to save is not in
        // the index.
        QCOMPARE(reopened.documents(), std::vector<Document> { *doc });
    }

    // The library holds the user's own files: the folders made for it are the owner's alone.
    void libraryFoldersAreOwnerOnly()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const std::optional<Document> doc = lib.importFile(dir.write(u"book.pdf"_s, generatedPdf(1)));
        QVERIFY(doc);
        // The bits for the group and for others. The permissions are masked with them, so the
        // owner's own rights do not matter here.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(library(dir)).permissions() & others, QFile::Permissions());
        // The file's path is cut back to its folder, as the file itself is not what is checked.
        QCOMPARE(QFileInfo(QFileInfo(lib.fileURL(*doc)).path()).permissions() & others, QFile::Permissions());
    }

    void removeDeletesTheEntryAndItsFolder()
    {
        test::TempDir dir;
        PdfReadingLibrary lib(library(dir), m_clock);
        const auto a = lib.importFile(dir.write(u"a.txt"_s, "a"));
        const auto b = lib.importFile(dir.write(u"b.txt"_s, "b"));
        QVERIFY(a && b);
        const QString manifestPath = QDir(library(dir)).filePath(u"manifest.json"_s);
        const QByteArray manifest = test::TempDir::read(manifestPath);

        // An unknown id rewrites the index unchanged and deletes nothing.
        QVERIFY(QFile::remove(manifestPath));
        lib.remove(QUuid::createUuid());
        QCOMPARE(test::TempDir::read(manifestPath), manifest);
        // Both documents are still there after the unknown id.
        QCOMPARE(documentFolders(library(dir)).size(), 2);

        lib.remove(a->id);
        QCOMPARE(lib.documents(), std::vector<Document> { *b });
        // The folder goes with the entry, and the other document's folder stays.
        QCOMPARE(documentFolders(library(dir)), QStringList { uuidText(b->id) });
        PdfReadingLibrary reopened(library(dir), m_clock);
        QCOMPARE(reopened.documents(), std::vector<Document> { *b });
    }

    void cleanNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clean");
        // Storable is stricter than unchanged by cleaning: "." and ".." come out as they went in
        // but are still refused, since they name folders and not files.
        QTest::addColumn<bool>("storable");
        QTest::newRow("plain") << u"Lecture 3.pdf"_s << u"Lecture 3.pdf"_s << true;
        QTest::newRow("control characters") << u"a\u0001b\u007F.txt"_s << u"ab.txt"_s << false;
        // U+202E turns the direction of the text after it, so a name could be shown with a
        // different ending than it has.
        QTest::newRow("bidi override") << u"\u202Etxt.pdf"_s << u"txt.pdf"_s << false;
        QTest::newRow("separators") << u"a/b\\c.md"_s << u"abc.md"_s << false;
        // The no-break space and the line end are trimmed like ordinary spaces.
        QTest::newRow("white space around") << u"\u00A0 notes.md \n"_s << u"notes.md"_s << false;
        QTest::newRow("dot") << u"."_s << u"."_s << false;
        QTest::newRow("dot dot") << u".."_s << u".."_s << false;
        // Dots are refused only as the whole name; at the start of a longer one they do no harm.
        QTest::newRow("dots inside") << u"..x"_s << u"..x"_s << true;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void cleanNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, clean);
        QFETCH(bool, storable);
        QCOMPARE(DocumentLibrary::cleanName(name), clean);
        QCOMPARE(DocumentLibrary::isStorableName(name), storable);
    }

    void supportedExtensions()
    {
        // Compared as a set, so order does not matter. The entries are in lower case and without a
        // dot, yet "notes.MD" is accepted in the import rows, so the case of a file's extension is
        // ignored.
        QCOMPARE(
            DocumentLibrary::supportedExtensions(), (QSet<QString> { u"pdf"_s, u"md"_s, u"markdown"_s, u"txt"_s }));
    }
};

// Provides main() with an application object, which the polling checks and applicationFilePath()
// need. It also reads test names from the command line, which is how importOnARealFullDisk starts
// itself alone.
QTEST_MAIN(TestDocumentLibrary)
#include "TestDocumentLibrary.moc"
