#pragma once

#include <QStyledItemDelegate>

namespace kavori {

// Paints a brain-dump item: its text as typed, then "Today", "Later" and a remove button; a click
// on one of them is reported with the item's row.
class BrainDumpRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int rowHeight = 36;
    struct Parts {
        QRectF text;
        QRectF today;
        QRectF later;
        QRectF remove;
    };
    // Where the parts of a row lie in a row rectangle.
    static Parts parts(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

Q_SIGNALS:
    void todayRequested(int row);
    void laterRequested(int row);
    void removeRequested(int row);
};

} // namespace kavori
