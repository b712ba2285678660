/*
 * Paints the cards of a document shelf in three kinds, which share one layout and differ in header
 * and footer. A card at rest goes from paintItem() through paintCached() to paintCard(), while a
 * card with any lift goes through paintLifted(), which scales it first. The lifted card is drawn
 * either in its own cell or by the layer that drawLiftedAbove() sets up, not by both. The drawing
 * functions take the kind and accent as arguments, so other delegates can use them too.
 */
#include "DocumentShelfCard.h"

#include "LiftedTileLayer.h"
#include "ShelfCardModel.h"
#include "ShelfCardPainting.h"
#include "ShelfGridView.h"
#include "TileHoverMotion.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <cmath>

namespace kavori {

using namespace shelfCardPainting;

DocumentShelfCard::DocumentShelfCard(KavoriAccent accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_accent(accent)
{
}

int DocumentShelfCard::cardHeight(int)
{
    // Room for the tallest card: header, two title lines, a source line and the footer. The grid
    // gives every card of a shelf the same height.
    const qreal title = QFontMetricsF(KavoriFont::titleMedium()).lineSpacing();
    const qreal caption = QFontMetricsF(KavoriFont::caption()).lineSpacing();
    // The terms follow paintCard() from top to bottom, 30 being its header height and 4 the least
    // gap above the footer. A change to the layout there has to be made here as well. The width
    // plays no part, since the title is always given two lines.
    const qreal content = inset + 30 + rowGap + 2 * title + rowGap / 2 + caption + 4 + caption + inset;
    return int(std::ceil(std::max(minHeight, content)));
}

// Builds the menu without showing it. Both callbacks are copied into the connections, so the
// caller needn't keep them, and an empty one leaves its entry without effect.
QMenu* DocumentShelfCard::buildMenu(std::function<void()> onOpen, std::function<void()> onRemove, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    connect(menu->addAction(tr("Open")), &QAction::triggered, menu, [onOpen] {
        if (onOpen)
            onOpen();
    });
    QAction* remove = menu->addAction(tr("Remove from library"));
    remove->setIcon(icons::icon(QStringLiteral("trash"), QColor(200, 60, 50)));
    connect(remove, &QAction::triggered, menu, [onRemove] {
        if (onRemove)
            onRemove();
    });
    return menu;
}

void DocumentShelfCard::liftOnHover(ShelfGridView* grid)
{
    // Without a motion object paintItem() falls back to the mouse-over state, and the lift jumps
    // between 0 and 1 instead of easing.
    grid->setHoverMotion(new TileHoverMotion(grid, liftMargin));
}

void DocumentShelfCard::drawLiftedAbove(ShelfGridView* grid, Kind kind, KavoriAccent accent, QWidget* host)
{
    // Looks for the motion among the grid's direct children, so liftOnHover() has to run first;
    // otherwise this returns without adding a layer.
    auto* motion = grid->findChild<TileHoverMotion*>(QString(), Qt::FindDirectChildrenOnly);
    if (!motion || !host)
        return;
    new LiftedTileLayer(grid, motion, host,
        [grid, kind, accent](QPainter& p, const QRect& cell, const QModelIndex& index, qreal lift, bool focused) {
            // The model is looked up at each drawing, so the layer follows a model set on the grid
            // later. The item size is cut to the cell, as in paintItem().
            if (const auto* model = qobject_cast<const ShelfCardModel*>(grid->model()))
                paintLifted(p, QRect(cell.topLeft(), grid->itemSize().boundedTo(cell.size())), model->card(index.row()),
                    kind, accent, lift, focused);
        });
}

void DocumentShelfCard::paintLifted(QPainter& painter, const QRect& item, const ShelfCard& card, Kind kind,
    KavoriAccent accent, qreal lift, bool focused)
{
    // The card inside its item, with room under it for its shadow at rest, as paintItem() places it.
    const QRectF inItem = QRectF(item).adjusted(1, 2, -1, -2);
    painter.save();
    // Reduce motion leaves out only the growth: the lift still reaches paintFrame() through
    // paintCard().
    if (!Appearance::shared().reduceMotion()) {
        // Lift 0 gives scale 1, lift 1 gives liftScale, and 0.5 lands halfway between. Moving the
        // origin to the centre and back keeps the card's middle in place while it grows.
        const qreal scale = 1 + (liftScale - 1) * lift;
        const QPointF centre = inItem.center();
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
    }
    // The rectangle has the same margins as the one in paintItem(); if they differed, the card
    // would jump as its lift leaves 0.
    paintCard(painter, inItem, card, kind, accent, lift, focused);
    painter.restore();
}

void DocumentShelfCard::paintCard(QPainter& painter, const QRectF& rect, const ShelfCard& card, Kind kind,
    KavoriAccent accentName, qreal lift, bool focused)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accent = accent::color(accentName, scheme);
    paintFrame(painter, rect, lift, focused, scheme);
    const QRectF content = rect.adjusted(inset, inset, -inset, -inset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Header row.
    const qreal headerHeight = 30;
    const QRectF header(content.left(), content.top(), content.width(), headerHeight);
    if (kind == Kind::shared) {
        const QRectF mini(header.left(), header.top(), 24, 30);
        const QPainterPath path = painting::roundedRect(mini, 6);
        painter.fillPath(path, notebookCover(card.cover));
        painter.setPen(QPen(QColor(0, 0, 0, 31), 0.75));
        painter.drawPath(path);
        paintBadge(painter, header, tr("Shared"), accent, withOpacity(accent, 0.12));
    } else {
        icons::paint(painter, QRectF(header.left(), header.center().y() - 10, 20, 20), card.symbol, accent);
        paintBadge(painter, header, card.badge, kavoriInkSoft(scheme), kavoriContainerHigh(scheme));
    }

    qreal y = header.bottom() + rowGap;
    // Moves on by the height paintText() returns rather than by a fixed two lines, so the source
    // line follows the title.
    y += paintText(painter, QRectF(content.left(), y, content.width(), content.bottom() - y), card.title,
        KavoriFont::titleMedium(), kavoriInk(scheme), 2);
    if (card.sourceLine) {
        y += rowGap / 2;
        paintText(painter, QRectF(content.left(), y, content.width(), 20), *card.sourceLine, KavoriFont::caption(),
            kavoriInkSoft(scheme), 1);
    }

    // Footer row at the bottom.
    const QFont caption = KavoriFont::caption();
    const qreal footerHeight = QFontMetricsF(caption).lineSpacing();
    // Measured up from the bottom edge, so the footer stays in place whatever the title and source
    // line take up.
    QRectF footer(content.left(), content.bottom() - footerHeight, content.width(), footerHeight);
    if (kind == Kind::shared) {
        icons::paint(painter, QRectF(footer.left(), footer.center().y() - 7, 14, 14), QStringLiteral("person.2"),
            kavoriInkSoft(scheme));
        // 14 for the symbol and 6 for the gap. The cloud symbol takes the same 20 from the right,
        // and both cuts must come before the text is elided to the width left over.
        footer.setLeft(footer.left() + 20);
    }
    if (kind == Kind::cloud) {
        icons::paint(painter, QRectF(footer.right() - 14, footer.center().y() - 7, 14, 14), QStringLiteral("icloud"),
            kavoriInkSoft(scheme));
        footer.setRight(footer.right() - 20);
    }
    painter.setFont(caption);
    painter.setPen(kavoriInkSoft(scheme));
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(caption).elidedText(card.footer, Qt::ElideRight, footer.width()));
    painter.restore();
}

void DocumentShelfCard::paintItem(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
    const QSize& size, const ShelfCard& card, Kind kind, KavoriAccent accent)
{
    const auto* grid = qobject_cast<const ShelfGridView*>(option.widget);
    const TileHoverMotion* motion = grid ? grid->hoverMotion() : nullptr;
    // A grid without a motion object, or another kind of view, gives only fully lifted or at rest.
    const qreal lift = motion ? motion->lift(index) : (option.state & QStyle::State_MouseOver ? 1.0 : 0.0);
    const bool focused = option.state & QStyle::State_HasFocus;
    const QSize bounded = size.boundedTo(option.rect.size());
    // The card inside its item, with room under it for its shadow at rest.
    const QRectF inItem = QRectF(QPointF(0, 0), QSizeF(bounded)).adjusted(1, 2, -1, -2);
    if (lift != 0) {
        // Drawn afresh while it rises, stays lifted and settles: one card at a time.
        if (!motion || !motion->isDrawnAbove())
            paintLifted(painter, QRect(option.rect.topLeft(), bounded), card, kind, accent, lift, focused);
        // Returns even when nothing was drawn, because the layer above then shows this card; a
        // resting copy here would appear beneath it.
        return;
    }
    const QString key
        = QStringLiteral("card|%1|%2|%3|%4|%5|%6|%7|%8|%9")
              .arg(int(kind))
              .arg(card.title, card.cover, card.symbol, card.badge, card.sourceLine.value_or(QString()), card.footer)
              .arg(accent::rawValue(accent))
        + QStringLiteral("|%1|%2").arg(int(Appearance::shared().scheme())).arg(focused);
    // Only the card at rest is cached, since a lift in progress would need a new picture for each
    // value. The drawing starts at (0, 0), and the cell's position is passed separately.
    paintCached(painter, option.rect.topLeft(), bounded, key,
        [&](QPainter& p, const QRectF&) { paintCard(p, inItem, card, kind, accent, 0, focused); });
}

void DocumentShelfCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const ShelfCardModel*>(index.model());
    if (!model)
        return;
    paintItem(*painter, option, index, sizeHint(option, index), model->card(index.row()), Kind::local, m_accent);
}

QSize DocumentShelfCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    if (const auto* grid = qobject_cast<const ShelfGridView*>(option.widget))
        return grid->itemSize();
    return { 240, cardHeight(240) };
}

} // namespace kavori
