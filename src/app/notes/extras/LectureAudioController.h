#pragma once

#include "AudioEngine.h"
#include "core/kit/Clock.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kavori {

// The state behind the lecture audio bar: records one microphone file at a time into the
// recordings folder, reports the saved file's name to whoever started the recording, plays a
// page's recording, keeps the elapsed time ticking every quarter second and carries one error
// text. It knows nothing of notebooks. Main thread only.
class RecordingFinish;

class LectureAudioController final : public QObject {
    Q_OBJECT
public:
    LectureAudioController(AudioEngine& engine, Clock& clock, QString folder, QObject* parent = nullptr);
    ~LectureAudioController() override;

    bool isRecording() const { return m_isRecording; }
    bool isPlaying() const { return m_isPlaying; }
    double elapsedSeconds() const { return m_elapsedSeconds; }
    double totalDuration() const { return m_totalDuration; }
    const std::optional<QString>& currentFileName() const { return m_currentFileName; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    // A start waits for the user's answer to the microphone question.
    bool isWaitingForMicrophone() const { return m_waitingForMicrophone; }
    const QString& folder() const { return m_folder; }

    // "mm:ss" of the whole seconds at or below the value; minutes go past 59, negatives are 0.
    static QString formatTime(double seconds);

    // Binds to the current page's recording (ignored while recording).
    void syncPageRecording(const std::optional<QString>& fileName);
    // Asks for the microphone when needed and starts a recording for the page; onSaved receives
    // the file name when that recording is stopped. A second start while one waits is ignored.
    void startRecording(const QString& pageID, std::function<void(const QString&)> onSaved);
    // Stops the recording in progress. Once its file is completely written the name goes to the
    // callback given at its start, even when this controller is gone by then; a recording that
    // failed is reported as an error and handed to no one. Quitting the app does the same first:
    // the quit waits until the file is written and handed on.
    void stopRecording();
    void togglePlayback();
    void stopPlayback();
    // A start still waiting for the microphone answer will not record (the bar closed).
    void abandonPendingStart();

    static constexpr int tickMs = 250;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void isRecordingChanged();
    void isPlayingChanged();
    void elapsedSecondsChanged();
    void totalDurationChanged();
    void currentFileNameChanged();
    void errorMessageChanged();

private:
    void beginRecording(const QString& pageID, std::function<void(const QString&)> onSaved);
    // stopRecording(); the file still being written, if any.
    RecordingFinish* finishRecording();
    // The recorder finished writing the file of a stopped recording (or failed to).
    void recordingFinished(bool ok, const QString& name, double length);
    void startTimerLoop();
    void cancelTimerLoop();
    void tick();
    void handlePlaybackFinished();
    void readDuration(const QString& fileName);

    void setRecording(bool v);
    void setPlaying(bool v);
    void setElapsed(double v);
    void setTotal(double v);
    void setCurrentFileName(std::optional<QString> v);
    void setError(std::optional<QString> v);

    AudioEngine& m_engine;
    Clock& m_clock;
    QString m_folder;

    bool m_isRecording = false;
    bool m_isPlaying = false;
    double m_elapsedSeconds = 0;
    double m_totalDuration = 0;
    std::optional<QString> m_currentFileName;
    std::optional<QString> m_errorMessage;

    std::unique_ptr<AudioRecorder> m_recorder;
    std::unique_ptr<AudioPlayer> m_player;
    // A throwaway player that reads the length of the page's recording.
    std::unique_ptr<AudioPlayer> m_probe;
    std::optional<Clock::TimerId> m_timer;
    std::optional<QString> m_pendingSavedFileName;
    std::function<void(const QString&)> m_onSaved;
    // The running recording failed; stopping it links nothing.
    bool m_recordingFailed = false;
    // The stopped recording whose file is still being finished; a page change forgets it.
    std::optional<QString> m_finishingName;
    bool m_waitingForMicrophone = false;
    // Bumped by every start and abandon, so an answer for an older start is dropped.
    quint64 m_startGeneration = 0;
};

} // namespace kavori
