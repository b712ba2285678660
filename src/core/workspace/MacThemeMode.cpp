/*
 * Converts the appearance modes to their stored text and English label, and stored text back to a
 * mode. The reverse lookup compares against the forward conversion, so the texts are spelled in
 * one place only, and resolving adds trimming and a fallback to the system mode.
 */
#include "MacThemeMode.h"

#include "kit/Text.h"

namespace kavori::themeMode {

const std::array<MacThemeMode, 3>& allCases()
{
    static const std::array<MacThemeMode, 3> cases{MacThemeMode::system, MacThemeMode::light, MacThemeMode::dark};
    return cases;
}

QString rawValue(MacThemeMode mode)
{
    switch (mode) {
    case MacThemeMode::system: return QStringLiteral("system");
    case MacThemeMode::light: return QStringLiteral("light");
    case MacThemeMode::dark: return QStringLiteral("dark");
    }
    // Reached only when mode holds a value outside the three enumerators; the result is then a
    // null string.
    return {};
}

QString displayName(MacThemeMode mode)
{
    switch (mode) {
    case MacThemeMode::system: return QStringLiteral("System");
    case MacThemeMode::light: return QStringLiteral("Light");
    case MacThemeMode::dark: return QStringLiteral("Dark");
    }
    return {};
}

std::optional<MacThemeMode> fromRaw(QStringView text)
{
    for (MacThemeMode mode : allCases()) {
        if (text == rawValue(mode))
            return mode;
    }
    return std::nullopt;
}

MacThemeMode resolve(const std::optional<QString>& text)
{
    if (!text)
        return MacThemeMode::system;
    // " dark " gives dark, "Dark" gives system.
    return fromRaw(text::trimmed(*text)).value_or(MacThemeMode::system);
}

} // namespace kavori::themeMode
