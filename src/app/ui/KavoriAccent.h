#pragma once

#include "Colors.h"

#include <QString>
#include <array>
#include <optional>

namespace kavori {

// The accents a user can choose; the raw value is the case name, stored as `accentName`.
enum class KavoriAccent { pomodoro, matcha, ocean, lavender, sunset, plum, forest, sand, rose };

namespace accent {

// All accents in the order the swatches are offered.
const std::array<KavoriAccent, 9>& allCases();
QString rawValue(KavoriAccent accent);
// The accent named exactly (case-sensitive, untrimmed) by text, else none.
std::optional<KavoriAccent> fromRaw(QStringView text);
// The stored preference as an accent: an unknown or damaged name shows as `pomodoro`.
KavoriAccent resolve(QStringView accentName);
QColor color(KavoriAccent accent, ColorScheme scheme);

} // namespace accent
} // namespace kavori
