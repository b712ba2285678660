#pragma once

#include "RoundAlerts.h"

#include <QPointer>
#include <QUrl>
#include <optional>

class QSoundEffect;

namespace kavori {

// The one player of alert tones, with the bundled WAV files. Main thread only. The latest
// effect is kept so that it can finish playing; a new alert replaces it.
class MacSoundPlayer final : public AlertSounds {
public:
    static MacSoundPlayer& shared();

    // Plays one of the nine tones once at full volume; "none", an unknown name or a sound that
    // cannot be loaded plays nothing and reports nothing.
    void playAlert(const QString& name) override;

    // The sound file URL of a stored name, none when it names no audible tone.
    static std::optional<QUrl> resolveSoundURL(const QString& name);

    // The effect of the most recent alert (for tests).
    QSoundEffect* player() const { return m_player; }

private:
    QPointer<QSoundEffect> m_player;
};

} // namespace kavori
