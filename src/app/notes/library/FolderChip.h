#pragma once

#include <QAbstractButton>

namespace kavori {

// One folder of the chip row: a capsule with the name, raised in the ink wash when selected;
// nested folders (any depth from 1) carry a turn-down arrow and a hairline border.
//
// A chip is drawn once per look (name, size, density, light or dark, selected, focused) into a
// picture over the screen's paper, shared by every chip and kept across visits: filling a
// capsule, stroking its outline and drawing the arrow's symbol on each repaint cost most of the
// chip row's first frame at 2x.
class FolderChip : public QAbstractButton {
    Q_OBJECT
public:
    FolderChip(const QString& name, int depth, QWidget* parent = nullptr);

    // The folder's name and nesting depth, set in place when the folder changes.
    void setFolder(const QString& name, int depth);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    int depth() const { return m_depth; }
    QSize sizeHint() const override;

    // How many chip pictures were drawn since start, by any chip.
    static int picturesDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
    void paintChip(QPainter& p) const;

    int m_depth;
    bool m_selected = false;
};

} // namespace kavori
