#pragma once

#include "kit/Clock.h"

#include <QHash>
#include <QObject>
#include <QUuid>
#include <optional>

namespace kavori {

class TaskNotifier;
class Workspace;

// Keeps the task reminders that have not arrived yet and shows each once at its second through
// the notifier, while the application runs. Rebuilt at start from the open tasks' future
// reminders. A reminder is withdrawn when it is cleared or replaced, and also when its task is
// deleted or completed, so no reminder arrives for a task that is gone or done.
//
// With a ledger file the scheduler remembers up to which instant reminders were handled; a
// reminder of an open task that fell due after that while the application was not running is
// shown once at the next start, marked as late, instead of being dropped. The first start with
// no ledger shows nothing late.
class TaskReminderScheduler final : public QObject {
    Q_OBJECT
public:
    // ledgerPath: where the handled-until instant is kept; none, and no late reminders, when empty.
    TaskReminderScheduler(
        Workspace& workspace, TaskNotifier& notifier, QString ledgerPath = {}, QObject* parent = nullptr);
    ~TaskReminderScheduler() override;

    // Replaces the task's pending reminder; an instant that has passed schedules nothing.
    void schedule(const QUuid& taskID, Instant at, const QString& body);
    void withdraw(const QUuid& taskID);
    // Schedules the future reminders of the open tasks (body: the task's title) and shows the
    // ones missed since the ledger's instant as late.
    void rebuild();

    // Kavori/task-reminders.json in the user's data folder.
    static QString defaultLedgerPath();

    struct Pending {
        Instant at;
        QString body;
    };
    const QHash<QUuid, Pending>& pending() const { return m_pending; }

private:
    void arm(const QUuid& taskID);
    void check(const QUuid& taskID);
    void dropGoneTasks();
    void markHandled(Instant until);

    Workspace& m_workspace;
    // Held apart from the workspace: the scheduler may outlive the workspace's own members when
    // it is the workspace's child.
    Clock& m_clock;
    TaskNotifier& m_notifier;
    QHash<QUuid, Pending> m_pending;
    QHash<QUuid, Clock::TimerId> m_timers;
    QString m_ledgerPath;
    std::optional<Instant> m_handledUntil;
};

} // namespace kavori
