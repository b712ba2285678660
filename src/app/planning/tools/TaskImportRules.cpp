/*
 * Takes an import from raw input to the words the sheet shows. A picked file goes through
 * readCsvFile() and decodeCsv() to become text, drafts() hands the current mode's text to
 * TaskImporter, and the remaining functions derive counts, titles, details and badges from the
 * resulting drafts. Nothing is kept between calls, so the caller holds the texts and passes in the
 * open titles and the time.
 */
#include "TaskImportRules.h"

#include "core/kit/Digits.h"
#include "core/kit/Joiner.h"
#include "core/tasks/TaskImporter.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace kavori::taskImport {

namespace {

std::optional<QString> decodeAs(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // Stateless: a sequence cut off at the end of the file is an error, not a wait for more.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // The UTF-16 decoder passes half surrogate pairs through; a file holding one is not text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high half followed by a low half is one character and both are stepped over: D83D DE00
        // passes, while D83D 0041 makes the whole text fail.
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return std::nullopt;
    }
    return text;
}

} // namespace

QStringList modeLabels()
{
    return { QCoreApplication::translate("kavori::TaskImportSheet", "Paste list"),
        QCoreApplication::translate("kavori::TaskImportSheet", "CSV / Todoist") };
}

QStringList openTaskTitles(const WorkspaceSnapshot& data)
{
    QStringList titles;
    for (const FocusTask& t : data.tasks) {
        if (!t.completed)
            titles << t.title;
    }
    return titles;
}

std::vector<ImportedTaskDraft> drafts(Mode mode, const QString& pastedText, const QString& csvText,
    const QStringList& openTitles, Instant now, const DayCalendar& calendar)
{
    if (mode == Mode::csv)
        return TaskImporter::parseTodoistCSV(csvText, QStringLiteral("Inbox"), openTitles, now, calendar);
    return TaskImporter::parsePlainList(pastedText, openTitles, now, calendar);
}

qsizetype newCount(const std::vector<ImportedTaskDraft>& drafts)
{
    return std::count_if(drafts.begin(), drafts.end(), [](const ImportedTaskDraft& d) { return !d.isDuplicate; });
}

QString summaryText(const std::vector<ImportedTaskDraft>& drafts)
{
    const qsizetype fresh = newCount(drafts);
    // Taken by subtraction, so the two counts add up to the list's size. An empty list still reads
    // as zero new.
    const qsizetype duplicates = qsizetype(drafts.size()) - fresh;
    QString text = QCoreApplication::translate("kavori::TaskImportSheet", "%n new", nullptr, int(fresh));
    if (duplicates >= 1)
        text += text::joiner()
            + QCoreApplication::translate("kavori::TaskImportSheet", "%n duplicates skipped", nullptr, int(duplicates));
    return text;
}

QString importButtonTitle(qsizetype count)
{
    return QCoreApplication::translate("kavori::TaskImportSheet", "Import %n tasks", nullptr, int(count));
}

QStringList detailTexts(const ImportedTaskDraft& draft)
{
    QStringList parts { draft.project };
    // Each marker is joined to the part it precedes, so an absent part leaves no stray separator.
    if (draft.dueDate)
        parts << text::joinerMark() + u' ' + *draft.dueDate;
    // This text is looked up in the KavoriTaskRow context, unlike the others here; under another
    // context its translation would not be found.
    if (draft.estimatedMinutes)
        parts << text::joinerMark() + u' '
                + QCoreApplication::translate("KavoriTaskRow", "%1m").arg(text::shownNumber(*draft.estimatedMinutes));
    if (!draft.subtasks.empty())
        parts << text::joinerMark() + u' '
                + QCoreApplication::translate(
                    "kavori::TaskImportSheet", "%n steps", nullptr, int(draft.subtasks.size()));
    return parts;
}

Badge badge(const ImportedTaskDraft& draft)
{
    if (draft.isDuplicate)
        return Badge::duplicate;
    // The comparison is exact, so a priority spelled "high" gets no badge.
    return draft.priority == QLatin1String("High") ? Badge::high : Badge::none;
}

std::optional<QString> decodeCsv(const QByteArray& bytes)
{
    // Trying UTF-8 first cannot swallow marked UTF-16, because the bytes FF and FE never occur in
    // valid UTF-8. An empty file passes here as empty text.
    if (std::optional<QString> utf8 = decodeAs(QStringConverter::Utf8, bytes))
        return utf8;
    // A UTF-16 reading of arbitrary bytes nearly always "succeeds" and gives a garbled preview,
    // so it is tried only when the file says it is UTF-16.
    // Marked UTF-16 is whole 16-bit units: an odd byte left over is a cut file, not text.
    if ((bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) && bytes.size() % 2 != 0)
        return std::nullopt;
    // The mark has chosen the byte order and is cut from the text. startsWith() guarantees the two
    // bytes exist; a file holding only the mark gives empty text.
    if (bytes.startsWith("\xFF\xFE"))
        return decodeAs(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeAs(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    return std::nullopt;
}

// The result holds either text or an error, never both. The file name is set first, because the
// failure messages quote it and callers get it in each case.
FileText readCsvFile(const QString& path)
{
    FileText result;
    result.fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QCoreApplication::translate("kavori::TaskImportSheet", "Couldn’t read %1.").arg(result.fileName);
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got without reporting a failure, so without this check a
    // partly read file would pass for a whole one.
    if (file.error() != QFileDevice::NoError) {
        result.error = QCoreApplication::translate("kavori::TaskImportSheet", "Couldn’t read %1.").arg(result.fileName);
        return result;
    }
    result.text = decodeCsv(bytes);
    if (!result.text)
        result.error = QCoreApplication::translate("kavori::TaskImportSheet", "Couldn’t decode that CSV as text.");
    return result;
}

} // namespace kavori::taskImport
