/*
 * Shows the notebooks the view state lists as a grid of tiles, with folder chips above and a trail
 * of crumbs for nested folders. Data runs in a circle: a click changes NotesViewState, and
 * refresh() reads the state back into the chips, crumbs, cards and tab order. Apart from the first
 * fill in the constructor, refresh() is not called here, so it has to come from outside after a
 * change. Opening a tile keeps its key until the shelf next shows, and prepareReturn() finds the
 * notebook by that key.
 */
#include "NotebooksShelf.h"

#include "FolderChip.h"
#include "LiftedTileLayer.h"
#include "NotebookCoverTile.h"
#include "NotesViewState.h"
#include "ShelfCardModel.h"
#include "ShelfGridView.h"
#include "TileHoverMotion.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"
#include "app/ui/TokenSymbol.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

namespace {

constexpr int minTileWidth = 160;
constexpr int maxTileWidth = 200;
constexpr int columnGap = 28;

// The tile's height from its aspect, truncated, plus 6 and the lift room: a width of 160 gives 216
// + 6 + 6 = 228.
int itemHeight(int width)
{
    return int(width / NotebookCoverTile::aspect) + 6 + NotebookCoverTile::liftRoom;
}

} // namespace

// Has to pass the same measures as the grid made in the constructor, or callers would plan for a
// layout the shelf does not have.
ShelfGridView::Fit NotebooksShelf::gridFit(int width)
{
    return ShelfGridView::fit(width, minTileWidth, maxTileWidth, columnGap, itemHeight);
}

NotebooksShelf::NotebooksShelf(NotesViewState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);

    auto* chipHolder = new QWidget(this);
    m_chipRow = new QHBoxLayout(chipHolder);
    m_chipRow->setContentsMargins(0, 0, 0, 0);
    m_chipRow->setSpacing(8);
    m_newFolder = KavoriButton::secondary(tr("Folder"), true, chipHolder);
    m_newFolder->setSymbol(QStringLiteral("plus"), 11);
    // The click toggles the state and then reads it back: turning it off sends no signal, so the
    // popover is not asked for again.
    connect(m_newFolder, &QAbstractButton::clicked, this, [this] {
        m_state.setShowingNewFolder(!m_state.showingNewFolder());
        if (m_state.showingNewFolder())
            Q_EMIT newFolderRequested(m_newFolder);
    });
    m_chipRow->addWidget(m_newFolder);
    // The header starts these rows with a null layout, so the real one has to be set before
    // refresh() fills them.
    m_chipRows = KeptRows<std::optional<QString>, FolderChip>(m_chipRow);
    m_chipRow->addStretch(1);
    // The row scrolls sideways without indicators when the folders do not fit.
    auto* chipScroll = new QScrollArea(this);
    chipScroll->setWidget(chipHolder);
    chipScroll->setWidgetResizable(true);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    chipScroll->setFixedHeight(36);
    chipScroll->viewport()->setAutoFillBackground(false);
    chipHolder->setAutoFillBackground(false);
    column->addWidget(chipScroll);

    m_breadcrumb = new QWidget(this);
    auto* crumbs = new QHBoxLayout(m_breadcrumb);
    crumbs->setContentsMargins(4, 0, 4, 0);
    crumbs->setSpacing(6);
    // This stretch stays the last item: showBreadcrumb() inserts crumbs at count() - 1 to land
    // before it.
    crumbs->addStretch(1);
    column->addWidget(m_breadcrumb);

    m_model = new ShelfCardModel(this);
    // Each item holds room above its tile for the lift; the row gap gives it back.
    m_grid = new ShelfGridView(minTileWidth, maxTileWidth, columnGap, rowGap, itemHeight, this);
    m_grid->setObjectName(QStringLiteral("notebooksGrid"));
    m_grid->setModel(m_model);
    auto* tile = new NotebookCoverTile(m_grid);
    // One motion object serves both the delegate and the layer made in liftTilesAbove(), so the
    // two agree on how far a tile is lifted.
    m_tileLift = new TileHoverMotion(m_grid, NotebookCoverTile::liftMargin);
    tile->setHoverMotion(m_tileLift);
    m_grid->setItemDelegate(tile);
    // The key is kept first because prepareReturn() looks the notebook up by it. That call does
    // nothing while the shelf is still visible, so here it matters if opening has already hidden
    // the shelf.
    connect(m_grid, &ShelfGridView::opened, this, [this](const QModelIndex& index) {
        m_openedFrom = m_model->card(index.row()).key;
        m_state.openNotebook(m_openedFrom, 0);
        prepareReturn();
    });
    connect(m_grid, &ShelfGridView::aboutToOpen, this,
        [this](const QModelIndex& index) { Q_EMIT notebookAboutToOpen(m_model->card(index.row()).key); });
    connect(m_grid, &ShelfGridView::menuRequested, this, [this](const QModelIndex& index, const QPoint& at) {
        QMenu* menu = tileMenu(index.row());
        // popup() returns at once and the menu is a child of the shelf, so without this each
        // closed menu would stay until the shelf goes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    });
    column->addWidget(m_grid);

    m_empty = new KavoriCard(this);
    m_empty->addWidget(new TokenLabel(tr("No notebooks match."), KavoriFont::bodyMedium(), kavoriInkSoft, m_empty));
    column->addWidget(m_empty);
    column->addStretch(1);

    // Comes last, as it touches the chips, breadcrumb, model, grid and empty card made above.
    refresh();
}

// No pointer to the layer is kept, so a second call would add a second layer.
void NotebooksShelf::liftTilesAbove(QWidget* host)
{
    new LiftedTileLayer(m_grid, m_tileLift, host);
}

// Clearing the key ends the wait for a return: prepareReturn() then stops at its first test until
// another tile is opened.
void NotebooksShelf::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // From here the pointer lifts the tiles it passes over, and they are kept as they rise.
    m_openedFrom.clear();
}

void NotebooksShelf::prepareReturn()
{
    if (m_openedFrom.isEmpty() || isVisible())
        return;
    // The tile as the shelf will show it: from the notebook as it is now, a page added meanwhile
    // included, since the shelf reads it again only once it shows.
    const auto& notebooks = m_state.workspace().data().notebooks;
    const auto book
        = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == m_openedFrom; });
    // The notebook may have been removed while it was open, and a grid without an item size has no
    // tile to draw.
    if (book == notebooks.end() || m_grid->itemSize().isEmpty())
        return;
    // Unfocused: the open notebook's view takes the focus, and Notes keeps it when that view
    // goes, so the grid comes back without it.
    NotebookCoverCache::shared().prepareWhenStill(NotebookCoverTile::keptTile(QRect(QPoint(0, 0), m_grid->itemSize()),
        m_grid->itemSize(), ShelfCard::forNotebook(*book), 1, false, m_grid->devicePixelRatioF()));
}

void NotebooksShelf::refresh()
{
    showChips();
    showBreadcrumb();
    m_newFolder->setText(m_state.selectedFolderID() ? tr("Subfolder") : tr("Folder"));

    std::vector<ShelfCard> cards;
    const auto visible = m_state.visibleNotebooks();
    cards.reserve(visible.size());
    for (const Notebook* book : visible)
        cards.push_back(ShelfCard::forNotebook(*book));
    m_model->setCards(std::move(cards));
    m_grid->relayout();
    // Asks visible, not cards, which has been moved from by now. The grid and the empty card never
    // show together.
    m_grid->setVisible(!visible.empty());
    m_empty->setVisible(visible.empty());
    // Runs after the chips and crumbs are settled, since new ones have to be woven into the tab
    // order.
    orderTabs();
}

// Collects the stops in reading order, then links neighbours: chips A and B, the folder button F
// and the grid G give A to B, B to F, F to G.
void NotebooksShelf::orderTabs()
{
    QList<QWidget*> stops;
    if (m_tabPredecessor)
        stops << m_tabPredecessor;
    for (FolderChip* chip : m_chips)
        stops << chip;
    stops << m_newFolder;
    // isHidden() tells whether the widget itself was hidden; isVisible() would also be false while
    // the shelf is not on screen, as in the constructor, and the crumbs would be left out.
    if (m_allCrumb && !m_breadcrumb->isHidden()) {
        stops << m_allCrumb;
        for (const auto& [chevron, crumb] : m_crumbs)
            if (!crumb->isHidden())
                stops << crumb;
    }
    stops << m_grid;
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void NotebooksShelf::showChips()
{
    const std::vector<FolderNode> nodes = m_state.orderedFolderNodes();
    // The empty id stands for "All notebooks" and shifts the rows by one: with two folders, row 2
    // is nodes[1].
    std::vector<std::optional<QString>> ids { std::nullopt };
    for (const FolderNode& n : nodes)
        ids.push_back(n.folder.id);
    // The handlers capture the folder's id, not its row, because a kept chip can change place.
    // Name and depth are left blank here and set below for every row, so a renamed or moved folder
    // is brought up to date too.
    m_chipRows.setKeys(ids, [this](const std::optional<QString>& id) {
        auto* chip = new FolderChip(QString(), 0, this);
        connect(chip, &QAbstractButton::clicked, this, [this, id] { m_state.setSelectedFolderID(id); });
        if (id) {
            chip->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(chip, &QWidget::customContextMenuRequested, this, [this, chip, id](const QPoint& pos) {
                QMenu* menu = folderMenu(*id);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(chip->mapToGlobal(pos));
            });
        }
        return chip;
    });
    // Rebuilt each time, so that no pointer to a removed folder's chip remains.
    m_chips.clear();
    for (size_t i = 0; i < m_chipRows.size(); ++i) {
        FolderChip* chip = m_chipRows.at(i);
        if (i == 0)
            chip->setFolder(tr("All notebooks"), 0);
        else
            chip->setFolder(nodes[i - 1].folder.name, nodes[i - 1].depth);
        // With no folder selected both sides are empty and compare equal, which selects "All
        // notebooks".
        chip->setSelected(m_chipRows.keyAt(i) == m_state.selectedFolderID());
        m_chips.push_back(chip);
    }
}

KavoriButton* NotebooksShelf::newCrumb()
{
    auto* button = KavoriButton::quiet(QString(), 12, m_breadcrumb);
    // The current folder's crumb is checked: semibold and in ink. A click on it keeps it so.
    connect(button, &QAbstractButton::toggled, button, [button] {
        // Clicking the current crumb unchecks it, and this checks it again. That sends toggled
        // once more, but the next setChecked(true) changes nothing, so it ends there.
        if (button->isCheckable())
            button->setChecked(true);
    });
    return button;
}

void NotebooksShelf::showBreadcrumb()
{
    const std::vector<NoteFolder> chain = m_state.selectedFolderBreadcrumb();
    // A top-level folder makes a chain of one, which its selected chip already shows. The early
    // return leaves old crumbs and ids in place, hidden with their parent, until a longer chain
    // resets them.
    m_breadcrumb->setVisible(chain.size() >= 2);
    if (chain.size() < 2)
        return;
    auto* row = static_cast<QHBoxLayout*>(m_breadcrumb->layout());
    if (!m_allCrumb) {
        m_allCrumb = newCrumb();
        m_allCrumb->setText(tr("All"));
        connect(m_allCrumb, &QAbstractButton::clicked, this, [this] { m_state.setSelectedFolderID(std::nullopt); });
        row->insertWidget(0, m_allCrumb);
        m_allCrumb->show();
    }
    // Crumbs are added but not removed: going from a chain of two to one of four makes two more.
    // Since a button serves different folders over time, its click handler holds a position and
    // looks the id up in m_crumbIDs.
    while (m_crumbs.size() < chain.size()) {
        const size_t index = m_crumbs.size();
        auto* chevron = new TokenSymbol(
            QStringLiteral("chevron.right"), 9.5, QSize(10, 10),
            [](ColorScheme s) { return withOpacity(kavoriInkSoft(s), 0.65); }, -1, m_breadcrumb);
        KavoriButton* crumb = newCrumb();
        connect(crumb, &QAbstractButton::clicked, this, [this, index] {
            if (index < m_crumbIDs.size())
                m_state.setSelectedFolderID(m_crumbIDs[index]);
        });
        // Before the closing stretch.
        row->insertWidget(row->count() - 1, chevron);
        // The chevron has pushed the stretch one place on, so the same position now falls between
        // the two.
        row->insertWidget(row->count() - 1, crumb);
        m_crumbs.emplace_back(chevron, crumb);
    }
    // Refilled for the shown crumbs alone, so its length equals the chain's.
    m_crumbIDs.clear();
    for (size_t i = 0; i < m_crumbs.size(); ++i) {
        const auto& [chevron, crumb] = m_crumbs[i];
        const bool shown = i < chain.size();
        chevron->setVisible(shown);
        crumb->setVisible(shown);
        if (!shown)
            continue;
        m_crumbIDs.push_back(chain[i].id);
        crumb->setText(chain[i].name);
        const bool current = i + 1 == chain.size();
        if (crumb->isCheckable() != current) {
            // Unchecking goes with the checkable flag, so the click guard does not hold it.
            crumb->setCheckable(current);
            // Has to follow setCheckable(), as a button that is not checkable ignores
            // setChecked(true).
            crumb->setChecked(current);
            // Checked is set in a heavier weight, so the crumb's width changes with it.
            crumb->updateGeometry();
            crumb->update();
        }
    }
}

// The caller shows the menu and sets it to delete itself on close. The actions copy the id, so
// they do not depend on the caller's string.
QMenu* NotebooksShelf::folderMenu(const QString& folderID)
{
    auto* menu = new QMenu(this);
    connect(menu->addAction(tr("New subfolder…")), &QAction::triggered, this, [this, folderID] {
        m_state.startSubfolder(folderID);
        Q_EMIT newFolderRequested(m_newFolder);
    });
    menu->addSeparator();
    QAction* remove = menu->addAction(tr("Delete folder (keep notebooks)"));
    remove->setIcon(icons::icon(QStringLiteral("trash"), QColor(200, 60, 50)));
    connect(remove, &QAction::triggered, this, [this, folderID] { m_state.deleteFolder(folderID); });
    return menu;
}

QMenu* NotebooksShelf::tileMenu(int row)
{
    const ShelfCard card = m_model->card(row);
    // The actions carry the id because the row may belong to another notebook by the time one is
    // chosen.
    const QString id = card.key;
    NotebookCoverTile::MenuActions actions;
    actions.onMoveToFolder = [this, id](std::optional<QString> folder) { m_state.moveNotebook(id, std::move(folder)); };
    actions.onExportPDF = [this, id] {
        if (!m_exportPDF)
            return;
        // Looked up when the action runs, so the export gets the notebook as it is then, and
        // nothing happens if it is gone.
        for (const Notebook& n : m_state.workspace().data().notebooks) {
            if (n.id == id) {
                m_exportPDF(n);
                return;
            }
        }
    };
    actions.onTrash = [this, id] { m_state.trashNotebook(id); };
    return NotebookCoverTile::buildMenu(card, m_state.orderedFolderNodes(), std::move(actions), this);
}

} // namespace kavori
