#pragma once

#include <QObject>

class QWidget;

namespace kavori {

class AnimatedValue;
class MotionEffect;

// Lets a tile or card rise under the pointer: it grows about its centre to `scale` and its shadow
// deepens from a soft 0.05 / 4 / 2 at rest to 0.12 / 10 / 5 while hovered (opacity, blur,
// downward offset), animated with the quick spring. Under reduce motion the shadow still follows
// the pointer, at once, and the widget does not grow. Owned by the widget it lifts.
class HoverLift : public QObject {
    Q_OBJECT
public:
    static HoverLift* attach(QWidget* widget, qreal scale = 1.0);

    bool isHovered() const { return m_hovered; }
    bool isAnimating() const;
    MotionEffect* shadow() const { return m_shadow; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HoverLift(QWidget* widget, qreal scale);
    void setHovered(bool hovered);
    void applyShadow();

    QWidget* m_widget;
    MotionEffect* m_shadow;
    qreal m_scale;
    AnimatedValue* m_lift;
    bool m_hovered = false;
};

} // namespace kavori
