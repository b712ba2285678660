#pragma once

#include <QLayout>
#include <QList>

namespace kavori {

// A row of small controls (chips) that each keep the width their text needs: what does not fit
// on the line goes to the next one, from the line's start in the reading direction.
class WrapRow : public QLayout {
public:
    explicit WrapRow(int spacing, QWidget* parent = nullptr);
    ~WrapRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (or only measures); returns the height taken.
    int arrange(const QRect& rect, bool measureOnly) const;

    QList<QLayoutItem*> m_items;
};

} // namespace kavori
