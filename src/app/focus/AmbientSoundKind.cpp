/*
 * Maps the ambient sound kinds to their stored names, to translated labels and back from stored
 * text. The stored names are fixed and untranslated, so saved text still reads back after a change
 * of language.
 */
#include "AmbientSoundKind.h"

#include <QCoreApplication>

namespace kavori::ambientKind {

const std::array<AmbientSoundKind, 4>& allCases()
{
    static const std::array<AmbientSoundKind, 4> cases { AmbientSoundKind::off, AmbientSoundKind::rain,
        AmbientSoundKind::brown, AmbientSoundKind::wind };
    return cases;
}

QString rawValue(AmbientSoundKind kind)
{
    switch (kind) {
    case AmbientSoundKind::off:
        return QStringLiteral("off");
    case AmbientSoundKind::rain:
        return QStringLiteral("rain");
    case AmbientSoundKind::brown:
        return QStringLiteral("brown");
    case AmbientSoundKind::wind:
        return QStringLiteral("wind");
    }
    return QStringLiteral("off");
}

std::optional<AmbientSoundKind> fromRaw(QStringView text)
{
    // Compares with rawValue itself, so reading and writing can't drift apart; a new kind must
    // also be in allCases to be found here.
    for (AmbientSoundKind kind : allCases()) {
        if (text == rawValue(kind))
            return kind;
    }
    return std::nullopt;
}

QString label(AmbientSoundKind kind)
{
    switch (kind) {
    case AmbientSoundKind::off:
        break;
    case AmbientSoundKind::rain:
        return QCoreApplication::translate("AmbientSoundKind", "Soft rain");
    case AmbientSoundKind::brown:
        return QCoreApplication::translate("AmbientSoundKind", "Warm hum");
    case AmbientSoundKind::wind:
        return QCoreApplication::translate("AmbientSoundKind", "Quiet wind");
    }
    // Off leaves the switch by its break and shares this label with a value outside the enum.
    return QCoreApplication::translate("AmbientSoundKind", "Off");
}

AmbientSoundKind resolve(QStringView text)
{
    return fromRaw(text).value_or(AmbientSoundKind::off);
}

} // namespace kavori::ambientKind
