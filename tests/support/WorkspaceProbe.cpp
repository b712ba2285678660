/*
 * Opens a workspace on a temporary file and records what an operation does to it: callbacks as
 * text events, saves as a count, queued writes as one line each. The constructor writes the file,
 * opens the workspace, hooks the callbacks and the save counter, then calls forget() so that a
 * test starts from nothing. Saves run on another thread, so whatever looks at the file or the
 * count first waits for them. The free functions at the end build tasks for such tests.
 */
#include "WorkspaceProbe.h"

#include "core/kit/Json.h"
#include "core/kit/Uuid.h"

#include <QFile>
#include <QFileInfo>
#include <ctime>

namespace kavori::test {

WorkspaceProbe::WorkspaceProbe(const WorkspaceSnapshot& initial, Instant start)
    : m_clock(start)
    , m_path(m_dir.filePath(QStringLiteral("workspace.json")))
{
    // Must come before the workspace is made, which opens this path.
    m_dir.write(QStringLiteral("workspace.json"), *json::encode(initial));
    m_ws = std::make_unique<Workspace>(m_path, m_clock);
    Workspace& w = *m_ws;
    // The callbacks hold `this` and the workspace was given the probe's clock, so the probe must
    // stay at its address.
    w.onRuntimeChanged = [this] { events << QStringLiteral("runtime"); };
    w.onPendingChanged = [this] { events << QStringLiteral("pending"); };
    w.onRoundCompleted = [this](const QString& line) { events << QStringLiteral("round:") + line; };
    w.onLibraryChanged = [this] { events << QStringLiteral("library"); };
    w.onNotebookUploadNeeded = [this](const Notebook& n) { events << QStringLiteral("upload:") + n.id; };
    w.onNotebookTrashChanged = [this](const QString& id, bool trashed, qint64 revision) {
        // Trashing notebook n1 at revision 7 is recorded as "trash:n1:1:7".
        events << QStringLiteral("trash:%1:%2:%3").arg(id).arg(trashed ? 1 : 0).arg(revision);
    };
    w.onHubChanged = [this] { events << QStringLiteral("hub"); };
    w.onParkingLotChanged = [this](const std::optional<ParkingLotItem>& item) {
        events << QStringLiteral("parking:") + (item ? item->text : QStringLiteral("<none>"));
    };
    w.onPreferencesChanged = [this] { events << QStringLiteral("prefs"); };
    // Queue lines then show a starting task by its title; a later name() call for the same id
    // replaces it.
    for (const FocusTask& task : initial.tasks)
        name(task.id, task.title);
    // forget() resets the count through this pointer, so it has to be set first.
    m_saves = countSaves(w);
    forget();
}

bool WorkspaceProbe::fileWritten() const
{
    m_ws->waitForSaves();
    return QFileInfo::exists(m_path);
}

std::optional<WorkspaceSnapshot> WorkspaceProbe::savedSnapshot() const
{
    m_ws->waitForSaves();
    return json::decode<WorkspaceSnapshot>(TempDir::read(m_path));
}

void WorkspaceProbe::forget()
{
    // A save still under way could otherwise put the file back or raise the count after the reset.
    m_ws->waitForSaves();
    QFile::remove(m_path);
    events.clear();
    *m_saves = 0;
}

std::shared_ptr<int> countSaves(Workspace& ws)
{
    // Shared between the caller and the callback below, so the count stays valid whichever of them
    // goes first.
    auto saves = std::make_shared<int>(0);
    ws.setWriteDeviceForTesting([saves](QIODevice& file) {
        ++*saves; // on the saver's thread, one save at a time
        // Handing back the same device leaves the save itself unchanged.
        return &file;
    });
    return saves;
}

QStringList WorkspaceProbe::queue() const
{
    QStringList lines;
    for (const PendingWrite& w : m_ws->data().pending)
        lines << describe(w);
    return lines;
}

QString WorkspaceProbe::describe(const PendingWrite& w) const
{
    // The kind comes first, then key=value parts in a fixed order, for example "task=T1 minutes=25
    // steps=([x]A,[ ]B)". A field that is not set is left out, while one set to an empty text
    // still shows, as "title=".
    QStringList parts { rawValue(w.kind) };
    auto add
        = [&](const char* key, const QString& value) { parts << QString::fromLatin1(key) + QLatin1Char('=') + value; };
    // An id without a name appears as its UUID text.
    auto idName = [&](const QUuid& id) { return m_names.value(id, uuidText(id)); };
    if (w.taskID)
        add("task", idName(*w.taskID));
    if (w.remoteTaskID)
        add("remote", *w.remoteTaskID);
    if (w.expectedUpdatedAt)
        add("expected", *w.expectedUpdatedAt);
    if (w.title)
        add("title", *w.title);
    if (w.note)
        add("note", *w.note);
    if (w.priority)
        add("priority", *w.priority);
    if (w.completed)
        add("completed", *w.completed ? QStringLiteral("true") : QStringLiteral("false"));
    if (w.project)
        add("project", *w.project);
    if (w.dueDate)
        add("due", *w.dueDate);
    if (w.estimatedMinutes)
        add("minutes", QString::number(*w.estimatedMinutes));
    if (w.subtasks) {
        QStringList steps;
        for (const FocusSubtask& s : *w.subtasks)
            steps << (s.completed ? QStringLiteral("[x]") : QStringLiteral("[ ]")) + s.title;
        add("steps", QLatin1Char('(') + steps.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    // Fifteen digits keep whole seconds readable: noon prints as 757425600, where the default six
    // would give 7.57426e+08.
    if (w.scheduledAt)
        add("scheduled", QString::number(w.scheduledAt->seconds, 'g', 15));
    if (w.pageLink)
        add("link", QStringLiteral("%1/%2/%3").arg(w.pageLink->noteId, w.pageLink->pageId).arg(w.pageLink->page));
    if (w.recurrence)
        add("recurrence", *w.recurrence);
    if (w.sessionStartedAt)
        add("started", QString::number(w.sessionStartedAt->seconds, 'g', 15));
    if (w.sessionEndedAt)
        add("ended", QString::number(w.sessionEndedAt->seconds, 'g', 15));
    if (w.sessionNote)
        add("sessionNote", *w.sessionNote);
    return parts.join(QLatin1Char(' '));
}

void WorkspaceProbe::pinTimeZoneToUtc()
{
    qputenv("TZ", "UTC");
    // Makes the C library take up the changed variable, as it may already have read the old one.
    tzset();
}

FocusTask makeTask(const QString& title, const std::optional<QString>& dueDate, const std::optional<QString>& remoteID)
{
    FocusTask task;
    // A fresh id per call keeps two tasks with the same title apart.
    task.id = newUuid();
    task.title = title;
    task.project = QStringLiteral("Inbox");
    task.priority = QStringLiteral("Normal");
    task.dueDate = dueDate;
    task.remoteID = remoteID;
    return task;
}

FocusTask makeTask(const QString& title, const std::optional<QString>& dueDate, bool done, const QString& project)
{
    // Two arguments pick the other overload, because `done` has no default here; the task
    // therefore has no remote id.
    FocusTask task = makeTask(title, dueDate);
    task.project = project;
    task.completed = done;
    return task;
}

} // namespace kavori::test
