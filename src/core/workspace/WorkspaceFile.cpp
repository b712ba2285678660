#include "WorkspaceFile.h"

#include "core/kit/AtomicFile.h"
#include "core/kit/Heap.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QMultiHash>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcWorkspaceFile, "kavori.workspace")

namespace kavori {

namespace {

// Feeds a value's fields in order to a digest, each text with its length, each optional with
// whether it is there and each list with its count, so that two different values never feed the
// same bytes. Numbers go in bit for bit (0 and -0 count as a change, which costs one encoding).
class ValueDigest {
public:
    static constexpr bool reading = false;

    template <class T> void operator()(const char*, const T& field) { add(field); }
    template <class T, class F> void orElse(const char*, const T& field, F) { add(field); }

    void add(const QString& text)
    {
        add(qint64(text.size()));
        raw(text.constData(), size_t(text.size()) * sizeof(QChar));
    }
    void add(const QUuid& id)
    {
        raw(&id.data1, sizeof id.data1);
        raw(&id.data2, sizeof id.data2);
        raw(&id.data3, sizeof id.data3);
        raw(id.data4, sizeof id.data4);
    }
    void add(Instant at) { add(at.seconds); }
    template <class T> void add(const std::optional<T>& value)
    {
        add(value.has_value());
        if (value)
            add(*value);
    }
    template <class T> void add(const std::vector<T>& list)
    {
        add(qint64(list.size()));
        for (const T& element : list)
            add(element);
    }
    template <class T> void add(const QList<T>& list)
    {
        add(qint64(list.size()));
        for (const T& element : list)
            add(element);
    }
    template <class T> void add(const QMap<QString, T>& map)
    {
        add(qint64(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            add(it.key());
            add(it.value());
        }
    }
    template <class T> void add(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            raw(&value, sizeof value);
        } else if constexpr (requires(ValueDigest & io) { T::fields(io, value); }) {
            T::fields(*this, value);
        } else {
            // A value with a form of its own: its text stands for it.
            QByteArray text;
            json::Writer w(text);
            json::writeJson(w, value);
            add(text.size());
            raw(text.constData(), size_t(text.size()));
        }
    }

    // The digest of everything added so far: two hashes of 64 bits under seeds drawn once per
    // process. Every save digests every run of tasks and records to find the unchanged ones, a few
    // megabytes, which a cryptographic hash took milliseconds over; unknown seeds leave nobody a
    // way to make two runs collide, and the digests never leave the process.
    QByteArray result() const
    {
        static const std::array<size_t, 2> seeds { size_t(QRandomGenerator::system()->generate64()),
            size_t(QRandomGenerator::system()->generate64()) };
        const std::array<size_t, 2> hashes { qHashBits(m_bytes.constData(), size_t(m_bytes.size()), seeds[0]),
            qHashBits(m_bytes.constData(), size_t(m_bytes.size()), seeds[1]) };
        return QByteArray(reinterpret_cast<const char*>(hashes.data()), qsizetype(sizeof hashes));
    }

private:
    void raw(const void* data, size_t size) { m_bytes.append(static_cast<const char*>(data), qsizetype(size)); }

    QByteArray m_bytes;
};

} // namespace

class WorkspaceFile::HeldFile {
public:
    HeldFile(int fd, FileStamp stamp)
        : fd(fd)
        , stamp(stamp)
    {
    }
    ~HeldFile() { ::close(fd); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Reads into.size() bytes from at; false when the file ends first or cannot be read.
    bool read(qsizetype at, QByteArray& into) const
    {
        qsizetype got = 0;
        while (got < into.size()) {
            const ssize_t n = ::pread(fd, into.data() + got, size_t(into.size() - got), off_t(at + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            got += qsizetype(n);
        }
        return true;
    }

    const int fd;
    const FileStamp stamp; // the file's when its content was known
};

// How a piece's value is compared, encoded and copied, by its type. A piece is a whole value, or
// a run of `count` elements of a list (its value the first of them, its copy a list of them).
struct WorkspaceFile::PieceType {
    bool (*equal)(const Piece& now, const Piece& then);
    void (*write)(json::Writer& w, const Piece& piece);
    std::shared_ptr<const void> (*copy)(const Piece& piece);
    // What names the value wherever it stands (a page's id), empty when nothing does.
    QString (*name)(const Piece& piece) = nullptr;
    // Whether an equal kept copy shares the value's ink, or holds ink of its own (the value was
    // changed and changed back since): then a fresh copy, which shares it, takes its place.
    bool (*sharesInk)(const Piece& now, const Piece& then) = nullptr;

    template <class T> static const PieceType* of()
    {
        static const PieceType type {
            [](const Piece& now, const Piece& then) {
                return *static_cast<const T*>(now.value) == *static_cast<const T*>(then.kept.get());
            },
            [](json::Writer& w, const Piece& piece) {
                json::writeJson(w, *static_cast<const T*>(piece.value ? piece.value : piece.kept.get()));
            },
            [](const Piece& piece) -> std::shared_ptr<const void> {
                return std::make_shared<const T>(*static_cast<const T*>(piece.value));
            },
        };
        return &type;
    }

    // A run of pages is kept as a copy, which shares their ink with the snapshot. A run of any
    // other list is kept as a digest of its elements: a copy of the task list and the focus
    // history would hold every task and record a second time.
    template <class T> static constexpr bool keptAsCopy = std::is_same_v<T, NotePage>;

    template <class T> static QByteArray digestOf(const Piece& piece)
    {
        ValueDigest digest;
        const auto* first = static_cast<const T*>(piece.value);
        digest.add(qint64(piece.count));
        std::for_each(first, first + piece.count, [&digest](const T& element) { digest.add(element); });
        return digest.result();
    }

    template <class T> static const PieceType* runOf()
    {
        static const PieceType type {
            [](const Piece& now, const Piece& then) {
                if constexpr (keptAsCopy<T>) {
                    const auto* first = static_cast<const T*>(now.value);
                    const auto& kept = *static_cast<const std::vector<T>*>(then.kept.get());
                    return qsizetype(kept.size()) == now.count && std::equal(kept.begin(), kept.end(), first);
                } else {
                    return now.count == then.count
                        && digestOf<T>(now) == *static_cast<const QByteArray*>(then.kept.get());
                }
            },
            [](json::Writer& w, const Piece& piece) {
                auto each = [&w](const T& element) {
                    w.element();
                    json::writeJson(w, element);
                };
                if (piece.value) {
                    const auto* first = static_cast<const T*>(piece.value);
                    std::for_each(first, first + piece.count, each);
                } else if constexpr (keptAsCopy<T>) {
                    const auto& kept = *static_cast<const std::vector<T>*>(piece.kept.get());
                    std::for_each(kept.begin(), kept.end(), each);
                } else {
                    // Only a layout being saved is encoded, and it points at its values.
                    w.fail(QStringLiteral("a run kept as a digest has no values to encode"));
                }
            },
            [](const Piece& piece) -> std::shared_ptr<const void> {
                if constexpr (keptAsCopy<T>) {
                    const auto* first = static_cast<const T*>(piece.value);
                    return std::make_shared<const std::vector<T>>(first, first + piece.count);
                } else {
                    return std::make_shared<const QByteArray>(digestOf<T>(piece));
                }
            },
            [](const Piece& piece) -> QString {
                if constexpr (std::is_same_v<T, NotePage>) {
                    if (piece.value)
                        return piece.count == 1 ? static_cast<const T*>(piece.value)->id : QString();
                    const auto& kept = *static_cast<const std::vector<T>*>(piece.kept.get());
                    return kept.size() == 1 ? kept.front().id : QString();
                } else {
                    return QString();
                }
            },
            [](const Piece& now, const Piece& then) {
                if constexpr (std::is_same_v<T, NotePage>) {
                    const auto* first = static_cast<const T*>(now.value);
                    const auto& kept = *static_cast<const std::vector<T>*>(then.kept.get());
                    return std::equal(kept.begin(), kept.end(), first, [](const NotePage& a, const NotePage& b) {
                        return std::equal(a.strokes.begin(), a.strokes.end(), b.strokes.begin(), b.strokes.end(),
                            [](const InkStroke& x, const InkStroke& y) {
                                return x.points.constData() == y.points.constData();
                            });
                    });
                } else {
                    return true;
                }
            },
        };
        return &type;
    }
};

namespace {

// Writes the snapshot's fields like json::ObjectWriter into the head text, except that lists are
// not encoded: each becomes a piece at its place (a long list, runs of its elements), encoded when
// the file is written or compared. A notebook's own fields go to the head text and each of its
// pages is a piece: ink makes notebooks most of a large file.
class LayoutWriter {
public:
    static constexpr bool reading = false;

    LayoutWriter(json::Writer& w, WorkspaceFile::Layout& layout)
        : m_w(w)
        , m_fields(w)
        , m_layout(layout)
    {
    }

    template <class T> void operator()(const char* key, const std::vector<T>& list)
    {
        m_w.key(QLatin1StringView(key));
        // A long list goes in runs of elements: a change to one element (a task ticked) encodes
        // its run again, not the whole list. A page, ink and all, is a run of its own.
        const size_t run = std::is_same_v<T, NotePage> ? 1 : runLength;
        if (list.size() <= run) {
            add(list);
            return;
        }
        m_w.beginArray();
        // Tasks and rounds are added at the front: their runs are counted from the list's end, the
        // short one first, so an addition changes the first run alone, not every run after it.
        constexpr bool growsAtFront = std::is_same_v<T, FocusTask> || std::is_same_v<T, FocusRecord>;
        const size_t first = growsAtFront && list.size() % run ? list.size() % run : run;
        for (size_t from = 0, count = first; from < list.size(); from += count, count = run) {
            m_w.element(); // the comma between runs
            WorkspaceFile::Piece piece { m_layout.head.size(), &list[from], nullptr,
                WorkspaceFile::PieceType::runOf<T>() };
            count = std::min(count, list.size() - from);
            piece.count = qsizetype(count);
            m_layout.pieces.push_back(std::move(piece));
        }
        m_w.endArray();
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
            // Its own fields go to the head text, its pages are pieces of their own: a stroke
            // encodes its page again, not the whole notebook.
            LayoutWriter fields(m_w, m_layout);
            m_w.beginObject();
            Notebook::fields(fields, notebook);
            m_w.endObject();
        }
        m_w.endArray();
    }

private:
    static constexpr size_t runLength = 128;

    template <class T> void add(const T& value)
    {
        m_layout.pieces.push_back({ m_layout.head.size(), &value, nullptr, WorkspaceFile::PieceType::of<T>() });
    }

    json::Writer& m_w;
    json::ObjectWriter m_fields;
    WorkspaceFile::Layout& m_layout;
};

// One piece's encoding, made on a thread of its own.
struct EncodedPiece {
    QByteArray bytes;
    std::optional<QString> error;
};

EncodedPiece encodePiece(const WorkspaceFile::Piece& piece)
{
    EncodedPiece out;
    // Room for what it was: a growing text is copied again at each step.
    if (piece.sizeHint > 0)
        out.bytes.reserve(piece.sizeHint + piece.sizeHint / 16 + 64);
    json::Writer w(out.bytes);
    piece.type->write(w, piece);
    if (w.failed())
        out.error = w.error();
    return out;
}

// Calls visit with each run of the file's bytes in order: the head text between the pieces, and
// each piece's encoding. A piece unchanged since the last save is not encoded again: its text is
// read back from where the held file has it. The next few others are encoded on other threads
// while visit takes the earlier ones, and each keeps its text. Each piece learns where its text
// goes in the bytes visited (walkedAt), which is where the file holds it once the walk is done. Stops when visit
// returns false; counts the pieces encoded. The layout's values must not change until this returns.
enum class Walk { done, stopped, notEncodable };
template <class Visit>
Walk forEachRun(WorkspaceFile::Layout& layout, const WorkspaceFile::HeldFile* held, QString* error, int* encodedCount,
    Visit&& visit)
{
    const auto inHeld
        = [held](const WorkspaceFile::Piece& piece) { return held && piece.encoded.isEmpty() && piece.fileAt >= 0; };
    QByteArray copied; // an unchanged piece's text, read back; one at a time
    qsizetype visited = 0;
    // Pieces are pages and runs of list elements, mostly small: as many in hand as there are cores.
    static const size_t ahead = size_t(std::max(3, QThread::idealThreadCount()));
    std::vector<WorkspaceFile::Piece>& pieces = layout.pieces;
    // Waited for on every way out; by piece index, in order.
    std::deque<std::pair<size_t, std::future<EncodedPiece>>> encoding;
    size_t started = 0;
    const QByteArrayView head(layout.head);
    qsizetype at = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        WorkspaceFile::Piece& piece = pieces[i];
        while (encoding.size() < ahead && started < pieces.size()) {
            const size_t next = started++;
            if (pieces[next].encoded.isEmpty() && !inHeld(pieces[next])) {
                encoding.emplace_back(next, std::async(std::launch::async, encodePiece, std::cref(pieces[next])));
                if (encodedCount)
                    ++*encodedCount;
            }
        }
        if (!visit(head.sliced(at, piece.offset - at)))
            return Walk::stopped;
        visited += piece.offset - at;
        at = piece.offset;
        std::optional<EncodedPiece> encoded;
        if (!encoding.empty() && encoding.front().first == i) {
            encoded = encoding.front().second.get();
            encoding.pop_front();
        } else if (inHeld(piece)) {
            copied.resize(piece.fileSize);
            if (!held->read(piece.fileAt, copied)) {
                // The file fell short of what it held: the value is encoded again instead.
                encoded = encodePiece(piece);
                if (encodedCount)
                    ++*encodedCount;
            }
        }
        if (encoded) {
            if (encoded->error) {
                if (error)
                    *error = *encoded->error;
                return Walk::notEncodable;
            }
            piece.encoded = std::move(encoded->bytes);
        }
        const QByteArrayView text = piece.encoded.isEmpty() ? QByteArrayView(copied) : QByteArrayView(piece.encoded);
        piece.walkedAt = visited;
        piece.fileSize = text.size();
        if (!visit(text))
            return Walk::stopped;
        visited += text.size();
    }
    return visit(head.sliced(at)) ? Walk::done : Walk::stopped;
}

// For each piece of layout, the piece of saved that holds the same value (its index), or -1: the
// one at the same place, else for a page the saved one of the same page wherever it stood. A sync
// that brings the notebooks in another order moves every page, ink and all.
std::vector<qsizetype> matchedPieces(const WorkspaceFile::Layout& layout, const WorkspaceFile::Layout* saved)
{
    std::vector<qsizetype> matched(layout.pieces.size(), -1);
    if (!saved)
        return matched;
    const auto same = [](const WorkspaceFile::Piece& now, const WorkspaceFile::Piece& then) {
        return now.type == then.type && now.type->equal(now, then);
    };
    std::optional<QHash<QString, qsizetype>> byName; // made at the first piece that moved
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        const WorkspaceFile::Piece& now = layout.pieces[i];
        if (i < saved->pieces.size() && same(now, saved->pieces[i])) {
            matched[i] = qsizetype(i);
            continue;
        }
        // A list that grew by a run at its front moved the pieces after it by one place: the one
        // as far from the end.
        const qsizetype fromEnd = qsizetype(i) + qsizetype(saved->pieces.size()) - qsizetype(layout.pieces.size());
        if (fromEnd >= 0 && fromEnd < qsizetype(saved->pieces.size()) && fromEnd != qsizetype(i)
            && same(now, saved->pieces[size_t(fromEnd)])) {
            matched[i] = fromEnd;
            continue;
        }
        const QString name = now.type->name ? now.type->name(now) : QString();
        if (name.isEmpty())
            continue;
        if (!byName) {
            byName.emplace();
            for (qsizetype k = 0; k < qsizetype(saved->pieces.size()); ++k) {
                const WorkspaceFile::Piece& then = saved->pieces[size_t(k)];
                const QString key = then.type->name ? then.type->name(then) : QString();
                if (!key.isEmpty() && !byName->contains(key))
                    byName->insert(key, k);
            }
        }
        const qsizetype k = byName->value(name, -1);
        if (k >= 0 && same(now, saved->pieces[size_t(k)]))
            matched[i] = k;
    }
    return matched;
}

} // namespace

WorkspaceFile::WorkspaceFile(QString path)
    : m_path(std::move(path))
{
}

WorkspaceFile::~WorkspaceFile() = default;
WorkspaceFile::WorkspaceFile(WorkspaceFile&&) noexcept = default;
WorkspaceFile& WorkspaceFile::operator=(WorkspaceFile&&) noexcept = default;

std::optional<WorkspaceFile::Saved> WorkspaceFile::savedIfHolds(
    const WorkspaceSnapshot& snapshot, QByteArray& bytes, int fd, FileStamp stamp)
{
    std::optional<Layout> layout = layOut(snapshot, nullptr);
    if (!layout)
        return std::nullopt;
    qsizetype at = 0;
    const Walk walk = forEachRun(*layout, nullptr, nullptr, nullptr, [&](QByteArrayView run) {
        const bool equal = at + run.size() <= bytes.size() && QByteArrayView(bytes).sliced(at, run.size()) == run;
        at += run.size();
        return equal;
    });
    const bool same = walk == Walk::done && at == bytes.size();
    bytes = QByteArray(); // before the copies below: the peak holds one of the two
    if (!same)
        return std::nullopt;
    for (Piece& piece : layout->pieces) {
        piece.kept = piece.type->copy(piece);
        piece.value = nullptr;
        piece.encoded = QByteArray(); // the file holds it
        piece.fileAt = piece.walkedAt;
    }
    return Saved { std::move(*layout), stamp, hold(fd, stamp) };
}

bool WorkspaceFile::unchangedSinceKnown() const
{
    return m_saved && stampOf(m_path) == m_saved->stamp;
}

std::optional<WorkspaceFile::Layout> WorkspaceFile::layOut(const WorkspaceSnapshot& data, QString* error)
{
    Layout layout;
    json::Writer w(layout.head);
    LayoutWriter io(w, layout);
    w.beginObject();
    WorkspaceSnapshot::fields(io, data);
    w.endObject();
    if (w.failed()) {
        if (error)
            *error = w.error();
        return std::nullopt;
    }
    return layout;
}

void WorkspaceFile::keepSaved(
    Layout layout, const std::vector<qsizetype>& matched, std::shared_ptr<const HeldFile> held)
{
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        Piece& piece = layout.pieces[i];
        const Piece* then = matched[i] >= 0 ? &m_saved->layout.pieces[size_t(matched[i])] : nullptr;
        const bool keep = then && (!piece.type->sharesInk || piece.type->sharesInk(piece, *then));
        piece.kept = keep ? then->kept : piece.type->copy(piece);
        piece.value = nullptr;
        piece.encoded = QByteArray(); // the file holds it
        piece.fileAt = piece.walkedAt;
    }
    std::shared_ptr<const HeldFile> replaced = m_saved ? std::move(m_saved->held) : nullptr;
    m_saved = Saved { std::move(layout), stampOf(m_path), std::move(held) };
    // The file replaced is let go on another thread: closing the last descriptor of a renamed-over
    // file frees its cached pages there and then, milliseconds for a large workspace.
    if (replaced && replaced.use_count() == 1)
        heap::freeOnPool(std::move(replaced));
}

int WorkspaceFile::savedPieces() const
{
    return m_saved ? int(m_saved->layout.pieces.size()) : 0;
}

qsizetype WorkspaceFile::keptTextBytes() const
{
    qsizetype bytes = 0;
    for (const Piece& piece : m_saved ? m_saved->layout.pieces : std::vector<Piece> {})
        bytes += piece.encoded.size();
    return bytes;
}

int WorkspaceFile::inkHeldTwice(const WorkspaceSnapshot& data) const
{
    QMultiHash<QString, const NotePage*> pages;
    for (const auto* notebooks : { &data.notebooks, &data.trashedNotebooks }) {
        for (const Notebook& notebook : *notebooks) {
            for (const NotePage& page : notebook.pages)
                pages.insert(page.id, &page);
        }
    }
    int apart = 0;
    for (const Piece& piece : m_saved ? m_saved->layout.pieces : std::vector<Piece> {}) {
        if (piece.type != PieceType::runOf<NotePage>())
            continue;
        for (const NotePage& kept : *static_cast<const std::vector<NotePage>*>(piece.kept.get())) {
            const QList<const NotePage*> now = pages.values(kept.id);
            for (const InkStroke& stroke : kept.strokes) {
                const bool shared = std::any_of(now.begin(), now.end(), [&](const NotePage* page) {
                    return std::any_of(page->strokes.begin(), page->strokes.end(), [&](const InkStroke& other) {
                        return other.id == stroke.id && other.points.constData() == stroke.points.constData();
                    });
                });
                apart += shared ? 0 : 1;
            }
        }
    }
    return apart;
}

const WorkspaceFile::HeldFile* WorkspaceFile::heldFile() const
{
    if (!m_saved || !m_saved->held)
        return nullptr;
    // Not the change time: the file being renamed or replaced changes it, not its content.
    const FileStamp now = stampOf(m_saved->held->fd);
    const FileStamp& then = m_saved->held->stamp;
    if (now.size != then.size || now.inode != then.inode || now.modifiedNs != then.modifiedNs)
        return nullptr;
    return m_saved->held.get();
}

std::shared_ptr<const WorkspaceFile::HeldFile> WorkspaceFile::hold(int fd, FileStamp stamp)
{
    const int copy = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    if (copy < 0)
        return nullptr;
    return std::make_shared<const HeldFile>(copy, stamp);
}

WorkspaceFile::FileStamp WorkspaceFile::stampOf(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return { qint64(st.st_size), quint64(st.st_ino), ns(st.st_mtim), ns(st.st_ctim) };
}

WorkspaceFile::FileStamp WorkspaceFile::stampOf(int fd)
{
    struct stat st { };
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return { qint64(st.st_size), quint64(st.st_ino), ns(st.st_mtim), ns(st.st_ctim) };
}

WorkspaceFile::Compared WorkspaceFile::fileHolds(
    Layout& layout, const HeldFile* source, QString* error, std::shared_ptr<const HeldFile>* held)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return Compared::different;
    const FileStamp stamp = stampOf(file.handle()); // before reading: a change meanwhile shows
    const qint64 size = file.size();
    qint64 at = 0;
    QByteArray chunk;
    const Walk walk = forEachRun(layout, source, error, &m_encodedPieces, [&](QByteArrayView run) {
        if (at + run.size() > size)
            return false;
        constexpr qsizetype chunkSize = 1 << 20;
        for (qsizetype from = 0; from < run.size(); from += chunkSize) {
            const qsizetype want = std::min(chunkSize, run.size() - from);
            chunk.resize(want);
            if (file.read(chunk.data(), want) != want || QByteArrayView(chunk) != run.sliced(from, want))
                return false;
        }
        at += run.size();
        return true;
    });
    if (walk == Walk::notEncodable)
        return Compared::notEncodable;
    if (walk != Walk::done || !file.atEnd())
        return Compared::different;
    *held = hold(file.handle(), stamp);
    return Compared::same;
}

WorkspaceFile::Stored WorkspaceFile::writeFile(
    Layout& layout, const HeldFile* source, QString* error, std::shared_ptr<const HeldFile>* held)
{
    AtomicFile file(m_path, AtomicFile::Access::ownerOnly);
    auto failed = [&] {
        *error = file.errorString();
        qCWarning(lcWorkspaceFile) << "cannot save the workspace:" << *error;
        return Stored::failed;
    };
    if (!file.open())
        return failed();
    QIODevice* out = m_writeDevice ? m_writeDevice(*file.device()) : file.device();
    // Each piece goes to the file as soon as it is encoded. Short runs (the text between pieces,
    // small pages) are gathered first: a file written in many small writes is slower to write
    // and to sync.
    constexpr qsizetype gathered = 1 << 20;
    QByteArray pending;
    auto flush = [&] {
        const bool ok = pending.isEmpty() || file.write(out, pending);
        pending.resize(0); // keeps its room
        return ok;
    };
    const Walk walk = forEachRun(layout, source, error, &m_encodedPieces, [&](QByteArrayView run) {
        if (run.size() >= gathered / 4)
            return flush() && file.write(out, run);
        if (pending.size() + run.size() > gathered && !flush())
            return false;
        if (pending.capacity() < gathered)
            pending.reserve(gathered);
        pending.append(run);
        return true;
    });
    if (walk == Walk::notEncodable)
        return Stored::notEncodable; // the temporary file is removed unused
    // The file written, as it will be named: opened again after the rename, only that file is held.
    const auto* written = qobject_cast<QFile*>(file.device());
    const quint64 writtenInode = written ? stampOf(written->handle()).inode : 0;
    // Each write went to the disk's cache whole; commit syncs it, renames and syncs the folder.
    if (walk != Walk::done || !flush() || !file.commit())
        return failed();
    QFile again(m_path);
    if (writtenInode != 0 && again.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const FileStamp stamp = stampOf(again.handle());
        if (stamp.inode == writtenInode)
            *held = hold(again.handle(), stamp);
    }
    return Stored::written;
}

WorkspaceFile::Stored WorkspaceFile::store(Layout layout, QString* error)
{
    const Layout* saved = m_saved ? &m_saved->layout : nullptr;
    const std::vector<qsizetype> matched = matchedPieces(layout, saved);
    // Unchanged pieces take the text they were saved with from the file held, if it still holds it.
    const HeldFile* held = heldFile();
    for (size_t i = 0; i < matched.size(); ++i) {
        Piece& piece = layout.pieces[i];
        if (matched[i] >= 0 && held) {
            piece.fileAt = saved->pieces[size_t(matched[i])].fileAt;
            piece.fileSize = saved->pieces[size_t(matched[i])].fileSize;
        } else if (saved && i < saved->pieces.size()) {
            piece.sizeHint = saved->pieces[i].fileSize;
        }
    }
    m_encodedPieces = 0;
    qsizetype place = 0;
    const bool sameValues = saved && saved->head == layout.head && saved->pieces.size() == layout.pieces.size()
        && std::all_of(matched.begin(), matched.end(), [&place](qsizetype m) { return m == place++; })
        && std::equal(saved->pieces.begin(), saved->pieces.end(), layout.pieces.begin(),
            [](const Piece& a, const Piece& b) { return a.offset == b.offset; });
    const FileStamp stamp = stampOf(m_path);
    const bool fileAsSaved = m_saved && stamp == m_saved->stamp;
    if (sameValues && fileAsSaved) {
        // Values changed and changed back since: the kept copy takes the values' own ink again.
        for (size_t i = 0; i < layout.pieces.size(); ++i) {
            Piece& kept = m_saved->layout.pieces[i];
            if (kept.type->sharesInk && !kept.type->sharesInk(layout.pieces[i], kept))
                kept.kept = kept.type->copy(layout.pieces[i]);
        }
        return Stored::same;
    }
    // Other values than the file was saved with make other bytes. Otherwise the file may hold
    // these bytes all the same (first save after a read, or the file changed meanwhile).
    if (!fileAsSaved && stamp.size >= 0) {
        std::shared_ptr<const HeldFile> compared;
        switch (fileHolds(layout, held, error, &compared)) {
        case Compared::same:
            keepSaved(std::move(layout), matched, std::move(compared));
            m_saved->stamp = stamp; // as compared: a change during the comparison shows next time
            return Stored::same;
        case Compared::notEncodable:
            return Stored::notEncodable;
        case Compared::different:
            break;
        }
    }
    std::shared_ptr<const HeldFile> writtenFile;
    const Stored written = writeFile(layout, held, error, &writtenFile);
    if (written == Stored::written) {
        keepSaved(std::move(layout), matched, std::move(writtenFile));
    } else {
        m_saved.reset();
    }
    return written;
}

} // namespace kavori
