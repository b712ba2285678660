#include "TaskReminderScheduler.h"

#include "TaskNotifier.h"
#include "TasksRules.h"
#include "workspace/Workspace.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {

// Timers wake at least this often to compare with the wall clock: a timer does not count the
// time the computer sleeps, the wall clock does.
constexpr qint64 longestWaitMs = 60'000;

} // namespace

TaskReminderScheduler::TaskReminderScheduler(Workspace& workspace, TaskNotifier& notifier, QObject* parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_clock(workspace.clock())
    , m_notifier(notifier)
{
    connect(&workspace, &Workspace::dataChanged, this, &TaskReminderScheduler::dropGoneTasks);
}

TaskReminderScheduler::~TaskReminderScheduler()
{
    for (Clock::TimerId id : std::as_const(m_timers))
        m_clock.cancel(id);
}

void TaskReminderScheduler::schedule(const QUuid& taskID, Instant at, const QString& body)
{
    withdraw(taskID);
    if (at <= m_clock.now())
        return;
    m_pending.insert(taskID, { at, body });
    arm(taskID);
}

void TaskReminderScheduler::withdraw(const QUuid& taskID)
{
    m_pending.remove(taskID);
    if (const auto it = m_timers.find(taskID); it != m_timers.end()) {
        m_clock.cancel(*it);
        m_timers.erase(it);
    }
}

void TaskReminderScheduler::rebuild()
{
    for (const FocusTask& t : m_workspace.data().tasks) {
        if (!t.completed && t.reminderAt)
            schedule(t.id, *t.reminderAt, t.title);
    }
}

void TaskReminderScheduler::arm(const QUuid& taskID)
{
    const double seconds = m_pending.value(taskID).at.seconds - m_clock.now().seconds;
    const qint64 waitMs = std::clamp<qint64>(qint64(std::ceil(seconds * 1000)), 0, longestWaitMs);
    m_timers.insert(taskID,
        m_clock.schedule(std::chrono::milliseconds(waitMs), this, [this, taskID] { check(taskID); }));
}

void TaskReminderScheduler::check(const QUuid& taskID)
{
    m_timers.remove(taskID);
    const auto it = m_pending.find(taskID);
    if (it == m_pending.end())
        return;
    if (m_clock.now() < it->at) {
        arm(taskID);
        return;
    }
    const QString body = it->body;
    m_pending.erase(it);
    m_notifier.show(tasksRules::reminderIdentifier(taskID),
        QCoreApplication::translate("TaskInspectorView", "Task reminder"), body);
}

void TaskReminderScheduler::dropGoneTasks()
{
    if (m_pending.isEmpty())
        return;
    QSet<QUuid> open;
    for (const FocusTask& t : m_workspace.data().tasks) {
        if (!t.completed)
            open.insert(t.id);
    }
    const QList<QUuid> ids = m_pending.keys();
    for (const QUuid& id : ids) {
        if (!open.contains(id))
            withdraw(id);
    }
}

} // namespace kavori
