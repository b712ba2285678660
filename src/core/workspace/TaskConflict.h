#pragma once

#include "core/kit/Instant.h"
#include "core/workspace/PendingWrite.h"

#include <QString>
#include <QUuid>

namespace kavori {

// A queued write the service refused because its copy of the task moved on; `id` is the write's id.
struct TaskConflict {
    QUuid id;
    QUuid taskID;
    QString remoteTaskID; // empty when none is known
    QString localTitle;
    PendingWrite write;
    Instant detectedAt;

    bool operator==(const TaskConflict&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("taskID", s.taskID);
        io("remoteTaskID", s.remoteTaskID);
        io("localTitle", s.localTitle);
        io("write", s.write);
        io("detectedAt", s.detectedAt);
    }
};

} // namespace kavori
