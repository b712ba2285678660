#pragma once

#include <QColor>
#include <QWidget>

namespace kavori {

class AnimatedValue;

// Two thin rings that grow and fade once behind the round-done card; restarted for every new
// round. Under reduce motion they are never visible.
class FocusBloom : public QWidget {
    Q_OBJECT
public:
    explicit FocusBloom(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    // Restarts the bloom from small, visible rings.
    void restart();
    // 0: rings small and visible, 1: large and transparent.
    qreal expansion() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    AnimatedValue* m_expanded;
};

} // namespace kavori
