#pragma once

#include "app/ui/KavoriDialTicks.h"

#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

namespace kavori {

class AnimatedValue;
class DigitRoll;
class Workspace;

// Track and arc of a timer ring: the arc starts at twelve o'clock and runs clockwise over
// `fraction` of the circle, drawn in pieces of 1/timerRingPieces of it, so that a new end
// reshapes only the piece it ends in and those it crossed.
inline constexpr int timerRingPieces = 64;
void paintTimerRing(QPainter& painter, const QPointF& centre, qreal diameter, qreal lineWidth, double fraction,
    const QColor& track, const QColor& arc);

// The 320-point focus dial: minute ticks, the ring of time left, the time and phase in the
// middle, and while idle a knob the user drags round to set the focus length in 5-minute steps.
class FocusDial : public QWidget {
    Q_OBJECT
public:
    explicit FocusDial(Workspace& workspace, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(320, 320); }
    QSize minimumSizeHint() const override { return sizeHint(); }

    bool isDraggingRing() const { return m_isDraggingRing; }
    std::optional<qint64> lastSnappedMinutes() const { return m_lastSnappedMinutes; }
    // How many times a drag crossed into a new 5-minute step (where a haptic tick would play).
    int snapCount() const { return m_snapCount; }
    // The share of the ring the arc shows: it ticks over each second of a running round and
    // springs to a new focus length; the knob rides on its end.
    AnimatedValue* arcMotion() const { return m_arc; }
    AnimatedValue* knobScale() const { return m_knobScale; }
    // Whether a second's step of the arc between these shares ticks over the second: a step of a
    // point or more, at any pixel density. A long round's end moves less than that each second;
    // ticked on a 2x screen it cost the display-rate driver's sixty wake-ups a second to move half a
    // point, where a 1x screen shows the same step at once.
    static bool secondTicks(double from, double to);
    // The time in the middle, its changed digits rolling as it counts down.
    DigitRoll* timeRoll() const { return m_time; }
    // The knob's centre as drawn now, in widget coordinates.
    QPointF knobCentre() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void dragChanged(const QPointF& location);
    void endDrag();
    QPointF dialPoint(const QPointF& widgetPoint) const;
    QRectF knobRect() const;
    double fraction() const;
    // A new second of a round: repaints the time and the arc's moving end, not the whole face.
    void secondChanged();
    // Moves the arc to the share the workspace gives it: a second of a running round ticks over
    // the second, a new focus length springs with the press, anything else lands at once.
    void syncArc();
    // A frame of the arc's motion: repaints where its end (and the knob on it) was and is.
    void arcMoved();
    // The arc's end at this share of the circle, in widget coordinates.
    QPointF arcEnd(double fraction) const;
    // What the arc's last quarter covers, at either share, with its line and antialiasing.
    QRectF arcChange(double from, double to) const;
    // The knob at this share with room for its largest scale and its shadow.
    QRectF knobArea(double fraction) const;
    // Whether `area` (widget coordinates) reaches the ring's band, where the arc is drawn.
    bool reachesRing(const QRect& area) const;
    // The time's line across the dial.
    QRect timeBand() const;
    // The share the arc and knob are drawn at now.
    double shownFraction() const;
    // Where the centre column's lines sit: the time, the phase and, while idle, the hint.
    struct Column {
        QRectF time, subtitle, hint;
    };
    Column column(bool idle) const;
    // The paper, minute ticks, ring track, phase and hint, drawn again only when one of them
    // changes: the repaint each second of a round draws the arc and the time over it.
    const QPixmap& face(ColorScheme scheme, const QString& subtitle, const QString& hint);

    Workspace& m_workspace;
    // Built once: the fonts and their line heights are the same at every paint.
    const QFont m_timeFont;
    const QFont m_subtitleFont;
    const QFont m_hintFont;
    qreal m_timeHeight;
    qreal m_subtitleHeight;
    qreal m_hintHeight;
    QPixmap m_face;
    ColorScheme m_faceScheme = ColorScheme::light;
    QString m_faceSubtitle;
    QString m_faceHint;
    // What the last paint drew, so the next second knows what it changes.
    double m_paintedFraction = -1;
    bool m_paintedIdle = false;
    std::vector<DialTick> m_ticks;
    bool m_pressInside = false;
    bool m_dragRecognised = false;
    QPointF m_pressPoint;
    bool m_isDraggingRing = false;
    std::optional<qint64> m_lastSnappedMinutes;
    bool m_knobHovering = false;
    int m_snapCount = 0;
    AnimatedValue* m_knobScale;
    AnimatedValue* m_arc;
    DigitRoll* m_time;
    // What the arc last moved for: a new second or a new length picks its motion.
    qint64 m_arcSecond = -1;
    qint64 m_arcMinutes = -1;
    bool m_arcAtOnce = false;
};

} // namespace kavori
