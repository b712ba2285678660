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
    const auto* model = qobject_cast<const ShelfCardModel*>(index.model());
    if (!model)
        return;
    const QSize size = sizeHint(option, index);
    DocumentShelfCard::paintCard(*painter, QRectF(QPointF(option.rect.topLeft()) + QPointF(1, 2), QSizeF(size) - QSizeF(2, 2)),
        model->card(index.row()), DocumentShelfCard::Kind::cloud, m_accent, option.state & QStyle::State_MouseOver,
        option.state & QStyle::State_HasFocus);
}

QSize CloudDocumentCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    if (const auto* grid = qobject_cast<const ShelfGridView*>(option.widget))
        return grid->itemSize();
    return { 240, DocumentShelfCard::cardHeight(240) };
}

} // namespace kavori
