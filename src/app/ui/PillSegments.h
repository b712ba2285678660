#pragma once

#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace kavori {

class AnimatedValue;

// Where the parts of a pill control go, from the sizes of the segment labels.
struct PillGeometry {
    std::vector<QRectF> segments; // the clickable, padded segments in option order
    std::optional<QRectF> divider; // the 1 × 16 hairline, when one is drawn
    QRectF track; // the capsule behind everything, 4 points larger than the rows on every side
    int rows = 1;
};

// Lays out segments with labels of the given sizes; splitAfter is the index of the option after
// which the divider stands (none, or an index outside the list: no divider). Narrower than
// `maxWidth` needs, the segments wrap into more rows, first at the divider (which a row break
// replaces), then wherever the next segment no longer fits.
PillGeometry layoutPillSegments(
    const std::vector<QSizeF>& labelSizes, std::optional<int> splitAfter, qreal maxWidth = 1e9);

// The segmented control: text segments on a capsule track, with a raised pill behind the
// selected one that glides to a newly chosen segment. The caller owns the selection: the control
// reports clicks with `activated` and moves its pill when told the new selection (index −1: none).
// Arrow keys, Home and End choose neighbouring segments. With wrapping on, a control given less
// width than one row needs shows its segments in several rows instead of clipping them.
class PillSegments : public QWidget {
    Q_OBJECT
public:
    explicit PillSegments(QWidget* parent = nullptr);

    void setOptions(const QStringList& labels, std::optional<int> splitAfter = std::nullopt);
    QStringList options() const { return m_labels; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);

    // Off by default: the control keeps its one-row size.
    void setWrapping(bool wrapping);
    bool wrapping() const { return m_wrapping; }

    PillGeometry geometry() const;
    // Where the raised pill is drawn now (empty when nothing is selected).
    QRectF pillRect() const;
    int hoveredIndex() const { return m_hovered; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wrapping; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // The user chose a segment (also the one already selected); the selection follows it.
    void activated(int index);
    void selectedIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int segmentAt(const QPointF& pos) const;
    void choose(int index);
    QFont segmentFont(bool selected) const;
    PillGeometry geometryFor(qreal maxWidth) const;

    QStringList m_labels;
    // Each label's size in the selected weight, measured once per set of labels.
    mutable std::vector<QSizeF> m_measured;
    std::optional<int> m_splitAfter;
    bool m_wrapping = false;
    int m_selected = -1;
    int m_hovered = -1;
    int m_pressed = -1;
    QRectF m_pillFrom;
    AnimatedValue* m_pillProgress;
};

} // namespace kavori
