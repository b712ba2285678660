#pragma once

#include "workspace/FocusTask.h"

#include <QAbstractListModel>
#include <vector>

namespace kavori {

// One of the Today task lists (open, completed or later) as rows for a list view. The screen
// hands it the list afresh on every workspace change; the model keeps nothing else.
class TodayTaskListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setTasks(std::vector<FocusTask> tasks);
    const std::vector<FocusTask>& tasks() const { return m_tasks; }
    const FocusTask& task(int row) const { return m_tasks[size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<FocusTask> m_tasks;
};

} // namespace kavori
