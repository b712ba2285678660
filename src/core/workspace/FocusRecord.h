#pragma once

#include "core/kit/Instant.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace kavori {

// One focus round that has ended.
struct FocusRecord {
    QUuid id;
    Instant endedAt;
    qint64 seconds = 0;
    QString task;
    std::optional<QString> remoteID;
    std::optional<QString> taskID;
    bool abandoned = false;
    // The subject of the round's task when it was saved; the label alone may be a note.
    std::optional<QString> subject;

    bool operator==(const FocusRecord&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("endedAt", s.endedAt);
        io("seconds", s.seconds);
        io("task", s.task);
        io("remoteID", s.remoteID);
        io("taskID", s.taskID);
        io("abandoned", s.abandoned);
        io("subject", s.subject);
    }
};

} // namespace kavori
