/*
 * Describes a change to a task or a focus session as one flat record that can wait in a queue and
 * be stored. The kind tells which change it is, and optional members carry only what that change
 * touches. One member list serves the JSON code, and equality covers the whole record.
 */
#pragma once

#include "core/kit/Instant.h"
#include "core/kit/Json.h"
#include "core/tasks/FocusSubtask.h"
#include "core/workspace/TaskPageLink.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

// The JSON form is the text from rawValue, not the number, so reordering the enumerators does not
// alter stored data.
enum class PendingWriteKind { createTask, updateTask, deleteTask, saveSession };

QString rawValue(PendingWriteKind kind);
// Exact, case-sensitive match of the four texts.
std::optional<PendingWriteKind> pendingWriteKindFromRaw(QStringView text);

bool readJson(const QJsonValue& v, PendingWriteKind& out, json::ReadContext& ctx);
void writeJson(json::Writer& w, PendingWriteKind kind);

// One change the account service must learn about, queued offline. Fields that are not set
// are not part of the change; `id` is the write's own identity, never the task's.
struct PendingWrite {
    QUuid id;
    PendingWriteKind kind = PendingWriteKind::createTask;
    // The task's id in this workspace, which is what the search for a queued create compares.
    std::optional<QUuid> taskID;
    // The service's id for the task, copied from the task when the write is made; without a value
    // if the task had none.
    std::optional<QString> remoteTaskID;
    // The task's revision at the time the write was made, kept as the text it came in.
    std::optional<QString> expectedUpdatedAt;
    std::optional<QString> title;
    std::optional<QString> note;
    std::optional<QString> priority; // wire form: "high", "medium", "low"
    std::optional<bool> completed;
    std::optional<QString> project;
    std::optional<QString> dueDate;
    std::optional<qint64> estimatedMinutes;
    std::optional<std::vector<FocusSubtask>> subtasks;
    std::optional<Instant> scheduledAt;
    std::optional<TaskPageLink> pageLink;
    std::optional<QString> recurrence;
    std::optional<Instant> sessionStartedAt;
    std::optional<Instant> sessionEndedAt;
    std::optional<QString> sessionNote;
    std::optional<QString> sessionTaskTitle;
    std::optional<QString> sessionSubject;

    // Includes id, so two writes that describe the same change under different ids are unequal.
    bool operator==(const PendingWrite&) const = default;

    // A member added to the struct must also be listed here, or visitors pass over it while
    // operator== still compares it.
    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("kind", s.kind);
        io("taskID", s.taskID);
        io("remoteTaskID", s.remoteTaskID);
        io("expectedUpdatedAt", s.expectedUpdatedAt);
        io("title", s.title);
        io("note", s.note);
        io("priority", s.priority);
        io("completed", s.completed);
        io("project", s.project);
        io("dueDate", s.dueDate);
        io("estimatedMinutes", s.estimatedMinutes);
        io("subtasks", s.subtasks);
        io("scheduledAt", s.scheduledAt);
        io("pageLink", s.pageLink);
        io("recurrence", s.recurrence);
        io("sessionStartedAt", s.sessionStartedAt);
        io("sessionEndedAt", s.sessionEndedAt);
        io("sessionNote", s.sessionNote);
        io("sessionTaskTitle", s.sessionTaskTitle);
        io("sessionSubject", s.sessionSubject);
    }
};

} // namespace kavori
