#pragma once

#include <QString>
#include <optional>

namespace kavori {

// A folder of notebooks; folders nest through `parentID`.
struct NoteFolder {
    QString id;
    QString name;
    std::optional<QString> parentID;

    bool operator==(const NoteFolder&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("name", s.name);
        io("parentID", s.parentID);
    }
};

} // namespace kavori
