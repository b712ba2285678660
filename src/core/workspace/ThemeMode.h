#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kavori {

// The three appearance modes; the raw value is the stored text.
enum class ThemeMode { system, light, dark };

namespace themeMode {

const std::array<ThemeMode, 3>& allCases();
QString rawValue(ThemeMode mode);
QString displayName(ThemeMode mode); // "System", "Light", "Dark", in the interface language
std::optional<ThemeMode> fromRaw(QStringView text);
// A stored preference as a mode: trimmed, "light" and "dark" exactly, `system` for anything else.
ThemeMode resolve(const std::optional<QString>& text);

} // namespace themeMode
} // namespace kavori
