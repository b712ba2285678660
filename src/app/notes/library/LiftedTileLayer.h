#pragma once

#include <QWidget>
#include <functional>

class QModelIndex;

namespace kavori {

class ShelfGridView;
class TileHoverMotion;

// Draws the tiles or cards that are off their rest (rising, lifted or settling back) above the
// shelf, in a widget of the page around it: a tile grows from its centre and would otherwise be
// cut at the grid's edges in the first column or row. It covers only those tiles (with room for
// their growth and shadow), is hidden while every tile rests and takes no clicks.
class LiftedTileLayer final : public QWidget {
    Q_OBJECT
public:
    // Draws one item off its rest: its cell in the grid (in the painter's coordinates), its index,
    // its lift and whether it has the keyboard.
    using Paint = std::function<void(QPainter&, const QRect& cell, const QModelIndex&, qreal lift, bool focused)>;
    // host: an ancestor of the grid with room round it; the layer is its child. Without a paint
    // function it draws notebook tiles.
    LiftedTileLayer(ShelfGridView* grid, TileHoverMotion* lift, QWidget* host, Paint paint = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Covers the lifted tiles, or hides.
    void place();
    // A tile's grid item in the host's coordinates.
    QRect cellInHost(const QModelIndex& index) const;

    ShelfGridView* m_grid;
    TileHoverMotion* m_lift;
    Paint m_paint;
};

} // namespace kavori
