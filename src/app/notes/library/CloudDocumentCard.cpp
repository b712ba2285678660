/*
 * Draws the rows of a ShelfCardModel as cloud cards by handing them to
 * DocumentShelfCard::paintItem(), which does the drawing.
 */
#include "CloudDocumentCard.h"

#include "DocumentShelfCard.h"
#include "ShelfCardModel.h"
#include "ShelfGridView.h"

#include <QPainter>

namespace kavori {

CloudDocumentCard::CloudDocumentCard(KavoriAccent accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_accent(accent)
{
}

void CloudDocumentCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The index must come straight from a ShelfCardModel: with a proxy model in between, the cast
    // gives null and the cell stays empty.
    const auto* model = qobject_cast<const ShelfCardModel*>(index.model());
    if (!model)
        return;
    DocumentShelfCard::paintItem(*painter, option, index, sizeHint(option, index), model->card(index.row()),
        DocumentShelfCard::Kind::cloud, m_accent);
}

QSize CloudDocumentCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    if (const auto* grid = qobject_cast<const ShelfGridView*>(option.widget))
        return grid->itemSize();
    return { 240, DocumentShelfCard::cardHeight(240) };
}

} // namespace kavori
