/*
 * Records and plays the lecture audio of one page, polling the elapsed time with a clock timer and
 * changing its visible state through setters that signal only real changes. A start passes through
 * the microphone check to beginRecording(); a stop hands the recorder to a RecordingFinish, which
 * can outlive the controller, calls the save callback and then reports back. Reports from a
 * recorder or player are checked against the current one, so late ones are ignored. A quit during
 * a recording is held until the file is written or given up.
 */
#include "LectureAudioController.h"

#include "LectureRecordings.h"
#include "app/ui/PlatformTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <cmath>

namespace kavori {

namespace {

// The files of long recordings are finished within a second or two; one that never reports is
// given up after this long.
constexpr auto finishTimeout = std::chrono::seconds(15);

} // namespace

// A stopped recording until its file is written: it owns the recorder, so the file is finished
// and handed on even when the bar and its controller are gone by then (the notebook closed). A
// quit asked for meanwhile waits for it: once the event loop has ended, the recorder can no
// longer write the file's end, and the page would never hear of it.
class RecordingFinish final : public QObject {
public:
    RecordingFinish(std::unique_ptr<AudioRecorder> recorder, QString name, double length,
        std::function<void(const QString&)> onSaved, QPointer<LectureAudioController> controller,
        std::function<void(LectureAudioController&, bool, const QString&, double)> report)
        : m_recorder(std::move(recorder))
        , m_name(std::move(name))
        , m_length(length)
        , m_onSaved(std::move(onSaved))
        , m_controller(std::move(controller))
        , m_report(std::move(report))
    {
    }

    // The timeout, the callback and the event filter must be in place before stop(), because the
    // recorder may report during that call and finish() then needs a timer to cancel. The clock is
    // kept by pointer and must outlive this object.
    void start(Clock& clock)
    {
        QPointer<RecordingFinish> self(this);
        m_clock = &clock;
        m_timeout = clock.schedule(finishTimeout, this, [this] {
            // The timer has fired, so its id is cleared before finish() could try to cancel it.
            m_timeout.reset();
            finish(false);
        });
        // Replaces the callback set in beginRecording(), which reacts to failures only.
        m_recorder->onFinished = [self](bool ok) {
            if (self)
                self->finish(ok);
        };
        // Qt drops the filter by itself when this object is deleted.
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
        m_recorder->stop();
    }

    // A quit that arrived while this recording was running: it is asked for again once the file
    // is written (or given up).
    void holdQuit()
    {
        // The recorder may have reported within start(), before the controller gets to call this;
        // the quit is then asked for again at once.
        if (m_done)
            askToQuit();
        else
            m_quitHeld = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once done, the object lives on until deleteLater() takes effect, and must let quits pass
        // in that time.
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || m_done)
            return false;
        m_quitHeld = true;
        event->ignore();
        return true;
    }

private:
    static void askToQuit()
    {
        // Queued, so the quit runs from the event loop after the current callback has returned.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    }

    void finish(bool ok)
    {
        // The timeout and the recorder can both get here; the first one decides the result.
        if (m_done)
            return;
        m_done = true;
        if (m_timeout)
            m_clock->cancel(*m_timeout);
        // The save callback does not depend on the controller, which may be gone by now. It runs
        // first, so the host may already have passed the new name back before the report.
        if (ok && m_onSaved)
            m_onSaved(m_name);
        if (m_controller)
            m_report(*m_controller, ok, m_name, m_length);
        if (m_quitHeld)
            askToQuit();
        // Deferred, because this can run inside a callback of the recorder owned here, which must
        // not be destroyed during its own call.
        deleteLater();
    }

    std::unique_ptr<AudioRecorder> m_recorder;
    QString m_name;
    double m_length;
    std::function<void(const QString&)> m_onSaved;
    QPointer<LectureAudioController> m_controller;
    std::function<void(LectureAudioController&, bool, const QString&, double)> m_report;
    bool m_done = false;
    bool m_quitHeld = false;
    Clock* m_clock = nullptr;
    std::optional<Clock::TimerId> m_timeout;
};

LectureAudioController::LectureAudioController(AudioEngine& engine, Clock& clock, QString folder, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_clock(clock)
    , m_folder(std::move(folder))
{
}

LectureAudioController::~LectureAudioController()
{
    // Released without stopping or reporting anything; the timer dies with its context.
    if (m_timer)
        m_clock.cancel(*m_timer);
}

QString LectureAudioController::formatTime(double seconds)
{
    // Fractions are dropped and minutes are not folded into hours: 75.9 gives "01:15" and 3725
    // gives "62:05". Infinite, NaN and negative values give "00:00".
    qint64 whole = std::isfinite(seconds) ? qint64(std::floor(seconds)) : 0;
    if (whole < 0)
        whole = 0;
    return QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void LectureAudioController::syncPageRecording(const std::optional<QString>& fileName)
{
    // A running recording is left alone even if the page changes under it.
    if (m_isRecording || fileName == m_currentFileName)
        return;
    // Forgetting this name keeps a recording still being written from replacing the new page's
    // file when it reports.
    m_finishingName.reset();
    stopPlayback();
    setCurrentFileName(fileName);
    m_probe.reset();
    // Cleared before reading, since readDuration() leaves the total untouched when the file is
    // missing or its length is not known yet.
    setTotal(0);
    if (fileName)
        readDuration(*fileName);
    setElapsed(0);
}

void LectureAudioController::readDuration(const QString& fileName)
{
    const std::optional<QString> path = lectureRecordings::pathIn(m_folder, fileName);
    // No error is shown here; togglePlayback() reports a missing file when the user asks to hear
    // it.
    if (!path || !QFileInfo(*path).isFile())
        return;
    AudioMade<AudioPlayer> probe = m_engine.makePlayer(*path);
    if (!probe.made)
        return;
    if (probe.made->duration() > 0) {
        setTotal(probe.made->duration());
        return;
    }
    // The length of some files is known only once the player has read them.
    QPointer<LectureAudioController> self(this);
    // Posted to the event loop because the handler destroys m_probe, the very player that is
    // calling. The page may have changed by then, so the file name is compared again.
    probe.made->onDurationKnown = [self, fileName](double seconds) {
        QMetaObject::invokeMethod(
            self,
            [self, fileName, seconds] {
                if (!self || self->m_currentFileName != fileName || self->m_isRecording)
                    return;
                // During playback the total comes from the playing player, not from the probe.
                if (!self->m_isPlaying)
                    self->setTotal(std::isfinite(seconds) && seconds > 0 ? seconds : 0);
                self->m_probe.reset();
            },
            Qt::QueuedConnection);
    };
    m_probe = std::move(probe.made);
}

void LectureAudioController::stopPlayback()
{
    if (m_player) {
        m_player->stop();
        m_player.reset();
    }
    setPlaying(false);
    // While recording, the timer and the elapsed time belong to the recording and must go on.
    if (!m_isRecording) {
        cancelTimerLoop();
        setElapsed(0);
    }
}

void LectureAudioController::startRecording(const QString& pageID, std::function<void(const QString&)> onSaved)
{
    // The question is still open; a second press must not ask again.
    if (m_waitingForMicrophone)
        return;
    setError(std::nullopt);
    stopPlayback();
    switch (m_engine.microphoneAccess()) {
    case MicrophoneAccess::restricted:
    case MicrophoneAccess::denied:
        setError(tr("Microphone access is disabled in System Settings."));
        return;
    case MicrophoneAccess::notDetermined: {
        m_waitingForMicrophone = true;
        // An answer counts only if its number is still the latest: when request 4 is abandoned the
        // counter becomes 5, and a late yes to 4 starts nothing.
        const quint64 generation = ++m_startGeneration;
        QPointer<LectureAudioController> self(this);
        m_engine.requestMicrophoneAccess(this, [self, generation, pageID, onSaved = std::move(onSaved)](bool granted) {
            if (!self || self->m_startGeneration != generation)
                return;
            self->m_waitingForMicrophone = false;
            if (!granted) {
                self->setError(tr("Microphone permission is required to record lectures."));
                return;
            }
            self->beginRecording(pageID, onSaved);
        });
        return;
    }
    case MicrophoneAccess::authorized:
        break;
    }
    beginRecording(pageID, std::move(onSaved));
}

void LectureAudioController::abandonPendingStart()
{
    ++m_startGeneration;
    // An abandoned answer returns before it clears this flag, so without the reset here
    // startRecording() would go on ignoring presses.
    m_waitingForMicrophone = false;
}

void LectureAudioController::beginRecording(const QString& pageID, std::function<void(const QString&)> onSaved)
{
    // Checked here because the microphone answer arrives later, when the state may have changed.
    if (m_isRecording)
        return;
    const QString name = lectureRecordings::freeFileName(m_folder, pageID, m_clock.now().unixSeconds());
    AudioMade<AudioRecorder> made = m_engine.makeRecorder(QDir(m_folder).filePath(name));
    if (!made.made) {
        setError(tr("Recording failed: ") + made.error);
        return;
    }
    QPointer<LectureAudioController> self(this);
    AudioRecorder* recorder = made.made.get();
    made.made->onFinished = [self, recorder](bool successfully) {
        // A failure during record() is also ignored here, as m_recorder is not set yet; the check
        // of its result below reports it.
        if (successfully || !self || self->m_recorder.get() != recorder)
            return;
        // What was written may be cut off anywhere: stopping will not offer it to the page.
        self->m_recordingFailed = true;
        self->setError(tr("Recording ended unexpectedly."));
    };
    if (!made.made->record()) {
        setError(tr("Could not start microphone recording."));
        return;
    }
    // The recorder, name and callback are stored before setRecording(true) signals, so a slot that
    // reads or stops the recording finds it complete.
    m_recorder = std::move(made.made);
    m_recordingFailed = false;
    m_pendingSavedFileName = name;
    m_onSaved = std::move(onSaved);
    setRecording(true);
    setElapsed(0);
    startTimerLoop();
    // Quitting stops the recording and saves it first, whichever way the quit is asked for.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool LectureAudioController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || !m_isRecording)
        return false;
    // Ends the recording just as a stop does. That removes this filter, and the RecordingFinish
    // takes over with its own, holding the quit from here on.
    RecordingFinish* finish = finishRecording();
    // A failed recording has nothing to save: the quit goes on.
    if (!finish)
        return false;
    finish->holdQuit();
    event->ignore();
    return true;
}

void LectureAudioController::stopRecording()
{
    finishRecording();
}

// Returns null when nothing was running or there is nothing to save. The object returned deletes
// itself later through the event loop, so it may be used at once but not kept.
RecordingFinish* LectureAudioController::finishRecording()
{
    if (!m_isRecording)
        return nullptr;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    const std::optional<QString> name = m_pendingSavedFileName;
    // Read before the recorder is moved away; the last polled time stands in if there is none.
    const double length = m_recorder ? m_recorder->currentTime() : m_elapsedSeconds;
    std::unique_ptr<AudioRecorder> recorder = std::move(m_recorder);
    std::function<void(const QString&)> onSaved = std::move(m_onSaved);
    m_pendingSavedFileName.reset();
    m_onSaved = nullptr;
    const bool failed = m_recordingFailed;
    m_recordingFailed = false;
    // The members have been emptied by now, so slots run by these signals see no trace of the old
    // recording.
    setRecording(false);
    cancelTimerLoop();
    setElapsed(0);
    if (!recorder || !name)
        return nullptr;
    if (failed) {
        // The error is shown already; the page keeps the recording it had.
        recorder->onFinished = nullptr;
        recorder->stop();
        return nullptr;
    }
    // Set before start(), which may report at once and is recognised by this name.
    m_finishingName = name;
    auto* finish = new RecordingFinish(std::move(recorder), *name, length, std::move(onSaved), this,
        [](LectureAudioController& controller, bool ok, const QString& fileName, double seconds) {
            controller.recordingFinished(ok, fileName, seconds);
        });
    finish->start(m_clock);
    return finish;
}

void LectureAudioController::recordingFinished(bool ok, const QString& name, double length)
{
    // The names differ when the page was changed meanwhile, or when the host passed the new name
    // back from the save callback and syncPageRecording() has already taken it over.
    const bool current = m_finishingName == name;
    if (current)
        m_finishingName.reset();
    // Shown whichever page is open, since the save callback was not called and no page received
    // the file.
    if (!ok) {
        setError(tr("Recording ended unexpectedly."));
        return;
    }
    // A page turned meanwhile keeps showing its own recording.
    if (!current || m_isRecording)
        return;
    // A probe of the previous file must not set its length on the new one.
    m_probe.reset();
    setCurrentFileName(name);
    setTotal(std::isfinite(length) && length > 0 ? length : 0);
    setElapsed(0);
}

void LectureAudioController::togglePlayback()
{
    setError(std::nullopt);
    if (m_isPlaying) {
        stopPlayback();
        return;
    }
    if (!m_currentFileName)
        return;
    const std::optional<QString> path = lectureRecordings::pathIn(m_folder, *m_currentFileName);
    if (!path || !QFileInfo(*path).isFile()) {
        setError(PlatformTexts::audioFileMissing());
        return;
    }
    AudioMade<AudioPlayer> made = m_engine.makePlayer(*path);
    if (!made.made) {
        setError(tr("Playback failed: ") + made.error);
        return;
    }
    QPointer<LectureAudioController> self(this);
    AudioPlayer* player = made.made.get();
    // The three callbacks are posted, since handling them can destroy the player that is calling.
    // A report made during play() thus runs after m_player is set, and the pointer comparison
    // drops those of a player stopped meanwhile.
    made.made->onFinished = [self, player] {
        QMetaObject::invokeMethod(
            self,
            [self, player] {
                if (self && self->m_player.get() == player)
                    self->handlePlaybackFinished();
            },
            Qt::QueuedConnection);
    };
    made.made->onFailed = [self, player](const QString& description) {
        QMetaObject::invokeMethod(
            self,
            [self, player, description] {
                if (!self || self->m_player.get() != player)
                    return;
                self->stopPlayback();
                self->setError(tr("Playback failed: ") + description);
            },
            Qt::QueuedConnection);
    };
    made.made->onDurationKnown = [self, player](double seconds) {
        QMetaObject::invokeMethod(
            self,
            [self, player, seconds] {
                if (self && self->m_player.get() == player && std::isfinite(seconds) && seconds > 0)
                    self->setTotal(seconds);
            },
            Qt::QueuedConnection);
    };
    // On failure the new player is simply released; it becomes m_player only once it runs.
    if (!made.made->play()) {
        setError(tr("Could not play lecture audio."));
        return;
    }
    m_probe.reset();
    m_player = std::move(made.made);
    // If the length is still unknown, the total found earlier stays until onDurationKnown reports.
    if (m_player->duration() > 0)
        setTotal(m_player->duration());
    setElapsed(0);
    setPlaying(true);
    startTimerLoop();
}

void LectureAudioController::handlePlaybackFinished()
{
    // The file ended by itself, so no stop() is needed. The total is kept, and the bar goes back
    // to showing it.
    setPlaying(false);
    m_player.reset();
    setElapsed(0);
    cancelTimerLoop();
}

void LectureAudioController::startTimerLoop()
{
    // Keeps a single timer running when a loop is started over an earlier one.
    cancelTimerLoop();
    m_timer = m_clock.schedule(std::chrono::milliseconds(tickMs), this, [this] { tick(); });
}

void LectureAudioController::cancelTimerLoop()
{
    if (m_timer) {
        m_clock.cancel(*m_timer);
        m_timer.reset();
    }
}

void LectureAudioController::tick()
{
    // Each timer is used for one tick, which schedules the next. The loop therefore ends by itself
    // once nothing is recording or playing.
    m_timer.reset();
    if (m_isRecording && m_recorder)
        setElapsed(m_recorder->currentTime());
    else if (m_isPlaying && m_player)
        setElapsed(m_player->currentTime());
    else
        return;
    m_timer = m_clock.schedule(std::chrono::milliseconds(tickMs), this, [this] { tick(); });
}

void LectureAudioController::setRecording(bool v)
{
    if (m_isRecording == v)
        return;
    // Stored before the signal, so slots that read the value back get the new one; the other
    // setters do the same.
    m_isRecording = v;
    Q_EMIT isRecordingChanged();
}

void LectureAudioController::setPlaying(bool v)
{
    if (m_isPlaying == v)
        return;
    m_isPlaying = v;
    Q_EMIT isPlayingChanged();
}

void LectureAudioController::setElapsed(double v)
{
    // NaN equals nothing, itself included, so without this it would pass the comparison below and
    // signal at each tick.
    if (!std::isfinite(v) || v < 0)
        v = 0;
    if (m_elapsedSeconds == v)
        return;
    m_elapsedSeconds = v;
    Q_EMIT elapsedSecondsChanged();
}

void LectureAudioController::setTotal(double v)
{
    if (m_totalDuration == v)
        return;
    m_totalDuration = v;
    Q_EMIT totalDurationChanged();
}

void LectureAudioController::setCurrentFileName(std::optional<QString> v)
{
    if (m_currentFileName == v)
        return;
    m_currentFileName = std::move(v);
    Q_EMIT currentFileNameChanged();
}

void LectureAudioController::setError(std::optional<QString> v)
{
    // Clearing an error that is not set stays silent, so starting and toggling can clear it
    // without a check.
    if (m_errorMessage == v)
        return;
    m_errorMessage = std::move(v);
    Q_EMIT errorMessageChanged();
}

} // namespace kavori
