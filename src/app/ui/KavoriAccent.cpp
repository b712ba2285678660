/*
 * Keeps each accent's stored name and its light and dark colour in one constant table that both
 * directions of lookup share. Enum to name or colour goes by index, text to enum by a linear
 * search, and a miss in that search becomes the default accent only in resolve.
 */
#include "KavoriAccent.h"

namespace kavori::accent {
namespace {

struct Entry {
    KavoriAccent accent;
    const char16_t* name;
    QRgb light;
    QRgb dark;
};

// The rows must stand in the order of the enum, because entryOf uses the enum value as the index:
// ocean is 2 and has to be the third row.
constexpr std::array<Entry, 9> entries { {
    { KavoriAccent::pomodoro, u"pomodoro", qRgb(184, 59, 44), qRgb(230, 106, 80) },
    { KavoriAccent::matcha, u"matcha", qRgb(66, 102, 73), qRgb(159, 202, 165) },
    { KavoriAccent::ocean, u"ocean", qRgb(40, 101, 136), qRgb(143, 201, 232) },
    { KavoriAccent::lavender, u"lavender", qRgb(115, 84, 135), qRgb(200, 173, 226) },
    { KavoriAccent::sunset, u"sunset", qRgb(164, 80, 30), qRgb(242, 166, 115) },
    { KavoriAccent::plum, u"plum", qRgb(110, 63, 114), qRgb(211, 166, 214) },
    { KavoriAccent::forest, u"forest", qRgb(47, 93, 70), qRgb(140, 194, 162) },
    { KavoriAccent::sand, u"sand", qRgb(126, 92, 46), qRgb(227, 192, 142) },
    { KavoriAccent::rose, u"rose", qRgb(156, 61, 90), qRgb(240, 167, 187) },
} };

const Entry& entryOf(KavoriAccent accent)
{
    return entries[size_t(accent)];
}

} // namespace

const std::array<KavoriAccent, 9>& allCases()
{
    static const std::array<KavoriAccent, 9> all { KavoriAccent::pomodoro, KavoriAccent::matcha, KavoriAccent::ocean,
        KavoriAccent::lavender, KavoriAccent::sunset, KavoriAccent::plum, KavoriAccent::forest, KavoriAccent::sand,
        KavoriAccent::rose };
    return all;
}

QString rawValue(KavoriAccent accent)
{
    return QString::fromUtf16(entryOf(accent).name);
}

std::optional<KavoriAccent> fromRaw(QStringView text)
{
    for (const Entry& e : entries)
        if (text == QStringView(e.name))
            return e.accent;
    return std::nullopt;
}

KavoriAccent resolve(QStringView accentName)
{
    // The text "Ocean" matches no row because of its capital, so it comes out as pomodoro.
    return fromRaw(accentName).value_or(KavoriAccent::pomodoro);
}

QColor color(KavoriAccent accent, ColorScheme scheme)
{
    const Entry& e = entryOf(accent);
    return QColor::fromRgb(scheme == ColorScheme::dark ? e.dark : e.light);
}

} // namespace kavori::accent
