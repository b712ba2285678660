#include "app/notes/page/InkLayerCache.h"

#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/NotePageImage.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>

namespace kavori {

struct InkLayerCache::Job {
    NotePage page;
    QSizeF size;
    qreal dpr = 1;
    QSize pixels;
    size_t hash = 0;
    bool urgent = false; // an interim stands in for it
    bool opening = false; // drawn at once on every core for a page about to open
    int waiting = 0; // callers shown an interim meanwhile (main thread only)

    std::mutex mutex;
    std::condition_variable done;
    bool started = false;
    bool finished = false;
    std::atomic_bool cancelled = false; // read by the drawing threads between strokes
    QImage image;
};

namespace {

QSize pixelSize(QSizeF size, qreal dpr)
{
    return { int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)) };
}

// What the layer is drawn from, and nothing else: a table or a text box does not make another layer.
NotePage inkOnly(const NotePage& page)
{
    NotePage ink;
    ink.id = page.id;
    ink.title = page.title;
    ink.templateName = page.templateName;
    ink.paper = page.paper;
    ink.strokes = page.strokes;
    ink.backgroundImageBase64 = page.backgroundImageBase64;
    return ink;
}

// Pressure is left out: it is not drawn (an entry is still matched by the whole ink, so a
// pressure-only change is drawn again rather than mistaken).
size_t inkHash(const NotePage& page)
{
    size_t hash = qHashMulti(0, page.paper, page.templateName, page.title.has_value(), page.title.value_or(QString()),
        page.backgroundImageBase64.has_value(), page.backgroundImageBase64.value_or(QString()));
    for (const InkStroke& stroke : page.strokes) {
        hash = qHashMulti(hash, stroke.id, stroke.tool, stroke.color, stroke.width, stroke.nib.value_or(QString()));
        for (const InkPoint& point : stroke.points)
            hash = qHashMulti(hash, point.x, point.y);
    }
    return hash;
}

// Draws the pixels of `device`, which holds the layer's pixels from `origin` on, afresh: clipped
// to the page's rounded outline, with only the strokes that reach them.
void drawPart(QImage& device, QPoint origin, const NotePage& page, QSizeF size, qreal dpr,
    const std::optional<QImage>& background, const std::atomic_bool* stop = nullptr)
{
    device.setDevicePixelRatio(dpr);
    device.fill(Qt::transparent);
    QPainter p(&device);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-origin.x() / dpr, -origin.y() / dpr);
    const QRectF area(origin.x() / dpr, origin.y() / dpr, device.width() / dpr, device.height() / dpr);
    p.setClipRect(area);
    // The rounded outline only where a corner is in the part: a path clip costs more.
    const qreal r = InkCanvas::cornerRadius;
    const QRectF inner = QRectF(QPointF(0, 0), size).adjusted(r, r, -r, -r);
    if ((area.top() < inner.top() || area.bottom() > inner.bottom())
        && (area.left() < inner.left() || area.right() > inner.right()))
        p.setClipPath(painting::roundedRect(QRectF(QPointF(0, 0), size), r), Qt::IntersectClip);
    InkCanvas::drawInkLayer(p, page, size, background, area, stop);
}

bool sameKey(const NotePage& kept, size_t keptHash, QSize keptPixels, qreal keptDpr, const NotePage& page, size_t hash,
    QSize pixels, qreal dpr)
{
    return keptHash == hash && keptPixels == pixels && qFuzzyCompare(keptDpr, dpr)
        && InkCanvas::sameInkLayer(kept, page);
}

} // namespace

InkLayerCache& InkLayerCache::shared()
{
    // Owned by the application, so its drawing threads end before the application does.
    static QPointer<InkLayerCache> cache;
    if (!cache)
        cache = new InkLayerCache(defaultByteBudget, QCoreApplication::instance());
    return *cache;
}

InkLayerCache::InkLayerCache(qint64 byteBudget, QObject* parent)
    : QObject(parent)
    , m_budget(byteBudget)
    , m_pool(new QThreadPool(this))
    , m_urgentPool(new QThreadPool(this))
{
    // Two pages ahead at most (the neighbours of the page shown), never every core.
    m_pool->setMaxThreadCount(2);
    // Each of these draws on every core; two at once only when two canvases show new pages.
    m_urgentPool->setMaxThreadCount(2);
    // A drawing thread uses the fonts, which the application takes down before its children go:
    // what is still being drawn ends when it quits.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            m_quitting = true;
            clear();
            m_pool->waitForDone();
            m_urgentPool->waitForDone();
        });
    }
}

InkLayerCache::~InkLayerCache()
{
    clear();
    m_pool->waitForDone();
    m_urgentPool->waitForDone();
}

InkLayerCache::Entry* InkLayerCache::find(const NotePage& page, size_t hash, QSize pixels, qreal dpr)
{
    for (Entry& entry : m_entries) {
        if (sameKey(entry.page, entry.hash, entry.pixels, entry.dpr, page, hash, pixels, dpr))
            return &entry;
    }
    return nullptr;
}

std::shared_ptr<InkLayerCache::Job> InkLayerCache::findJob(
    const NotePage& page, size_t hash, QSize pixels, qreal dpr) const
{
    for (const std::shared_ptr<Job>& job : m_jobs) {
        if (sameKey(job->page, job->hash, job->pixels, job->dpr, page, hash, pixels, dpr))
            return job;
    }
    return nullptr;
}

bool InkLayerCache::contains(const NotePage& page, QSizeF size, qreal dpr) const
{
    const size_t hash = inkHash(page);
    const QSize pixels = pixelSize(size, dpr);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return sameKey(entry.page, entry.hash, entry.pixels, entry.dpr, page, hash, pixels, dpr);
    });
}

InkLayerCache::Layer InkLayerCache::layer(const NotePage& page, QSizeF size, qreal dpr,
    const std::optional<QImage>& background, const NotePage* beforePage, QImage before)
{
    return layerFor(page, size, dpr, background, beforePage, std::move(before), false);
}

InkLayerCache::Layer InkLayerCache::layerForScreen(const NotePage& page, QSizeF size, qreal dpr,
    const std::optional<QImage>& background, const NotePage* beforePage, QImage before)
{
    return layerFor(page, size, dpr, background, beforePage, std::move(before), true);
}

InkLayerCache::Layer InkLayerCache::layerFor(const NotePage& page, QSizeF size, qreal dpr,
    const std::optional<QImage>& background, const NotePage* beforePage, QImage before, bool forScreen)
{
    const QSize pixels = pixelSize(size, dpr);
    const size_t hash = inkHash(page);
    if (Entry* entry = find(page, hash, pixels, dpr)) {
        entry->used = ++m_clock;
        return { entry->image, Source::cache };
    }
    if (std::shared_ptr<Job> job = findJob(page, hash, pixels, dpr)) {
        std::unique_lock lock(job->mutex);
        // On screen, the frame does not wait for a layer on its way: it comes when drawn.
        if (forScreen && !job->opening && !job->finished && (job->started || job->urgent)) {
            lock.unlock();
            ++job->waiting;
            return { interimPicture(page, size, background), Source::interim };
        }
        if (job->started) {
            // Already being drawn: waiting costs less than drawing it again.
            job->done.wait(lock, [&] { return job->finished; });
            const QImage image = job->image;
            lock.unlock();
            adopt(job);
            return { image, Source::prepared };
        }
        // Not started yet: drawn here now, on every core, instead.
        job->cancelled = true;
        lock.unlock();
        m_jobs.erase(std::find(m_jobs.begin(), m_jobs.end(), job));
    }
    if (beforePage && !before.isNull() && before.size() == pixels && qFuzzyCompare(before.devicePixelRatio(), dpr)) {
        const std::optional<QRectF> area = changedArea(*beforePage, page, size);
        // A change over much of the page is drawn in full, on several threads.
        if (area && area->width() * area->height() <= size.width() * size.height() / 4) {
            // Painted in place: a copy of a whole layer (and the fresh memory it takes) costs
            // more than drawing the area again on an undo.
            const size_t beforeHash = inkHash(*beforePage);
            m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                [&](const Entry& entry) {
                                    return sameKey(entry.page, entry.hash, entry.pixels, entry.dpr, *beforePage,
                                        beforeHash, pixels, dpr);
                                }),
                m_entries.end());
            QImage image = std::move(before);
            redrawArea(image, page, size, background, *area);
            keep(page, hash, pixels, dpr, image);
            return { image, Source::changedArea };
        }
    }
    // Much ink at a high scale takes several frames even on every core: the frame shows a quick
    // picture of it meanwhile.
    if (forScreen && dpr > 1 && page.strokes.size() >= interimStrokes && !m_quitting) {
        // The interim first, on every core, then the layer.
        QImage interim = interimPicture(page, size, background);
        const std::shared_ptr<Job> job = startJob(page, size, dpr, hash, pixels, true);
        ++job->waiting;
        return { std::move(interim), Source::interim };
    }
    // A page with much ink is drawn in bands on several threads; a few strokes at once, as
    // threads would cost more.
    const int threads = page.strokes.size() >= 100 ? std::clamp(QThread::idealThreadCount(), 1, 8) : 1;
    const QImage image = render(page, size, dpr, background, threads);
    keep(page, hash, pixels, dpr, image);
    return { image, Source::drawn };
}

void InkLayerCache::prepareOpening(const NotePage& page, QSizeF size)
{
    const QSize pixels = pixelSize(size, 1);
    // A page with little ink is drawn at once in its first frame.
    if (m_quitting || pixels.isEmpty() || page.strokes.size() < interimStrokes)
        return;
    const size_t hash = inkHash(page);
    if (find(page, hash, pixels, 1) || findJob(page, hash, pixels, 1))
        return;
    // Another tile pressed, or the keyboard moved on: the page before is no longer about to open.
    if (const std::shared_ptr<Job> before = m_opening.lock()) {
        if (const auto it = std::find(m_jobs.begin(), m_jobs.end(), before); it != m_jobs.end()) {
            before->cancelled = true;
            m_jobs.erase(it);
        }
    }
    m_opening = startJob(page, size, 1, hash, pixels, false, true);
}

void InkLayerCache::prepare(const NotePage& page, QSizeF size, qreal dpr)
{
    const QSize pixels = pixelSize(size, dpr);
    if (pixels.isEmpty())
        return;
    const size_t hash = inkHash(page);
    if (m_quitting || find(page, hash, pixels, dpr) || findJob(page, hash, pixels, dpr))
        return;
    startJob(page, size, dpr, hash, pixels, false);
}

std::shared_ptr<InkLayerCache::Job> InkLayerCache::startJob(
    const NotePage& page, QSizeF size, qreal dpr, size_t hash, QSize pixels, bool urgent, bool opening)
{
    KavoriFont::titleLarge(); // the title's font is made here, once, not first on a drawing thread
    auto job = std::make_shared<Job>();
    job->page = inkOnly(page);
    job->size = size;
    job->dpr = dpr;
    job->pixels = pixels;
    job->hash = hash;
    job->urgent = urgent;
    job->opening = opening;
    m_jobs.push_back(job);
    // A page ahead on one core, beside the page shown; a page on screen or about to open on every core.
    const int threads = urgent || opening ? std::clamp(QThread::idealThreadCount(), 1, 8) : 1;
    auto draw = [this, job, threads] {
        {
            const std::lock_guard lock(job->mutex);
            if (job->cancelled)
                return;
            job->started = true;
        }
        const std::optional<QImage> background
            = job->page.backgroundImageBase64 ? decodeNotePageImage(*job->page.backgroundImageBase64) : std::nullopt;
        QImage image = render(job->page, job->size, job->dpr, background, threads, &job->cancelled);
        {
            const std::lock_guard lock(job->mutex);
            // A drawing stopped part way is of no use.
            job->image = job->cancelled ? QImage() : std::move(image);
            job->finished = true;
        }
        job->done.notify_all();
        // The cache outlives its pools' threads (its destructor waits for them).
        QMetaObject::invokeMethod(
            this, [this, job] { adopt(job); }, Qt::QueuedConnection);
    };
    if (opening) {
        // Nothing is on screen to slow down: the open comes when the press ends.
        m_urgentPool->start(std::move(draw));
        return job;
    }
    if (!urgent) {
        m_pool->start(std::move(draw));
        return job;
    }
    // Once the frame showing the interim is on screen: its threads would slow that frame.
    QMetaObject::invokeMethod(
        this,
        [this, job, draw = std::move(draw)]() mutable {
            if (!job->cancelled)
                m_urgentPool->start(std::move(draw));
        },
        Qt::QueuedConnection);
    return job;
}

QImage InkLayerCache::interimPicture(const NotePage& page, QSizeF size, const std::optional<QImage>& background)
{
    // The page's layer kept at another size (the window resized) or scale, if one is as sharp
    // as the page at 1×; else the page drawn at 1×, a quarter of the pixels at 2×.
    const Entry* best = nullptr;
    for (const Entry& entry : m_entries) {
        if (entry.pixels.width() >= size.width() && (!best || entry.pixels.width() > best->pixels.width())
            && InkCanvas::sameInkLayer(entry.page, page))
            best = &entry;
    }
    if (best)
        return best->image;
    // The page about to open, being drawn at 1× since its tile was pressed: waiting for it costs
    // less than drawing it again.
    if (const std::shared_ptr<Job> job = m_opening.lock(); job && job->pixels.width() >= size.width()
        && std::find(m_jobs.begin(), m_jobs.end(), job) != m_jobs.end() && InkCanvas::sameInkLayer(job->page, page)) {
        std::unique_lock lock(job->mutex);
        if (job->started) {
            job->done.wait(lock, [&] { return job->finished; });
            const QImage image = job->image;
            lock.unlock();
            adopt(job);
            if (!image.isNull())
                return image;
        } else {
            // Not started yet (the threads busy with other pages): drawn here instead, and kept
            // as that drawing would have been.
            job->cancelled = true;
            lock.unlock();
            m_jobs.erase(std::find(m_jobs.begin(), m_jobs.end(), job));
            QImage image = render(page, job->size, 1, background, std::clamp(QThread::idealThreadCount(), 1, 8));
            keep(page, job->hash, job->pixels, 1, image);
            return image;
        }
    }
    return render(page, size, 1, background, std::clamp(QThread::idealThreadCount(), 1, 8));
}

void InkLayerCache::release(const NotePage& page, QSizeF size, qreal dpr)
{
    const std::shared_ptr<Job> job = findJob(page, inkHash(page), pixelSize(size, dpr), dpr);
    if (!job)
        return; // drawn and kept already, or given up
    job->waiting = std::max(job->waiting - 1, 0);
    if (job->waiting > 0 || !job->urgent)
        return;
    job->cancelled = true;
    m_jobs.erase(std::find(m_jobs.begin(), m_jobs.end(), job));
}

bool InkLayerCache::isDrawing(const NotePage& page, QSizeF size, qreal dpr) const
{
    return findJob(page, inkHash(page), pixelSize(size, dpr), dpr) != nullptr;
}

void InkLayerCache::adopt(const std::shared_ptr<Job>& job)
{
    const auto it = std::find(m_jobs.begin(), m_jobs.end(), job);
    if (it == m_jobs.end())
        return; // taken already, or the cache was cleared meanwhile
    m_jobs.erase(it);
    if (!job->image.isNull() && !find(job->page, job->hash, job->pixels, job->dpr))
        keep(job->page, job->hash, job->pixels, job->dpr, job->image);
    Q_EMIT layerDrawn();
}

void InkLayerCache::keep(const NotePage& page, size_t hash, QSize pixels, qreal dpr, const QImage& image)
{
    m_entries.push_back(Entry { inkOnly(page), hash, pixels, dpr, image, ++m_clock });
    trim(&m_entries.back());
}

void InkLayerCache::trim(const Entry* keepThis)
{
    const quint64 kept = keepThis ? keepThis->used : 0;
    while (bytes() > m_budget) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->used != kept && (oldest == m_entries.end() || it->used < oldest->used))
                oldest = it;
        }
        if (oldest == m_entries.end())
            return;
        m_entries.erase(oldest);
    }
}

void InkLayerCache::waitForPreparations()
{
    m_pool->waitForDone();
    m_urgentPool->waitForDone();
}

void InkLayerCache::clear()
{
    for (const std::shared_ptr<Job>& job : m_jobs) {
        const std::lock_guard lock(job->mutex);
        job->cancelled = true;
    }
    const bool gaveUp = !m_jobs.empty();
    m_jobs.clear();
    m_entries.clear();
    // Whoever shows an interim asks again (or finds it gone for good once the app quits).
    if (gaveUp)
        Q_EMIT layerDrawn();
}

void InkLayerCache::setByteBudget(qint64 bytes)
{
    m_budget = bytes;
    trim(nullptr);
}

qint64 InkLayerCache::bytes() const
{
    qint64 total = 0;
    for (const Entry& entry : m_entries)
        total += entry.image.sizeInBytes();
    return total;
}

QImage InkLayerCache::render(const NotePage& page, QSizeF size, qreal dpr, const std::optional<QImage>& background,
    int threads, const std::atomic_bool* stop)
{
    const QSize pixels = pixelSize(size, dpr);
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return layer;
    layer.setDevicePixelRatio(dpr);
    // Bands of rows, each on a thread of its own with the strokes that reach it, straight into
    // the layer: at twice the scale a full page takes several frames on one core.
    const int bands = std::max(threads, 1);
    const int rows = (pixels.height() + bands - 1) / bands;
    uchar* const bits = layer.bits(); // taken here: the threads only write through it
    const qsizetype stride = layer.bytesPerLine();
    auto drawBand = [&, rows](int band) {
        const int top = band * rows;
        const int height = std::min(rows, pixels.height() - top);
        if (height <= 0)
            return;
        QImage part(bits + top * stride, pixels.width(), height, stride, QImage::Format_ARGB32_Premultiplied);
        drawPart(part, QPoint(0, top), page, size, dpr, background, stop);
    };
    if (bands > 1)
        KavoriFont::titleLarge(); // made here, once, not first on a band's thread
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band)
        others.push_back(std::async(std::launch::async, drawBand, band));
    drawBand(0);
    for (std::future<void>& band : others)
        band.get();
    return layer;
}

std::optional<QRectF> InkLayerCache::changedArea(const NotePage& before, const NotePage& after, QSizeF size)
{
    if (before.paper != after.paper || before.templateName != after.templateName || before.title != after.title
        || before.backgroundImageBase64 != after.backgroundImageBase64)
        return std::nullopt;
    // The strokes the two share at their start and at their end are drawn alike, in the same
    // order; what lies between (added, erased, undone or pulled) is all that can differ, and
    // only where those strokes reach.
    const auto& a = before.strokes;
    const auto& b = after.strokes;
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    QRectF area;
    for (size_t i = head; i < a.size() - tail; ++i)
        area |= InkCanvas::strokeBounds(a[i], size);
    for (size_t i = head; i < b.size() - tail; ++i)
        area |= InkCanvas::strokeBounds(b[i], size);
    return area;
}

void InkLayerCache::redrawArea(
    QImage& layer, const NotePage& page, QSizeF size, const std::optional<QImage>& background, QRectF area)
{
    const qreal dpr = layer.devicePixelRatio();
    const QRect changed
        = QRectF(area.left() * dpr, area.top() * dpr, area.width() * dpr, area.height() * dpr).toAlignedRect()
        & layer.rect();
    if (changed.isEmpty())
        return;
    // Drawn with room around it, and only the changed area copied over: ink crossing the edge
    // of a drawing's device comes out a few levels apart in the pixels near that edge, so the
    // copy keeps to pixels drawn as the whole layer draws them.
    const int room = int(std::ceil(16 * dpr));
    const QRect drawn = changed.adjusted(-room, -room, room, room) & layer.rect();
    QImage scratch(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    if (scratch.isNull())
        return;
    drawPart(scratch, drawn.topLeft(), page, size, dpr, background);
    const QPoint from = changed.topLeft() - drawn.topLeft();
    for (int y = 0; y < changed.height(); ++y) {
        std::memcpy(layer.scanLine(changed.top() + y) + changed.left() * 4,
            scratch.constScanLine(from.y() + y) + from.x() * 4, size_t(changed.width()) * 4);
    }
}

} // namespace kavori
