#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <QUuid>
#include <functional>

namespace kavori {

class OverdueTaskModel;

// Paints an overdue task: check circle, title over its subject and due day, and "Focus"; an
// inset hairline under every row but the last. Clicks on the circle or "Focus" are reported.
class OverdueRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    OverdueRowDelegate(const OverdueTaskModel& model, std::function<QColor()> accent, QObject* parent = nullptr);

    static constexpr int rowHeight = 54;
    static QRectF checkRect(const QRect& row);
    static QRectF focusRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

Q_SIGNALS:
    void toggleRequested(const QUuid& id);
    void focusRequested(const QUuid& id);

private:
    const OverdueTaskModel& m_model;
    std::function<QColor()> m_accent;
};

} // namespace kavori
