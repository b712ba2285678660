#pragma once

#include <QString>
#include <optional>

// What the lecture audio bar shows for a state of its controller, without widgets.
namespace kavori::lectureAudioBar {

struct State {
    bool isRecording = false;
    bool isPlaying = false;
    double elapsedSeconds = 0;
    double totalDuration = 0;
    bool hasFile = false;
};

QString title(const State& s);
QString timerLabel(const State& s);
// "Stop" while recording, else "Re-record" or "Record".
QString recordButtonTitle(const State& s);
// The playback button: none while recording or without a file, else "Stop" or "Play".
std::optional<QString> playbackButtonTitle(const State& s);

} // namespace kavori::lectureAudioBar
