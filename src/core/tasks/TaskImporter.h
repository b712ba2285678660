#pragma once

#include "DayCalendar.h"
#include "ImportedTaskDraft.h"
#include "core/kit/Instant.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kavori {

// Turns pasted lists and CSV files (task-manager exports or any CSV with recognisable column
// names) into import drafts. The input is outside text: anything it cannot use is skipped, and
// the work stays linear in the size of the input.
class TaskImporter {
public:
    // One task per line; numbering, bullets and checkboxes are removed and each line is read
    // with the quick-add grammar.
    static std::vector<ImportedTaskDraft> parsePlainList(const QString& text, const QStringList& existingOpenTitles,
        Instant now, const DayCalendar& calendar = DayCalendar());
    // A CSV with "TYPE" and "CONTENT" columns is read as a Todoist export, any other CSV by its
    // column names (title, subject, priority, due date, note, minutes).
    static std::vector<ImportedTaskDraft> parseTodoistCSV(const QString& text, const QString& defaultProject,
        const QStringList& existingOpenTitles, Instant now, const DayCalendar& calendar = DayCalendar());
    // The rows of CSV text, each a list of raw (untrimmed) fields; blank rows are left out. The
    // delimiter is the most frequent of comma, semicolon and tab in the first line.
    static std::vector<QStringList> csvRows(const QString& text);
    // One date cell ("2025-03-09", "Mar 9, 2025 at 5:30 pm", "9 march", "today", ...) as a day
    // key; month names are read only for English or an empty language.
    static std::optional<QString> parseFlexibleDate(
        const QString& text, const QString& language, Instant now, const DayCalendar& calendar = DayCalendar());

    // An import stops after this many tasks: far more than anyone imports, and it keeps a
    // pasted file of any size within memory.
    static constexpr size_t maxDrafts = 50'000;

private:
    struct Header;
    class CsvReader;
    using SeenSet = QSet<QString>;

    static std::vector<ImportedTaskDraft> parseTodoistFormat(CsvReader& reader, const Header& header,
        const QString& defaultProject, SeenSet& seen, Instant now, const DayCalendar& calendar);
    static std::vector<ImportedTaskDraft> parseGenericCSV(CsvReader& reader, const Header& header,
        const QString& defaultProject, SeenSet& seen, Instant now, const DayCalendar& calendar);
    static QString stripLeadingMarkers(const QString& line);
    static QString normalizeProject(const std::optional<QString>& project);
    static QString normalizePriority(const std::optional<QString>& priority);
    static QString normalizeTodoistPriority(const QString& priority);
    static QString normalizeTitleKey(const QString& title);
    static std::pair<QString, QStringList> extractTodoistLabels(const QString& text);
    static std::optional<QString> validDayKey(const QString& key);
    static SeenSet openTitleKeys(const QStringList& titles);
    static bool markDuplicate(const QString& title, SeenSet& seen);
};

} // namespace kavori
