#include "TaskListModel.h"

#include <algorithm>

namespace kavori {

TaskListModel::Row TaskListModel::Row::of(const FocusTask& task)
{
    return { task.id, task.title, task.project, task.completed, task.estimatedMinutes };
}

void TaskListModel::setTasks(std::vector<Row> tasks)
{
    const bool sameRows = tasks.size() == m_tasks.size()
        && std::equal(tasks.begin(), tasks.end(), m_tasks.begin(),
            [](const Row& a, const Row& b) { return a.id == b.id; });
    if (sameRows) {
        // Only the rows whose task changed repaint.
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (!(tasks[i] == m_tasks[i])) {
                m_tasks[i] = std::move(tasks[i]);
                Q_EMIT dataChanged(index(int(i)), index(int(i)));
            }
        }
        return;
    }
    beginResetModel();
    m_tasks = std::move(tasks);
    endResetModel();
}

const TaskListModel::Row* TaskListModel::taskAt(int row) const
{
    return row >= 0 && row < int(m_tasks.size()) ? &m_tasks[size_t(row)] : nullptr;
}

std::optional<int> TaskListModel::rowOf(const QUuid& id) const
{
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        if (m_tasks[i].id == id)
            return int(i);
    }
    return std::nullopt;
}

void TaskListModel::setSelectedID(const std::optional<QUuid>& id)
{
    if (m_selected == id)
        return;
    const std::optional<QUuid> old = m_selected;
    m_selected = id;
    for (const std::optional<QUuid>& changed : { old, id }) {
        if (!changed)
            continue;
        if (const std::optional<int> row = rowOf(*changed))
            Q_EMIT dataChanged(index(*row), index(*row), { selectedRole });
    }
}

int TaskListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_tasks.size());
}

QVariant TaskListModel::data(const QModelIndex& index, int role) const
{
    const Row* t = taskAt(index.row());
    if (!t)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return t->title;
    case idRole:
        return t->id;
    case completedRole:
        return t->completed;
    case selectedRole:
        return m_selected == t->id;
    case projectRole:
        return t->project;
    case estimateRole:
        return t->estimatedMinutes ? QVariant(*t->estimatedMinutes) : QVariant();
    default:
        return {};
    }
}

} // namespace kavori
