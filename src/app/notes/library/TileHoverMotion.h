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
    // How far a lifted tile draws past its item rectangle.
    int margin() const { return m_margin; }
    QModelIndex hoveredIndex() const;
    bool isAnimating() const;
    // Puts the pointer over this tile (none: over no tile); pointer events call it.
    void setHovered(const QModelIndex& index);
    // The tiles off their rest (lift above 0).
    QModelIndexList liftedIndexes() const;
    // Whether tiles off their rest are drawn by a layer above the grid instead of by the grid.
    bool isDrawnAbove() const { return m_drawnAbove; }
    void setDrawnAbove(bool above) { m_drawnAbove = above; }

Q_SIGNALS:
    // A tile's lift changed (or every tile was put at rest): what is drawn above the grid follows.
    void liftChanged();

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
    bool m_drawnAbove = false;
};

} // namespace kavori
