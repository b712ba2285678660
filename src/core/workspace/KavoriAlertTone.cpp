#include "KavoriAlertTone.h"

namespace kavori::alertTone {

namespace {

struct ToneInfo {
    KavoriAlertTone tone;
    const char* raw;
    const char* name;
};

constexpr std::array<ToneInfo, 10> tones { {
    { KavoriAlertTone::chime, "kavori_chime", "Chime" },
    { KavoriAlertTone::bell, "kavori_bell", "Bell" },
    { KavoriAlertTone::bowl, "kavori_bowl", "Singing bowl" },
    { KavoriAlertTone::harp, "kavori_harp", "Harp" },
    { KavoriAlertTone::kalimba, "kavori_kalimba", "Kalimba" },
    { KavoriAlertTone::musicbox, "kavori_musicbox", "Music box" },
    { KavoriAlertTone::rise, "kavori_rise", "Soft rise" },
    { KavoriAlertTone::wood, "kavori_wood", "Wood block" },
    { KavoriAlertTone::birds, "kavori_birds", "Morning birds" },
    { KavoriAlertTone::none, "none", "Silent" },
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
    return QString::fromLatin1(tones[size_t(tone)].name);
}

std::optional<KavoriAlertTone> fromRaw(QStringView text)
{
    for (const ToneInfo& info : tones) {
        if (text == QLatin1String(info.raw))
            return info.tone;
    }
    return std::nullopt;
}

} // namespace kavori::alertTone
