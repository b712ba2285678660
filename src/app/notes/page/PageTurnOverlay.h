#pragma once

#include <QPixmap>
#include <QRegion>
#include <QWidget>

namespace kavori {

class AnimatedValue;

// The page turn: for the length of the animation it covers the page area with the old page
// sliding out towards the leading edge and the new one sliding in from the trailing edge, both
// fading. A turn back runs the same way, so every new page arrives from the same side. Under
// reduce motion nothing is shown and the new page is there at once. Both pages are pictures taken
// once at the screen's resolution, of the pages alone; a frame only places them, on whole device
// pixels, over the page's ground, and nothing under the overlay repaints meanwhile.
class PageTurnOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PageTurnOverlay(QWidget* parent);

    // from, to: the page before and after with its shadow, transparent round them, so only the
    // pages travel and neither one's ground fades the other; fromAt, toAt: where each lies at rest
    // in the overlay's coordinates.
    void play(const QPixmap& from, QPoint fromAt, const QPixmap& to, QPoint toAt);
    bool isPlaying() const;

    // How far from their place at rest the pages are drawn at this moment of the turn (on whole
    // device pixels) and how opaque the new one is; the old one is as transparent as the new one
    // is opaque.
    QPointF outgoingPosition() const;
    QPointF incomingPosition() const;
    qreal incomingOpacity() const;
    // Where the pages are drawn at this moment, in the overlay's coordinates: a frame repaints
    // only where they were and where they are.
    QRegion pagesArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The offset along the turn for this share of the page width, rounded to device pixels.
    QPointF travelled(qreal share, qreal width) const;

    // What a frame draws, as it reaches the screen: the pages' offsets in device pixels and the
    // new page's opacity in the painter's steps. Frames that would draw the same are skipped.
    struct Placement {
        int outgoing = 0;
        int incoming = 0;
        int alpha = -1;
        bool operator==(const Placement&) const = default;
    };
    Placement placement() const;
    QRegion pagesArea(const Placement& placement) const;
    void frame();

    AnimatedValue* m_progress;
    QPixmap m_from;
    QPixmap m_to;
    // Where the pages sit at rest, in the overlay's coordinates.
    QPoint m_fromAt;
    QPoint m_toAt;
    // What the last frame asked to be drawn; none yet while alpha is negative.
    Placement m_shown;
};

} // namespace kavori
