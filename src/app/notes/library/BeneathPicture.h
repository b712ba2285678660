#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kavori {

// A still picture of a screen, standing in for it under an overlay while the overlay fades in or
// out: a frame of the fade then draws two pictures instead of repainting every widget of the
// screen. Opaque; it takes no clicks and no focus. It lets go (the screen draws live again) on
// a click, key or wheel turn aimed at the screen, on a resize, or on a theme or language change;
// at the end of a fade out it gives the screen back a band a frame instead (reveal()).
class BeneathPicture final : public QWidget {
    Q_OBJECT
public:
    explicit BeneathPicture(QWidget* parent);

    // Takes the picture of `screen` (a child of the parent) as drawn now over `ground`, covers it
    // and stacks itself just under `above`.
    void hold(QWidget* screen, QWidget* above, const QColor& ground);
    // Lets go at once: the whole screen repaints in the next frame.
    void drop();
    // Lets go a band a frame from the bottom: each frame repaints only the band it uncovers, where
    // the live screen matches the picture unless something changed under it meanwhile. Hidden
    // once all of it is uncovered; any reason to drop at once still does.
    void reveal();
    bool isHolding() const { return !isHidden(); }
    bool isRevealing() const { return m_step.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void revealStep();

    QPointer<QWidget> m_screen;
    QTimer m_step;
    QPixmap m_picture;
};

} // namespace kavori
