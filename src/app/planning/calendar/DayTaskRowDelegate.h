#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <QUuid>
#include <functional>

namespace kavori {

class DayTaskListModel;

// Paints the rows of the calendar tab's lists in one of three looks:
// - unscheduled: check circle, title, "Schedule" for an open task, an inset hairline between rows;
// - week: check circle, title with the scheduled time under it in the accent, "Focus" for an
//   open task, an inset hairline between rows;
// - picker: the scheduling sheet's choice rows, a circle or a filled check before the title and
//   the project line, on a rounded well that the accent outlines when chosen.
// Clicks on the circle, the button or (picker) the row are reported as requests.
class DayTaskRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Look { unscheduled, week, picker };

    DayTaskRowDelegate(
        Look look, const DayTaskListModel& model, std::function<QColor()> accent, QObject* parent = nullptr);

    Look look() const { return m_look; }
    int rowHeight(int row) const;
    QRectF checkRect(const QRect& row) const;
    QRectF buttonRect(const QRect& row) const;
    QString buttonText() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

Q_SIGNALS:
    void toggleRequested(const QUuid& id);
    // "Schedule" or "Focus".
    void actionRequested(const QUuid& id);
    void pickRequested(const QUuid& id);

private:
    Look m_look;
    const DayTaskListModel& m_model;
    std::function<QColor()> m_accent;
};

} // namespace kavori
