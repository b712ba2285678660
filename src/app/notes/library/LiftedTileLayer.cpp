/*
 * Keeps a child widget of the host stretched over the tiles that are off their rest and draws them
 * there. Each liftChanged signal runs place(), which sets the area and visibility and requests a
 * repaint; paintEvent() then goes through the lifted indexes again. Both take positions from
 * cellInHost(), so the area and the drawing agree.
 */
#include "LiftedTileLayer.h"

#include "NotebookCoverTile.h"
#include "ShelfCardModel.h"
#include "ShelfGridView.h"
#include "TileHoverMotion.h"

#include <QEvent>
#include <QPainter>
#include <utility>

namespace kavori {

LiftedTileLayer::LiftedTileLayer(ShelfGridView* grid, TileHoverMotion* lift, QWidget* host, Paint paint)
    : QWidget(host)
    , m_grid(grid)
    , m_lift(lift)
    , m_paint(std::move(paint))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    lift->setDrawnAbove(true);
    connect(lift, &TileHoverMotion::liftChanged, this, &LiftedTileLayer::place);
    // The grid moving inside the page (a folder row appearing, the window resized) moves the
    // tiles with it.
    for (QWidget* w = grid->viewport(); w && w != host; w = w->parentWidget())
        w->installEventFilter(this);
}

QRect LiftedTileLayer::cellInHost(const QModelIndex& index) const
{
    const QRect cell = m_grid->visualRect(index);
    return QRect(m_grid->viewport()->mapTo(parentWidget(), cell.topLeft()), cell.size());
}

void LiftedTileLayer::place()
{
    QRect area;
    // With a margin of 8, a 200 by 136 cell at (10, 20) needs the area from (2, 12), 216 by 152.
    const int margin = m_lift->margin();
    for (const QModelIndex& index : m_lift->liftedIndexes())
        area |= cellInHost(index).adjusted(-margin, -margin, margin, margin);
    if (area.isEmpty() || !m_grid->isVisible()) {
        hide();
        return;
    }
    if (geometry() != area)
        setGeometry(area);
    if (isHidden()) {
        show();
        raise();
    }
    update();
}

void LiftedTileLayer::paintEvent(QPaintEvent*)
{
    // With any other kind of model nothing is drawn, even when a paint function is set.
    const auto* model = qobject_cast<const ShelfCardModel*>(m_grid->model());
    if (!model)
        return;
    QPainter p(this);
    // Lets host coordinates be used directly: in a layer at (2, 12), a cell at (10, 20) lands at
    // (8, 8).
    p.translate(-pos());
    const bool gridFocused = m_grid->hasFocus();
    for (const QModelIndex& index : m_lift->liftedIndexes()) {
        const bool focused = gridFocused && m_grid->currentIndex() == index;
        if (m_paint) {
            m_paint(p, cellInHost(index), index, m_lift->lift(index), focused);
            continue;
        }
        NotebookCoverTile::paintItem(
            p, cellInHost(index), m_grid->itemSize(), model->card(index.row()), m_lift->lift(index), focused);
    }
}

bool LiftedTileLayer::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden layer can ignore moves, since place() computes the positions afresh before showing
    // it.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !isHidden())
        place();
    return QWidget::eventFilter(watched, event);
}

} // namespace kavori
