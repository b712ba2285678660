/*
 * Turns hours, minutes and blocks into rectangles in the grid widget's coordinates. Vertical
 * positions all start from topPadding plus an offset in the grid, and hourAt() reverses that
 * mapping for hit testing. A block's controls are derived from its rectangle and from one another,
 * the text taking what they leave, so a change to one control's size shifts its neighbours.
 */
#include "TimelineLayout.h"

#include <algorithm>

namespace kavori::timelineLayout {

namespace {

constexpr double blockPadH = 10;
constexpr double checkSide = 19;
constexpr double removeSide = 22;
constexpr double focusPadH = 12;
constexpr double focusHeight = 24;
constexpr double spacing = 8;

} // namespace

// With startHour 6 and hourHeight 60, hour 9 starts at 8 + 3 * 60 = 188.
QRectF hourRow(int hour, double width, const calendarDay::TimelineGrid& grid)
{
    return { 0, topPadding + (hour - grid.startHour) * grid.hourHeight, width, grid.hourHeight };
}

QRectF hourLabel(int hour, const calendarDay::TimelineGrid& grid)
{
    // For the first row the label runs from 2 to 14, so topPadding is what keeps it inside the
    // widget.
    const QRectF row = hourRow(hour, labelWidth, grid);
    // Moved up so the text sits on the row's top line.
    return { 0, row.top() - 6, labelWidth, 12 };
}

QRectF freeSlot(int hour, double width, const calendarDay::TimelineGrid& grid)
{
    const QRectF row = hourRow(hour, width, grid);
    return { contentLeft, row.top() + 5, std::max(0.0, width - contentLeft), grid.hourHeight - 10 };
}

std::optional<int> hourAt(double y, const calendarDay::TimelineGrid& grid)
{
    const double offset = y - topPadding;
    // Negative offsets must go before the cast below, which rounds toward zero and would put -0.5
    // in the first row. The bottom edge already counts as outside.
    if (offset < 0 || offset >= grid.height())
        return std::nullopt;
    return grid.startHour + int(offset / grid.hourHeight);
}

QRectF block(const calendarDay::ScheduledBlock& b, double width, const calendarDay::TimelineGrid& grid)
{
    return { contentLeft, topPadding + calendarDay::blockTop(b, grid), std::max(0.0, width - contentLeft),
        calendarDay::blockHeight(b.durationMinutes, grid) };
}

// On a block 24 high the centre is 12 down; from 34 on it stays 17 down, so the controls keep to
// the top of long blocks.
QRectF blockCheck(const QRectF& b)
{
    // After the 3-wide bar and the spacing; centred on the block's first 34 points.
    const double centre = b.top() + std::min(b.height(), 34.0) / 2;
    return { b.left() + blockPadH + 3 + spacing, centre - checkSide / 2, checkSide, checkSide };
}

QRectF blockRemove(const QRectF& b)
{
    const double centre = b.top() + std::min(b.height(), 34.0) / 2;
    return { b.right() - blockPadH - removeSide, centre - removeSide / 2, removeSide, removeSide };
}

QRectF blockFocus(const QRectF& b, double focusTextWidth)
{
    const QRectF remove = blockRemove(b);
    const double w = focusTextWidth + 2 * focusPadH;
    // For a text width of 40 the button is 64 wide and starts 32 + 8 + 64 = 104 left of the
    // block's right edge.
    return { remove.left() - spacing - w, remove.center().y() - focusHeight / 2, w, focusHeight };
}

QRectF blockText(const QRectF& b, bool open, double focusTextWidth)
{
    const double left = blockCheck(b).right() + spacing;
    // Without the "Focus" button the text runs on to the remove button. In a narrow block the
    // width stops at 0 instead of going negative.
    const double right = (open ? blockFocus(b, focusTextWidth).left() : blockRemove(b).left()) - spacing;
    // Title and detail share the block's first 34 points with the controls (more when it is taller).
    return { left, b.top() + 2, std::max(0.0, right - left), std::min(b.height(), 40.0) - 4 };
}

QRectF nowLine(int minute, double width, const calendarDay::TimelineGrid& grid)
{
    return { 0, topPadding + calendarDay::currentTimeOffset(minute, grid), width, 14 };
}

double contentHeight(const std::vector<calendarDay::ScheduledBlock>& blocks, const calendarDay::TimelineGrid& grid)
{
    // The grid's bottom is the minimum, so an empty list still gives the full grid.
    double bottom = topPadding + grid.height();
    for (const auto& b : blocks)
        bottom = std::max(
            bottom, topPadding + calendarDay::blockTop(b, grid) + calendarDay::blockHeight(b.durationMinutes, grid));
    return bottom;
}

} // namespace kavori::timelineLayout
