#pragma once

#include "core/kit/Instant.h"

#include <QMap>
#include <QString>
#include <optional>

namespace kavori {

// Focus statistics last read from the account service; `todayMinutes` speaks for `day` only.
struct CloudStats {
    Instant day;
    qint64 todayMinutes = 0;
    qint64 streak = 0;
    std::optional<QMap<QString, qint64>> days; // day key → minutes
    std::optional<QMap<QString, qint64>> heatmap; // day key → minutes
    std::optional<qint64> freezes;
    std::optional<qint64> focusScore;

    bool operator==(const CloudStats&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("day", s.day);
        io("todayMinutes", s.todayMinutes);
        io("streak", s.streak);
        io("days", s.days);
        io("heatmap", s.heatmap);
        io("freezes", s.freezes);
        io("focusScore", s.focusScore);
    }
};

} // namespace kavori
