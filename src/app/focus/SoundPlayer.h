#pragma once

#include "RoundAlerts.h"

#include <QPointer>
#include <QUrl>
#include <optional>

class QSoundEffect;

namespace kavori {

// The one player of alert tones, with the bundled WAV files. Main thread only. The latest
// effect is kept so that it can finish playing; a new alert replaces it.
class SoundPlayer final : public AlertSounds {
public:
    static SoundPlayer& shared();

    // Plays one of the nine tones once at full volume; "none", an unknown name or a sound that
    // cannot be loaded plays nothing and reports nothing.
    void playAlert(const QString& name) override;

    // The sound file URL of a stored name, none when it names no audible tone.
    static std::optional<QUrl> resolveSoundURL(const QString& name);

    // Waits (briefly) for a tone still loading and lets it go. Call before the application object
    // is destroyed: Qt's sample cache loads on a thread of its own, which crashes at exit when it is
    // still loading then.
    void settle();

    // The effect of the most recent alert (for tests).
    QSoundEffect* player() const;

private:
    QPointer<QSoundEffect> m_player;
};

} // namespace kavori
