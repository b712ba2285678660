#pragma once

#include "core/tasks/ImportedTaskDraft.h"

#include <QAbstractListModel>
#include <vector>

namespace kavori {

// The drafts the import sheet previews, in the importer's order; replaced whole at each parse.
class ImportPreviewModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setDrafts(std::vector<ImportedTaskDraft> drafts);
    const std::vector<ImportedTaskDraft>& drafts() const { return m_drafts; }
    const ImportedTaskDraft* draftAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<ImportedTaskDraft> m_drafts;
};

} // namespace kavori
