/*
 * Keeps imported documents on disk, each copy in a folder named after its id, with a manifest that
 * lists them, newest import first. The manifest is read once on construction. Import, page
 * position and removal each build a changed list and hand it to commit, which writes the manifest
 * before it replaces the list in memory. If the manifest can't be read, the library is marked
 * unreadable and commit refuses to run, so the file on disk is not overwritten. Failures reach the
 * user interface through the last error message.
 */
#include "MacDocumentLibrary.h"

#include "kit/Clock.h"
#include "kit/Text.h"
#include "kit/Uuid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace kavori {

namespace {

QString manifestName()
{
    return QStringLiteral("manifest.json");
}

// Strict decoding: any invalid or incomplete sequence fails.
std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, const QByteArray& data)
{
    // Stateless turns a sequence cut off at the end of the data into an error instead of keeping
    // it for a next call.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    // decode returns a lazy object and the conversion to QString runs it, so hasError can only be
    // asked afterwards.
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

const QSet<QString>& MacDocumentLibrary::supportedExtensions()
{
    static const QSet<QString> extensions{QStringLiteral("pdf"), QStringLiteral("md"), QStringLiteral("markdown"),
                                          QStringLiteral("txt")};
    return extensions;
}

QString MacDocumentLibrary::defaultDirectory()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return QDir(QDir::tempPath()).filePath(QStringLiteral("KavoriMac-documents"));
    return QDir(data).filePath(QStringLiteral("KavoriMac/documents"));
}

QString MacDocumentLibrary::cleanName(const QString& name)
{
    QString clean;
    clean.reserve(name.size());
    // Whole code points are needed here: going by UTF-16 units would miss control and format
    // characters written as surrogate pairs.
    for (char32_t c : QStringView(name).toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || c == U'/' || c == U'\\')
            continue;
        clean.append(QString::fromUcs4(&c, 1));
    }
    // Trimming comes last because a dropped character can expose a space: "/ a.txt" first becomes
    // " a.txt", then "a.txt".
    return text::trimmed(clean);
}

bool MacDocumentLibrary::isStorableName(const QString& name)
{
    // "." and ".." would name the document's folder or the library itself.
    return !name.isEmpty() && name != u"." && name != u".." && name == cleanName(name);
}

MacDocumentLibrary::MacDocumentLibrary(const QString& directory, QObject* parent)
    : MacDocumentLibrary(directory, Clock::system(), parent)
{
}

MacDocumentLibrary::MacDocumentLibrary(const QString& directory, Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_directory(directory.isEmpty() ? defaultDirectory() : directory)
{
    // Signals emitted in here come before a caller can connect, so the state after construction
    // has to be read from the object.
    open();
}

void MacDocumentLibrary::open()
{
    const QString path = manifestPath();
    // No manifest means a new library: it stays empty and usable without an error, and the first
    // commit creates the file.
    if (!QFileInfo::exists(path))
        return;
    const auto unreadable = [this] {
        setReadable(false);
        setLastError(MacDocumentError::storageUnavailable().message());
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    const std::optional<std::vector<MacDocument>> list = json::decode<std::vector<MacDocument>>(file.readAll());
    if (!list)
        return unreadable();
    // One bad entry rejects the whole manifest. Two equal ids would share a folder, and the name
    // becomes part of a path; merely skipping such an entry would erase it from the manifest at
    // the next commit.
    QSet<QUuid> ids;
    for (const MacDocument& document : *list) {
        if (ids.contains(document.id) || !isStorableName(document.name))
            return unreadable();
        ids.insert(document.id);
    }
    setDocuments(*list);
}

QString MacDocumentLibrary::folderPath(const QUuid& id) const
{
    return QDir(m_directory).filePath(uuidText(id));
}

QString MacDocumentLibrary::manifestPath() const
{
    return QDir(m_directory).filePath(manifestName());
}

// Returns a file system path, not a URL, and an empty string when cleaning leaves no storable
// name; callers have to test for that.
QString MacDocumentLibrary::fileURL(const MacDocument& document) const
{
    const QString name = cleanName(document.name);
    if (!isStorableName(name))
        return {};
    return QDir(folderPath(document.id)).filePath(name);
}

// The source is checked before anything is written, then copied, then the copy itself is checked,
// and only then is it listed. Each failure sets the last error and, when given, the caller's error
// object.
std::optional<MacDocument> MacDocumentLibrary::importFile(const QString& path, MacDocumentError* error)
{
    const auto fail = [&](const MacDocumentError& e) -> std::optional<MacDocument> {
        setLastError(e.message());
        if (error)
            *error = e;
        return std::nullopt;
    };
    if (!m_isReadable)
        return fail(MacDocumentError::storageUnavailable());
    setLastError(std::nullopt);

    const QFileInfo source(path);
    const QString name = cleanName(source.fileName());
    // The text after the last dot decides the kind: "plan.v2.md" is markdown, and a name without a
    // dot is refused.
    const std::optional<MacDocumentKind> kind = documentKind::forExtension(source.suffix());
    if (!isStorableName(name) || !kind)
        return fail(MacDocumentError::unsupportedFormat());

    // A link could point anywhere, so only a regular file itself is imported.
    if (source.isSymLink() || !source.exists() || !source.isFile() || source.size() < 1)
        return fail(MacDocumentError::unreadableFile());
    const bool isPDF = *kind == MacDocumentKind::pdf;
    const qint64 limit = isPDF ? maxPDFBytes : maxTextBytes;
    // This figure only goes into the error and isn't derived from the byte limit, so the two must
    // be changed together; readText repeats the 5.
    const qint64 limitMB = isPDF ? 100 : 5;
    if (source.size() > limit)
        return fail(MacDocumentError::fileTooLarge(limitMB));

    // A fresh id for each import gives the copy a folder of its own, so importing the same file
    // twice makes two independent entries.
    const QUuid id = newUuid();
    const QString folder = folderPath(id);
    // Once the folder may exist, failures have to leave through discard rather than fail, or the
    // partial copy would stay behind.
    const auto discard = [&](const MacDocumentError& e) {
        QDir(folder).removeRecursively(); // a folder that stays is only wasted space
        return fail(e);
    };
    if (!QDir().mkpath(folder))
        return discard(MacDocumentError::unreadableFile());
    const QString copy = QDir(folder).filePath(name);
    if (!QFile::copy(path, copy))
        return discard(MacDocumentError::unreadableFile());

    // The source may have changed between the checks and the copy.
    const QFileInfo copied(copy);
    if (!copied.exists() || copied.size() < 1)
        return discard(MacDocumentError::unreadableFile());
    if (copied.size() > limit)
        return discard(MacDocumentError::fileTooLarge(limitMB));

    std::optional<qint64> pageCount;
    if (isPDF) {
        QPdfDocument pdf;
        const QPdfDocument::Error loaded = pdf.load(copy);
        // A password-protected PDF does not load without its password.
        if (loaded != QPdfDocument::Error::None || pdf.status() != QPdfDocument::Status::Ready || pdf.pageCount() < 1)
            return discard(MacDocumentError::unreadableFile());
        pageCount = pdf.pageCount();
    } else {
        // The text is decoded only to prove that it can be, and the result is dropped. A system
        // error is reported as an unreadable file, while too large keeps its own message.
        MacDocumentError textError = MacDocumentError::unreadableFile();
        if (!readText(copy, &textError))
            return discard(textError.kind() == MacDocumentError::Kind::system ? MacDocumentError::unreadableFile()
                                                                              : textError);
    }

    // The size is that of the copy, not of the source. Text has no page count, and reading starts
    // at page 0.
    MacDocument document{id, name, *kind, copied.size(), m_clock.now(), pageCount, 0};
    std::vector<MacDocument> list;
    list.reserve(m_documents.size() + 1);
    list.push_back(document);
    list.insert(list.end(), m_documents.begin(), m_documents.end());
    // The copy is complete before it is listed, so an interruption in between leaves an unlisted
    // folder rather than an entry without its file.
    if (commit(list))
        return discard(MacDocumentError::unreadableFile());
    return document;
}

std::optional<QString> MacDocumentLibrary::loadText(const MacDocument& document, MacDocumentError* error) const
{
    const QString path = fileURL(document);
    if (path.isEmpty()) {
        if (error)
            *error = MacDocumentError::unreadableFile();
        return std::nullopt;
    }
    return readText(path, error);
}

void MacDocumentLibrary::rememberPage(const QUuid& id, qint64 page)
{
    const auto it = std::find_if(m_documents.begin(), m_documents.end(),
                                 [&](const MacDocument& d) { return d.id == id; });
    if (it == m_documents.end())
        return;
    // Pages count from 0. With 12 pages the highest is 11, so 40 becomes 11 and -3 becomes 0; a
    // document without a page count stays at 0.
    const qint64 highest = std::max<qint64>(it->pageCount.value_or(1) - 1, 0);
    const qint64 clamped = page < 0 ? 0 : std::min(page, highest);
    if (clamped == it->lastPage)
        return;
    // Working on a copy leaves the old position in place when the commit fails.
    std::vector<MacDocument> list = m_documents;
    list[size_t(it - m_documents.begin())].lastPage = clamped;
    if (const std::optional<MacDocumentError> failure = commit(list))
        setLastError(failure->message());
}

void MacDocumentLibrary::remove(const QUuid& id)
{
    if (!m_isReadable)
        return;
    std::vector<MacDocument> list;
    list.reserve(m_documents.size());
    std::copy_if(m_documents.begin(), m_documents.end(), std::back_inserter(list),
                 [&](const MacDocument& d) { return d.id != id; });
    // The manifest goes first: if deleting fails afterwards, a stray folder remains, whereas the
    // other order could leave an entry whose file is gone.
    if (const std::optional<MacDocumentError> failure = commit(list)) {
        setLastError(failure->message());
        return;
    }
    QDir folder(folderPath(id));
    if (folder.exists())
        folder.removeRecursively(); // what cannot be deleted stays on disk, unlisted
}

// A returned value is the failure, and nullopt means success. On failure the list in memory stays
// as it was.
std::optional<MacDocumentError> MacDocumentLibrary::commit(const std::vector<MacDocument>& documents)
{
    if (!m_isReadable)
        return MacDocumentError::storageUnavailable();
    if (!QDir().mkpath(m_directory))
        return MacDocumentError::system(tr("The folder “%1” couldn’t be created.").arg(QDir::toNativeSeparators(m_directory)));
    QString encodeError;
    const std::optional<QByteArray> bytes = json::encode(documents, &encodeError);
    if (!bytes)
        return MacDocumentError::system(encodeError);
    // QSaveFile writes to a temporary file and replaces the manifest only in its commit, so a
    // failed write leaves the previous manifest intact.
    QSaveFile file(manifestPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        return MacDocumentError::system(file.errorString());
    setDocuments(documents);
    return std::nullopt;
}

std::optional<QString> MacDocumentLibrary::readText(const QString& path, MacDocumentError* error)
{
    const auto fail = [&](const MacDocumentError& e) -> std::optional<QString> {
        if (error)
            *error = e;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists() || info.size() < 1)
        return fail(MacDocumentError::unreadableFile());
    if (info.size() > maxTextBytes)
        return fail(MacDocumentError::fileTooLarge(5));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(MacDocumentError::system(file.errorString()));
    // One byte more than allowed is enough to tell a file that grew since the size check.
    const QByteArray data = file.read(maxTextBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(MacDocumentError::system(file.errorString()));
    if (data.size() > maxTextBytes)
        return fail(MacDocumentError::fileTooLarge(5));

    // UTF-8 is tried first. The bytes FF and FE never occur in valid UTF-8, so text with a UTF-16
    // byte order mark fails here and reaches the second attempt, where the mark picks the byte
    // order.
    if (std::optional<QString> text = decodeStrictly(QStringConverter::Utf8, data))
        return text;
    const bool littleEndian = data.startsWith("\xFF\xFE");
    if (littleEndian || data.startsWith("\xFE\xFF")) {
        // Odd bytes cannot be UTF-16.
        if (data.size() % 2 == 0) {
            if (std::optional<QString> text =
                    decodeStrictly(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, data))
                return text;
        }
    }
    return fail(MacDocumentError::unreadableFile());
}

void MacDocumentLibrary::setDocuments(const std::vector<MacDocument>& documents)
{
    // An equal list emits nothing; otherwise the signal follows the assignment, so listeners
    // already see the new list.
    if (m_documents == documents)
        return;
    m_documents = documents;
    Q_EMIT documentsChanged();
}

void MacDocumentLibrary::setLastError(const std::optional<QString>& message)
{
    if (m_lastError == message)
        return;
    m_lastError = message;
    Q_EMIT lastErrorChanged();
}

void MacDocumentLibrary::setReadable(bool readable)
{
    if (m_isReadable == readable)
        return;
    m_isReadable = readable;
    Q_EMIT isReadableChanged();
}

} // namespace kavori
