#pragma once

#include <QWidget>
#include <functional>

class QLabel;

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
    // The arc as drawn: it ticks towards ringFraction() linearly over each second while a round
    // runs; the time's digits roll as they count down. Both instant under reduce motion.
    AnimatedValue* ringMotion() const { return m_ring; }
    DigitRoll* timeRoll() const { return m_time; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    void runningChanged();
    void midSessionChanged();
    QRectF ringRect() const;
    QRectF taskLineRect() const;

    void secondChanged();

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
};

} // namespace kavori
