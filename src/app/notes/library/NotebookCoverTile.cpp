#include "NotebookCoverTile.h"

#include "ShelfCardModel.h"
#include "ShelfCardPainting.h"
#include "ShelfGridView.h"
#include "ShelfTexts.h"

#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriIcons.h"
#include "ui/Painting.h"
#include "ui/PlainText.h"

#include <QLinearGradient>
#include <QMenu>
#include <QPainter>

namespace kavori {

void NotebookCoverTile::paintTile(
    QPainter& painter, const QRectF& frame, const ShelfCard& card, bool hovered, bool focused)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The cover keeps the tile's aspect inside the frame; the sheets peek out 3 and 6 points.
    QSizeF size(frame.width() - 6, (frame.width() - 6) / aspect);
    if (size.height() > frame.height() - 6)
        size = QSizeF((frame.height() - 6) * aspect, frame.height() - 6);
    QRectF cover(frame.topLeft(), size);
    if (hovered) {
        // The lift: slightly larger about the centre, with a deeper shadow.
        const qreal grow = 0.03;
        cover.adjust(-size.width() * grow / 2, -size.height() * grow / 2, size.width() * grow / 2, size.height() * grow / 2);
        cover.translate(size.width() * grow / 2, size.height() * grow / 2);
    }
    for (int i = hovered ? 8 : 3; i >= 1; --i)
        painter.fillPath(painting::roundedRect(cover.translated(0, i + 2), 10), QColor(0, 0, 0, hovered ? 7 : 6));

    for (const qreal offset : { 6.0, 3.0 }) {
        const QPainterPath sheet = painting::roundedRect(cover.translated(offset, offset), 8);
        painter.fillPath(sheet, kavoriSurface(scheme));
        painter.setPen(QPen(kavoriOutline(scheme), 0.5));
        painter.drawPath(sheet);
    }

    const QPainterPath shape = painting::roundedRect(cover, 10);
    painter.fillPath(shape, notebookCover(card.cover));
    QLinearGradient sheen(cover.topLeft(), cover.center());
    sheen.setColorAt(0, QColor(255, 255, 255, 26));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(shape, sheen);

    painter.save();
    painter.setClipPath(shape);
    QLinearGradient spine(cover.left(), 0, cover.left() + 14, 0);
    spine.setColorAt(0, QColor(0, 0, 0, 56));
    spine.setColorAt(1, QColor(0, 0, 0, 15));
    painter.fillRect(QRectF(cover.left(), cover.top(), 14, cover.height()), spine);
    painter.fillRect(QRectF(cover.left() + 14, cover.top(), 1, cover.height()), QColor(255, 255, 255, 31));
    painter.restore();

    // Text column, clear of the spine.
    const QColor ink = shelfTexts::coverTextColor(card.cover);
    QRectF text = cover.adjusted(24, 18, -14, -14);
    if (card.coverLabel) {
        QFont label = KavoriFont::ui(10, QFont::DemiBold);
        label.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        QColor c = ink;
        c.setAlphaF(0.78f);
        const qreal used = shelfCardPainting::paintText(painter, text, *card.coverLabel, label, c, 1);
        text.setTop(text.top() + used + 6);
    }
    shelfCardPainting::paintText(painter, text, card.title, KavoriFont::ui(17, QFont::DemiBold), ink, 3);
    QColor countColor = ink;
    countColor.setAlphaF(0.82f);
    const QFont countFont = KavoriFont::ui(12, QFont::Normal);
    const qreal countHeight = QFontMetricsF(countFont).lineSpacing();
    shelfCardPainting::paintText(painter, QRectF(text.left(), text.bottom() - countHeight, text.width(), countHeight),
        card.footer, countFont, countColor, 1);

    painter.setPen(QPen(focused ? kavoriInk(scheme) : QColor(0, 0, 0, 31), focused ? 2 : 1));
    painter.drawPath(shape);
    painter.restore();
}

QMenu* NotebookCoverTile::buildMenu(
    const ShelfCard& card, const std::vector<FolderNode>& folders, MenuActions actions, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    if (!folders.empty() || card.folderID) {
        QMenu* move = menu->addMenu(tr("Move to folder"));
        if (card.folderID) {
            QAction* none = move->addAction(tr("No folder"));
            connect(none, &QAction::triggered, menu, [f = actions.onMoveToFolder] {
                if (f)
                    f(std::nullopt);
            });
            move->addSeparator();
        }
        for (const FolderNode& node : folders) {
            QAction* entry = move->addAction(folderTree::menuEntryText(node));
            if (card.folderID == node.folder.id) {
                entry->setCheckable(true);
                entry->setChecked(true);
            }
            connect(entry, &QAction::triggered, menu, [f = actions.onMoveToFolder, id = node.folder.id] {
                if (f)
                    f(id);
            });
        }
    }
    QAction* exportPDF = menu->addAction(tr("Export PDF…"));
    connect(exportPDF, &QAction::triggered, menu, [f = actions.onExportPDF] {
        if (f)
            f();
    });
    QAction* trash = menu->addAction(tr("Move to Trash"));
    trash->setIcon(icons::icon(QStringLiteral("trash"), QColor(200, 60, 50)));
    connect(trash, &QAction::triggered, menu, [f = actions.onTrash] {
        if (f)
            f();
    });
    return menu;
}

void NotebookCoverTile::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const ShelfCardModel*>(index.model());
    if (!model)
        return;
    const QSize item = sizeHint(option, index).boundedTo(option.rect.size());
    const ShelfCard& card = model->card(index.row());
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = option.state & QStyle::State_HasFocus;
    const QString key = QStringLiteral("tile|%1|%2|%3|%4|%5|%6|%7")
                            .arg(card.title, card.cover, card.coverLabel.value_or(QString()), card.footer)
                            .arg(int(Appearance::shared().scheme()))
                            .arg(hovered)
                            .arg(focused);
    shelfCardPainting::paintCached(*painter, option.rect.topLeft(), item, key,
        [&](QPainter& p, const QRectF& r) { paintTile(p, r, card, hovered, focused); });
}

QSize NotebookCoverTile::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The grid's cell minus its gaps; the grid tells us through its grid size.
    if (const auto* grid = qobject_cast<const ShelfGridView*>(option.widget))
        return grid->itemSize();
    return { 180, int(180 / aspect) };
}

} // namespace kavori
