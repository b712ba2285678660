#include "ShelfGridView.h"

#include "app/ui/ActivationLook.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

namespace kavori {

ShelfGridView::ShelfGridView(
    int minWidth, int maxWidth, int columnGap, int rowGap, std::function<int(int width)> itemHeight, QWidget* parent)
    : QListView(parent)
    , m_minWidth(minWidth)
    , m_maxWidth(maxWidth)
    , m_columnGap(columnGap)
    , m_rowGap(rowGap)
    , m_itemHeight(std::move(itemHeight))
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Fixed);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSpacing(0);
    connect(this, &QListView::clicked, this, &ShelfGridView::opened);
    // A click opens as the press ends, some tenths of a second later.
    connect(this, &QListView::pressed, this, [this](const QModelIndex& index) {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            Q_EMIT aboutToOpen(index);
    });
    relayout();
}

ShelfGridView::Fit ShelfGridView::fit(
    int width, int minWidth, int maxWidth, int columnGap, const std::function<int(int width)>& itemHeight)
{
    Fit f;
    const int available = std::max(width, minWidth);
    f.columns = std::max(1, (available + columnGap) / (minWidth + columnGap));
    const int itemWidth = std::clamp((available - (f.columns - 1) * columnGap) / f.columns, minWidth, maxWidth);
    f.item = QSize(itemWidth, itemHeight(itemWidth));
    return f;
}

ShelfGridView::Layout ShelfGridView::layoutFor(int width) const
{
    Layout l;
    const Fit f = fit(width, m_minWidth, m_maxWidth, m_columnGap, m_itemHeight);
    l.columns = f.columns;
    l.item = f.item;
    const int count = model() ? model()->rowCount() : 0;
    l.rows = (count + l.columns - 1) / l.columns;
    return l;
}

int ShelfGridView::heightForWidth(int width) const
{
    const Layout l = layoutFor(width);
    return l.rows == 0 ? 0 : l.rows * (l.item.height() + m_rowGap) - m_rowGap + 12; // room for the lifted shadow
}

QSize ShelfGridView::sizeHint() const
{
    const int w = width() > 0 ? width() : 3 * m_maxWidth;
    return { m_minWidth, heightForWidth(w) };
}

QSize ShelfGridView::minimumSizeHint() const
{
    return { m_minWidth, 0 };
}

void ShelfGridView::relayout()
{
    // Each grid cell centres its tile, leaving half a gap on either side; the viewport reaches
    // that far past the edges so the first column lines up with the shelf above it.
    setViewportMargins(-m_columnGap / 2, 0, -m_columnGap / 2, 0);
    const Layout l = layoutFor(width() > 0 ? width() : 3 * m_maxWidth);
    m_columns = l.columns;
    m_item = l.item;
    // The grid cell carries the gaps; the delegate draws the tile in the top-left item size.
    setGridSize(QSize(l.item.width() + m_columnGap, l.item.height() + m_rowGap));
    const int h = heightForWidth(width());
    if (height() != h)
        setFixedHeight(h);
    updateGeometry();
}

void ShelfGridView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    relayout();
}

void ShelfGridView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // Focus arriving by the keyboard lands on a tile, so it shows where it is.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    viewport()->update();
    if ((event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        && currentIndex().isValid())
        Q_EMIT aboutToOpen(currentIndex());
}

bool ShelfGridView::viewportEvent(QEvent* event)
{
    // Tiles look the same in an inactive window; their focus ring follows focus events.
    if (activationLook::changesNothing(this, event))
        return QAbstractScrollArea::viewportEvent(event);
    return QListView::viewportEvent(event);
}

void ShelfGridView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && currentIndex().isValid()) {
        Q_EMIT opened(currentIndex());
        return;
    }
    if (event->key() == Qt::Key_Menu && currentIndex().isValid()) {
        Q_EMIT menuRequested(currentIndex(), viewport()->mapToGlobal(visualRect(currentIndex()).center()));
        return;
    }
    const QPersistentModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before)
        Q_EMIT aboutToOpen(currentIndex());
}

void ShelfGridView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (index.isValid())
        Q_EMIT menuRequested(index, event->globalPos());
}

void ShelfGridView::wheelEvent(QWheelEvent* event)
{
    // The shelf around the grid scrolls, not the grid.
    event->ignore();
}

} // namespace kavori
