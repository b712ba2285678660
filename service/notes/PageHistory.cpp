/*
 * Keeps a history of notebook pages as rows of one SQLite table. pageRecords turns a document's
 * JSON into records without touching the database, and keepPageVersions compares each record's
 * hash with the newest stored row for that page, inserts a row when they differ and trims the page
 * to its limit. The hash covers the whole page, picture bytes included, while the stored text
 * leaves those bytes out, so a changed picture still makes a version. Age is decided by the
 * autoincrementing seq, not by saved_at or revision. createPageHistoryTables has to run before
 * versions are written or read.
 */
#include "PageHistory.h"

#include "service/host/ServiceContext.h"
#include "service/http/Http.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

namespace kavori::service {

namespace {

QString count(qsizetype n, const QString& one, const QString& many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

qsizetype wordsIn(const QString& text)
{
    // Runs of whitespace count as one gap and empty parts are dropped, so " two  words " gives 2
    // and blank text gives 0.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.split(space, Qt::SkipEmptyParts).size();
}

// The page as kept: its background picture's bytes are left out, since a version is a record of
// what was written, and a picture can be megabytes on every save.
QJsonObject withoutPicture(QJsonObject page)
{
    QJsonObject image = page.value(QStringLiteral("image")).toObject();
    if (image.contains(QStringLiteral("data"))) {
        // The image object is a copy, so the shortened one has to be put back into the page. Its
        // other fields are kept.
        image.remove(QStringLiteral("data"));
        page.insert(QStringLiteral("image"), image);
    }
    return page;
}

// A blank name becomes "Collaborator", so a byline never ends in nothing.
QString nameOf(ServiceContext& ctx, const QString& userId)
{
    const QString name = ctx.db().scalar(QStringLiteral("SELECT name FROM users WHERE id = ?"), { userId }).toString();
    return name.trimmed().isEmpty() ? QStringLiteral("Collaborator") : name.trimmed();
}

} // namespace

void createPageHistoryTables(ServiceContext& ctx)
{
    QSqlQuery q;
    ctx.db().run(q,
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS note_page_versions (seq INTEGER PRIMARY KEY AUTOINCREMENT,"
            " id TEXT NOT NULL UNIQUE, owner_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
            " note_id TEXT NOT NULL, page_id TEXT NOT NULL, revision INTEGER NOT NULL, saved_at TEXT NOT NULL,"
            " saved_by TEXT NOT NULL, summary TEXT NOT NULL, content_hash TEXT NOT NULL, page TEXT NOT NULL)"));
    // Ending the index in seq lets both the newest-row lookup and the newest-first listing read
    // one page's rows already in order.
    ctx.db().run(q,
        QStringLiteral("CREATE INDEX IF NOT EXISTS note_page_versions_by_page"
                       " ON note_page_versions(owner_id, note_id, page_id, seq)"));
}

// A page with no "id" text is known by its position alone: index 0 gives "p1". The index must
// therefore be the one in the document's full array.
QString storedPageId(const QJsonObject& page, qsizetype index)
{
    const QString id = page.value(QStringLiteral("id")).toString();
    return id.isEmpty() ? QStringLiteral("p%1").arg(index + 1) : id;
}

QString pageSummary(const QJsonObject& page)
{
    QStringList parts;
    const qsizetype strokes = page.value(QStringLiteral("strokes")).toArray().size();
    if (strokes > 0)
        parts << count(strokes, QStringLiteral("stroke"), QStringLiteral("strokes"));
    const QJsonArray boxes = page.value(QStringLiteral("texts")).toArray();
    if (!boxes.isEmpty())
        parts << count(boxes.size(), QStringLiteral("text box"), QStringLiteral("text boxes"));
    const qsizetype tables = page.value(QStringLiteral("tables")).toArray().size();
    if (tables > 0)
        parts << count(tables, QStringLiteral("table"), QStringLiteral("tables"));
    // Words are summed over the page's own text and its boxes. Three strokes, the text "Monday"
    // and one box saying "buy milk" give "3 strokes · 1 text box · 3 words".
    qsizetype words = wordsIn(page.value(QStringLiteral("text")).toString());
    for (const QJsonValue& box : boxes)
        words += wordsIn(box.toObject().value(QStringLiteral("text")).toString());
    if (words > 0)
        parts << count(words, QStringLiteral("word"), QStringLiteral("words"));
    if (page.value(QStringLiteral("image")).isObject())
        parts << QStringLiteral("picture");
    return parts.isEmpty() ? QStringLiteral("Empty page") : parts.join(QStringLiteral(" · "));
}

QList<PageRecord> pageRecords(const QJsonObject& document)
{
    QList<PageRecord> records;
    const QJsonArray pages = document.value(QStringLiteral("pages")).toArray();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Entries that aren't objects are skipped but still use up a position: in [page, null,
        // page] the last one gets index 2, hence "p3" if it has no id.
        if (!pages.at(i).isObject())
            continue;
        records.append(pageRecord(pages.at(i).toObject(), i));
    }
    return records;
}

PageRecord pageRecord(const QJsonObject& page, qsizetype index)
{
    // QJsonObject keeps its keys sorted, so the order in which a client wrote them doesn't alter
    // the hash. The values here must follow the field order of PageRecord.
    return { storedPageId(page, index), http::digest(QJsonDocument(page).toJson(QJsonDocument::Compact)),
        pageSummary(page), QString::fromUtf8(QJsonDocument(withoutPicture(page)).toJson(QJsonDocument::Compact)) };
}

// Starts with its own separator, so keepPageVersions can append it straight to the summary. The
// name is frozen there as it was at the save, whereas pageVersions looks up the current one.
QString pageByline(ServiceContext& ctx, const QString& ownerId, const QString& savedBy)
{
    return savedBy == ownerId ? QString() : QStringLiteral(" — saved by ") + nameOf(ctx, savedBy);
}

void keepPageVersions(QSqlDatabase& db, const QString& ownerId, const QString& noteId, qint64 revision,
    const QList<PageRecord>& pages, const QString& savedBy, const QString& savedAt, const QString& byline)
{
    for (const PageRecord& page : pages) {
        QSqlQuery q;
        // Only the newest version is compared, so content going A, B, A gives three rows. With no
        // earlier row, the page falls through to the insert.
        if (Database::runOn(db, q,
                QStringLiteral(
                    "SELECT content_hash FROM note_page_versions WHERE owner_id = ? AND note_id = ? AND page_id = ?"
                    " ORDER BY seq DESC LIMIT 1"),
                { ownerId, noteId, page.pageId })
            && q.next() && q.value(0).toString() == page.contentHash)
            continue; // unchanged by this save
        Database::runOn(db, q,
            QStringLiteral("INSERT INTO note_page_versions (id, owner_id, note_id, page_id, revision, saved_at,"
                           " saved_by, summary, content_hash, page) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { http::newObjectId(), ownerId, noteId, page.pageId, revision, savedAt, savedBy, page.summary + byline,
                page.contentHash, page.keptText });
        // Runs after the insert, so the new row counts towards the limit: with 51 rows the one
        // with the lowest seq goes. The page's three keys are bound twice, once for the delete and
        // once for the subquery, which would otherwise rank rows of other pages too.
        Database::runOn(db, q,
            QStringLiteral("DELETE FROM note_page_versions WHERE owner_id = ? AND note_id = ? AND page_id = ?"
                           " AND seq NOT IN (SELECT seq FROM note_page_versions WHERE owner_id = ? AND note_id = ?"
                           " AND page_id = ? ORDER BY seq DESC LIMIT ?)"),
            { ownerId, noteId, page.pageId, ownerId, noteId, page.pageId, pageVersionsKept });
    }
}

QJsonArray pageVersions(ServiceContext& ctx, const QString& ownerId, const QString& noteId, const QString& pageId)
{
    QJsonArray versions;
    QSqlQuery q;
    // Leaves out the page text, so the list stays small. The LEFT JOIN keeps versions whose saver
    // has no users row any more; those are sent without "by".
    ctx.db().run(q,
        QStringLiteral("SELECT v.id, v.saved_at, v.summary, v.revision, u.name FROM note_page_versions v"
                       " LEFT JOIN users u ON u.id = v.saved_by"
                       " WHERE v.owner_id = ? AND v.note_id = ? AND v.page_id = ? ORDER BY v.seq DESC"),
        { ownerId, noteId, pageId });
    while (q.next()) {
        QJsonObject v { { QStringLiteral("id"), q.value(0).toString() },
            { QStringLiteral("savedAt"), q.value(1).toString() }, { QStringLiteral("summary"), q.value(2).toString() },
            { QStringLiteral("revision"), q.value(3).toLongLong() } };
        if (const QString by = q.value(4).toString().trimmed(); !by.isEmpty())
            v.insert(QStringLiteral("by"), by);
        versions.append(v);
    }
    return versions;
}

} // namespace kavori::service
