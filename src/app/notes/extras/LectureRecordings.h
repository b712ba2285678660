#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Where lecture recordings live and what they are called. A page refers to its recording by file
// name only; the folder is always the recordings folder.
namespace kavori::lectureRecordings {

// "Kavori/Recordings" in the user's data folder (the temporary folder when there is none),
// created on every call; a failure to create it is left to the recorder to report.
QString directory();
// The same folder, not created.
QString directoryPath();

// "lecture-<page id of letters, digits, _ and ->-<seconds>.m4a"; "page" stands in for an id with
// nothing usable in it. unixSeconds is cut toward zero.
QString fileName(const QString& pageID, double unixSeconds);

// The name for a new recording in folder: a name that exists already takes the next free
// seconds value, so a recording never replaces another.
QString freeFileName(const QString& folder, const QString& pageID, double unixSeconds);

// Whether a name read from a notebook is a plain file name that stays inside the folder (no
// separators, no "." or "..", no control characters).
bool isPlainFileName(const QString& name);

// The full path of a page's recording, or none when the name is not a plain file name.
std::optional<QString> pathIn(const QString& folder, const QString& name);

// Where a recording is written until it is found whole: the recording's path + ".mp4". No page
// ever names such a file.
QString partialPath(const QString& recordingPath);

// Where the crash-safe copy of a recording is written while it runs: the recording's path +
// ".ogg", an Ogg Opus stream that stays playable wherever a crash cuts it off (the MPEG-4 file
// gets its index only when the recording stops). Removed once the MPEG-4 file is whole.
// Earlier versions wrote it with ".ogv": a start still looks for those.
QString companionPath(const QString& recordingPath);

// The page-id part of a page's recording names: the id's letters, digits, _ and -, or "page".
QString pageKey(const QString& pageID);
// The page-id part of a recording's file name; none for a name this app did not give.
std::optional<QString> pageKeyOf(const QString& fileName);

// A crash-safe copy whose recording never became whole, and the name it is kept under.
struct CutShort {
    QString copyName;
    // "lecture-<page>-<seconds>.ogg", free in the folder.
    QString fileName;

    bool operator==(const CutShort&) const = default;
};

// Finds what a crash or a kill left of recordings in folder: each crash-safe copy whose
// recording never became whole is cut to its last whole page and given a free name; copies of
// finished recordings and copies without audio are removed. The copies keep their names until
// keepCutShort(): the pages are linked to the new names first, so a start that ends before it
// leaves copies the next start finds again, under the same new names. Called at start, before
// any recording.
std::vector<CutShort> findCutShort(const QString& folder);
// Renames the copy to its new name; false when that failed (the copy is found again next time).
bool keepCutShort(const QString& folder, const CutShort& copy);

// Removes what recordings cut short by a crash or a kill left in folder (their partial files);
// finished recordings stay. The number removed. Called at start, before any recording begins.
int removeLeftovers(const QString& folder);

} // namespace kavori::lectureRecordings
