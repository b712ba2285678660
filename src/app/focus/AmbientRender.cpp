/*
 * Turns a stream of pseudo-random numbers into ambient noise, one sample at a time. The state from
 * makeAmbientRenderState fixes the kind and the rate, and renderAmbient carries its generator,
 * filter and swell phase from one block to the next, so blocks join without a break. A sample is
 * smoothed by a one-step filter and scaled by a gain; wind also gets a slow swell.
 */
#include "AmbientRender.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kavori {

namespace {

constexpr float rainCoefficient = 0.14f;
constexpr float rainDivisor = 1.14f;
constexpr float rainGain = 1.15f;
constexpr float humCoefficient = 0.02f;
constexpr float humDivisor = 1.02f;
constexpr float humGain = 2.8f;
constexpr float windCoefficient = 0.05f;
constexpr float windDivisor = 1.05f;
constexpr float windGain = 2.2f;
constexpr float swellRate = 0.18f;
constexpr float swellDepth = 0.45f;
constexpr float swellFloor = 0.55f;
// One unit in the last place below the nearest float to pi: the swell was tuned with this value.
const float swellPi = std::bit_cast<float>(0x40490FDAu);

} // namespace

float ambientSynthesisRate(double outputSampleRate)
{
    return float(std::max(outputSampleRate, 44100.0));
}

AmbientRenderState makeAmbientRenderState(AmbientSoundKind kind, double outputSampleRate)
{
    AmbientRenderState state;
    state.kind = kind;
    state.rate = ambientSynthesisRate(outputSampleRate);
    return state;
}

void renderAmbient(AmbientRenderState& state, float* const* buffers, int bufferCount, qint64 frames)
{
    const float phaseStep = swellRate / state.rate;
    quint32 x = state.generator;
    float f = state.filter;
    float p = state.windPhase;
    for (qint64 i = 0; i < frames; ++i) {
        // These xorshift steps turn a non-zero value into another non-zero one; from zero the
        // generator would stay at zero.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const float w = float(qint32(x)) / 2147483648.0f;
        float s = 0;
        switch (state.kind) {
        case AmbientSoundKind::off:
            break;
        case AmbientSoundKind::rain:
            // A weighted mean of the new noise and the last output: the divisor is 1 plus the
            // coefficient, so f stays within −1…1. Rain takes 0.14 / 1.14, about 12 %, from the
            // new value.
            f = (w * rainCoefficient + f) / rainDivisor;
            s = f * rainGain;
            break;
        case AmbientSoundKind::brown:
            f = (w * humCoefficient + f) / humDivisor;
            s = f * humGain;
            break;
        case AmbientSoundKind::wind: {
            p = phaseStep + p;
            if (p > 1.0f)
                p = p - 1.0f;
            // The swell moves the gain between 0.10 and 1.00, once in about 5.6 seconds (1 /
            // 0.18).
            const float m = std::sin((p + p) * swellPi) * swellDepth + swellFloor;
            f = (w * windCoefficient + f) / windDivisor;
            s = (f * windGain) * m;
            break;
        }
        }
        for (int b = 0; b < bufferCount; ++b) {
            if (buffers[b])
                buffers[b][i] = s;
        }
    }
    state.generator = x;
    state.filter = f;
    state.windPhase = p;
}

} // namespace kavori
