#pragma once

#include <QString>

namespace kavori {

// One step of a task. Steps made here get a new UUID text; steps from the service keep its id.
struct FocusSubtask {
    QString id;
    QString title;
    bool completed = false;

    bool operator==(const FocusSubtask&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("title", s.title);
        io("completed", s.completed);
    }
};

} // namespace kavori
