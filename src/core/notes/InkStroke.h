#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kavori {

// One sample of a stroke, in fractions of the page; pressure is kept for the service only.
struct InkPoint {
    double x = 0;
    double y = 0;
    double pressure = 0;

    bool operator==(const InkPoint&) const = default;

    template <class Io, class Self>
    static void fields(Io& io, Self& s)
    {
        io("x", s.x);
        io("y", s.y);
        io("pressure", s.pressure);
    }
};

// One line of ink. `width` is a fraction of the page width.
struct InkStroke {
    QString id;
    QString tool; // "pen" or "highlighter"
    QString color; // "#RRGGBB"
    double width = 0.001;
    std::optional<QString> nib;
    std::vector<InkPoint> points;

    bool operator==(const InkStroke&) const = default;

    // Builds a stroke with the width held in 0.001…0.05 (NaN becomes 0.001); the file reader
    // keeps stored widths as they are.
    static InkStroke make(QString id, QString tool, QString color, double width, std::optional<QString> nib,
                             std::vector<InkPoint> points);
    static double clampedWidth(double width);

    template <class Io, class Self>
    static void fields(Io& io, Self& s)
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
