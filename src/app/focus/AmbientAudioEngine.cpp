/*
 * Holds at most one output stream and decides on each set() whether to adjust its gain in place or
 * replace it. The stream and the current kind change together: start() fills both only on success
 * and stop() clears both, while the volume is kept throughout.
 */
#include "AmbientAudioEngine.h"

#include "QtAmbientBackend.h"

#include <algorithm>

namespace kavori {

AmbientAudioEngine::AmbientAudioEngine(std::unique_ptr<AmbientAudioBackend> backend)
    : m_backend(std::move(backend))
{
}

AmbientAudioEngine::~AmbientAudioEngine()
{
    stop();
}

AmbientAudioEngine& AmbientAudioEngine::shared()
{
    static AmbientAudioEngine engine(std::make_unique<QtAmbientBackend>());
    return engine;
}

double clampedAmbientVolume(double volume)
{
    // min first, then "not at least 0": NaN fails both comparisons and lands on 0.
    const double upper = std::min(volume, 1.0);
    return upper >= 0.0 ? upper : 0.0;
}

void AmbientAudioEngine::set(AmbientSoundKind kind, double volume)
{
    m_currentVolume = float(clampedAmbientVolume(volume));
    if (kind == AmbientSoundKind::off) {
        stop();
        return;
    }
    // A stream that stopped by itself fails the last test, so choosing the same kind again
    // restarts it.
    if (kind == m_currentKind && m_output && m_output->isRunning()) {
        m_output->setVolume(outputGain());
        return;
    }
    start(kind);
}

void AmbientAudioEngine::stop()
{
    if (m_output) {
        m_output->stop();
        m_output.reset();
    }
    m_currentKind = AmbientSoundKind::off;
}

void AmbientAudioEngine::start(AmbientSoundKind kind)
{
    stop();
    std::unique_ptr<AmbientOutput> output = m_backend ? m_backend->createOutput() : nullptr;
    if (!output)
        return;
    // Set before starting, so the first samples already play at the right level.
    output->setVolume(outputGain());
    if (!output->start(makeAmbientRenderState(kind, output->sampleRate()))) {
        stop();
        return;
    }
    m_output = std::move(output);
    m_currentKind = kind;
}

} // namespace kavori
