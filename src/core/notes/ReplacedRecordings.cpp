#include "ReplacedRecordings.h"

#include "core/notes/NoteNormalization.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace kavori {

namespace {

using namespace Qt::StringLiterals;

// "lecture-<page>-<seconds>.<extension>", the name the recorder (or the rescue of a recording
// cut short) gives: the page's part and when the recording began.
const QRegularExpression& recorderName()
{
    static const QRegularExpression pattern(u"^lecture-([A-Za-z0-9_-]+)-(\\d{1,18})\\.([A-Za-z0-9]+)$"_s);
    return pattern;
}

} // namespace

void ReplacedRecordings::noteHeld(const QString& notebookID, const QJsonArray& servicePages)
{
    QHash<QString, QString> links;
    for (const QJsonValue& value : servicePages) {
        const QJsonObject page = value.toObject();
        const QString link = page.value("recording"_L1).toString();
        if (link.isEmpty() || !isPlainFileName(link))
            continue;
        links.insert(page.value("id"_L1).toString(), link);
        m_everLinked.insert(link);
    }
    if (links.isEmpty())
        m_links.remove(notebookID);
    else
        m_links.insert(notebookID, std::move(links));
}

void ReplacedRecordings::clear()
{
    m_links.clear();
    m_everLinked.clear();
}

bool ReplacedRecordings::isRescuedCopy(const QString& fileName)
{
    const QRegularExpressionMatch match = recorderName().match(fileName);
    return match.hasMatch() && match.captured(3) == "ogg"_L1;
}

int ReplacedRecordings::removeFrom(const QString& folder, const std::vector<Notebook>& notebooks,
    const std::vector<Notebook>& trashedNotebooks, const QSet<QString>& linkedHere) const
{
    if (folder.isEmpty() || m_everLinked.isEmpty())
        return 0;
    // What the account links now, and the newest recording it holds of each page.
    QSet<QString> held;
    QHash<QString, qint64> newest;
    for (const QHash<QString, QString>& pages : m_links) {
        for (const QString& link : pages) {
            held.insert(link);
            const QRegularExpressionMatch match = recorderName().match(link);
            if (!match.hasMatch())
                continue;
            const qint64 began = match.captured(2).toLongLong();
            qint64& known = newest[match.captured(1)];
            known = std::max(known, began);
        }
    }
    QSet<QString> named;
    for (const std::vector<Notebook>* list : { &notebooks, &trashedNotebooks }) {
        for (const Notebook& book : *list) {
            for (const NotePage& page : book.pages) {
                if (page.recordingFileName)
                    named.insert(*page.recordingFileName);
            }
        }
    }
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name : dir.entryList({ u"lecture-*"_s }, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = recorderName().match(name);
        if (!match.hasMatch() || named.contains(name) || held.contains(name))
            continue;
        const QString extension = match.captured(3);
        // A copy rescued after a crash that no page was seen to link is the only trace of that
        // lecture; the user never chose to replace it.
        if (extension != "m4a"_L1
            && (extension != "ogg"_L1 || !(m_everLinked.contains(name) || linkedHere.contains(name))))
            continue;
        const auto replacement = newest.constFind(match.captured(1));
        if (replacement == newest.constEnd() || *replacement <= match.captured(2).toLongLong())
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace kavori
