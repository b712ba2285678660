#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kavori {

// The 13 interface languages; the raw value is the stored text.
enum class MacAppLanguage { en, ar, de, es, fr, hi, id, it, ja, ko, ptBR, tr, zhCN };

namespace appLanguage {

const std::array<MacAppLanguage, 13>& allCases();
QString rawValue(MacAppLanguage language);
// The language's name in that language.
QString displayName(MacAppLanguage language);
bool isRightToLeft(MacAppLanguage language);
// Exact raw-text match, or no value.
std::optional<MacAppLanguage> fromRaw(QStringView text);
// A stored preference as a language: trimmed, matched exactly, `en` for anything else.
MacAppLanguage resolve(const std::optional<QString>& text);

} // namespace appLanguage
} // namespace kavori
