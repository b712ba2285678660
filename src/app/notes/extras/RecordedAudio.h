#pragma once

#include <QString>
#include <optional>

class QIODevice;

// What a finished recording file really holds, read from its MPEG-4 index without decoding: a
// recorder on a full disk can report success for a file whose index lists no samples, or that
// has no index at all.
namespace kavori::recordedAudio {

// The length in seconds of the audio samples the file's index lists (its sound tracks, the
// longest one), or none when the file has no readable MPEG-4 index with audio samples.
std::optional<double> seconds(QIODevice& file);
std::optional<double> seconds(const QString& path);

// Whether a file holds audio of about the recorded length: samples there, and no more missing
// than a recorder's start and end lose (a second and a half, or a tenth of a long recording).
bool holdsAbout(const QString& path, double recordedSeconds);

// What an Ogg Opus stream holds up to its last whole page: an Ogg stream cut off anywhere (a
// crash while writing) stays playable up to there.
struct OggAudio {
    double seconds = 0;
    // The bytes up to the end of the last whole page.
    qint64 wholeBytes = 0;
};
// None when the file does not begin as an Ogg Opus stream, or holds no audio page.
std::optional<OggAudio> oggOpus(const QString& path);

} // namespace kavori::recordedAudio
