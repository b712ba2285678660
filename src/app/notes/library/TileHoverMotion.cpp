/*
 * Follows the pointer over an item view and gives each tile a lift that runs between 0 and 1.
 * Viewport events lead to setHovered(), which sends the old tile's value to 0 and the new one's to
 * 1; each change repaints that tile and emits liftChanged(), and lift() reports the current value
 * for drawing. Lifts are stored by key, not by index, so they can be found again after rows move,
 * and an entry is dropped once its tile has settled at 0.
 */
#include "TileHoverMotion.h"

#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriMotion.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <utility>

namespace kavori {

TileHoverMotion::TileHoverMotion(QAbstractItemView* view, int margin)
    : QObject(view)
    , m_view(view)
    , m_margin(margin)
{
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
}

QString TileHoverMotion::keyOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const QString key = index.data(Qt::UserRole).toString();
    // Without a key in UserRole the row number stands in, and the lift then belongs to the
    // position, not to the item.
    return key.isEmpty() ? QString::number(index.row()) : key;
}

QModelIndex TileHoverMotion::indexOf(const QString& key) const
{
    const QAbstractItemModel* model = m_view->model();
    if (!model || key.isEmpty())
        return {};
    // A linear search on each call, so no index is kept that a model change could invalidate. With
    // duplicate keys the first row wins.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (keyOf(index) == key)
            return index;
    }
    return {};
}

const TileHoverMotion::Lift* TileHoverMotion::find(const QString& key) const
{
    for (const Lift& lift : m_lifts) {
        if (lift.key == key)
            return &lift;
    }
    return nullptr;
}

qreal TileHoverMotion::lift(const QModelIndex& index) const
{
    const Lift* lift = find(keyOf(index));
    return lift ? lift->value->value() : 0;
}

QModelIndex TileHoverMotion::hoveredIndex() const
{
    return indexOf(m_hovered);
}

bool TileHoverMotion::isAnimating() const
{
    for (const Lift& lift : m_lifts) {
        if (lift.value->isAnimating())
            return true;
    }
    return false;
}

void TileHoverMotion::setHovered(const QModelIndex& index)
{
    const QString key = keyOf(index);
    // Pointer moves within one tile end here and do not restart its animation.
    if (key == m_hovered)
        return;
    const bool reduce = Appearance::shared().reduceMotion();
    // The new key first: a lift that lands at rest at once is dropped.
    const QString old = std::exchange(m_hovered, key);
    if (const Lift* leaving = find(old))
        leaving->value->animateTo(0, KavoriMotion::quick(), reduce);
    if (key.isEmpty())
        return;
    // Looked up only now: dropping the old lift erases from m_lifts, which could leave an earlier
    // pointer dangling. A tile entered again while sinking reuses its entry.
    const Lift* lift = find(key);
    if (!lift) {
        auto* value = new AnimatedValue(0, this);
        m_lifts.push_back({ key, value });
        // Taken after push_back, which may move the whole vector.
        lift = &m_lifts.back();
        connect(value, &AnimatedValue::valueChanged, this, [this, key] { repaint(key); });
        // Back at rest: the tile is drawn from its cache again and keeps nothing here.
        connect(value, &AnimatedValue::settled, this, [this, key, value] {
            if (value->value() == 0 && key != m_hovered)
                drop(key);
        });
    }
    lift->value->animateTo(1, KavoriMotion::quick(), reduce);
}

// Includes tiles still sinking after the pointer left, and skips keys whose row is gone.
QModelIndexList TileHoverMotion::liftedIndexes() const
{
    QModelIndexList out;
    for (const Lift& lift : m_lifts) {
        if (lift.value->value() == 0)
            continue;
        if (const QModelIndex index = indexOf(lift.key); index.isValid())
            out.append(index);
    }
    return out;
}

void TileHoverMotion::repaint(const QString& key)
{
    const QModelIndex index = indexOf(key);
    // The margin covers what is drawn outside the tile: with a margin of 10, a 200 by 150 tile
    // updates 220 by 170.
    if (index.isValid())
        m_view->viewport()->update(m_view->visualRect(index).adjusted(-m_margin, -m_margin, m_margin, m_margin));
    Q_EMIT liftChanged();
}

void TileHoverMotion::drop(const QString& key)
{
    for (auto it = m_lifts.begin(); it != m_lifts.end(); ++it) {
        if (it->key == key) {
            // Called from the value's own signal: it goes once that returns.
            it->value->deleteLater();
            m_lifts.erase(it);
            return;
        }
    }
}

void TileHoverMotion::restAll()
{
    // Cleared first, so that no key counts as hovered and a lift settling at 0 can be dropped.
    m_hovered.clear();
    // Iterates over a copy because a settling lift erases itself from m_lifts. The copied pointers
    // stay valid through the loop, as drop() deletes its value later.
    const std::vector<Lift> lifts = m_lifts;
    for (const Lift& lift : lifts) {
        lift.value->setImmediately(0);
        repaint(lift.key);
    }
}

void TileHoverMotion::followPointer()
{
    QWidget* viewport = m_view->viewport();
    const QPoint at = viewport->mapFromGlobal(QCursor::pos());
    // A pointer outside the viewport or between tiles gives an invalid index, which clears the
    // hover.
    setHovered(viewport->rect().contains(at) ? m_view->indexAt(at) : QModelIndex());
}

bool TileHoverMotion::eventFilter(QObject* watched, QEvent* event)
{
    // The view is being taken down: its viewport's last leave (the pointer was over a tile)
    // arrives once the view is no more than a widget, whose item rectangles are gone.
    if (!qobject_cast<QAbstractItemView*>(static_cast<QObject*>(m_view)))
        return false;
    if (watched != m_view->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        setHovered(m_view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        break;
    case QEvent::Enter:
        followPointer();
        break;
    case QEvent::Leave:
        setHovered({});
        break;
    case QEvent::Hide:
        // Nobody sees a hidden viewport, so the lifts jump to rest instead of running out.
        restAll();
        break;
    default:
        break;
    }
    // Events are only observed here and still reach the view.
    return QObject::eventFilter(watched, event);
}

} // namespace kavori
