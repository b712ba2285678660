#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace kavori {

// A still picture of a screen, standing in for it under an overlay while the overlay fades in or
// out: a frame of the fade then draws two pictures instead of repainting every widget of the
// screen. Opaque; it takes no clicks and no focus. It lets go (the screen draws live again) on
// a click, key or wheel turn aimed at the screen, on a resize, or on a theme or language change.
class BeneathPicture final : public QWidget {
    Q_OBJECT
public:
    explicit BeneathPicture(QWidget* parent);

    // Takes the picture of `screen` (a child of the parent) as drawn now over `ground`, covers it
    // and stacks itself just under `above`.
    void hold(QWidget* screen, QWidget* above, const QColor& ground);
    void drop();
    bool isHolding() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_screen;
    QPixmap m_picture;
};

} // namespace kavori
