/*
 * Replaces the sound device with a record that tests can read. createOutput() makes a FakeStream,
 * lists it in the backend and hands it to an output, which writes its start, stop, volume and
 * render state into it. Both sides share ownership, so the record survives the output. render()
 * then pulls samples from the recorded state.
 */
#include "FakeAmbientBackend.h"

namespace kavori::test {

namespace {

class FakeOutput final : public AmbientOutput {
public:
    FakeOutput(std::shared_ptr<FakeStream> stream, bool refuse)
        : m_stream(std::move(stream))
        , m_refuse(refuse)
    {
    }
    double sampleRate() const override { return m_stream->sampleRate; }
    bool start(AmbientRenderState state) override
    {
        // A refused start leaves the record untouched, so started stays false.
        if (m_refuse)
            return false;
        m_stream->state = state;
        m_stream->started = true;
        m_stream->running = true;
        return true;
    }
    void stop() override
    {
        m_stream->stopped = true;
        m_stream->running = false;
    }
    bool isRunning() const override { return m_stream->running; }
    void setVolume(float volume) override { m_stream->volume = volume; }

private:
    std::shared_ptr<FakeStream> m_stream;
    bool m_refuse;
};

} // namespace

// Needs at least one channel, since the first buffer is returned.
std::vector<float> FakeStream::render(qint64 frames, int channels)
{
    std::vector<std::vector<float>> buffers(
        static_cast<size_t>(channels), std::vector<float>(static_cast<size_t>(frames)));
    std::vector<float*> pointers;
    for (auto& b : buffers)
        pointers.push_back(b.data());
    renderAmbient(state, pointers.data(), channels, frames);
    return buffers.front();
}

std::unique_ptr<AmbientOutput> FakeAmbientBackend::createOutput()
{
    if (!hasDevice)
        return nullptr;
    auto stream = std::make_shared<FakeStream>();
    // The rate and the refusal are taken now, so changing them on the backend later affects only
    // outputs created afterwards.
    stream->sampleRate = sampleRate;
    streams.push_back(stream);
    return std::make_unique<FakeOutput>(stream, refuseStart);
}

} // namespace kavori::test
