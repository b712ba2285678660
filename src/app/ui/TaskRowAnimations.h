#pragma once

#include "TaskRowPainter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractItemView;

namespace kavori {

class AnimatedValue;

// The motion of the rows of painted task lists, kept by task id beside their models (no widget
// per row): the hover wash easing in and out, the open ring warming to the accent under the
// pointer, the done disc growing in or shrinking away, the start button fading in with the row's
// hover and lighting under the pointer, and, after a completion or its undo, the rows sliding to
// their new places on the quick spring while a row that comes in fades in. Only a row that moves
// is repainted, and nothing runs once everything has settled. One object serves every list of a
// screen, so a task that moves from one list to another keeps what it showed. Under reduce motion
// every change lands at once.
class TaskRowAnimations : public QObject {
    Q_OBJECT
public:
    enum class Channel { wash, checkHover, done, startReveal, startHover };

    // How the rows of a list are read: the task id and done state of a row.
    struct Rows {
        std::function<QUuid(int)> id;
        std::function<bool(int)> completed;
        // The row rectangle the painter is given for a row's visual rectangle (checkRect() and
        // startRect() are measured in it).
        std::function<QRectF(const QRect&, int)> band;
    };

    explicit TaskRowAnimations(QObject* parent = nullptr);
    ~TaskRowAnimations() override;

    // Serves a list from now on: it follows the pointer over the list's rows, repaints the rows
    // that move, and reads the done state of its rows whenever its model changes.
    void attach(QAbstractItemView* view, Rows rows);

    // The pointer over a part of a row of a list, or off its rows (no id).
    void setPointer(const QAbstractItemView* view, std::optional<QUuid> id, TaskRowPainter::Part part);
    std::optional<QUuid> pointerRow() const { return m_pointerRow; }
    TaskRowPainter::Part pointerPart() const { return m_pointerPart; }

    // The rows that the attached lists show after their next change, in this turn of the event
    // loop, slide from where they stood to their new places (the list's change that a completion
    // or its undo brings). Nothing under reduce motion.
    void slideNextChange();

    // Fills in how a row is drawn now, and returns where it is drawn: its visual rectangle moved
    // by its slide. `opacity` is the row's fade while it comes in.
    QRect applyTo(TaskRowPainter::State& state, const QAbstractItemView* view, const QRect& rect, const QUuid& id,
        bool completed, qreal* opacity = nullptr) const;

    // The running animation of a channel of a row, none at rest.
    AnimatedValue* animation(const QUuid& id, Channel channel) const;
    // The slide running on a list, none at rest.
    AnimatedValue* slide(const QAbstractItemView* view) const;
    bool isAnimating() const;

private:
    struct List {
        QPointer<QAbstractItemView> view;
        Rows rows;
        // Where each row stood (visual top) before the change that slides.
        QHash<QUuid, int> before;
        AnimatedValue* slide = nullptr;
    };
    using Values = std::array<AnimatedValue*, 5>;

    List* listOf(const QAbstractItemView* view);
    const List* listOf(const QAbstractItemView* view) const;
    qreal target(const QUuid& id, Channel channel) const;
    // Moves each channel of a row towards what it should show now.
    void retarget(const QUuid& id);
    void settle(const QUuid& id, Channel channel);
    void repaintRow(const QUuid& id);
    // The done state of rows of a list, read after its model changed: a row whose task was last
    // seen with the other state animates its disc.
    void readDone(List& list, int first, int last);
    void aboutToChange(List& list);
    void changed(List& list);
    // Forgets the done state of tasks no list shows any more, once every list has its new rows.
    void forgetLater();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<std::unique_ptr<List>> m_lists;
    QHash<QUuid, Values> m_values;
    QHash<QUuid, bool> m_done;
    const QAbstractItemView* m_pointerView = nullptr;
    std::optional<QUuid> m_pointerRow;
    TaskRowPainter::Part m_pointerPart = TaskRowPainter::Part::row;
    bool m_slideArmed = false;
    bool m_forgetQueued = false;
};

} // namespace kavori
