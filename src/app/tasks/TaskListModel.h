#pragma once

#include "workspace/FocusTask.h"

#include <QAbstractListModel>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

// The rows of a Tasks list tab: a copy of the tab's tasks, refreshed from the workspace after
// every change, and the selected task's id for the highlight.
class TaskListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { idRole = Qt::UserRole + 1, completedRole, selectedRole, projectRole, estimateRole };

    using QAbstractListModel::QAbstractListModel;

    // Same rows in the same order only repaint; anything else resets the list.
    void setTasks(std::vector<FocusTask> tasks);
    const std::vector<FocusTask>& tasks() const { return m_tasks; }
    const FocusTask* taskAt(int row) const;
    std::optional<int> rowOf(const QUuid& id) const;

    void setSelectedID(const std::optional<QUuid>& id);
    const std::optional<QUuid>& selectedID() const { return m_selected; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<FocusTask> m_tasks;
    std::optional<QUuid> m_selected;
};

} // namespace kavori
