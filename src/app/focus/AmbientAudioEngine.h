#pragma once

#include "AmbientAudioBackend.h"
#include "AmbientSoundKind.h"

#include <memory>

namespace kavori {

// Plays one generated background noise at a time. Main thread only; the samples themselves are
// made on the output's audio thread. A missing or failing sound device leaves the engine idle
// without a word: ambient noise is a nicety, never worth an error dialog.
class AmbientAudioEngine {
public:
    explicit AmbientAudioEngine(std::unique_ptr<AmbientAudioBackend> backend);
    ~AmbientAudioEngine();
    AmbientAudioEngine(const AmbientAudioEngine&) = delete;
    AmbientAudioEngine& operator=(const AmbientAudioEngine&) = delete;

    // The process-wide engine on the system's sound output, created on first use.
    static AmbientAudioEngine& shared();

    // Stores the volume (clamped to 0…1, not-a-number as 0) and plays kind at it: off stops,
    // the kind already playing only changes the volume, anything else starts afresh.
    void set(AmbientSoundKind kind, double volume);
    // Stops and discards any stream. Safe when nothing plays.
    void stop();

    AmbientSoundKind currentKind() const { return m_currentKind; }
    float currentVolume() const { return m_currentVolume; }
    // The gain handed to the output: the volume scaled down to a comfortable background level.
    float outputGain() const { return m_currentVolume * mixerGainFactor; }
    bool isPlaying() const { return m_output != nullptr; }

    static constexpr float mixerGainFactor = 0.25f;

private:
    void start(AmbientSoundKind kind);

    std::unique_ptr<AmbientAudioBackend> m_backend;
    std::unique_ptr<AmbientOutput> m_output;
    AmbientSoundKind m_currentKind = AmbientSoundKind::off;
    float m_currentVolume = 0.45f;
};

// The stored volume as the popover shows and drives it: 0…1, not-a-number as 0.
double clampedAmbientVolume(double volume);

} // namespace kavori
