#include "TaskImporter.h"

#include "QuickTaskParser.h"
#include "core/kit/DayKey.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace kavori {

namespace {

// The text limits count user-perceived characters, not UTF-16 units, because they are passed to
// text::prefixCharacters.
constexpr qsizetype maxTitleCharacters = 200;
constexpr qsizetype maxProjectCharacters = 80;
constexpr qsizetype maxNoteCharacters = 2000;
constexpr size_t maxSubtasks = 50;
constexpr qint64 maxEstimateMinutes = 240;

const QString inboxProject = QStringLiteral("Inbox");

// A byte order mark left in place would become part of the first header name or the first task
// line.
QString dropByteOrderMark(const QString& text)
{
    return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
}

// Trimmed, cut to n user-perceived characters, trimmed again (a cut may end on a space).
QString cutTrimmed(const QString& s, qsizetype n)
{
    // The first trim keeps leading blanks from using up the limit.
    return text::trimmed(text::prefixCharacters(text::trimmed(s), n));
}

// An empty view counts as blank, which lets CsvReader::endRow drop a row such as ",,,".
bool isBlank(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isSpace(); });
}

// Returns a narrower view of the same characters without copying, so the text behind it must
// outlive the result.
QStringView trimmedSpacesAndTabs(QStringView s)
{
    auto isSpaceOrTab = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!s.isEmpty() && isSpaceOrTab(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isSpaceOrTab(s.back()))
        s.chop(1);
    return s;
}

// Joins the non-empty parts with line feeds, cut to the note length; no note when nothing is left.
std::optional<QString> joinedNote(std::initializer_list<QString> parts)
{
    // Empty parts are dropped before joining, so a missing description leaves no blank line at the
    // top of the note.
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            kept.append(part);
    }
    const QString note = text::prefixCharacters(kept.join(u'\n'), maxNoteCharacters);
    if (note.isEmpty())
        return std::nullopt;
    return note;
}

// Zero, negative numbers and forms such as "1.5" give no value, so the callers only have to apply
// an upper limit.
std::optional<qint64> positiveInteger(const QString& cell)
{
    const std::optional<qint64> n = QuickTaskParser::parseInteger(cell);
    if (!n || *n < 1)
        return std::nullopt;
    return n;
}

// The capture groups 1… of the first match, "" for a group that took no part; none without a match.
std::optional<QStringList> matchGroups(const QRegularExpression& pattern, const QString& text)
{
    if (!pattern.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QStringList groups;
    // The count comes from the pattern, not the match, so the list keeps its length when the
    // optional year is absent and parseFlexibleDate can read at(2) in either case.
    for (int i = 1; i <= pattern.captureCount(); ++i)
        groups.append(match.captured(i));
    return groups;
}

} // namespace

// Header names trimmed and upper-cased, with the first position of each name.
struct TaskImporter::Header {
    // The positions of the listed names that the header has, in the order of the list; looked
    // up once per file rather than once per cell.
    using Columns = std::vector<qsizetype>;

    // QHash::insert would replace an earlier position, so the check is what makes the first of two
    // equal names win.
    explicit Header(const QStringList& row)
    {
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QString name = text::trimmed(row[i]).toUpper();
            if (!first.contains(name))
                first.insert(name, i);
        }
    }

    bool contains(QLatin1StringView name) const { return first.contains(QString(name)); }

    // The names must be given in upper case, since that is how the constructor stores them. The
    // order of the list is the order of preference.
    Columns columns(std::initializer_list<const char*> names) const
    {
        Columns found;
        for (const char* name : names) {
            const auto it = first.constFind(QString::fromLatin1(name));
            if (it != first.cend())
                found.push_back(*it);
        }
        return found;
    }

    // The trimmed field of the first listed column that the row has; "" when none has one.
    static QString cell(const QStringList& row, const Columns& columns)
    {
        // A row may be shorter than the header. With columns 3 and 1, a row of two fields skips 3
        // and gives field 1. A blank field that exists is still the answer and does not fall
        // through to the next column.
        for (const qsizetype column : columns) {
            if (column < row.size())
                return text::trimmed(row[column]);
        }
        return {};
    }

    // Upper-case name to zero-based position in the header row.
    QHash<QString, qsizetype> first;
};

QString TaskImporter::normalizeTitleKey(const QString& title)
{
    // simplified() trims and turns every run of Unicode white space into one space.
    return title.simplified().toLower();
}

// Tests and records in one step, so the first draft with a new title is unmarked and a later one
// with the same key is marked. "Buy  Milk" and "buy milk" share a key.
bool TaskImporter::markDuplicate(const QString& title, SeenSet& seen)
{
    const QString key = normalizeTitleKey(title);
    const bool duplicate = seen.contains(key);
    seen.insert(key);
    return duplicate;
}

TaskImporter::SeenSet TaskImporter::openTitleKeys(const QStringList& titles)
{
    SeenSet seen;
    for (const QString& title : titles) {
        // Blank titles are left out, so the set holds only keys that a draft could match.
        const QString key = normalizeTitleKey(title);
        if (!key.isEmpty())
            seen.insert(key);
    }
    return seen;
}

// An absent project and one that is blank after trimming both become "Inbox", so a draft's project
// is never empty.
QString TaskImporter::normalizeProject(const std::optional<QString>& project)
{
    if (!project)
        return inboxProject;
    const QString cut = cutTrimmed(*project, maxProjectCharacters);
    return cut.isEmpty() ? inboxProject : cut;
}

// Unknown words, an empty cell and the middle values "3" and "p3" all end as "Normal".
QString TaskImporter::normalizePriority(const std::optional<QString>& priority)
{
    if (!priority)
        return QStringLiteral("Normal");
    const QString p = text::trimmed(*priority).toLower();
    if (p == u"high" || p == u"urgent" || p == u"1" || p == u"2" || p == u"p1" || p == u"p2")
        return QStringLiteral("High");
    if (p == u"low" || p == u"4" || p == u"p4")
        return QStringLiteral("Low");
    return QStringLiteral("Normal");
}

// Differs from normalizePriority in one word: "urgent" is not known here and reads as "Normal".
QString TaskImporter::normalizeTodoistPriority(const QString& priority)
{
    // The export numbers priorities as its screens do: 1 is the most urgent, 4 the least.
    const QString p = text::trimmed(priority).toLower();
    if (p == u"1" || p == u"2" || p == u"p1" || p == u"p2" || p == u"high")
        return QStringLiteral("High");
    if (p == u"4" || p == u"p4" || p == u"low")
        return QStringLiteral("Low");
    return QStringLiteral("Normal");
}

// Removes one leading number, then any run of bullets and checkboxes: "1. - [x] Buy milk" becomes
// "Buy milk". A line with nothing but such markers may come back empty, and parsePlainList skips
// it.
QString TaskImporter::stripLeadingMarkers(const QString& line)
{
    // White space is required after the mark, so "3.5 km run" keeps its number.
    static const QRegularExpression number(
        QStringLiteral("^\\d+[.)]\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    static const QStringView bullets[] = { u"- ", u"* ", u"\u2022 ", u"\u25E6 ", u"\u25AA " };

    // Owns the characters that rest points into, so it must stay alive and unchanged until the
    // return.
    const QString trimmedLine = text::trimmed(line);
    // A view that only ever shrinks, so a line of a million bullets costs no more than its length.
    QStringView rest(trimmedLine);
    if (rest.isEmpty())
        return {};
    // Done once, before the loop, so "1. 2. Read" keeps its "2.".
    if (const QRegularExpressionMatch m = number.match(rest); m.hasMatch())
        rest = trimmedSpacesAndTabs(rest.sliced(m.capturedLength()));
    // Repeats until a pass removes nothing, which allows bullets and checkboxes in any order. Each
    // removal shortens the view, so the loop ends.
    for (bool removed = true; removed;) {
        removed = false;
        for (QStringView bullet : bullets) {
            if (rest.startsWith(bullet)) {
                rest = trimmedSpacesAndTabs(rest.sliced(bullet.size()));
                removed = true;
            }
        }
        // A checkbox "[ ]", "[x]" or "[X]" and the white space after it. Tested by hand: a
        // pattern search per pass would rescan the whole rest of a line made of checkboxes.
        if (rest.size() >= 3 && rest[0] == u'[' && (rest[1] == u' ' || rest[1] == u'x' || rest[1] == u'X')
            && rest[2] == u']') {
            // White space after the box is optional, so "[x]Read" is stripped as well.
            qsizetype end = 3;
            while (end < rest.size() && rest[end].isSpace())
                ++end;
            rest = trimmedSpacesAndTabs(rest.sliced(end));
            removed = true;
        }
    }
    return text::trimmed(rest.toString());
}

std::vector<ImportedTaskDraft> TaskImporter::parsePlainList(
    const QString& input, const QStringList& existingOpenTitles, Instant now, const DayCalendar& calendar)
{
    QString text = dropByteOrderMark(input);
    // CR LF is replaced before a lone CR, otherwise each CR LF would turn into two line feeds.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    SeenSet seen = openTitleKeys(existingOpenTitles);

    std::vector<ImportedTaskDraft> drafts;
    // The tokens are views into text, which must not change while the loop runs.
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        const QString stripped = stripLeadingMarkers(line.toString());
        if (stripped.isEmpty())
            continue;
        const ParsedQuickTask parsed = QuickTaskParser::parse(stripped, now, calendar);
        // The title is cut before the duplicate check below, so the key is built from the title
        // that the draft really carries.
        const QString title = cutTrimmed(parsed.title, maxTitleCharacters);
        if (title.isEmpty())
            continue;
        // Tested after the empty-title checks, so blank lines do not count towards the cap.
        if (drafts.size() >= maxDrafts)
            break;
        ImportedTaskDraft draft;
        draft.id = newUuid();
        draft.title = title;
        draft.project = normalizeProject(parsed.project);
        draft.priority = normalizePriority(parsed.priority);
        draft.dueDate = parsed.dueDate;
        // The parser already keeps to this range; the clamp holds the draft's own limit should the
        // parser's ever widen.
        if (parsed.estimatedMinutes)
            draft.estimatedMinutes = std::clamp(*parsed.estimatedMinutes, qint64(1), maxEstimateMinutes);
        draft.isDuplicate = markDuplicate(title, seen);
        drafts.push_back(std::move(draft));
    }
    return drafts;
}

// Reads CSV text one kept row at a time, so an import can stop early and never holds every row
// of a huge paste at once. CR LF is read as one LF without copying the text: inside quotes it
// appends one LF, outside the LF after a CR only ends a second, empty row, which is dropped like
// every blank row.
class TaskImporter::CsvReader {
public:
    // Only a reference to the text is kept, so the caller's string must outlive the reader.
    explicit CsvReader(const QString& text)
        : m_text(text)
        , m_delimiter(delimiterOf(text))
    {
    }

    // The next row with at least one non-blank field; false at the end of the text.
    bool next(QStringList& out)
    {
        const qsizetype n = m_text.size();
        const QChar* chars = m_text.constData();
        // The position, the quote state and the partly read field and row are members, so a call
        // resumes right after the row the previous one returned.
        while (m_pos < n) {
            const qsizetype i = m_pos;
            const QChar c = chars[i];
            m_pos = i + 1;
            if (c == u'"') {
                // Inside quotes a doubled quote stands for one quote character: "a""b" within
                // quotes reads as a"b. It must be tested before the closing quote, or the field
                // would end at the first of the two.
                if (m_inQuotes && i + 1 < n && chars[i + 1] == u'"') {
                    m_field += u'"';
                    m_pos = i + 2;
                } else if (m_inQuotes || m_field.isEmpty()) {
                    // Quotes open only at a field's first character; later ones are ordinary text.
                    m_inQuotes = !m_inQuotes;
                } else {
                    m_field += c;
                }
            } else if (m_inQuotes) {
                // Makes line breaks inside a quoted field uniform, so notes do not carry a CR
                // before their LF.
                if (c == u'\r' && i + 1 < n && chars[i + 1] == u'\n') {
                    m_field += u'\n';
                    m_pos = i + 2;
                    continue;
                }
                // Copy a quoted run at once.
                qsizetype j = i + 1;
                // The run stops at a CR so that the next pass can check it for a following LF. A
                // lone CR is then copied as it stands.
                while (j < n && chars[j] != u'"' && chars[j] != u'\r')
                    ++j;
                m_field.append(chars + i, j - i);
                m_pos = j;
            } else if (c == m_delimiter) {
                // Moves the field into the row and leaves an empty one behind, which is also what
                // lets the next quote open a quoted field.
                m_row.append(std::exchange(m_field, QString()));
            } else if (c == u'\n' || c == u'\r') {
                if (endRow(out))
                    return true;
            } else {
                // Copy a run of ordinary characters at once.
                qsizetype j = i + 1;
                while (j < n && chars[j] != u'"' && chars[j] != m_delimiter && chars[j] != u'\n' && chars[j] != u'\r')
                    ++j;
                m_field.append(chars + i, j - i);
                m_pos = j;
            }
        }
        // The last row may lack a line end, and an unclosed quote also runs to here. The flag
        // makes this flush happen once.
        if (!m_finished) {
            m_finished = true;
            if (!m_field.isEmpty() || !m_row.isEmpty())
                return endRow(out);
        }
        return false;
    }

private:
    // The most frequent of comma, semicolon and tab on the first line; ties keep the earlier one,
    // and a line with none of them is read with commas.
    static QChar delimiterOf(const QString& text)
    {
        // Only the text before the first line end is examined, so commas in later notes cannot
        // sway the choice.
        qsizetype headerEnd = 0;
        while (headerEnd < text.size() && text[headerEnd] != u'\n' && text[headerEnd] != u'\r')
            ++headerEnd;
        const QStringView headerLine = QStringView(text).first(headerEnd);
        QChar delimiter = u',';
        qsizetype best = headerLine.count(u',');
        // For "a;b;c,d" the comma count is 1 and the semicolon count 2, so semicolon wins. The
        // strict comparison below is what keeps the earlier candidate on a tie.
        for (QChar candidate : { QChar(u';'), QChar(u'\t') }) {
            const qsizetype count = headerLine.count(candidate);
            if (count > best) {
                delimiter = candidate;
                best = count;
            }
        }
        return best == 0 ? QChar(u',') : delimiter;
    }

    // Closes the last field and hands the row over only if it has content. On false, out is left
    // untouched and next reads on.
    bool endRow(QStringList& out)
    {
        m_row.append(std::exchange(m_field, QString()));
        const bool keep = std::any_of(m_row.cbegin(), m_row.cend(), [](const QString& f) { return !isBlank(f); });
        m_widestRow = std::max(m_widestRow, m_row.size());
        if (keep)
            out = std::move(m_row);
        // The old list has been moved away or holds only blanks, so a new one is started either
        // way.
        m_row = QStringList();
        // Bounded, so one very wide row does not make every later row allocate as much.
        m_row.reserve(std::min(m_widestRow, qsizetype(64)));
        return keep;
    }

    const QString& m_text;
    const QChar m_delimiter;
    qsizetype m_pos = 0;
    // Stays set across line ends, which is how one field can span several lines.
    bool m_inQuotes = false;
    bool m_finished = false;
    QString m_field;
    QStringList m_row;
    qsizetype m_widestRow = 0;
};

std::vector<QStringList> TaskImporter::csvRows(const QString& text)
{
    std::vector<QStringList> rows;
    CsvReader reader(text);
    // Moving the row out is fine here because a successful next assigns a whole new list to it.
    for (QStringList row; reader.next(row);)
        rows.push_back(std::move(row));
    return rows;
}

std::vector<ImportedTaskDraft> TaskImporter::parseTodoistCSV(const QString& input, const QString& defaultProject,
    const QStringList& existingOpenTitles, Instant now, const DayCalendar& calendar)
{
    // The reader refers to this string, so it has to be a named local that lasts until the parse
    // returns.
    const QString text = dropByteOrderMark(input);
    CsvReader reader(text);
    QStringList headerRow;
    // Blank rows are skipped by the reader, so the header is the first row with content; without
    // one there is nothing to import.
    if (!reader.next(headerRow))
        return {};
    const Header header(headerRow);
    QString fallbackProject = cutTrimmed(defaultProject, maxProjectCharacters);
    if (fallbackProject.isEmpty())
        fallbackProject = inboxProject;
    SeenSet seen = openTitleKeys(existingOpenTitles);
    // Both names are needed: CONTENT alone is also accepted as a title column by the generic
    // reader.
    if (header.contains(QLatin1StringView("TYPE")) && header.contains(QLatin1StringView("CONTENT")))
        return parseTodoistFormat(reader, header, fallbackProject, seen, now, calendar);
    return parseGenericCSV(reader, header, fallbackProject, seen, now, calendar);
}

// An empty cell takes the fallback and a filled one wins over it. The result is cut to the project
// limit and is "Inbox" if nothing remains.
static QString projectOrFallback(const QString& cell, const QString& fallback)
{
    const QString cut = cutTrimmed(cell.isEmpty() ? fallback : cell, maxProjectCharacters);
    return cut.isEmpty() ? inboxProject : cut;
}

std::vector<ImportedTaskDraft> TaskImporter::parseTodoistFormat(CsvReader& reader, const Header& header,
    const QString& defaultProject, SeenSet& seen, Instant now, const DayCalendar& calendar)
{
    // A column the header lacks gives an empty list, and cell then returns "", so optional columns
    // need no further checks.
    const Header::Columns typeColumn
        = header.columns({ "TYPE" }),
        contentColumn = header.columns({ "CONTENT" }), indentColumn = header.columns({ "INDENT" }),
        dateColumn = header.columns({ "DATE" }), dateLangColumn = header.columns({ "DATE_LANG" }),
        deadlineColumn = header.columns({ "DEADLINE" }), deadlineLangColumn = header.columns({ "DEADLINE_LANG" }),
        descriptionColumn = header.columns({ "DESCRIPTION" }), priorityColumn = header.columns({ "PRIORITY" }),
        durationColumn = header.columns({ "DURATION" }), unitColumn = header.columns({ "DURATION_UNIT" }),
        projectColumn = header.columns({ "PROJECT" });
    const auto cell = &Header::cell;

    std::vector<ImportedTaskDraft> drafts;
    for (QStringList row; reader.next(row);) {
        const QString type = cell(row, typeColumn).toLower();
        const QString content = cell(row, contentColumn);
        if (type == u"task") {
            // Labels leave the title here and return as "#" tags in the note. A row whose content
            // is only labels has no title and is skipped.
            const auto [cleaned, labels] = extractTodoistLabels(content);
            const QString title = cutTrimmed(QString(cleaned).remove(QLatin1String("**")), maxTitleCharacters);
            if (title.isEmpty())
                continue;
            // A missing or unreadable indent counts as top level. So does an indented row that
            // comes before any draft, since it has no task to join.
            const std::optional<qint64> indent = QuickTaskParser::parseInteger(cell(row, indentColumn));
            if (indent && *indent >= 2 && !drafts.empty()) {
                // Steps of every depth join the most recent top-level task.
                std::vector<FocusSubtask>& steps = drafts.back().subtasks;
                // Steps past the limit are dropped, and the row still ends here so that they do
                // not become tasks of their own.
                if (steps.size() < maxSubtasks)
                    steps.push_back(FocusSubtask { newUuidText(), title, false });
                continue;
            }
            // Tested only when a new top-level task would start, so the steps and notes that
            // follow the last allowed draft are still read.
            if (drafts.size() >= maxDrafts)
                break;

            ImportedTaskDraft draft;
            draft.id = newUuid();
            draft.title = title;
            const QString dateCell = cell(row, dateColumn);
            const std::optional<QString> date = parseFlexibleDate(dateCell, cell(row, dateLangColumn), now, calendar);
            // The deadline is used only when the date column gives no day. An unreadable date text
            // still goes into the note below, even if the deadline supplies the due date.
            draft.dueDate = date
                ? date
                : parseFlexibleDate(cell(row, deadlineColumn), cell(row, deadlineLangColumn), now, calendar);
            QStringList tags;
            for (const QString& label : labels)
                tags.append(u'#' + label);
            // A recurring or unreadable date is kept as text rather than lost.
            draft.note = joinedNote({ cell(row, descriptionColumn), date ? QString() : dateCell, tags.join(u' ') });
            draft.priority = normalizeTodoistPriority(cell(row, priorityColumn));
            // The amount is limited before it is multiplied, so a huge number cannot overflow: 10
            // hours become 4 * 60 = 240 minutes. A missing unit means minutes, and an unknown one
            // such as "day" leaves the estimate unset.
            if (const std::optional<qint64> amount = positiveInteger(cell(row, durationColumn))) {
                const QString unit = cell(row, unitColumn).toLower();
                if (unit.startsWith(u"hour") || unit == u"h" || unit == u"hr")
                    draft.estimatedMinutes = std::min(*amount, qint64(4)) * 60;
                else if (unit.isEmpty() || unit.startsWith(u"minute") || unit == u"m" || unit == u"min")
                    draft.estimatedMinutes = std::min(*amount, maxEstimateMinutes);
            }
            draft.project = projectOrFallback(cell(row, projectColumn), defaultProject);
            draft.isDuplicate = markDuplicate(title, seen);
            drafts.push_back(std::move(draft));
        } else if (type == u"note") {
            // A note row belongs to the latest draft, so one that comes before any task has
            // nowhere to go.
            if (content.isEmpty() || drafts.empty())
                continue;
            ImportedTaskDraft& last = drafts.back();
            // The old note and the new text are joined and cut again, so the length limit holds
            // however many note rows follow.
            last.note = joinedNote({ last.note.value_or(QString()), content });
        }
    }
    return drafts;
}

std::vector<ImportedTaskDraft> TaskImporter::parseGenericCSV(CsvReader& reader, const Header& header,
    const QString& defaultProject, SeenSet& seen, Instant now, const DayCalendar& calendar)
{
    // Without a column to take titles from, no row could become a draft, so the result is empty.
    const bool hasTitleColumn = header.contains(QLatin1StringView("TITLE"))
        || header.contains(QLatin1StringView("TASK")) || header.contains(QLatin1StringView("CONTENT"))
        || header.contains(QLatin1StringView("NAME"));
    if (!hasTitleColumn)
        return {};
    // Within each list the earlier name is preferred: a file with both TITLE and NAME takes its
    // titles from TITLE.
    const Header::Columns titleColumns = header.columns({ "TITLE", "TASK", "CONTENT", "NAME" }),
                          subjectColumns = header.columns({ "PROJECT", "SUBJECT", "LIST" }),
                          priorityColumns = header.columns({ "PRIORITY" }),
                          dueColumns = header.columns({ "DUE", "DATE", "DUE_DATE", "DUEDATE" }),
                          noteColumns = header.columns({ "NOTES", "NOTE", "DESCRIPTION" }),
                          minutesColumns = header.columns({ "MINUTES", "ESTIMATED_MINUTES", "DURATION" });
    const auto cell = &Header::cell;

    std::vector<ImportedTaskDraft> drafts;
    for (QStringList row; reader.next(row);) {
        const QString title = cutTrimmed(cell(row, titleColumns), maxTitleCharacters);
        if (title.isEmpty())
            continue;
        if (drafts.size() >= maxDrafts)
            break;
        ImportedTaskDraft draft;
        draft.id = newUuid();
        draft.title = title;
        draft.project = projectOrFallback(cell(row, subjectColumns), defaultProject);
        draft.priority = normalizePriority(cell(row, priorityColumns));
        // There is no language column in this layout, and the empty string lets English month
        // names be read.
        draft.dueDate = parseFlexibleDate(cell(row, dueColumns), QString(), now, calendar);
        draft.note = joinedNote({ cell(row, noteColumns) });
        // DURATION is taken as minutes here, with no unit column: 300 becomes 240, while 0 or text
        // leaves the estimate unset.
        if (const std::optional<qint64> minutes = positiveInteger(cell(row, minutesColumns)))
            draft.estimatedMinutes = std::min(*minutes, maxEstimateMinutes);
        draft.isDuplicate = markDuplicate(title, seen);
        drafts.push_back(std::move(draft));
    }
    return drafts;
}

// Returns the text without its labels, plus the labels in lower case, each once, in order of
// appearance. "Call Bob @Phone @phone" gives "Call Bob" and "phone".
std::pair<QString, QStringList> TaskImporter::extractTodoistLabels(const QString& text)
{
    // The look-behind refuses an "@" right after a letter or digit, so a mail address inside the
    // text is not taken for a label.
    static const QRegularExpression label(QStringLiteral("(?<![\\p{L}\\p{N}])@([\\p{L}\\p{N}_-]+)"));
    if (!label.isValid())
        return { text, {} };
    if (!text.contains(u'@'))
        return { text.simplified(), {} };
    QStringList labels;
    QString cleaned;
    qsizetype copiedUpTo = 0;
    for (QRegularExpressionMatchIterator it = label.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).toLower();
        if (!labels.contains(name))
            labels.append(name);
        // Copies the stretch between the previous label and this one; the rest after the last
        // label is added below the loop.
        cleaned += QStringView(text).sliced(copiedUpTo, m.capturedStart() - copiedUpTo);
        copiedUpTo = m.capturedEnd();
    }
    // A match is at least two characters long, so zero here can only mean that no label was found.
    if (copiedUpTo == 0)
        return { text.simplified(), labels };
    cleaned += QStringView(text).sliced(copiedUpTo);
    return { cleaned.simplified(), labels };
}

// The key must read as a date and that date must write back as the very same text. This refuses
// days such as "2025-02-30" that the patterns let through.
std::optional<QString> TaskImporter::validDayKey(const QString& key)
{
    const std::optional<QDate> date = daykey::toDate(key);
    if (!date || daykey::fromDate(*date) != key)
        return std::nullopt;
    return key;
}

std::optional<QString> TaskImporter::parseFlexibleDate(
    const QString& cell, const QString& language, Instant now, const DayCalendar& calendar)
{
    // A trailing clock time ("at 5:30 pm", "@ 17:30"). The match may not start inside a run of
    // white space and the leading runs are possessive: the same match as the plain pattern, but
    // a long cell of spaces cannot make the search quadratic.
    static const QRegularExpression trailingTime(
        QStringLiteral("(?<!\\s)\\s*+(?:[aA][tT]|@)?\\s*+\\d{1,2}:\\d{2}(?:\\s*[aApP][mM])?$"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The optional tail accepts a time part. For "2025-03-04T17:30" the time is cut first, which
    // leaves a bare "t" that this pattern must still allow.
    static const QRegularExpression isoDate(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}(t.*)?$"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression monthFirst(QStringLiteral("^([a-z]{3,9})\\.?\\s+(\\d{1,2})(?:,?\\s+(\\d{4}))?$"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})\\s+([a-z]{3,9})\\.?(?:,?\\s+(\\d{4}))?$"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QStringView months[]
        = { u"jan", u"feb", u"mar", u"apr", u"may", u"jun", u"jul", u"aug", u"sep", u"oct", u"nov", u"dec" };

    // The local name does not hide the namespace: before "::" only namespaces, types and templates
    // are looked up.
    QString text = text::trimmed(cell);
    if (text.isEmpty())
        return std::nullopt;
    // A clock time needs a colon, so cells without one skip the pattern search. "today at 5:30 pm"
    // becomes "today".
    if (text.contains(u':')) {
        if (const QRegularExpressionMatch m = trailingTime.match(text); m.hasMatch())
            text.truncate(m.capturedStart());
    }
    // A cell that held only a time is empty by now and names no day.
    text = text::trimmed(text).toLower();
    if (text.isEmpty())
        return std::nullopt;

    if (text == u"today") {
        const QString todayKey = calendar.dayKey(now);
        return todayKey.isEmpty() ? std::nullopt : std::optional<QString>(todayKey);
    }
    if (text == u"tomorrow" || text == u"tmrw") {
        const std::optional<Instant> tomorrow = calendar.addingDays(now, 1);
        if (!tomorrow)
            return std::nullopt;
        const QString key = calendar.dayKey(*tomorrow);
        return key.isEmpty() ? std::nullopt : std::optional<QString>(key);
    }
    if (isoDate.match(text).hasMatch())
        return validDayKey(text.first(10));

    // "today", "tomorrow" and ISO dates were handled above, so they work for any language. The
    // month table is English, so other languages stop here; an empty language counts as English.
    const QString lang = text::trimmed(language).toLower();
    if (!lang.isEmpty() && !lang.startsWith(u"en"))
        return std::nullopt;

    QString monthWord, dayText, yearText;
    // The two patterns differ only in the order of month and day: "mar 5, 2025" and "5 mar 2025"
    // fill the same three fields.
    if (const std::optional<QStringList> g = matchGroups(monthFirst, text)) {
        monthWord = g->at(0), dayText = g->at(1), yearText = g->at(2);
    } else if (const std::optional<QStringList> g = matchGroups(dayFirst, text)) {
        dayText = g->at(0), monthWord = g->at(1), yearText = g->at(2);
    } else {
        return std::nullopt;
    }
    // The patterns accept any word of three to nine letters and its first three decide: "march"
    // finds "mar", while "every 3" fails because "eve" is no month. The minimum of three letters
    // makes first(3) valid.
    const auto month = std::find(std::begin(months), std::end(months), QStringView(monthWord).first(3));
    if (month == std::end(months))
        return std::nullopt;
    // With Unicode properties on, \d also matches digits of other scripts, which parseInteger
    // refuses, so this can fail after a match.
    const std::optional<qint64> day = QuickTaskParser::parseInteger(dayText);
    if (!day)
        return std::nullopt;
    // "mar" is at index 2 and so gives month 3.
    const int monthNumber = int(month - std::begin(months)) + 1;
    auto keyOf = [&](qint64 year) {
        return QString::asprintf(
            "%04lld-%02d-%02lld", static_cast<long long>(year), monthNumber, static_cast<long long>(*day));
    };
    if (!yearText.isEmpty()) {
        const std::optional<qint64> year = QuickTaskParser::parseInteger(yearText);
        if (!year)
            return std::nullopt;
        return validDayKey(keyOf(*year));
    }
    // Without a year the current one is tried, taken from now in the calendar's own day.
    const QDate today = calendar.date(now);
    if (!today.isValid())
        return std::nullopt;
    // With today at 2025-11-20, "jan 5" first gives 2025-01-05, which is earlier, and so becomes
    // 2026-01-05. Zero-padded keys sort as text in date order, and today itself is not moved on.
    const std::optional<QString> thisYear = validDayKey(keyOf(today.year()));
    if (!thisYear)
        return std::nullopt;
    // A day already past this year means the next one.
    if (*thisYear < daykey::fromDate(today))
        return validDayKey(keyOf(today.year() + 1));
    return thisYear;
}

} // namespace kavori
