#pragma once

#include "workspace/FocusTask.h"

#include <QAbstractListModel>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

// The rows of a Tasks list tab: what a row shows of each of the tab's tasks, refreshed from the
// workspace after every change, and the selected task's id for the highlight.
class TaskListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { idRole = Qt::UserRole + 1, completedRole, selectedRole, projectRole, estimateRole };

    // What a row shows; the rest of the task (steps, notes) is not copied.
    struct Row {
        QUuid id;
        QString title;
        QString project;
        bool completed = false;
        std::optional<qint64> estimatedMinutes;
        bool operator==(const Row&) const = default;
        static Row of(const FocusTask& task);
    };

    using QAbstractListModel::QAbstractListModel;

    // Same rows in the same order only repaint; anything else resets the list.
    void setTasks(std::vector<Row> rows);
    const std::vector<Row>& tasks() const { return m_tasks; }
    const Row* taskAt(int row) const;
    std::optional<int> rowOf(const QUuid& id) const;

    void setSelectedID(const std::optional<QUuid>& id);
    const std::optional<QUuid>& selectedID() const { return m_selected; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<Row> m_tasks;
    std::optional<QUuid> m_selected;
};

} // namespace kavori
