#pragma once

#include "TodayFormulas.h"

#include <QAbstractListModel>
#include <vector>

namespace kavori {

// One of the Today task lists (open, completed or later) as rows for a list view. The screen
// hands it the list afresh on every workspace change; the model keeps nothing else.
class TodayTaskListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setTasks(std::vector<TaskRow> tasks);
    const std::vector<TaskRow>& tasks() const { return m_tasks; }
    const TaskRow& task(int row) const { return m_tasks[size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<TaskRow> m_tasks;
};

} // namespace kavori
