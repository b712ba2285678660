#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace kavori {

// The brain dump's items waiting to be sorted, in order; equal items may stand side by side and
// are told apart by their row. Held by the view alone: nothing here is saved.
class BrainDumpItemModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList& items() const { return m_items; }
    void append(const QStringList& items);
    void removeAt(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_items;
};

} // namespace kavori
