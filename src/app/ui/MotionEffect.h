#pragma once

#include <QGraphicsDropShadowEffect>
#include <QPixmap>
#include <QTransform>

namespace kavori {

// Draws a widget faded, scaled about a point of its own rectangle and shifted, together with
// its drop shadow (none while the blur is 0 and the offset null). At rest (opaque, scale 1,
// no shift) it draws exactly as a plain drop shadow would, and without a shadow it switches
// itself off, so a settled widget pays nothing for it. While it moves, the widget and its shadow
// are drawn once, as at rest, into a pixmap that each frame only places: a frame costs a blit
// instead of a render of every child and a blur. What changes inside the widget meanwhile shows
// once it has settled.
class MotionEffect : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    explicit MotionEffect(QObject* parent = nullptr);

    // The state furthest from rest the widget passes through: the bounding rectangle covers
    // every frame between it and rest, so moving between them repaints only that area.
    void setTravel(qreal scale, QPointF origin, QPointF shift);
    // origin: fraction of the widget's size (0,0 top-left … 1,1 bottom-right); shift in pixels.
    void setState(qreal opacity, qreal scale, QPointF shift);

    // Keeps the drawing inside the widget's own rectangle: a block that slides in from an edge
    // appears from under it instead of over its neighbours.
    void setClipToSource(bool clip) { m_clipToSource = clip; }
    // Says that what the widget covers follows from its size alone (a panel, whatever it holds):
    // its shadow at rest is then blurred once per size and shared by every effect that says so,
    // and the widget is drawn straight over it, instead of being drawn aside and blurred again
    // on each repaint. Off by default.
    void setShapeFollowsSize(bool follows) { m_shapeFollowsSize = follows; }

    qreal opacity() const { return m_opacity; }
    qreal scale() const { return m_scale; }
    QPointF shift() const { return m_shift; }
    QPointF origin() const { return m_origin; }
    bool isAtRest() const;
    bool hasShadow() const;

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QTransform transformFor(const QRectF& rect, qreal scale, QPointF shift) const;
    void updateEnabled();
    // The widget with its shadow at rest, in device coordinates, drawn again only when the paint
    // device, the size or the shadow changed.
    void prepareFrame(QPainter* painter, const QRectF& source);
    // The shadow at rest from the shared store, drawn where the drop shadow would draw it; false
    // where it cannot be (a painter that turns or scales), and the drop shadow draws as usual.
    bool drawSharedShadow(QPainter* painter);

    struct Frame {
        QPixmap pixmap;
        QPoint origin;
        QTransform world;
        qreal devicePixelRatio = 0;
        QSizeF size;
        qreal blurRadius = 0;
        QColor color;
        QPointF offset;
    };
    Frame m_frame;

    qreal m_opacity = 1;
    qreal m_scale = 1;
    QPointF m_shift;
    QPointF m_origin { 0.5, 0.5 };
    qreal m_travelScale = 1;
    QPointF m_travelShift;
    bool m_clipToSource = false;
    bool m_shapeFollowsSize = false;
};

} // namespace kavori
