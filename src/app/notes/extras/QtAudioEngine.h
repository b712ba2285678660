#pragma once

#include "AudioEngine.h"

namespace kavori {

// The audio seam on the desktop: recording through a GStreamer pipeline of our own (Qt's recorder
// cannot be told to write one channel), playback through a QtMultimedia media player with the
// default output. The desktop asks no permission of its
// own, so access counts as granted; a computer without a microphone fails to start recording.
class QtAudioEngine final : public AudioEngine {
public:
    MicrophoneAccess microphoneAccess() const override;
    void requestMicrophoneAccess(QObject* context, std::function<void(bool granted)> answer) override;
    AudioMade<AudioRecorder> makeRecorder(const QString& filePath) override;
    AudioMade<AudioPlayer> makePlayer(const QString& filePath) override;
};

} // namespace kavori
