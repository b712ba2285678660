#pragma once

#include <QString>
#include <vector>

namespace kavori {

// A grid of cells on a page; the first row is the header row, rows may differ in length.
struct NoteTable {
    QString id;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::vector<std::vector<QString>> cells;

    bool operator==(const NoteTable&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("x", s.x);
        io("y", s.y);
        io("width", s.width);
        io("height", s.height);
        io("cells", s.cells);
    }
};

} // namespace kavori
