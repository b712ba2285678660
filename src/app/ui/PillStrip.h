#pragma once

#include <QScrollArea>

namespace kavori {

class PillSegments;

// Holds a pill control on one row that scrolls sideways where the row is narrower than the
// control, without scroll bars: the wheel (either way) and a touchpad's swipe move it, and the
// selected segment is kept in view whenever it changes, the row narrows or the control takes the
// keyboard. Where the whole control fits it sits at the leading edge and nothing scrolls.
class PillStrip : public QScrollArea {
    Q_OBJECT
public:
    explicit PillStrip(PillSegments* segments, QWidget* parent = nullptr);

    PillSegments* segments() const { return m_segments; }
    // The part of the control shown now, in the control's coordinates.
    QRect visibleArea() const;
    // Scrolls as little as needed for the selected segment to be wholly in view.
    void keepSelectedInView();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitContent();

    PillSegments* m_segments;
};

} // namespace kavori
