#pragma once

#include "ui/Colors.h"

#include <QAbstractButton>
#include <QElapsedTimer>

class QTimer;

namespace kavori {

class AnimatedValue;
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
    QSize sizeHint() const override;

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
    // The area a breath repaints: the dot where the last full paint put it, and a pixel round it.
    QRect breathRect() const;
    void paintDot(QPainter& p, ColorScheme scheme) const;

    Workspace& m_workspace;
    AnimatedValue* m_hover;
    // The breath is drawn at a modest frame rate (12 a second) from its own clock: a 6-pixel dot fading needs
    // no 60 frames a second.
    QTimer* m_pulseFrames;
    QElapsedTimer m_pulseClock;
    QRectF m_dotRect; // where the last paint put the dot
    QSize m_laidOutHint; // the size hint the header last laid out
    bool m_dotPulsing = false;
};

} // namespace kavori
