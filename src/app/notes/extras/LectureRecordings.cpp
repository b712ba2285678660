/*
 * Makes and parses the file names of recordings, and deals with the files that an interrupted
 * recording leaves behind. New recordings and rescued copies get their names from one helper, so a
 * page key can be read back from both. findCutShort() trims the copies and picks their names, and
 * keepCutShort() later does the renaming. Nothing is remembered between calls: what exists in the
 * folder decides every result.
 */
#include "LectureRecordings.h"

#include "RecordedAudio.h"
#include "core/platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <cmath>

namespace kavori::lectureRecordings {

QString directoryPath()
{
    return dataFolder::filePath(u"Recordings");
}

QString directory()
{
    const QString folder = directoryPath();
    QDir().mkpath(folder);
    return folder;
}

namespace {

// Drops unusable characters instead of replacing them: "a/b 1" becomes "ab1". The result is never
// empty, which the name patterns below rely on.
QString cleanPageID(const QString& pageID)
{
    QString clean;
    for (const QChar c : pageID) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-')
            clean.append(c);
    }
    return clean.isEmpty() ? QStringLiteral("page") : clean;
}

QString nameFor(const QString& cleanID, qint64 seconds, QStringView suffix = u"m4a")
{
    // The cleaned id cannot contain a percent sign, so the later arg() calls fill only the
    // template's own places.
    return QStringLiteral("lecture-%1-%2.%3").arg(cleanID).arg(seconds).arg(suffix);
}

qint64 wholeSeconds(double unixSeconds)
{
    // Converting NaN or an infinity to an integer is undefined, so those become 0; 1700.9 becomes
    // 1700.
    return std::isfinite(unixSeconds) ? qint64(std::trunc(unixSeconds)) : 0;
}

} // namespace

QString fileName(const QString& pageID, double unixSeconds)
{
    return nameFor(cleanPageID(pageID), wholeSeconds(unixSeconds));
}

QString freeFileName(const QString& folder, const QString& pageID, double unixSeconds)
{
    const QString clean = cleanPageID(pageID);
    const QDir dir(folder);
    qint64 seconds = wholeSeconds(unixSeconds);
    QString name = nameFor(clean, seconds);
    // With seconds 100 and 101 already used for this page, the new recording gets 102.
    while (QFileInfo::exists(dir.filePath(name)))
        name = nameFor(clean, ++seconds);
    return name;
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

std::optional<QString> pathIn(const QString& folder, const QString& name)
{
    if (!isPlainFileName(name))
        return std::nullopt;
    return QDir(folder).filePath(name);
}

QString partialPath(const QString& recordingPath)
{
    return recordingPath + QStringLiteral(".mp4");
}

QString companionPath(const QString& recordingPath)
{
    return recordingPath + QStringLiteral(".ogg");
}

QString pageKey(const QString& pageID)
{
    return cleanPageID(pageID);
}

std::optional<QString> pageKeyOf(const QString& fileName)
{
    // The id may contain hyphens itself; the greedy first group leaves only the last number as
    // seconds, so "lecture-a-1-1700.m4a" gives "a-1". A second extension, as in ".m4a.ogg", does
    // not match.
    static const QRegularExpression pattern(QStringLiteral("^lecture-([A-Za-z0-9_-]+)-(\\d+)\\.[a-z0-9]+$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

std::vector<CutShort> findCutShort(const QString& folder)
{
    QDir dir(folder);
    std::vector<CutShort> found;
    // ".ogv" is what earlier versions named the copy.
    static const QRegularExpression companion(QStringLiteral("^lecture-([A-Za-z0-9_-]+)-(\\d+)\\.m4a\\.og[gv]$"));
    // Sorting by name hands out the new names in the same order on each run, which keeps them
    // stable until the copies are renamed.
    const QStringList copies
        = dir.entryList({ QStringLiteral("lecture-*.m4a.ogg"), QStringLiteral("lecture-*.m4a.ogv") },
            QDir::Files | QDir::Hidden, QDir::Name);
    // Names given out in this pass are not on disk yet, so the existence check alone would miss
    // them. If both an .ogg and an .ogv copy exist for second 100, they become 100 and 101.
    QSet<QString> taken;
    for (const QString& name : copies) {
        const QString path = dir.filePath(name);
        const QRegularExpressionMatch match = companion.match(name);
        // Cuts off ".ogg" or ".ogv", leaving the name of the finished recording.
        const QString recording = name.chopped(4);
        std::optional<recordedAudio::OggAudio> audio;
        // The copy is opened only when its name fits and no finished recording exists; otherwise
        // audio stays empty and the copy is deleted.
        if (match.hasMatch() && !QFileInfo::exists(dir.filePath(recording)))
            audio = recordedAudio::oggOpus(path);
        if (!audio) {
            // The recording was finished whole, or the copy holds nothing to keep.
            dir.remove(name);
            continue;
        }
        // A page cut off by the crash would end playback with an error.
        if (QFileInfo(path).size() > audio->wholeBytes && !QFile::resize(path, audio->wholeBytes))
            continue;
        qint64 seconds = match.captured(2).toLongLong();
        QString target = nameFor(match.captured(1), seconds, u"ogg");
        while (QFileInfo::exists(dir.filePath(target)) || taken.contains(target))
            target = nameFor(match.captured(1), ++seconds, u"ogg");
        taken.insert(target);
        found.push_back({ name, target });
    }
    return found;
}

bool keepCutShort(const QString& folder, const CutShort& copy)
{
    return QDir(folder).rename(copy.copyName, copy.fileName);
}

int removeLeftovers(const QString& folder)
{
    QDir dir(folder);
    int removed = 0;
    // The double extension keeps finished recordings and the Ogg copies out of this removal.
    const QStringList partials
        = dir.entryList({ QStringLiteral("lecture-*.m4a.mp4") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : partials) {
        if (dir.remove(name))
            ++removed;
    }
    return removed;
}

} // namespace kavori::lectureRecordings
