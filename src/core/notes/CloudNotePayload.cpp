/*
 * Turns a notebook and its flashcards into the JSON document exchanged with the cloud service, and
 * reads such a document back. Writing runs from buildCloudNotePayload down through pages to
 * strokes, text boxes, tables and live blocks; a writer that finds nothing worth sending returns
 * no value and its caller leaves the item out. Limits on size, range and length are applied on the
 * way out, and identifiers are made unique per scope in writing order. Reading is lenient: missing
 * or wrongly typed fields take a second key or a default. The notebook and its cards are read from
 * the same envelope by two separate calls.
 */
#include "CloudNotePayload.h"

#include "core/kit/Clock.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/DayKey.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/notes/NoteNormalization.h"

#include <QJsonArray>
#include <QSet>
#include <cmath>

namespace kavori {

using namespace Qt::StringLiterals;

namespace {

// Stands in for the colour of a received stroke that names none, and is the colour written for
// text boxes.
const QString inkColour = u"#2C2A28"_s;
const QString untitled = u"Untitled notebook"_s;

// The identifiers already written in one scope (the pages of a notebook, the strokes of a page…).
class IdentifierScope {
public:
    // The item's safe identifier, made unique in this scope by a "-n" suffix (n is the item's
    // 1-based position), and "-n-2", "-n-3"… when that is taken too.
    QString take(const QString& local, const QString& firstPrefix, const QString& retryPrefix, qint64 n)
    {
        // Uniqueness is judged on the sanitized form, as two different local ids can sanitize to
        // the same text. Suppose items 1 to 3 are called "a-3", "a" and "a", and sanitizing leaves
        // them alone: the third finds "a" taken, tries "a-3", finds that taken as well and ends as
        // "a-3-2".
        QString candidate = sanitizeNoteIdentifier(local, firstPrefix);
        if (m_used.contains(candidate)) {
            const QString suffix = u'-' + QString::number(n);
            QString next = sanitizeNoteIdentifier(candidate + suffix, retryPrefix);
            // The 64-character cut can swallow the suffix, and an earlier item may own the
            // suffixed form already: keep counting, leaving room for the suffix.
            for (qint64 k = 2; m_used.contains(next); ++k) {
                const QString longer = suffix + u'-' + QString::number(k);
                // The base gives way, not the suffix: a 64-character candidate with the ending
                // "-12-2" keeps its first 59 characters, so the whole is 64 again and the counter
                // survives.
                next = sanitizeNoteIdentifier(candidate.left(64 - longer.size()) + longer, retryPrefix);
            }
            candidate = next;
        }
        m_used.insert(candidate);
        return candidate;
    }

private:
    // The writers call take() after their own checks for empty items, so an item that is left out
    // reserves no name here.
    QSet<QString> m_used;
};

// The latest due time a card is sent with, in milliseconds since 1970.
constexpr qint64 maxCardDueMs = 8'640'000'000'000;

// Coordinates and pressures are fractions from 0 to 1. The writer and the reader share this, so
// both sides hold them to the same range.
double clamped01(double v)
{
    return numbers::clamped(v, 0.0, 1.0);
}

// False for an absent value too, so a caller may dereference the optional after a true result.
bool isFinite(const std::optional<double>& v)
{
    return v && std::isfinite(*v);
}

// --- writer ---------------------------------------------------------------------------------

std::optional<QJsonObject> writeStroke(const InkStroke& stroke, qint64 n, IdentifierScope& scope)
{
    // A stroke without points is left out but still uses up its position: n comes from the index
    // in the page, so if the first of two strokes is empty, the second still gets the fallback
    // name "s-2".
    if (stroke.points.empty())
        return std::nullopt;
    QJsonObject object;
    object.insert("id"_L1, scope.take(stroke.id, "s-"_L1 + QString::number(n), u"s"_s, n));
    // The service is sent one of two tools; a local tool that is not the highlighter goes out as a
    // pen.
    const bool highlighter = stroke.tool == "highlighter"_L1;
    object.insert("tool"_L1, highlighter ? u"highlighter"_s : u"pen"_s);
    object.insert("color"_L1, sanitizeHexColor(stroke.color, inkColour));
    object.insert("width"_L1, numbers::clamped(stroke.width, 0.001, 0.05));
    QJsonArray points;
    // Points past the first 10,000 are dropped from the end of the stroke; the stroke itself is
    // still sent.
    const qsizetype count = std::min<qsizetype>(stroke.points.size(), 10'000);
    for (qsizetype i = 0; i < count; ++i) {
        const InkPoint& p = stroke.points[i];
        points.append(QJsonObject {
            { "x"_L1, clamped01(p.x) }, { "y"_L1, clamped01(p.y) }, { "pressure"_L1, clamped01(p.pressure) } });
    }
    object.insert("points"_L1, points);
    // The key is written for the italic nib alone, so a stroke without it has the ordinary nib. A
    // highlighter never carries one, even if its local data does.
    if (stroke.nib == "italic"_L1 && !highlighter)
        object.insert("nib"_L1, u"italic"_s);
    return object;
}

std::optional<QJsonObject> writeTextBox(const TextBox& box, qint64 n, IdentifierScope& scope)
{
    // Cut first, because the emptiness test and the end of the marks below must both refer to the
    // text that is sent, not to the longer local one.
    const QString text = text::prefixCharacters(box.text, 5'000);
    if (text.isEmpty())
        return std::nullopt;
    QJsonObject object;
    object.insert("id"_L1, scope.take(box.id, "t-"_L1 + QString::number(n), u"t"_s, n));
    object.insert("x"_L1, clamped01(box.x));
    object.insert("y"_L1, clamped01(box.y));
    object.insert("w"_L1, numbers::clamped(box.width, 0.02, 1.0));
    object.insert("text"_L1, text);
    // Size and colour are constants here and are not taken from the box.
    object.insert("size"_L1, 0.028);
    object.insert("color"_L1, inkColour);
    QJsonArray marks;
    // The box has one flag per style, so a style becomes a single mark over the whole text: a bold
    // text of 5 code units gives start 0, end 5. An emoji outside the basic plane is one character
    // for the cut above but adds 2 to the end.
    const auto mark = [&](const std::optional<bool>& flag, const QString& style) {
        if (flag.value_or(false)) // marks count UTF-16 code units, as the service's editor does
            marks.append(QJsonObject { { "start"_L1, 0 }, { "end"_L1, qint64(text.size()) }, { "style"_L1, style } });
    };
    mark(box.isBold, u"bold"_s);
    mark(box.isItalic, u"italic"_s);
    mark(box.isUnderline, u"underline"_s);
    if (!marks.isEmpty())
        object.insert("marks"_L1, marks);
    return object;
}

std::optional<QJsonObject> writeTable(const NoteTable& table, qint64 n, IdentifierScope& scope)
{
    // Must come before the next line, which takes the first row's length as the width of the
    // table.
    if (table.cells.empty() || table.cells.front().empty())
        return std::nullopt;
    const size_t columns = table.cells.front().size();
    // The first row decides the width for all rows, up to 10 columns. With rows of 3, 1 and 4
    // cells, each goes out with 3: the second is filled up with empty texts and the third loses
    // its last cell.
    const size_t kept = std::min<size_t>(columns, 10);
    QJsonArray rows;
    const size_t rowCount = std::min<size_t>(table.cells.size(), 30);
    for (size_t r = 0; r < rowCount; ++r) {
        const std::vector<QString>& row = table.cells[r];
        QJsonArray cells;
        for (size_t c = 0; c < kept; ++c)
            cells.append(c < row.size() ? text::prefixCharacters(row[c], 500) : QString());
        rows.append(cells);
    }
    QJsonObject object;
    object.insert("id"_L1, scope.take(table.id, "tbl-"_L1 + QString::number(n), u"tbl"_s, n));
    object.insert("x"_L1, clamped01(table.x));
    object.insert("y"_L1, clamped01(table.y));
    object.insert("w"_L1, numbers::clamped(table.width, 0.05, 1.0));
    object.insert("h"_L1, numbers::clamped(table.height, 0.02, 1.0));
    object.insert("cells"_L1, rows);
    return object;
}

std::optional<QJsonObject> writeLive(const NoteLive& live, Instant now)
{
    // A stored day is used when it is 10 characters long; otherwise the day of the given instant
    // takes its place. The "today" and "week" blocks share this rule and differ in the key they
    // write.
    const auto day = [&] {
        if (live.date && text::characterCount(*live.date) == 10)
            return *live.date;
        return daykey::fromInstant(now);
    };
    if (live.type == "today"_L1) {
        // Absent minutes count as 0 and an absent goal as 60. Values outside the range are moved
        // to its edge: 2000 minutes become 1440, and a goal of 0 becomes 1.
        const qint64 minutes = live.minutes ? numbers::clamped(*live.minutes, qint64(0), qint64(1440)) : 0;
        const qint64 goal = live.goal ? numbers::clamped(*live.goal, qint64(1), qint64(1440)) : 60;
        const QJsonObject snapshot { { "minutes"_L1, minutes }, { "goal"_L1, goal }, { "tasks"_L1, QJsonArray() } };
        return QJsonObject { { "type"_L1, u"today"_s }, { "date"_L1, day() }, { "snapshot"_L1, snapshot } };
    }
    if (live.type == "week"_L1)
        return QJsonObject { { "type"_L1, u"week"_s }, { "start"_L1, day() } };
    // For this type live.date holds a task identifier, not a day, just as readLive stores "taskId"
    // there. It is therefore sanitized as an identifier and does not go through day().
    if (live.type == "session"_L1)
        return QJsonObject { { "type"_L1, u"session"_s },
            { "taskId"_L1, sanitizeNoteIdentifier(live.date.value_or(u"task-1"_s), u"task"_s) } };
    // Another type gives no value, and writePage then leaves out the "live" key.
    return std::nullopt;
}

// The page's background as the service takes it: a JPEG of at most 2,000,000 bytes.
bool isUploadableImage(const std::optional<QString>& base64)
{
    // The length is tested before decoding, so an oversized text costs no decoding work. 2,000,000
    // bytes make 2,666,668 base64 characters, so this bound lets through anything that the exact
    // byte limit below could accept.
    if (!base64 || base64->isEmpty() || base64->size() > 2'800'000)
        return false;
    const std::optional<QByteArray> data = decodeStrictBase64(*base64);
    if (!data || data->size() <= 3 || data->size() > 2'000'000)
        return false;
    // A JPEG begins with the bytes FF D8 and ends with FF D9. The minimum of 4 bytes above keeps
    // the two markers from being the same bytes.
    return data->startsWith("\xFF\xD8") && data->endsWith("\xFF\xD9");
}

QJsonObject writePage(const NotePage& page, qint64 n, IdentifierScope& pages, Instant now)
{
    QJsonObject object;
    // Kept in a variable because the background picture's identifier is built from the page's
    // final, unique one.
    const QString id = pages.take(page.id, "page-"_L1 + QString::number(n), u"page"_s, n);
    object.insert("id"_L1, id);
    object.insert("template"_L1, serverNoteTemplate(page.templateName));
    object.insert("text"_L1, text::prefixCharacters(page.typedText.value_or(QString()), 100'000));
    // The page's name and paper ride along so another device shows them; readers that do not know
    // these keys pass over them, and a page without them reads as before.
    const QString title = text::trimmed(page.title.value_or(QString()));
    if (!title.isEmpty())
        object.insert("name"_L1, text::prefixCharacters(title, 120));
    // Cream is what readPage assumes when the key is missing, so it is not sent.
    if (!page.paper.isEmpty() && page.paper != "cream"_L1)
        object.insert("background"_L1, text::prefixCharacters(page.paper, 40));
    // The link to the page's lecture recording travels with the page, so it is still there after
    // signing out and in again; the file itself stays in this computer's recordings folder.
    if (page.recordingFileName && isPlainFileName(*page.recordingFileName))
        object.insert("recording"_L1, *page.recordingFileName);

    // A new scope for each page: strokes on different pages may share an identifier, strokes on
    // one page may not.
    IdentifierScope strokeIds;
    QJsonArray strokes;
    for (size_t i = 0; i < page.strokes.size(); ++i) {
        if (std::optional<QJsonObject> stroke = writeStroke(page.strokes[i], qint64(i) + 1, strokeIds))
            strokes.append(*stroke);
    }
    // Written even when empty, unlike "texts" and "tables" below, which are left out if nothing
    // remains in them.
    object.insert("strokes"_L1, strokes);

    IdentifierScope boxIds; // text boxes and tables share one scope
    QJsonArray texts;
    for (size_t i = 0; i < page.textBoxes.size(); ++i) {
        if (std::optional<QJsonObject> box = writeTextBox(page.textBoxes[i], qint64(i) + 1, boxIds))
            texts.append(*box);
    }
    if (!texts.isEmpty())
        object.insert("texts"_L1, texts);
    QJsonArray tables;
    if (page.tables) {
        // The boxes have taken their names by now, so in a clash the table is the one renamed: a
        // first table "a" beside a box "a" becomes "a-1".
        for (size_t i = 0; i < page.tables->size(); ++i) {
            if (std::optional<QJsonObject> table = writeTable((*page.tables)[i], qint64(i) + 1, boxIds))
                tables.append(*table);
        }
    }
    if (!tables.isEmpty())
        object.insert("tables"_L1, tables);

    // A ratio that is not finite or lies outside 0.2 to 5 is left out here, not moved to the edge
    // as readPage does.
    if (isFinite(page.aspect) && *page.aspect >= 0.2 && *page.aspect <= 5)
        object.insert("aspect"_L1, *page.aspect);
    static const QSet<QString> formats { u"portrait"_s, u"landscape"_s, u"square"_s, u"phone"_s };
    if (page.format && formats.contains(*page.format))
        object.insert("format"_L1, *page.format);
    // An extent of exactly 1 is not sent either; only values above 1 and up to 40 are.
    if (isFinite(page.extent) && *page.extent > 1 && *page.extent <= 40)
        object.insert("extent"_L1, *page.extent);
    if (page.live) {
        if (std::optional<QJsonObject> live = writeLive(*page.live, now))
            object.insert("live"_L1, *live);
    }
    // A picture that fails the check is left out and the rest of the page still goes. The width
    // and height are fixed numbers, not measured from the JPEG.
    if (isUploadableImage(page.backgroundImageBase64)) {
        object.insert("image"_L1,
            QJsonObject { { "id"_L1, sanitizeNoteIdentifier("img-"_L1 + id, u"img"_s) }, { "mime"_L1, u"image/jpeg"_s },
                { "data"_L1, *page.backgroundImageBase64 }, { "width"_L1, 1200 }, { "height"_L1, 1600 } });
    }
    return object;
}

std::optional<QJsonObject> writeCard(const Flashcard& card, qint64 n, IdentifierScope& scope)
{
    // Trimmed before the test, so a card with only white space on one side counts as empty and is
    // not sent.
    const QString front = text::trimmed(card.front);
    const QString back = text::trimmed(card.back);
    if (front.isEmpty() || back.isEmpty())
        return std::nullopt;
    QJsonObject object;
    object.insert("id"_L1, scope.take(uuidText(card.id), "card-"_L1 + QString::number(n), u"card"_s, n));
    object.insert("frontText"_L1, text::prefixCharacters(front, 1'000));
    object.insert("backText"_L1, text::prefixCharacters(back, 2'000));
    object.insert("interval"_L1, numbers::clamped(card.intervalDays, qint64(0), qint64(36'500)));
    const qint64 due = numbers::roundHalfAwaySaturating(card.dueDate.unixMs());
    // A due time before 1970 goes out as 0, and parseCloudFlashcards reads 0 as due at the moment
    // of reading.
    object.insert("due"_L1, numbers::clamped(due, qint64(0), maxCardDueMs));
    return object;
}

// --- readers --------------------------------------------------------------------------------

std::optional<QString> textAt(const QJsonObject& object, QLatin1StringView key)
{
    // A value of another type counts as absent, which lets callers chain value_or() for defaults
    // and second keys. An empty string does count as present.
    const QJsonValue v = object.value(key);
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<double> numberAt(const QJsonObject& object, QLatin1StringView key)
{
    // Numbers written as text, such as "5", give no value.
    const QJsonValue v = object.value(key);
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

// A whole number; a fraction gives none.
std::optional<qint64> wholeNumberAt(const QJsonObject& object, QLatin1StringView key)
{
    const std::optional<double> v = numberAt(object, key);
    // The absence test comes first because the second half dereferences the value. 25.0 passes as
    // whole; 25.5 does not.
    if (!v || std::trunc(*v) != *v)
        return std::nullopt;
    return numbers::truncatedSaturating(*v);
}

// An array of objects; an array holding anything else counts as absent.
std::optional<std::vector<QJsonObject>> objectsAt(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue v = object.value(key);
    if (!v.isArray())
        return std::nullopt;
    // An empty array gives an empty list, not an absent one. Callers rely on the difference when
    // they decide whether to try a second key.
    std::vector<QJsonObject> list;
    const QJsonArray array = v.toArray();
    list.reserve(size_t(array.size()));
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            return std::nullopt;
        list.push_back(element.toObject());
    }
    return list;
}

std::optional<InkStroke> readStroke(const QJsonObject& object)
{
    InkPoints points;
    for (const QJsonObject& p : objectsAt(object, "points"_L1).value_or(std::vector<QJsonObject>())) {
        const std::optional<double> x = numberAt(p, "x"_L1);
        const std::optional<double> y = numberAt(p, "y"_L1);
        // A point needs both coordinates and is skipped without them; a missing pressure becomes
        // 0.5. A stroke left with no points is dropped as a whole.
        if (x && y)
            points.push_back({ clamped01(*x), clamped01(*y), clamped01(numberAt(p, "pressure"_L1).value_or(0.5)) });
    }
    if (points.empty())
        return std::nullopt;
    // A stroke without an identifier gets a fresh random one, so reading the same envelope twice
    // gives it two different ids.
    return InkStroke::make(textAt(object, "id"_L1).value_or(newUuidText()),
        textAt(object, "tool"_L1).value_or(u"pen"_s), textAt(object, "color"_L1).value_or(inkColour),
        numberAt(object, "width"_L1).value_or(0.005), textAt(object, "nib"_L1), std::move(points));
}

std::optional<TextBox> readTextBox(const QJsonObject& object)
{
    const std::optional<QString> text = textAt(object, "text"_L1);
    if (!text || text->isEmpty())
        return std::nullopt;
    TextBox box;
    box.id = textAt(object, "id"_L1).value_or(newUuidText());
    // Another device or a collaborator wrote these: held to the page as the writer holds them.
    box.x = clamped01(numberAt(object, "x"_L1).value_or(0.08));
    box.y = clamped01(numberAt(object, "y"_L1).value_or(0.52));
    // "w" wins over "width", and 0.8 is used when neither is a number. The bounds are the ones
    // writeTextBox applies.
    box.width
        = numbers::clamped(numberAt(object, "w"_L1).value_or(numberAt(object, "width"_L1).value_or(0.8)), 0.02, 1.0);
    box.text = *text;
    // Start and end are not looked at, since the box can only hold a style for its whole text. A
    // bold mark over 3 of 20 characters makes all 20 bold, and the next upload sends the mark as 0
    // to 20.
    for (const QJsonObject& mark : objectsAt(object, "marks"_L1).value_or(std::vector<QJsonObject>())) {
        const QString style = textAt(mark, "style"_L1).value_or(QString());
        if (style == "bold"_L1)
            box.isBold = true;
        else if (style == "italic"_L1)
            box.isItalic = true;
        else if (style == "underline"_L1)
            box.isUnderline = true;
    }
    return box;
}

std::optional<NoteTable> readTable(const QJsonObject& object)
{
    const QJsonValue cells = object.value("cells"_L1);
    if (!cells.isArray() || cells.toArray().isEmpty())
        return std::nullopt;
    NoteTable table;
    // The grid is taken whole or not at all: one row that is not an array, or one cell that is not
    // a text, drops the table. Rows of unequal length are accepted and are evened out by
    // writeTable on the next upload.
    for (const QJsonValue& row : cells.toArray()) {
        if (!row.isArray())
            return std::nullopt;
        std::vector<QString> texts;
        for (const QJsonValue& cell : row.toArray()) {
            if (!cell.isString())
                return std::nullopt;
            texts.push_back(cell.toString());
        }
        table.cells.push_back(std::move(texts));
    }
    table.id = textAt(object, "id"_L1).value_or(newUuidText());
    table.x = clamped01(numberAt(object, "x"_L1).value_or(0.08));
    table.y = clamped01(numberAt(object, "y"_L1).value_or(0.62));
    table.width = numbers::clamped(numberAt(object, "w"_L1).value_or(0.84), 0.05, 1.0);
    table.height = numbers::clamped(numberAt(object, "h"_L1).value_or(0.22), 0.02, 1.0);
    return table;
}

std::optional<NoteLive> readLive(const QJsonObject& page)
{
    const QJsonValue value = page.value("live"_L1);
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<QString> type = textAt(object, "type"_L1);
    if (!type)
        return std::nullopt;
    NoteLive live;
    live.type = *type;
    // The block's type decides which of these keys was written, and all three land in the same
    // field. The first one that holds a text wins.
    for (QLatin1StringView key : { "date"_L1, "start"_L1, "taskId"_L1 }) {
        if ((live.date = textAt(object, key)))
            break;
    }
    // Without a snapshot this is an empty object, so the three reads below simply find nothing.
    const QJsonObject snapshot = object.value("snapshot"_L1).toObject();
    live.minutes = wholeNumberAt(snapshot, "minutes"_L1);
    live.goal = wholeNumberAt(snapshot, "goal"_L1);
    live.title = textAt(snapshot, "title"_L1);
    return live;
}

NotePage readPage(const QJsonObject& object, qint64 position)
{
    NotePage page;
    // A page without an identifier is named by its position, so unlike a stroke or box it gets the
    // same name each time the same envelope is read.
    page.id = textAt(object, "id"_L1).value_or("page-"_L1 + QString::number(position));
    page.templateName
        = displayNoteTemplate(textAt(object, "template"_L1).value_or(textAt(object, "format"_L1).value_or(u"ruled"_s)));
    page.paper = textAt(object, "background"_L1).value_or(textAt(object, "paper"_L1).value_or(u"cream"_s));
    page.title = textAt(object, "name"_L1);
    if (!page.title)
        page.title = textAt(object, "title"_L1);
    page.typedText = textAt(object, "text"_L1);
    // writePage sends an empty text for a page that has none; this turns it back into an absent
    // one.
    if (page.typedText && page.typedText->isEmpty())
        page.typedText.reset();
    // Only a plain name in the recordings folder: the text comes from the service.
    page.recordingFileName = textAt(object, "recording"_L1);
    if (page.recordingFileName && !isPlainFileName(*page.recordingFileName))
        page.recordingFileName.reset();
    // The picture is kept as received; whoever draws it decodes it with limits.
    page.backgroundImageBase64 = textAt(object.value("image"_L1).toObject(), "data"_L1);
    for (const QJsonObject& s : objectsAt(object, "strokes"_L1).value_or(std::vector<QJsonObject>())) {
        if (std::optional<InkStroke> stroke = readStroke(s))
            page.strokes.push_back(std::move(*stroke));
    }
    // "textBoxes" is tried only when "texts" is missing or malformed. An empty "texts" array is a
    // valid answer and ends the search.
    std::optional<std::vector<QJsonObject>> boxes = objectsAt(object, "texts"_L1);
    if (!boxes)
        boxes = objectsAt(object, "textBoxes"_L1);
    for (const QJsonObject& b : boxes.value_or(std::vector<QJsonObject>())) {
        if (std::optional<TextBox> box = readTextBox(b))
            page.textBoxes.push_back(std::move(*box));
    }
    std::vector<NoteTable> tables;
    for (const QJsonObject& t : objectsAt(object, "tables"_L1).value_or(std::vector<QJsonObject>())) {
        if (std::optional<NoteTable> table = readTable(t))
            tables.push_back(std::move(*table));
    }
    // page.tables stays unset when no table could be read, so it never holds an empty list after
    // reading.
    if (!tables.empty())
        page.tables = std::move(tables);
    page.live = readLive(object);
    // Held to the range the upload sends, like the rest of the page's geometry.
    page.aspect = numberAt(object, "aspect"_L1);
    if (page.aspect)
        page.aspect = numbers::clamped(*page.aspect, 0.2, 5.0);
    // Format and extent are kept as received; writePage checks both before it sends them again.
    page.format = textAt(object, "format"_L1);
    page.extent = numberAt(object, "extent"_L1);
    return page;
}

// The "document" object, or the envelope itself when the notebook comes flat.
QJsonObject documentOf(const QJsonObject& envelope)
{
    const QJsonValue document = envelope.value("document"_L1);
    return document.isObject() ? document.toObject() : envelope;
}

} // namespace

std::optional<QByteArray> decodeStrictBase64(QStringView text)
{
    // Full groups of four are required, so missing padding is refused. An empty text passes and
    // gives empty data.
    if (text.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool alphabet = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
            || c == u'+' || c == u'/';
        // Padding may stand only in the last two places, and nothing but more padding may follow
        // it: "QQ==" passes, "QQ=A" fails on the A after the sign, and "Q===" fails because its
        // first sign comes too early.
        if (c == u'=' && i >= text.size() - 2)
            ++padding;
        else if (!alphabet || padding > 0)
            return std::nullopt;
    }
    // Only ASCII characters are left at this point, so the conversion to Latin-1 loses nothing.
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return std::move(result.decoded);
}

QJsonObject buildCloudNotePayload(const Notebook& notebook, const std::vector<Flashcard>& flashcards)
{
    return buildCloudNotePayload(notebook, flashcards, Clock::system());
}

QJsonObject buildCloudNotePayload(
    const Notebook& notebook, const std::vector<Flashcard>& flashcards, const Clock& clock)
{
    return buildCloudNotePayload(notebook, flashcards, clock.now());
}

// The other two overloads end here. One instant serves the whole payload, so live blocks on
// different pages agree on the day even when the work runs across midnight.
QJsonObject buildCloudNotePayload(const Notebook& notebook, const std::vector<Flashcard>& flashcards, Instant now)
{
    const std::vector<NotePage> fallback { NotePage::defaultPage() };
    // Binds to one of two existing vectors without copying the notebook's pages; fallback is a
    // local of this function, so it outlives the loop.
    const std::vector<NotePage>& localPages = notebook.pages.empty() ? fallback : notebook.pages;
    IdentifierScope pageIds;
    QJsonArray pages;
    for (size_t i = 0; i < localPages.size(); ++i)
        pages.append(writePage(localPages[i], qint64(i) + 1, pageIds, now));

    QJsonObject document;
    document.insert("version"_L1, 1);
    const QString title = text::trimmed(notebook.title);
    document.insert("title"_L1, title.isEmpty() ? untitled : text::prefixCharacters(title, 120));
    document.insert("coverColor"_L1, notebookCoverHex(notebook.cover));
    document.insert("pages"_L1, pages);
    const QString coverLabel = text::trimmed(notebook.coverLabel.value_or(QString()));
    if (!coverLabel.isEmpty())
        document.insert("coverLabel"_L1, text::prefixCharacters(coverLabel, 80));
    static const QSet<QString> sourceTypes { u"pdf"_s, u"word"_s, u"slides"_s, u"image"_s, u"text"_s, u"markdown"_s };
    const QString sourceName = text::trimmed(notebook.sourceName.value_or(QString()));
    // The source is sent only with both a name and one of the listed types; otherwise the whole
    // object is left out.
    if (!sourceName.isEmpty() && notebook.sourceType && sourceTypes.contains(*notebook.sourceType)) {
        document.insert("source"_L1,
            QJsonObject {
                { "name"_L1, text::prefixCharacters(sourceName, 200) }, { "type"_L1, *notebook.sourceType } });
    }

    IdentifierScope cardIds;
    QJsonArray cards;
    qint64 n = 0;
    for (const Flashcard& card : flashcards) {
        // Cards of other notebooks are skipped before counting, so they neither use up the limit
        // nor shift the positions.
        if (card.notebookID != notebook.id)
            continue;
        // The limit covers this notebook's cards looked at, including those writeCard leaves out.
        // The 1,001st ends the loop.
        if (++n > 1'000)
            break;
        if (std::optional<QJsonObject> object = writeCard(card, n, cardIds))
            cards.append(*object);
    }
    if (!cards.isEmpty())
        document.insert("cards"_L1, cards);

    QJsonObject body;
    body.insert("noteId"_L1, sanitizeNoteIdentifier(notebook.id, u"note"_s));
    // A negative local revision goes out as 0.
    body.insert("baseRevision"_L1, std::max<qint64>(notebook.revision, 0));
    body.insert("document"_L1, document);
    return body;
}

std::optional<Notebook> parseCloudNotebook(const QJsonObject& object)
{
    return parseCloudNotebook(object, Clock::system());
}

std::optional<QString> cloudNotebookID(const QJsonObject& envelope)
{
    std::optional<QString> id;
    for (QLatin1StringView key : { "noteId"_L1, "_id"_L1, "id"_L1 }) {
        // The first key that holds a text decides, even if that text is empty; an empty one then
        // gives no value.
        if ((id = textAt(envelope, key)))
            break;
    }
    if (!id || id->isEmpty())
        return std::nullopt;
    return id;
}

std::optional<Notebook> parseCloudNotebook(const QJsonObject& envelope, const Clock& clock)
{
    const std::optional<QString> id = cloudNotebookID(envelope);
    // A missing identifier is the only reason to refuse an envelope; the fields below all have a
    // fallback or may stay absent.
    if (!id)
        return std::nullopt;
    const QJsonObject document = documentOf(envelope);

    Notebook notebook;
    notebook.id = *id;
    const std::optional<QString> topTitle = textAt(envelope, "title"_L1);
    const std::optional<QString> documentTitle = textAt(document, "title"_L1);
    // For the title the envelope comes before the document, and empty texts are passed over. For
    // the cover colour below the document comes first.
    if (topTitle && !topTitle->isEmpty())
        notebook.title = *topTitle;
    else if (documentTitle && !documentTitle->isEmpty())
        notebook.title = *documentTitle;
    else
        notebook.title = untitled;

    std::optional<QString> cover = textAt(document, "coverColor"_L1);
    if (!cover)
        cover = textAt(envelope, "cover"_L1);
    if (!cover)
        cover = textAt(envelope, "color"_L1);
    notebook.cover = normalizeNotebookCoverName(cover.value_or(u"terracotta"_s));
    notebook.coverLabel = textAt(document, "coverLabel"_L1);
    if (!notebook.coverLabel)
        notebook.coverLabel = textAt(envelope, "coverLabel"_L1);
    notebook.folderID = textAt(envelope, "folderId"_L1);
    std::optional<Instant> updatedAt;
    if (const std::optional<QString> date = textAt(envelope, "updatedAt"_L1))
        updatedAt = parseCloudDate(*date);
    // A missing or unreadable date becomes the time of reading.
    notebook.updatedAt = updatedAt.value_or(clock.now());
    std::optional<double> revision = numberAt(envelope, "revision"_L1);
    if (!revision)
        revision = numberAt(document, "revision"_L1);
    // Read through numberAt, so a fraction is not rejected as wholeNumberAt would do. A missing
    // revision, zero or a negative number gives 1.
    notebook.revision = std::max<qint64>(revision ? numbers::truncatedSaturating(*revision) : 1, 1);
    notebook.ownerId = textAt(envelope, "ownerId"_L1);
    if (!notebook.ownerId)
        notebook.ownerId = textAt(envelope, "userId"_L1);

    std::optional<std::vector<QJsonObject>> pages = objectsAt(document, "pages"_L1);
    // Here an empty list also leads on to the envelope's own pages, unlike the text boxes in
    // readPage.
    if (!pages || pages->empty())
        pages = objectsAt(envelope, "pages"_L1);
    for (size_t i = 0; pages && i < pages->size(); ++i)
        notebook.pages.push_back(readPage((*pages)[i], qint64(i) + 1));
    // A parsed notebook has at least one page, matching the default page the writer sends for a
    // notebook without any.
    if (notebook.pages.empty())
        notebook.pages.push_back(NotePage::defaultPage());

    const QJsonValue source = document.value("source"_L1);
    // The type is kept as received; the list of accepted types is applied when the notebook is
    // sent.
    if (source.isObject()) {
        notebook.sourceName = textAt(source.toObject(), "name"_L1);
        notebook.sourceType = textAt(source.toObject(), "type"_L1);
    }
    notebook.isCloudSynced = true;
    return notebook;
}

std::vector<Flashcard> parseCloudFlashcards(const QJsonObject& object, const QString& notebookID)
{
    return parseCloudFlashcards(object, notebookID, Clock::system());
}

std::vector<Flashcard> parseCloudFlashcards(const QJsonObject& envelope, const QString& notebookID, const Clock& clock)
{
    std::vector<Flashcard> cards;
    // The notebook's identifier comes from the caller and is not compared with the one in the
    // envelope.
    for (const QJsonObject& object : objectsAt(documentOf(envelope), "cards"_L1).value_or(std::vector<QJsonObject>())) {
        Flashcard card;
        card.front = text::trimmed(textAt(object, "frontText"_L1).value_or(QString()));
        card.back = text::trimmed(textAt(object, "backText"_L1).value_or(QString()));
        // The same rule as in writeCard: both sides must have content after trimming.
        if (card.front.isEmpty() || card.back.isEmpty())
            continue;
        if (const std::optional<QString> id = textAt(object, "id"_L1))
            card.id = parseUuid(*id).value_or(stableCloudUUID("card:"_L1 + notebookID + u':' + *id));
        else
            card.id = newUuid();
        card.notebookID = notebookID;
        const std::optional<double> interval = numberAt(object, "interval"_L1);
        // The smallest interval is 1, so a card sent with 0 comes back with 1.
        card.intervalDays = std::max<qint64>(interval ? numbers::truncatedSaturating(*interval) : 1, 1);
        const std::optional<double> due = numberAt(object, "due"_L1);
        card.dueDate = due && *due > 0 ? Instant::fromUnixMs(*due) : clock.now();
        cards.push_back(std::move(card));
    }
    return cards;
}

} // namespace kavori
