/*
 * Copies the shown fields of a task into a row and answers a view's role queries from that copy.
 */
#include "TaskListModel.h"

namespace kavori {

TaskListRow TaskListRow::of(const FocusTask& task)
{
    return { task.id, task.title, task.project, task.completed, task.estimatedMinutes };
}

QVariant TaskListModel::data(const QModelIndex& index, int role) const
{
    const Row* t = rowAt(index.row());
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
        return selectedID() == t->id;
    case projectRole:
        return t->project;
    case estimateRole:
        // A task without an estimate yields an invalid QVariant, so a reader can tell it from an
        // estimate of 0.
        return t->estimatedMinutes ? QVariant(*t->estimatedMinutes) : QVariant();
    default:
        return {};
    }
}

} // namespace kavori
