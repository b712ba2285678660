// Task lists, task edits, steps, scheduling, reminders, page links and import.
#include "Workspace.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/DayKey.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/tasks/QuickTaskParser.h"
#include "core/workspace/TaskWrites.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace kavori {

using taskwrites::findQueuedCreate;
using taskwrites::findTask;
using taskwrites::modelPriority;
using taskwrites::newTaskWrite;

namespace {

// The project of tasks that name none: addTask, updateTask and importTasks fall back to it.
const QString inboxProject = QStringLiteral("Inbox");

// A create for a task this computer made: every field the service needs to make it.
PendingWrite createWriteFor(const FocusTask& task)
{
    PendingWrite w = newTaskWrite(PendingWriteKind::createTask, task);
    // A task still to be created has no service id and no earlier version to expect, so both are
    // cleared whatever newTaskWrite filled in.
    w.remoteTaskID.reset();
    w.expectedUpdatedAt.reset();
    w.title = task.title;
    w.note = task.note;
    w.priority = serverPriority(task.priority);
    w.completed = false;
    w.project = task.project;
    w.dueDate = task.dueDate;
    w.estimatedMinutes = task.estimatedMinutes;
    w.subtasks = task.subtasks;
    return w;
}

} // namespace

// --- lists ---------------------------------------------------------------------------------------

std::optional<QUuid> Workspace::firstOpenTodayTaskID(const std::vector<FocusTask>& tasks, const QString& today)
{
    // Takes the first match in list order, so among open tasks the one nearest the front wins.
    const auto open = std::find_if(tasks.begin(), tasks.end(), [&](const FocusTask& t) { return t.isOpenBy(today); });
    return open == tasks.end() ? std::nullopt : std::optional<QUuid>(open->id);
}

std::vector<FocusTask> Workspace::todayTasks() const
{
    const QString today = todayKey();
    std::vector<FocusTask> result;
    std::copy_if(m_data.tasks.begin(), m_data.tasks.end(), std::back_inserter(result),
        [&](const FocusTask& t) { return t.isDueBy(today); });
    return result;
}

// The complement of todayTasks: the same test negated, so for a given day a task falls in exactly
// one of the two lists. A change to one test must be made in the other.
std::vector<FocusTask> Workspace::laterTasks() const
{
    const QString today = todayKey();
    std::vector<FocusTask> result;
    std::copy_if(m_data.tasks.begin(), m_data.tasks.end(), std::back_inserter(result),
        [&](const FocusTask& t) { return !t.isDueBy(today); });
    return result;
}

std::vector<FocusTask> Workspace::overdueTasks() const
{
    const QString today = todayKey();
    std::vector<FocusTask> result;
    // Day keys are compared as text, which relies on their text order being date order. A task due
    // today is not overdue, nor is one without a date.
    std::copy_if(m_data.tasks.begin(), m_data.tasks.end(), std::back_inserter(result),
        [&](const FocusTask& t) { return !t.completed && t.dueDate && *t.dueDate < today; });
    return result;
}

// The selected task wins while it is in the list, even when completed or due later. An id that is
// no longer found falls through to the first open task for today, so a stale selection does no
// harm here.
std::optional<FocusTask> Workspace::activeTask() const
{
    if (m_activeTaskID) {
        if (const auto i = findTask(m_data.tasks, *m_activeTaskID))
            return m_data.tasks[*i];
    }
    // The id comes from the same unchanged list, so the second lookup finds it and can be
    // dereferenced directly.
    if (const auto id = firstOpenTodayTaskID(m_data.tasks, todayKey()))
        return m_data.tasks[*findTask(m_data.tasks, *id)];
    return std::nullopt;
}

// --- adding and editing -----------------------------------------------------------------------------

std::optional<FocusTask> Workspace::addTask(const QString& title, std::optional<QString> dueDate,
    std::optional<qint64> estimatedMinutes, std::optional<QString> project)
{
    const ParsedQuickTask parsed = QuickTaskParser::parse(title, m_clock.now(), DayCalendar());
    // The parser may take parts of the text as project, date or the like; when no title is left,
    // no task is made and nothing is queued.
    if (parsed.title.isEmpty())
        return std::nullopt;

    FocusTask task;
    task.id = newUuid();
    task.title = parsed.title;
    // For project, due date and estimate an argument beats what the title said, and a default
    // comes last: with estimatedMinutes 40 and 30 parsed from the title the task gets 40, with
    // neither it gets 25. Priority has no argument, so only the title can change it.
    task.project = project ? *project : parsed.project.value_or(inboxProject);
    task.priority = parsed.priority.value_or(QStringLiteral("Normal"));
    task.dueDate = dueDate ? *dueDate : parsed.dueDate.value_or(todayKey());
    task.estimatedMinutes = estimatedMinutes ? *estimatedMinutes : parsed.estimatedMinutes.value_or(25);
    task.completed = false;

    const PendingWrite create = createWriteFor(task);
    // The task and its create enter the snapshot in one edit, so neither is there without the
    // other.
    editData([&](WorkspaceSnapshot& d) {
        d.tasks.insert(d.tasks.begin(), task);
        d.pending.push_back(create);
    });
    // A new task becomes the active one only when none is selected; it does not take over a
    // selection.
    if (!m_activeTaskID)
        setActiveTaskID(task.id);
    persist();
    return task;
}

// Applies the fields that are set in edit to a copy of the task, then stores the copy and queues
// it. An unset field means unchanged, while an empty text clears the note or due date and sends
// the project back to the inbox.
void Workspace::updateTask(const QUuid& id, const TaskEdit& edit)
{
    const auto index = findTask(m_data.tasks, id);
    if (!index)
        return;

    FocusTask task = m_data.tasks[*index];
    if (edit.title) {
        const QString title = text::trimmed(*edit.title);
        // A title cannot be cleared: a blank one leaves the old title standing.
        if (!title.isEmpty())
            task.title = title;
    }
    if (edit.note) {
        if (edit.note->isEmpty())
            task.note.reset();
        else
            task.note = *edit.note;
    }
    if (edit.project)
        task.project = edit.project->isEmpty() ? inboxProject : *edit.project;
    if (edit.priority)
        task.priority = modelPriority(*edit.priority);
    if (edit.dueDate) {
        if (edit.dueDate->isEmpty())
            task.dueDate.reset();
        else
            task.dueDate = *edit.dueDate;
    }
    // Held within 5 to 240 minutes: 3 becomes 5 and 500 becomes 240.
    if (edit.estimatedMinutes)
        task.estimatedMinutes = numbers::clamped(*edit.estimatedMinutes, qint64(5), qint64(240));
    if (edit.recurrence) {
        // Only these two repeats are accepted; another text, the empty one included, is stored as
        // "none".
        const bool known = *edit.recurrence == QLatin1String("daily") || *edit.recurrence == QLatin1String("weekly");
        task.recurrence = known ? *edit.recurrence : QStringLiteral("none");
    }

    // The update carries the task's whole state, not just the edited fields. The reminder is not
    // among them, as it is kept locally.
    PendingWrite update = newTaskWrite(PendingWriteKind::updateTask, task);
    update.title = task.title;
    update.note = task.note;
    update.priority = serverPriority(task.priority);
    update.completed = task.completed;
    update.project = task.project;
    update.dueDate = task.dueDate;
    update.estimatedMinutes = task.estimatedMinutes;
    update.subtasks = task.subtasks;
    update.scheduledAt = task.scheduledAt;
    update.pageLink = task.pageLink;
    update.recurrence = task.recurrence;

    editData([&](WorkspaceSnapshot& d) {
        d.tasks[*index] = task;
        // A create the service has not seen yet should carry the task as it is now.
        if (!task.remoteID) {
            if (const auto c = findQueuedCreate(d.pending, task.id)) {
                PendingWrite& create = d.pending[*c];
                // completed is not copied to the create; the update queued below carries it.
                create.title = task.title;
                create.note = task.note;
                create.priority = serverPriority(task.priority);
                create.project = task.project;
                create.dueDate = task.dueDate;
                create.estimatedMinutes = task.estimatedMinutes;
                create.subtasks = task.subtasks;
                create.scheduledAt = task.scheduledAt;
                create.pageLink = task.pageLink;
                create.recurrence = task.recurrence;
            }
        }
        // Queued even when a create was amended, and behind it, so the queue's order stays create
        // first, then update.
        d.pending.push_back(update);
    });
    persist();
}

void Workspace::toggleTask(const QUuid& id)
{
    const auto index = findTask(m_data.tasks, id);
    if (!index)
        return;
    editData([&](WorkspaceSnapshot& d) {
        FocusTask& task = d.tasks[*index];
        // Flipped before the write is built, so that the write carries the new state.
        task.completed = !task.completed;
        PendingWrite update = newTaskWrite(PendingWriteKind::updateTask, task);
        update.title = task.title;
        update.completed = task.completed;
        d.pending.push_back(update);
    });
    persist();
}

// Removes the task with its queued creates and updates, and queues a delete only if the service
// knows the task. One made here and never sent thus leaves without the service hearing of it.
void Workspace::deleteTask(const QUuid& id)
{
    const auto index = findTask(m_data.tasks, id);
    if (!index)
        return;
    // Copied, since the erase below destroys the element that the later steps still need.
    const FocusTask task = m_data.tasks[*index];

    editData([&](WorkspaceSnapshot& d) {
        d.tasks.erase(d.tasks.begin() + qsizetype(*index));
        // Creates and updates of a deleted task have nothing left to say; deletes and focus
        // sessions that name it still do.
        std::erase_if(d.pending, [&](const PendingWrite& w) {
            if (w.kind != PendingWriteKind::createTask && w.kind != PendingWriteKind::updateTask)
                return false;
            // The remoteID test guards the comparison: two unset ids compare equal, so without it
            // deleting an unsent task would also drop the writes of other unsent tasks.
            return w.taskID == task.id || (task.remoteID && w.remoteTaskID == task.remoteID);
        });
        if (task.remoteID)
            d.pending.push_back(newTaskWrite(PendingWriteKind::deleteTask, task));
    });
    // Done after the edit, so the search for a successor runs on a list without the deleted task.
    // With no open task left the selection becomes unset.
    if (m_activeTaskID == task.id)
        setActiveTaskID(firstOpenTodayTaskID(m_data.tasks, todayKey()));
    persist();
}

// --- steps ---------------------------------------------------------------------------------------------

void Workspace::addSubtask(const QUuid& taskID, const QString& title)
{
    const QString trimmed = text::trimmed(title);
    if (trimmed.isEmpty())
        return;
    const auto index = findTask(m_data.tasks, taskID);
    if (!index)
        return;
    // A task without steps has the field unset, so the list starts empty.
    std::vector<FocusSubtask> steps = m_data.tasks[*index].subtasks.value_or(std::vector<FocusSubtask> {});
    steps.push_back(FocusSubtask { newUuidText(), trimmed, false });
    // The task is changed first and the write queued second, as two edits; the single persist()
    // after them covers both.
    editData([&](WorkspaceSnapshot& d) { d.tasks[*index].subtasks = steps; });
    queueSubtasksWrite(m_data.tasks[*index], steps);
    persist();
}

void Workspace::toggleSubtask(const QUuid& taskID, const QString& subtaskID)
{
    const auto index = findTask(m_data.tasks, taskID);
    if (!index || !m_data.tasks[*index].subtasks || m_data.tasks[*index].subtasks->empty())
        return;
    // Changed in a copy, because the snapshot is modified only through editData; the iterator
    // below points into this copy.
    std::vector<FocusSubtask> steps = *m_data.tasks[*index].subtasks;
    const auto step
        = std::find_if(steps.begin(), steps.end(), [&](const FocusSubtask& s) { return s.id == subtaskID; });
    // An unknown step ends the call before anything is edited or queued.
    if (step == steps.end())
        return;
    step->completed = !step->completed;
    editData([&](WorkspaceSnapshot& d) { d.tasks[*index].subtasks = steps; });
    queueSubtasksWrite(m_data.tasks[*index], steps);
    persist();
}

void Workspace::deleteSubtask(const QUuid& taskID, const QString& subtaskID)
{
    const auto index = findTask(m_data.tasks, taskID);
    if (!index || !m_data.tasks[*index].subtasks)
        return;
    std::vector<FocusSubtask> steps = *m_data.tasks[*index].subtasks;
    std::erase_if(steps, [&](const FocusSubtask& s) { return s.id == subtaskID; });
    editData([&](WorkspaceSnapshot& d) {
        // When the last step goes, the task's field is unset rather than left as an empty list.
        // The write below still gets the empty list, which is what clears the steps at the
        // service.
        if (steps.empty())
            d.tasks[*index].subtasks.reset();
        else
            d.tasks[*index].subtasks = steps;
    });
    queueSubtasksWrite(m_data.tasks[*index], steps);
    persist();
}

// Adds the titles behind the existing steps, leaving out blank ones and those a step already has,
// and queues the whole resulting list as one write.
void Workspace::appendSubtasks(const QUuid& id, const std::vector<QString>& titles)
{
    const auto index = findTask(m_data.tasks, id);
    if (!index)
        return;
    std::vector<FocusSubtask> steps = m_data.tasks[*index].subtasks.value_or(std::vector<FocusSubtask> {});
    // Compared as stored: a step saved with a trailing space is a different title.
    QSet<QString> known;
    for (const FocusSubtask& step : steps)
        known.insert(text::folded(step.title));
    for (const QString& title : titles) {
        const QString trimmed = text::trimmed(title);
        // The new title is trimmed before it is compared, so " Read " is skipped when a step
        // "Read" exists.
        if (trimmed.isEmpty() || known.contains(text::folded(trimmed)))
            continue;
        steps.push_back(FocusSubtask { newUuidText(), trimmed, false });
    }
    editData([&](WorkspaceSnapshot& d) { d.tasks[*index].subtasks = steps; });
    queueSubtasksWrite(m_data.tasks[*index], steps);
    persist();
}

// --- dates, schedule, reminder, page link -----------------------------------------------------------

void Workspace::moveOverdueToToday()
{
    // Read once, so all moved tasks get the same day even if midnight passes during the loop.
    const QString today = todayKey();
    editData([&](WorkspaceSnapshot& d) {
        for (FocusTask& task : d.tasks) {
            // The same condition as in overdueTasks, negated: what that list shows is what gets
            // moved.
            if (task.completed || !task.dueDate || !(*task.dueDate < today))
                continue;
            task.dueDate = today;
            PendingWrite update = newTaskWrite(PendingWriteKind::updateTask, task);
            // Only the due date is set on top of what newTaskWrite fills in; one such update is
            // queued for each moved task.
            update.dueDate = today;
            d.pending.push_back(update);
        }
    });
    persist();
}

void Workspace::scheduleTask(const QUuid& id, std::optional<Instant> at)
{
    setTaskSchedule(id, at);
}

// Setting a time also moves the due date to that time's day, so the two agree. Clearing the time
// leaves the due date where it was.
void Workspace::setTaskSchedule(const QUuid& id, std::optional<Instant> scheduledAt)
{
    const auto index = findTask(m_data.tasks, id);
    if (!index)
        return;
    editData([&](WorkspaceSnapshot& d) {
        FocusTask& task = d.tasks[*index];
        task.scheduledAt = scheduledAt;
        if (scheduledAt)
            task.dueDate = daykey::fromInstant(*scheduledAt);
        if (!task.remoteID) {
            if (const auto c = findQueuedCreate(d.pending, task.id)) {
                // Both fields go to the waiting create, since scheduling may have changed the due
                // date too.
                d.pending[*c].dueDate = task.dueDate;
                d.pending[*c].scheduledAt = task.scheduledAt;
            }
        }
        PendingWrite update = newTaskWrite(PendingWriteKind::updateTask, task);
        update.dueDate = task.dueDate;
        update.scheduledAt = scheduledAt;
        d.pending.push_back(update);
    });
    persist();
}

void Workspace::setTaskReminder(const QUuid& id, std::optional<Instant> reminderAt)
{
    const auto index = findTask(m_data.tasks, id);
    if (!index)
        return;
    // Changes the local task alone: no write is queued, so a reminder is not sent to the service
    // from here.
    editData([&](WorkspaceSnapshot& d) { d.tasks[*index].reminderAt = reminderAt; });
    persist();
}

// An unset link removes the present one. The change goes to the task, to its create if that still
// waits, and to a new update.
void Workspace::setTaskPageLink(const QUuid& id, std::optional<TaskPageLink> link)
{
    const auto index = findTask(m_data.tasks, id);
    if (!index)
        return;
    editData([&](WorkspaceSnapshot& d) {
        FocusTask& task = d.tasks[*index];
        task.pageLink = link;
        if (!task.remoteID) {
            if (const auto c = findQueuedCreate(d.pending, task.id))
                d.pending[*c].pageLink = link;
        }
        PendingWrite update = newTaskWrite(PendingWriteKind::updateTask, task);
        update.pageLink = link;
        d.pending.push_back(update);
    });
    persist();
}

// --- suggestion, selection, import ----------------------------------------------------------------

SessionSuggestion Workspace::suggestNextSession() const
{
    // Asked on every change while Focus shows: today's tasks are read in place, not copied.
    const QString todayKey = this->todayKey();
    auto suggestion = [](const FocusTask& task, const QString& reason) {
        // The suggested round is held within 15 to 50 minutes: an estimate of 5 gives 15, one of
        // 240 gives 50, and a task without an estimate gives 25.
        const qint64 minutes
            = task.estimatedMinutes ? numbers::clamped(*task.estimatedMinutes, qint64(15), qint64(50)) : 25;
        return SessionSuggestion { minutes, task, reason };
    };
    // Two passes are needed: a high-priority task far down the list must beat an ordinary one near
    // the front, which a single pass would return first.
    for (const FocusTask& task : m_data.tasks) {
        if (task.isOpenBy(todayKey) && task.priority == QLatin1String("High"))
            return suggestion(task, QCoreApplication::translate("kavori::Workspace", "High priority for today"));
    }
    for (const FocusTask& task : m_data.tasks) {
        if (task.isOpenBy(todayKey))
            return suggestion(
                task, QCoreApplication::translate("kavori::Workspace", "Next open task on your Today list"));
    }
    return SessionSuggestion { 25, std::nullopt,
        QCoreApplication::translate("kavori::Workspace", "Standard 25-minute focus round") };
}

void Workspace::selectTask(const QUuid& id)
{
    // The id is not checked against the list; activeTask() falls back by itself when it finds no
    // such task.
    setActiveTaskID(id);
}

// Builds the tasks and their creates first and edits the snapshot once at the end. Returns how
// many tasks were made, which is less than the number of drafts when duplicates or blank titles
// are skipped.
qint64 Workspace::importTasks(const std::vector<ImportedTaskDraft>& drafts)
{
    std::vector<FocusTask> built;
    std::vector<PendingWrite> creates;
    for (const ImportedTaskDraft& draft : drafts) {
        if (draft.isDuplicate)
            continue;
        const QString title = text::trimmed(draft.title);
        if (title.isEmpty())
            continue;
        FocusTask task;
        task.id = newUuid();
        // Cut to 200 characters, and the project below to 80, rather than refusing the draft.
        task.title = text::prefixCharacters(title, 200);
        const QString project = text::trimmed(draft.project);
        task.project = project.isEmpty() ? inboxProject : text::prefixCharacters(project, 80);
        task.priority = modelPriority(draft.priority);
        if (draft.note && !draft.note->isEmpty())
            task.note = draft.note;
        // A draft without a date stays undated, unlike in addTask, where today is the default.
        task.dueDate = draft.dueDate;
        // The lower limit is 1 here, not the 5 of updateTask: 0 becomes 1, 3 stays 3 and 300
        // becomes 240.
        if (draft.estimatedMinutes)
            task.estimatedMinutes = numbers::clamped(*draft.estimatedMinutes, qint64(1), qint64(240));
        if (!draft.subtasks.empty())
            task.subtasks = draft.subtasks;
        task.completed = false;
        // Must come before the move below, which empties task.
        creates.push_back(createWriteFor(task));
        built.push_back(std::move(task));
    }
    // With nothing to import the snapshot is not touched and nothing is saved.
    if (built.empty())
        return 0;
    editData([&](WorkspaceSnapshot& d) {
        // Inserted as a block, so the drafts keep their order ahead of the older tasks: A and B
        // before an existing C give A, B, C.
        d.tasks.insert(d.tasks.begin(), built.begin(), built.end());
        d.pending.insert(d.pending.end(), creates.begin(), creates.end());
    });
    if (!m_activeTaskID)
        setActiveTaskID(built.front().id);
    persist();
    return qint64(built.size());
}

} // namespace kavori
