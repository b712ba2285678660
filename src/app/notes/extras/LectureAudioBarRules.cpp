/*
 * Maps a State snapshot to the texts of the lecture audio bar, with no state of its own. Recording
 * is tested first in each function, so it wins over playback and over an existing file.
 */
#include "LectureAudioBarRules.h"

#include "LectureAudioController.h"

#include <QCoreApplication>

namespace kavori::lectureAudioBar {

QString title(const State& s)
{
    if (s.isRecording)
        return QCoreApplication::translate("kavori::LectureAudioBar", "Recording lecture…");
    return s.hasFile ? QCoreApplication::translate("kavori::LectureAudioBar", "Lecture audio")
                     : QCoreApplication::translate("kavori::LectureAudioBar", "Record lecture");
}

QString timerLabel(const State& s)
{
    if (s.isRecording)
        return LectureAudioController::formatTime(s.elapsedSeconds);
    // At 5 of 65 seconds this reads "00:05 / 01:05"; once stopped, the total alone remains,
    // "01:05".
    if (s.isPlaying)
        return LectureAudioController::formatTime(s.elapsedSeconds) + QStringLiteral(" / ")
            + LectureAudioController::formatTime(s.totalDuration);
    if (s.totalDuration > 0)
        return LectureAudioController::formatTime(s.totalDuration);
    // Reached when idle with no file, or with a file whose length is still unknown and therefore
    // 0.
    return QStringLiteral("00:00");
}

QString recordButtonTitle(const State& s)
{
    if (s.isRecording)
        return QCoreApplication::translate("kavori::LectureAudioBar", "Stop");
    return s.hasFile ? QCoreApplication::translate("kavori::LectureAudioBar", "Re-record")
                     : QCoreApplication::translate("kavori::LectureAudioBar", "Record");
}

std::optional<QString> playbackButtonTitle(const State& s)
{
    // No playback is offered during a recording, even if the page already has a file.
    if (s.isRecording || !s.hasFile)
        return std::nullopt;
    return s.isPlaying ? QCoreApplication::translate("kavori::LectureAudioBar", "Stop")
                       : QCoreApplication::translate("kavori::LectureAudioBar", "Play");
}

} // namespace kavori::lectureAudioBar
