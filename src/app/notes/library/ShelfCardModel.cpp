/*
 * Serves a shelf's cards to a Qt view as a flat list: the roles carry only the title and key, and
 * the remaining fields are read through card().
 */
#include "ShelfCardModel.h"

#include "app/ui/PlainText.h"

namespace kavori {

int ShelfCardModel::rowCount(const QModelIndex& parent) const
{
    // Cards have no children, so a valid parent has to report 0 rows, as Qt expects of a list
    // model.
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant ShelfCardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_cards.size()))
        return {};
    const ShelfCard& c = m_cards[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return c.title;
    case Qt::ToolTipRole:
        return plainText::forToolTip(c.title); // a tooltip would read markup otherwise
    case Qt::UserRole:
        return c.key;
    default:
        return {};
    }
}

void ShelfCardModel::setCards(std::vector<ShelfCard> cards)
{
    if (cards == m_cards)
        return;
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
}

} // namespace kavori
