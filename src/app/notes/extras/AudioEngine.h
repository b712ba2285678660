#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace kavori {

// Whether the user lets this application use the microphone.
enum class MicrophoneAccess { notDetermined, restricted, denied, authorized };

// One recording into one file. The finished callback comes on the main thread: false at once
// when the recording fails (an encoder or device failure, a full disk), and after stop() true once
// the file is completely written, or false when finishing it failed. It may come during stop().
class AudioRecorder {
public:
    virtual ~AudioRecorder() = default;
    // Starts recording; false when it could not start.
    virtual bool record() = 0;
    // Ends the recording; the file is complete when the finished callback says true.
    virtual void stop() = 0;
    // Seconds recorded so far.
    virtual double currentTime() const = 0;

    std::function<void(bool successfully)> onFinished;
};

// One playback of one file. Callbacks come on the main thread: the end of the file, a failure
// while loading or playing (with its description), and the length once it is known.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // Length in seconds; 0 while unknown.
    virtual double duration() const = 0;
    // Starts playing from the beginning; false when it could not start.
    virtual bool play() = 0;
    virtual void stop() = 0;
    virtual double currentTime() const = 0;

    std::function<void()> onFinished;
    std::function<void(const QString& description)> onFailed;
    std::function<void(double seconds)> onDurationKnown;
};

// A recorder or player, or the reason it could not be made.
template <class T> struct AudioMade {
    std::unique_ptr<T> made;
    QString error;
};

// The audio seam of lecture recording: microphone permission, recorders that write MPEG-4 AAC
// (mono, 44.1 kHz) and players. The real one sits on QtMultimedia; tests use a fake.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    virtual MicrophoneAccess microphoneAccess() const = 0;
    // Asks the user once; answer is called later on the main thread, unless context is gone.
    virtual void requestMicrophoneAccess(QObject* context, std::function<void(bool granted)> answer) = 0;
    virtual AudioMade<AudioRecorder> makeRecorder(const QString& filePath) = 0;
    virtual AudioMade<AudioPlayer> makePlayer(const QString& filePath) = 0;
};

} // namespace kavori
