/*
 * Lays items out in lines at their size hints, starting a new line when the next one does not fit.
 * One routine both measures and places, so the height reported for a width matches the lines later
 * drawn at that width. Empty items, such as hidden widgets, are skipped throughout and leave no
 * gap.
 */
#include "WrapRow.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace kavori {

WrapRow::WrapRow(int spacing, QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

WrapRow::~WrapRow()
{
    // The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void WrapRow::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int WrapRow::count() const
{
    return int(m_items.size());
}

QLayoutItem* WrapRow::itemAt(int index) const
{
    // value() gives null for an index out of range, which Qt relies on when it walks a layout's
    // items.
    return m_items.value(index);
}

QLayoutItem* WrapRow::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations WrapRow::expandingDirections() const
{
    return {};
}

bool WrapRow::hasHeightForWidth() const
{
    return true;
}

int WrapRow::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), true);
}

QSize WrapRow::sizeHint() const
{
    // All on one line when there is room.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // Spacing goes before each shown item but the first: widths 40 and 60 with spacing 8 give
        // 108.
        width += hint.width() + (shown++ > 0 ? spacing() : 0);
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize WrapRow::minimumSize() const
{
    // One item a line: the widest sets the least width.
    QSize size;
    for (QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void WrapRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, false);
}

int WrapRow::arrange(const QRect& rect, bool measureOnly) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    int x = area.left();
    int y = area.top();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // QRect::right() is left + width - 1, hence the + 1: an item ending exactly at the edge
        // stays on the line. The first test keeps an item wider than the area from leaving an
        // empty line above it.
        if (x > area.left() && x + hint.width() > area.right() + 1) {
            x = area.left();
            y += lineHeight + spacing();
            lineHeight = 0;
        }
        // Positions are computed left to right, then mirrored within rect for right-to-left
        // layouts.
        if (!measureOnly)
            item->setGeometry(QStyle::visualRect(direction, rect, QRect(QPoint(x, y), hint)));
        x += hint.width() + spacing();
        lineHeight = std::max(lineHeight, hint.height());
    }
    const QMargins m = contentsMargins();
    return y + lineHeight - rect.top() + m.bottom();
}

} // namespace kavori
