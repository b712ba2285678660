#pragma once

#include "NotebookCoverTile.h"
#include "ShelfGridView.h"
#include "app/ui/KeptRows.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QHBoxLayout;

namespace kavori {

class FolderChip;
class KavoriButton;
class KavoriCard;
class NotesViewState;
class ShelfCardModel;
class ShelfGridView;
class TileHoverMotion;
struct Notebook;

// The notebooks shelf: the folder chip row with its new-folder button, the breadcrumb of a
// nested folder, and the grid of cover tiles (or "No notebooks match.").
class NotebooksShelf : public QWidget {
    Q_OBJECT
public:
    NotebooksShelf(NotesViewState& state, QWidget* parent = nullptr);

    // The grid's columns and item size (the tile and the room above it for its lift) at the
    // shelf's width, and its gap between rows.
    static ShelfGridView::Fit gridFit(int width);
    static constexpr int rowGap = 32 - NotebookCoverTile::liftRoom;

    void refresh();
    // Has the tile a notebook was opened from drawn lifted ahead, while that notebook shows (call
    // again when it changed): the pointer usually still rests on it when the library comes back,
    // and drawing it lifted and turned afresh would fall on the last frame of the library's
    // entrance.
    void prepareReturn();
    // The tile menu's "Export PDF…"; nothing when unset.
    void setExportPDF(std::function<void(const Notebook&)> exportPDF) { m_exportPDF = std::move(exportPDF); }

    ShelfGridView* grid() const { return m_grid; }
    TileHoverMotion* tileLift() const { return m_tileLift; }
    // Tiles off their rest are drawn in a layer of host (an ancestor with room round the shelf),
    // so a tile growing from its centre is not cut at the shelf's edges.
    void liftTilesAbove(QWidget* host);
    ShelfCardModel* model() const { return m_model; }
    KavoriButton* newFolderButton() const { return m_newFolder; }
    KavoriCard* emptyCard() const { return m_empty; }
    QWidget* breadcrumb() const { return m_breadcrumb; }
    // The chips in row order: "All notebooks" first.
    const std::vector<FolderChip*>& chips() const { return m_chips; }
    // The context menu of a folder chip (none for "All notebooks") and of a tile, built fresh.
    class QMenu* folderMenu(const QString& folderID);
    class QMenu* tileMenu(int row);
    // The control Tab leaves before the shelf (the header's last).
    void setTabPredecessor(QWidget* widget)
    {
        m_tabPredecessor = widget;
        orderTabs();
    }

Q_SIGNALS:
    // The new-folder button or "New subfolder…": the popover opens at the button.
    void newFolderRequested(QWidget* anchor);
    // A notebook's tile pressed, or reached with the keyboard: it is likely opened next.
    void notebookAboutToOpen(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The chip row and the breadcrumb, set in place: a folder keeps its chip and a crumb its
    // button while they stay; only added or removed folders add or remove widgets.
    void showChips();
    void showBreadcrumb();
    KavoriButton* newCrumb();
    // Tab goes as the shelf reads: folder chips, the folder button, the breadcrumb, the tiles.
    void orderTabs();

    NotesViewState& m_state;
    QHBoxLayout* m_chipRow;
    KeptRows<std::optional<QString>, FolderChip> m_chipRows { nullptr };
    std::vector<FolderChip*> m_chips;
    KavoriButton* m_newFolder;
    QPointer<QWidget> m_tabPredecessor;
    QWidget* m_breadcrumb;
    // The crumbs after "All", each with the chevron before it; as many as the deepest folder
    // shown, the ones past the current chain hidden.
    KavoriButton* m_allCrumb = nullptr;
    std::vector<std::pair<QWidget*, KavoriButton*>> m_crumbs;
    std::vector<std::optional<QString>> m_crumbIDs;
    ShelfGridView* m_grid;
    TileHoverMotion* m_tileLift;
    ShelfCardModel* m_model;
    KavoriCard* m_empty;
    std::function<void(const Notebook&)> m_exportPDF;
    // The key of the tile the shown notebook was opened from; empty while the shelf shows.
    QString m_openedFrom;
};

} // namespace kavori
