#include "LectureAudioBarRules.h"

#include "LectureAudioController.h"

#include <QCoreApplication>

namespace kavori::lectureAudioBar {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("LectureAudioBar", text);
}
} // namespace

QString title(const State& s)
{
    if (s.isRecording)
        return tr("Recording lecture…");
    return s.hasFile ? tr("Lecture audio") : tr("Record lecture");
}

QString timerLabel(const State& s)
{
    if (s.isRecording)
        return LectureAudioController::formatTime(s.elapsedSeconds);
    if (s.isPlaying)
        return LectureAudioController::formatTime(s.elapsedSeconds) + QStringLiteral(" / ")
            + LectureAudioController::formatTime(s.totalDuration);
    if (s.totalDuration > 0)
        return LectureAudioController::formatTime(s.totalDuration);
    return QStringLiteral("00:00");
}

QString recordButtonTitle(const State& s)
{
    if (s.isRecording)
        return tr("Stop");
    return s.hasFile ? tr("Re-record") : tr("Record");
}

std::optional<QString> playbackButtonTitle(const State& s)
{
    if (s.isRecording || !s.hasFile)
        return std::nullopt;
    return s.isPlaying ? tr("Stop") : tr("Play");
}

} // namespace kavori::lectureAudioBar
