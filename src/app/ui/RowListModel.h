#pragma once

#include <QAbstractListModel>
#include <QUuid>
#include <algorithm>
#include <optional>
#include <vector>

namespace kavori {

// A list model over rows that each carry an `id`, handed afresh after every change: rows with
// the same ids in the same order repaint only those that changed, anything else resets the list.
// It also keeps the selected row's id; a change of selection repaints the two rows it touches.
template <class Row> class RowListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<Row> rows)
    {
        const bool sameIDs = rows.size() == m_rows.size()
            && std::equal(
                rows.begin(), rows.end(), m_rows.begin(), [](const Row& a, const Row& b) { return a.id == b.id; });
        if (!sameIDs) {
            beginResetModel();
            m_rows = std::move(rows);
            endResetModel();
            return;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!(rows[i] == m_rows[i])) {
                m_rows[i] = std::move(rows[i]);
                Q_EMIT dataChanged(index(int(i)), index(int(i)));
            }
        }
    }
    const std::vector<Row>& rows() const { return m_rows; }
    const Row* rowAt(int row) const { return row >= 0 && size_t(row) < m_rows.size() ? &m_rows[size_t(row)] : nullptr; }
    std::optional<int> rowOf(const QUuid& id) const
    {
        const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&id](const Row& r) { return r.id == id; });
        return found == m_rows.end() ? std::nullopt : std::optional<int>(int(found - m_rows.begin()));
    }

    void setSelectedID(const std::optional<QUuid>& id)
    {
        if (m_selected == id)
            return;
        const std::optional<QUuid> old = m_selected;
        m_selected = id;
        for (const std::optional<QUuid>& changed : { old, id }) {
            if (!changed)
                continue;
            if (const std::optional<int> row = rowOf(*changed))
                Q_EMIT dataChanged(index(*row), index(*row));
        }
    }
    const std::optional<QUuid>& selectedID() const { return m_selected; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

private:
    std::vector<Row> m_rows;
    std::optional<QUuid> m_selected;
};

} // namespace kavori
