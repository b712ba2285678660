#pragma once

#include "core/kit/Instant.h"
#include "core/tasks/FocusSubtask.h"
#include "core/workspace/TaskPageLink.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

// A task. `priority` is "High", "Normal" or "Low" here ("high"/"medium"/"low" on the wire);
// `dueDate` is a day key; no `subtasks` differs from an empty step list.
struct FocusTask {
    QUuid id;
    QString title;
    QString project;
    bool completed = false;
    QString priority;
    std::optional<QString> remoteID;
    std::optional<QString> revision;
    std::optional<QString> note;
    std::optional<QString> dueDate;
    std::optional<qint64> estimatedMinutes;
    std::optional<std::vector<FocusSubtask>> subtasks;
    std::optional<Instant> scheduledAt;
    std::optional<Instant> reminderAt;
    std::optional<TaskPageLink> pageLink;
    std::optional<QString> recurrence;

    bool operator==(const FocusTask&) const = default;

    // On the list of the day `dayKey`: no due day, or one not later than it.
    bool isDueBy(const QString& dayKey) const { return !dueDate || *dueDate <= dayKey; }
    // Open and on that day's list.
    bool isOpenBy(const QString& dayKey) const { return !completed && isDueBy(dayKey); }

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("title", s.title);
        io("project", s.project);
        io("completed", s.completed);
        io("priority", s.priority);
        io("remoteID", s.remoteID);
        io("revision", s.revision);
        io("note", s.note);
        io("dueDate", s.dueDate);
        io("estimatedMinutes", s.estimatedMinutes);
        io("subtasks", s.subtasks);
        io("scheduledAt", s.scheduledAt);
        io("reminderAt", s.reminderAt);
        io("pageLink", s.pageLink);
        io("recurrence", s.recurrence);
    }
};

} // namespace kavori
