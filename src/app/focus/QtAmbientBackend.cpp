/*
 * Opens the default audio device and streams synthesised sound to it from a dedicated thread.
 * createOutput() settles on a format the device accepts; start() brings up the thread and creates
 * the sink and generator on it, and the sink then pulls frames through readData(). Creating and
 * destroying those two goes through blocking calls to an anchor object on that thread, while the
 * volume and the running state cross threads as atomics. stop() undoes it all and does nothing
 * when no thread exists.
 */
#include "QtAmbientBackend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace kavori {

namespace {

// Pulled by the sink on the audio thread: renders into a fixed scratch buffer, applies the
// gain and writes interleaved frames in the sink's format.
class AmbientGenerator final : public QIODevice {
public:
    AmbientGenerator(AmbientRenderState state, QAudioFormat format, const std::atomic<float>& gain)
        : m_state(state)
        , m_format(format)
        , m_gain(gain)
    {
    }

    qint64 readData(char* data, qint64 maxSize) override
    {
        const int channels = std::max(1, m_format.channelCount());
        const int bytesPerSample = m_format.bytesPerSample();
        const qint64 bytesPerFrame = qint64(channels) * bytesPerSample;
        if (bytesPerFrame <= 0)
            return 0;
        // Only whole frames are written: stereo Float takes 8 bytes a frame, so a request for 100
        // bytes yields 12 frames and returns 96.
        qint64 frames = maxSize / bytesPerFrame;
        qint64 written = 0;
        // Read once per pull, so a volume change is heard from the next pull on. Relaxed order is
        // enough because no other data depends on this value.
        const float gain = m_gain.load(std::memory_order_relaxed);
        while (frames > 0) {
            const qint64 chunk = std::min<qint64>(frames, qint64(m_scratch.size()));
            float* buffers[1] = { m_scratch.data() };
            // One mono channel is rendered; the loop below copies each sample to every output
            // channel.
            renderAmbient(m_state, buffers, 1, chunk);
            for (qint64 i = 0; i < chunk; ++i) {
                // Clamped after the gain, or the 16-bit conversion could overflow: 1.0 becomes
                // 32767, but 1.2 would become 39320.
                const float sample = std::clamp(m_scratch[size_t(i)] * gain, -1.0f, 1.0f);
                for (int c = 0; c < channels; ++c) {
                    char* out = data + written;
                    if (m_format.sampleFormat() == QAudioFormat::Float) {
                        std::memcpy(out, &sample, sizeof(float));
                    } else {
                        const qint16 value = qint16(std::lround(sample * 32767.0f));
                        std::memcpy(out, &value, sizeof(qint16));
                    }
                    written += bytesPerSample;
                }
            }
            frames -= chunk;
        }
        return written;
    }

    qint64 writeData(const char*, qint64) override { return -1; }
    // The synthesis has no end, so a large constant keeps the source from looking empty to its
    // reader.
    qint64 bytesAvailable() const override { return std::numeric_limits<qint32>::max(); }
    bool isSequential() const override { return true; }

private:
    AmbientRenderState m_state;
    QAudioFormat m_format;
    const std::atomic<float>& m_gain;
    std::array<float, 4096> m_scratch {};
};

class QtAmbientOutput final : public AmbientOutput {
public:
    QtAmbientOutput(QAudioDevice device, QAudioFormat format)
        : m_device(std::move(device))
        , m_format(format)
    {
    }
    // Stops before the members go, as the generator on the audio thread still reads m_gain through
    // a reference.
    ~QtAmbientOutput() override { stop(); }

    double sampleRate() const override { return m_format.sampleRate(); }

    bool start(AmbientRenderState state) override
    {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("ambient-audio"));
        m_thread->start();
        // Written on the audio thread; the blocking call returns only afterwards, which also keeps
        // the by-reference captures valid.
        bool ok = false;
        // The sink and its generator are made, run and destroyed on the audio thread.
        QMetaObject::invokeMethod(
            m_anchor(),
            [&] {
                m_generator = new AmbientGenerator(state, m_format, m_gain);
                m_generator->open(QIODevice::ReadOnly);
                m_sink = new QAudioSink(m_device, m_format);
                m_sink->start(m_generator);
                ok = m_sink->error() == QAudio::NoError && m_sink->state() != QAudio::StoppedState;
                QObject::connect(m_sink, &QAudioSink::stateChanged, m_sink, [this](QAudio::State s) {
                    if (s == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
                        m_running.store(false);
                });
            },
            Qt::BlockingQueuedConnection);
        m_running.store(ok);
        // A failed start has still created the thread and its objects, so the normal teardown
        // releases them.
        if (!ok)
            stop();
        return ok;
    }

    void stop() override
    {
        if (!m_thread)
            return;
        QMetaObject::invokeMethod(
            m_anchor(),
            [this] {
                // The sink goes first because it pulls from the generator, which must still exist
                // until the sink has stopped.
                if (m_sink) {
                    m_sink->stop();
                    delete m_sink;
                    m_sink = nullptr;
                }
                delete m_generator;
                m_generator = nullptr;
            },
            Qt::BlockingQueuedConnection);
        // The thread has to finish before the anchor is deleted from here, since a QObject must
        // not be deleted while its own thread could be delivering events to it.
        m_thread->quit();
        m_thread->wait();
        delete m_threadAnchor;
        m_threadAnchor = nullptr;
        delete m_thread;
        m_thread = nullptr;
        m_running.store(false);
    }

    bool isRunning() const override { return m_running.load(); }

    void setVolume(float volume) override { m_gain.store(volume, std::memory_order_relaxed); }

private:
    // An object living on the audio thread, the target of the calls made there.
    QObject* m_anchor()
    {
        if (!m_threadAnchor) {
            m_threadAnchor = new QObject;
            m_threadAnchor->moveToThread(m_thread);
        }
        return m_threadAnchor;
    }

    QAudioDevice m_device;
    QAudioFormat m_format;
    QThread* m_thread = nullptr;
    QObject* m_threadAnchor = nullptr;
    QAudioSink* m_sink = nullptr;
    AmbientGenerator* m_generator = nullptr;
    std::atomic<float> m_gain { 0 };
    std::atomic<bool> m_running { false };
};

} // namespace

std::unique_ptr<AmbientOutput> QtAmbientBackend::createOutput()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format = device.preferredFormat();
    if (format.sampleRate() <= 0)
        format.setSampleRate(48000);
    if (format.channelCount() <= 0)
        format.setChannelCount(2);
    // Float is tried first and 16-bit second. readData() writes just these two, so a device that
    // takes neither gets no output.
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format))
        format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return nullptr;
    return std::make_unique<QtAmbientOutput>(device, format);
}

} // namespace kavori
