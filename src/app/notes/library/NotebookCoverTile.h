#pragma once

#include "FolderTree.h"
#include "ShelfCard.h"

#include <QStyledItemDelegate>

#include <functional>
#include <optional>
#include <vector>

class QMenu;

namespace kavori {

// One notebook on the notebooks shelf, painted as a physical notebook: two paper sheets behind
// a coloured cover with a darker spine, the cover label, the title (three lines at most) and the
// page count. It rises under the pointer. Drawn by the shelf grid for each visible notebook.
class NotebookCoverTile : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Width ÷ height of the whole tile.
    static constexpr qreal aspect = 0.74;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The tile for a card, painted into rect.
    static void paintTile(QPainter& painter, const QRectF& rect, const ShelfCard& card, bool hovered, bool focused);

    struct MenuActions {
        std::function<void(std::optional<QString> folderID)> onMoveToFolder;
        std::function<void()> onExportPDF;
        std::function<void()> onTrash;
    };
    // The tile's context menu: "Move to folder" (only with folders or a folder set), "Export PDF…",
    // "Move to Trash".
    static QMenu* buildMenu(const ShelfCard& card, const std::vector<FolderNode>& folders, MenuActions actions,
        QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace kavori
