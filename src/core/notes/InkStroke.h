#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kavori {

// One sample of a stroke, in fractions of the page; pressure is kept for the service only.
struct InkPoint {
    double x = 0;
    double y = 0;
    double pressure = 0;

    bool operator==(const InkPoint&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("x", s.x);
        io("y", s.y);
        io("pressure", s.pressure);
    }
};

// A stroke's samples. Implicitly shared: a copy of a page (the one the workspace keeps of what
// its file holds) shares them until one side changes them, and comparing two that share them
// costs nothing.
using InkPoints = QList<InkPoint>;

// One line of ink. `width` is a fraction of the page width.
struct InkStroke {
    QString id;
    QString tool; // "pen" or "highlighter"
    QString color; // "#RRGGBB"
    double width = 0.001;
    std::optional<QString> nib;
    InkPoints points;

    bool operator==(const InkStroke&) const = default;

    // Builds a stroke with the width held in 0.001…0.05 (NaN becomes 0.001); the file reader
    // keeps stored widths as they are.
    static InkStroke make(
        QString id, QString tool, QString color, double width, std::optional<QString> nib, InkPoints points);
    static double clampedWidth(double width);

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("tool", s.tool);
        io("color", s.color);
        io("width", s.width);
        io("nib", s.nib);
        io("points", s.points);
    }
};

} // namespace kavori
