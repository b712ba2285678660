#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace kavori {

// The end-of-round tones; the raw value is what `alertSound` stores and names the sound file.
enum class KavoriAlertTone { chime, bell, bowl, harp, kalimba, musicbox, rise, wood, birds, none };

namespace alertTone {
// Every tone in the order the settings list them, "Silent" last.
const std::array<KavoriAlertTone, 10>& allCases();
QString rawValue(KavoriAlertTone tone);
QString displayName(KavoriAlertTone tone);
// The tone named exactly (case-sensitive) by text, else none.
std::optional<KavoriAlertTone> fromRaw(QStringView text);
} // namespace alertTone

} // namespace kavori
