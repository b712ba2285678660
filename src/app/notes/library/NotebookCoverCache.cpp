#include "NotebookCoverCache.h"

#include "NotebookCoverTile.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionTransition.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace kavori {

NotebookCoverCache& NotebookCoverCache::shared()
{
    // Owned by the application, so its timer and pictures go with it.
    static QPointer<NotebookCoverCache> cache;
    if (!cache)
        cache = new NotebookCoverCache(defaultByteBudget, QCoreApplication::instance());
    return *cache;
}

NotebookCoverCache::NotebookCoverCache(qint64 byteBudget, QObject* parent)
    : QObject(parent)
    , m_still(new QTimer(this))
{
    m_cache.setMaxCost(qsizetype(byteBudget));
    // A batch still drawing when the application quits ends here, while its fonts are still there.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &NotebookCoverCache::stopAhead);
    m_still->setSingleShot(true);
    m_still->setTimerType(Qt::CoarseTimer);
    m_still->setInterval(stillDelayMs);
    connect(m_still, &QTimer::timeout, this, &NotebookCoverCache::drawWhenStill);
}

NotebookCoverCache::~NotebookCoverCache()
{
    stopAhead();
}

QString NotebookCoverCache::keyOf(const Tile& tile)
{
    const ShelfCard& card = tile.card;
    return QStringLiteral("%1x%2@%3|%4|%5|%6|%7|%8|")
               .arg(tile.item.width())
               .arg(tile.item.height())
               .arg(tile.dpr)
               .arg(int(tile.scheme))
               .arg(tile.focused)
               .arg(tile.lift)
               .arg(tile.turned)
               .arg(int(tile.direction))
        // Separators the texts cannot hold keep "a|b" + "c" apart from "a" + "b|c".
        + QStringList { card.title, card.cover, card.coverLabel ? QLatin1Char('+') + *card.coverLabel : QString(),
              card.footer }
              .join(QChar(0x1f));
}

QImage NotebookCoverCache::render(const Tile& tile)
{
    constexpr int margin = NotebookCoverTile::liftMargin;
    const QSize size = tile.item + QSize(2 * margin, 2 * margin);
    QImage image(size * tile.dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(tile.dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setLayoutDirection(tile.direction);
    const QRectF frame(QPointF(margin, margin), QSizeF(tile.item));
    if (tile.turned)
        NotebookCoverTile::paintLifted(p, frame, tile.card, tile.lift, tile.focused, tile.scheme, true);
    else
        NotebookCoverTile::paintTile(p, frame, tile.card, tile.lift, tile.focused, tile.scheme);
    p.end();
    return withoutClearBorder(image);
}

QImage NotebookCoverCache::withoutClearBorder(const QImage& image)
{
    // Cut on whole points, so the kept part is placed exactly where it was drawn; at a fractional
    // scale a point is no whole number of pixels and the image is kept as drawn.
    const qreal dpr = image.devicePixelRatio();
    const int step = qRound(dpr);
    if (step < 1 || dpr != step || image.format() != QImage::Format_ARGB32_Premultiplied)
        return image;
    const auto rowIsClear = [&](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        return std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 0; });
    };
    const auto columnIsClear = [&](int x, int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            if (qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 0)
                return false;
        }
        return true;
    };
    int top = 0, bottom = image.height() - 1;
    while (top <= bottom && rowIsClear(top))
        ++top;
    if (top > bottom)
        return image;
    while (rowIsClear(bottom))
        --bottom;
    int left = 0, right = image.width() - 1;
    while (columnIsClear(left, top, bottom))
        ++left;
    while (columnIsClear(right, top, bottom))
        --right;
    const QRect kept(QPoint(left / step * step, top / step * step),
        QPoint(std::min(image.width(), (right / step + 1) * step) - 1,
            std::min(image.height(), (bottom / step + 1) * step) - 1));
    if (kept == image.rect())
        return image;
    QImage part = image.copy(kept);
    part.setDevicePixelRatio(dpr);
    part.setOffset(kept.topLeft());
    return part;
}

QImage NotebookCoverCache::image(const Tile& tile)
{
    const QString key = keyOf(tile);
    if (const QImage* kept = m_cache.object(key))
        return *kept;
    const QImage drawn = render(tile);
    keep(tile, key, drawn);
    return drawn;
}

bool NotebookCoverCache::contains(const Tile& tile) const
{
    return m_cache.contains(keyOf(tile));
}

void NotebookCoverCache::keep(const Tile& tile, const QString& key, const QImage& image)
{
    ++m_drawn;
    if (tile.lift != 0)
        m_offRest.insert(key);
    m_cache.insert(key, new QImage(image), qsizetype(image.sizeInBytes()));
}

void NotebookCoverCache::prepare(const std::vector<Tile>& tiles)
{
    // What was queued before is what an older state of the shelf would have shown.
    stopAhead();
    for (const Tile& tile : tiles) {
        // A lifted tile draws through the pixmap cache, which only the main thread may use.
        if (!contains(tile) && !tile.turned)
            m_queue.push_back(tile);
    }
    if (m_queue.empty())
        return;
    // A thread of its own that ends with the batch: the fonts the titles need are loaded by that
    // thread and go with it (Qt keeps them per thread), so Today never holds the bold CJK face a
    // CJK title on a cover needs until Notes shows. Input and frames meanwhile go on undisturbed.
    // The bundled fonts are registered here, not by the first tile on that thread.
    KavoriFont::installBundledFonts();
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_aheadCancelled = cancelled;
    m_ahead = QThread::create([this, batch = std::vector<Tile>(m_queue.begin(), m_queue.end()), cancelled] {
        for (const Tile& tile : batch) {
            if (*cancelled)
                return;
            QMetaObject::invokeMethod(
                this,
                [this, tile, image = render(tile), cancelled] {
                    if (!*cancelled)
                        keepDrawnAhead(tile, image);
                },
                Qt::QueuedConnection);
        }
    });
    m_ahead->start(QThread::LowPriority);
}

void NotebookCoverCache::keepDrawnAhead(const Tile& tile, const QImage& image)
{
    const QString key = keyOf(tile);
    const auto queued = std::find_if(m_queue.begin(), m_queue.end(), [&](const Tile& t) { return keyOf(t) == key; });
    if (queued != m_queue.end())
        m_queue.erase(queued);
    // Drawn on the main thread meanwhile when a screen wanted it first.
    if (!m_cache.contains(key))
        keep(tile, key, image);
    if (m_queue.empty())
        stopAhead();
}

void NotebookCoverCache::stopAhead()
{
    m_queue.clear();
    if (m_aheadCancelled)
        *m_aheadCancelled = true;
    m_aheadCancelled.reset();
    // At most the tile being drawn is waited for.
    if (m_ahead) {
        m_ahead->wait();
        delete m_ahead;
        m_ahead = nullptr;
    }
}

void NotebookCoverCache::prepareWhenStill(const Tile& tile)
{
    if (contains(tile)) {
        m_whenStill.reset();
        m_still->stop();
        return;
    }
    m_whenStill = tile;
    m_still->start();
}

void NotebookCoverCache::drawWhenStill()
{
    if (!m_whenStill)
        return;
    // A lifted tile takes several milliseconds: drawn during a transition it would stall one
    // of its frames, so it waits until all is still.
    if (MotionTransition::anyRunning()) {
        m_still->start();
        return;
    }
    const Tile tile = *std::exchange(m_whenStill, std::nullopt);
    const QString key = keyOf(tile);
    if (!m_cache.contains(key))
        keep(tile, key, render(tile));
}

void NotebookCoverCache::clear()
{
    stopAhead();
    m_whenStill.reset();
    m_still->stop();
    m_cache.clear();
    m_offRest.clear();
}

void NotebookCoverCache::keepOnlyAtRest()
{
    for (const QString& key : std::as_const(m_offRest))
        m_cache.remove(key);
    m_offRest.clear();
    // A lifted tile asked to be drawn once all is still would come back for a shelf not shown.
    if (m_whenStill && m_whenStill->lift != 0) {
        m_whenStill.reset();
        m_still->stop();
    }
}

void NotebookCoverCache::setByteBudget(qint64 bytes)
{
    m_cache.setMaxCost(qsizetype(bytes));
}

} // namespace kavori
