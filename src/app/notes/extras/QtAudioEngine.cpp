#include "QtAudioEngine.h"

#include "LectureRecordings.h"
#include "RecordedAudio.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QMetaObject>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <memory>
#include <stdio.h>

namespace kavori {

namespace {

constexpr int sampleRate = 44100;
// The file's index may reach the disk a moment after the recorder says it has stopped (as when
// the app is quitting); a file not yet whole is looked at again for this long before it is refused.
constexpr int placeAttempts = 15;
constexpr auto placeRetryInterval = std::chrono::milliseconds(200);

// A second recording of the same microphone, as Ogg Opus: the MPEG-4 file gets its index only
// when the recording stops, so a crash or a kill would leave nothing playable, while an Ogg stream
// cut off anywhere plays up to its last whole page. The next start links what a crash left of it
// to the page (what the writer still held in memory, a few seconds, is lost).
struct CrashSafeCopy {
    explicit CrashSafeCopy(const QString& path)
    {
        session.setAudioInput(&input);
        session.setRecorder(&recorder);
        QMediaFormat format(QMediaFormat::Ogg);
        format.setAudioCodec(QMediaFormat::AudioCodec::Opus);
        recorder.setMediaFormat(format);
        recorder.setAudioChannelCount(1);
        recorder.setAudioSampleRate(sampleRate);
        recorder.setQuality(QMediaRecorder::HighQuality);
        recorder.setOutputLocation(QUrl::fromLocalFile(path));
    }

    static bool isSupported()
    {
        QMediaFormat format(QMediaFormat::Ogg);
        format.setAudioCodec(QMediaFormat::AudioCodec::Opus);
        return format.isSupported(QMediaFormat::Encode);
    }

    QMediaCaptureSession session;
    QAudioInput input;
    QMediaRecorder recorder;
};

class QtAudioRecorder final : public AudioRecorder {
public:
    explicit QtAudioRecorder(const QString& filePath)
        : m_path(filePath)
        , m_partial(lectureRecordings::partialPath(filePath))
        , m_copyPath(lectureRecordings::companionPath(filePath))
    {
        if (CrashSafeCopy::isSupported())
            m_copy = std::make_unique<CrashSafeCopy>(m_copyPath);
        m_session.setAudioInput(&m_input);
        m_session.setRecorder(&m_recorder);
        QMediaFormat format(QMediaFormat::MPEG4);
        format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
        m_recorder.setMediaFormat(format);
        m_recorder.setAudioChannelCount(1);
        m_recorder.setAudioSampleRate(sampleRate);
        m_recorder.setQuality(QMediaRecorder::HighQuality);
        m_recorder.setEncodingMode(QMediaRecorder::ConstantQualityEncoding);
        // Written under a name every start sweeps away, and renamed to its own once it is found
        // whole.
        m_recorder.setOutputLocation(QUrl::fromLocalFile(m_partial));
        // A failure while recording or while the file is finished (a full disk, a lost device).
        m_connections[0] = QObject::connect(&m_recorder, &QMediaRecorder::errorOccurred, &m_recorder, [this] {
            if (m_started)
                report(false);
        });
        m_connections[1] = QObject::connect(&m_recorder, &QMediaRecorder::recorderStateChanged, &m_recorder,
            [this](QMediaRecorder::RecorderState state) {
                if (state == QMediaRecorder::StoppedState && m_stopping)
                    placeWhenWritten();
            });
    }

    bool record() override
    {
        if (QMediaDevices::audioInputs().isEmpty() || m_input.device().isNull())
            return false;
        m_recorder.record();
        m_started = m_recorder.error() == QMediaRecorder::NoError;
        if (m_started && m_copy) {
            m_copy->recorder.record();
            // Without the copy the recording goes on; only a crash would lose more.
            if (m_copy->recorder.error() != QMediaRecorder::NoError)
                removeCopy();
        }
        return m_started;
    }

    ~QtAudioRecorder() override
    {
        // The recorder's last signals come while it is destroyed, after this object's end.
        for (const QMetaObject::Connection& connection : m_connections)
            QObject::disconnect(connection);
        // The copy matters only if this process dies before the recording is finished.
        removeCopy();
        // Whatever was not accepted is of no use: cut off, or with no audio in it.
        if (!m_accepted) {
            QFile::remove(m_partial);
            const QString actual = m_recorder.actualLocation().toLocalFile();
            if (!actual.isEmpty() && actual != m_path)
                QFile::remove(actual);
        }
    }

    void stop() override
    {
        m_stopping = true;
        // Only the audio that reached the encoder is expected in the file. None yet (0): then
        // any audio is enough, and a file with none is refused.
        m_recordedSeconds = currentTime();
        if (m_copy)
            m_copy->recorder.stop();
        if (m_recorder.recorderState() == QMediaRecorder::StoppedState) {
            placeWhenWritten();
            return;
        }
        // The rest of the file is written after this returns; recorderStateChanged says when.
        m_recorder.stop();
    }

    double currentTime() const override
    {
        // The audio that reached the encoder, not the time since record(): the microphone's
        // first samples can take a second or more to arrive (longer on a busy machine), and a
        // timer that counted that wait would show seconds the file will never hold.
        return double(std::max<qint64>(0, m_recorder.duration())) / 1000.0;
    }

private:
    void report(bool ok)
    {
        if (m_reported)
            return;
        m_reported = true;
        if (onFinished)
            onFinished(ok);
    }

    enum class Placement { placed, notWhole, refused };

    // Reports once the file is placed, refused, or still not whole after the last look.
    void placeWhenWritten()
    {
        if (m_reported)
            return;
        const Placement placement = placeFile();
        if (placement != Placement::notWhole || ++m_placeAttempts >= placeAttempts) {
            report(placement == Placement::placed);
            return;
        }
        QTimer::singleShot(placeRetryInterval, &m_recorder, [this] { placeWhenWritten(); });
    }

    // The finished file is put where the page will look for it, but only when it holds audio of
    // about the recorded length: on a nearly full disk the recorder can end without an error and
    // leave a file with no samples, or no index. Nothing is put there otherwise.
    Placement placeFile()
    {
        if (m_recorder.error() != QMediaRecorder::NoError)
            return Placement::refused;
        QString actual = m_recorder.actualLocation().toLocalFile();
        if (actual.isEmpty())
            actual = m_partial;
        if (!QFileInfo(actual).isFile() || !recordedAudio::holdsAbout(actual, m_recordedSeconds))
            return Placement::notWhole;
        // The name is new to this recording, so nothing of the user's is replaced.
        if (actual != m_path
            && ::rename(QFile::encodeName(actual).constData(), QFile::encodeName(m_path).constData()) != 0)
            return Placement::refused;
        m_accepted = true;
        removeCopy();
        return Placement::placed;
    }

    void removeCopy()
    {
        if (m_copy) {
            m_copy->recorder.stop();
            m_copy.reset();
        }
        QFile::remove(m_copyPath);
    }

    QString m_path;
    QString m_partial;
    QString m_copyPath;
    std::unique_ptr<CrashSafeCopy> m_copy;
    double m_recordedSeconds = 0;
    int m_placeAttempts = 0;
    bool m_accepted = false;
    QMetaObject::Connection m_connections[2];
    QMediaCaptureSession m_session;
    QAudioInput m_input;
    QMediaRecorder m_recorder;
    bool m_started = false;
    bool m_stopping = false;
    bool m_reported = false;
};

class QtAudioPlayer final : public AudioPlayer {
public:
    explicit QtAudioPlayer(const QString& filePath)
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_player, [this](qint64 ms) {
            if (ms > 0 && onDurationKnown)
                onDurationKnown(double(ms) / 1000.0);
        });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia && onFinished)
                onFinished();
        });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
            [this](QMediaPlayer::Error, const QString& description) {
                if (onFailed)
                    onFailed(description);
            });
        m_player.setSource(QUrl::fromLocalFile(filePath));
    }

    double duration() const override { return double(m_player.duration()) / 1000.0; }

    bool play() override
    {
        if (m_player.error() != QMediaPlayer::NoError)
            return false;
        m_player.setPosition(0);
        m_player.play();
        return m_player.error() == QMediaPlayer::NoError;
    }

    void stop() override { m_player.stop(); }
    double currentTime() const override { return double(m_player.position()) / 1000.0; }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace

MicrophoneAccess QtAudioEngine::microphoneAccess() const
{
    return MicrophoneAccess::authorized;
}

void QtAudioEngine::requestMicrophoneAccess(QObject* context, std::function<void(bool granted)> answer)
{
    QMetaObject::invokeMethod(
        context, [answer = std::move(answer)] { answer(true); }, Qt::QueuedConnection);
}

AudioMade<AudioRecorder> QtAudioEngine::makeRecorder(const QString& filePath)
{
    QMediaFormat format(QMediaFormat::MPEG4);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    if (!format.isSupported(QMediaFormat::Encode))
        return { nullptr, QObject::tr("This system cannot write AAC audio in MPEG-4 files.") };
    return { std::make_unique<QtAudioRecorder>(filePath), QString() };
}

AudioMade<AudioPlayer> QtAudioEngine::makePlayer(const QString& filePath)
{
    const QFileInfo file(filePath);
    if (!file.isFile() || !file.isReadable())
        return { nullptr, QObject::tr("The file cannot be read.") };
    return { std::make_unique<QtAudioPlayer>(filePath), QString() };
}

} // namespace kavori
