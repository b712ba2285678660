#pragma once

#include <QAbstractButton>

class QVariantAnimation;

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
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void setDotPulsing(bool pulsing);

    Workspace& m_workspace;
    AnimatedValue* m_hover;
    QVariantAnimation* m_pulse;
    bool m_dotPulsing = false;
};

} // namespace kavori
