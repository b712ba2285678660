#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class QPainter;

namespace kavori {

// A full-window layer that fills itself with a colour and calls back on a click outside what it
// holds, or on Escape. Tab and Shift+Tab go round its own controls only.
class ClickLayer final : public QWidget {
    Q_OBJECT
public:
    ClickLayer(std::function<QColor()> fill, std::function<void()> onClick, QWidget* parent);

    // Draws over the fill what lies beneath a card it holds (the card's shadow while it rests).
    void setUnderCard(std::function<void(QPainter&)> under) { m_underCard = std::move(under); }
    // The fill's share of its full opacity, which follows the entrance of what the layer holds.
    void setFade(qreal fade);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    std::function<QColor()> m_fill;
    std::function<void()> m_onClick;
    std::function<void(QPainter&)> m_underCard;
    qreal m_fade = 1;
};

} // namespace kavori
