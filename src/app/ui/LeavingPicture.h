#pragma once

#include "MotionTransition.h"

#include <QPixmap>
#include <QWidget>

namespace kavori {

// The old look of a widget that changes in place, going out while the new one comes in: a picture
// of the widget as it shows now, laid over its place in its parent, that leaves along a motion and
// then deletes itself. It takes no input. Nothing is made under reduce motion or while the widget
// is not on screen: the change is then simply instant.
class LeavingPicture : public QWidget {
    Q_OBJECT
public:
    // Call before the widget changes. Null when nothing leaves.
    static LeavingPicture* leave(QWidget* widget, MotionTransition::Hidden hidden, const Motion& motion);

    MotionTransition* motion() const { return m_motion; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    LeavingPicture(QWidget* widget, QPixmap picture);

    QPixmap m_picture;
    MotionTransition* m_motion = nullptr;
};

} // namespace kavori
