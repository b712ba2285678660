#pragma once

#include "core/kit/Instant.h"
#include "core/notes/Notebook.h"
#include "core/workspace/FocusTask.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

class Workspace;

// The Tasks screen's tabs in the order they are shown; the title is the tab's label.
enum class TasksFilter { today, later, completed, calendar, weeklyReview, habits, subjects, brainDump };

// The Tasks screen's rules, free of widgets so they are tested without painting.
namespace tasksRules {

const std::vector<TasksFilter>& allFilters();
QString filterTitle(TasksFilter filter);
// The tab whose title is exactly text; none for any other text.
std::optional<TasksFilter> filterFromTitle(QStringView text);
bool isListFilter(TasksFilter filter);

// The tasks a list tab shows, in stored order: open ones due today or earlier (or undated), open
// ones due later, or every completed task; nothing on a tool tab.
std::vector<FocusTask> filteredTasks(const Workspace& workspace, TasksFilter filter);
// Whether a list tab shows the task, today's day key given.
bool listsTask(TasksFilter filter, const FocusTask& task, const QString& todayKey);
// Distinct non-empty subjects of all tasks and exams, exact text, sorted by character code.
QStringList subjects(const WorkspaceSnapshot& data);
// The first task with the id, among all tasks; none when there is no such task.
std::optional<FocusTask> taskWithID(const WorkspaceSnapshot& data, const std::optional<QUuid>& id);

// A keyboard step of the list: whether the key was used and the task to select then.
struct ListKeyResult {
    bool handled = false;
    std::optional<QUuid> select;
};
// Up (−1) or Down (+1): clamped at the ends; from no selection (or one not in the list) Up goes
// to the last row and Down to the first.
ListKeyResult moveSelection(const std::vector<FocusTask>& list, const std::optional<QUuid>& selected, int delta);
// Return: selects the first row when nothing is selected; the caller then focuses the title.
ListKeyResult returnKey(const std::vector<FocusTask>& list, const std::optional<QUuid>& selected);
// "Delete " and the title in straight double quotes: the confirmation's destructive button.
QString deleteButtonText(const FocusTask& task);

// --- subjects and exams -----------------------------------------------------------------------

std::vector<FocusTask> openTasksOfSubject(const WorkspaceSnapshot& data, const QString& subject);
// Exams whose subject equals the subject ignoring case, in stored order.
std::vector<Exam> examsOfSubject(const WorkspaceSnapshot& data, const QString& subject);
// "Today", "5d", "2d ago", or the stored date text when the day count is unknown.
QString countdownLabel(std::optional<qint64> days, const QString& dateKey);
// The accent marks exams 0 to 3 days away.
bool countdownInAccent(std::optional<qint64> days);

// --- due date ---------------------------------------------------------------------------------

struct DueKeys {
    QString today;
    QString tomorrow;
    QString nextWeek;
};
// Today's key and the keys one and seven calendar days after now, in local time.
DueKeys dueKeys(Instant now);

// --- reminders --------------------------------------------------------------------------------

enum class ReminderPreset { in30Minutes, in1Hour, tomorrowAt9 };
Instant reminderInstant(ReminderPreset preset, Instant now);
// "No reminder", "Today, 14:40", "Tomorrow, 09:00" or the month, day and time in the locale.
QString formattedReminder(const std::optional<Instant>& at, Instant now, const QLocale& locale = QLocale());
// The notification body: the title field as typed unless blank, else the stored title.
QString reminderBody(const QString& titleField, const QString& storedTitle);
// "kavori-task-reminder-" and the task id in upper-case hexadecimal with hyphens.
QString reminderIdentifier(const QUuid& taskID);

// --- steps ------------------------------------------------------------------------------------

// The title a step suggestion sends: the trimmed working title, else the stored title trimmed;
// none when both are blank.
std::optional<QString> suggestionTitle(const QString& workingTitle, const QString& storedTitle);

// --- notebook page link -----------------------------------------------------------------------

// A page's title when present and not empty, else "Page " and its position plus one.
QString pageLabel(const Notebook* notebook, qint64 position);
struct PageLinkMenuEntry {
    QString title; // the notebook's title, shown as plain text
    QString notebookID;
    bool submenu = false; // a notebook with exactly one page is a plain item
    struct Page {
        QString label;
        QString pageID;
        qint64 position = 0;
    };
    std::vector<Page> pages;
};
struct PageLinkMenu {
    std::vector<PageLinkMenuEntry> entries;
    bool unlink = false; // a divider and "Unlink page" end the menu
};
PageLinkMenu pageLinkMenu(const std::vector<Notebook>& notebooks, bool hasLink);
struct PageLinkCard {
    QString notebookLine;
    QString pageLine;
};
PageLinkCard pageLinkCard(const std::vector<Notebook>& notebooks, const TaskPageLink& link);

} // namespace tasksRules
} // namespace kavori
