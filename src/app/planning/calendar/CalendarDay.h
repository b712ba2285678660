#pragma once

#include "core/tasks/DayCalendar.h"
#include "core/workspace/FocusTask.h"

#include <QLocale>
#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

// What the calendar tab shows for a day: the seven days of the strip, the tasks of a day, the
// blocks of the day timeline with their clamping, the free-hour test, the summary and the texts.
// Every function takes "now", the calendar (time zone) and the locale from its caller, so the
// rules are tested without a clock or a screen. Nothing is cached: the view recomputes on redraw.
namespace kavori::calendarDay {

enum class CalendarMode { dayTimeline, week };
// The mode control's segment labels, in case order.
QString modeLabel(CalendarMode mode);

// The hour grid of the day timeline: the first and the last hour row, and a row's height.
struct TimelineGrid {
    int startHour = 8;
    int endHour = 21;
    double hourHeight = 56;

    int firstMinute() const { return startHour * 60; }
    // The end of the last row (22:00).
    int endMinute() const { return (endHour + 1) * 60; }
    // The minutes of all rows (840).
    int windowMinutes() const { return (endHour - startHour + 1) * 60; }
    int rowCount() const { return endHour - startHour + 1; }
    double height() const { return hourHeight * rowCount(); }
};

// One chip of the day strip.
struct DayEntry {
    int offset = 0; // days after today, 0…6
    Instant date; // now moved by offset days, keeping the time of day
    QString key; // its day key
    QString shortDay; // abbreviated weekday in the locale
    QString dayNum; // day of the month
    bool operator==(const DayEntry&) const = default;
};

// A task placed on the day timeline.
struct ScheduledBlock {
    FocusTask task;
    Instant start; // scheduledAt as stored, not clamped
    qint64 startMinutes = 0; // minute of the day it is drawn at, within 480…1305
    qint64 endMinutes = 0; // for the free-hour test, capped at the end of the grid
    qint64 durationMinutes = 0; // before the cap: height, text and the scheduled sum
};

// A request for the scheduling sheet: a new id each time, so every request starts afresh.
struct TimelineSlotTarget {
    QUuid id;
    Instant date; // the day at the hour, minute 0
    int hour = 0;
};

struct DaySummary {
    qint64 scheduledMinutes = 0;
    qint64 freeMinutes = 0;
    bool operator==(const DaySummary&) const = default;
};

// The seven day entries from today.
std::vector<DayEntry> weekDays(Instant now, const DayCalendar& calendar, const QLocale& locale);
// The entry at the offset held within 0…6.
DayEntry selectedDay(const std::vector<DayEntry>& days, int selectedOffset);

// Scheduled on the day, else due on it.
bool belongsToDay(const FocusTask& task, const DayEntry& day, const DayCalendar& calendar);
std::vector<FocusTask> dayTasks(const std::vector<FocusTask>& tasks, const DayEntry& day, const DayCalendar& calendar);
// Open tasks of the day: decides the chip's dot.
qint64 openTaskCount(const std::vector<FocusTask>& tasks, const DayEntry& day, const DayCalendar& calendar);
std::vector<FocusTask> unscheduledForDay(const std::vector<FocusTask>& dayTasks);

// A block's length from an estimate: 30 without one, else at least 15.
qint64 blockDuration(std::optional<qint64> estimatedMinutes);
// The blocks of the day of `day`, earliest start first (stable: equal starts keep list order).
std::vector<ScheduledBlock> scheduledBlocks(
    const std::vector<FocusTask>& tasks, Instant day, const DayCalendar& calendar, const TimelineGrid& grid = {});
// No block overlaps the hour [h:00, h+1:00).
bool isHourFree(int hour, const std::vector<ScheduledBlock>& blocks);
DaySummary summary(const std::vector<ScheduledBlock>& blocks, const TimelineGrid& grid = {});

// The slot of hour h on the selected day (minute 0); the day's own instant when none can be made.
Instant slotDate(Instant day, int hour, const DayCalendar& calendar);
// "Schedule task": the next whole hour within the grid today, 9 on another day.
int defaultSlotHour(Instant day, Instant now, const DayCalendar& calendar, const TimelineGrid& grid = {});
// The minute of the day the current-time line stands at: only on today and from the first row's
// start to the grid's end, both included.
std::optional<int> currentTimeMinute(
    Instant day, Instant now, const DayCalendar& calendar, const TimelineGrid& grid = {});

// --- geometry of the grid (points from the grid's top) ------------------------------------------

double blockTop(const ScheduledBlock& block, const TimelineGrid& grid = {});
double blockHeight(qint64 durationMinutes, const TimelineGrid& grid = {});
// Where the current-time line's row is moved to (its 14-point row centred on the minute).
double currentTimeOffset(int minute, const TimelineGrid& grid = {});

// --- texts ------------------------------------------------------------------------------------

// The locale's short time format without seconds.
QString shortTimeFormat(const QLocale& locale);
// A time of day in the locale's short style, in the calendar's zone.
QString timeOfDay(Instant instant, const DayCalendar& calendar, const QLocale& locale);
// "08:00", in the locale's digits ("٠٨:٠٠" in Arabic).
QString hourLabel(int hour, const QLocale& locale);
QString hourLabel(int hour);
// "09:00 – 10:00"
QString freeSlotRange(int hour);
// "Mon 7 · Day timeline"
QString timelineTitle(const DayEntry& day);
// "210m scheduled · 10h 30m free (08:00–21:00)"
QString summaryText(const DaySummary& summary);
// "9:30 AM · 45m · Chemistry" (no project for "Inbox")
QString blockDetail(const ScheduledBlock& block, const DayCalendar& calendar, const QLocale& locale);
// "Due Mon 7 (unscheduled)"
QString unscheduledHeading(const DayEntry& day);
// "Mon 7 · 3 tasks"
QString weekHeading(const DayEntry& day, qint64 taskCount);
// The week row's second line, only for a scheduled task: "9:30 AM · 10m" (30 without an estimate).
std::optional<QString> weekRowDetail(const FocusTask& task, const DayCalendar& calendar, const QLocale& locale);

} // namespace kavori::calendarDay
