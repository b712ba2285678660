#pragma once

#include "CardShadow.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <optional>

namespace kavori {

// Draws a widget faded, scaled about a point of its own rectangle and shifted, together with
// its drop shadow (none while the blur is 0 and the offset null). At rest (opaque, scale 1,
// no shift) it draws exactly as a plain drop shadow would (a card's shadow from cached pieces),
// and without a shadow it switches itself off, so a settled widget pays nothing for it. While it
// moves, the widget and its shadow are drawn once, as at rest, into a pixmap that each frame only
// places: a frame costs a blit instead of a render of every child and a blur. That drawing is
// made when the motion starts, before its clock runs. What changes inside the widget meanwhile
// shows once it has settled.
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
    // The widget is an opaque card filling its rectangle with corners of this radius: its shadow
    // is placed from pieces blurred once (CardShadow) instead of blurred from a picture of the
    // widget at every repaint, and at rest the widget draws only what changed in it.
    void setCardShape(qreal radius);
    bool hasCardShape() const { return m_cardRadius >= 0; }
    qreal cardRadius() const { return m_cardRadius; }
    // Reaching rest repaints nothing when the widget's last motion frame was as good as at rest
    // (opaque to the last colour step, unscaled, in place): that frame stays on screen until its
    // owner redraws the widget live (redrawLive()), or the widget changes. Otherwise, or without
    // it, reaching rest redraws the whole widget live at once.
    void setQuietRest(bool quiet) { m_quietRest = quiet; }
    // The widget fills its rectangle with one colour and lies on ground of that same colour (a
    // screen on the window's paper): while it moves, only the parts of its picture that differ
    // from that colour are drawn, and a frame repaints where they were and where they go instead
    // of the whole widget. Reaching rest draws again live only those parts, and whatever else
    // of the widget was repainted meanwhile. Read when the picture is drawn.
    void setGround(std::function<QColor()> ground);
    // Asks a widget and each of its visible children to draw again over `area` (in the widget's
    // coordinates): a widget's update alone leaves its opaque children out, and those drawn only
    // as part of a motion's picture are not on screen as themselves.
    static void redrawLive(QWidget* widget, const QRegion& area);
    // Draws the widget at rest into its motion frame now, ahead of the first frame of a motion
    // (see MotionTransition::enter()); kept while the widget's size, look and scale stay.
    void prepare();
    // The same from the card's pixels as the screen shows them (shownPixels()), cut to its
    // rounded shape, instead of a drawing of every part of it: for a card with its shape set,
    // the effect on it and `shown` of its size. False, and nothing prepared, otherwise.
    bool prepareFrom(QImage shown);
    // Takes `picture`, the widget as it rests at its size and scale, as the drawing prepared for
    // its motions, where the effect draws no shadow: a picture already at hand (a leaving screen's
    // copy) is not drawn a second time. False, and nothing taken, otherwise.
    bool adopt(const QPixmap& picture);
    // The widget's look changed while it moves: the frame is drawn again now, as it looks now.
    // A theme change does this by itself.
    void refresh();
    bool isPrepared() const { return !m_prepared.pixmap.isNull() && !m_prepared.stale; }
    // Whether the widget is being drawn into that frame now (a picture for the screen).
    bool isPreparing() const { return m_preparing; }
    // The prepared drawing is out of date (drawn ahead, before the widget showed): the next
    // prepare() draws it again into the same memory, which is kept for it meanwhile.
    void markPreparedStale() { m_prepared.stale = true; }

    qreal opacity() const { return m_opacity; }
    qreal scale() const { return m_scale; }
    QPointF shift() const { return m_shift; }
    QPointF origin() const { return m_origin; }
    bool isAtRest() const;
    // Whether the widget, in the state it is in, shows as at rest would: opaque to the last colour
    // step, and its picture placed unscaled on whole device pixels.
    bool looksAtRest() const;
    bool hasShadow() const;
    // Whether it last came to rest quietly (see setQuietRest()): the screen shows the widget as at
    // rest, and nothing was asked to repaint.
    bool restedQuietly() const { return m_restedQuietly; }
    // Whether its last frame drawn while moving showed nothing of it (faded out to the last
    // colour step): the screen shows what lies beneath it there.
    bool lastFrameShowedNothing() const { return m_drawnAsGone; }
    // The card's shadow as drawn at rest (see setCardShape()).
    CardShadow::Style cardStyle() const;
    // Takes the shadow, card shape, travel and rest settings of another effect, as a fresh effect
    // standing in for it does.
    void takeLookOf(const MotionEffect& other);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a visible child of widget draws through an effect of its own just now.
    static bool hasEffectInside(const QWidget& widget);
    void drawAtRest(QPainter* painter);
    QTransform transformFor(const QRectF& rect, qreal scale, QPointF shift) const;
    // Where the picture's parts that differ from the ground show now, in the widget's coordinates:
    // nothing while transparent, unknown (everything may show) without a ground or a picture.
    std::optional<QRegion> shownContent() const;
    // The parts of the prepared picture that differ from the ground, at rest.
    void findContent();
    // The motion as drawn now for a picture covering `drawn` (in the widget's coordinates).
    QTransform drawnTransformFor(const QRectF& rect, const QRectF& drawn, qreal dpr) const;
    void updateEnabled();
    // The widget with its shadow at rest, in device coordinates, drawn again only when the paint
    // device, the size or the shadow changed.
    void prepareFrame(QPainter* painter, const QRectF& source);
    // Draws the prepared frame: the shadow, then the widget through `body` (in its coordinates).
    void drawPrepared(QWidget* widget, const std::function<void(QPainter&)>& body);
    // The frame as it is prepared before the motion: the widget drawn at rest with its shadow, in
    // its own coordinates.
    struct Prepared {
        QPixmap pixmap;
        QPointF origin;
        qreal devicePixelRatio = 0;
        QSize size;
        CardShadow::Style style;
        bool stale = false;
    };
    Prepared m_prepared;
    bool m_preparing = false;
    bool m_quietRest = false;
    // The last frame drawn while moving showed the widget as at rest would, to the colour step.
    bool m_drawnAsRest = false;
    // The last frame drawn while moving showed nothing of the widget.
    bool m_drawnAsGone = false;
    bool m_restedQuietly = false;
    qreal m_cardRadius = -1;
    std::function<QColor()> m_ground;
    // Parts of the prepared picture that differ from the ground (widget coordinates, at rest).
    std::optional<QRegion> m_content;
    // Children Qt takes as opaque: nothing beneath them is repainted while the widget moves.
    QRegion m_opaqueInside;
    // What this effect asked to repaint since its parent last painted, and what was repainted
    // of the widget meanwhile beyond that (a child changed): drawn live again at rest.
    QRegion m_asked;
    QRegion m_owed;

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
};

} // namespace kavori
