#pragma once

#include "core/kit/Instant.h"
#include "core/tasks/DayCalendar.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QLocale>
#include <QString>
#include <vector>

// The focus figures the user sees, computed on every read from the saved focus records and the
// figures last pulled from the service. Where both know a day, the larger value wins; the two
// are never added.
namespace kavori {

// One day of a seven-day window.
struct WeekDayMinutes {
    QString label; // abbreviated weekday name in the user's language
    QString dateKey;
    qint64 minutes = 0;
    bool isToday = false;

    bool operator==(const WeekDayMinutes&) const = default;
};

// One day of a calendar month.
struct MonthDayMinutes {
    qint64 day = 0; // day of the month, from 1
    QString dateKey;
    qint64 minutes = 0;
    bool isToday = false;

    bool operator==(const MonthDayMinutes&) const = default;
};

struct SubjectMinutes {
    QString subject;
    qint64 minutes = 0;

    bool operator==(const SubjectMinutes&) const = default;
};

// Minutes of today's finished (not abandoned) rounds: their seconds summed, then whole minutes.
qint64 localTodayMinutes(const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar = DayCalendar());
// Today's minutes, the local figure or the service's figure for today, whichever is larger.
qint64 todayFocusMinutes(const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar = DayCalendar());
// The service's streak when it has sent one; else 1 when there was focus today, otherwise 0.
qint64 streakDays(const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar = DayCalendar());
// 0–100: up to 70 for reaching the weekly goal, up to 30 for a streak of seven days.
qint64 focusScore(const WorkspaceSnapshot& snapshot, Instant now, const DayCalendar& calendar = DayCalendar());
// The seven days ending today (offset 0) or 7 × offset days from today, oldest first. Every
// round counts, abandoned ones too, each at least one minute.
std::vector<WeekDayMinutes> weekDaysMinutes(const WorkspaceSnapshot& snapshot, qint64 weekOffset, Instant now,
    const DayCalendar& calendar = DayCalendar(), const QLocale& locale = QLocale());
// Every day of the current month (offset 0) or of a month before or after it.
std::vector<MonthDayMinutes> monthDaysMinutes(
    const WorkspaceSnapshot& snapshot, qint64 monthOffset, Instant now, const DayCalendar& calendar = DayCalendar());
// Minutes per subject over the last `days` days (a rolling window from the same clock time),
// largest first. A round's subject is that of the task whose title matches its label.
std::vector<SubjectMinutes> focusMinutesBySubject(
    const WorkspaceSnapshot& snapshot, qint64 days, Instant now, const DayCalendar& calendar = DayCalendar());

} // namespace kavori
