/*
 * Turns model changes and pointer events of the attached lists into animated values that are read
 * back at paint time. The event filter reports the pointer to setPointer(), model signals go
 * through readDone(), and both end in retarget(), which compares target() with what runs in
 * m_values. A value repaints its row as it changes, and settle() drops it once it is at rest. A
 * slide needs its calls in order: slideNextChange(), then the model's reset in the same turn of
 * the event loop, where aboutToChange() records the old places and changed() starts the movement.
 * applyTo() only reads this state and changes none of it.
 */
#include "TaskRowAnimations.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "KavoriMotion.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {

constexpr size_t channelCount = 5;

// The enum's order is the index into Values, which holds five pointers: a channel added to the
// enum needs the array widened with it.
size_t slot(TaskRowAnimations::Channel channel)
{
    return size_t(channel);
}

const Motion& motionOf(TaskRowAnimations::Channel channel)
{
    return channel == TaskRowAnimations::Channel::done ? KavoriMotion::quick() : KavoriMotion::hover();
}

// A row's place along the list's content, whatever the list is scrolled to.
int contentTop(const QAbstractItemView& view, const QRect& visual)
{
    // Visual rectangles are relative to the viewport, so a row at 40 in a list scrolled by 100
    // stands at 140. This holds where the scroll bar counts pixels, not items.
    return visual.top() + view.verticalScrollBar()->value();
}

} // namespace

TaskRowAnimations::TaskRowAnimations(QObject* parent)
    : QObject(parent)
{
}

TaskRowAnimations::~TaskRowAnimations() = default;

// The view must have its model by now: the connections are made to that model object, and a model
// set later would not be followed.
void TaskRowAnimations::attach(QAbstractItemView* view, Rows rows)
{
    auto list = std::make_unique<List>();
    list->view = view;
    list->rows = std::move(rows);
    // The lambdas below keep this pointer. The list lives on the heap, so it stays valid when
    // m_lists grows and moves its elements.
    List* l = list.get();
    m_lists.push_back(std::move(list));
    // Without tracking, the viewport gets mouse moves only while a button is held.
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
    QAbstractItemModel* model = view->model();
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this, l] { aboutToChange(*l); });
    connect(model, &QAbstractItemModel::modelReset, this, [this, l] { changed(*l); });
    connect(model, &QAbstractItemModel::dataChanged, this,
        [this, l](const QModelIndex& first, const QModelIndex& last) { readDone(*l, first.row(), last.row()); });
    connect(model, &QAbstractItemModel::rowsInserted, this,
        [this, l](const QModelIndex&, int first, int last) { readDone(*l, first, last); });
    // Records the rows already there, so that their first real change animates. An empty model
    // gives a last row of -1 and nothing is read.
    readDone(*l, 0, model->rowCount() - 1);
}

TaskRowAnimations::List* TaskRowAnimations::listOf(const QAbstractItemView* view)
{
    for (const auto& list : m_lists) {
        if (list->view == view)
            return list.get();
    }
    return nullptr;
}

const TaskRowAnimations::List* TaskRowAnimations::listOf(const QAbstractItemView* view) const
{
    return const_cast<TaskRowAnimations*>(this)->listOf(view);
}

void TaskRowAnimations::setPointer(const QAbstractItemView* view, std::optional<QUuid> id, TaskRowPainter::Part part)
{
    // Leaving a list the pointer has already entered another of the screen's lists changes nothing.
    if (!id && view != m_pointerView)
        return;
    if (!id)
        part = TaskRowPainter::Part::row;
    // Mouse moves within one part of a row arrive here constantly and stop at this line, leaving
    // the running animations alone.
    if (id == m_pointerRow && part == m_pointerPart && (id ? view == m_pointerView : true))
        return;
    const std::optional<QUuid> old = m_pointerRow;
    m_pointerView = id ? view : nullptr;
    // The new pointer state is stored before any retarget(), because target() reads it: the old
    // row then eases out while the new one eases in.
    m_pointerRow = id;
    m_pointerPart = part;
    if (old && old != id)
        retarget(*old);
    if (id)
        retarget(*id);
}

void TaskRowAnimations::slideNextChange()
{
    if (Appearance::shared().reduceMotion())
        return;
    // A second call in the same turn relies on the timer already queued. The flag is not cleared
    // by the first list that uses it, so several lists changing in that turn can all slide.
    if (m_slideArmed)
        return;
    m_slideArmed = true;
    // Only the change the completion or its undo makes in the same turn of the event loop.
    QTimer::singleShot(0, this, [this] { m_slideArmed = false; });
}

qreal TaskRowAnimations::target(const QUuid& id, Channel channel) const
{
    const bool pointed = m_pointerRow == id;
    // A task not read yet counts as open.
    const bool done = m_done.value(id, false);
    switch (channel) {
    case Channel::wash:
        return pointed ? 1 : 0;
    case Channel::checkHover:
        return pointed && m_pointerPart == TaskRowPainter::Part::check ? 1 : 0;
    case Channel::done:
        return done ? 1 : 0;
    case Channel::startReveal:
        return pointed && !done ? 1 : 0;
    case Channel::startHover:
        return pointed && !done && m_pointerPart == TaskRowPainter::Part::start ? 1 : 0;
    }
    return 0;
}

// The done channel is left out because readDone() drives it.
void TaskRowAnimations::retarget(const QUuid& id)
{
    const bool reduce = Appearance::shared().reduceMotion();
    for (const Channel channel : { Channel::wash, Channel::checkHover, Channel::startReveal, Channel::startHover }) {
        const qreal to = target(id, channel);
        // Looked up afresh for each channel: settle() may erase the row's entry, and an iterator
        // kept from the round before would then dangle.
        auto found = m_values.find(id);
        AnimatedValue* value = found == m_values.end() ? nullptr : (*found)[slot(channel)];
        if (!value) {
            // At rest a hover channel is 0 and has nothing running.
            if (to == 0)
                continue;
            if (found == m_values.end())
                found = m_values.insert(id, Values {});
            value = new AnimatedValue(0, this);
            (*found)[slot(channel)] = value;
            connect(value, &AnimatedValue::valueChanged, this, [this, id] { repaintRow(id); });
            connect(value, &AnimatedValue::settled, this, [this, id, channel] { settle(id, channel); });
        }
        value->animateTo(to, motionOf(channel), reduce);
    }
}

// Frees a channel that has come to rest. A hover channel resting at 1 keeps its value, since
// applyTo() reads a missing one as 0 and the wash would vanish under a still pointer.
void TaskRowAnimations::settle(const QUuid& id, Channel channel)
{
    const auto found = m_values.find(id);
    if (found == m_values.end())
        return;
    AnimatedValue*& value = (*found)[slot(channel)];
    // The value may have been sent towards a new target since it settled.
    if (!value || value->isAnimating())
        return;
    // A hover channel rests at 0 without an animation of its own; the disc rests as the task is.
    if (channel != Channel::done && value->value() != 0)
        return;
    // This runs inside the value's own signal, and the id refers to that connection's captured
    // copy, so the value must outlive the call.
    value->deleteLater();
    value = nullptr;
    // The entry goes with its last value, so m_values holds only rows that have something to show.
    if (std::all_of(found->begin(), found->end(), [](AnimatedValue* v) { return !v; }))
        m_values.erase(found);
}

// Searches the rows of each visible list, as one task may stand in several. Within a list it stops
// at the first match.
void TaskRowAnimations::repaintRow(const QUuid& id)
{
    for (const auto& list : m_lists) {
        QAbstractItemView* view = list->view;
        if (!view || !view->isVisible())
            continue;
        if (list->slide) {
            // Every row below the change moves: the slide repaints the list itself.
            continue;
        }
        QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (list->rows.id(row) == id) {
                view->viewport()->update(view->visualRect(model->index(row, 0)));
                break;
            }
        }
    }
}

// m_done is shared by the lists: the first one to report a new state starts the disc, and the
// others find it already recorded.
void TaskRowAnimations::readDone(List& list, int first, int last)
{
    const bool reduce = Appearance::shared().reduceMotion();
    for (int row = std::max(first, 0); row <= last; ++row) {
        const QUuid id = list.rows.id(row);
        const bool completed = list.rows.completed(row);
        const auto seen = m_done.find(id);
        // A task seen for the first time is only noted, so opening a list of completed tasks grows
        // no discs.
        if (seen == m_done.end()) {
            m_done.insert(id, completed);
            continue;
        }
        if (*seen == completed)
            continue;
        *seen = completed;
        auto found = m_values.find(id);
        if (found == m_values.end())
            found = m_values.insert(id, Values {});
        AnimatedValue*& value = (*found)[slot(Channel::done)];
        if (!value) {
            // Starts from the state the task had before: 0 for one just completed, 1 for one just
            // reopened. If the disc is still moving, its value is reused and turns back from where
            // it is.
            value = new AnimatedValue(completed ? 0 : 1, this);
            connect(value, &AnimatedValue::valueChanged, this, [this, id] { repaintRow(id); });
            connect(value, &AnimatedValue::settled, this, [this, id] { settle(id, Channel::done); });
        }
        value->animateTo(completed ? 1 : 0, KavoriMotion::quick(), reduce);
        // A completed task has no start button, even under the pointer.
        retarget(id);
    }
}

// Fills the map of old places, which is also the sign for changed() to start a slide. A list that
// had no rows leaves it empty and does not slide.
void TaskRowAnimations::aboutToChange(List& list)
{
    QAbstractItemView* view = list.view;
    if (!m_slideArmed || !view || !view->isVisible() || Appearance::shared().reduceMotion())
        return;
    // Where each row is drawn now, a slide already running included.
    QHash<QUuid, int> drawn;
    QAbstractItemModel* model = view->model();
    const qreal progress = list.slide ? list.slide->value() : 1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QUuid id = list.rows.id(row);
        int top = contentTop(*view, view->visualRect(model->index(row, 0)));
        // With an old place of 100, a new one of 160 and progress 0.25, the row is drawn at 160 -
        // 60 * 0.75 = 115.
        if (list.slide && list.before.contains(id))
            top += int(std::lround((list.before.value(id) - top) * (1 - progress)));
        drawn.insert(id, top);
    }
    // Replaced only after the loop, which still reads the places of the slide in progress.
    list.before = std::move(drawn);
}

void TaskRowAnimations::changed(List& list)
{
    QAbstractItemView* view = list.view;
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model)
        return;
    // Done states are read before the pointer is cleared, so the retargeting that follows works
    // from the new ones.
    readDone(list, 0, model->rowCount() - 1);
    // The row under the pointer has left or others took its place: the next move says which.
    if (m_pointerView == view)
        setPointer(view, std::nullopt, TaskRowPainter::Part::row);
    if (!list.before.isEmpty()) {
        // A slide still running starts again from where its rows are drawn (see aboutToChange()).
        if (list.slide) {
            // Cut off first, so that no late signal of the old value acts on the slide that takes
            // its place.
            list.slide->disconnect(this);
            list.slide->deleteLater();
        }
        List* l = &list;
        list.slide = new AnimatedValue(0, this);
        connect(list.slide, &AnimatedValue::valueChanged, this, [l] {
            if (l->view)
                l->view->viewport()->update();
        });
        connect(list.slide, &AnimatedValue::settled, this, [l] {
            if (!l->slide || l->slide->isAnimating())
                return;
            l->slide->deleteLater();
            l->slide = nullptr;
            // Emptied so that a later change that was not armed finds no old places and lands
            // without a slide.
            l->before.clear();
            if (l->view)
                l->view->viewport()->update();
        });
        // Reduce motion needs no check here, because aboutToChange() records no places under it.
        list.slide->animateTo(1, KavoriMotion::quick(), false);
    }
    forgetLater();
}

// Waits for the next turn of the event loop: a task that has left one list and is about to enter
// another would otherwise lose its last state, and its disc would not animate. Calls made
// meanwhile share one pass.
void TaskRowAnimations::forgetLater()
{
    if (m_forgetQueued)
        return;
    m_forgetQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_forgetQueued = false;
        QSet<QUuid> shown;
        for (const auto& list : m_lists) {
            if (!list->view)
                continue;
            const int rows = list->view->model()->rowCount();
            for (int row = 0; row < rows; ++row)
                shown.insert(list->rows.id(row));
        }
        for (auto it = m_done.begin(); it != m_done.end();) {
            if (shown.contains(it.key()))
                ++it;
            else
                it = m_done.erase(it);
        }
    });
}

// Expects the row's visual rectangle in viewport coordinates, and is meant to be called on each
// paint.
QRect TaskRowAnimations::applyTo(TaskRowPainter::State& state, const QAbstractItemView* view, const QRect& rect,
    const QUuid& id, bool completed, qreal* opacity) const
{
    if (opacity)
        *opacity = 1;
    const auto found = m_values.constFind(id);
    const auto value = [&](Channel channel) -> AnimatedValue* {
        return found == m_values.constEnd() ? nullptr : (*found)[slot(channel)];
    };
    const auto hoverOf = [&](Channel channel) {
        AnimatedValue* v = value(channel);
        return v ? v->value() : 0.0;
    };
    state.hover = hoverOf(Channel::wash);
    // A completed row drops these at once, without waiting for their values to ease out.
    state.checkHover = completed ? 0 : hoverOf(Channel::checkHover);
    state.startReveal = completed ? 0 : hoverOf(Channel::startReveal);
    state.startHover = hoverOf(Channel::startHover);
    // Left unset when nothing runs, and the painter then draws the disc from the task's own
    // completed state.
    if (AnimatedValue* done = value(Channel::done))
        state.done = done->value();
    const List* list = listOf(view);
    if (!list || !list->slide)
        return rect;
    const qreal progress = list->slide->value();
    const auto before = list->before.constFind(id);
    if (before == list->before.constEnd()) {
        // A row that was not there comes in fading.
        if (opacity)
            *opacity = std::clamp(progress, 0.0, 1.0);
        return rect;
    }
    // Both places are measured along the content, so scrolling during a slide does not shift the
    // rows. From 100 to 160 at progress 0.25, the offset is -60 * 0.75 = -45.
    const int from = *before - contentTop(*view, rect);
    return rect.translated(0, int(std::lround(from * (1 - progress))));
}

AnimatedValue* TaskRowAnimations::animation(const QUuid& id, Channel channel) const
{
    const auto found = m_values.constFind(id);
    return found == m_values.constEnd() ? nullptr : (*found)[slot(channel)];
}

AnimatedValue* TaskRowAnimations::slide(const QAbstractItemView* view) const
{
    const List* list = listOf(view);
    return list ? list->slide : nullptr;
}

// A channel's value can exist at rest, as under a still pointer, so each is asked. A slide exists
// only until it settles, so its presence is enough.
bool TaskRowAnimations::isAnimating() const
{
    for (const Values& values : m_values) {
        for (AnimatedValue* v : values) {
            if (v && v->isAnimating())
                return true;
        }
    }
    return std::any_of(m_lists.begin(), m_lists.end(), [](const auto& list) { return list->slide != nullptr; });
}

// Returns false on every path, so the viewport still handles each event itself.
bool TaskRowAnimations::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::HoverMove && type != QEvent::HoverEnter && type != QEvent::Leave
        && type != QEvent::HoverLeave)
        return false;
    for (const auto& list : m_lists) {
        QAbstractItemView* view = list->view;
        if (!view || view->viewport() != watched)
            continue;
        if (type == QEvent::Leave || type == QEvent::HoverLeave) {
            setPointer(view, std::nullopt, TaskRowPainter::Part::row);
            view->viewport()->unsetCursor();
            return false;
        }
        // Past the leave events, only a mouse move or the two hover types remain. Another type let
        // through above would need its own cast here.
        const QPointF at = type == QEvent::MouseMove ? static_cast<QMouseEvent*>(event)->position()
                                                     : static_cast<QHoverEvent*>(event)->position();
        const QModelIndex index = view->indexAt(at.toPoint());
        // The empty space below the last row counts as leaving the rows.
        if (!index.isValid()) {
            setPointer(view, std::nullopt, TaskRowPainter::Part::row);
            view->viewport()->unsetCursor();
            return false;
        }
        const int row = index.row();
        const QRectF band = list->rows.band(view->visualRect(index), row);
        setPointer(view, list->rows.id(row), TaskRowPainter::partAt(band, at, list->rows.completed(row)));
        // Every part of a row answers a click.
        view->viewport()->setCursor(Qt::PointingHandCursor);
        return false;
    }
    return false;
}

} // namespace kavori
