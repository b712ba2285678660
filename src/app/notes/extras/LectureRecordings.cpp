#include "LectureRecordings.h"

#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>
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

QString nameFor(const QString& cleanID, qint64 seconds)
{
    return QStringLiteral("lecture-%1-%2.m4a").arg(cleanID).arg(seconds);
}

qint64 wholeSeconds(double unixSeconds)
{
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

int removeLeftovers(const QString& folder)
{
    QDir dir(folder);
    int removed = 0;
    const QStringList partials
        = dir.entryList({ QStringLiteral("lecture-*.m4a.mp4") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : partials) {
        if (dir.remove(name))
            ++removed;
    }
    return removed;
}

} // namespace kavori::lectureRecordings
