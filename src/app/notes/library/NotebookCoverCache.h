#pragma once

#include "ShelfCard.h"
#include "app/ui/Colors.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>

class QThread;
class QTimer;

namespace kavori {

// The notebook tiles of the shelf at rest, drawn once at the size and density they are shown and
// kept: a visit to Notes builds its screen afresh, and drawing a tile's sheets, cover, spine and
// text lines costs milliseconds each, most of the screen's first frame. A tile is found by what it
// shows (title, cover, label, page count, light or dark, focus, lift) with its size and density, so
// a notebook whose cover or title changed, another scale or the other appearance gets a tile of its
// own and never an old one. The least recently used tiles go once the budget is passed.
//
// Tiles can be drawn ahead on a thread of their own, so the shelf's first visit finds them drawn.
// Used from the main thread only.
class NotebookCoverCache : public QObject {
    Q_OBJECT
public:
    static NotebookCoverCache& shared();
    explicit NotebookCoverCache(qint64 byteBudget = defaultByteBudget, QObject* parent = nullptr);
    ~NotebookCoverCache() override;

    struct Tile {
        ShelfCard card;
        QSize item; // the tile's size in points, without the room for its shadow
        qreal dpr = 1;
        ColorScheme scheme = ColorScheme::light;
        bool focused = false;
        qreal lift = 0; // 0 at rest, 1 lifted
        bool turned = false; // lifted, grown and turned (motion not reduced)
        // Right to left, the spine and the sheets are on the right.
        Qt::LayoutDirection direction = Qt::LeftToRight;
    };

    // The tile drawn with the room round it for its shadow (NotebookCoverTile::liftMargin on
    // every side), at the tile's density; drawn now unless kept. Only the part that holds paint is
    // kept: the image's offset() is where that part lies in the whole, in pixels.
    QImage image(const Tile& tile);
    bool contains(const Tile& tile) const;
    // Queues tiles at rest to be drawn ahead in their order, those kept left out, instead of any
    // queued before. They are drawn off the main thread and kept as they arrive.
    void prepare(const std::vector<Tile>& tiles);
    bool preparing() const { return !m_queue.empty(); }
    // Draws this one tile ahead once nothing has moved on screen for a moment (no transition
    // runs), unless kept, in place of the one asked for before: the tile a screen coming back
    // will likely draw first, whose drawing would otherwise fall on that screen's last frame.
    void prepareWhenStill(const Tile& tile);
    void clear();
    // Lets go of the tiles off their rest (lifted under the pointer, or as a notebook opened): the
    // shelf's next first frame draws its tiles at rest, and a lifted tile is twice the memory.
    void keepOnlyAtRest();
    void setByteBudget(qint64 bytes);
    qint64 bytes() const { return m_cache.totalCost(); }
    // How many tiles were drawn, ahead or when asked for, since this cache was made.
    int drawnCount() const { return m_drawn; }

    // A tile drawn afresh, as the cache keeps it.
    static QImage render(const Tile& tile);
    // The image cut to the whole points round what it paints (its fully clear border left out),
    // with its offset() in the whole; as it is when nothing can be cut.
    static QImage withoutClearBorder(const QImage& image);

    static constexpr qint64 defaultByteBudget = 24 * 1024 * 1024;
    // How long everything stays still before a tile asked for with prepareWhenStill() is drawn.
    static constexpr int stillDelayMs = 400;

private:
    static QString keyOf(const Tile& tile);
    void keep(const Tile& tile, const QString& key, const QImage& image);
    void keepDrawnAhead(const Tile& tile, const QImage& image);
    void stopAhead();
    void drawWhenStill();

    QCache<QString, QImage> m_cache;
    QSet<QString> m_offRest; // keys of the tiles kept off their rest
    std::deque<Tile> m_queue; // sent to be drawn ahead, not arrived yet
    QThread* m_ahead = nullptr;
    std::shared_ptr<std::atomic_bool> m_aheadCancelled;
    std::optional<Tile> m_whenStill;
    QTimer* m_still;
    int m_drawn = 0;
};

} // namespace kavori
