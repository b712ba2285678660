#pragma once

#include <QString>
#include <optional>

namespace kavori {

// The living block of a page: a card showing focus figures.
struct NoteLive {
    QString type; // "today", "week" or "session"
    std::optional<QString> date;
    std::optional<qint64> minutes;
    std::optional<qint64> goal;
    std::optional<QString> title;

    bool operator==(const NoteLive&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("type", s.type);
        io("date", s.date);
        io("minutes", s.minutes);
        io("goal", s.goal);
        io("title", s.title);
    }
};

} // namespace kavori
