/*
 * Holds the task vector behind a list view and swaps it inside one model reset, so a pointer from
 * taskAt() lasts only until the next setTasks().
 */
#include "OverdueTaskModel.h"

namespace kavori {

void OverdueTaskModel::setTasks(std::vector<FocusTask> tasks)
{
    beginResetModel();
    m_tasks = std::move(tasks);
    endResetModel();
}

const FocusTask* OverdueTaskModel::taskAt(int row) const
{
    return row >= 0 && size_t(row) < m_tasks.size() ? &m_tasks[size_t(row)] : nullptr;
}

int OverdueTaskModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_tasks.size());
}

QVariant OverdueTaskModel::data(const QModelIndex& index, int role) const
{
    const FocusTask* task = taskAt(index.row());
    if (!task)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return task->title;
    return {};
}

} // namespace kavori
