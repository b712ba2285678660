#pragma once

#include "FolderTree.h"
#include "NotebookCoverCache.h"
#include "ShelfCard.h"
#include "app/ui/Colors.h"

#include <QStyledItemDelegate>
#include <functional>
#include <optional>
#include <vector>

class QMenu;

namespace kavori {

class TileHoverMotion;

// One notebook on the notebooks shelf, painted as a physical notebook: two paper sheets behind
// a coloured cover with a darker spine, the cover label, the title (three lines at most) and the
// page count. Under the pointer it rises (grows to 1.03 about its centre with a deeper shadow) and
// turns by 2° in perspective about the middle of its spine's edge, the far edge coming up; under
// reduce motion only the shadow follows the pointer. Drawn by the shelf grid for each visible
// notebook at rest; a tile off its rest is drawn above the shelf when the grid's hover motion says
// so (LiftedTileLayer), where its growth is not cut at the grid's edges.
class NotebookCoverTile : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Width ÷ height of the whole tile.
    static constexpr qreal aspect = 0.74;

    // Angle of the turn while lifted, degrees about the vertical axis through the spine's edge.
    static constexpr qreal turn = -2;
    static constexpr qreal liftScale = 1.03;
    // How far a lifted tile draws past its item rectangle.
    static constexpr int liftMargin = 18;
    // Room at the top of each item, above the tile, for its growth and turn: the first row
    // would otherwise be cut at the grid's edge.
    static constexpr int liftRoom = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    // lift: the grid's per-tile hover motion; without one a hovered tile is simply lifted.
    void setHoverMotion(const TileHoverMotion* lift) { m_lift = lift; }

    // The tile for a card, painted into rect; lift 0 at rest … 1 lifted (the shadow only).
    static void paintTile(
        QPainter& painter, const QRectF& rect, const ShelfCard& card, qreal lift, bool focused, ColorScheme scheme);
    // The growth and turn of a tile in rect at this lift (identity at 0).
    static QTransform liftTransform(const QRectF& rect, qreal lift, Qt::LayoutDirection direction = Qt::LeftToRight);
    // A tile off its rest in rect (its item rectangle), at this lift: its shadow, and its body as
    // one picture drawn at twice the device's density, grown and turned when `turned`.
    static void paintLifted(QPainter& painter, const QRectF& rect, const ShelfCard& card, qreal lift, bool focused,
        ColorScheme scheme, bool turned);
    // A grid item: cell is the item's rectangle in the grid (room for the lift above the tile),
    // item the tile's size within it; lifted and turned at this lift unless motion is reduced.
    static void paintItem(
        QPainter& painter, const QRect& cell, QSize item, const ShelfCard& card, qreal lift, bool focused);
    // The kept tile paintItem() blits for such an item at rest (lift 0) or lifted (1), on a
    // device of this density, as the appearance is now.
    static NotebookCoverCache::Tile keptTile(
        const QRect& cell, QSize item, const ShelfCard& card, qreal lift, bool focused, qreal dpr);
    // The pictures a tile's lift is drawn from (its body at twice the density, its shadow's steps),
    // kept in the pixmap cache: their bytes, and letting them go once the shelf is no longer shown.
    static qint64 liftPictureBytes();
    static void forgetLiftPictures();

    struct MenuActions {
        std::function<void(std::optional<QString> folderID)> onMoveToFolder;
        std::function<void()> onExportPDF;
        std::function<void()> onTrash;
    };
    // The tile's context menu: "Move to folder" (only with folders or a folder set), "Export PDF…",
    // "Move to Trash".
    static QMenu* buildMenu(
        const ShelfCard& card, const std::vector<FolderNode>& folders, MenuActions actions, QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TileHoverMotion* m_lift = nullptr;
};

} // namespace kavori
