#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kavori {

// The page the user last turned to in a notebook, as the service keeps it.
struct DocumentReadingPlace {
    QString noteId;
    // 0-based; never negative.
    int page = 0;

    bool operator==(const DocumentReadingPlace&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("noteId", s.noteId);
        io("page", s.page);
    }

    // Reads one element of the reading-places reply; none for an element without a text "noteId".
    // A fractional page is truncated toward zero; a negative one, or one of another type, is 0.
    static std::optional<DocumentReadingPlace> fromJson(const QJsonObject& element);
};

} // namespace kavori
