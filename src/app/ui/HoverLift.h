#pragma once

#include <QObject>

class QGraphicsDropShadowEffect;
class QWidget;

namespace kavori {

class AnimatedValue;

// Lets a tile or card rise under the pointer: its shadow deepens from a soft 0.05 / 4 / 2 at
// rest to 0.12 / 10 / 5 while hovered (opacity, blur, downward offset), animated with the quick
// spring unless reduce motion is on. Owned by the widget it lifts.
class HoverLift : public QObject {
    Q_OBJECT
public:
    static HoverLift* attach(QWidget* widget);

    bool isHovered() const { return m_hovered; }
    QGraphicsDropShadowEffect* shadow() const { return m_shadow; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HoverLift(QWidget* widget);
    void setHovered(bool hovered);
    void applyShadow();

    QWidget* m_widget;
    QGraphicsDropShadowEffect* m_shadow;
    AnimatedValue* m_lift;
    bool m_hovered = false;
};

} // namespace kavori
