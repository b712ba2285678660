#pragma once

#include "AmbientSoundKind.h"

#include <QtGlobal>

namespace kavori {

// Everything one playing noise carries between render calls. A start builds a fresh one, so
// a new kind always begins from the same generator state with a silent filter.
struct AmbientRenderState {
    quint32 generator = 0x9E3779B9u;
    float filter = 0;
    float windPhase = 0;
    AmbientSoundKind kind = AmbientSoundKind::off;
    float rate = 44100.0f;
};

// The synthesis rate for an output rate: never below 44100, in single precision.
float ambientSynthesisRate(double outputSampleRate);

AmbientRenderState makeAmbientRenderState(AmbientSoundKind kind, double outputSampleRate);

// Synthesises `frames` samples and writes each one to every non-null buffer (all channels carry
// the same sample). Real-time safe: no allocation, no lock, no logging. The operations run in a
// fixed order in single precision; this file is compiled without fast-math or contraction so the
// samples are the same on every machine.
void renderAmbient(AmbientRenderState& state, float* const* buffers, int bufferCount, qint64 frames);

} // namespace kavori
