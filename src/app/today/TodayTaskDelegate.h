#pragma once

#include <QStyledItemDelegate>

namespace kavori {

class TodayTaskList;

// Paints one row of a Today task list in the look of the shared task row.
class TodayTaskDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TodayTaskDelegate(TodayTaskList* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TodayTaskList* m_list;
};

} // namespace kavori
