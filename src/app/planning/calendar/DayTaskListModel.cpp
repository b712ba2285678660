#include "DayTaskListModel.h"

namespace kavori {

void DayTaskListModel::setRows(std::vector<Row> rows)
{
    if (rows == m_rows)
        return;
    const bool sameShape = rows.size() == m_rows.size()
        && std::equal(rows.begin(), rows.end(), m_rows.begin(), [](const Row& a, const Row& b) { return a.id == b.id; });
    if (sameShape) {
        m_rows = std::move(rows);
        if (!m_rows.empty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const DayTaskListModel::Row* DayTaskListModel::rowAt(int row) const
{
    return row >= 0 && size_t(row) < m_rows.size() ? &m_rows[size_t(row)] : nullptr;
}

std::optional<int> DayTaskListModel::rowOf(const QUuid& id) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id == id)
            return int(i);
    }
    return std::nullopt;
}

void DayTaskListModel::setSelectedID(const std::optional<QUuid>& id)
{
    if (m_selected == id)
        return;
    m_selected = id;
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int DayTaskListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DayTaskListModel::data(const QModelIndex& index, int role) const
{
    const Row* row = rowAt(index.row());
    if (!row)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row->title;
    case idRole:
        return row->id;
    case completedRole:
        return row->completed;
    case detailRole:
        return row->detail ? QVariant(*row->detail) : QVariant();
    default:
        return {};
    }
}

} // namespace kavori
