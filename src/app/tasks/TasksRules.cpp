/*
 * Decides which tasks each tab of the Tasks screen lists and where a keyboard step lands, and
 * builds the texts, reminder times and page-link data the screen shows. The functions keep no
 * state between calls: they take the workspace, a snapshot or plain values and return new values,
 * so the caller has to store or apply the result. Time enters as an Instant or a day key, which
 * makes the date rules repeatable. TasksView::refresh() and filteredTasks() both go through
 * listsTask(), so the rows painted and the rows the arrow keys walk follow one rule.
 */
#include "TasksRules.h"

#include "core/kit/DayKey.h"
#include "core/kit/Digits.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <array>

namespace kavori::tasksRules {

const std::vector<TasksFilter>& allFilters()
{
    // An entry's place here is its tab's index: TasksView builds the pills in this order and maps
    // a clicked index back through this list. Its click handler clamps to 0–7, so a change in
    // length has to be matched there.
    static const std::vector<TasksFilter> all { TasksFilter::today, TasksFilter::later, TasksFilter::completed,
        TasksFilter::calendar, TasksFilter::weeklyReview, TasksFilter::habits, TasksFilter::subjects,
        TasksFilter::brainDump };
    return all;
}

QString filterTitle(TasksFilter filter)
{
    // Without a default case the compiler can warn when a new filter has no title.
    switch (filter) {
    case TasksFilter::today:
        return QCoreApplication::translate("kavori::TasksView", "Today");
    case TasksFilter::later:
        return QCoreApplication::translate("kavori::TasksView", "Later");
    case TasksFilter::completed:
        return QCoreApplication::translate("kavori::TasksView", "Done");
    case TasksFilter::calendar:
        return QCoreApplication::translate("kavori::TasksView", "Calendar");
    case TasksFilter::weeklyReview:
        return QCoreApplication::translate("kavori::TasksView", "Review");
    case TasksFilter::habits:
        return QCoreApplication::translate("kavori::TasksView", "Habits");
    case TasksFilter::subjects:
        return QCoreApplication::translate("kavori::TasksView", "Subjects");
    case TasksFilter::brainDump:
        return QCoreApplication::translate("kavori::TasksView", "Brain dump");
    }
    return {};
}

std::optional<TasksFilter> filterFromTitle(QStringView text)
{
    // The titles compared are the translated ones, so the text must be in the language now in use.
    // If two tabs were translated alike, the earlier one would win.
    for (TasksFilter f : allFilters()) {
        if (filterTitle(f) == text)
            return f;
    }
    return std::nullopt;
}

bool isListFilter(TasksFilter filter)
{
    return filter == TasksFilter::today || filter == TasksFilter::later || filter == TasksFilter::completed;
}

bool listsTask(TasksFilter filter, const FocusTask& t, const QString& todayKey)
{
    // Day keys are compared as text, which relies on their text order being date order. A task due
    // today is not later, and neither is an undated one, so both stay under Today.
    const bool later = t.dueDate && *t.dueDate > todayKey;
    switch (filter) {
    case TasksFilter::today:
        return !t.completed && !later;
    case TasksFilter::later:
        return !t.completed && later;
    case TasksFilter::completed:
        return t.completed;
    default:
        return false;
    }
}

std::vector<FocusTask> filteredTasks(const Workspace& workspace, TasksFilter filter)
{
    std::vector<FocusTask> out;
    // Read once before the loop, so one day decides for the whole list even if midnight passes
    // meanwhile.
    const QString today = workspace.todayKey();
    for (const FocusTask& t : workspace.data().tasks) {
        if (listsTask(filter, t, today))
            out.push_back(t);
    }
    return out;
}

QStringList subjects(const WorkspaceSnapshot& data)
{
    QStringList names;
    for (const FocusTask& t : data.tasks) {
        if (!t.project.isEmpty())
            names << t.project;
    }
    for (const Exam& e : data.exams) {
        if (!e.subject.isEmpty())
            names << e.subject;
    }
    // Plain character-code order: capitals before small letters, no locale.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    // unique() drops only neighbouring duplicates, so the sort has to come first. Names differing
    // in case, such as "Math" and "math", both remain.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<FocusTask> taskWithID(const WorkspaceSnapshot& data, const std::optional<QUuid>& id)
{
    if (!id)
        return std::nullopt;
    for (const FocusTask& t : data.tasks) {
        if (t.id == *id)
            return t;
    }
    return std::nullopt;
}

namespace {

// No selection and a selection outside the list give the same empty result, which moveSelection()
// relies on to treat them alike.
std::optional<qsizetype> indexOf(const std::vector<FocusTask>& list, const std::optional<QUuid>& id)
{
    if (!id)
        return std::nullopt;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == *id)
            return qsizetype(i);
    }
    return std::nullopt;
}

} // namespace

ListKeyResult moveSelection(const std::vector<FocusTask>& list, const std::optional<QUuid>& selected, int delta)
{
    if (list.empty())
        return {};
    // Signed on purpose: Up from row 0 gives −1, which clamps to 0, where an unsigned value would
    // wrap. With three rows, Down from row 2 gives 3 and clamps back to 2.
    const qsizetype last = qsizetype(list.size()) - 1;
    if (const std::optional<qsizetype> i = indexOf(list, selected))
        return { true, list[size_t(std::clamp<qsizetype>(*i + delta, 0, last))].id };
    return { true, delta < 1 ? list.back().id : list.front().id };
}

ListKeyResult returnKey(const std::vector<FocusTask>& list, const std::optional<QUuid>& selected)
{
    // An empty list leaves the key unhandled, and the view's event filter then lets it pass on.
    if (list.empty())
        return {};
    // Only the presence of a selection counts, not whether it is in the list. With one, the key is
    // handled but select stays empty, so the view keeps its selection.
    if (!selected)
        return { true, list.front().id };
    return { true, std::nullopt };
}

QString deleteButtonText(const FocusTask& task)
{
    return QCoreApplication::translate("kavori::TasksView", "Delete \"%1\"").arg(task.title);
}

std::vector<FocusTask> openTasksOfSubject(const WorkspaceSnapshot& data, const QString& subject)
{
    std::vector<FocusTask> out;
    for (const FocusTask& t : data.tasks) {
        // The subject must match exactly, case included, while examsOfSubject() ignores case.
        if (!t.completed && t.project == subject)
            out.push_back(t);
    }
    return out;
}

std::vector<Exam> examsOfSubject(const WorkspaceSnapshot& data, const QString& subject)
{
    std::vector<Exam> out;
    for (const Exam& e : data.exams) {
        if (e.subject.compare(subject, Qt::CaseInsensitive) == 0)
            out.push_back(e);
    }
    return out;
}

QString countdownLabel(std::optional<qint64> days, const QString& dateKey)
{
    if (!days)
        return dateKey;
    if (*days == 0)
        return QCoreApplication::translate("kavori::TasksView", "Today");
    // Counts of days in the language's plural, as the other exam countdowns ("خلال ٥ أيام").
    if (*days > 0)
        return QCoreApplication::translate("kavori::TasksView", "%nd", nullptr, int(*days));
    // The count is negative here and is turned positive for the plural: −2 reads "2d ago".
    return QCoreApplication::translate("kavori::TasksView", "%nd ago", nullptr, int(-*days));
}

bool countdownInAccent(std::optional<qint64> days)
{
    // An unknown count and exams already past get no accent.
    return days && *days >= 0 && *days <= 3;
}

DueKeys dueKeys(Instant now)
{
    const QDate today = daykey::localDate(now);
    // Calendar days are added rather than seconds, so a 23- or 25-hour day cannot shift a key.
    return { daykey::fromDate(today), daykey::fromDate(today.addDays(1)), daykey::fromDate(today.addDays(7)) };
}

Instant reminderInstant(ReminderPreset preset, Instant now)
{
    // The first two presets are elapsed time from now; the last is a wall-clock time and is worked
    // out below.
    switch (preset) {
    case ReminderPreset::in30Minutes:
        return now.addingSeconds(1800);
    case ReminderPreset::in1Hour:
        return now.addingSeconds(3600);
    case ReminderPreset::tomorrowAt9:
        break;
    }
    const QDate tomorrow = daykey::localDate(now).addDays(1);
    // Where 09:00 does not exist that day (a clock change), the next minute that does.
    for (int minutes = 0; minutes <= 180; ++minutes) {
        // A candidate that is invalid, or that Qt resolves to a time before nine, is passed over
        // for the next minute.
        const QDateTime at(tomorrow, QTime(9, 0).addSecs(60 * minutes));
        if (at.isValid() && at.time() >= QTime(9, 0))
            return Instant::fromDateTime(at);
    }
    // Reached only when no minute from 09:00 to 12:00 was accepted; 24 hours from now stands in.
    return now.addingSeconds(86400);
}

QString formattedReminder(const std::optional<Instant>& at, Instant now, const QLocale& locale)
{
    if (!at)
        return QCoreApplication::translate("kavori::TasksView", "No reminder");
    const QDateTime local = at->toDateTime().toLocalTime();
    // The locale's short time without seconds (the C locale's short form carries them).
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Cuts the seconds out of the pattern, so "HH:mm:ss" becomes "HH:mm".
    format.remove(QStringLiteral(":ss")).remove(QStringLiteral(".ss"));
    const QString time = locale.toString(local.time(), format);
    const QDate today = daykey::localDate(now);
    // Local dates decide, not hours elapsed: at 23:50 a reminder twenty minutes ahead already
    // reads as tomorrow. Past days take the month form below.
    if (local.date() == today)
        return QCoreApplication::translate("kavori::TasksView", "Today, %1").arg(time);
    if (local.date() == today.addDays(1))
        return QCoreApplication::translate("kavori::TasksView", "Tomorrow, %1").arg(time);
    return QCoreApplication::translate("kavori::TasksView", "%1 %2, %3")
        .arg(locale.monthName(local.date().month(), QLocale::ShortFormat))
        .arg(text::shownNumber(local.date().day()))
        .arg(time);
}

QString reminderBody(const QString& titleField, const QString& storedTitle)
{
    // Trimming only tests for blankness; the field itself is returned with its spaces.
    return text::trimmed(titleField).isEmpty() ? storedTitle : titleField;
}

QString reminderIdentifier(const QUuid& taskID)
{
    // Built from the id alone, so renaming a task leaves its identifier unchanged.
    return QStringLiteral("kavori-task-reminder-") + uuidText(taskID);
}

std::optional<QString> suggestionTitle(const QString& workingTitle, const QString& storedTitle)
{
    // Unlike reminderBody(), the trimmed text itself is returned.
    QString t = text::trimmed(workingTitle);
    if (t.isEmpty())
        t = text::trimmed(storedTitle);
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

QString pageLabel(const Notebook* notebook, qint64 position)
{
    // A null notebook or a position outside its pages falls through to the number: position 4
    // reads "Page 5".
    if (notebook && position >= 0 && position < qint64(notebook->pages.size())) {
        const std::optional<QString>& title = notebook->pages[size_t(position)].title;
        if (title && !title->isEmpty())
            return *title;
    }
    return QCoreApplication::translate("kavori::TasksView", "Page %1").arg(text::shownNumber(position + 1));
}

PageLinkMenu pageLinkMenu(const std::vector<Notebook>& notebooks, bool hasLink)
{
    PageLinkMenu menu;
    for (const Notebook& nb : notebooks) {
        // A notebook without pages also counts as a submenu, with an empty list. A single page is
        // still listed below, so the plain item has its target.
        PageLinkMenuEntry entry { nb.title, nb.id, nb.pages.size() != 1, {} };
        for (size_t i = 0; i < nb.pages.size(); ++i)
            entry.pages.push_back({ pageLabel(&nb, qint64(i)), nb.pages[i].id, qint64(i) });
        menu.entries.push_back(std::move(entry));
    }
    menu.unlink = hasLink;
    return menu;
}

PageLinkCard pageLinkCard(const std::vector<Notebook>& notebooks, const TaskPageLink& link)
{
    const auto it
        = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& nb) { return nb.id == link.noteId; });
    // When no notebook has the linked id, the null pointer leads to the generic line and a
    // numbered page: page 2 gives "Linked notebook" and "Page 3".
    const Notebook* notebook = it == notebooks.end() ? nullptr : &*it;
    return { notebook ? notebook->title : QCoreApplication::translate("kavori::TasksView", "Linked notebook"),
        pageLabel(notebook, link.page) };
}

} // namespace kavori::tasksRules
