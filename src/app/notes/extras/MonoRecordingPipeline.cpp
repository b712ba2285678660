#include "MonoRecordingPipeline.h"

#include <QFile>
#include <QMetaObject>
#include <gst/gst.h>
#include <initializer_list>

namespace kavori {

namespace {

constexpr int sampleRate = 44100;
// What every encoder is fed: 16-bit samples of one channel, two bytes a frame.
constexpr const char* monoCaps = "audio/x-raw,format=S16LE,layout=interleaved,rate=44100,channels=1";
constexpr qint64 bytesPerFrame = 2;
// The copy's writer hands each Ogg page to the disk at once: a crash loses only what the encoder
// and muxer still hold (about a second), not a buffer of several seconds.
constexpr int unbufferedMode = 2;

bool initialised()
{
    static const bool ok = gst_init_check(nullptr, nullptr, nullptr);
    return ok;
}

bool exists(const char* factory)
{
    GstElementFactory* found = gst_element_factory_find(factory);
    if (!found)
        return false;
    gst_object_unref(found);
    return true;
}

// The first of the factories this system has; null when it has none.
const char* firstOf(std::initializer_list<const char*> factories)
{
    for (const char* factory : factories)
        if (exists(factory))
            return factory;
    return nullptr;
}

// The default source of the sound server (PulseAudio, or PipeWire's PulseAudio service); the
// desktop's own choice where there is none.
const char* sourceFactory()
{
    return firstOf({ "pulsesrc", "autoaudiosrc" });
}

const char* aacEncoderFactory()
{
    return firstOf({ "voaacenc", "avenc_aac", "fdkaacenc" });
}

bool hasAll(std::initializer_list<const char*> factories)
{
    for (const char* factory : factories)
        if (!exists(factory))
            return false;
    return true;
}

bool canWriteCopy()
{
    return hasAll({ "opusenc", "oggmux" });
}

// Adds the elements to the bin, which owns them from then on, and links them in order; false when
// one could not be made or a link fails.
bool addChain(GstElement* bin, std::initializer_list<GstElement*> chain)
{
    bool complete = true;
    for (GstElement* element : chain) {
        if (element)
            gst_bin_add(GST_BIN(bin), element);
        else
            complete = false;
    }
    if (!complete)
        return false;
    GstElement* previous = nullptr;
    for (GstElement* element : chain) {
        if (previous && !gst_element_link(previous, element))
            return false;
        previous = element;
    }
    return true;
}

GstElement* make(const char* factory)
{
    return factory ? gst_element_factory_make(factory, nullptr) : nullptr;
}

GstElement* fileSink(const QString& path)
{
    GstElement* sink = make("filesink");
    if (sink)
        g_object_set(sink, "location", QFile::encodeName(path).constData(), nullptr);
    return sink;
}

GstPadProbeReturn countFrames(GstPad*, GstPadProbeInfo* info, gpointer frames)
{
    if (GstBuffer* buffer = gst_pad_probe_info_get_buffer(info))
        (*static_cast<std::shared_ptr<std::atomic<qint64>>*>(frames))
            ->fetch_add(qint64(gst_buffer_get_size(buffer)) / bytesPerFrame);
    return GST_PAD_PROBE_OK;
}

void releaseFrames(gpointer frames)
{
    delete static_cast<std::shared_ptr<std::atomic<qint64>>*>(frames);
}

} // namespace

bool MonoRecordingPipeline::isAvailable()
{
    return initialised() && sourceFactory() && aacEncoderFactory()
        && hasAll({ "audioconvert", "audioresample", "capsfilter", "tee", "queue", "mp4mux", "filesink" });
}

MonoRecordingPipeline::MonoRecordingPipeline(QString mpeg4Path, QString copyPath)
    : m_mpeg4Path(std::move(mpeg4Path))
    , m_copyPath(std::move(copyPath))
{
}

MonoRecordingPipeline::~MonoRecordingPipeline()
{
    halt();
    if (m_pipeline) {
        GstBus* bus = gst_element_get_bus(m_pipeline);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(m_pipeline);
    }
}

bool MonoRecordingPipeline::start()
{
    if (m_pipeline || !isAvailable())
        return false;
    m_pipeline = gst_pipeline_new("lecture-recording");
    GstElement* tee = make("tee");
    GstElement* caps = make("capsfilter");
    if (caps) {
        GstCaps* mono = gst_caps_from_string(monoCaps);
        g_object_set(caps, "caps", mono, nullptr);
        gst_caps_unref(mono);
    }
    GstElement* aacQueue = make("queue");
    GstElement* encoderInput = make("audioconvert");
    // Whatever the microphone gives is mixed down to one channel here, before the tee.
    const bool captured
        = addChain(m_pipeline, { make(sourceFactory()), make("audioconvert"), make("audioresample"), caps, tee });
    const bool encoded = addChain(
        m_pipeline, { aacQueue, encoderInput, make(aacEncoderFactory()), make("mp4mux"), fileSink(m_mpeg4Path) });
    bool built = captured && encoded && gst_element_link(tee, aacQueue);
    if (built) {
        // Only the audio that reached the encoder counts as recorded.
        GstPad* input = gst_element_get_static_pad(encoderInput, "sink");
        gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_BUFFER, countFrames,
            new std::shared_ptr<std::atomic<qint64>>(m_frames), releaseFrames);
        gst_object_unref(input);
    }
    if (built && !m_copyPath.isEmpty() && canWriteCopy()) {
        GstElement* queue = make("queue");
        GstElement* sink = fileSink(m_copyPath);
        if (sink)
            g_object_set(sink, "buffer-mode", unbufferedMode, nullptr);
        // Opus takes 48 kHz, not 44.1.
        built = addChain(m_pipeline,
                    { queue, make("audioconvert"), make("audioresample"), make("opusenc"), make("oggmux"), sink })
            && gst_element_link(tee, queue);
    }
    if (!built)
        return false;

    GstBus* bus = gst_element_get_bus(m_pipeline);
    // Messages come on the streaming threads; the ones that matter are handled on the main thread.
    gst_bus_set_sync_handler(
        bus,
        [](GstBus*, GstMessage* message, gpointer self) -> GstBusSyncReply {
            const GstMessageType type = GST_MESSAGE_TYPE(message);
            if (type == GST_MESSAGE_ERROR || type == GST_MESSAGE_EOS) {
                auto* pipeline = static_cast<MonoRecordingPipeline*>(self);
                gst_message_ref(message);
                std::shared_ptr<GstMessage> held(message, gst_message_unref);
                QMetaObject::invokeMethod(
                    pipeline->m_receiver.get(), [pipeline, held] { pipeline->handle(held.get()); },
                    Qt::QueuedConnection);
            }
            return GST_BUS_DROP;
        },
        this, nullptr);
    gst_object_unref(bus);

    if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        m_failed = true;
        halt();
        return false;
    }
    return true;
}

void MonoRecordingPipeline::finish()
{
    if (!m_pipeline || m_failed || m_ended)
        return;
    // The sources end their stream; the muxers write their ends before the end reaches the bus.
    gst_element_send_event(m_pipeline, gst_event_new_eos());
}

double MonoRecordingPipeline::recordedSeconds() const
{
    return double(m_frames->load()) / sampleRate;
}

void MonoRecordingPipeline::handle(GstMessage* message)
{
    if (m_failed || m_ended)
        return;
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        GError* error = nullptr;
        gchar* debug = nullptr;
        gst_message_parse_error(message, &error, &debug);
        qWarning("Recording failed: %s (%s)", error ? error->message : "", debug ? debug : "");
        g_clear_error(&error);
        g_free(debug);
        m_failed = true;
        halt();
        if (onFailed)
            onFailed();
        return;
    }
    m_ended = true;
    // Closes both files.
    halt();
    if (onEnded)
        onEnded();
}

void MonoRecordingPipeline::halt()
{
    if (m_pipeline)
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
}

} // namespace kavori
