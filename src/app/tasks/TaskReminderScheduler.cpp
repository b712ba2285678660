#include "TaskReminderScheduler.h"

#include "TaskNotifier.h"
#include "TasksRules.h"
#include "workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {

// Timers wake at least this often to compare with the wall clock: a timer does not count the
// time the computer sleeps, the wall clock does.
constexpr qint64 longestWaitMs = 60'000;

QString reminderTitle()
{
    return QCoreApplication::translate("TaskInspectorView", "Task reminder");
}

// The ledger: {"handledUntil": seconds since 2001}. Anything else reads as no ledger.
std::optional<Instant> readLedger(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonValue until = QJsonDocument::fromJson(file.read(4096)).object().value(QStringLiteral("handledUntil"));
    if (!until.isDouble())
        return std::nullopt;
    return Instant { until.toDouble() };
}

} // namespace

TaskReminderScheduler::TaskReminderScheduler(
    Workspace& workspace, TaskNotifier& notifier, QString ledgerPath, QObject* parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_clock(workspace.clock())
    , m_notifier(notifier)
    , m_ledgerPath(std::move(ledgerPath))
    , m_handledUntil(readLedger(m_ledgerPath))
{
    connect(&workspace, &Workspace::dataChanged, this, &TaskReminderScheduler::dropGoneTasks);
}

QString TaskReminderScheduler::defaultLedgerPath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Kavori/task-reminders.json");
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
    const Instant now = m_clock.now();
    for (const FocusTask& t : m_workspace.data().tasks) {
        if (t.completed || !t.reminderAt)
            continue;
        if (*t.reminderAt > now) {
            schedule(t.id, *t.reminderAt, t.title);
        } else if (m_handledUntil && *t.reminderAt > *m_handledUntil) {
            const QString due = QLocale().toString(t.reminderAt->toDateTime().toLocalTime(), QLocale::ShortFormat);
            m_notifier.show(tasksRules::reminderIdentifier(t.id), reminderTitle(),
                QCoreApplication::translate("TaskInspectorView", "%1\nLate: it was due %2, while Kavori was closed.")
                    .arg(t.title, due));
        }
    }
    markHandled(now);
}

void TaskReminderScheduler::markHandled(Instant until)
{
    if (m_ledgerPath.isEmpty() || (m_handledUntil && until <= *m_handledUntil))
        return;
    m_handledUntil = until;
    QDir().mkpath(QFileInfo(m_ledgerPath).path());
    QSaveFile file(m_ledgerPath);
    if (!file.open(QIODevice::WriteOnly))
        return; // the next start may show a late reminder once more
    file.write(QJsonDocument(QJsonObject { { QStringLiteral("handledUntil"), until.seconds } })
                   .toJson(QJsonDocument::Compact));
    file.commit();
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
    const Instant at = it->at;
    m_pending.erase(it);
    m_notifier.show(tasksRules::reminderIdentifier(taskID), reminderTitle(), body);
    markHandled(at);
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
