#pragma once

#include "ShelfCard.h"
#include "app/ui/KavoriAccent.h"

#include <QStyledItemDelegate>
#include <functional>

class QMenu;

namespace kavori {

class ShelfGridView;
class TileHoverMotion;

// A document of the local library on the documents shelf: the kind's symbol and badge, the
// title (two lines at most), and the size with the last page read. Its menu offers "Open" and
// "Remove from library".
class DocumentShelfCard : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Kind { local, cloud, shared };

    explicit DocumentShelfCard(KavoriAccent accent, QObject* parent = nullptr);

    // The card's height for a width: the common card frame, at least 132 points.
    static int cardHeight(int width);
    // A hovered card grows by this about its centre (not under reduce motion).
    static constexpr qreal liftScale = 1.015;
    // How far a lifted card draws past its item rectangle: its growth and deeper shadow.
    static constexpr int liftMargin = 8;
    // Lets the cards of a grid rise under the pointer, each repainting only itself.
    static void liftOnHover(ShelfGridView* grid);
    // Draws a grid's cards off their rest above the shelf, in host (an ancestor with room round
    // the grid): the first column's then grow past the grid's edge instead of being cut.
    static void drawLiftedAbove(ShelfGridView* grid, Kind kind, KavoriAccent accent, QWidget* host);
    static QMenu* buildMenu(std::function<void()> onOpen, std::function<void()> onRemove, QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Paints any of the three card kinds: header symbol and badge, title, optional source line,
    // footer with an optional trailing symbol; shared cards draw a miniature cover instead.
    // lift: 0 at rest … 1 hovered (the shadow; the growth is the painter's).
    static void paintCard(QPainter& painter, const QRectF& rect, const ShelfCard& card, Kind kind, KavoriAccent accent,
        qreal lift, bool focused);
    // paintCard for the delegates of the three card kinds: at rest through the pixmap cache,
    // lifted (the grid's hover motion, or the pointer without one) grown about its centre, unless
    // the lifted cards are drawn above the grid.
    static void paintItem(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
        const QSize& size, const ShelfCard& card, Kind kind, KavoriAccent accent);
    // A card off its rest in its item rectangle: grown about its centre (not under reduce
    // motion), its shadow deepened by the lift.
    static void paintLifted(QPainter& painter, const QRect& item, const ShelfCard& card, Kind kind, KavoriAccent accent,
        qreal lift, bool focused);

private:
    KavoriAccent m_accent;
};

} // namespace kavori
