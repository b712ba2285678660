#pragma once

#include <QScrollArea>

class QAbstractButton;

namespace kavori {

class PillSegments;

// Holds a pill control on one row that scrolls sideways where the row is narrower than the
// control, without scroll bars: the wheel (either way) and a touchpad's swipe move it, and the
// selected segment is kept in view whenever it changes, the row narrows or the control takes the
// keyboard. Where the whole control fits it sits at the leading edge and nothing scrolls; where it
// does not, an arrow at each end shows that there is more and brings the next hidden segment on
// that side into view (the pointer's way; the keyboard moves through the control itself).
class PillStrip : public QScrollArea {
    Q_OBJECT
public:
    explicit PillStrip(PillSegments* segments, QWidget* parent = nullptr);

    PillSegments* segments() const { return m_segments; }
    // The part of the control shown now, in the control's coordinates.
    QRect visibleArea() const;
    // Scrolls as little as needed for the selected segment to be wholly in view.
    void keepSelectedInView();
    // The arrows at the left and right ends; shown while the control does not fit, enabled while
    // there is more of it on their side.
    QAbstractButton* leftArrow() const { return m_left; }
    QAbstractButton* rightArrow() const { return m_right; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitContent();
    void bringIntoView(const QRect& wanted);
    // Brings the next segment cut by the left (-1) or right (+1) edge wholly into view.
    void reveal(int side);
    void updateArrows();

    PillSegments* m_segments;
    QAbstractButton* m_left = nullptr;
    QAbstractButton* m_right = nullptr;
};

} // namespace kavori
