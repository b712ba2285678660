#pragma once

#include "app/ui/TaskRowPainter.h"

#include <QColor>
#include <QStyledItemDelegate>
#include <QUuid>
#include <functional>

namespace kavori {

class TaskListModel;
class TaskRowAnimations;

// Paints a Tasks list row with the shared task-row painter — check circle, title in up to two
// lines, subject chip, estimate, and a start button ("Start focus") while the pointer is over an
// open task — with a hairline under every row but the last. Clicks on the circle, the start button
// or elsewhere on the row are reported as requests.
class TaskRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    TaskRowDelegate(const TaskListModel& model, std::function<QColor()> accent, QObject* parent = nullptr);

    // Where the parts of a row lie in a row rectangle.
    static QRectF checkRect(const QRect& row);
    static QRectF startRect(const QRect& row);

    // The motion of the rows (hover, done, slide), kept beside the model. Unset, a row shows the
    // pointer over it at once.
    void setAnimations(const TaskRowAnimations* animations) { m_animations = animations; }
    // The rectangle a row's parts are measured in, for its visual rectangle.
    static QRectF band(const QRect& row);

    // The opaque colour the list is drawn on, asked at every paint: plain rows then copy their titles
    // from pictures drawn onto it. Unset, every title is drawn in place.
    void setGround(std::function<QColor()> ground) { m_ground = std::move(ground); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

Q_SIGNALS:
    void toggleRequested(const QUuid& id);
    void selectRequested(const QUuid& id);
    void startRequested(const QUuid& id);

private:
    const TaskListModel& m_model;
    std::function<QColor()> m_accent;
    std::function<QColor()> m_ground;
    const TaskRowAnimations* m_animations = nullptr;
};

} // namespace kavori
