// The notebook endpoints beside the notebook sync: the saved versions of a page, the reading
// place of each notebook, revoking share links, and the read-only page a share link opens in a
// browser. Every read is checked per account: a notebook of another account is reachable only
// through a share given to the caller, or, for the web page, through a live link.
#include "PageHistory.h"
#include "SharedNotebookPage.h"
#include "service/host/Routes.h"
#include "service/host/ServiceContext.h"
#include "service/host/SignedInRoute.h"
#include "service/http/Http.h"

#include <QCache>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QUrlQuery>
#include <memory>
#include <vector>

namespace kavori::service {

namespace {

using Status = QHttpServerResponse::StatusCode;
using Method = QHttpServerRequest::Method;

// The largest page index kept as a reading place, and how many places one account keeps.
constexpr qint64 maxPlacePage = 1999;
// Applied by the trim in routeSavePlace after each save, per account and not per notebook.
constexpr int placesKept = 5000;
// Reading places also name documents of the library, so any id the client uses is taken.
constexpr qsizetype maxPlaceIdLength = 200;

// Share link pages made, by link and revision, and the readers waiting for one being made.
struct RenderedSharePages {
    // One reader held back until the page is made. QHttpServerResponder can be moved but not
    // copied, so the shared_ptr makes this struct copyable and lets the finishing loop, which sees
    // it as const, still move the responder out. The QPointer turns null once the socket is
    // destroyed, which tells the loop that the reader has left.
    struct Waiting {
        QPointer<QTcpSocket> connection;
        std::shared_ptr<QHttpServerResponder> responder;
    };
    // The limit is 33,554,432 and works on bytes only because each insert passes the page's size
    // as its cost. When full, the least recently used pages are dropped first.
    QCache<QByteArray, QByteArray> rendered { 32 * 1024 * 1024 }; // by size in bytes
    // Uses the same keys as the cache. An entry here means a page is being made for that key; it
    // lasts until the finishing callback takes it out.
    QHash<QByteArray, std::vector<Waiting>> waiting;
};

// Serves both a notebook that doesn't exist and one the caller may not see, so the reply doesn't
// reveal which of the two it was.
QHttpServerResponse noSuchNotebook()
{
    return http::error(Status::NotFound, QStringLiteral("That notebook isn’t there any more."));
}

// A trashed notebook counts as missing here, unlike in ownsNotebook.
bool notebookExists(ServiceContext& ctx, const QString& ownerId, const QString& noteId)
{
    return ctx.db()
        .scalar(QStringLiteral("SELECT 1 FROM notes WHERE user_id = ? AND note_id = ? AND trashed = 0"),
            { ownerId, noteId })
        .isValid();
}

// Whether userId may read ownerId's notebook: their own, or shared with them in any role.
bool mayRead(ServiceContext& ctx, const QString& ownerId, const QString& noteId, const QString& userId)
{
    // Checked before ownership and shares, so a notebook in the trash can't be read by its owner
    // either, and a share row left behind for it gives no access.
    if (!notebookExists(ctx, ownerId, noteId))
        return false;
    return ownerId == userId
        || ctx.db()
               .scalar(QStringLiteral("SELECT 1 FROM note_shares WHERE owner_id = ? AND note_id = ? AND user_id = ?"),
                   { ownerId, noteId, userId })
               .isValid();
}

// Leaves out the trashed test on purpose of its one use, the list of shares: the owner can still
// see the collaborators of a notebook in the trash.
bool ownsNotebook(ServiceContext& ctx, const QString& ownerId, const QString& noteId)
{
    return ctx.db()
        .scalar(QStringLiteral("SELECT 1 FROM notes WHERE user_id = ? AND note_id = ?"), { ownerId, noteId })
        .isValid();
}

QJsonArray placesOf(ServiceContext& ctx, const QString& userId)
{
    QJsonArray places;
    QSqlQuery q;
    // Oldest place first; note_id settles equal times so that the order stays the same between
    // calls.
    ctx.db().run(q,
        QStringLiteral(
            "SELECT note_id, page, at_ms FROM note_reading_places WHERE user_id = ? ORDER BY at_ms, note_id"),
        { userId });
    while (q.next())
        places.append(QJsonObject { { QStringLiteral("noteId"), q.value(0).toString() },
            { QStringLiteral("page"), q.value(1).toLongLong() }, { QStringLiteral("at"), q.value(2).toLongLong() } });
    return places;
}

} // namespace

namespace {

// ?id=<notebook>&page=<page id>[&owner=<owner id>]: the owner defaults to the caller.
void routePageHistory(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/notes/history"), Method::Get,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            const QUrlQuery query = request.query();
            // FullyDecoded resolves every percent escape, so "a%2Fb" is looked up as "a/b"; the
            // default decoding may leave some escapes in place and the id would then match no row.
            const QString noteId = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
            const QString pageId = query.queryItemValue(QStringLiteral("page"), QUrl::FullyDecoded);
            QString owner = query.queryItemValue(QStringLiteral("owner"), QUrl::FullyDecoded);
            // An absent and an empty owner both come back as an empty string, so both mean the
            // caller.
            if (owner.isEmpty())
                owner = caller.userId;
            if (noteId.isEmpty() || pageId.isEmpty())
                return http::error(
                    Status::BadRequest, QStringLiteral("Name the notebook (“id”) and the page (“page”)."));
            // The owner comes from the request and proves nothing by itself. mayRead ties it to
            // the signed-in caller, so this has to stay ahead of pageVersions, which is given only
            // the owner and not the caller.
            if (!mayRead(ctx, owner, noteId, caller.userId))
                return noSuchNotebook();
            return http::reply(
                QJsonObject { { QStringLiteral("versions"), pageVersions(ctx, owner, noteId, pageId) } });
        });
}

void routeReadPlaces(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/notes/places"), Method::Get, [&ctx](const Caller& caller) {
        return http::reply(QJsonObject { { QStringLiteral("places"), placesOf(ctx, caller.userId) } });
    });
}

// A place older than the one kept (by its "at") is ignored, so a slow device never moves the
// reader back.
void routeSavePlace(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/notes/places"), Method::Put,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            // The three reads share this one string, so a single test after them covers a bad
            // value in any of them.
            QString problem;
            const std::optional<QString> noteId = http::text(body, QStringLiteral("noteId"), problem, maxPlaceIdLength);
            const std::optional<qint64> page
                = http::wholeNumber(body, QStringLiteral("page"), problem, 0, maxPlacePage);
            const std::optional<qint64> at
                = http::wholeNumber(body, QStringLiteral("at"), problem, 0, std::numeric_limits<qint64>::max() / 2);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            // Reached when no read reported a problem but a required value is still missing.
            // Trimming serves only this test: the id is stored exactly as sent. A missing "at" is
            // allowed.
            if (!noteId || noteId->trimmed().isEmpty() || !page)
                return http::error(
                    Status::BadRequest, QStringLiteral("A reading place needs a “noteId” and a “page”."));
            const qint64 atMs = at.value_or(ctx.now().toMSecsSinceEpoch());
            QSqlQuery q;
            // The first save inserts; later ones hit the (user_id, note_id) key and update only if
            // they are not older. With 2000 kept, a save at 1500 changes nothing and one at 2000
            // replaces the page. An ignored save is not an error, so the client still gets ok.
            if (!ctx.db().run(q,
                    QStringLiteral("INSERT INTO note_reading_places (user_id, note_id, page, at_ms) VALUES (?, ?, ?, ?)"
                                   " ON CONFLICT(user_id, note_id) DO UPDATE SET page = excluded.page,"
                                   " at_ms = excluded.at_ms WHERE excluded.at_ms >= note_reading_places.at_ms"),
                    { caller.userId, *noteId, *page, atMs }))
                return http::error(
                    Status::InternalServerError, QStringLiteral("Couldn’t save the reading place right now."));
            // Keeps the newest places by at_ms: with 5001 rows the oldest one goes. The place just
            // saved can be the one removed if its "at" is older than all the others. The reply
            // doesn't depend on this step, and rows left over are picked up by the next save.
            ctx.db().run(q,
                QStringLiteral("DELETE FROM note_reading_places WHERE user_id = ? AND note_id NOT IN (SELECT note_id"
                               " FROM note_reading_places WHERE user_id = ? ORDER BY at_ms DESC LIMIT ?)"),
                { caller.userId, caller.userId, placesKept });
            return http::reply(QJsonObject { { QStringLiteral("ok"), true } });
        });
}

// The owner's view of who shares a notebook: ?noteId=<notebook>.
void routeListShares(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/notes/share"), Method::Get,
        [&ctx](const Caller& caller, const QHttpServerRequest& request) {
            const QString noteId = request.query().queryItemValue(QStringLiteral("noteId"), QUrl::FullyDecoded);
            // Ownership is looked up under the caller's own id, so a collaborator asking about a
            // notebook shared with them gets the same reply as for an unknown one.
            if (noteId.isEmpty() || !ownsNotebook(ctx, caller.userId, noteId))
                return noSuchNotebook();
            QJsonArray collaborators;
            QSqlQuery q;
            // The inner join leaves out shares whose user has no row in users. The user id as
            // second sort key keeps people of the same name in a steady order.
            ctx.db().run(q,
                QStringLiteral("SELECT s.user_id, u.name, s.role FROM note_shares s JOIN users u ON u.id = s.user_id"
                               " WHERE s.owner_id = ? AND s.note_id = ? ORDER BY u.name, s.user_id"),
                { caller.userId, noteId });
            while (q.next()) {
                QJsonObject person { { QStringLiteral("userId"), q.value(0).toString() },
                    { QStringLiteral("role"), q.value(2).toString() } };
                // A user without a name is sent as JSON null, not as an empty string, so the
                // client can tell the two apart.
                person.insert(QStringLiteral("name"), q.value(1).isNull() ? QJsonValue() : q.value(1).toString());
                collaborators.append(person);
            }
            return http::reply(QJsonObject { { QStringLiteral("collaborators"), collaborators } });
        });
}

// The owner takes back one link ({"token"}), every link of a notebook ({"noteId"}) or one
// collaborator ({"noteId", "userId"}). Taking a link back also takes back the access it gave.
void routeRevokeShares(QHttpServer& server, ServiceContext& ctx)
{
    routeSignedIn(server, ctx, QStringLiteral("/api/notes/share"), Method::Delete,
        [&ctx](const Caller& caller, const QJsonObject& body) {
            QString problem;
            const std::optional<QString> token = http::text(body, QStringLiteral("token"), problem, 200);
            const std::optional<QString> noteId = http::text(body, QStringLiteral("noteId"), problem, 64);
            const std::optional<QString> userId = http::text(body, QStringLiteral("userId"), problem, 64);
            if (!problem.isEmpty())
                return http::error(Status::BadRequest, problem);
            Database& db = ctx.db();
            // From here on every way out has to commit or roll back. The transaction keeps links,
            // shares and grants in step: either all the deletes of a request take effect or none
            // do.
            if (!db.begin())
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t remove the link right now."));
            QSqlQuery q;
            bool ran = false;
            int removed = 0;
            // The token is tried first, so a body holding both "token" and "noteId" takes back
            // just that link. Each delete below also matches the caller as owner, so another
            // account's rows are never touched.
            if (token && !token->trimmed().isEmpty()) {
                // Links are stored under the digest of their token, so the token has to be
                // digested the same way as in routeSharedPage to find the row.
                const QString hash = http::digest(token->trimmed().toUtf8());
                ran = db.run(q, QStringLiteral("DELETE FROM note_share_links WHERE token_hash = ? AND owner_id = ?"),
                    { hash, caller.userId });
                // Read at once, because the next statement reuses q and replaces its row count.
                removed = ran ? q.numRowsAffected() : 0;
                // The shares go before the grants: the subquery finds the people who came in
                // through this link by its grant rows, and with those already deleted it would
                // match nobody. Shares without a grant from this link stay.
                ran = ran
                    && db.run(q,
                        QStringLiteral("DELETE FROM note_shares WHERE EXISTS (SELECT 1 FROM note_share_grants g WHERE"
                                       " g.token_hash = ? AND g.owner_id = ? AND g.owner_id = note_shares.owner_id AND"
                                       " g.note_id = note_shares.note_id AND g.user_id = note_shares.user_id)"),
                        { hash, caller.userId })
                    && db.run(q, QStringLiteral("DELETE FROM note_share_grants WHERE token_hash = ? AND owner_id = ?"),
                        { hash, caller.userId });
            } else if (noteId && !noteId->isEmpty() && userId && !userId->isEmpty()) {
                // Removes one person's share together with the grants recorded for them on this
                // notebook. The link rows are left as they are.
                ran = db.run(q,
                    QStringLiteral("DELETE FROM note_shares WHERE owner_id = ? AND note_id = ? AND user_id = ?"),
                    { caller.userId, *noteId, *userId });
                removed = ran ? q.numRowsAffected() : 0;
                ran = ran
                    && db.run(q,
                        QStringLiteral(
                            "DELETE FROM note_share_grants WHERE owner_id = ? AND note_id = ? AND user_id = ?"),
                        { caller.userId, *noteId, *userId });
            } else if (noteId && !noteId->isEmpty()) {
                ran = db.run(q, QStringLiteral("DELETE FROM note_share_links WHERE owner_id = ? AND note_id = ?"),
                    { caller.userId, *noteId });
                removed = ran ? q.numRowsAffected() : 0;
                ran = ran
                    && db.run(q, QStringLiteral("DELETE FROM note_shares WHERE owner_id = ? AND note_id = ?"),
                        { caller.userId, *noteId })
                    && db.run(q, QStringLiteral("DELETE FROM note_share_grants WHERE owner_id = ? AND note_id = ?"),
                        { caller.userId, *noteId });
                removed += ran ? q.numRowsAffected() : 0;
            } else {
                // The transaction is already open at this point, so even a request that names
                // nothing must close it.
                db.rollback();
                return http::error(
                    Status::BadRequest, QStringLiteral("Name the link (“token”) or the notebook (“noteId”)."));
            }
            // If a statement failed, commit isn't tried; if commit itself fails, the rollback
            // likewise drops the partial work.
            if (!ran || !db.commit()) {
                db.rollback();
                return http::error(Status::InternalServerError, QStringLiteral("Couldn’t remove the link right now."));
            }
            if (removed <= 0)
                return http::error(Status::NotFound, QStringLiteral("That share link doesn’t work any more."));
            return http::reply(QJsonObject { { QStringLiteral("ok"), true } });
        });
}

// What a share link opens in a browser: no sign-in, the notebook's texts only. Anyone holding
// a link may ask, so the page is made off the serving thread, one at a time, once per link
// and revision, and kept for the next reader.
void routeSharedPage(QHttpServer& server, ServiceContext& ctx)
{
    // Owned jointly by the route handler and the callbacks of running jobs, so it outlives
    // whichever ends first. Nothing locks it, so the handler and the finishing callback must run
    // on the same thread.
    auto pages = std::make_shared<RenderedSharePages>();
    server.route(QStringLiteral("/invite/<arg>"), Method::Get,
        [&ctx, pages](const QString& token, QHttpServerResponder&& responder) {
            const QByteArray raw = QByteArray::fromPercentEncoding(token.toUtf8());
            // Empty or overlong tokens are turned away before any digest or query, with the same
            // reply as an unknown link.
            if (raw.isEmpty() || raw.size() > 200)
                return missingShareReply().write(std::move(responder));
            QSqlQuery q;
            // Runs on every request, before the cache is looked at, so a link that was revoked or
            // has expired, or a notebook put in the trash, is refused even while its page is still
            // cached. A NULL expiry never ends; otherwise the time must lie ahead, so a link with
            // expires_ms 1000 is already dead at 1000.
            if (!ctx.db().run(q,
                    QStringLiteral("SELECT n.user_id, n.note_id, n.revision FROM note_share_links l JOIN notes n"
                                   " ON n.user_id = l.owner_id AND n.note_id = l.note_id WHERE l.token_hash = ?"
                                   " AND n.trashed = 0 AND (l.expires_ms IS NULL OR l.expires_ms > ?)"),
                    { http::digest(raw), ctx.now().toMSecsSinceEpoch() })
                || !q.next())
                return missingShareReply().write(std::move(responder));
            const QString owner = q.value(0).toString();
            const QString noteId = q.value(1).toString();
            const qint64 revision = q.value(2).toLongLong();
            // The revision is part of the key, so an edit needs no clearing of the cache: after
            // revision 7 becomes 8, the key ending in ":8" misses and a new page is made, while
            // the old one ages out.
            const QByteArray key = http::digest(raw).toLatin1() + ':' + QByteArray::number(revision);
            // The cache owns this page and may delete it at a later insert, so the pointer is used
            // right away and not kept.
            if (const QByteArray* html = pages->rendered.object(key))
                return sharedNotebookReply(*html).write(std::move(responder));
            // Creates an empty list for a new key. The first reader brings it to 1 and starts the
            // job; a second one makes it 2 and only waits.
            std::vector<RenderedSharePages::Waiting>& waiting = pages->waiting[key];
            // Values in braces are evaluated left to right, so the socket is read before the
            // responder is moved away. Swapping the two would ask a moved-from responder.
            waiting.push_back({ responder.socket(), std::make_shared<QHttpServerResponder>(std::move(responder)) });
            if (waiting.size() > 1)
                return; // the page is on its way already
            // A Qt database connection may be used only in the thread that created it, so the job
            // gets the file's path and opens its own.
            const QString path = ctx.db().connection().databaseName();
            // The job captures copies, since the request and its locals are gone by the time it
            // runs.
            ctx.anonymousWork().run(
                [path, owner, noteId, revision,
                    token = QString::fromLatin1(raw)]() -> std::shared_ptr<const QByteArray> {
                    // Declared before the query so that it is destroyed after it; a query must not
                    // outlive its connection.
                    Database db;
                    QSqlQuery doc;
                    // Asks for the same revision again, so a newer text is never stored under the
                    // older key. If the notebook has changed or been trashed since the request, no
                    // row matches and the result is null.
                    if (!db.openExisting(path, nullptr)
                        || !db.run(doc,
                            QStringLiteral("SELECT doc FROM notes WHERE user_id = ? AND note_id = ? AND revision = ?"
                                           " AND trashed = 0"),
                            { owner, noteId, revision })
                        || !doc.next())
                        return nullptr;
                    return std::make_shared<const QByteArray>(
                        sharedNotebookHtml(QJsonDocument::fromJson(doc.value(0).toByteArray()).object(), token));
                },
                [pages, key](std::shared_ptr<const QByteArray> html) {
                    // Takes the whole list out before replying, so the key is free again. After a
                    // failed job nothing is cached, and the next reader starts a new one.
                    const std::vector<RenderedSharePages::Waiting> waiting = pages->waiting.take(key);
                    // The cache takes ownership of its own copy and deletes it at once if it is
                    // larger than the whole limit. The replies below therefore use html and not
                    // the cached page.
                    if (html)
                        pages->rendered.insert(key, new QByteArray(*html), int(html->size()));
                    for (const RenderedSharePages::Waiting& w : waiting) {
                        // Readers whose socket is gone are skipped. The others each get their own
                        // reply, which is the missing-link one if the page couldn't be made.
                        if (w.connection)
                            (html ? sharedNotebookReply(*html) : missingShareReply()).write(std::move(*w.responder));
                    }
                });
        });
}

} // namespace

// Call once at start, before requests are served. The handlers keep a reference to ctx, so it has
// to outlive the server's routes.
void installNotesShareRoutes(QHttpServer& server, ServiceContext& ctx)
{
    createPageHistoryTables(ctx);
    {
        QSqlQuery q;
        // The primary key is what the ON CONFLICT clause in routeSavePlace relies on. note_id has
        // no reference to notes, because a place may also name a library document. An existing
        // table is left as it is, so a changed column here would not reach it.
        ctx.db().run(q,
            QStringLiteral("CREATE TABLE IF NOT EXISTS note_reading_places (user_id TEXT NOT NULL REFERENCES users(id)"
                           " ON DELETE CASCADE, note_id TEXT NOT NULL, page INTEGER NOT NULL, at_ms INTEGER NOT NULL,"
                           " PRIMARY KEY (user_id, note_id))"));
    }
    routePageHistory(server, ctx);
    routeReadPlaces(server, ctx);
    routeSavePlace(server, ctx);
    routeListShares(server, ctx);
    routeRevokeShares(server, ctx);
    routeSharedPage(server, ctx);
}

} // namespace kavori::service
