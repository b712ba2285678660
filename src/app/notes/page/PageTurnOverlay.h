#pragma once

#include <QPixmap>
#include <QWidget>

namespace kavori {

class AnimatedValue;

// The page turn: for the length of the animation it covers the page area with the old page
// sliding out towards the leading edge and the new one sliding in from the trailing edge, both
// fading. Under reduce motion nothing is shown and the new page is there at once.
class PageTurnOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PageTurnOverlay(QWidget* parent);

    // forward: the new page comes from the trailing edge (a later page), else from the leading one.
    void play(const QPixmap& from, const QPixmap& to, QPoint at, bool forward);
    bool isPlaying() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AnimatedValue* m_progress;
    QPixmap m_from;
    QPixmap m_to;
    QPoint m_at;
    bool m_forward = true;
};

} // namespace kavori
