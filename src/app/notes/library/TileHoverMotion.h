#pragma once

#include <QObject>
#include <QPersistentModelIndex>

#include <vector>

class QAbstractItemView;

namespace kavori {

class AnimatedValue;

// Lifts the tile under the pointer in a grid of painted tiles: each tile has a lift from 0 (at
// rest) to 1 (lifted) that follows the pointer on the quick spring, or at once under reduce
// motion, and only that tile is repainted while it moves. A lift follows its item through a
// model reset (by the item's Qt::UserRole key). Tiles at rest keep nothing and nothing runs;
// a grid that is hidden puts every tile at rest at once.
class TileHoverMotion : public QObject {
    Q_OBJECT
public:
    // margin: how far a lifted tile draws past its item rectangle.
    TileHoverMotion(QAbstractItemView* view, int margin);

    qreal lift(const QModelIndex& index) const;
    QModelIndex hoveredIndex() const;
    bool isAnimating() const;
    // Puts the pointer over this tile (none: over no tile); pointer events call it.
    void setHovered(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Lift {
        QString key;
        AnimatedValue* value;
    };
    QString keyOf(const QModelIndex& index) const;
    QModelIndex indexOf(const QString& key) const;
    const Lift* find(const QString& key) const;
    void repaint(const QString& key);
    void drop(const QString& key);
    void restAll();
    void followPointer();

    QAbstractItemView* m_view;
    int m_margin;
    QString m_hovered;
    std::vector<Lift> m_lifts;
};

} // namespace kavori
