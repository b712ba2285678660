#include "ScheduleSlotRules.h"

#include "CalendarDay.h"
#include "app/ui/LocaleDates.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/DayKey.h"
#include "core/kit/Digits.h"
#include "core/kit/Joiner.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

namespace kavori::scheduleSlot {

namespace {

// Fire and forget: the local start already stands and reaches the service through the queue.
QCoro::Task<> sendCalendarBlock(QPointer<AccountSession> session, CalendarRequest request)
{
    if (!session)
        co_return;
    (void)co_await session->api().scheduleCalendarTask(request.taskID, request.startISO, request.durationMinutes);
}

} // namespace

const std::vector<qint64>& durations()
{
    static const std::vector<qint64> list { 15, 25, 30, 45, 60, 90 };
    return list;
}

const std::vector<int>& minuteOffsets()
{
    static const std::vector<int> list { 0, 30 };
    return list;
}

std::vector<FocusTask> unscheduledTasks(const std::vector<FocusTask>& tasks)
{
    std::vector<FocusTask> out;
    std::copy_if(tasks.begin(), tasks.end(), std::back_inserter(out),
        [](const FocusTask& t) { return !t.completed && !t.scheduledAt; });
    return out;
}

Instant targetDate(Instant slotDate, int minuteOffset)
{
    return slotDate.addingSeconds(double(minuteOffset) * 60);
}

void preselect(SheetState& state, const std::vector<FocusTask>& unscheduled)
{
    if (state.selectedTaskID || unscheduled.empty())
        return;
    pickTask(state, unscheduled.front());
}

void pickTask(SheetState& state, const FocusTask& task)
{
    state.selectedTaskID = task.id;
    if (task.estimatedMinutes)
        state.durationMinutes = *task.estimatedMinutes;
}

bool canSchedule(const SheetState& state)
{
    return state.selectedTaskID || !state.quickTaskTitle.trimmed().isEmpty();
}

QString title()
{
    return QCoreApplication::translate("kavori::ScheduleSlotSheet", "Schedule focus block");
}

QString offsetLabel(int minuteOffset, const QLocale& locale)
{
    const int minute = minuteOffset == 0 ? 0 : 30;
    QString digits = locale.toString(minute);
    if (minute < 10)
        digits.prepend(locale.zeroDigit());
    const QString label = QLatin1Char(':') + digits;
    if (locale.textDirection() != Qt::RightToLeft)
        return label;
    // The colon is neutral: in a right-to-left line it would stand after the digits ("٣٠:").
    // Isolated left to right it leads them, as the minutes follow the hour in a time ("٩:٣٠").
    return QChar(0x2066) + label + QChar(0x2069);
}

QString offsetLabel(int minuteOffset)
{
    return offsetLabel(minuteOffset, QLocale());
}

QString durationLabel(qint64 minutes)
{
    // The minutes' compact form, as on the task rows ("45 د" in Arabic): six chips share one row
    // of the sheet in every language.
    return QCoreApplication::translate("KavoriTaskRow", "%1m").arg(text::shownNumber(minutes));
}

QString taskDetail(const FocusTask& task)
{
    if (!task.estimatedMinutes)
        return task.project;
    return task.project + text::joiner()
        + QCoreApplication::translate("KavoriTaskRow", "%1m").arg(text::shownNumber(*task.estimatedMinutes));
}

QString dateLine(Instant target, const DayCalendar& calendar, const QLocale& locale)
{
    const QDateTime dt = calendar.dateTime(target);
    // The weekday, the day and the short month in the locale's own order and marks ("Friday, Dec 11",
    // "Donnerstag, 17. Dez."), then the time as the language joins it to a date.
    const QString date = locale.toString(dt.date(), localeDates::fromLongDate(locale, true, true, true, false, false));
    return localeDates::dateThenTime(date, calendarDay::timeOfDay(target, calendar, locale));
}

QString emptyListText()
{
    return QCoreApplication::translate(
        "kavori::ScheduleSlotSheet", "All open tasks are already scheduled. Add a quick task below.");
}

QString quickFieldPlaceholder()
{
    return QCoreApplication::translate("kavori::ScheduleSlotSheet", "Or create & schedule a new task\u2026");
}

std::optional<Scheduled> confirm(
    Workspace& workspace, const SheetState& state, Instant slotDate, AccountSession* session)
{
    const Instant start = targetDate(slotDate, state.minuteOffset);
    const qint64 minutes = std::max<qint64>(state.durationMinutes, 5);
    const QString typed = state.quickTaskTitle.trimmed();

    std::optional<FocusTask> task;
    if (!typed.isEmpty()) {
        task = workspace.addTask(typed, daykey::fromInstant(start), minutes, std::nullopt);
    } else if (state.selectedTaskID) {
        const auto& tasks = workspace.data().tasks;
        const auto it = std::find_if(
            tasks.begin(), tasks.end(), [&](const FocusTask& t) { return t.id == *state.selectedTaskID; });
        if (it != tasks.end())
            task = *it;
    }
    if (!task)
        return std::nullopt;

    TaskEdit edit;
    edit.estimatedMinutes = minutes;
    workspace.updateTask(task->id, edit);
    workspace.setTaskSchedule(task->id, start);

    Scheduled done { *task, start, std::nullopt };
    if (task->remoteID)
        done.calendar = CalendarRequest { *task->remoteID, cloudDate(start), minutes };
    if (done.calendar && session && !session->isSampleMode())
        sendCalendarBlock(QPointer(session), *done.calendar);
    return done;
}

} // namespace kavori::scheduleSlot
