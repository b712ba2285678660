/*
 * Keeps at most one pending entry and one clock timer per task and brings them in line with the
 * delivery and the workspace. A new reminder goes to the delivery first, and the outcome decides
 * what is kept; the clock timer shows nothing, it retires the entry and moves the ledger's instant
 * forward. Workspace changes can only withdraw reminders here; new ones enter through schedule()
 * or rebuild(). rebuild() compares past reminders with the instant read from the ledger by the
 * constructor, and moves that instant to now as its last step.
 */
#include "TaskReminderScheduler.h"

#include "TasksRules.h"
#include "app/platform/DesktopNotifier.h"
#include "app/platform/InProcessNotificationSchedule.h"
#include "app/platform/ReminderDelivery.h"
#include "core/kit/AtomicFile.h"
#include "core/platform/DataFolder.h"
#include "core/platform/NotificationSchedule.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {

QString reminderTitle()
{
    return QCoreApplication::translate("kavori::TaskInspectorView", "Task reminder");
}

// Must match the start of what tasksRules::reminderIdentifier() makes: the search for desktop
// timers and the cut that leaves the task id both rely on it.
const QString taskPrefix = QStringLiteral("kavori-task-reminder-");

struct Ledger {
    std::optional<Instant> handledUntil;
    bool bySystem = false;
};

// The ledger: {"handledUntil": seconds since 2001, "systemTimers": whether the desktop's schedule
// had the reminders}. Anything else reads as no ledger.
Ledger readLedger(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject ledger = QJsonDocument::fromJson(file.read(4096)).object();
    const QJsonValue until = ledger.value(QStringLiteral("handledUntil"));
    if (!until.isDouble())
        return {};
    return { Instant { until.toDouble() }, ledger.value(QStringLiteral("systemTimers")).toBool() };
}

} // namespace

TaskReminderScheduler::TaskReminderScheduler(
    Workspace& workspace, ReminderDelivery& delivery, QString ledgerPath, QObject* parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_clock(workspace.clock())
    , m_delivery(delivery)
    , m_ledgerPath(std::move(ledgerPath))
{
    const Ledger ledger = readLedger(m_ledgerPath);
    m_handledUntil = ledger.handledUntil;
    m_handledBySystem = ledger.bySystem;
    connect(&workspace, &Workspace::dataChanged, this, &TaskReminderScheduler::dropGoneTasks);
}

QString TaskReminderScheduler::defaultLedgerPath()
{
    return dataFolder::filePath(u"task-reminders.json");
}

TaskReminderScheduler::~TaskReminderScheduler()
{
    // The callbacks capture this object, so they are cancelled before it goes.
    for (Clock::TimerId id : std::as_const(m_timers))
        m_clock.cancel(id);
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (!it->bySystem)
            m_delivery.removeInProcess(tasksRules::reminderIdentifier(it.key()));
    }
}

bool TaskReminderScheduler::schedule(const QUuid& taskID, Instant at, const QString& body)
{
    // An instant equal to now counts as past. True here means that nothing was refused; the task's
    // former reminder is still taken away.
    if (at <= m_clock.now()) {
        withdraw(taskID);
        return true;
    }
    // The desktop's timer is replaced in place rather than removed and made again.
    const NotificationSchedule::Notice notice { tasksRules::reminderIdentifier(taskID), reminderTitle(), body };
    const ReminderDelivery::Outcome outcome = m_delivery.scheduleOnce(notice, at.toDateTime());
    // An existing entry keeps its old instant and body, since the old reminder is the one that
    // will be shown. The requested values are stored only when the task has neither an entry nor a
    // past timer left to fire.
    if (outcome == ReminderDelivery::Outcome::earlierKept) {
        // The desktop keeps showing the earlier reminder, and this process shows none. At start
        // nothing here knows of it yet: it is the task's own, whose timer is whole and stays.
        if (const auto it = m_pending.find(taskID); it != m_pending.end())
            it->bySystem = true;
        else if (!m_leftToSystem.contains(taskID))
            keep(taskID, { at, body, true });
        return false;
    }
    keep(taskID, { at, body, outcome == ReminderDelivery::Outcome::bySystem });
    return true;
}

void TaskReminderScheduler::keep(const QUuid& taskID, const Pending& pending)
{
    m_leftToSystem.remove(taskID);
    // The old timer has to go before arm() stores a new id under the same key; otherwise its
    // callback would still run and drop the new timer's id.
    if (const auto it = m_timers.find(taskID); it != m_timers.end()) {
        m_clock.cancel(*it);
        m_timers.erase(it);
    }
    m_pending.insert(taskID, pending);
    arm(taskID);
}

void TaskReminderScheduler::withdraw(const QUuid& taskID)
{
    m_pending.remove(taskID);
    m_leftToSystem.remove(taskID);
    if (const auto it = m_timers.find(taskID); it != m_timers.end()) {
        m_clock.cancel(*it);
        m_timers.erase(it);
    }
    // Runs even when nothing is pending here, so a timer left by an earlier run goes too.
    m_delivery.remove(tasksRules::reminderIdentifier(taskID));
}

void TaskReminderScheduler::rebuild()
{
    const Instant now = m_clock.now();
    NotificationSchedule* system = m_delivery.system();
    const QStringList timers = system ? system->scheduled(taskPrefix) : QStringList();
    for (const FocusTask& t : m_workspace.data().tasks) {
        if (t.completed || !t.reminderAt)
            continue;
        if (*t.reminderAt > now) {
            schedule(t.id, *t.reminderAt, t.title);
        } else if (timers.contains(tasksRules::reminderIdentifier(t.id))) {
            // Its timer has not gone off yet; being persistent, it does at this login.
            m_leftToSystem.insert(t.id);
        } else if (m_handledUntil && !m_handledBySystem && *t.reminderAt > *m_handledUntil) {
            // With a handled instant of 100 and now at 200, a reminder at 150 is shown late, while
            // one at exactly 100 counts as handled. After a run that used the desktop's schedule
            // none is shown here, or it would appear twice.
            const QString due = QLocale().toString(t.reminderAt->toDateTime().toLocalTime(), QLocale::ShortFormat);
            m_delivery.notifier().show(tasksRules::reminderIdentifier(t.id), reminderTitle(),
                QCoreApplication::translate(
                    "kavori::TaskInspectorView", "%1\nLate: it was due %2, while Kavori was closed.")
                    .arg(t.title, due));
        }
    }
    // Has to follow the loop, which fills m_pending and m_leftToSystem; run earlier, it would take
    // timers still needed for those of gone reminders.
    removeSystemTimersOfGoneReminders();
    markHandled(now);
}

void TaskReminderScheduler::removeSystemTimersOfGoneReminders()
{
    NotificationSchedule* system = m_delivery.system();
    if (!system)
        return;
    const QStringList timers = system->scheduled(taskPrefix);
    for (const QString& identifier : timers) {
        const QUuid id(QStringView(identifier).mid(taskPrefix.size()));
        const auto pending = m_pending.constFind(id);
        // An entry that this process shows does not keep a desktop timer, as the reminder would
        // then arrive from both.
        const bool kept = (pending != m_pending.cend() && pending->bySystem) || m_leftToSystem.contains(id);
        if (!kept)
            system->remove(identifier);
    }
}

void TaskReminderScheduler::markHandled(Instant until)
{
    // The instant never moves back: with 120 recorded, a call with 100 changes nothing and writes
    // no file.
    if (m_ledgerPath.isEmpty() || (m_handledUntil && until <= *m_handledUntil))
        return;
    m_handledUntil = until;
    QDir().mkpath(QFileInfo(m_ledgerPath).path());
    // Checked to the disk; when it cannot be written, the next start may show a late reminder once
    // more.
    AtomicFile::write(m_ledgerPath,
        { QJsonDocument(QJsonObject { { QStringLiteral("handledUntil"), until.seconds },
                            { QStringLiteral("systemTimers"), m_delivery.system() != nullptr } })
                .toJson(QJsonDocument::Compact) });
}

void TaskReminderScheduler::arm(const QUuid& taskID)
{
    // Rounded up so that the timer does not fire a fraction early: 1.2345 seconds left give 1235
    // ms. A past instant waits 0 ms, and one beyond the longest wait is looked at after that
    // limit, where check() arms it again for the rest.
    const double seconds = m_pending.value(taskID).at.seconds - m_clock.now().seconds;
    const qint64 waitMs
        = std::clamp<qint64>(qint64(std::ceil(seconds * 1000)), 0, InProcessNotificationSchedule::longestWaitMs);
    m_timers.insert(
        taskID, m_clock.schedule(std::chrono::milliseconds(waitMs), this, [this, taskID] { check(taskID); }));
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
    // Shown by the desktop's timer or the in-process schedule; here it leaves the pending ones.
    const Instant at = it->at;
    // Records the reminder's own instant, not the current time, so another one due between the two
    // is not marked as handled before its own check.
    m_pending.erase(it);
    markHandled(at);
}

void TaskReminderScheduler::dropGoneTasks()
{
    if (m_pending.isEmpty() && m_leftToSystem.isEmpty())
        return;
    QSet<QUuid> open;
    for (const FocusTask& t : m_workspace.data().tasks) {
        if (!t.completed)
            open.insert(t.id);
    }
    // The ids are copied first because withdraw() removes from both containers while the loop
    // runs.
    QList<QUuid> ids = m_pending.keys();
    ids.append(m_leftToSystem.values());
    for (const QUuid& id : std::as_const(ids)) {
        if (!open.contains(id))
            withdraw(id);
    }
}

} // namespace kavori
