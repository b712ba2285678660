#pragma once

#include "core/cloud/CloudUser.h"
#include "core/kit/Instant.h"
#include "core/notes/Notebook.h"
#include "core/tasks/Exam.h"
#include "core/tasks/WeeklyReviewSummary.h"
#include "core/workspace/FocusTask.h"
#include "core/workspace/TodayCardKind.h"

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace kavori {

class Workspace;

// One subject of the Today subjects card: open tasks and the days to its nearest exam.
struct SubjectSummary {
    QString name;
    qint64 openCount = 0;
    std::optional<qint64> nextExamDays;
    bool operator==(const SubjectSummary&) const = default;
};

// What a Today task row shows of a task: copied cheaply (texts are shared), so the lists can
// be rebuilt on every change however long they are.
struct TaskRow {
    QUuid id;
    QString title;
    QString project;
    bool completed = false;
    std::optional<qint64> estimatedMinutes;
    bool operator==(const TaskRow&) const = default;
};

// What the Today screen derives from the workspace, as plain functions so tests read them without
// painting. Everything is recomputed on each refresh; nothing here keeps a copy.
namespace today {

// The width from which the page puts the card rail beside the task column.
inline constexpr int wideBreakpoint = 860;
inline bool isWide(int width)
{
    return width >= wideBreakpoint;
}

// The first word of the user's name (split at spaces only); empty without a user or a name.
QString firstName(const std::optional<CloudUser>& user);
// "Sunday, 13 December", with " · 4-day streak" when the streak is 1 or more.
QString dateKicker(Instant now, qint64 streakDays, const QLocale& locale = QLocale());

// The three lists of the task column in stored order, by the workspace's rule for its Today and
// later lists (no due day, or a due day not after today's key, is Today).
struct TaskLists {
    std::vector<TaskRow> open;
    std::vector<TaskRow> done;
    std::vector<TaskRow> later;
};
TaskLists taskLists(const std::vector<FocusTask>& tasks, const QString& todayKey);

std::vector<FocusTask> openToday(const Workspace& workspace);
std::vector<FocusTask> doneToday(const Workspace& workspace);
// The next three open tasks of the later list by due day (stable; no day sorts last).
std::vector<FocusTask> upcomingTasks(const std::vector<FocusTask>& laterTasks);
// The notebook changed last; the earlier in the list on a tie; none without notebooks.
const Notebook* mostRecentNotebook(const std::vector<Notebook>& notebooks);
// The five subjects with the most open tasks (then by name), exam-only subjects with 0 open.
std::vector<SubjectSummary> topSubjects(const std::vector<FocusTask>& tasks, const std::vector<Exam>& exams,
    Instant now, const QLocale& locale = QLocale());

// The narrow layout: up next above the task column only when it leads the rail.
struct NarrowRail {
    bool upNextAbove = false;
    std::vector<TodayCardKind> below;
};
NarrowRail narrowRail(const std::vector<TodayCardKind>& ordered);

// --- the week card ----------------------------------------------------------------------------
qint64 weekGoal(qint64 storedGoalMinutes);
double weekProgress(qint64 totalMinutes, qint64 goalMinutes);
// Width of the progress fill: at least 8 points whenever there is any progress.
double progressFillWidth(double fraction, double barWidth);
qint64 barScale(const std::vector<qint64>& minutes);
double barHeight(qint64 minutes, qint64 scale);

// --- labels -----------------------------------------------------------------------------------
// Exam countdown card: "Today", "Tomorrow", "In 12d".
QString examDayText(qint64 days);
// Subjects card: "Exam today", "Exam 3d".
QString subjectExamText(qint64 days);
// "1 page", "0 pages", "12 pages".
QString pageCountText(qint64 pages);
// Weekly review header: "Best: Tue · 45m", none without a best day.
std::optional<QString> bestDayText(const WeeklyReviewSummary& summary);
// Minutes shown for the up-next task: its estimate, else the focus length.
qint64 upNextMinutes(const FocusTask& task, qint64 focusMinutes);
// The subject line after a task, empty for the default "Inbox".
QString subjectSuffix(const QString& project);
// The line under a task's title: lead ("25 min", a due date) and the subject line, one space
// apart, as one text ("25 min · History"); the lead alone for "Inbox", the subject alone without
// a lead.
QString metaLine(const QString& lead, const QString& project);

} // namespace today
} // namespace kavori
