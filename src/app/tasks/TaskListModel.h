#pragma once

#include "app/ui/RowListModel.h"
#include "core/workspace/FocusTask.h"

namespace kavori {

// What a row of a Tasks list tab shows; the rest of the task (steps, notes) is not copied.
struct TaskListRow {
    QUuid id;
    QString title;
    QString project;
    bool completed = false;
    std::optional<qint64> estimatedMinutes;
    bool operator==(const TaskListRow&) const = default;
    static TaskListRow of(const FocusTask& task);
};

// The rows of a Tasks list tab: what a row shows of each of the tab's tasks, refreshed from the
// workspace after every change, and the selected task's id for the highlight.
class TaskListModel final : public RowListModel<TaskListRow> {
    Q_OBJECT
public:
    enum Role { idRole = Qt::UserRole + 1, completedRole, selectedRole, projectRole, estimateRole };

    using Row = TaskListRow;
    using RowListModel::RowListModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace kavori
