#pragma once

#include "core/notes/NotePage.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QThreadPool;

namespace kavori {

// The rasterised ink layers of notebook pages (paper, picture, template, ink and title inside the
// page's rounded outline) at device resolution, shared by every page canvas. A layer is found by
// what it is drawn from, so a page shown again (by this canvas or another, the presentation) or
// the page a turn goes to once prepared ahead is not rasterised again: a 400-stroke page takes
// hundreds of milliseconds of CPU to draw at twice the scale. When only some strokes changed
// (added, erased, undone, pulled), only the area they reach is drawn again, on the old layer.
// The least recently used layers go once the budget is passed.
//
// Used on the main thread; the layers being prepared are drawn on threads of its own.
class InkLayerCache : public QObject {
    Q_OBJECT
public:
    enum class Source {
        cache, // found drawn
        prepared, // drawn ahead off the main thread (waited for if it was being drawn)
        changedArea, // the previous layer with the changed strokes' area drawn again
        drawn, // rasterised in full
        interim, // a quick picture standing in while the layer is drawn off the main thread
    };
    struct Layer {
        QImage image;
        Source source = Source::drawn;
    };

    static InkLayerCache& shared();
    explicit InkLayerCache(qint64 byteBudget = defaultByteBudget, QObject* parent = nullptr);
    ~InkLayerCache() override;

    // The layer of `page` at `size` points and `dpr`. `before` is the layer last drawn for this
    // page from `beforePage`, at the same size: when only strokes changed, just their area is
    // drawn again on it, in place (it leaves the cache: an undo redraws that area once more
    // rather than keep a copy of the whole page).
    Layer layer(const NotePage& page, QSizeF size, qreal dpr, const std::optional<QImage>& background,
        const NotePage* beforePage = nullptr, QImage before = QImage());
    // For a frame on screen: as `layer`, except that a layer that would hold the frame up (much
    // ink at more than 1× scale, neither kept nor found as changed strokes) comes as a quick
    // picture of it (Source::interim: the page drawn at 1×, or its layer kept at another size)
    // while the layer itself is drawn off the main thread on every core; `layerDrawn` says when
    // it is kept. A caller given an interim releases it once it no longer waits for the layer.
    Layer layerForScreen(const NotePage& page, QSizeF size, qreal dpr, const std::optional<QImage>& background,
        const NotePage* beforePage = nullptr, QImage before = QImage());
    // One caller less waits for the layer an interim stood in for; the last one gone stops its
    // drawing (a page drawn ahead as a neighbour goes on).
    void release(const NotePage& page, QSizeF size, qreal dpr);
    // Whether the layer is on its way off the main thread.
    bool isDrawing(const NotePage& page, QSizeF size, qreal dpr) const;
    // Starts drawing the layer off the main thread, unless it is kept or already on its way.
    void prepare(const NotePage& page, QSizeF size, qreal dpr);
    // For a page about to open (its notebook's tile pressed): starts drawing it at 1× at `size`
    // off the main thread on every core at once, so the frame that opens it finds its layer at
    // 1× or, at a higher scale, the quick picture it shows first. One such page at a time: the
    // one before, still on its way, is given up. A page with little ink is left to its frame.
    void prepareOpening(const NotePage& page, QSizeF size);
    bool contains(const NotePage& page, QSizeF size, qreal dpr) const;
    // Waits for the layers on their way, drawn ahead or for a frame (their results arrive with
    // the next events).
    void waitForPreparations();
    void clear();
    void setByteBudget(qint64 bytes);
    qint64 bytes() const;

    // Draws the whole layer, in bands of rows on up to `threads` threads.
    // Drawing stops early once `stop` is set (what was drawn is then of no use).
    static QImage render(const NotePage& page, QSizeF size, qreal dpr, const std::optional<QImage>& background,
        int threads, const std::atomic_bool* stop = nullptr);
    // Where, in page points, the ink of `after` differs from that of `before`; none when more
    // than strokes changed (paper, template, picture, title, another page, strokes reordered).
    static std::optional<QRectF> changedArea(const NotePage& before, const NotePage& after, QSizeF size);
    // Draws `area` (page points) of `layer` again from `page`, as `render` would have drawn it.
    static void redrawArea(
        QImage& layer, const NotePage& page, QSizeF size, const std::optional<QImage>& background, QRectF area);

    static constexpr qint64 defaultByteBudget = 48 * 1024 * 1024;
    // How much ink makes a layer at more than 1× scale come first as an interim on screen.
    static constexpr size_t interimStrokes = 100;

Q_SIGNALS:
    // A layer drawn off the main thread is kept, or layers on their way were given up.
    void layerDrawn();

private:
    struct Entry {
        NotePage page; // the ink fields it was drawn from
        size_t hash = 0;
        QSize pixels;
        qreal dpr = 1;
        QImage image;
        quint64 used = 0;
    };
    struct Job;

    Layer layerFor(const NotePage& page, QSizeF size, qreal dpr, const std::optional<QImage>& background,
        const NotePage* beforePage, QImage before, bool forScreen);
    std::shared_ptr<Job> startJob(
        const NotePage& page, QSizeF size, qreal dpr, size_t hash, QSize pixels, bool urgent, bool opening = false);
    QImage interimPicture(const NotePage& page, QSizeF size, const std::optional<QImage>& background);
    Entry* find(const NotePage& page, size_t hash, QSize pixels, qreal dpr);
    std::shared_ptr<Job> findJob(const NotePage& page, size_t hash, QSize pixels, qreal dpr) const;
    void keep(const NotePage& page, size_t hash, QSize pixels, qreal dpr, const QImage& image);
    void adopt(const std::shared_ptr<Job>& job);
    void trim(const Entry* keepThis);

    qint64 m_budget;
    bool m_quitting = false; // nothing is drawn off the main thread once the application quits
    quint64 m_clock = 0;
    std::vector<Entry> m_entries;
    std::vector<std::shared_ptr<Job>> m_jobs;
    std::weak_ptr<Job> m_opening; // the page drawn for a notebook about to open
    QThreadPool* m_pool;
    // Layers an interim stands in for: drawn at once, apart from the pages drawn ahead.
    QThreadPool* m_urgentPool;
};

} // namespace kavori
