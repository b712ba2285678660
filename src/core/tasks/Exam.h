#pragma once

#include "core/kit/Instant.h"
#include "core/tasks/Habit.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace kavori {

// An upcoming exam with its study goal; `dateKey` is a day key that may not parse.
struct Exam {
    QUuid id;
    QString title;
    QString subject;
    QString dateKey;
    qint64 goalHours = 20; // 1…500
    qint64 updatedAtMs = 0;

    bool operator==(const Exam&) const = default;

    static qint64 clampedGoalHours(qint64 hours);

    // Whole local days from the day of `now` to the exam day: 0 on the day, negative after;
    // no value when the date does not parse.
    std::optional<qint64> daysRemaining(Instant now) const;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("title", s.title);
        io("subject", s.subject);
        io("dateKey", s.dateKey);
        io.orElse("goalHours", s.goalHours, [] { return qint64(20); });
        io.orElse("updatedAtMs", s.updatedAtMs, [] { return Habit::currentTimeMs(); });
        if constexpr (Io::reading)
            s.goalHours = clampedGoalHours(s.goalHours);
    }
};

} // namespace kavori
