#pragma once

#include <QString>

namespace kavori {

// The notebook page a task points to; `page` counts from 1.
struct TaskPageLink {
    QString noteId;
    QString pageId;
    qint64 page = 1;

    bool operator==(const TaskPageLink&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("noteId", s.noteId);
        io("pageId", s.pageId);
        io("page", s.page);
    }
};

} // namespace kavori
