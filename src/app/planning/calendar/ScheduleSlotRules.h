#pragma once

#include "core/tasks/DayCalendar.h"
#include "core/workspace/FocusTask.h"

#include <QLocale>
#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

class AccountSession;
class Workspace;

// The rules of the "Schedule focus block" sheet, without the widgets: its choices, the task it
// preselects, its texts, and what confirming does to the workspace and the account service.
namespace scheduleSlot {

// The duration chips, in order.
const std::vector<qint64>& durations();
// The start-offset choices (minutes after the slot).
const std::vector<int>& minuteOffsets();

// What the sheet holds while it is up; nothing of it is stored.
struct SheetState {
    std::optional<QUuid> selectedTaskID;
    int minuteOffset = 0;
    qint64 durationMinutes = 30;
    QString quickTaskTitle;
    bool operator==(const SheetState&) const = default;
};

// Open tasks without a start, in workspace order.
std::vector<FocusTask> unscheduledTasks(const std::vector<FocusTask>& tasks);
Instant targetDate(Instant slotDate, int minuteOffset);
// When the sheet shows: the first unscheduled task, with its estimate as the length.
void preselect(SheetState& state, const std::vector<FocusTask>& unscheduled);
// A click on a task row: selects it and takes its estimate unchanged when it has one.
void pickTask(SheetState& state, const FocusTask& task);
// "Schedule" is enabled with a selection or a typed title.
bool canSchedule(const SheetState& state);

QString title();
// ":00" for 0, ":30" for anything else, in the locale's digits (":٣٠" kept in that order in Arabic).
QString offsetLabel(int minuteOffset, const QLocale& locale);
QString offsetLabel(int minuteOffset);
// "45m", in the language's digits and unit ("٤٥ د").
QString durationLabel(qint64 minutes);
// "Chemistry · 40m", or the project alone without an estimate.
QString taskDetail(const FocusTask& task);
// "Friday, Dec 11, 9:30 AM" in the locale.
QString dateLine(Instant target, const DayCalendar& calendar, const QLocale& locale);
QString emptyListText();
QString quickFieldPlaceholder();

// The calendar request for a task the service knows.
struct CalendarRequest {
    QString taskID;
    QString startISO;
    qint64 durationMinutes = 0;
    bool operator==(const CalendarRequest&) const = default;
};
struct Scheduled {
    FocusTask task; // as found or made, before its start was written
    Instant start;
    std::optional<CalendarRequest> calendar;
};

// Confirms the sheet: a typed title makes a new task (the selection is ignored then), else the
// selected task is used; its estimate and start are written through the workspace. For a task
// with a service id the calendar request is made, and sent without waiting when a session (not the
// sample preview) is given; its reply and failure are ignored, as the start also travels through
// the write queue. None when there was no task to schedule: nothing changed, the sheet stays.
std::optional<Scheduled> confirm(
    Workspace& workspace, const SheetState& state, Instant slotDate, AccountSession* session);

} // namespace scheduleSlot

} // namespace kavori
