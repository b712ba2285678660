#pragma once

#include "AmbientAudioBackend.h"

namespace kavori {

// Ambient streams on the system's default audio output through QAudioSink, each on a thread of
// its own so the synthesis never waits for the user interface. No device: no stream.
class QtAmbientBackend final : public AmbientAudioBackend {
public:
    std::unique_ptr<AmbientOutput> createOutput() override;
};

} // namespace kavori
