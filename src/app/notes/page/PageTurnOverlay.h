#pragma once

#include <QPixmap>
#include <QWidget>

namespace kavori {

class AnimatedValue;

// The page turn: for the length of the animation it covers the page area with the old page
// sliding out towards the leading edge and the new one sliding in from the trailing edge, both
// fading. A turn back runs the same way, so every new page arrives from the same side. Under
// reduce motion nothing is shown and the new page is there at once.
class PageTurnOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PageTurnOverlay(QWidget* parent);

    // from, to: the page area before and after, transparent round the page and its shadow, so
    // only the pages travel and neither one's ground fades the other.
    void play(const QPixmap& from, const QPixmap& to);
    bool isPlaying() const;

    // Where the grabs are drawn at this moment of the turn (top-left corners) and how opaque the
    // new one is; the old one is as transparent as the new one is opaque.
    QPointF outgoingPosition() const;
    QPointF incomingPosition() const;
    qreal incomingOpacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AnimatedValue* m_progress;
    QPixmap m_from;
    QPixmap m_to;
};

} // namespace kavori
