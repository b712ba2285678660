/*
 * Converts the appearance modes to their stored text and translated label, and stored text back to
 * a mode. The stored texts stay fixed whatever the interface language, and only the labels go
 * through translation. Resolving trims the text and falls back to the system mode.
 */
#include "ThemeMode.h"

#include "core/kit/Text.h"

#include <QCoreApplication>

namespace kavori::themeMode {

const std::array<ThemeMode, 3>& allCases()
{
    static const std::array<ThemeMode, 3> cases { ThemeMode::system, ThemeMode::light, ThemeMode::dark };
    return cases;
}

QString rawValue(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        return QStringLiteral("system");
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    }
    return {};
}

QString displayName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        // Looked up on each call, so a label fetched after a change of language comes in the new
        // one.
        return QCoreApplication::translate("ThemeMode", "System");
    case ThemeMode::light:
        return QCoreApplication::translate("ThemeMode", "Light");
    case ThemeMode::dark:
        return QCoreApplication::translate("ThemeMode", "Dark");
    }
    return {};
}

std::optional<ThemeMode> fromRaw(QStringView text)
{
    for (ThemeMode mode : allCases()) {
        // Comparing with rawValue keeps reading and writing on the same spelling.
        if (text == rawValue(mode))
            return mode;
    }
    return std::nullopt;
}

ThemeMode resolve(const std::optional<QString>& text)
{
    if (!text)
        return ThemeMode::system;
    // Missing, empty and unknown text all end in system, and so does "Light" because of its
    // capital.
    return fromRaw(text::trimmed(*text)).value_or(ThemeMode::system);
}

} // namespace kavori::themeMode
