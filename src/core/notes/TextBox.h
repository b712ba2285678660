#pragma once

#include <QString>
#include <optional>

namespace kavori {

// A box of typed text on a page; position and width are fractions of the page.
struct TextBox {
    QString id;
    double x = 0;
    double y = 0;
    double width = 0;
    QString text;
    std::optional<bool> isBold;
    std::optional<bool> isItalic;
    std::optional<bool> isUnderline;

    bool operator==(const TextBox&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("x", s.x);
        io("y", s.y);
        io("width", s.width);
        io("text", s.text);
        io("isBold", s.isBold);
        io("isItalic", s.isItalic);
        io("isUnderline", s.isUnderline);
    }
};

} // namespace kavori
