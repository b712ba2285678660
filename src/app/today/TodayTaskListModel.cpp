/*
 * Holds the rows of one Today task list and tells the view how much a new list changes: a repaint
 * when the ids match in order, a reset otherwise.
 */
#include "TodayTaskListModel.h"

namespace kavori {

void TodayTaskListModel::setTasks(std::vector<TaskRow> tasks)
{
    // Sizes are compared first because `std::equal` reads as many old rows as there are new ones.
    const bool sameRows = tasks.size() == m_tasks.size()
        && std::equal(tasks.begin(), tasks.end(), m_tasks.begin(),
            [](const TaskRow& a, const TaskRow& b) { return a.id == b.id; });
    if (sameRows) {
        // The same tasks in the same order: repaint the rows without resetting the view.
        if (tasks != m_tasks) {
            m_tasks = std::move(tasks);
            // Two empty lists compare equal, so at least one row exists here and `rowCount() - 1`
            // is valid.
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
        }
        return;
    }
    // A reset makes the view forget its current row.
    beginResetModel();
    m_tasks = std::move(tasks);
    endResetModel();
}

int TodayTaskListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_tasks.size());
}

QVariant TodayTaskListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TaskRow& t = task(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return t.title;
    case Qt::CheckStateRole:
        return t.completed ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

} // namespace kavori
