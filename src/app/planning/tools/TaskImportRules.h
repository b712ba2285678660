#pragma once

#include "core/kit/Instant.h"
#include "core/tasks/DayCalendar.h"
#include "core/tasks/ImportedTaskDraft.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kavori {

struct WorkspaceSnapshot;

// The task import sheet's rules, free of widgets: what the preview lists and says, and how a
// picked file becomes CSV text.
namespace taskImport {

enum class Mode { paste, csv };

// The segment labels, in mode order: "Paste list", "CSV / Todoist".
QStringList modeLabels();

// The titles of the open tasks, in list order: a draft that repeats one is a duplicate.
QStringList openTaskTitles(const WorkspaceSnapshot& data);
// The drafts of the current mode's text (the other text is kept but not read).
std::vector<ImportedTaskDraft> drafts(Mode mode, const QString& pastedText, const QString& csvText,
    const QStringList& openTitles, Instant now, const DayCalendar& calendar = DayCalendar());

qsizetype newCount(const std::vector<ImportedTaskDraft>& drafts);
// "3 new", with " · 2 duplicate skipped" when there are duplicates.
QString summaryText(const std::vector<ImportedTaskDraft>& drafts);
// "Import 1 task", "Import 0 tasks", "Import 12 tasks".
QString importButtonTitle(qsizetype newCount);
// A preview row's detail texts in order: the subject, then "· " with the due day, the estimate
// ("30m") and the step count ("2 steps"), each only when present.
QStringList detailTexts(const ImportedTaskDraft& draft);
// The one badge a row shows: "Duplicate" before "High"; none for the rest.
enum class Badge { none, duplicate, high };
Badge badge(const ImportedTaskDraft& draft);

// A picked file's contents as text, or the message to show instead.
struct FileText {
    std::optional<QString> text;
    QString fileName; // the last path component
    std::optional<QString> error;
};
// UTF-8 (a leading byte-order mark dropped); UTF-16 only when the bytes open with a UTF-16
// byte-order mark; anything else would show as a garbled preview and is refused.
std::optional<QString> decodeCsv(const QByteArray& bytes);
// Reads and decodes the file at path.
FileText readCsvFile(const QString& path);

} // namespace taskImport

} // namespace kavori
