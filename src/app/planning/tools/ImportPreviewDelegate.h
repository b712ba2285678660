#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

namespace kavori {

class ImportPreviewModel;

// Paints one import draft: its title (soft for a duplicate) over its details, and a "Duplicate"
// or "High" badge; a hairline under every row but the last.
class ImportPreviewDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    ImportPreviewDelegate(const ImportPreviewModel& model, std::function<QColor()> accent, QObject* parent = nullptr);

    static constexpr int rowHeight = 52;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const ImportPreviewModel& m_model;
    std::function<QColor()> m_accent;
};

} // namespace kavori
