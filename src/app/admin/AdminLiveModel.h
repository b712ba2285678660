#pragma once

#include "app/ui/KavoriAccent.h"
#include "core/cloud/AdminSnapshot.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <vector>

namespace kavori {

// The live entries as a list model, so a busy service's many timers are rows of one view.
class AdminLiveModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { kindRole = Qt::UserRole + 1, labelRole, detailRole, lastRole };

    using QAbstractListModel::QAbstractListModel;
    void setEntries(std::vector<AdminLiveEntry> entries);
    const std::vector<AdminLiveEntry>& entries() const { return m_entries; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<AdminLiveEntry> m_entries;
};

// Paints one live entry: the kind's symbol on its tinted tile, the label, the detail when there
// is one, and the hairline under every row but the last.
class AdminLiveDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    AdminLiveDelegate(KavoriAccent accent, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int rowHeight = 54;

private:
    KavoriAccent m_accent;
};

} // namespace kavori
