#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kavori {

// The 13 interface languages; the raw value is the stored text.
enum class AppLanguage { en, ar, de, es, fr, hi, id, it, ja, ko, ptBR, tr, zhCN };

namespace appLanguage {

const std::array<AppLanguage, 13>& allCases();
QString rawValue(AppLanguage language);
// The language's name in that language.
QString displayName(AppLanguage language);
bool isRightToLeft(AppLanguage language);
// Exact raw-text match, or no value.
std::optional<AppLanguage> fromRaw(QStringView text);
// A stored preference as a language: trimmed, matched exactly, `en` for anything else.
AppLanguage resolve(const std::optional<QString>& text);

} // namespace appLanguage
} // namespace kavori
