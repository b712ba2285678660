#include "Workspace.h"

#include "workspace/SampleWorkspace.h"

#include "kit/AtomicFile.h"
#include "kit/DayKey.h"
#include "kit/Json.h"
#include "kit/Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <cmath>
#include <limits>
#include <typeinfo>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcWorkspace, "kavori.workspace")

namespace kavori {

namespace {

// Walks every field of a record through its field list and replaces numbers JSON cannot carry:
// NaN becomes 0, an infinity the largest finite number of its sign.
struct FiniteRepair {
    static constexpr bool reading = false;

    template <class T> void operator()(const char*, T& field) { repair(field); }
    template <class T, class F> void orElse(const char*, T& field, F) { repair(field); }

    static void repair(double& v)
    {
        if (std::isnan(v))
            v = 0;
        else if (std::isinf(v))
            v = v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    }
    static void repair(Instant& v) { repair(v.seconds); }
    template <class T> static void repair(std::optional<T>& v)
    {
        if (v)
            repair(*v);
    }
    template <class T> static void repair(std::vector<T>& list)
    {
        for (T& item : list)
            repair(item);
    }
    template <class T> static void repair(T& record)
    {
        if constexpr (requires(FiniteRepair & io) { T::fields(io, record); }) {
            FiniteRepair io;
            T::fields(io, record);
        }
        // Anything else (texts, whole numbers, flags, ids, maps of whole numbers) is always finite.
    }
};

// Writes the snapshot's fields like json::ObjectWriter, except that lists and notebooks are not
// copied into the output: each is left as a splice of its own encoding, taken from the previous
// save when it has not changed since (an equal value encodes to the same bytes).
class SnapshotWriter {
public:
    static constexpr bool reading = false;
    using Cache = QHash<QString, Workspace::EncodedNotebook>;
    using Lists = std::map<std::string_view, Workspace::EncodedList>;

    SnapshotWriter(json::Writer& w, QByteArray& out, Cache& previous, Cache& next, Lists& lists,
        std::vector<Workspace::Splice>& splices)
        : m_w(w)
        , m_out(out)
        , m_fields(w)
        , m_previous(previous)
        , m_next(next)
        , m_lists(lists)
        , m_splices(splices)
    {
    }

    template <class T> void operator()(const char* key, const std::vector<T>& list)
    {
        m_w.key(QLatin1StringView(key));
        Workspace::EncodedList& cached = m_lists[key];
        if (cached.type == &typeid(list) && *static_cast<const std::vector<T>*>(cached.value.get()) == list) {
            m_splices.push_back({ m_out.size(), cached.json });
            return;
        }
        std::optional<QByteArray> bytes = encodePiece(list, std::move(cached.json));
        if (!bytes) {
            cached = {};
            return;
        }
        m_splices.push_back({ m_out.size(), *bytes });
        cached = { std::make_shared<const std::vector<T>>(list), &typeid(list), std::move(*bytes) };
    }

    template <class T> void operator()(const char* key, const T& field) { m_fields(key, field); }
    template <class T, class F> void orElse(const char* key, const T& field, F fallback)
    {
        m_fields.orElse(key, field, fallback);
    }

    void operator()(const char* key, const std::vector<Notebook>& notebooks)
    {
        m_w.key(QLatin1StringView(key));
        m_w.beginArray();
        for (const Notebook& notebook : notebooks) {
            m_w.element();
            auto cached = m_previous.find(notebook.id);
            if (cached != m_previous.end() && cached->notebook == notebook) {
                m_splices.push_back({ m_out.size(), cached->json });
                m_next.insert(notebook.id, std::move(*cached));
                m_previous.erase(cached);
                continue;
            }
            QByteArray previous;
            if (cached != m_previous.end()) {
                previous = std::move(cached->json);
                m_previous.erase(cached); // a second notebook with this id must not splice it
            }
            std::optional<QByteArray> bytes = encodePiece(notebook, std::move(previous));
            if (!bytes)
                continue;
            m_splices.push_back({ m_out.size(), *bytes });
            m_next.insert(notebook.id, { notebook, std::move(*bytes) });
        }
        m_w.endArray();
    }

private:
    // Encodes into the buffer of the value's previous encoding when there is one: its memory is
    // already in use, where a new buffer for a large piece costs copies and page faults to grow.
    template <class T> std::optional<QByteArray> encodePiece(const T& value, QByteArray&& previous)
    {
        const qsizetype expected = previous.size() + previous.size() / 8;
        QByteArray bytes = std::move(previous);
        bytes.resize(0); // keeps the room unless shared
        bytes.reserve(expected);
        json::Writer w(bytes);
        json::writeJson(w, value);
        if (w.failed()) {
            m_w.fail(w.error());
            return std::nullopt;
        }
        return bytes;
    }

    json::Writer& m_w;
    QByteArray& m_out;
    json::ObjectWriter m_fields;
    Cache& m_previous;
    Cache& m_next;
    Lists& m_lists;
    std::vector<Workspace::Splice>& m_splices;
};

// The top-level lists read apart from the rest of the file: together most of a large workspace.
std::vector<QLatin1StringView> heavyKeys()
{
    return { QLatin1StringView("notebooks"), QLatin1StringView("trashedNotebooks"), QLatin1StringView("records") };
}

// The first open task of the Today list: stored order, no due day or one not later than today.
std::optional<QUuid> firstOpenTodayTask(const std::vector<FocusTask>& tasks, const QString& today)
{
    for (const FocusTask& task : tasks) {
        if (task.completed)
            continue;
        if (!task.dueDate || *task.dueDate <= today)
            return task.id;
    }
    return std::nullopt;
}

// The setters compare before they store, so an unchanged value notifies nobody.
template <class T, class Signal> void assignIfChanged(Workspace* self, T& member, T value, Signal signal)
{
    if (member == value)
        return;
    member = std::move(value);
    Q_EMIT(self->*signal)();
}

// Calls visit with each piece of the file's bytes in order (false from visit stops); false when
// it was stopped.
template <class Visit> bool forEachPiece(const QByteArray& text, const std::vector<Workspace::Splice>& splices,
    Visit&& visit)
{
    qsizetype at = 0;
    for (const Workspace::Splice& splice : splices) {
        if (!visit(QByteArrayView(text).sliced(at, splice.offset - at)) || !visit(QByteArrayView(splice.bytes)))
            return false;
        at = splice.offset;
    }
    return visit(QByteArrayView(text).sliced(at));
}

// Pieces taken from the same cache share their buffers: equal without reading a byte.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
}


} // namespace

Workspace::Workspace(std::optional<QString> storageURL, Clock& clock, QObject* parent)
    : Workspace(std::move(storageURL), Loading::whole, clock, parent)
{
}

Workspace::Workspace(std::optional<QString> storageURL, Loading loading, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_storageURL(std::move(storageURL))
{
    // A save killed part-way leaves its temporary file behind; the file itself is whole.
    if (m_storageURL)
        AtomicFile::removeStaleTemporaries(*m_storageURL);
    loadFromStorage(loading);
    initialiseRuntimeFromData();
}

Workspace::Workspace(WorkspaceSnapshot initial, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_data(std::move(initial))
{
    repairNonFiniteNumbers(m_data);
    initialiseRuntimeFromData();
}

std::unique_ptr<Workspace> Workspace::makeSample(Clock& clock, QObject* parent)
{
    auto workspace = std::make_unique<Workspace>(makeSampleSnapshot(clock.now()), clock, parent);
    workspace->setCompletedRoundsToday(1);
    return workspace;
}

Workspace::~Workspace()
{
    if (m_tickTask)
        m_clock.cancel(*m_tickTask);
    // The reader owns nothing of this object, but the process must not end under it.
    if (m_loader)
        m_loader->wait();
}

std::optional<QString> Workspace::defaultStorageURL()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return std::nullopt;
    const QString folder = QDir(base).filePath(QStringLiteral("KavoriMac"));
    // Owner-only: it holds the user's whole workspace. A failure shows later as a failed read
    // (default snapshot) and failed saves.
    AtomicFile::makeOwnerOnlyFolder(folder);
    return QDir(folder).filePath(QStringLiteral("workspace.json"));
}

void Workspace::loadFromStorage(Loading loading)
{
    if (!m_storageURL)
        return;
    adoptRead(readFile(*m_storageURL, loading));
}

Workspace::FileRead Workspace::readFile(const QString& path, Loading loading)
{
    FileRead read;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return read; // first launch: the first persist creates the file

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcWorkspace) << "cannot read the workspace file, starting empty:" << path << file.errorString();
        read.damaged = true;
        return read;
    }
    // Files written by this version keep their heavy lists last: a quick start reads only what
    // comes before them, and finishLoading() reads the whole file.
    if (loading == Loading::heavyPartsLater) {
        if (std::optional<WorkspaceSnapshot> leading = readLeadingMembers(file)) {
            read.snapshot = std::move(*leading);
            read.headOnly = true;
            return read;
        }
        file.seek(0);
    }
    const FileStamp stamp = stampOf(path);
    // Room past the end lets the parser read the text where it lies instead of copying it.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::max<qint64>(file.size(), 0)) + 64);
    bytes.resize(qsizetype(std::max<qint64>(file.size(), 0)));
    const qint64 got = file.read(bytes.data(), bytes.size());
    if (got >= 0) {
        bytes.resize(qsizetype(got));
        bytes.append(file.readAll()); // a file that grew meanwhile is read to its end
    }
    if (got < 0 || file.error() != QFileDevice::NoError) {
        qCWarning(lcWorkspace) << "cannot read the workspace file, starting empty:" << path << file.errorString();
        read.damaged = true;
        return read;
    }
    QString error;
    std::optional<WorkspaceSnapshot> decoded;
    if (std::optional<json::SplitText> split = json::splitArrays(bytes, heavyKeys())) {
        decoded = json::decodeText<WorkspaceSnapshot>(split->head, &error);
        if (decoded && !readHeavyParts(bytes, split->arrays, *decoded, &error))
            decoded.reset();
    } else {
        // Not shaped like a workspace: the whole text read at once says best what is wrong.
        decoded = json::decodeText<WorkspaceSnapshot>(bytes, &error);
    }
    if (!decoded) {
        qCWarning(lcWorkspace) << "the workspace file is not a valid workspace, starting empty:" << path << error;
        read.damaged = true;
        return read;
    }
    // Encoded once here, so the first save finds every piece ready; when the encoding is the
    // file's text, an unchanged snapshot is never written back. The text itself is let go.
    if (loading == Loading::inBackground) {
        // Assigned rather than emplaced: clang sees the nested type as not default-constructible
        // from inside the class that declares it.
        read.encoding = Encoding {};
        Encoding& encoding = *read.encoding;
        std::optional<EncodedSnapshot> encoded = encode(*decoded, encoding, bytes.size(), nullptr);
        bool same = encoded.has_value();
        if (same) {
            qsizetype at = 0;
            same = forEachPiece(encoded->text, encoded->splices, [&](QByteArrayView piece) {
                const bool equal = at + piece.size() <= bytes.size() && QByteArrayView(bytes).sliced(at, piece.size()) == piece;
                at += piece.size();
                return equal;
            }) && at == bytes.size();
        }
        if (same) {
            encoding.lastWritten = std::move(encoded);
            encoding.lastWrittenStamp = stamp;
        }
    }
    read.snapshot = std::move(*decoded);
    return read;
}

void Workspace::adoptRead(FileRead read)
{
    m_damagedFilePending = read.damaged;
    m_headOnly = read.headOnly;
    if (read.snapshot)
        m_data = std::move(*read.snapshot);
    if (read.encoding) {
        m_encodedNotebooks = std::move(read.encoding->notebooks);
        m_encodedLists = std::move(read.encoding->lists);
        m_lastEncodedSize = read.encoding->size;
        m_lastWritten = std::move(read.encoding->lastWritten);
        m_lastWrittenStamp = read.encoding->lastWrittenStamp;
    }
}

std::optional<WorkspaceSnapshot> Workspace::readLeadingMembers(QFile& file)
{
    const std::vector<QLatin1StringView> keys = heavyKeys();
    QByteArray text;
    std::optional<qsizetype> at;
    for (qsizetype want = 1 << 20; !at; want *= 2) {
        const qsizetype had = text.size();
        if (want > (32 << 20))
            return std::nullopt;
        text.resize(want);
        const qint64 got = file.read(text.data() + had, want - had);
        text.resize(had + qsizetype(std::max<qint64>(got, 0)));
        at = json::findMember(text, keys);
        if (!at && text.size() < want)
            return std::nullopt; // the end of the file came first
    }
    // The members before the first heavy list, and empty stand-ins for the heavy lists.
    bool first = text.at(*at) == '{';
    text.truncate(first ? *at + 1 : *at);
    for (QLatin1StringView key : keys) {
        text.append(first ? "\"" : ",\"").append(key.data(), key.size()).append("\":[]");
        first = false;
    }
    text.append('}');
    text.reserve(text.size() + json::TextDocument::padding()); // read in place, not copied
    return json::decodeText<WorkspaceSnapshot>(text);
}

bool Workspace::readHeavyParts(const QByteArray& bytes, const std::vector<json::SplitText::Array>& arrays,
    WorkspaceSnapshot& into, QString* error)
{
    const QByteArray* text = &bytes;
    // A slice shares the text's bytes, which live as long as this call.
    auto slice = [&](const json::SplitText::Piece& piece) {
        return QByteArray::fromRawData(text->constData() + piece.start, piece.size);
    };
    // The parser may read a little past a piece where the text's buffer goes on that far.
    auto readablePastEnd = [&](const json::SplitText::Piece& piece) {
        return piece.start + piece.size + json::TextDocument::padding() <= text->capacity();
    };
    // The pieces' text is not kept as their encoding for the next save: a file written by hand or
    // by an older version may differ from what this version writes (nulls, unknown keys, letter
    // case, keys it adds), and every save writes exactly the snapshot's own encoding.
    json::TextDocument doc; // one for every piece: its buffers are allocated once
    const std::vector<QLatin1StringView> keys = heavyKeys();
    for (size_t k : { size_t(0), size_t(1) }) {
        std::vector<Notebook> notebooks;
        const std::vector<json::SplitText::Piece>& elements = arrays[k].elements;
        notebooks.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            const QByteArray piece = slice(elements[i]);
            QString failure;
            std::optional<Notebook> notebook
                = json::decodeText<Notebook>(piece, doc, readablePastEnd(elements[i]), &failure);
            if (!notebook) {
                if (error)
                    *error = QStringLiteral("%1[%2]: %3").arg(keys[k]).arg(i).arg(failure);
                return false;
            }
            notebooks.push_back(std::move(*notebook));
        }
        (k == 0 ? into.notebooks : into.trashedNotebooks) = std::move(notebooks);
    }
    if (const std::optional<json::SplitText::Piece>& whole = arrays[2].whole) {
        const QByteArray piece = slice(*whole);
        QString failure;
        std::optional<std::vector<FocusRecord>> records
            = json::decodeText<std::vector<FocusRecord>>(piece, doc, readablePastEnd(*whole), &failure);
        if (!records) {
            if (error)
                *error = QStringLiteral("records: ") + failure;
            return false;
        }
        into.records = std::move(*records);
    }
    return true;
}

void Workspace::finishLoading()
{
    if (!m_headOnly)
        return;
    // A background read still under way is not waited for: this read is as quick, and the
    // callbacks waiting for it run when it ends.
    // Cleared first: whatever the reading triggers finds the workspace loaded. The whole file is
    // read as at a whole start; a damaged one gives the default snapshot and is set aside. Only
    // the snapshot is read: the timer, the selection and the conflicts shown stay as they are, so
    // a round started before the reading goes on where it was.
    m_headOnly = false;
    m_data = WorkspaceSnapshot {};
    loadFromStorage(Loading::whole);
    Q_EMIT dataChanged();
}

void Workspace::finishLoadingInBackground(std::function<void()> then)
{
    if (!m_headOnly || !m_storageURL) {
        if (then)
            then();
        return;
    }
    m_whenLoaded.push_back(std::move(then));
    if (m_loader)
        return;
    // The reading, decoding and first encoding take a large file's time off the main thread;
    // the result is handed over on it. A change before then reads the file itself (finishLoading)
    // and the late result is dropped.
    auto result = std::make_shared<FileRead>();
    m_loader = QThread::create([path = *m_storageURL, result] { *result = readFile(path, Loading::inBackground); });
    connect(m_loader, &QThread::finished, m_loader, &QObject::deleteLater);
    connect(m_loader, &QThread::finished, this, [this, result] {
        if (m_headOnly) {
            m_headOnly = false;
            m_data = WorkspaceSnapshot {};
            adoptRead(std::move(*result));
            Q_EMIT dataChanged();
        }
        for (std::function<void()>& then : std::exchange(m_whenLoaded, {})) {
            if (then)
                then();
        }
    });
    m_loader->start(QThread::LowPriority);
}

void Workspace::initialiseRuntimeFromData()
{
    setConflicts(m_data.conflicts.value_or(std::vector<TaskConflict> {}));
    // The stored minutes are taken as they are; only the conversion is guarded against overflow.
    setDurationSeconds(numbers::saturatingMul(m_data.focusMinutes, 60));
    setRemainingSeconds(m_durationSeconds);
    setActiveTaskID(firstOpenTodayTask(m_data.tasks, todayKey()));
}

void Workspace::repairNonFiniteNumbers(WorkspaceSnapshot& snapshot)
{
    FiniteRepair::repair(snapshot);
    // A volume is a fraction: an unusable one falls to silence rather than to full volume.
    if (snapshot.ambientVolume == std::numeric_limits<double>::max())
        snapshot.ambientVolume = 1;
    else if (snapshot.ambientVolume == std::numeric_limits<double>::lowest())
        snapshot.ambientVolume = 0;
}

void Workspace::repairNonFiniteNumbers(std::vector<FocusTask>& tasks)
{
    FiniteRepair::repair(tasks);
}

void Workspace::repairNonFiniteNumbers(std::vector<FocusRecord>& records)
{
    FiniteRepair::repair(records);
}

void Workspace::setData(WorkspaceSnapshot data)
{
    finishLoading();
    repairNonFiniteNumbers(data);
    assignIfChanged(this, m_data, std::move(data), &Workspace::dataChanged);
}

void Workspace::persistHeld()
{
    if (m_persistHolds == 0) {
        persist();
        return;
    }
    m_persistOwed = true;
    if (!m_data.pending.empty() && onPendingChanged)
        onPendingChanged();
}

void Workspace::releasePersists()
{
    if (m_persistHolds == 0 || --m_persistHolds > 0 || !m_persistOwed)
        return;
    persist();
}

void Workspace::persist()
{
    m_persistOwed = false;
    finishLoading();
    if (m_storageURL && !m_writeBlocked && !m_savingSuspended) {
        QString error;
        std::optional<EncodedSnapshot> bytes = encodeSnapshot(&error);
        if (!bytes) {
            // Only a number JSON cannot carry makes encoding fail; repair it and save the rest.
            qCWarning(lcWorkspace) << "workspace not encodable, repairing:" << error;
            repairNonFiniteNumbers(m_data);
            Q_EMIT dataChanged();
            bytes = encodeSnapshot(&error);
        }
        if (!bytes) {
            qCWarning(lcWorkspace) << "workspace not saved:" << error;
            setSaveError(error);
        } else if (!m_damagedFilePending || setDamagedFileAside()) {
            if (fileHolds(*bytes) || writeFile(*bytes, &error))
                setSaveError(std::nullopt);
            else
                setSaveError(error);
        } else {
            setSaveError(tr("the damaged workspace file couldn’t be moved aside"));
        }
    } else if (m_storageURL && m_writeBlocked && !m_savingSuspended) {
        setSaveError(tr("the damaged workspace file couldn’t be moved aside"));
    }
    if (!m_data.pending.empty() && onPendingChanged)
        onPendingChanged();
}

std::optional<Workspace::EncodedSnapshot> Workspace::encodeSnapshot(QString* error)
{
    Encoding encoding { std::move(m_encodedNotebooks), std::move(m_encodedLists), m_lastEncodedSize };
    std::optional<EncodedSnapshot> encoded = encode(m_data, encoding, m_lastEncodedSize, error);
    m_encodedNotebooks = std::move(encoding.notebooks);
    m_encodedLists = std::move(encoding.lists);
    m_lastEncodedSize = encoding.size;
    return encoded;
}

std::optional<Workspace::EncodedSnapshot> Workspace::encode(
    const WorkspaceSnapshot& data, Encoding& encoding, qsizetype sizeHint, QString* error)
{
    EncodedSnapshot encoded;
    encoded.text.reserve(sizeHint + sizeHint / 8 + 4096);
    QHash<QString, EncodedNotebook> next;
    json::Writer w(encoded.text);
    SnapshotWriter io(w, encoded.text, encoding.notebooks, next, encoding.lists, encoded.splices);
    w.beginObject();
    WorkspaceSnapshot::fields(io, data);
    w.endObject();
    // Notebooks no longer in the snapshot leave the cache with the previous one.
    encoding.notebooks = std::move(next);
    if (w.failed()) {
        if (error)
            *error = w.error();
        return std::nullopt;
    }
    encoding.size = encoded.text.size();
    return encoded;
}

bool Workspace::setDamagedFileAside()
{
    const QString& path = *m_storageURL;
    const QString stamp = m_clock.now().toDateTime().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + QStringLiteral(".damaged-") + stamp;
    // rename never replaces an existing file; a second damaged file in the same second gets a number.
    for (int n = 1; n <= 10; ++n) {
        const QString target = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        if (QFile::rename(path, target)) {
            qCWarning(lcWorkspace) << "the unreadable workspace file was kept as" << target;
            m_damagedFilePending = false;
            return true;
        }
        break;
    }
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        m_damagedFilePending = false; // gone meanwhile: nothing left to protect
        return true;
    }
    qCCritical(lcWorkspace) << "cannot set the unreadable workspace file aside; not saving over it in this run:"
                            << path;
    m_writeBlocked = true;
    return false;
}


Workspace::FileStamp Workspace::fileStamp() const
{
    return stampOf(*m_storageURL);
}

Workspace::FileStamp Workspace::stampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return { qint64(st.st_size), quint64(st.st_ino), ns(st.st_mtim), ns(st.st_ctim) };
}

bool Workspace::fileHolds(const EncodedSnapshot& encoded)
{
    const FileStamp stamp = fileStamp();
    qint64 total = encoded.text.size();
    for (const Splice& splice : encoded.splices)
        total += splice.bytes.size();
    if (stamp.size != total)
        return false;
    if (m_lastWritten && stamp == m_lastWrittenStamp) {
        const EncodedSnapshot& last = *m_lastWritten;
        if (last.splices.size() != encoded.splices.size() || !sameBytes(last.text, encoded.text))
            return false;
        for (size_t i = 0; i < last.splices.size(); ++i) {
            if (last.splices[i].offset != encoded.splices[i].offset
                || !sameBytes(last.splices[i].bytes, encoded.splices[i].bytes))
                return false;
        }
        return true;
    }
    // Not written by this object yet (or changed since): compare with what the file holds, a
    // piece at a time, so the file's text is never held whole beside the snapshot.
    QFile file(*m_storageURL);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray chunk;
    const bool same = forEachPiece(encoded.text, encoded.splices, [&](QByteArrayView piece) {
        constexpr qsizetype chunkSize = 1 << 20;
        for (qsizetype at = 0; at < piece.size(); at += chunkSize) {
            const qsizetype want = std::min(chunkSize, piece.size() - at);
            chunk.resize(want);
            if (file.read(chunk.data(), want) != want || QByteArrayView(chunk) != piece.sliced(at, want))
                return false;
        }
        return true;
    });
    if (!same || !file.atEnd())
        return false;
    m_lastWritten = encoded;
    m_lastWrittenStamp = stamp;
    return true;
}

bool Workspace::writeFile(const EncodedSnapshot& encoded, QString* error)
{
    m_lastWritten.reset();
    AtomicFile file(*m_storageURL, AtomicFile::Access::ownerOnly);
    auto failed = [&] {
        *error = file.errorString();
        qCWarning(lcWorkspace) << "cannot save the workspace:" << *error;
        return false;
    };
    if (!file.open())
        return failed();
    QIODevice* out = m_writeDevice ? m_writeDevice(*file.device()) : file.device();
    // The notebooks go straight from their own encodings to the file, between the other pieces.
    const bool written
        = forEachPiece(encoded.text, encoded.splices, [&](QByteArrayView piece) { return file.write(out, piece); });
    // Each write went to the disk's cache whole; commit syncs it, renames and syncs the folder.
    if (!written || !file.commit())
        return failed();
    m_lastWritten = encoded;
    m_lastWrittenStamp = fileStamp();
    return true;
}

void Workspace::setSaveError(std::optional<QString> error)
{
    assignIfChanged(this, m_saveError, std::move(error), &Workspace::saveErrorChanged);
}

void Workspace::setConflicts(std::vector<TaskConflict> conflicts)
{
    assignIfChanged(this, m_conflicts, std::move(conflicts), &Workspace::conflictsChanged);
}

void Workspace::setLastCompletedTaskForUndo(std::optional<FocusTask> task)
{
    assignIfChanged(this, m_lastCompletedTaskForUndo, std::move(task), &Workspace::lastCompletedTaskForUndoChanged);
}

void Workspace::setActiveTaskID(std::optional<QUuid> id)
{
    assignIfChanged(this, m_activeTaskID, std::move(id), &Workspace::activeTaskIDChanged);
}

void Workspace::setIsBreak(bool isBreak)
{
    assignIfChanged(this, m_isBreak, isBreak, &Workspace::isBreakChanged);
}

void Workspace::setRunning(bool running)
{
    assignIfChanged(this, m_running, running, &Workspace::runningChanged);
}

void Workspace::setMidSession(bool midSession)
{
    assignIfChanged(this, m_midSession, midSession, &Workspace::midSessionChanged);
}

void Workspace::setDurationSeconds(qint64 seconds)
{
    assignIfChanged(this, m_durationSeconds, seconds, &Workspace::durationSecondsChanged);
}

void Workspace::setRemainingSeconds(qint64 seconds)
{
    assignIfChanged(this, m_remainingSeconds, seconds, &Workspace::remainingSecondsChanged);
}

void Workspace::setCompletedRoundsToday(qint64 rounds)
{
    assignIfChanged(this, m_completedRoundsToday, rounds, &Workspace::completedRoundsTodayChanged);
}

void Workspace::setCurrentRoundStartedAt(std::optional<Instant> at)
{
    // A start time that is not a number cannot be compared or saved: it counts as no start time.
    if (at && !std::isfinite(at->seconds))
        at.reset();
    assignIfChanged(this, m_currentRoundStartedAt, at, &Workspace::currentRoundStartedAtChanged);
}

void Workspace::setCompletedDraft(std::optional<CompletedRoundDraft> draft)
{
    if (draft) {
        FiniteRepair::repair(draft->startedAt);
        FiniteRepair::repair(draft->endedAt);
    }
    assignIfChanged(this, m_completedDraft, std::move(draft), &Workspace::completedDraftChanged);
}

void Workspace::setRemoteOrigin(std::optional<QString> origin)
{
    assignIfChanged(this, m_remoteOrigin, std::move(origin), &Workspace::remoteOriginChanged);
}

void Workspace::setLastReceipt(std::optional<QString> receipt)
{
    assignIfChanged(this, m_lastReceipt, std::move(receipt), &Workspace::lastReceiptChanged);
}

AppLanguage Workspace::selectedLanguage() const
{
    return appLanguage::resolve(m_data.language);
}

void Workspace::setSelectedLanguage(AppLanguage language)
{
    editData([&](WorkspaceSnapshot& d) { d.language = appLanguage::rawValue(language); });
    persist();
}

ThemeMode Workspace::selectedThemeMode() const
{
    return themeMode::resolve(m_data.themeMode);
}

void Workspace::setSelectedThemeMode(ThemeMode mode)
{
    editData([&](WorkspaceSnapshot& d) { d.themeMode = themeMode::rawValue(mode); });
    persist();
}

QString Workspace::todayKey() const
{
    return daykey::fromInstant(m_clock.now());
}

} // namespace kavori
