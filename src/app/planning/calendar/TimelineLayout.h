#pragma once

#include "CalendarDay.h"

#include <QRectF>

// Where the parts of the day timeline's grid stand in a grid widget of a given width: hour rows,
// free slots, blocks and their controls, and the current-time line. Widget-free, so hit testing
// is tested without painting.
namespace kavori::timelineLayout {

// Space above the first row.
constexpr double topPadding = 8;
// The hour-label column and the spacing after it.
constexpr double labelWidth = 44;
constexpr double contentLeft = 56;

QRectF hourRow(int hour, double width, const calendarDay::TimelineGrid& grid = {});
QRectF hourLabel(int hour, const calendarDay::TimelineGrid& grid = {});
// The free slot of a row: the content column, 5 in from the top and bottom.
QRectF freeSlot(int hour, double width, const calendarDay::TimelineGrid& grid = {});
// The free row under a point, when the point is on one.
std::optional<int> hourAt(double y, const calendarDay::TimelineGrid& grid = {});

QRectF block(const calendarDay::ScheduledBlock& block, double width, const calendarDay::TimelineGrid& grid = {});
// The controls inside a block: the check circle, "Focus" (open tasks only), the remove button.
QRectF blockCheck(const QRectF& block);
QRectF blockRemove(const QRectF& block);
QRectF blockFocus(const QRectF& block, double focusTextWidth);
// Where the title and the detail line may run.
QRectF blockText(const QRectF& block, bool open, double focusTextWidth);

// The row of the current-time line (14 high, centred on the minute).
QRectF nowLine(int minute, double width, const calendarDay::TimelineGrid& grid = {});

// The height that shows every row and every block, also one that runs on below the grid.
double contentHeight(
    const std::vector<calendarDay::ScheduledBlock>& blocks, const calendarDay::TimelineGrid& grid = {});

} // namespace kavori::timelineLayout
