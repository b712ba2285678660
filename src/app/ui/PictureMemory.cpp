#include "PictureMemory.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <optional>
#include <sys/mman.h>
#include <utility>
#include <vector>

namespace kavori {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr qsizetype largePage = qsizetype(2) << 20;
// Beyond these the oldest piece kept goes at once.
constexpr size_t mostPiecesKept = 6;

} // namespace

struct PictureMemory::Pool {
    struct Piece {
        uchar* data = nullptr;
        qsizetype bytes = 0; // whole large pages
        SteadyClock::time_point since {};
    };

    static qsizetype wholePages(qsizetype bytes) { return (bytes + largePage - 1) / largePage * largePage; }

    static Piece mapPiece(qsizetype wanted)
    {
        const qsizetype bytes = wholePages(wanted);
        // A large page more than asked, so that the piece can start on a large page's boundary.
        void* mapped
            = mmap(nullptr, size_t(bytes + largePage), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return {};
        const auto start = reinterpret_cast<quintptr>(mapped);
        const quintptr aligned = (start + largePage - 1) / largePage * largePage;
        const quintptr end = start + quintptr(bytes + largePage);
        if (aligned > start)
            munmap(mapped, aligned - start);
        if (end > aligned + quintptr(bytes))
            munmap(reinterpret_cast<void*>(aligned + quintptr(bytes)), end - aligned - quintptr(bytes));
        auto* data = reinterpret_cast<uchar*>(aligned);
        // Only a hint: where the system grants large pages on request, touching the piece faults in
        // 2 MB at a time instead of 4 KB.
        madvise(data, size_t(bytes), MADV_HUGEPAGE);
        return { data, bytes, {} };
    }

    static void unmapPiece(const Piece& piece)
    {
        if (piece.data)
            munmap(piece.data, size_t(piece.bytes));
    }

    // A piece serves a picture that fills most of it, not one far smaller.
    static bool serves(const Piece& piece, qsizetype wanted)
    {
        return piece.bytes >= wanted && piece.bytes - wanted <= std::max(wanted / 4, largePage);
    }

    struct Hold {
        QObject* owner;
        qsizetype bytes;
        int count;
    };

    // Gives a piece back to be kept; the oldest piece kept beyond the most is returned.
    void giveBack(Piece piece)
    {
        Piece oldest;
        {
            QMutexLocker lock(&mutex);
            if (PictureMemory* memory = owner) {
                piece.since = SteadyClock::now();
                kept.push_back(std::exchange(piece, {}));
                if (kept.size() > mostPiecesKept + heldCount()) {
                    oldest = kept.front();
                    kept.erase(kept.begin());
                }
                QMetaObject::invokeMethod(
                    memory,
                    [memory] {
                        if (!memory->m_sweep->isActive())
                            memory->m_sweep->start();
                    },
                    Qt::QueuedConnection);
            }
        }
        unmapPiece(oldest);
        unmapPiece(piece);
    }

    // Under the lock.
    int heldCount() const
    {
        int count = 0;
        for (const Hold& hold : holds)
            count += hold.count;
        return count;
    }

    // The pieces the holds keep, under the lock: for each hold, as many of the smallest pieces
    // that serve it as it asks.
    std::vector<bool> heldPieces() const
    {
        std::vector<bool> held(kept.size(), false);
        for (const Hold& hold : holds) {
            for (int n = 0; n < hold.count; ++n) {
                std::optional<size_t> best;
                for (size_t i = 0; i < kept.size(); ++i) {
                    if (!held[i] && serves(kept[i], hold.bytes) && (!best || kept[i].bytes < kept[*best].bytes))
                        best = i;
                }
                if (!best)
                    break;
                held[*best] = true;
            }
        }
        return held;
    }

    // Under the lock, once a screen asks for less: takes out the pieces of the size it asked for
    // (`bytes`) that no hold keeps now. They served that screen's pictures, those it kept ready
    // and those its motions gave back: kept for their while, they would only add to the resident
    // size after the screen has gone.
    std::vector<Piece> takeUnheld(qsizetype bytes)
    {
        const std::vector<bool> held = heldPieces();
        std::vector<Piece> taken;
        std::vector<Piece> left;
        for (size_t i = 0; i < kept.size(); ++i)
            (!held[i] && serves(kept[i], bytes) ? taken : left).push_back(kept[i]);
        kept.swap(left);
        return taken;
    }

    QMutex mutex;
    std::vector<Piece> kept;
    std::vector<Hold> holds;
    // Pieces being touched on another thread, by their size.
    std::vector<qsizetype> underWay;
    std::chrono::milliseconds lifetime;
    // Null once the PictureMemory has gone: pieces given back then are returned to the system.
    PictureMemory* owner = nullptr;
};

PictureMemory::PictureMemory(std::chrono::milliseconds unusedLifetime, QObject* parent)
    : QObject(parent)
    , m_pool(std::make_shared<Pool>())
    , m_sweep(new QTimer(this))
{
    m_pool->lifetime = unusedLifetime;
    m_pool->owner = this;
    m_sweep->setSingleShot(true);
    m_sweep->setTimerType(Qt::CoarseTimer);
    m_sweep->setInterval(unusedLifetime);
    connect(m_sweep, &QTimer::timeout, this, &PictureMemory::sweep);
}

PictureMemory::~PictureMemory()
{
    std::vector<Pool::Piece> kept;
    {
        QMutexLocker lock(&m_pool->mutex);
        m_pool->owner = nullptr;
        kept.swap(m_pool->kept);
    }
    for (const Pool::Piece& piece : kept)
        Pool::unmapPiece(piece);
}

PictureMemory& PictureMemory::shared()
{
    static QPointer<PictureMemory> memory;
    if (!memory)
        memory = new PictureMemory(std::chrono::seconds(10), qApp);
    return *memory;
}

QImage PictureMemory::image(QSize pixels, QImage::Format format)
{
    if (pixels.isEmpty())
        return {};
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
    const qsizetype wanted = bytesPerLine * pixels.height();
    Pool::Piece piece;
    {
        QMutexLocker lock(&m_pool->mutex);
        auto best = m_pool->kept.end();
        for (auto it = m_pool->kept.begin(); it != m_pool->kept.end(); ++it) {
            if (Pool::serves(*it, wanted) && (best == m_pool->kept.end() || it->bytes < best->bytes))
                best = it;
        }
        if (best != m_pool->kept.end()) {
            piece = *best;
            m_pool->kept.erase(best);
        }
    }
    if (!piece.data)
        piece = Pool::mapPiece(wanted);
    if (!piece.data)
        return {};

    struct Loan {
        std::shared_ptr<Pool> pool;
        Pool::Piece piece;
    };
    // Called wherever the picture's last copy goes, on any thread.
    const QImageCleanupFunction giveBack = [](void* info) {
        const std::unique_ptr<Loan> loan(static_cast<Loan*>(info));
        loan->pool->giveBack(loan->piece);
    };
    auto* loan = new Loan { m_pool, piece };
    QImage image(piece.data, pixels.width(), pixels.height(), bytesPerLine, format, giveBack, loan);
    if (image.isNull()) {
        delete loan;
        Pool::unmapPiece(piece);
    }
    return image;
}

QImage PictureMemory::copy(const QImage& source)
{
    if (source.depth() != 32)
        return source.copy();
    QImage copy = image(source.size(), source.format());
    if (copy.isNull())
        return source.copy();
    const size_t row = size_t(source.width()) * 4;
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(copy.scanLine(y), source.constScanLine(y), row);
    copy.setDevicePixelRatio(source.devicePixelRatio());
    return copy;
}

void PictureMemory::keepReady(QObject* owner, QSize pixels, int count)
{
    if (pixels.isEmpty())
        count = 0;
    const qsizetype wanted = qsizetype(pixels.width()) * 4 * pixels.height();
    int missing = 0;
    std::vector<Pool::Piece> released;
    {
        QMutexLocker lock(&m_pool->mutex);
        auto hold = std::find_if(
            m_pool->holds.begin(), m_pool->holds.end(), [owner](const Pool::Hold& h) { return h.owner == owner; });
        if (hold == m_pool->holds.end()) {
            m_pool->holds.push_back({ owner, wanted, count });
            // The owner gone (a screen left), what was kept for it is returned at once.
            connect(owner, &QObject::destroyed, this, [this, owner] {
                std::vector<Pool::Piece> gone;
                {
                    QMutexLocker lock(&m_pool->mutex);
                    const auto it = std::find_if(m_pool->holds.begin(), m_pool->holds.end(),
                        [owner](const Pool::Hold& h) { return h.owner == owner; });
                    if (it == m_pool->holds.end())
                        return;
                    const qsizetype bytes = it->bytes;
                    m_pool->holds.erase(it);
                    gone = m_pool->takeUnheld(bytes);
                }
                for (const Pool::Piece& piece : gone)
                    Pool::unmapPiece(piece);
            });
        } else if (hold->bytes != wanted || hold->count > count) {
            // Fewer pictures, or of another size: what served the old ones and is no longer kept
            // goes now.
            const qsizetype before = hold->bytes;
            *hold = { owner, wanted, count };
            released = m_pool->takeUnheld(before);
        }
        int ready = 0;
        for (const Pool::Piece& piece : m_pool->kept)
            ready += Pool::serves(piece, wanted) ? 1 : 0;
        for (qsizetype bytes : m_pool->underWay)
            ready += Pool::serves({ nullptr, bytes, {} }, wanted) ? 1 : 0;
        missing = count - ready;
        for (int n = 0; n < missing; ++n)
            m_pool->underWay.push_back(Pool::wholePages(wanted));
    }
    for (const Pool::Piece& piece : released)
        Pool::unmapPiece(piece);
    for (int n = 0; n < missing; ++n) {
        QThreadPool::globalInstance()->start([pool = m_pool, wanted] {
            Pool::Piece piece = Pool::mapPiece(wanted);
            // Touched here, so that its pages are in before a picture needs them.
            if (piece.data) {
                std::memset(piece.data, 0, size_t(piece.bytes));
                pool->giveBack(piece);
            }
            QMutexLocker lock(&pool->mutex);
            const auto it = std::find(pool->underWay.begin(), pool->underWay.end(), Pool::wholePages(wanted));
            if (it != pool->underWay.end())
                pool->underWay.erase(it);
            if (pool->owner)
                QMetaObject::invokeMethod(pool->owner, &PictureMemory::madeReady, Qt::QueuedConnection);
        });
    }
}

qint64 PictureMemory::keptBytes() const
{
    QMutexLocker lock(&m_pool->mutex);
    qint64 bytes = 0;
    for (const Pool::Piece& piece : m_pool->kept)
        bytes += piece.bytes;
    return bytes;
}

int PictureMemory::keptCount() const
{
    QMutexLocker lock(&m_pool->mutex);
    return int(m_pool->kept.size());
}

void PictureMemory::sweep()
{
    std::vector<Pool::Piece> gone;
    std::optional<SteadyClock::duration> next;
    {
        QMutexLocker lock(&m_pool->mutex);
        const SteadyClock::time_point now = SteadyClock::now();
        const std::vector<bool> held = m_pool->heldPieces();
        std::vector<Pool::Piece> kept;
        for (size_t i = 0; i < m_pool->kept.size(); ++i) {
            const Pool::Piece& piece = m_pool->kept[i];
            const SteadyClock::duration unused = now - piece.since;
            if (held[i]) {
                kept.push_back(piece);
            } else if (unused >= m_pool->lifetime) {
                gone.push_back(piece);
            } else {
                kept.push_back(piece);
                next = std::min(next.value_or(SteadyClock::duration::max()), m_pool->lifetime - unused);
            }
        }
        m_pool->kept.swap(kept);
    }
    for (const Pool::Piece& piece : gone)
        Pool::unmapPiece(piece);
    if (next)
        m_sweep->start(std::chrono::ceil<std::chrono::milliseconds>(*next));
}

} // namespace kavori
