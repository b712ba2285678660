/*
 * Holds one page's versions as a flat list that is replaced as a whole and read by role, with the
 * saved time formatted on each request.
 */
#include "PageHistoryModel.h"

#include "HistoryTimestamp.h"

namespace kavori {

PageHistoryModel::PageHistoryModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void PageHistoryModel::setVersions(std::vector<NotePageVersion> versions)
{
    // The swap stands inside a reset so that attached views drop their old indexes and read the
    // rows anew.
    beginResetModel();
    m_versions = std::move(versions);
    endResetModel();
}

int PageHistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_versions.size());
}

QVariant PageHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_versions.size()))
        return {};
    const NotePageVersion& v = m_versions[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case summaryRole:
        return v.summary;
    case timestampRole:
        // An empty string tells the delegate to leave out the time's line and its height.
        return v.savedAt.isEmpty() ? QString() : historyTimestamp::formatted(v.savedAt);
    case Qt::AccessibleTextRole:
        return v.savedAt.isEmpty() ? v.summary
                                   : v.summary + QStringLiteral(", ") + historyTimestamp::formatted(v.savedAt);
    default:
        return {};
    }
}

} // namespace kavori
