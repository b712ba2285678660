#pragma once

#include "workspace/FocusTask.h"

#include <QAbstractListModel>
#include <QUuid>

#include <optional>
#include <vector>

namespace kavori {

// The rows of the calendar tab's task lists (the day's unscheduled tasks, the week list and the
// scheduling sheet's picker): what a row shows, computed by the screen from the workspace.
class DayTaskListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { idRole = Qt::UserRole + 1, completedRole, detailRole };

    struct Row {
        QUuid id;
        QString title;
        bool completed = false;
        std::optional<QString> detail;
        bool operator==(const Row&) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // Same rows only repaint; anything else resets the list.
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return m_rows; }
    const Row* rowAt(int row) const;
    std::optional<int> rowOf(const QUuid& id) const;

    void setSelectedID(const std::optional<QUuid>& id);
    const std::optional<QUuid>& selectedID() const { return m_selected; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<Row> m_rows;
    std::optional<QUuid> m_selected;
};

} // namespace kavori
