#include "QtAudioEngine.h"

#include "LectureRecordings.h"
#include "MonoRecordingPipeline.h"
#include "RecordedAudio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>
#include <stdio.h>

namespace kavori {

namespace {

// The file's index may reach the disk a moment after the recorder says it has stopped (as when
// the app is quitting); a file not yet whole is looked at again for this long before it is refused.
constexpr int placeAttempts = 15;
constexpr auto placeRetryInterval = std::chrono::milliseconds(200);

// Records into a file that is renamed to its own name only once it is found whole. Beside it, an
// Ogg Opus copy of the same audio: the MPEG-4 file gets its index only when the recording stops,
// so a crash or a kill would leave nothing playable, while an Ogg stream cut off anywhere plays up
// to its last whole page. The next start links what a crash left of the copy to the page.
class QtAudioRecorder final : public AudioRecorder {
public:
    explicit QtAudioRecorder(const QString& filePath)
        : m_path(filePath)
        , m_partial(lectureRecordings::partialPath(filePath))
        , m_copyPath(lectureRecordings::companionPath(filePath))
        , m_pipeline(std::make_unique<MonoRecordingPipeline>(m_partial, m_copyPath))
    {
        // A failure while recording or while the file is finished (a full disk, a lost device).
        m_pipeline->onFailed = [this] {
            if (m_started)
                report(false);
        };
        m_pipeline->onEnded = [this] {
            if (m_stopping)
                placeWhenWritten();
        };
    }

    bool record() override
    {
        if (QMediaDevices::audioInputs().isEmpty())
            return false;
        m_started = m_pipeline->start();
        return m_started;
    }

    ~QtAudioRecorder() override
    {
        // Stopped before its files are touched; its last messages are dropped with it.
        m_pipeline.reset();
        // The copy matters only if this process dies before the recording is finished.
        QFile::remove(m_copyPath);
        // Whatever was not accepted is of no use: cut off, or with no audio in it.
        if (!m_accepted)
            QFile::remove(m_partial);
    }

    void stop() override
    {
        m_stopping = true;
        // Only the audio that reached the encoder is expected in the file. None yet (0): then
        // any audio is enough, and a file with none is refused.
        m_recordedSeconds = currentTime();
        if (!m_started || m_pipeline->hasFailed()) {
            placeWhenWritten();
            return;
        }
        // The rest of the file is written after this returns; onEnded says when.
        m_pipeline->finish();
    }

    double currentTime() const override
    {
        // The audio that reached the encoder, not the time since record(): the microphone's
        // first samples can take a second or more to arrive (longer on a busy machine), and a
        // timer that counted that wait would show seconds the file will never hold.
        return m_pipeline->recordedSeconds();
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
        QTimer::singleShot(placeRetryInterval, &m_context, [this] { placeWhenWritten(); });
    }

    // The finished file is put where the page will look for it, but only when it holds audio of
    // about the recorded length: on a nearly full disk the recorder can end without an error and
    // leave a file with no samples, or no index. Nothing is put there otherwise.
    Placement placeFile()
    {
        if (!m_started || m_pipeline->hasFailed())
            return Placement::refused;
        if (!QFileInfo(m_partial).isFile() || !recordedAudio::holdsAbout(m_partial, m_recordedSeconds))
            return Placement::notWhole;
        // The name is new to this recording, so nothing of the user's is replaced.
        if (::rename(QFile::encodeName(m_partial).constData(), QFile::encodeName(m_path).constData()) != 0)
            return Placement::refused;
        m_accepted = true;
        QFile::remove(m_copyPath);
        return Placement::placed;
    }

    QString m_path;
    QString m_partial;
    QString m_copyPath;
    std::unique_ptr<MonoRecordingPipeline> m_pipeline;
    // Retries of the placement die with the recorder.
    QObject m_context;
    double m_recordedSeconds = 0;
    int m_placeAttempts = 0;
    bool m_accepted = false;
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
    if (!MonoRecordingPipeline::isAvailable())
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
