#pragma once

#include "ShelfCard.h"

#include <QAbstractListModel>
#include <vector>

namespace kavori {

// The tiles or cards of one shelf grid. Replaced whole when the shelf's list changes.
class ShelfCardModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Resets the model only when the cards differ, so a redraw keeps hover and scroll.
    void setCards(std::vector<ShelfCard> cards);
    const std::vector<ShelfCard>& cards() const { return m_cards; }
    const ShelfCard& card(int row) const { return m_cards.at(size_t(row)); }

private:
    std::vector<ShelfCard> m_cards;
};

} // namespace kavori
