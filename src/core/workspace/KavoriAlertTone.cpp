/*
 * Maps each alert tone to its stored text and its translated name through one table. The table is
 * indexed by enum value when starting from a tone and scanned when starting from text. Stored
 * texts are never translated, so a saved choice survives a change of language.
 */
#include "KavoriAlertTone.h"

#include <QCoreApplication>

namespace kavori::alertTone {

namespace {

struct ToneInfo {
    KavoriAlertTone tone;
    const char* raw;
    const char* name;
};

// Rows must stand in the enum's order, because rawValue() and displayName() index by the tone's
// value without a check. QT_TRANSLATE_NOOP only marks the names for extraction and leaves them in
// English, which lets the table be constexpr; displayName() translates them, and its context must
// stay the same as the one given here.
constexpr std::array<ToneInfo, 10> tones { {
    { KavoriAlertTone::chime, "kavori_chime", QT_TRANSLATE_NOOP("KavoriAlertTone", "Chime") },
    { KavoriAlertTone::bell, "kavori_bell", QT_TRANSLATE_NOOP("KavoriAlertTone", "Bell") },
    { KavoriAlertTone::bowl, "kavori_bowl", QT_TRANSLATE_NOOP("KavoriAlertTone", "Singing bowl") },
    { KavoriAlertTone::harp, "kavori_harp", QT_TRANSLATE_NOOP("KavoriAlertTone", "Harp") },
    { KavoriAlertTone::kalimba, "kavori_kalimba", QT_TRANSLATE_NOOP("KavoriAlertTone", "Kalimba") },
    { KavoriAlertTone::musicbox, "kavori_musicbox", QT_TRANSLATE_NOOP("KavoriAlertTone", "Music box") },
    { KavoriAlertTone::rise, "kavori_rise", QT_TRANSLATE_NOOP("KavoriAlertTone", "Soft rise") },
    { KavoriAlertTone::wood, "kavori_wood", QT_TRANSLATE_NOOP("KavoriAlertTone", "Wood block") },
    { KavoriAlertTone::birds, "kavori_birds", QT_TRANSLATE_NOOP("KavoriAlertTone", "Morning birds") },
    { KavoriAlertTone::none, "none", QT_TRANSLATE_NOOP("KavoriAlertTone", "Silent") },
} };

} // namespace

const std::array<KavoriAlertTone, 10>& allCases()
{
    static const std::array<KavoriAlertTone, 10> cases = [] {
        std::array<KavoriAlertTone, 10> out {};
        for (size_t i = 0; i < tones.size(); ++i)
            out[i] = tones[i].tone;
        return out;
    }();
    return cases;
}

QString rawValue(KavoriAlertTone tone)
{
    return QString::fromLatin1(tones[size_t(tone)].raw);
}

QString displayName(KavoriAlertTone tone)
{
    return QCoreApplication::translate("KavoriAlertTone", tones[size_t(tone)].name);
}

std::optional<KavoriAlertTone> fromRaw(QStringView text)
{
    for (const ToneInfo& info : tones) {
        // An exact match with case: "kavori_bell" is found, "Bell" is not. "none" gives the silent
        // tone, which is distinct from no value for unknown text.
        if (text == QLatin1String(info.raw))
            return info.tone;
    }
    return std::nullopt;
}

} // namespace kavori::alertTone
