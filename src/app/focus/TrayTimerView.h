#pragma once

#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"

#include <QFont>
#include <QWidget>
#include <functional>

class QLabel;
class QPainter;

namespace kavori {

class AmbientAudioEngine;
class AnimatedValue;
class DigitRoll;
class KavoriButton;
class Workspace;

// The timer panel of the tray icon: phase and today's minutes, a small countdown ring, the task
// of the round, start/pause/resume with end and reset, and the way to the main window or out.
// While it lives it keeps the ambient noise in step with the timer, like the main window does.
// A plain widget; the shell hosts it in the tray's popup.
class TrayTimerView : public QWidget {
    Q_OBJECT
public:
    TrayTimerView(Workspace& workspace, AmbientAudioEngine& ambient, std::function<void()> onOpenApp,
        std::function<void()> onQuit, QWidget* parent = nullptr);

    KavoriButton* primaryButton() const { return m_primary; }
    KavoriButton* endButton() const { return m_end; }
    KavoriButton* resetButton() const { return m_reset; }
    QString badgeText() const;
    // The task line offers a menu (paused or idle with open tasks due today).
    bool taskLineIsMenu() const;
    double ringFraction() const;
    // The arc as drawn: while a round runs it ticks towards ringFraction() linearly over each
    // second whose step moves its end a point or more (secondTicks()); a smaller step, a long
    // round's, lands at once. The time's digits roll as they count down. Both instant under
    // reduce motion.
    AnimatedValue* ringMotion() const { return m_ring; }
    DigitRoll* timeRoll() const { return m_time; }
    // Whether a second's step of the arc between these shares ticks over the second: a step of a
    // point or more. A 25-minute round's end moves a quarter of a point a second; ticked, it woke
    // the display-rate driver sixty times a second to repaint the whole panel for it.
    static bool secondTicks(double from, double to);
    // Where the ring (ticks, track, arc and the time in it) and the time's line are drawn.
    QRectF ringRect() const;
    QRect timeBand() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    void runningChanged();
    void midSessionChanged();
    QRectF headerRect() const;
    QRectF taskLineRect() const;
    QString minutesText() const;
    void paintHeader(QPainter& p, ColorScheme scheme, KavoriAccent accentCase, const QColor& ringColor);
    void paintTaskLine(QPainter& p, ColorScheme scheme, const QRectF& line);

    // A new second of the round: repaints the time and the arc's moving end, not the panel.
    void secondChanged();
    // A frame of the arc's tick: repaints where its end was drawn and is now.
    void ringMoved();
    // The arc's end at this share of the circle.
    QPointF arcEnd(double fraction) const;
    // What a new end reshapes between these shares, with the line's width and antialiasing.
    QRectF arcChange(double from, double to) const;
    // Whether `area` reaches the band of the ticks, the track and the arc.
    bool reachesRing(const QRect& area) const;

    Workspace& m_workspace;
    AmbientAudioEngine& m_ambient;
    AnimatedValue* m_ring = nullptr;
    DigitRoll* m_time = nullptr;
    std::function<void()> m_onOpenApp;
    std::function<void()> m_onQuit;
    KavoriButton* m_primary;
    KavoriButton* m_end;
    KavoriButton* m_reset;
    KavoriButton* m_open = nullptr;
    KavoriButton* m_quit = nullptr;
    bool m_wasRunning;
    bool m_wasMidSession;
    const QFont m_timeFont;
    // The time's line for the text it was measured for.
    mutable QString m_bandText;
    mutable QRect m_band;
    // What the last paint of the ring drew of the arc (-1: nothing yet), so a step knows what it
    // changes; a change at once is repainted by what made it.
    double m_paintedFraction = -1;
    bool m_ringAtOnce = false;
    // Today's minutes as the header shows them, and the minute of the clock they were read at:
    // the figure can change only with a new minute.
    QString m_shownMinutes;
    qint64 m_minutesReadAt = -1;
};

} // namespace kavori
