#pragma once

#include <QStyledItemDelegate>

namespace kavori {

class PaletteResultsModel;

// Draws the palette's results: a heading in the caption face, or a row — a task (status symbol,
// title, "Focus"), a notebook (cover swatch, title, page count) or a command (its symbol and
// title) — highlighted under the pointer and where the keyboard is. Titles are drawn as plain
// text, never read as markup or a mnemonic.
class PaletteRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The results' margin around the list and the gap between two lines.
    static constexpr int margin = 16;
    static constexpr int gap = 14;
    // A row's width inside the panel; it stays so when the scroll bar shows, which then lies over
    // the right margin.
    static constexpr int rowWidth = 488;
    // Where a line's heading or row is drawn inside the rect the view gives it: the list's
    // margins and the gap above every line but the first lie around it.
    static QRect contentRect(const QRect& lineRect, int row, int rowCount);
    // The height the whole list takes unscrolled, margins included.
    static int listHeight(const PaletteResultsModel& model);

private:
    static int contentHeight(const PaletteResultsModel& model, int row);
};

} // namespace kavori
