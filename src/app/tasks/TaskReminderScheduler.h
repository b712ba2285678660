#pragma once

#include "core/kit/Clock.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <optional>

namespace kavori {

class ReminderDelivery;
class Workspace;

// Keeps the task reminders that have not arrived yet and has each shown once at its second, through
// the reminders' one way to the desktop. Rebuilt at start from the open tasks' future reminders. A reminder is
// withdrawn when it is cleared or replaced, and also when its task is deleted or completed, so no reminder arrives for
// a task that is gone or done.
//
// With a ledger file the scheduler remembers up to which instant reminders were handled; a
// reminder of an open task that fell due after that while the application was not running is
// shown once at the next start, marked as late, instead of being dropped. The first start with
// no ledger shows nothing late.
//
// With the desktop's schedule (systemd timers) each reminder is also handed to it, and the
// desktop shows it, whether or not Kavori runs then; this process then shows none itself. Its
// one-shot timer goes when the reminder is withdrawn for any of the reasons above, and at start
// the timers of tasks that are gone, done or changed are removed. A reminder the schedule cannot
// take arrives from this process, as without it; unless the schedule holds an earlier one of the
// task, which then stays the task's one reminder (replacing it is refused), at start too.
class TaskReminderScheduler final : public QObject {
    Q_OBJECT
public:
    // ledgerPath: where the handled-until instant is kept; none, and no late reminders, when empty.
    TaskReminderScheduler(
        Workspace& workspace, ReminderDelivery& delivery, QString ledgerPath = {}, QObject* parent = nullptr);
    // The reminders this process would show go with it; the desktop keeps its timers.
    ~TaskReminderScheduler() override;

    // Replaces the task's pending reminder; an instant that has passed schedules nothing. False
    // when the desktop's schedule holds an earlier reminder of the task and cannot take this one
    // (a full disk): the earlier one then stays, whole, as the task's one reminder.
    bool schedule(const QUuid& taskID, Instant at, const QString& body);
    void withdraw(const QUuid& taskID);
    // Schedules the future reminders of the open tasks (body: the task's title) and shows the
    // ones missed since the ledger's instant as late.
    void rebuild();

    // Kavori/task-reminders.json in the user's data folder.
    static QString defaultLedgerPath();

    struct Pending {
        Instant at;
        QString body;
        bool bySystem = false; // the desktop's schedule shows it
    };
    const QHash<QUuid, Pending>& pending() const { return m_pending; }

private:
    void keep(const QUuid& taskID, const Pending& pending);
    void arm(const QUuid& taskID);
    void check(const QUuid& taskID);
    void dropGoneTasks();
    void markHandled(Instant until);
    void removeSystemTimersOfGoneReminders();

    Workspace& m_workspace;
    // Held apart from the workspace: the scheduler may outlive the workspace's own members when
    // it is the workspace's child.
    Clock& m_clock;
    ReminderDelivery& m_delivery;
    QHash<QUuid, Pending> m_pending;
    QHash<QUuid, Clock::TimerId> m_timers;
    // Past reminders whose timers the desktop has still to fire (it fires missed ones at login).
    QSet<QUuid> m_leftToSystem;
    QString m_ledgerPath;
    std::optional<Instant> m_handledUntil;
    // The run that wrote the ledger handed its reminders to the desktop's schedule, which
    // delivered those due while Kavori was closed.
    bool m_handledBySystem = false;
};

} // namespace kavori
