/*
 * Answers a view's data requests for one task row: a missing detail, an unlisted role or a row
 * that rowAt does not find yields an invalid QVariant.
 */
#include "DayTaskListModel.h"

namespace kavori {

QVariant DayTaskListModel::data(const QModelIndex& index, int role) const
{
    const Row* row = rowAt(index.row());
    if (!row)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row->title;
    case idRole:
        return row->id;
    case completedRole:
        return row->completed;
    case detailRole:
        return row->detail ? QVariant(*row->detail) : QVariant();
    default:
        return {};
    }
}

} // namespace kavori
