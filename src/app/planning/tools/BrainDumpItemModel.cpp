/*
 * Holds a flat list of strings and wraps each change to it in the row notifications that attached
 * Qt views need to stay in step.
 */
#include "BrainDumpItemModel.h"

namespace kavori {

void BrainDumpItemModel::append(const QStringList& items)
{
    if (items.isEmpty())
        return;
    // Qt wants the first and last new row, both inclusive: with 3 items held and 2 added, rows 3
    // to 4. An empty addition would put the last row before the first, which the early return
    // rules out.
    beginInsertRows({}, int(m_items.size()), int(m_items.size() + items.size() - 1));
    m_items += items;
    endInsertRows();
}

void BrainDumpItemModel::removeAt(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows({}, row, row);
    m_items.removeAt(row);
    endRemoveRows();
}

int BrainDumpItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant BrainDumpItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_items.at(index.row());
    return {};
}

} // namespace kavori
