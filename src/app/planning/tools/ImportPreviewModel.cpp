/*
 * Serves a list of import drafts to Qt views by title, and the whole draft to code that asks by
 * row.
 */
#include "ImportPreviewModel.h"

namespace kavori {

// Replaces the whole list as a model reset, so views drop their selection and current row.
// Pointers obtained earlier from draftAt are no longer valid afterwards.
void ImportPreviewModel::setDrafts(std::vector<ImportedTaskDraft> drafts)
{
    beginResetModel();
    m_drafts = std::move(drafts);
    endResetModel();
}

// Null for a row out of range, including the -1 of an invalid index, which is why data needs no
// check of its own.
const ImportedTaskDraft* ImportPreviewModel::draftAt(int row) const
{
    return row >= 0 && size_t(row) < m_drafts.size() ? &m_drafts[size_t(row)] : nullptr;
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_drafts.size());
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    const ImportedTaskDraft* draft = draftAt(index.row());
    if (!draft)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return draft->title;
    return {};
}

} // namespace kavori
