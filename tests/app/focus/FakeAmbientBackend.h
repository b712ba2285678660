#pragma once

#include "app/focus/AmbientAudioBackend.h"

#include <memory>
#include <vector>

namespace kavori::test {

// What one fake stream went through; kept by the backend after the engine drops the stream.
struct FakeStream {
    double sampleRate = 48000;
    bool started = false;
    bool stopped = false;
    bool running = false;
    float volume = -1;
    AmbientRenderState state;

    // Pulls frames as the audio thread would, into `channels` identical buffers; returns the
    // first channel.
    std::vector<float> render(qint64 frames, int channels = 1);
};

// A sound system under the test's control: no device, a device that refuses to start, a
// stream that stops by itself.
class FakeAmbientBackend final : public AmbientAudioBackend {
public:
    std::unique_ptr<AmbientOutput> createOutput() override;

    bool hasDevice = true;
    bool refuseStart = false;
    double sampleRate = 48000;
    std::vector<std::shared_ptr<FakeStream>> streams; // every stream ever created, in order

    std::shared_ptr<FakeStream> last() const { return streams.empty() ? nullptr : streams.back(); }
};

} // namespace kavori::test
