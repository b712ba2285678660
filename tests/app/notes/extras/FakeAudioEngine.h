/*
 * Stands in for real audio hardware in tests. Each recorder and player handed out keeps a
 * reference to the engine that made it and takes its results from that engine's public fields, so
 * a test sets a field before the call that reads it and afterwards looks at the counters, paths
 * and pointers. Callbacks run synchronously, inside stop(), finishRecording(), finishPlaying() or
 * answerPermission(). The engine has to outlive its recorders and players, because their
 * destructors write to it.
 */
#pragma once

#include "app/notes/extras/AudioEngine.h"

#include <QFile>
#include <QHash>
#include <QPointer>
#include <vector>

namespace kavori::test {

// An audio seam without devices: a started recorder writes a small file so that the folder
// sees it, players report the lengths a test sets, and the test decides every answer.
class FakeAudioEngine final : public AudioEngine {
public:
    struct Recorder final : AudioRecorder {
        FakeAudioEngine& engine;
        QString path;
        bool stopped = false;
        Recorder(FakeAudioEngine& e, QString p)
            : engine(e)
            , path(std::move(p))
        {
            // The newest recorder takes this slot, which is how a test reaches the callbacks set
            // on it.
            engine.recorder = this;
        }
        ~Recorder() override
        {
            // A later recorder may already hold the slot, so only the recorder's own entry is
            // cleared.
            if (engine.recorder == this)
                engine.recorder = nullptr;
        }
        bool record() override
        {
            // A refused start returns before the file is touched, leaving neither a file nor a
            // recorded path.
            if (!engine.recordStarts)
                return false;
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("m4a");
            engine.recordedPaths.push_back(path);
            return true;
        }
        void stop() override
        {
            stopped = true;
            ++engine.recorderStops;
            // The file is finished at once unless the test holds it back (finishRecording()).
            if (engine.finishOnStop && onFinished)
                onFinished(engine.finishSucceeds);
        }
        double currentTime() const override { return engine.recorderTime; }
    };

    struct Player final : AudioPlayer {
        FakeAudioEngine& engine;
        QString path;
        Player(FakeAudioEngine& e, QString p)
            : engine(e)
            , path(std::move(p))
        {
            engine.players.push_back(this);
        }
        ~Player() override { std::erase(engine.players, this); }
        // A path without a set length reports 0.
        double duration() const override { return engine.durations.value(path, 0); }
        bool play() override
        {
            if (engine.playStarts)
                engine.playing = this;
            return engine.playStarts;
        }
        void stop() override
        {
            // Stopping does not call onFinished; only finishPlaying() does.
            if (engine.playing == this)
                engine.playing = nullptr;
        }
        double currentTime() const override { return engine.playerTime; }
    };

    MicrophoneAccess microphoneAccess() const override { return access; }
    void requestMicrophoneAccess(QObject* context, std::function<void(bool granted)> answer) override
    {
        ++permissionRequests;
        // A second request replaces the first one's answer, which is then lost; permissionRequests
        // shows that it happened.
        pendingAnswer = std::move(answer);
        pendingContext = context;
    }
    // Answers the open permission question, as the desktop would later.
    void answerPermission(bool granted)
    {
        // Taken out before the call, so the answer may ask again, and answering twice does nothing
        // the second time.
        auto answer = std::move(pendingAnswer);
        pendingAnswer = nullptr;
        // The QPointer turns null when the asking object is destroyed, and the answer is then
        // dropped.
        if (answer && pendingContext)
            answer(granted);
    }
    AudioMade<AudioRecorder> makeRecorder(const QString& filePath) override
    {
        if (!recorderError.isEmpty())
            return { nullptr, recorderError };
        return { std::make_unique<Recorder>(*this, filePath), QString() };
    }
    AudioMade<AudioPlayer> makePlayer(const QString& filePath) override
    {
        // Counted before the error check, so failed attempts count too.
        ++playersMade;
        if (!playerError.isEmpty())
            return { nullptr, playerError };
        return { std::make_unique<Player>(*this, filePath), QString() };
    }
    // The recorder that was stopped while finishOnStop was off ends writing its file.
    static void finishRecording(AudioRecorder& stopped, bool succeeded)
    {
        if (stopped.onFinished)
            stopped.onFinished(succeeded);
    }
    // The file of the playing player ends.
    void finishPlaying()
    {
        if (playing && playing->onFinished) {
            AudioPlayer* p = playing;
            // Cleared first, so the callback sees nothing playing and may start another player.
            playing = nullptr;
            p->onFinished();
        }
    }

    MicrophoneAccess access = MicrophoneAccess::authorized;
    QString recorderError;
    QString playerError;
    bool recordStarts = true;
    bool finishOnStop = true;
    bool finishSucceeds = true;
    bool playStarts = true;
    double recorderTime = 0;
    double playerTime = 0;
    QHash<QString, double> durations; // by full path
    int permissionRequests = 0;
    int playersMade = 0;
    int recorderStops = 0;
    std::vector<QString> recordedPaths;
    Recorder* recorder = nullptr;
    Player* playing = nullptr;
    std::vector<Player*> players;
    std::function<void(bool)> pendingAnswer;
    QPointer<QObject> pendingContext;
};

} // namespace kavori::test
