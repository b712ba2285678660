#pragma once

#include "core/workspace/FocusTask.h"

#include <QAbstractListModel>
#include <vector>

namespace kavori {

// The overdue tasks the weekly review lists, in task-list order; replaced whole at each refresh.
class OverdueTaskModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setTasks(std::vector<FocusTask> tasks);
    const std::vector<FocusTask>& tasks() const { return m_tasks; }
    const FocusTask* taskAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<FocusTask> m_tasks;
};

} // namespace kavori
