#include "Workspace.h"

#include "core/kit/AtomicFile.h"
#include "core/kit/DayKey.h"
#include "core/kit/Heap.h"
#include "core/kit/Json.h"
#include "core/kit/Numbers.h"
#include "core/platform/DataFolder.h"
#include "core/workspace/SampleWorkspace.h"
#include "core/workspace/WorkspaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>
#include <type_traits>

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
    // A shared list (a stroke's points, shared with the copy kept of what the file holds) is
    // written to, and so copied, only where a number is repaired.
    template <class T> static void repair(QList<T>& list)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        for (qsizetype i = 0; i < list.size(); ++i) {
            T item = list.at(i);
            repair(item);
            if (std::memcmp(&item, &list.at(i), sizeof(T)) != 0)
                list[i] = item;
        }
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

// The top-level lists read apart from the rest of the file: together most of a large workspace.
std::vector<QLatin1StringView> heavyKeys()
{
    return { QLatin1StringView("notebooks"), QLatin1StringView("trashedNotebooks"), QLatin1StringView("records") };
}

// The setters compare before they store, so an unchanged value notifies nobody.
template <class T, class Signal> void assignIfChanged(Workspace* self, T& member, T value, Signal signal)
{
    if (member == value)
        return;
    member = std::move(value);
    Q_EMIT(self->*signal)();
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
    connect(this, &Workspace::dataChanged, this, &Workspace::countAnnouncedChange);
    // A save killed part-way leaves its temporary file behind; the file itself is whole.
    if (m_storageURL) {
        AtomicFile::removeStaleTemporaries(*m_storageURL);
        makeSaver();
    }
    loadFromStorage(loading);
    initialiseRuntimeFromData();
}

std::unique_ptr<Workspace::StartedRead> Workspace::startReading(std::optional<QString> storageURL, Loading loading)
{
    // Qt takes the first thread that uses it for the main thread: this one, before the reader.
    (void)QThread::currentThread();
    auto read = std::make_unique<StartedRead>();
    read->m_storageURL = std::move(storageURL);
    if (read->m_storageURL)
        read->m_result
            = std::async(std::launch::async, [path = *read->m_storageURL, loading] { return readFile(path, loading); });
    return read;
}

Workspace::StartedRead::~StartedRead()
{
    if (m_result.valid())
        m_result.wait();
}

AppLanguage Workspace::storedLanguage(std::unique_ptr<StartedRead> read)
{
    if (!read || !read->m_result.valid())
        return AppLanguage::en;
    const FileRead file = read->m_result.get();
    return appLanguage::resolve(file.snapshot ? file.snapshot->language : std::nullopt);
}

Workspace::Workspace(std::unique_ptr<StartedRead> read, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_storageURL(read ? read->m_storageURL : std::nullopt)
{
    connect(this, &Workspace::dataChanged, this, &Workspace::countAnnouncedChange);
    // Only temporaries go: the file under way is not touched.
    if (m_storageURL) {
        AtomicFile::removeStaleTemporaries(*m_storageURL);
        makeSaver();
    }
    if (read && read->m_result.valid())
        adoptRead(read->m_result.get());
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
    // Nothing handed to the saver is lost: a quit (SIGTERM too) waits here for the file.
    if (m_saver) {
        blockSignals(true); // whoever listened may be gone by now
        m_afterSaves.clear();
        m_ending = true;
        // A save that failed (a full disk) is tried once more with what the window holds: space
        // may have come back since, and this is the last chance.
        m_saver->wait();
        if (m_saveFailed && m_storageURL && !m_writeBlocked && !m_savingSuspended)
            store();
        m_saver->wait();
    }
    if (m_saveRetry)
        m_clock.cancel(*m_saveRetry);
    if (m_tickTask)
        m_clock.cancel(*m_tickTask);
    // The reader owns nothing of this object, but the process must not end under it.
    if (m_loader)
        m_loader->wait();
}

QString Workspace::defaultStorageURL()
{
    return dataFolder::filePath(u"workspace.json");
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
    const WorkspaceFile::FileStamp stamp = WorkspaceFile::stampOf(file.handle());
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
    // Compared here with the file's text, a piece at a time: when the file holds exactly the
    // snapshot's encoding, an unchanged snapshot is never written back, and the first save
    // encodes only what changed since. The file's text itself is let go.
    if (loading == Loading::inBackground)
        read.saved = WorkspaceFile::savedIfHolds(*decoded, bytes, file.handle(), stamp);
    read.snapshot = std::move(*decoded);
    return read;
}

void Workspace::adoptRead(FileRead read)
{
    m_damagedFilePending = read.damaged;
    m_headOnly = read.headOnly;
    if (read.snapshot)
        m_data = std::move(*read.snapshot);
    if (m_saver)
        m_saver->file().adopt(std::move(read.saved));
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

bool Workspace::readHeavyParts(
    const QByteArray& bytes, const std::vector<json::SplitText::Array>& arrays, WorkspaceSnapshot& into, QString* error)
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
    // A read under way on its thread is waited for and taken: most of its work is done, and it
    // compares the file with the snapshot's encoding, so the first save writes only what changed
    // instead of encoding everything again. The callbacks waiting for it run when its end is told.
    if (m_loader && m_loaderResult) {
        m_loader->wait();
        adoptLoaded(*std::exchange(m_loaderResult, nullptr));
        return;
    }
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
    // the result is handed over on it. A change before then waits for it (finishLoading).
    auto result = std::make_shared<FileRead>();
    m_loaderResult = result;
    m_loader = QThread::create([path = *m_storageURL, result] { *result = readFile(path, Loading::inBackground); });
    connect(m_loader, &QThread::finished, m_loader, &QObject::deleteLater);
    connect(m_loader, &QThread::finished, this, [this, result] {
        if (m_headOnly && m_loaderResult == result)
            adoptLoaded(*std::exchange(m_loaderResult, nullptr));
        // The file's text and the parse buffers are freed: their memory goes back.
        heap::releaseFreeMemory();
        for (std::function<void()>& then : std::exchange(m_whenLoaded, {})) {
            if (then)
                then();
        }
    });
    m_loader->start(QThread::LowPriority);
}

void Workspace::adoptLoaded(FileRead& read)
{
    m_headOnly = false;
    m_data = WorkspaceSnapshot {};
    adoptRead(std::move(read));
    const quint64 adopted = m_dataRevision + 1;
    Q_EMIT dataChanged();
    // The file holds what was read, unless the notice's receivers changed it already.
    if (m_saver && m_saver->file().knowsContent() && m_dataRevision == adopted)
        m_storedRevision = adopted;
}

void Workspace::initialiseRuntimeFromData()
{
    setConflicts(m_data.conflicts.value_or(std::vector<TaskConflict> {}));
    // The stored minutes are taken as they are; only the conversion is guarded against overflow.
    setDurationSeconds(numbers::saturatingMul(m_data.focusMinutes, 60));
    setRemainingSeconds(m_durationSeconds);
    setActiveTaskID(firstOpenTodayTaskID(m_data.tasks, todayKey()));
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

void Workspace::repairNonFiniteNumbers(FocusTask& task)
{
    FiniteRepair::repair(task);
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

void Workspace::countAnnouncedChange()
{
    ++m_dataRevision;
    m_quietEditUnannounced = false;
}

void Workspace::announceQuietEdits()
{
    if (m_quietEditUnannounced)
        Q_EMIT dataChanged();
}

void Workspace::releasePersists()
{
    if (m_persistHolds == 0 || --m_persistHolds > 0 || !m_persistOwed)
        return;
    // A sync pass that changed something has freed what it pulled and parsed and the values it
    // replaced: that memory goes back once its save is written, with the save's encoding, on the
    // saver's thread (a walk over the heap would hold the window here). An idle pass lays nothing
    // out.
    m_releaseMemoryAfterSave = true;
    persist();
    m_releaseMemoryAfterSave = false;
}

void Workspace::persist()
{
    m_persistOwed = false;
    finishLoading();
    if (m_storageURL && !m_writeBlocked && !m_savingSuspended) {
        store();
    } else if (m_storageURL && m_writeBlocked && !m_savingSuspended) {
        setSaveError(tr("the damaged workspace file couldn’t be moved aside"));
    }
    if (!m_data.pending.empty() && onPendingChanged)
        onPendingChanged();
}

void Workspace::waitForSaves()
{
    if (m_saver)
        m_saver->wait();
}

void Workspace::makeSaver()
{
    m_saver = std::make_unique<WorkspaceSaver>(*m_storageURL);
    m_saver->onSaved = [this](const WorkspaceSaver::Outcome& outcome) { takeSaveOutcome(outcome); };
}

void Workspace::store()
{
    // A save of this very snapshot is on its way already.
    if (m_saver->newestRevision() == m_dataRevision && !m_damagedFilePending)
        return;
    // Nothing changed since the file was found to hold the snapshot, and nobody wrote the file
    // meanwhile: an idle sync pass's save costs a stat, not a walk through every notebook.
    if (!m_damagedFilePending && !m_saver->isBusy() && m_storedRevision == m_dataRevision
        && m_saver->file().unchangedSinceKnown()) {
        setSaveError(std::nullopt);
        return;
    }
    if (m_damagedFilePending && !setDamagedFileAside()) {
        setSaveError(tr("the damaged workspace file couldn’t be moved aside"));
        return;
    }
    ++m_laidOut;
    // The saver's thread lays out, encodes and writes a copy: the snapshot goes on changing here.
    // The copy shares its texts and ink with the snapshot, and costs little beside the save.
    m_saver->save(std::make_shared<const WorkspaceSnapshot>(m_data), m_dataRevision, m_releaseMemoryAfterSave);
}

void Workspace::afterSaves(std::function<void()> then)
{
    const std::optional<quint64> newest = m_saver ? m_saver->newestRevision() : std::nullopt;
    if (!newest) {
        then();
        return;
    }
    m_afterSaves.emplace_back(*newest, std::move(then));
}

void Workspace::takeSaveOutcome(const WorkspaceSaver::Outcome& outcome)
{
    noteSaveOutcome(outcome);
    // A snapshot that could not be encoded is saved again once repaired: its waiters wait for that.
    if (outcome.stored == Stored::notEncodable && m_saver->isBusy())
        return;
    std::vector<std::function<void()>> due;
    while (!m_afterSaves.empty() && m_afterSaves.front().first <= outcome.revision) {
        due.push_back(std::move(m_afterSaves.front().second));
        m_afterSaves.erase(m_afterSaves.begin());
    }
    for (const std::function<void()>& then : due)
        then();
}

void Workspace::noteSaveOutcome(const WorkspaceSaver::Outcome& outcome)
{
    switch (outcome.stored) {
    case Stored::same:
    case Stored::written:
        m_storedRevision = outcome.revision;
        m_saveFailed = false;
        m_saveRetryDelay = firstSaveRetryDelay;
        if (m_saveRetry)
            m_clock.cancel(*std::exchange(m_saveRetry, std::nullopt));
        setSaveError(std::nullopt);
        return;
    case Stored::failed:
        m_saveFailed = true;
        setSaveError(outcome.error);
        scheduleSaveRetry();
        return;
    case Stored::notEncodable:
        break;
    }
    // Only a number JSON cannot carry makes encoding fail; repair it and save the rest.
    if (m_repairedRevision != outcome.revision) {
        qCWarning(lcWorkspace) << "workspace not encodable, repairing:" << outcome.error;
        repairNonFiniteNumbers(m_data);
        Q_EMIT dataChanged();
        m_repairedRevision = m_dataRevision;
        if (m_storageURL && !m_writeBlocked && !m_savingSuspended)
            store();
        return;
    }
    qCWarning(lcWorkspace) << "workspace not saved:" << outcome.error;
    setSaveError(outcome.error);
}

void Workspace::scheduleSaveRetry()
{
    if (m_ending || m_saveRetry)
        return;
    m_saveRetry = m_clock.schedule(m_saveRetryDelay, this, [this] {
        m_saveRetry.reset();
        // A change since has saved (or is saving) the snapshot already; store() then does nothing.
        if (m_saveFailed && m_storageURL && !m_writeBlocked && !m_savingSuspended)
            store();
    });
    m_saveRetryDelay = std::min(m_saveRetryDelay * 2, longestSaveRetryDelay);
}

void Workspace::setWriteDeviceForTesting(WriteDevice device)
{
    if (m_saver)
        m_saver->file().setWriteDevice(std::move(device));
}

Workspace::SaveStatistics Workspace::saveStatistics() const
{
    SaveStatistics statistics;
    statistics.laidOut = m_laidOut;
    if (m_saver) {
        const WorkspaceFile& file = m_saver->file();
        statistics.encodedPieces = file.encodedPieces();
        statistics.savedPieces = file.savedPieces();
        statistics.keptTextBytes = file.keptTextBytes();
        statistics.inkHeldTwice = file.inkHeldTwice(m_data);
    }
    return statistics;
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
