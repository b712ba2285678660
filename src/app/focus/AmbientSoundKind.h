#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace kavori {

// The background noises the engine can play; the raw value is what `ambientSound` stores.
enum class AmbientSoundKind { off, rain, brown, wind };

namespace ambientKind {
// Every kind in the order the popover lists them.
const std::array<AmbientSoundKind, 4>& allCases();
QString rawValue(AmbientSoundKind kind);
// The kind named exactly (case-sensitive) by text, else none.
std::optional<AmbientSoundKind> fromRaw(QStringView text);
// The label the screens show, in the interface language: "Off", "Soft rain", "Warm hum", "Quiet wind".
QString label(AmbientSoundKind kind);
// The stored text as a kind; an unknown name counts as off.
AmbientSoundKind resolve(QStringView text);
} // namespace ambientKind

} // namespace kavori
