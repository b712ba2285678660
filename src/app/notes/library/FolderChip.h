#pragma once

#include <QAbstractButton>

namespace kavori {

// One folder of the chip row: a capsule with the name, raised in the ink wash when selected;
// nested folders (any depth from 1) carry a turn-down arrow and a hairline border.
class FolderChip : public QAbstractButton {
    Q_OBJECT
public:
    FolderChip(const QString& name, int depth, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    int depth() const { return m_depth; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    int m_depth;
    bool m_selected = false;
};

} // namespace kavori
