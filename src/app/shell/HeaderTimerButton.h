#pragma once

#include "app/ui/Colors.h"

#include <QAbstractButton>
#include <optional>

namespace kavori {

class AnimatedValue;
class DigitRoll;
class Workspace;

// The header's jump to Focus: a breathing dot and the countdown while running, the pause symbol
// and the remaining time while paused, else the play symbol and "Start N min".
class HeaderTimerButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Form { running, paused, idle };

    explicit HeaderTimerButton(Workspace& workspace, QWidget* parent = nullptr);

    Form form() const;
    QString label() const;
    // The dot breathes only while shown and with motion on.
    bool isDotPulsing() const { return m_dotPulsing; }
    // The dot's opacity `elapsedMs` into the breath: 1 → 0.4 over 1.2 s (ease in and out) and back.
    static qreal pulseOpacity(qint64 elapsedMs);
    // The breath is drawn in steps of this many milliseconds: 8 a breath, under 4 frames a second.
    static constexpr int pulseFrameMs = 300;
    // The opacity the dot is drawn with `elapsedMs` into the breath: that of the nearest step, so a
    // second's repaint between steps shows the same dot as the step beside it.
    static qreal pulseStepOpacity(qint64 elapsedMs);
    // The number of that step, counted from the start of the breathing.
    static qint64 pulseStep(qint64 elapsedMs);
    QSize sizeHint() const override;
    // The time's digits roll as they count down (none while idle or under reduce motion).
    DigitRoll* digits() const { return m_digits; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void setDotPulsing(bool pulsing);
    // The time into the breath, on the workspace's clock.
    qint64 pulseElapsedMs() const;
    // Wakes for the breath's next step, which repaints the dot.
    void schedulePulseStep();
    // The area a breath repaints: the dot where the last full paint put it, and a pixel round it.
    QRect breathRect() const;
    void paintDot(QPainter& p, ColorScheme scheme) const;

    Workspace& m_workspace;
    AnimatedValue* m_hover;
    DigitRoll* m_digits;
    // The breath is drawn in steps (pulseFrameMs) on the workspace's clock: a 6-pixel dot fading
    // slowly reads as breathing at a few steps a second, and each step is a repaint while a round
    // runs.
    qint64 m_pulseStartMs = 0;
    std::optional<quint64> m_pulseStep;
    QRectF m_dotRect; // where the last paint put the dot
    mutable qint64 m_drawnStep = -1; // the breath's step the dot was last drawn at
    QSize m_laidOutHint; // the size hint the header last laid out
    bool m_dotPulsing = false;
};

} // namespace kavori
