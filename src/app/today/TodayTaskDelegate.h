#pragma once

#include <QStyledItemDelegate>

namespace kavori {

class TodayTaskList;

// Paints one row of a Today task list with the shared task-row painter; the start button's
// tooltip says "Start focus".
class TodayTaskDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TodayTaskDelegate(TodayTaskList* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    TodayTaskList* m_list;
};

} // namespace kavori
