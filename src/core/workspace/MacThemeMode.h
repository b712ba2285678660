#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kavori {

// The three appearance modes; the raw value is the stored text.
enum class MacThemeMode { system, light, dark };

namespace themeMode {

const std::array<MacThemeMode, 3>& allCases();
QString rawValue(MacThemeMode mode);
QString displayName(MacThemeMode mode); // "System", "Light", "Dark"
std::optional<MacThemeMode> fromRaw(QStringView text);
// A stored preference as a mode: trimmed, "light" and "dark" exactly, `system` for anything else.
MacThemeMode resolve(const std::optional<QString>& text);

} // namespace themeMode
} // namespace kavori
