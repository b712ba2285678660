#pragma once

#include <QListView>
#include <functional>

namespace kavori {

class TileHoverMotion;

// A shelf's grid: as many columns between a minimum and a maximum width as fit, a fixed gap
// between them and between rows. It has no scroll bars of its own: it is as tall as its rows
// and scrolls with the shelf around it, painting only the tiles in view.
class ShelfGridView : public QListView {
    Q_OBJECT
public:
    // itemHeight gives a tile's height for its width.
    ShelfGridView(int minWidth, int maxWidth, int columnGap, int rowGap, std::function<int(int width)> itemHeight,
        QWidget* parent = nullptr);

    int columnCount() const { return m_columns; }
    QSize itemSize() const { return m_item; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    // Recomputes columns and height; call after the model's rows change.
    void relayout();
    int heightForWidth(int width) const override;
    // The lift of the tile under the pointer, for the delegate that draws it; none by default.
    const TileHoverMotion* hoverMotion() const { return m_hoverMotion; }
    void setHoverMotion(const TileHoverMotion* motion) { m_hoverMotion = motion; }

    // Columns and tile size of a grid of these measures at a width.
    struct Fit {
        int columns = 1;
        QSize item;
    };
    static Fit fit(
        int width, int minWidth, int maxWidth, int columnGap, const std::function<int(int width)>& itemHeight);

Q_SIGNALS:
    // A click, Return or Enter on a tile.
    void opened(const QModelIndex& index);
    // The tile likely opened next: pressed, or reached with the keyboard.
    void aboutToOpen(const QModelIndex& index);
    // A context-menu request on a tile, at a global position.
    void menuRequested(const QModelIndex& index, const QPoint& globalPos);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Columns, tile size and row count for a width.
    struct Layout {
        int columns = 1;
        QSize item;
        int rows = 0;
    };
    Layout layoutFor(int width) const;

    int m_minWidth;
    int m_maxWidth;
    int m_columnGap;
    int m_rowGap;
    std::function<int(int)> m_itemHeight;
    int m_columns = 1;
    QSize m_item;
    const TileHoverMotion* m_hoverMotion = nullptr;
};

} // namespace kavori
