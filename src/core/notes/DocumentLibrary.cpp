#include "DocumentLibrary.h"

#include "core/kit/AtomicFile.h"
#include "core/kit/Clock.h"
#include "core/kit/HeldFileWriter.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/notes/PdfPageCounter.h"
#include "core/platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace kavori {

namespace {

QString manifestName()
{
    return QStringLiteral("manifest.json");
}

// Strict decoding: any invalid or incomplete sequence fails.
std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, const QByteArray& data)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

constexpr qint64 copyBlockBytes = 1024 * 1024;

// Why a copy into the library failed; the system's reason, such as a full disk.
struct CopyFailure {
    bool sourceUnreadable = false; // else the library's side failed
    QString reason;
};

// Copies source to a new file at destination, at most limit + 1 bytes (enough to tell a source
// that grew past its limit), and syncs it to disk so a listed document is whole after a power
// cut. QFile::copy is not used: it reports a full disk as a failure to write "a block".
std::optional<CopyFailure> copyInto(const QString& source, const QString& destination, qint64 limit)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return CopyFailure { true, in.errorString() };
    QFile out(destination);
    if (!out.open(
            QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner))
        return CopyFailure { false, out.errorString() };
    qint64 copied = 0;
    while (copied <= limit) {
        const QByteArray block = in.read(std::min(copyBlockBytes, limit + 1 - copied));
        if (block.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                return CopyFailure { true, in.errorString() };
            break;
        }
        for (qsizetype done = 0; done < block.size();) {
            const qint64 n = out.write(block.constData() + done, block.size() - done);
            if (n <= 0)
                return CopyFailure { false, out.errorString() };
            done += qsizetype(n);
        }
        copied += block.size();
    }
    if (::fsync(out.handle()) != 0)
        return CopyFailure { false, QString::fromLocal8Bit(std::strerror(errno)) };
    out.close();
    if (out.error() != QFileDevice::NoError)
        return CopyFailure { false, out.errorString() };
    return std::nullopt;
}

} // namespace

const QSet<QString>& DocumentLibrary::supportedExtensions()
{
    static const QSet<QString> extensions { QStringLiteral("pdf"), QStringLiteral("md"), QStringLiteral("markdown"),
        QStringLiteral("txt") };
    return extensions;
}

QString DocumentLibrary::defaultDirectory()
{
    return dataFolder::filePath(u"documents");
}

QString DocumentLibrary::cleanName(const QString& name)
{
    QString clean;
    clean.reserve(name.size());
    for (char32_t c : QStringView(name).toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || c == U'/' || c == U'\\')
            continue;
        clean.append(QString::fromUcs4(&c, 1));
    }
    return text::trimmed(clean);
}

bool DocumentLibrary::isStorableName(const QString& name)
{
    // "." and ".." would name the document's folder or the library itself.
    return !name.isEmpty() && name != u"." && name != u".." && name == cleanName(name);
}

DocumentLibrary::DocumentLibrary(const QString& directory, QObject* parent)
    : DocumentLibrary(directory, Clock::system(), parent)
{
}

DocumentLibrary::DocumentLibrary(const QString& directory, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_directory(directory.isEmpty() ? defaultDirectory() : directory)
{
    m_index = std::make_unique<HeldFileWriter>(
        manifestPath(), m_clock, placeRest, [directory = m_directory](const QString& path, const QByteArray& bytes) {
            return writeIndex(directory, path, bytes);
        });
    connect(m_index.get(), &HeldFileWriter::written, this, [this](const QString& error) {
        if (!error.isEmpty())
            setLastError(error);
    });
    open();
}

DocumentLibrary::~DocumentLibrary()
{
    finishWrites();
}

void DocumentLibrary::open()
{
    const QString path = manifestPath();
    if (!QFileInfo::exists(path)) {
        removeLeftovers();
        return;
    }
    const auto unreadable = [this] {
        setReadable(false);
        setLastError(DocumentError::storageUnavailable().message());
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    const std::optional<std::vector<Document>> list = json::decode<std::vector<Document>>(file.readAll());
    if (!list)
        return unreadable();
    QSet<QUuid> ids;
    for (const Document& document : *list) {
        if (ids.contains(document.id) || !isStorableName(document.name))
            return unreadable();
        ids.insert(document.id);
    }
    setDocuments(*list);
    removeLeftovers();
}

void DocumentLibrary::removeLeftovers()
{
    // A save of the index killed part-way leaves its temporary; the index itself is whole.
    AtomicFile::removeStaleTemporaries(manifestPath());
    // An import killed before the index listed it leaves its folder, whole or half copied.
    // Only folders named as the library names them are looked at; links are never followed.
    QSet<QUuid> listed;
    for (const Document& document : m_documents)
        listed.insert(document.id);
    const QDir folder(m_directory);
    const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    for (const QString& name : names) {
        const std::optional<QUuid> id = parseUuid(name);
        if (id && uuidText(*id) == name && !listed.contains(*id))
            QDir(folder.filePath(name)).removeRecursively();
    }
}

QString DocumentLibrary::folderPath(const QUuid& id) const
{
    return QDir(m_directory).filePath(uuidText(id));
}

QString DocumentLibrary::manifestPath() const
{
    return QDir(m_directory).filePath(manifestName());
}

QString DocumentLibrary::fileURL(const Document& document) const
{
    const QString name = cleanName(document.name);
    if (!isStorableName(name))
        return {};
    return QDir(folderPath(document.id)).filePath(name);
}

std::optional<Document> DocumentLibrary::importFile(const QString& path, DocumentError* error)
{
    const auto fail = [&](const DocumentError& e) -> std::optional<Document> {
        setLastError(e.message());
        if (error)
            *error = e;
        return std::nullopt;
    };
    if (!m_isReadable)
        return fail(DocumentError::storageUnavailable());
    setLastError(std::nullopt);

    const QFileInfo source(path);
    const QString name = cleanName(source.fileName());
    const std::optional<DocumentKind> kind = documentKind::forExtension(source.suffix());
    if (!isStorableName(name) || !kind)
        return fail(DocumentError::unsupportedFormat());

    // A link could point anywhere, so only a regular file itself is imported.
    if (source.isSymLink() || !source.exists() || !source.isFile() || source.size() < 1)
        return fail(DocumentError::unreadableFile());
    const bool isPDF = *kind == DocumentKind::pdf;
    const qint64 limit = isPDF ? maxPDFBytes : maxTextBytes;
    const qint64 limitMB = isPDF ? 100 : 5;
    if (source.size() > limit)
        return fail(DocumentError::fileTooLarge(limitMB));

    const QUuid id = newUuid();
    const QString folder = folderPath(id);
    const auto discard = [&](const DocumentError& e) {
        QDir(folder).removeRecursively(); // a folder that stays is only wasted space
        return fail(e);
    };
    // The library's side failing (a full disk, no permission) is said as the system says it: the
    // file the user chose is fine.
    const auto notStored = [&](QString reason) {
        while (reason.endsWith(u'.'))
            reason.chop(1);
        return discard(
            DocumentError::system(tr("This file couldn’t be copied into your document library: %1.").arg(reason)));
    };
    errno = 0;
    if (!AtomicFile::makeOwnerOnlyFolder(folder)) {
        const int code = errno;
        return notStored(code ? QString::fromLocal8Bit(std::strerror(code)) : tr("its folder couldn’t be created"));
    }
    const QString copy = QDir(folder).filePath(name);
    if (const std::optional<CopyFailure> failure = copyInto(path, copy, limit)) {
        if (failure->sourceUnreadable)
            return discard(DocumentError::unreadableFile());
        return notStored(failure->reason);
    }

    // The source may have changed between the checks and the copy.
    const QFileInfo copied(copy);
    if (!copied.exists() || copied.size() < 1)
        return discard(DocumentError::unreadableFile());
    if (copied.size() > limit)
        return discard(DocumentError::fileTooLarge(limitMB));

    std::optional<qint64> pageCount;
    if (isPDF) {
        pageCount = m_pdfPages ? m_pdfPages->pageCount(copy) : std::nullopt;
        if (!pageCount || *pageCount < 1)
            return discard(DocumentError::unreadableFile());
    } else {
        DocumentError textError = DocumentError::unreadableFile();
        if (!readText(copy, &textError))
            return discard(
                textError.kind() == DocumentError::Kind::system ? DocumentError::unreadableFile() : textError);
    }

    Document document { id, name, *kind, copied.size(), m_clock.now(), pageCount, 0 };
    std::vector<Document> list;
    list.reserve(m_documents.size() + 1);
    list.push_back(document);
    list.insert(list.end(), m_documents.begin(), m_documents.end());
    if (const std::optional<DocumentError> failure = commit(list))
        return notStored(failure->message());
    return document;
}

std::optional<QString> DocumentLibrary::loadText(const Document& document, DocumentError* error) const
{
    const QString path = fileURL(document);
    if (path.isEmpty()) {
        if (error)
            *error = DocumentError::unreadableFile();
        return std::nullopt;
    }
    return readText(path, error);
}

void DocumentLibrary::rememberPage(const QUuid& id, qint64 page)
{
    const auto it = std::find_if(m_documents.begin(), m_documents.end(), [&](const Document& d) { return d.id == id; });
    if (it == m_documents.end() || !m_isReadable)
        return;
    const qint64 highest = std::max<qint64>(it->pageCount.value_or(1) - 1, 0);
    const qint64 clamped = page < 0 ? 0 : std::min(page, highest);
    if (clamped == it->lastPage)
        return;
    std::vector<Document> list = m_documents;
    list[size_t(it - m_documents.begin())].lastPage = clamped;
    QString encodeError;
    const std::optional<QByteArray> bytes = json::encode(list, &encodeError);
    if (!bytes) {
        setLastError(encodeError);
        return;
    }
    // The list has the place at once, so the document opens there again even before the index
    // is written; the index waits for the pages to rest and is written off the main thread.
    setDocuments(list);
    m_index->hold(*bytes);
}

void DocumentLibrary::storeHeldPlaces()
{
    m_index->release();
}

void DocumentLibrary::finishWrites()
{
    m_index->finish();
}

bool DocumentLibrary::hasUnwrittenPlaces() const
{
    return m_index->hasUnwritten();
}

void DocumentLibrary::setIndexWriteForTesting(IndexWrite write)
{
    m_index->setWriteForTesting(std::move(write));
}

void DocumentLibrary::remove(const QUuid& id)
{
    if (!m_isReadable)
        return;
    std::vector<Document> list;
    list.reserve(m_documents.size());
    std::copy_if(m_documents.begin(), m_documents.end(), std::back_inserter(list),
        [&](const Document& d) { return d.id != id; });
    if (const std::optional<DocumentError> failure = commit(list)) {
        setLastError(failure->message());
        return;
    }
    QDir folder(folderPath(id));
    if (folder.exists())
        folder.removeRecursively(); // what cannot be deleted stays on disk, unlisted
}

std::optional<DocumentError> DocumentLibrary::commit(const std::vector<Document>& documents)
{
    if (!m_isReadable)
        return DocumentError::storageUnavailable();
    QString encodeError;
    const std::optional<QByteArray> bytes = json::encode(documents, &encodeError);
    if (!bytes)
        return DocumentError::system(encodeError);
    // After any write of a reading place under way, and in place of the places held: the list
    // written holds them.
    if (const std::optional<QString> failure = m_index->writeNow(*bytes))
        return DocumentError::system(*failure);
    setDocuments(documents);
    return std::nullopt;
}

std::optional<QString> DocumentLibrary::writeIndex(
    const QString& directory, const QString& path, const QByteArray& bytes)
{
    if (!AtomicFile::makeOwnerOnlyFolder(directory))
        return tr("The folder “%1” couldn’t be created.").arg(QDir::toNativeSeparators(directory));
    // Checked on disk to the last byte before it replaces the old index: a cut-off index would
    // leave the library empty and read-only at the next start.
    return AtomicFile::write(path, { bytes });
}

std::optional<QString> DocumentLibrary::readText(const QString& path, DocumentError* error)
{
    const auto fail = [&](const DocumentError& e) -> std::optional<QString> {
        if (error)
            *error = e;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists() || info.size() < 1)
        return fail(DocumentError::unreadableFile());
    if (info.size() > maxTextBytes)
        return fail(DocumentError::fileTooLarge(5));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(DocumentError::system(file.errorString()));
    // One byte more than allowed is enough to tell a file that grew since the size check.
    const QByteArray data = file.read(maxTextBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(DocumentError::system(file.errorString()));
    if (data.size() > maxTextBytes)
        return fail(DocumentError::fileTooLarge(5));

    if (std::optional<QString> text = decodeStrictly(QStringConverter::Utf8, data))
        return text;
    const bool littleEndian = data.startsWith("\xFF\xFE");
    if (littleEndian || data.startsWith("\xFE\xFF")) {
        // Odd bytes cannot be UTF-16.
        if (data.size() % 2 == 0) {
            if (std::optional<QString> text
                = decodeStrictly(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, data))
                return text;
        }
    }
    return fail(DocumentError::unreadableFile());
}

void DocumentLibrary::setDocuments(const std::vector<Document>& documents)
{
    if (m_documents == documents)
        return;
    m_documents = documents;
    Q_EMIT documentsChanged();
}

void DocumentLibrary::setLastError(const std::optional<QString>& message)
{
    if (m_lastError == message)
        return;
    m_lastError = message;
    Q_EMIT lastErrorChanged();
}

void DocumentLibrary::setReadable(bool readable)
{
    if (m_isReadable == readable)
        return;
    m_isReadable = readable;
    Q_EMIT isReadableChanged();
}

} // namespace kavori
