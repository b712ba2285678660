#include "AlertToneSound.h"

#include "core/workspace/KavoriAlertTone.h"

// Resource initialisers live outside any namespace.
static void initSoundResources()
{
    Q_INIT_RESOURCE(kavori_sounds);
}

namespace kavori::alertTone {

std::optional<QString> soundResource(QStringView name)
{
    const std::optional<KavoriAlertTone> tone = fromRaw(name);
    if (!tone || *tone == KavoriAlertTone::none)
        return std::nullopt;
    // The sounds live in a static library: make sure its resources are registered.
    static const bool registered = [] {
        initSoundResources();
        return true;
    }();
    Q_UNUSED(registered);
    return QStringLiteral(":/Sounds/%1.wav").arg(rawValue(*tone));
}

} // namespace kavori::alertTone
