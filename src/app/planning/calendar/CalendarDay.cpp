/*
 * Works out what a week list and a day timeline show, from a task list, an instant and a calendar
 * that turns instants into local dates. Days come first; tasks are matched to a day and those with
 * a time become blocks, measured in minutes from midnight. The blocks then feed the free-hour
 * test, the day's totals and the vertical positions. A block keeps its true start and duration
 * beside the minutes fitted to the grid: texts use the former, drawing positions the latter.
 */
#include "CalendarDay.h"

#include "core/kit/Digits.h"
#include "core/kit/Joiner.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace kavori::calendarDay {

namespace {

// Minute of the day of an instant in the calendar's zone; an unreadable time counts as the
// first row's hour, minute 0.
qint64 minuteOfDay(Instant instant, const DayCalendar& calendar, const TimelineGrid& grid)
{
    const QDateTime dt = calendar.dateTime(instant);
    if (!dt.isValid())
        return grid.firstMinute();
    return qint64(dt.time().hour()) * 60 + dt.time().minute();
}

// Whether tasks belong to one day, with the instants that bound its local date worked out once:
// a placed time between them is on that date, the same as comparing dates without converting
// every task's time (which is what a week of days over a long task list costs).
class DayTest {
public:
    DayTest(const DayEntry& day, const DayCalendar& calendar)
        : m_day(day)
        , m_calendar(calendar)
    {
        const QDate date = calendar.date(day.date);
        // Leaves both bounds unset, and belongs then falls back on isSameDay.
        if (!date.isValid())
            return;
        m_start = calendar.startOfDay(date);
        // Takes the start of the next date and not 24 hours later, so days of 23 or 25 hours
        // around a clock change are bounded correctly.
        m_end = calendar.startOfDay(date.addDays(1));
    }

    bool belongs(const FocusTask& task) const
    {
        // The due date counts even for a task placed elsewhere, so one due on Friday and placed on
        // Wednesday belongs to both days.
        if (task.dueDate && *task.dueDate == m_day.key)
            return true;
        if (!task.scheduledAt)
            return false;
        // The end is left out, so a task placed exactly at midnight belongs only to the day that
        // begins then.
        if (m_start && m_end)
            return *m_start <= *task.scheduledAt && *task.scheduledAt < *m_end;
        return m_calendar.isSameDay(*task.scheduledAt, m_day.date);
    }

private:
    // Held by reference, so a DayTest must not outlive the day and calendar it was made with.
    const DayEntry& m_day;
    const DayCalendar& m_calendar;
    std::optional<Instant> m_start;
    std::optional<Instant> m_end;
};

} // namespace

QString modeLabel(CalendarMode mode)
{
    return mode == CalendarMode::dayTimeline ? QCoreApplication::translate("CalendarDay", "Day timeline")
                                             : QCoreApplication::translate("CalendarDay", "Week");
}

// The seven days run from today onwards, not from the first day of a calendar week.
std::vector<DayEntry> weekDays(Instant now, const DayCalendar& calendar, const QLocale& locale)
{
    std::vector<DayEntry> days;
    days.reserve(7);
    for (int offset = 0; offset < 7; ++offset) {
        DayEntry entry;
        entry.offset = offset;
        // If the days can't be added the entry falls back on now, so the list still has seven
        // entries.
        entry.date = calendar.addingDays(now, offset).value_or(now);
        entry.key = calendar.dayKey(entry.date);
        const QDate date = calendar.date(entry.date);
        entry.shortDay = locale.toString(date, QStringLiteral("ddd"));
        entry.dayNum = locale.toString(date, QStringLiteral("d"));
        days.push_back(std::move(entry));
    }
    return days;
}

DayEntry selectedDay(const std::vector<DayEntry>& days, int selectedOffset)
{
    // Without this the upper bound below would be -1, under the lower one, which std::clamp
    // doesn't allow.
    if (days.empty())
        return {};
    return days[size_t(std::clamp(selectedOffset, 0, int(days.size()) - 1))];
}

// DayTest applies the same rule to whole lists, so a change here has to be made there too.
bool belongsToDay(const FocusTask& task, const DayEntry& day, const DayCalendar& calendar)
{
    // A task due on the day but placed on another still belongs (the week list shows it).
    return (task.scheduledAt && calendar.isSameDay(*task.scheduledAt, day.date))
        || (task.dueDate && *task.dueDate == day.key);
}

std::vector<FocusTask> dayTasks(const std::vector<FocusTask>& tasks, const DayEntry& day, const DayCalendar& calendar)
{
    const DayTest test(day, calendar);
    std::vector<FocusTask> out;
    for (const FocusTask& task : tasks) {
        if (test.belongs(task))
            out.push_back(task);
    }
    return out;
}

qint64 openTaskCount(const std::vector<FocusTask>& tasks, const DayEntry& day, const DayCalendar& calendar)
{
    const DayTest test(day, calendar);
    return std::count_if(
        tasks.begin(), tasks.end(), [&](const FocusTask& task) { return !task.completed && test.belongs(task); });
}

// Expects one day's tasks, as dayTasks returns them. It tests only for a missing time, so what
// remains is there because of its due date.
std::vector<FocusTask> unscheduledForDay(const std::vector<FocusTask>& dayTasks)
{
    std::vector<FocusTask> out;
    std::copy_if(dayTasks.begin(), dayTasks.end(), std::back_inserter(out),
        [](const FocusTask& task) { return !task.scheduledAt; });
    return out;
}

// No estimate counts as 30 minutes, and a given one as at least 15, so 5 or a negative number
// becomes 15.
qint64 blockDuration(std::optional<qint64> estimatedMinutes)
{
    if (!estimatedMinutes)
        return 30;
    return std::max<qint64>(*estimatedMinutes, 15);
}

std::vector<ScheduledBlock> scheduledBlocks(
    const std::vector<FocusTask>& tasks, Instant day, const DayCalendar& calendar, const TimelineGrid& grid)
{
    const QDate date = calendar.date(day);
    std::vector<ScheduledBlock> blocks;
    for (const FocusTask& task : tasks) {
        // A due date alone makes no block; the task needs a time on this date.
        if (!task.scheduledAt || calendar.date(*task.scheduledAt) != date)
            continue;
        ScheduledBlock block;
        block.task = task;
        block.start = *task.scheduledAt;
        // With an endHour of 20 this is 20 * 60 + 45 = 1245, so a task at 23:00 is placed at 20:45
        // and stays visible. One earlier than the grid moves to its first minute.
        const qint64 lastStart = qint64(grid.endHour) * 60 + 45;
        block.startMinutes
            = std::clamp(minuteOfDay(block.start, calendar, grid), qint64(grid.firstMinute()), lastStart);
        block.durationMinutes = blockDuration(task.estimatedMinutes);
        // Estimates come from stored data: the sum is held below overflow before the cap.
        const qint64 duration = std::min<qint64>(block.durationMinutes, 7 * 24 * 60);
        // Only the end is cut to the grid. If the grid ends at 1260, a 90-minute block from 1200
        // ends there, while durationMinutes stays 90 for the label and the totals.
        block.endMinutes = std::min<qint64>(block.startMinutes + duration, grid.endMinute());
        blocks.push_back(std::move(block));
    }
    // Sorts by the true start, so tasks moved to the same edge of the grid keep their real order.
    // Equal starts keep the order of the task list.
    std::stable_sort(blocks.begin(), blocks.end(),
        [](const ScheduledBlock& a, const ScheduledBlock& b) { return a.start < b.start; });
    return blocks;
}

// A block that ends on the hour leaves the next hour free: 540 to 600 takes hour 9 but not hour
// 10. The fitted minutes count, so a task from outside the grid occupies the edge hour where it is
// drawn.
bool isHourFree(int hour, const std::vector<ScheduledBlock>& blocks)
{
    const qint64 from = qint64(hour) * 60;
    const qint64 to = from + 60;
    return std::none_of(blocks.begin(), blocks.end(),
        [&](const ScheduledBlock& b) { return b.startMinutes < to && from < b.endMinutes; });
}

DaySummary summary(const std::vector<ScheduledBlock>& blocks, const TimelineGrid& grid)
{
    DaySummary s;
    // Each duration is capped so that a huge stored estimate can't overflow the sum. Overlapping
    // blocks are both counted in full.
    for (const ScheduledBlock& block : blocks)
        s.scheduledMinutes += std::min<qint64>(block.durationMinutes, 1'000'000'000);
    // Stops at zero when the blocks add up to more than the window: 800 minutes in a window of 780
    // leave 0, not -20.
    s.freeMinutes = std::max<qint64>(0, grid.windowMinutes() - s.scheduledMinutes);
    return s;
}

Instant slotDate(Instant day, int hour, const DayCalendar& calendar)
{
    const QDateTime dt = calendar.dateTime(day);
    if (!dt.isValid())
        return day;
    QDateTime slot = dt;
    slot.setTime(QTime(hour, 0));
    // A skipped hour (the clocks went forward) moves on to the next time that exists.
    if (!slot.isValid())
        return day;
    return Instant::fromDateTime(slot);
}

// Suggests 9 on a day other than today. Today it is the next full hour held within the grid, so
// 14:20 gives 15, an early morning gives startHour and a late evening endHour.
int defaultSlotHour(Instant day, Instant now, const DayCalendar& calendar, const TimelineGrid& grid)
{
    if (!calendar.isSameDay(day, now))
        return 9;
    const QDateTime dt = calendar.dateTime(now);
    const int hour = dt.isValid() ? dt.time().hour() : 0;
    return std::min(grid.endHour, std::max(grid.startHour, hour + 1));
}

std::optional<int> currentTimeMinute(Instant day, Instant now, const DayCalendar& calendar, const TimelineGrid& grid)
{
    if (!calendar.isSameDay(day, now))
        return std::nullopt;
    const QDateTime dt = calendar.dateTime(now);
    const int minute = dt.isValid() ? dt.time().hour() * 60 + dt.time().minute() : 0;
    // Both ends of the grid still count as inside; beyond them there is no current-time position.
    if (minute < grid.firstMinute() || minute > grid.endMinute())
        return std::nullopt;
    return minute;
}

double blockTop(const ScheduledBlock& block, const TimelineGrid& grid)
{
    // With rows 60 high and a grid starting at 480, a block at 570 gets 90 + 2 = 92.
    return double(block.startMinutes - grid.firstMinute()) / 60.0 * grid.hourHeight + 2;
}

double blockHeight(qint64 durationMinutes, const TimelineGrid& grid)
{
    // The 4 taken off leaves a gap of 2 below to match the 2 above. In rows 60 high an hour gives
    // 56, while 15 minutes would give 11 and is raised to 34, taller than its time.
    return std::max(grid.hourHeight * double(durationMinutes) / 60.0 - 4, 34.0);
}

double currentTimeOffset(int minute, const TimelineGrid& grid)
{
    // Lies 7 above the minute's own position, so the grid's first minute gives -7.
    return double(minute - grid.firstMinute()) / 60.0 * grid.hourHeight - 7;
}

QString shortTimeFormat(const QLocale& locale)
{
    // Some locales (the C locale among them) write seconds even in their short style; a time of
    // day on the timeline never shows them.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Removes the separator along with the seconds, so "HH:mm:ss" becomes "HH:mm".
    format.remove(QRegularExpression(QStringLiteral("[:.]?s+")));
    return format;
}

QString timeOfDay(Instant instant, const DayCalendar& calendar, const QLocale& locale)
{
    return locale.toString(calendar.dateTime(instant).time(), shortTimeFormat(locale));
}

QString hourLabel(int hour, const QLocale& locale)
{
    // In the locale's digits ("٠٨:٠٠" in Arabic), as the language writes the rest of its times.
    return text::shownHour(hour, locale);
}

QString hourLabel(int hour)
{
    return hourLabel(hour, QLocale());
}

QString freeSlotRange(int hour)
{
    return hourLabel(hour) + QStringLiteral(" \u2013 ") + hourLabel(hour + 1);
}

QString timelineTitle(const DayEntry& day)
{
    return day.shortDay + QLatin1Char(' ') + day.dayNum
        + QCoreApplication::translate("CalendarDay", " \u00b7 Day timeline");
}

QString summaryText(const DaySummary& summary)
{
    // 135 free minutes read as 2h 15m. The hours in brackets are fixed text, so other grid hours
    // would need this string and its translations changed.
    return QCoreApplication::translate("CalendarDay", "%1m scheduled \u00b7 %2h %3m free (08:00–21:00)")
        .arg(text::shownNumber(summary.scheduledMinutes), text::shownNumber(summary.freeMinutes / 60),
            text::shownNumber(summary.freeMinutes % 60));
}

QString blockDetail(const ScheduledBlock& block, const DayCalendar& calendar, const QLocale& locale)
{
    QString line = timeOfDay(block.start, calendar, locale) + text::joiner(locale)
        + QCoreApplication::translate("KavoriTaskRow", "%1m").arg(text::shownNumber(block.durationMinutes));
    // Compared with the stored name, untranslated, so "Inbox" is left out whatever the language.
    if (block.task.project != QLatin1String("Inbox"))
        line += text::joiner(locale) + block.task.project;
    return line;
}

QString unscheduledHeading(const DayEntry& day)
{
    return QCoreApplication::translate("CalendarDay", "Due %1 %2 (unscheduled)").arg(day.shortDay, day.dayNum);
}

QString weekHeading(const DayEntry& day, qint64 taskCount)
{
    // The count goes in as a number and not as text, because %n also picks the plural form from
    // it.
    return day.shortDay + QLatin1Char(' ') + day.dayNum + text::joiner()
        + QCoreApplication::translate("CalendarDay", "%n tasks", nullptr, int(taskCount));
}

std::optional<QString> weekRowDetail(const FocusTask& task, const DayCalendar& calendar, const QLocale& locale)
{
    if (!task.scheduledAt)
        return std::nullopt;
    // The estimate is shown without the 15-minute minimum of blockDuration: a 10-minute task reads
    // 10m here and 15m on its block.
    return timeOfDay(*task.scheduledAt, calendar, locale) + text::joiner(locale)
        + QCoreApplication::translate("KavoriTaskRow", "%1m")
              .arg(text::shownNumber(task.estimatedMinutes.value_or(30)));
}

} // namespace kavori::calendarDay
