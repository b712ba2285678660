#pragma once

#include "AmbientRender.h"

#include <memory>

namespace kavori {

// One stream to the sound device: the render state is synthesised on the stream's own audio
// thread from start() until stop(). Created, started, stopped and given its volume on the main
// thread only.
class AmbientOutput {
public:
    virtual ~AmbientOutput() = default;
    // The device's sample rate, known before the stream starts.
    virtual double sampleRate() const = 0;
    // False when the device refused the stream; nothing plays then.
    virtual bool start(AmbientRenderState state) = 0;
    virtual void stop() = 0;
    // False once the stream stopped by itself (device lost, error).
    virtual bool isRunning() const = 0;
    // The output gain, 0…1; takes effect while the stream plays.
    virtual void setVolume(float volume) = 0;
};

// Where outputs come from: the sound system in the application, a recorder in tests.
class AmbientAudioBackend {
public:
    virtual ~AmbientAudioBackend() = default;
    // A stream to the default output device; none when the system has no device.
    virtual std::unique_ptr<AmbientOutput> createOutput() = 0;
};

} // namespace kavori
