// Notebook endpoints: whole notebooks saved against a base revision (a stale one is refused with
// 409 and the current revision), notebooks shared with other accounts, the trash, and the library
// register of folders and placements, each path versioned on its own.
#include "JsonExtent.h"
#include "NotebookSaveText.h"
#include "NotebookTitle.h"
#include "NotebookWithoutPages.h"
#include "PageHistory.h"
#include "core/kit/Heap.h"
#include "service/host/DataExport.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/http/EntityTag.h"
#include "service/http/Http.h"

#include <QHash>
#include <QHttpServer>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QUrlQuery>
#include <algorithm>
#include <utility>
#include <variant>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// Notebooks carry ink and page images: larger than other bodies.
constexpr qsizetype maxNotebookBytes = 32 * 1024 * 1024;
constexpr int notesPerPage = 50;

const char* const tables[] = {
    "CREATE TABLE IF NOT EXISTS notes ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " note_id TEXT NOT NULL, doc TEXT NOT NULL, revision INTEGER NOT NULL, updated_at TEXT NOT NULL,"
    " updated_ms INTEGER NOT NULL, trashed INTEGER NOT NULL DEFAULT 0, UNIQUE (user_id, note_id))",
    // The list pages walk this in order: sorting would copy every document through SQLite's sorter.
    "CREATE INDEX IF NOT EXISTS notes_by_recency ON notes(user_id, trashed, updated_ms DESC, seq DESC)",
    "CREATE TABLE IF NOT EXISTS note_shares (owner_id TEXT NOT NULL, note_id TEXT NOT NULL,"
    " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE, role TEXT NOT NULL,"
    " PRIMARY KEY (owner_id, note_id, user_id))",
    "CREATE TABLE IF NOT EXISTS note_share_links (token_hash TEXT PRIMARY KEY, owner_id TEXT NOT NULL,"
    " note_id TEXT NOT NULL, role TEXT NOT NULL)",
    // Which link let a collaborator in, so that taking the link back takes its access back too.
    "CREATE TABLE IF NOT EXISTS note_share_grants (owner_id TEXT NOT NULL, note_id TEXT NOT NULL,"
    " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE, token_hash TEXT NOT NULL,"
    " PRIMARY KEY (owner_id, note_id, user_id))",
    "CREATE TABLE IF NOT EXISTS library_fields (user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " path TEXT NOT NULL, value TEXT NOT NULL, version INTEGER NOT NULL, PRIMARY KEY (user_id, path))",
    "CREATE TABLE IF NOT EXISTS library_edits (user_id TEXT NOT NULL, edit_id TEXT NOT NULL,"
    " PRIMARY KEY (user_id, edit_id))",
};

bool isNoteId(const QString& id)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    return form.match(id).hasMatch();
}

// The notebooks a list reader holds, as "held" names them: id and revision pairs ("id:revision",
// separated by commas). None when the text is malformed; the ids are only ever compared, never
// put into a query or a path.
std::optional<QHash<QString, qint64>> heldNotebooks(const QString& text)
{
    constexpr qsizetype mostHeld = 5000;
    static const QRegularExpression form(QStringLiteral("^([A-Za-z0-9-]{1,64}):([0-9]{1,10})$"));
    QHash<QString, qint64> held;
    if (text.isEmpty())
        return held;
    const QStringList items = text.split(u',');
    if (items.size() > mostHeld)
        return std::nullopt;
    for (const QString& item : items) {
        const QRegularExpressionMatch match = form.match(item);
        if (!match.hasMatch())
            return std::nullopt;
        const qint64 revision = match.captured(2).toLongLong();
        if (revision > std::numeric_limits<qint32>::max())
            return std::nullopt;
        held.insert(match.captured(1), revision);
    }
    return held;
}

QHttpServerResponse noSuchNotebook()
{
    return http::error(Status::NotFound, QStringLiteral("That notebook isn’t there any more."));
}

// A notebook save as read from its request, off the serving thread: the checks and the work
// that do not depend on what is stored. A large notebook takes this thread a good part of a second.
struct NotebookUpload {
    QString refusal; // a 400 message when the body is no JSON object or nests too deeply
    QString ownerId; // the request's "ownerId" and "noteId", as the shared save reads them
    QString rawNoteId;
    QString invalid; // a 400 message when the save's fields do not do
    QString noteId;
    qint64 baseRevision = 0;
    QByteArray documentText; // as stored, in UTF-8
    QByteArray listing; // the document without its pages, as a list sends it to a holder
    qsizetype titleAt = 0; // where the title is written in `listing`, as a JSON string
    qsizetype titleSize = 0; // none when not a string
    QList<PageRecord> pages;

    QByteArrayView titleText() const { return QByteArrayView(listing).sliced(titleAt, titleSize); }
};

// What a notebook save's text may hold: the most values a real notebook holds, a term's lecture
// pages in ink at the size bound (about one value in every five or six bytes), and the deepest it
// nests (about eight), with room to spare; and the most read into values at once, the save without
// its pages or one page, far more than a page holds (a stroke keeps at most 10,000 points). Read
// into values, a text costs many times its size: ink, about ten times; millions of empty objects
// or small numbers, thirty to sixty.
constexpr qint64 mostNotebookValues = 6'500'000;
constexpr qint64 mostValuesAtOnce = 1'500'000;
constexpr int deepestNotebook = 64;

bool withinValues(QByteArrayView text, qint64 mostValues)
{
    return jsonExtent(text, mostValues).values <= mostValues;
}

NotebookUpload refusedUpload(const QString& refusal)
{
    NotebookUpload upload;
    upload.refusal = refusal;
    return upload;
}

QString noJsonObject()
{
    return QStringLiteral("The request body must be a JSON object.");
}

// The save's pages, each read into values and written out on its own, put where `mark` (a string)
// stands in the document's text; their records kept. False when a page is no JSON.
bool putPagesIn(
    QByteArray& text, const QByteArray& mark, const QList<QByteArrayView>& pages, QList<PageRecord>& records)
{
    const qsizetype at = text.indexOf('"' + mark + '"');
    if (at < 0)
        return false;
    // Written into one buffer about its final size: a notebook's text is tens of megabytes.
    qsizetype pagesSize = 2;
    for (QByteArrayView page : pages)
        pagesSize += page.size() + 1;
    QByteArray whole;
    whole.reserve(text.size() + pagesSize);
    whole.append(QByteArrayView(text).first(at)).append('[');
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QByteArray one;
        one.reserve(pages[i].size() + 2);
        one.append('[').append(pages[i]).append(']');
        QJsonParseError error {};
        const QJsonDocument read = QJsonDocument::fromJson(one, &error);
        if (error.error != QJsonParseError::NoError || read.array().size() != 1)
            return false;
        one = read.toJson(QJsonDocument::Compact);
        if (i > 0)
            whole.append(',');
        whole.append(QByteArrayView(one).sliced(1, one.size() - 2));
        if (read.array().at(0).isObject())
            records.append(pageRecord(read.array().at(0).toObject(), i));
    }
    whole.append(']').append(QByteArrayView(text).sliced(at + mark.size() + 2));
    text = std::move(whole);
    return true;
}

// A string longer than this among the members of the save and of its document is set aside
// before the rest is read into values and put back into the text written from them: read and
// written through values, a string costs some five times its size at once (a title of 30 MB took
// 250 MB). Only a string that reads as it is written is set aside: valid UTF-8 without escapes or
// control characters, which a JSON writer writes out byte for byte.
constexpr qsizetype longString = 64 * 1024;

bool writtenAsItReads(QByteArrayView quoted)
{
    const QByteArrayView inside = quoted.sliced(1, quoted.size() - 2);
    return std::none_of(inside.begin(), inside.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7F;
    }) && inside.isValidUtf8();
}

// A text with its long strings set aside: each stands as a short string (`mark` and its number).
struct LongStrings {
    QByteArray text;
    QByteArray mark;
    QList<QByteArrayView> strings; // as written, quotes included: views into the text read
};

LongStrings setLongStringsAside(QByteArrayView text)
{
    LongStrings aside;
    aside.mark = "kavori-long-" + http::randomToken(12) + '-';
    int depth = 0;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const qsizetype end = jsonStringEnd(text, i);
            if (end < 0)
                break;
            qsizetype next = end + 1;
            while (next < text.size()
                && (text[next] == ' ' || text[next] == '\t' || text[next] == '\r' || text[next] == '\n'))
                ++next;
            const bool name = next < text.size() && text[next] == ':';
            const QByteArrayView quoted = text.sliced(i, end + 1 - i);
            // Values only: names decide the order members are written in.
            if (depth == 2 && !name && quoted.size() > longString && writtenAsItReads(quoted)) {
                aside.text.append(text.sliced(copied, i - copied))
                    .append('"')
                    .append(aside.mark)
                    .append(QByteArray::number(aside.strings.size()))
                    .append('"');
                aside.strings.append(quoted);
                copied = end + 1;
            }
            i = end;
        }
    }
    if (!aside.strings.isEmpty())
        aside.text.append(text.sliced(copied));
    return aside;
}

// The text written from values read from a text with its long strings set aside, with them put back.
QByteArray putLongStringsBack(const QByteArray& written, const LongStrings& aside)
{
    if (aside.strings.isEmpty())
        return written;
    std::vector<std::pair<qsizetype, qsizetype>> found; // where each mark stands, and which
    qsizetype size = written.size();
    for (qsizetype n = 0; n < aside.strings.size(); ++n) {
        const qsizetype at = written.indexOf('"' + aside.mark + QByteArray::number(n) + '"');
        if (at >= 0) {
            found.emplace_back(at, n);
            size += aside.strings[n].size();
        }
    }
    std::sort(found.begin(), found.end());
    QByteArray out;
    out.reserve(size);
    qsizetype from = 0;
    for (const auto& [at, n] : found) {
        out.append(QByteArrayView(written).sliced(from, at - from)).append(aside.strings[n]);
        from = at + aside.mark.size() + QByteArray::number(n).size() + 2;
    }
    out.append(QByteArrayView(written).sliced(from));
    return out;
}

// Reads the save. Its pages are read into values one at a time, each written out and recorded
// before the next: a heavy notebook is never held as values whole, and no text of it is held
// twice for long. Nothing when the text holds more than a notebook can.
std::optional<NotebookUpload> readNotebookUpload(QByteArray body)
{
    const JsonExtent extent = jsonExtent(body, mostNotebookValues);
    if (extent.values > mostNotebookValues)
        return std::nullopt;
    if (extent.depth > deepestNotebook)
        return refusedUpload(QStringLiteral("This notebook’s values are nested too deeply to save."));
    NotebookSaveText parts = splitNotebookSave(body);
    if (!withinValues(parts.rest, mostValuesAtOnce)
        || std::any_of(parts.pages.begin(), parts.pages.end(),
            [](QByteArrayView page) { return !withinValues(page, mostValuesAtOnce); }))
        return std::nullopt;
    if (!parts.hasPages)
        body = QByteArray(); // `rest` is the body
    const QByteArray rest = std::exchange(parts.rest, {});
    const LongStrings aside = setLongStringsAside(rest);
    NotebookUpload upload;
    QJsonObject written;
    {
        QJsonParseError error {};
        const QJsonDocument doc = QJsonDocument::fromJson(aside.strings.isEmpty() ? rest : aside.text, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return refusedUpload(noJsonObject());
        const QJsonObject request = doc.object();
        upload.ownerId = request.value(QStringLiteral("ownerId")).toString();
        upload.rawNoteId = request.value(QStringLiteral("noteId")).toString();
        QString problem;
        const std::optional<QString> noteId = http::text(request, QStringLiteral("noteId"), problem, 64);
        const std::optional<qint64> base = http::wholeNumber(
            request, QStringLiteral("baseRevision"), problem, 0, std::numeric_limits<qint32>::max());
        const QJsonValue document = request.value(QStringLiteral("document"));
        if (!problem.isEmpty())
            upload.invalid = problem;
        else if (!noteId || !isNoteId(*noteId))
            upload.invalid = QStringLiteral("“noteId” must be 1 to 64 letters, digits or hyphens.");
        else if (!document.isObject())
            upload.invalid = QStringLiteral("“document” must be an object.");
        if (!upload.invalid.isEmpty())
            return upload;
        upload.noteId = *noteId;
        upload.baseRevision = base.value_or(0);
        written = document.toObject();
    }
    // Pages, listing and title as they will read back from the stored text.
    if (!parts.hasPages)
        upload.pages = pageRecords(written);
    const bool withPages = written.contains(QStringLiteral("pages"));
    {
        QJsonObject listing = written;
        listing.remove(QStringLiteral("pages"));
        upload.listing = putLongStringsBack(QJsonDocument(listing).toJson(QJsonDocument::Compact), aside);
    }
    if (const std::optional<QByteArrayView> title = notebookTitleText(upload.listing); title && !title->isEmpty()) {
        upload.titleAt = title->data() - upload.listing.constData();
        upload.titleSize = title->size();
    }
    if (!withPages) {
        upload.documentText = upload.listing; // the same text, shared
        return upload;
    }
    // The pages, each read and written out on its own, go where a mark stands in the document's text.
    const QByteArray mark = "kavori-pages-" + http::randomToken(12);
    if (parts.hasPages)
        written.insert(QStringLiteral("pages"), QString::fromLatin1(mark));
    upload.documentText
        = putLongStringsBack(QJsonDocument(std::exchange(written, {})).toJson(QJsonDocument::Compact), aside);
    if (parts.hasPages && !putPagesIn(upload.documentText, mark, parts.pages, upload.pages))
        return refusedUpload(noJsonObject());
    return upload;
}

struct StoredNote {
    QString ownerId;
    QString noteId;
    QJsonObject document;
    qint64 revision = 0;
    QString updatedAt;
    bool trashed = false;
};

constexpr const char* noteColumns = "user_id, note_id, doc, revision, updated_at, trashed";

StoredNote readNote(const QSqlQuery& q)
{
    return StoredNote { q.value(0).toString(), q.value(1).toString(),
        QJsonDocument::fromJson(q.value(2).toByteArray()).object(), q.value(3).toLongLong(), q.value(4).toString(),
        q.value(5).toBool() };
}

// A notebook's revision, time and place without its document, which can be tens of megabytes to read.
std::optional<StoredNote> noteStateOn(Database& db, const QString& ownerId, const QString& noteId)
{
    QSqlQuery q;
    if (!db.run(q, QStringLiteral("SELECT revision, updated_at, trashed FROM notes WHERE user_id = ? AND note_id = ?"),
            { ownerId, noteId })
        || !q.next())
        return std::nullopt;
    return StoredNote { ownerId, noteId, {}, q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toBool() };
}

std::optional<StoredNote> noteStateOf(ServiceContext& ctx, const QString& ownerId, const QString& noteId)
{
    return noteStateOn(ctx.db(), ownerId, noteId);
}

QJsonObject wire(const StoredNote& n, bool withDocument)
{
    QJsonObject o { { QStringLiteral("noteId"), n.noteId }, { QStringLiteral("revision"), n.revision },
        { QStringLiteral("updatedAt"), n.updatedAt }, { QStringLiteral("ownerId"), n.ownerId },
        { QStringLiteral("title"), n.document.value(QStringLiteral("title")).toString() } };
    if (n.trashed)
        o.insert(QStringLiteral("trashed"), true);
    if (withDocument)
        o.insert(QStringLiteral("document"), n.document);
    return o;
}

// A notebook as the shared list names it: the owner's display name and the cover for the shelf
// card, and nothing else of the owner.
QJsonObject sharedListing(const StoredNote& note, const QString& role, const QString& ownerName)
{
    QJsonObject o = wire(note, false);
    o.insert(QStringLiteral("role"), role);
    if (!ownerName.trimmed().isEmpty())
        o.insert(QStringLiteral("ownerName"), ownerName.trimmed());
    o.insert(QStringLiteral("document"),
        QJsonObject { { QStringLiteral("title"), note.document.value(QStringLiteral("title")) },
            { QStringLiteral("coverColor"), note.document.value(QStringLiteral("coverColor")) } });
    return o;
}

// The role the caller has on another account's notebook: "write", "read" or none.
std::optional<QString> shareRole(Database& db, const QString& ownerId, const QString& noteId, const QString& userId)
{
    const QVariant role
        = db.scalar(QStringLiteral("SELECT role FROM note_shares WHERE owner_id = ? AND note_id = ? AND user_id = ?"),
            { ownerId, noteId, userId });
    if (!role.isValid())
        return std::nullopt;
    return role.toString();
}

// A notebook save that passed its checks, on its way to the database.
struct NotebookWrite {
    QString ownerId;
    QString savedBy;
    QString byline; // of its page versions
    std::optional<qint64> replacing; // the revision it replaces; none for a new notebook
};

// The reply to a save refused for a stale base revision.
QHttpServerResponse revisionConflict(qint64 current)
{
    QJsonObject refusal { { QStringLiteral("error"),
                              QStringLiteral("This notebook changed on another device. Open it again to see the "
                                             "latest version.") },
        { QStringLiteral("code"), QStringLiteral("REVISION_CONFLICT") }, { QStringLiteral("revision"), current } };
    return http::reply(refusal, Status::Conflict);
}

// Checks a save of ownerId's notebook against its base revision; savedBy is the caller. The
// refusal, or the write to make.
std::variant<QHttpServerResponse, NotebookWrite> checkSave(
    ServiceContext& ctx, const QString& ownerId, const NotebookUpload& upload, const QString& savedBy)
{
    if (!upload.invalid.isEmpty())
        return http::error(Status::BadRequest, upload.invalid);
    const std::optional<StoredNote> existing = noteStateOf(ctx, ownerId, upload.noteId);
    if (existing && upload.baseRevision != existing->revision)
        return revisionConflict(existing->revision);
    return NotebookWrite { ownerId, savedBy, pageByline(ctx, ownerId, savedBy),
        existing ? std::optional<qint64>(existing->revision) : std::nullopt };
}

// Writes the document with its pages' versions in one transaction; on a thread of its own, on a
// connection of its own. Against the revision checked: a save that came first meanwhile leaves
// this one unwritten.
bool writeNotebook(const QString& databasePath, const NotebookWrite& write, const NotebookUpload& upload,
    const QString& now, qint64 nowMs)
{
    // The document's text goes in as the UTF-8 it is, taken as text: bound as a string, it would be
    // held once more at twice its size.
    return Database::transactOnOwnConnection(databasePath, [&](QSqlDatabase& db) {
        QSqlQuery q;
        const bool ok = write.replacing
            ? Database::runOn(db, q,
                QStringLiteral("UPDATE notes SET doc = CAST(? AS TEXT), listing = ?, revision = revision + 1, "
                               "updated_at = ?, updated_ms = ? WHERE user_id = ? AND note_id = ? AND revision = ?"),
                { upload.documentText, upload.listing, now, nowMs, write.ownerId, upload.noteId, *write.replacing })
            : Database::runOn(db, q,
                QStringLiteral("INSERT INTO notes (user_id, note_id, doc, listing, revision, updated_at, updated_ms) "
                               "VALUES (?, ?, CAST(? AS TEXT), ?, 1, ?, ?)"),
                { write.ownerId, upload.noteId, upload.documentText, upload.listing, now, nowMs });
        if (!ok || q.numRowsAffected() != 1)
            return false;
        keepPageVersions(db, write.ownerId, upload.noteId, write.replacing.value_or(0) + 1, upload.pages, write.savedBy,
            now, write.byline);
        return true;
    });
}

// The reply once the write is done, or not. The title goes out as the stored text writes it,
// never read into values again: it may be most of a save's megabytes.
http::Reply finishSave(ServiceContext& ctx, const NotebookWrite& write, const NotebookUpload& upload, bool written)
{
    std::optional<StoredNote> stored = noteStateOf(ctx, write.ownerId, upload.noteId);
    if (!written || !stored) {
        if (stored && stored->revision != write.replacing.value_or(0))
            return revisionConflict(stored->revision);
        return http::error(Status::InternalServerError, QStringLiteral("Couldn’t save the notebook right now."));
    }
    const QByteArray mark = "kavori-title-" + http::randomToken(12);
    stored->document.insert(QStringLiteral("title"), QString::fromLatin1(mark));
    QByteArray text = QJsonDocument(QJsonObject { { QStringLiteral("note"), wire(*stored, false) } })
                          .toJson(QJsonDocument::Compact);
    const QByteArrayView title = upload.titleText();
    const qsizetype at = text.indexOf('"' + mark + '"');
    text.replace(at, mark.size() + 2, title.isEmpty() ? QByteArrayView("\"\"") : title);
    return http::LargeJson { std::move(text), {} };
}

// Installs a route of notebooks, tens of megabytes to read or write, that answers once its work
// off the serving thread is done: `handler` takes the signed-in caller, the request and the
// responder; anyone else gets the 401 reply.
template <class Handler>
void routeAnsweredLater(QHttpServer& server, ServiceContext& ctx, const QString& path, Method method, Handler handler)
{
    server.route(path, method, [&ctx, handler](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        const std::optional<Caller> caller = ctx.caller(request);
        if (!caller)
            return ctx.unauthorised().write(std::move(responder));
        handler(*caller, request, std::move(responder));
    });
}

// A small save: read beside others on the pool, freed where its answer went, its memory left to the
// heap. Read into values, one costs at most some ten megabytes, and the walk over the heap that
// gives freed memory back to the system costs more than its whole work; a larger save is read one
// at a time and its memory given back after its read and its answer.
constexpr qint64 smallSave = 256 * 1024;

// Frees a save's texts (a large one's off the serving thread, giving what they held back to the
// system), and then the save's part of the budget of saves under way.
void letGo(ServiceContext& ctx, std::shared_ptr<const NotebookUpload> upload, qint64 cost)
{
    if (cost < smallSave) {
        upload.reset();
        ctx.saves().release(cost);
        return;
    }
    ctx.uploadReads().run(
        [upload = std::move(upload)]() mutable {
            upload.reset();
            heap::releaseFreeMemory();
            return true;
        },
        [&ctx, cost](bool) { ctx.saves().release(cost); });
}

// A save once its body has been read: checked, written off the serving thread and answered.
template <class Check>
void writeUpload(ServiceContext& ctx, const Check& check, const Caller& caller,
    std::shared_ptr<const NotebookUpload> upload, qint64 cost, QPointer<QTcpSocket> connection,
    std::shared_ptr<QHttpServerResponder> answer)
{
    auto checked = check(caller, *upload);
    if (auto* refused = std::get_if<QHttpServerResponse>(&checked)) {
        if (connection)
            refused->write(std::move(*answer));
        letGo(ctx, std::move(upload), cost);
        return;
    }
    const NotebookWrite write = std::get<NotebookWrite>(checked);
    const QString databasePath = ctx.db().connection().databaseName();
    const QString now = ctx.nowText();
    const qint64 nowMs = ctx.now().toMSecsSinceEpoch();
    ctx.offThread().run(
        [databasePath, write, upload, now, nowMs]() mutable {
            const bool written = writeNotebook(databasePath, write, *upload, now, nowMs);
            upload.reset(); // the answer's copy is the last
            return written;
        },
        [&ctx, write, upload, cost, connection, answer](bool written) mutable {
            http::Reply response = finishSave(ctx, write, *upload, written);
            if (connection)
                http::send(std::move(response), std::move(*answer));
            letGo(ctx, std::move(upload), cost);
        });
}

// Installs a notebook save: a signed-in caller's body of up to maxNotebookBytes in JSON is read
// and checked, and the notebook written, off the serving thread; `check` decides on it between
// the two. The replies are those of any signed-in route.
template <class Check>
void routeNotebookUpload(QHttpServer& server, ServiceContext& ctx, const QString& path, Check check)
{
    routeAnsweredLater(server, ctx, path, Method::Put,
        [&ctx, check](const Caller& caller, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            if (request.body().size() > maxNotebookBytes)
                return http::error(Status::PayloadTooLarge, QStringLiteral("This notebook is too large to save."))
                    .write(std::move(responder));
            const QByteArray type = http::header(request, "content-type").split(';').first().trimmed().toLower();
            if (type != "application/json")
                return http::error(Status::BadRequest, QStringLiteral("Send the request body as application/json."))
                    .write(std::move(responder));
            // The connection may close while the notebook is read or written; its answer then
            // goes nowhere, and what was written stays.
            QPointer<QTcpSocket> connection = responder.socket();
            auto answer = std::make_shared<QHttpServerResponder>(std::move(responder));
            // A save holds several times its body from its read to its answer: saves start only
            // while the bodies of those under way fit their budget, and what waits holds only its
            // body. Read (all but small ones) one at a time, each only once its text is known to be
            // one a notebook can be, and a page at a time: what the service holds follows the
            // bodies it takes, not what their values would cost.
            const qint64 cost = request.body().size();
            ctx.saves().whenRoom(
                cost, [&ctx, check, caller, connection, answer, cost, body = request.body()]() mutable {
                    OffThreadWork& reader = cost < smallSave ? ctx.offThread() : ctx.uploadReads();
                    reader.run(
                        [body = std::exchange(body, {}), cost]() mutable {
                            std::optional<NotebookUpload> read = readNotebookUpload(std::exchange(body, {}));
                            auto upload = read ? std::make_shared<const NotebookUpload>(std::move(*read)) : nullptr;
                            if (cost >= smallSave)
                                heap::releaseFreeMemory();
                            return upload;
                        },
                        [&ctx, check, caller, connection, answer, cost](std::shared_ptr<const NotebookUpload> upload) {
                            if (!upload || !upload->refusal.isEmpty()) {
                                if (connection)
                                    (upload ? http::error(Status::BadRequest, upload->refusal)
                                            : http::error(Status::PayloadTooLarge,
                                                QStringLiteral("This notebook is too large to save.")))
                                        .write(std::move(*answer));
                                ctx.saves().release(cost);
                                return;
                            }
                            writeUpload(ctx, check, caller, std::move(upload), cost, connection, answer);
                        });
                });
        });
}

// A stored notebook as a read of it sends it: {"note":{...}}, its document as stored, never read
// into values and written out again (a notebook is tens of megabytes, and its strings would each be
// converted twice), where a parsed copy's text puts it: "document" sorts before every other member.
// One strict pass over it checks that it is an object and reads its title; one that is not goes out
// empty, as a parsed copy would. `more` are further members of the note. None when the notebook is
// not there or in the trash.
std::optional<QByteArray> storedNotebookReply(
    Database& db, const QString& ownerId, const QString& noteId, bool withDocument, const QJsonObject& more = {})
{
    QSqlQuery q;
    if (!db.run(q,
            QStringLiteral("SELECT CAST(doc AS BLOB), revision, updated_at, trashed FROM notes WHERE user_id = ? AND "
                           "note_id = ?"),
            { ownerId, noteId })
        || !q.next() || q.value(3).toBool())
        return std::nullopt;
    QByteArray document = withDocument ? q.value(0).toByteArray() : QByteArray();
    StoredNote note { ownerId, noteId, {}, q.value(1).toLongLong(), q.value(2).toString(), false };
    std::optional<QString> title;
    if (withDocument) {
        q.finish();
        if (document.startsWith("\xEF\xBB\xBF"))
            document.remove(0, 3);
        title = notebookTitle(document);
    } else {
        // The title alone: read from the stored text as the rest is.
        title = notebookTitle(q.value(0).toByteArray());
        q.finish();
    }
    note.document.insert(QStringLiteral("title"), title.value_or(QString()));
    QJsonObject members = wire(note, false);
    for (auto it = more.begin(); it != more.end(); ++it)
        members.insert(it.key(), it.value());
    const QByteArray rest = QJsonDocument(members).toJson(QJsonDocument::Compact);
    if (!withDocument)
        return "{\"note\":" + rest + '}';
    const QByteArrayView stored = title ? QByteArrayView(document) : QByteArrayView("{}");
    QByteArray body;
    body.reserve(stored.size() + rest.size() + 24);
    body.append("{\"note\":{\"document\":")
        .append(stored)
        .append(',')
        .append(QByteArrayView(rest).sliced(1))
        .append('}');
    return body;
}

// A notebook of the account (?id=), answered as GET /api/notes does.
http::Reply readOneNotebook(Database& db, const QString& userId, const QUrlQuery& query)
{
    std::optional<QByteArray> reply
        = storedNotebookReply(db, userId, query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded),
            query.queryItemValue(QStringLiteral("meta")) != u"1");
    if (!reply)
        return noSuchNotebook();
    // Sent a piece at a time.
    return http::LargeJson { std::move(*reply), {} };
}

// One notebook of a list page as it goes out.
struct ListEntry {
    QByteArray document; // as stored, shared with the row's value
    QByteArray rest; // the entry's other members, written out after it
};

// A listing without pages made for a row written before there was one, kept for the next list.
struct MadeListing {
    qint64 seq = 0;
    qint64 revision = 0;
    QByteArray document;
};

// A page of the account's notebook list as it is read, newest first.
struct ListPage {
    ListPage(Database& db, const QString& userId, int page, const QHash<QString, qint64>& held, bool light)
        : db(db)
        , userId(userId)
        , page(page)
        , held(held)
        , light(light)
    {
    }
    Database& db;
    const QString& userId;
    int page = 1;
    const QHash<QString, qint64>& held; // the notebooks the caller holds, with their revisions
    bool light = false; // every notebook goes out without its pages
    std::vector<ListEntry> entries;
    std::vector<MadeListing> made;
    NotebookWithoutPages withoutPages; // the same for the notebooks held
};

// Selects the page's rows (and one more, to tell whether more follow) with the given columns;
// the first three are always note_id, revision and updated_ms.
bool selectListPage(ListPage& list, QSqlQuery& rows, const char* columns)
{
    const QString pageQuery
        = QStringLiteral("SELECT %1 FROM notes WHERE user_id = ? AND trashed = 0 ORDER BY updated_ms DESC, seq DESC "
                         "LIMIT ? OFFSET ?");
    return list.db.run(
        rows, pageQuery.arg(QLatin1String(columns)), { list.userId, notesPerPage + 1, (list.page - 1) * notesPerPage });
}

// The page's tag comes from its notebooks' ids and revisions (every save moves the revision) and
// whether more follow; `each` sees every row of the page on the way.
template <class Each> QByteArray listPageTag(const ListPage& list, QSqlQuery& rows, const Each& each)
{
    EntityTag tag;
    tag.add(list.userId).add(qint64(list.page));
    if (list.light)
        tag.add(QStringLiteral("light")); // a light page is not the full page of the same notebooks
    int count = 0;
    for (; count < notesPerPage && rows.next(); ++count) {
        tag.add(rows.value(0).toString()).add(rows.value(1).toLongLong()).add(rows.value(2).toLongLong());
        each(rows);
    }
    tag.add(qint64(count)).add(qint64(rows.next() ? 1 : 0));
    return tag.result();
}

QByteArray storedDocument(Database& db, qint64 seq)
{
    const Database::KeptQuery doc
        = db.runKept(QStringLiteral("SELECT CAST(doc AS BLOB) FROM notes WHERE seq = ?"), { seq });
    return doc && doc->next() ? doc->value(0).toByteArray() : QByteArray();
}

// A stored text as a JSON reader takes it: a byte order mark before it is no part of the document.
QByteArrayView withoutByteOrderMark(const QByteArray& text)
{
    return text.startsWith("\xEF\xBB\xBF") ? QByteArrayView(text).sliced(3) : QByteArrayView(text);
}

// Adds a row selected with the columns note_id, revision, updated_ms, user_id, updated_at, trashed,
// seq, listing. The documents go out as stored, without being written again: a page of heavy
// notebooks is tens of megabytes. One strict pass over each checks that it is an object and reads
// its title, building nothing else; one that is not an object goes out empty, as a parsed copy would. A notebook the
// caller holds goes out without its pages: the listing kept beside it, and for a row written
// before there was one, made from the document (its pages checked but never built into values)
// and kept for the next list.
void addListEntry(ListPage& list, const QSqlQuery& row)
{
    const qint64 seq = row.value(6).toLongLong();
    const qint64 revision = row.value(1).toLongLong();
    const auto listing = [&row](const QString& title) {
        return wire(StoredNote { row.value(3).toString(), row.value(0).toString(),
                        QJsonObject { { QStringLiteral("title"), title } }, row.value(1).toLongLong(),
                        row.value(4).toString(), row.value(5).toBool() },
            false);
    };
    const auto leaveOut = [&](QByteArray document, const QString& title) {
        QJsonObject rest = listing(title);
        rest.insert(QStringLiteral("pagesLeftOut"), true);
        list.entries.push_back({ std::move(document), QJsonDocument(rest).toJson(QJsonDocument::Compact) });
    };
    QByteArray document;
    const auto holder = list.held.constFind(row.value(0).toString());
    if (list.light || (holder != list.held.constEnd() && revision <= *holder)) {
        QByteArray kept = row.value(7).toByteArray();
        if (!kept.isNull()) {
            const QJsonValue title = QJsonDocument::fromJson(kept).object().value(QLatin1StringView("title"));
            leaveOut(std::move(kept), title.isString() ? title.toString() : QString());
            return;
        }
        document = storedDocument(list.db, seq);
        if (std::optional<NotebookWithoutPages::Listing> read = list.withoutPages.read(document)) {
            list.made.push_back({ seq, revision, read->document });
            leaveOut(std::move(read->document), read->title);
            return;
        }
    } else {
        document = storedDocument(list.db, seq);
    }
    if (withoutByteOrderMark(document).size() != document.size())
        document.remove(0, 3);
    const std::optional<QString> title = notebookTitle(document);
    const QJsonObject rest = listing(title.value_or(QString()));
    list.entries.push_back(
        { title ? std::move(document) : QByteArrayLiteral("{}"), QJsonDocument(rest).toJson(QJsonDocument::Compact) });
}

// The page's reply body, written into one buffer of its final size: each copy of tens of
// megabytes costs more than the rest of the reply.
QByteArray listPageBody(const std::vector<ListEntry>& entries, bool more, int page)
{
    const QByteArray head = "{\"hasMore\":" + QByteArray(more ? "true" : "false") + ",\"notes\":[";
    const QByteArray tail = "],\"page\":" + QByteArray::number(page) + '}';
    qsizetype size = head.size() + tail.size();
    for (const ListEntry& e : entries)
        size += e.document.size() + e.rest.size() + 16;
    QByteArray body;
    body.reserve(size);
    body += head;
    for (const ListEntry& e : entries) {
        if (&e != entries.data())
            body += ',';
        // "document" sorts before every other key of the entry, so it leads, as in a parsed
        // object's text.
        body += "{\"document\":";
        body += e.document;
        body += ',';
        body += QByteArrayView(e.rest).sliced(1);
    }
    body += tail;
    return body;
}

// A page of the account's notebook list (?page=, ?held=, ?light=1), answered as GET /api/notes does.
http::Reply readNotebookList(Database& db, const QString& userId, const QUrlQuery& query, const QByteArray& ifNoneMatch)
{
    bool ok = true;
    const int page
        = query.hasQueryItem(QStringLiteral("page")) ? query.queryItemValue(QStringLiteral("page")).toInt(&ok) : 1;
    if (!ok || page < 1 || page > 100000)
        return http::error(Status::BadRequest, QStringLiteral("“page” must be a page number from 1."));
    // A notebook the caller holds at the stored revision or a later one goes out without its
    // pages, marked so: the caller keeps its own, and a first sync does not download tens of
    // megabytes of ink it already has. The entity tag stays that of the list: a caller holding
    // it holds every notebook in it.
    const std::optional<QHash<QString, qint64>> held
        = heldNotebooks(query.queryItemValue(QStringLiteral("held"), QUrl::FullyDecoded));
    if (!held)
        return http::error(
            Status::BadRequest, QStringLiteral("“held” must list notebook ids with their revisions, as id:revision."));
    // A light list leaves every notebook's pages out: a device without them shows its shelf at
    // once and reads each notebook on its own afterwards.
    const QString light = query.queryItemValue(QStringLiteral("light"));
    if (!light.isEmpty() && light != u"1" && light != u"0")
        return http::error(Status::BadRequest, QStringLiteral("“light” must be 1 or 0."));
    ListPage list(db, userId, page, *held, light == u"1");
    // The tag is read without the documents: a caller that holds the page already gets 304
    // without the documents being read at all.
    if (!ifNoneMatch.isEmpty()) {
        QSqlQuery meta;
        if (selectListPage(list, meta, "note_id, revision, updated_ms")) {
            const QByteArray tag = listPageTag(list, meta, [](QSqlQuery&) {});
            if (EntityTag::matches(ifNoneMatch, tag))
                return EntityTag::tagged(QHttpServerResponse(Status::NotModified), tag);
        }
    }
    QSqlQuery q;
    selectListPage(list, q, "note_id, revision, updated_ms, user_id, updated_at, trashed, seq, listing");
    const QByteArray tag = listPageTag(list, q, [&list](QSqlQuery& row) { addListEntry(list, row); });
    const bool more = int(list.entries.size()) == notesPerPage && q.isValid();
    q.finish(); // the listings made are written outside the read
    // Kept only for the document it was made from: a save meanwhile moved the revision and
    // wrote its own.
    for (const MadeListing& m : list.made) {
        QSqlQuery keep;
        db.run(keep, QStringLiteral("UPDATE notes SET listing = ? WHERE seq = ? AND revision = ? AND listing IS NULL"),
            { m.document, m.seq, m.revision });
    }
    QByteArray body = listPageBody(list.entries, more, page);
    list.entries.clear();
    return http::LargeJson { std::move(body), tag };
}

// A notebook of the account (?id=) or a page of its list, answered as GET /api/notes does; read
// through a connection of its own, off the serving thread.
http::Reply readNotebooks(Database& db, const QString& userId, const QUrlQuery& query, const QByteArray& ifNoneMatch)
{
    if (query.hasQueryItem(QStringLiteral("id")))
        return readOneNotebook(db, userId, query);
    return readNotebookList(db, userId, query, ifNoneMatch);
}

// A notebook shared with the account (?owner=&id=) or the list of them, answered as GET
// /api/notes/shared does; read through a connection of its own, off the serving thread.
http::Reply readSharedNotebooks(Database& db, const QString& userId, const QUrlQuery& query)
{
    if (query.hasQueryItem(QStringLiteral("id"))) {
        const QString owner = query.queryItemValue(QStringLiteral("owner"), QUrl::FullyDecoded);
        const QString id = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
        const std::optional<QString> role
            = owner == userId ? std::optional<QString>(QStringLiteral("write")) : shareRole(db, owner, id, userId);
        if (!role)
            return noSuchNotebook();
        // The reader's role goes with the notebook, so that a read-only share opens as such.
        QJsonObject more { { QStringLiteral("role"), *role } };
        // Named as the shared list names it, so that a reader keeps the owner's name with the share.
        if (owner != userId) {
            const QString ownerName
                = db.scalar(QStringLiteral("SELECT name FROM users WHERE id = ?"), { owner }).toString().trimmed();
            if (!ownerName.isEmpty())
                more.insert(QStringLiteral("ownerName"), ownerName);
        }
        std::optional<QByteArray> reply
            = storedNotebookReply(db, owner, id, query.queryItemValue(QStringLiteral("meta")) != u"1", more);
        if (!reply)
            return noSuchNotebook();
        return http::LargeJson { std::move(*reply), {} };
    }
    QJsonArray shared;
    QSqlQuery q;
    db.run(q,
        QStringLiteral("SELECT n.user_id, n.note_id, n.doc, n.revision, n.updated_at, n.trashed, s.role, u.name "
                       "FROM note_shares s JOIN notes n ON n.user_id = s.owner_id AND n.note_id = s.note_id "
                       "LEFT JOIN users u ON u.id = s.owner_id WHERE s.user_id = ? AND n.trashed = 0"),
        { userId });
    while (q.next())
        shared.append(sharedListing(readNote(q), q.value(6).toString(), q.value(7).toString()));
    return http::reply(QJsonObject { { QStringLiteral("notes"), shared } });
}

QJsonObject register_(ServiceContext& ctx, const QString& userId)
{
    QJsonObject fields;
    QSqlQuery q;
    ctx.db().run(q, QStringLiteral("SELECT path, value, version FROM library_fields WHERE user_id = ?"), { userId });
    while (q.next()) {
        const QJsonDocument value = QJsonDocument::fromJson("[" + q.value(1).toByteArray() + "]");
        fields.insert(q.value(0).toString(),
            QJsonObject { { QStringLiteral("value"), value.array().at(0) },
                { QStringLiteral("version"), q.value(2).toLongLong() } });
    }
    return QJsonObject { { QStringLiteral("library"), QJsonObject { { QStringLiteral("fields"), fields } } } };
}

// A register value the service accepts at the path; a message when it does not.
QString badLibraryValue(const QString& path, const QJsonValue& value)
{
    static const QRegularExpression folderPath(QStringLiteral("^folder/[A-Za-z0-9-]{1,64}$"));
    static const QRegularExpression placementPath(QStringLiteral("^note/[A-Za-z0-9-]{1,64}/folder$"));
    if (folderPath.match(path).hasMatch()) {
        if (value.isNull())
            return {};
        const QJsonObject folder = value.toObject();
        const QJsonValue title = folder.value(QStringLiteral("title"));
        const QJsonValue parent = folder.value(QStringLiteral("parent"));
        if (!value.isObject() || !title.isString() || title.toString().isEmpty() || title.toString().size() > 400
            || !(parent.isNull() || parent.isUndefined() || (parent.isString() && parent.toString().size() <= 64)))
            return QStringLiteral("A folder needs a “title” and a “parent” folder id or null.");
        return {};
    }
    if (placementPath.match(path).hasMatch()) {
        if (value.isNull() || (value.isString() && isNoteId(value.toString())))
            return {};
        return QStringLiteral("A notebook’s folder must be a folder id or null.");
    }
    return QStringLiteral("Unknown library path.");
}

void createTables(ServiceContext& ctx)
{
    for (const char* statement : tables) {
        QSqlQuery q;
        ctx.db().run(q, QString::fromLatin1(statement));
    }
    // Links made before links could expire have no end (NULL).
    if (!ctx.db()
             .scalar(QStringLiteral("SELECT 1 FROM pragma_table_info('note_share_links') WHERE name = 'expires_ms'"))
             .isValid()) {
        QSqlQuery q;
        ctx.db().run(q, QStringLiteral("ALTER TABLE note_share_links ADD COLUMN expires_ms INTEGER"));
    }
    // A read-only link's token, so that asking again answers the same link (NULL for write links,
    // and for links made before).
    if (!ctx.db()
             .scalar(QStringLiteral("SELECT 1 FROM pragma_table_info('note_share_links') WHERE name = 'token'"))
             .isValid()) {
        QSqlQuery q;
        ctx.db().run(q, QStringLiteral("ALTER TABLE note_share_links ADD COLUMN token TEXT"));
    }
    // Each notebook's document without its pages, written with it, so that a list for a caller
    // who holds the pages reads a few hundred bytes instead of megabytes. Rows written before
    // have none (NULL) until a list first reads them.
    if (!ctx.db().scalar(QStringLiteral("SELECT 1 FROM pragma_table_info('notes') WHERE name = 'listing'")).isValid()) {
        QSqlQuery q;
        ctx.db().run(q, QStringLiteral("ALTER TABLE notes ADD COLUMN listing BLOB"));
    }
}

// Installs a signed-in read of notebooks, tens of megabytes to read and write out: `read` takes
// the caller and the request and gives the read to make on a connection of its own, off the
// serving thread.
template <class Read> void routeNotebookRead(QHttpServer& server, ServiceContext& ctx, const QString& path, Read read)
{
    routeAnsweredLater(server, ctx, path, Method::Get,
        [&ctx, read](const Caller& caller, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            ctx.answerOffThread(read(caller, request), std::move(responder));
        });
}

void routeSaveNotebook(QHttpServer& server, ServiceContext& ctx)
{
    routeNotebookUpload(
        server, ctx, QStringLiteral("/api/notes"), [&ctx](const Caller& caller, const NotebookUpload& upload) {
            return checkSave(ctx, caller.userId, upload, caller.userId);
        });
}

void routeSaveSharedNotebook(QHttpServer& server, ServiceContext& ctx)
{
    routeNotebookUpload(server, ctx, QStringLiteral("/api/notes/shared"),
        [&ctx](const Caller& caller, const NotebookUpload& upload) -> std::variant<QHttpServerResponse, NotebookWrite> {
            const QString& owner = upload.ownerId;
            const QString& noteId = upload.rawNoteId;
            const std::optional<QString> role
                = owner == caller.userId ? QStringLiteral("write") : shareRole(ctx.db(), owner, noteId, caller.userId);
            const std::optional<StoredNote> target = role ? noteStateOf(ctx, owner, noteId) : std::nullopt;
            // A trashed notebook takes no writes through a share; its owner restores it first.
            if (!target || (owner != caller.userId && target->trashed))
                return noSuchNotebook();
            if (role != QStringLiteral("write"))
                return http::error(
                    Status::Forbidden, QStringLiteral("This notebook was shared with you to read only."));
            return checkSave(ctx, owner, upload, caller.userId);
        });
}

void routeReadNotebooks(QHttpServer& server, ServiceContext& ctx)
{
    routeNotebookRead(
        server, ctx, QStringLiteral("/api/notes"), [](const Caller& caller, const QHttpServerRequest& request) {
            return
                [userId = caller.userId, query = request.query(), ifNoneMatch = http::header(request, "if-none-match")](
                    Database& db) { return readNotebooks(db, userId, query, ifNoneMatch); };
        });
}

void routeReadSharedNotebooks(QHttpServer& server, ServiceContext& ctx)
{
    routeNotebookRead(
        server, ctx, QStringLiteral("/api/notes/shared"), [](const Caller& caller, const QHttpServerRequest& request) {
            return [userId = caller.userId, query = request.query()](
                       Database& db) { return readSharedNotebooks(db, userId, query); };
        });
}

// A notebook's listing fields without its pages (title, cover colour), read from the listing kept
// beside the document; a row written before there was one has it made from the document, whose
// pages are checked but never built into values. Selected with summaryColumns.
constexpr const char* summaryColumns = "user_id, note_id, revision, updated_at, trashed, seq, listing";

StoredNote readNoteSummary(Database& db, const QSqlQuery& q, NotebookWithoutPages& reader)
{
    StoredNote note { q.value(0).toString(), q.value(1).toString(), {}, q.value(2).toLongLong(), q.value(3).toString(),
        q.value(4).toBool() };
    QByteArray listing = q.value(6).toByteArray();
    if (listing.isNull()) {
        std::optional<NotebookWithoutPages::Listing> made = reader.read(storedDocument(db, q.value(5).toLongLong()));
        listing = made ? std::move(made->document) : QByteArray();
    }
    note.document = QJsonDocument::fromJson(listing).object();
    return note;
}

std::optional<StoredNote> noteSummaryOf(Database& db, const QString& ownerId, const QString& noteId)
{
    QSqlQuery q;
    if (!db.run(q,
            QStringLiteral("SELECT %1 FROM notes WHERE user_id = ? AND note_id = ?").arg(QLatin1String(summaryColumns)),
            { ownerId, noteId })
        || !q.next())
        return std::nullopt;
    NotebookWithoutPages reader;
    return readNoteSummary(db, q, reader);
}

// Installs a signed-in route with a JSON object body whose work touches a notebook's row, tens of
// megabytes to read or rewrite: `work` takes the caller and the body and gives the work to do on
// a connection of its own, off the serving thread.
template <class Work>
void routeNotebookChange(QHttpServer& server, ServiceContext& ctx, const QString& path, Method method, Work work)
{
    routeAnsweredLater(server, ctx, path, method,
        [&ctx, work](const Caller& caller, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            QJsonObject body;
            if (std::optional<QHttpServerResponse> refused = http::readObject(request, body))
                return refused->write(std::move(responder));
            ctx.answerOffThread(work(caller, body), std::move(responder));
        });
}

// A share link asked for by the owner, with what the serving thread knows of the moment.
struct ShareLinkAsk {
    QString userId;
    QString noteId;
    QString role;
    QVariant expiresMs; // a null qint64 when the link works until it is revoked
    QString origin;
    qint64 nowMs = 0;
};

QJsonObject shareLinkReply(const QByteArray& token, const QString& origin)
{
    return QJsonObject { { QStringLiteral("token"), QString::fromLatin1(token) },
        { QStringLiteral("url"),
            origin + QStringLiteral("/invite/")
                + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(token))) } };
}

// {"action": "link"}: the owner makes a share link to one of its notebooks.
http::Reply makeShareLink(Database& db, const ShareLinkAsk& ask)
{
    const std::optional<StoredNote> note = noteStateOn(db, ask.userId, ask.noteId);
    if (!note || note->trashed)
        return noSuchNotebook();
    // A notebook has one live read-only link: asking again (each opening of the share sheet)
    // answers it instead of leaving one more live link that nobody sees. Its token is kept for
    // that; the database holds the notebook itself, so the token discloses nothing more. A write
    // link's token is kept only as its digest, and each ask makes a new one.
    const bool readOnly = ask.role == u"read";
    QSqlQuery q;
    if (readOnly
        && db.run(q,
            QStringLiteral("SELECT token, token_hash FROM note_share_links WHERE owner_id = ? AND note_id = ?"
                           " AND role = 'read' AND token IS NOT NULL AND (expires_ms IS NULL OR expires_ms > ?)"
                           " ORDER BY rowid DESC LIMIT 1"),
            { ask.userId, ask.noteId, ask.nowMs })
        && q.next()) {
        const QByteArray kept = q.value(0).toString().toLatin1();
        if (http::digest(kept) == q.value(1).toString())
            return http::reply(shareLinkReply(kept, ask.origin));
    }
    q.finish();
    const QByteArray token = http::randomToken();
    if (!db.run(q,
            QStringLiteral("INSERT INTO note_share_links (token_hash, owner_id, note_id, role, expires_ms, token) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            { http::digest(token), ask.userId, ask.noteId, ask.role, ask.expiresMs,
                readOnly ? QVariant(QString::fromLatin1(token)) : QVariant(QMetaType::fromType<QString>()) }))
        return http::error(Status::InternalServerError, QStringLiteral("Couldn’t make the link right now."));
    return http::reply(shareLinkReply(token, ask.origin));
}

// {"action": "accept"} or "preview": another account opens a share link's token. "preview" reads
// what "accept" would add, and adds nothing: the app asks before it accepts.
http::Reply openShareLink(Database& db, const QString& userId, const QByteArray& token, qint64 nowMs, bool accept)
{
    const QString tokenHash = http::digest(token);
    QSqlQuery q;
    if (token.isEmpty() || token.size() > 200
        || !db.run(q,
            QStringLiteral("SELECT owner_id, note_id, role FROM note_share_links WHERE token_hash = ?"
                           " AND (expires_ms IS NULL OR expires_ms > ?)"),
            { tokenHash, nowMs })
        || !q.next())
        return http::error(Status::NotFound, QStringLiteral("That share link doesn’t work any more."));
    const QString owner = q.value(0).toString();
    const QString noteId = q.value(1).toString();
    const QString role = q.value(2).toString() == u"write" ? QStringLiteral("write") : QStringLiteral("read");
    q.finish();
    const std::optional<StoredNote> note = noteSummaryOf(db, owner, noteId);
    if (!note || note->trashed)
        return noSuchNotebook();
    if (owner != userId && accept) {
        QSqlQuery insert;
        db.run(insert,
            QStringLiteral("INSERT OR REPLACE INTO note_shares (owner_id, note_id, user_id, role) VALUES (?, ?, ?, ?)"),
            { owner, noteId, userId, role });
        db.run(insert,
            QStringLiteral("INSERT OR REPLACE INTO note_share_grants (owner_id, note_id, user_id, token_hash) "
                           "VALUES (?, ?, ?, ?)"),
            { owner, noteId, userId, tokenHash });
    }
    const QString ownerName = db.scalar(QStringLiteral("SELECT name FROM users WHERE id = ?"), { owner }).toString();
    return http::reply(QJsonObject { { QStringLiteral("note"), sharedListing(*note, role, ownerName) } });
}

// Sharing: the owner makes a link; another account accepts its token.
void routeShare(QHttpServer& server, ServiceContext& ctx)
{
    routeNotebookChange(server, ctx, QStringLiteral("/api/notes/share"), Method::Post,
        [&ctx](const Caller& caller, const QJsonObject& body) -> ServiceContext::OffThreadRead {
            const QString action = body.value(QStringLiteral("action")).toString();
            if (action == u"link") {
                // Only a link asked for as "write" lets its holders write; anything else reads.
                const qint64 lifetime = ctx.shareLinkLifetimeMs();
                ShareLinkAsk ask { caller.userId, body.value(QStringLiteral("noteId")).toString(),
                    body.value(QStringLiteral("role")).toString() == u"write" ? QStringLiteral("write")
                                                                              : QStringLiteral("read"),
                    lifetime > 0 ? QVariant(ctx.now().toMSecsSinceEpoch() + lifetime)
                                 : QVariant(QMetaType::fromType<qint64>()),
                    ctx.origin(), ctx.now().toMSecsSinceEpoch() };
                return [ask = std::move(ask)](Database& db) { return makeShareLink(db, ask); };
            }
            if (action == u"accept" || action == u"preview") {
                return [userId = caller.userId,
                           token = body.value(QStringLiteral("token")).toString().trimmed().toLatin1(),
                           nowMs = ctx.now().toMSecsSinceEpoch(), accept = action == u"accept"](
                           Database& db) { return openShareLink(db, userId, token, nowMs, accept); };
            }
            return [](Database&) -> http::Reply {
                return http::error(
                    Status::BadRequest, QStringLiteral("“action” must be “link”, “preview” or “accept”."));
            };
        });
}

// Moves one of the account's notebooks into the trash (trashed 1) or out of it (0).
http::Reply setTrashed(Database& db, const QString& userId, const QString& noteId, bool trashed)
{
    if (!noteStateOn(db, userId, noteId))
        return noSuchNotebook();
    QSqlQuery q;
    if (!db.run(q, QStringLiteral("UPDATE notes SET trashed = ? WHERE user_id = ? AND note_id = ?"),
            { trashed ? 1 : 0, userId, noteId }))
        return http::error(Status::InternalServerError,
            trashed ? QStringLiteral("Couldn’t move the notebook right now.")
                    : QStringLiteral("Couldn’t restore the notebook right now."));
    return http::reply(QJsonObject { { QStringLiteral("ok"), true } });
}

void routeTrashNotebook(QHttpServer& server, ServiceContext& ctx)
{
    routeNotebookChange(server, ctx, QStringLiteral("/api/notes"), Method::Delete,
        [](const Caller& caller, const QJsonObject& body) -> ServiceContext::OffThreadRead {
            return [userId = caller.userId, noteId = body.value(QStringLiteral("noteId")).toString()](
                       Database& db) { return setTrashed(db, userId, noteId, true); };
        });
}

void routeTrashList(QHttpServer& server, ServiceContext& ctx)
{
    routeNotebookRead(
        server, ctx, QStringLiteral("/api/notes/trash"), [](const Caller& caller, const QHttpServerRequest&) {
            return [userId = caller.userId](Database& db) -> http::Reply {
                QJsonArray notes;
                QSqlQuery q;
                db.run(q,
                    QStringLiteral("SELECT %1 FROM notes WHERE user_id = ? AND trashed = 1 ORDER BY updated_ms DESC")
                        .arg(QLatin1String(summaryColumns)),
                    { userId });
                NotebookWithoutPages reader;
                while (q.next())
                    notes.append(wire(readNoteSummary(db, q, reader), false));
                return http::reply(QJsonObject { { QStringLiteral("notes"), notes } });
            };
        });
}

void routeRestoreNotebook(QHttpServer& server, ServiceContext& ctx)
{
    routeNotebookChange(server, ctx, QStringLiteral("/api/notes/trash"), Method::Post,
        [](const Caller& caller, const QJsonObject& body) -> ServiceContext::OffThreadRead {
            if (body.value(QStringLiteral("action")).toString() != u"restore")
                return [](Database&) -> http::Reply {
                    return http::error(Status::BadRequest, QStringLiteral("“action” must be “restore”."));
                };
            return [userId = caller.userId, noteId = body.value(QStringLiteral("noteId")).toString()](
                       Database& db) { return setTrashed(db, userId, noteId, false); };
        });
}

// Tagged by its content: a device naming the copy it read last gets a 304 without a body.
void routeReadLibrary(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/notes/library"), Method::Get,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            const QJsonObject held = register_(ctx, caller.userId);
            const QByteArray tag = EntityTag()
                                       .add(caller.userId)
                                       .add(QByteArrayView("library"))
                                       .add(QByteArrayView(QJsonDocument(held).toJson(QJsonDocument::Compact)))
                                       .result();
            return EntityTag::reply(request, tag, held);
        });
}

// Writes one edit of the register at the next version, with its id so that it is not applied twice.
bool writeLibraryEdit(ServiceContext& ctx, const QString& userId, const QString& editId, const QString& path,
    const QJsonValue& value, qint64 version)
{
    const QByteArray valueText = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    ctx.db().begin();
    QSqlQuery q;
    const bool ok = ctx.db().run(q,
                        QStringLiteral("INSERT INTO library_fields (user_id, path, value, version) VALUES (?, ?, ?, ?) "
                                       "ON CONFLICT(user_id, path) DO UPDATE SET value = excluded.value, version = "
                                       "excluded.version"),
                        { userId, path, QString::fromUtf8(valueText), version })
        && ctx.db().run(
            q, QStringLiteral("INSERT INTO library_edits (user_id, edit_id) VALUES (?, ?)"), { userId, editId });
    if (!ok || !ctx.db().commit()) {
        ctx.db().rollback();
        return false;
    }
    return true;
}

// One path per edit, against the version the device last read; an edit id seen before is not
// applied twice.
void routeEditLibrary(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/notes/library"), Method::Patch,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<QString> editId = http::text(body, QStringLiteral("id"), problem, 100);
            const std::optional<QString> path = http::text(body, QStringLiteral("path"), problem, 200);
            const std::optional<qint64> base = http::wholeNumber(
                body, QStringLiteral("baseVersion"), problem, 0, std::numeric_limits<qint32>::max());
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            if (!editId || editId->isEmpty() || !path)
                return http::error(Status::BadRequest, QStringLiteral("An edit needs an “id” and a “path”."));
            const QJsonValue value = body.value(QStringLiteral("value"));
            if (const QString bad = badLibraryValue(*path, value); !bad.isEmpty())
                return http::error(Status::BadRequest, bad);
            if (ctx.db()
                    .scalar(QStringLiteral("SELECT 1 FROM library_edits WHERE user_id = ? AND edit_id = ?"),
                        { caller.userId, *editId })
                    .isValid())
                return http::reply(register_(ctx, caller.userId));
            const qint64 current
                = ctx.db()
                      .scalar(QStringLiteral("SELECT version FROM library_fields WHERE user_id = ? AND path = ?"),
                          { caller.userId, *path })
                      .toLongLong();
            if (base.value_or(0) != current) {
                QJsonObject refusal = register_(ctx, caller.userId);
                refusal.insert(QStringLiteral("error"), QStringLiteral("The library changed on another device."));
                refusal.insert(QStringLiteral("code"), QStringLiteral("VERSION_CONFLICT"));
                return http::reply(refusal, Status::Conflict);
            }
            if (!writeLibraryEdit(ctx, caller.userId, *editId, *path, value, current + 1))
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t save the library right now."));
            return http::reply(register_(ctx, caller.userId));
        });
}

} // namespace

// Every notebook of the account, whole with its pages (those in the trash marked), for the export:
// the items of a JSON array, written out one notebook at a time so that only one is held. Each
// document goes out as stored, checked by one strict pass that builds nothing but its title, so a
// notebook of millions of small values holds no more than its text; one that is not an object
// goes out empty, as a parsed copy would.
bool writeNotebooksForExport(Database& db, const QString& userId, QIODevice& out)
{
    struct Row {
        StoredNote note;
        qint64 seq = 0;
    };
    std::vector<Row> rows; // without their documents: a few hundred bytes each
    // One read transaction: each notebook's document is read as its row was, though saves go on.
    if (!db.begin())
        return false;
    const auto ended = qScopeGuard([&db] { db.commit(); });
    QSqlQuery q;
    if (!db.run(q,
            QStringLiteral("SELECT note_id, revision, updated_at, trashed, seq FROM notes WHERE user_id = ? "
                           "ORDER BY updated_ms DESC, seq DESC"),
            { userId }))
        return false;
    while (q.next())
        rows.push_back({ StoredNote { userId, q.value(0).toString(), {}, q.value(1).toLongLong(), q.value(2).toString(),
                             q.value(3).toBool() },
            q.value(4).toLongLong() });
    q.finish();
    bool first = true;
    for (Row& row : rows) {
        const QByteArray stored = storedDocument(db, row.seq);
        const QByteArrayView document = withoutByteOrderMark(stored);
        const std::optional<QString> title = notebookTitle(document);
        row.note.document.insert(QStringLiteral("title"), title.value_or(QString()));
        const QByteArray rest = QJsonDocument(wire(row.note, false)).toJson(QJsonDocument::Compact);
        // "document" sorts before every other key of the entry, so it leads, as in a parsed
        // object's text.
        if (out.write(first ? "{\"document\":" : ",{\"document\":") < 0
            || (title ? out.write(document.data(), document.size()) : out.write("{}")) < 0 || out.write(",") < 0
            || out.write(rest.constData() + 1, rest.size() - 1) < 0)
            return false;
        first = false;
    }
    return true;
}

// The folder tree and each notebook's folder as the library register holds them, for the export.
QJsonObject libraryForExport(ServiceContext& ctx, const QString& userId)
{
    return register_(ctx, userId).value(QStringLiteral("library")).toObject();
}

void installNotesRoutes(QHttpServer& server, ServiceContext& ctx)
{
    createTables(ctx);
    routeSaveNotebook(server, ctx);
    routeSaveSharedNotebook(server, ctx);
    routeReadNotebooks(server, ctx);
    routeReadSharedNotebooks(server, ctx);
    routeShare(server, ctx);
    routeTrashNotebook(server, ctx);
    routeTrashList(server, ctx);
    routeRestoreNotebook(server, ctx);
    routeReadLibrary(server, ctx);
    routeEditLibrary(server, ctx);
}

qint64 largestRequestBody(QByteArrayView method, QByteArrayView target)
{
    const qsizetype query = target.indexOf('?');
    const QByteArrayView path = query < 0 ? target : target.first(query);
    if (method == "PUT" && (path == "/api/notes" || path == "/api/notes/shared"))
        return maxNotebookBytes;
    // Every other route reads at most http::maxBodyBytes; a few times that still hears the
    // route's own refusal, which says what was wrong.
    return 4 * http::maxBodyBytes;
}

} // namespace kavori::service
