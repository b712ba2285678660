#pragma once

#include "core/cloud/NotePageVersion.h"

#include <QAbstractListModel>
#include <vector>

namespace kavori {

// The versions of one page in the service's order, never sorted or merged. Each row gives its
// summary and, when the service sent a time, that time as the user reads it.
class PageHistoryModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { summaryRole = Qt::UserRole + 1, timestampRole };

    explicit PageHistoryModel(QObject* parent = nullptr);

    void setVersions(std::vector<NotePageVersion> versions);
    const std::vector<NotePageVersion>& versions() const { return m_versions; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<NotePageVersion> m_versions;
};

} // namespace kavori
