#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;

namespace kavori {

// The default microphone recorded as one channel, whatever the microphone gives, into an MPEG-4
// AAC file (44.1 kHz) and, when a copy path is given and this system writes Opus, into an Ogg
// Opus copy at the same time: one GStreamer pipeline whose source feeds both encoders. Qt's
// recorder takes no channel count, hence GStreamer itself. Callbacks come on the main thread.
class MonoRecordingPipeline final {
public:
    // Whether this system has what the MPEG-4 AAC file needs: a sound source, an AAC encoder
    // and an MPEG-4 muxer. The Ogg Opus copy is left out where Opus is missing.
    static bool isAvailable();

    MonoRecordingPipeline(QString mpeg4Path, QString copyPath);
    // Stops at once: whatever is not finished stays as it is.
    ~MonoRecordingPipeline();
    MonoRecordingPipeline(const MonoRecordingPipeline&) = delete;
    MonoRecordingPipeline& operator=(const MonoRecordingPipeline&) = delete;

    // Starts recording; false when the pipeline could not be built or started.
    bool start();
    // Ends the stream: the encoders write what they hold and the MPEG-4 muxer its index.
    // onEnded follows once both files are complete.
    void finish();
    // Seconds of audio that reached the AAC encoder.
    double recordedSeconds() const;
    bool hasFailed() const { return m_failed; }

    // A failure of the device, an encoder or a file (a full disk); the pipeline is stopped.
    std::function<void()> onFailed;
    // The stream ended and both files are closed.
    std::function<void()> onEnded;

private:
    void handle(GstMessage* message);
    void halt();

    QString m_mpeg4Path;
    QString m_copyPath;
    GstElement* m_pipeline = nullptr;
    bool m_failed = false;
    bool m_ended = false;
    // Counted on the streaming thread, read on the main thread.
    std::shared_ptr<std::atomic<qint64>> m_frames = std::make_shared<std::atomic<qint64>>(0);
    // The bus's messages are handed to the main thread through this object; queued calls for it
    // are dropped once it is gone.
    std::unique_ptr<QObject> m_receiver = std::make_unique<QObject>();
};

} // namespace kavori
