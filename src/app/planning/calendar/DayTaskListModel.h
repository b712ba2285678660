#pragma once

#include "app/ui/RowListModel.h"

namespace kavori {

// What a row of the calendar's task lists shows.
struct DayTaskRow {
    QUuid id;
    QString title;
    bool completed = false;
    std::optional<QString> detail;
    bool operator==(const DayTaskRow&) const = default;
};

// The rows of the calendar tab's task lists (the day's unscheduled tasks, the week list and the
// scheduling sheet's picker): what a row shows, computed by the screen from the workspace.
class DayTaskListModel final : public RowListModel<DayTaskRow> {
    Q_OBJECT
public:
    enum Role { idRole = Qt::UserRole + 1, completedRole, detailRole };

    using Row = DayTaskRow;
    using RowListModel::RowListModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace kavori
