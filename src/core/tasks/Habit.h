#pragma once

#include "core/kit/Instant.h"

#include <QString>
#include <QUuid>
#include <vector>

namespace kavori {

// A habit ticked off day by day; `completedDays` holds day keys in the order they were added.
struct Habit {
    QUuid id;
    QString title;
    std::vector<QString> completedDays;
    qint64 updatedAtMs = 0;

    bool operator==(const Habit&) const = default;

    bool isDone(const QString& dayKey) const;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("title", s.title);
        io("completedDays", s.completedDays);
        io.orElse("updatedAtMs", s.updatedAtMs, [] { return currentTimeMs(); });
    }

    // Now in milliseconds since 1970, halves rounded away from zero.
    static qint64 currentTimeMs();
};

} // namespace kavori
