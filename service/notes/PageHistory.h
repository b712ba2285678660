#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The saved versions of each notebook page: every notebook save adds a version of each page whose
// content changed since that page's last version, and the oldest beyond the limit are dropped.
namespace kavori::service {

class ServiceContext;

// Versions kept of one page.
constexpr int pageVersionsKept = 50;

void createPageHistoryTables(ServiceContext& ctx);

// One page of a notebook document as its history would keep it: worked out from the document
// alone, so that a large notebook's pages are read off the serving thread.
struct PageRecord {
    QString pageId;
    QString contentHash;
    QString summary;
    QString keptText; // the page without its picture's bytes
};
QList<PageRecord> pageRecords(const QJsonObject& document);
// The record of one page, at `index` among the document's pages.
PageRecord pageRecord(const QJsonObject& page, qsizetype index);

// The byline of a version saved by savedBy into ownerId's notebook: empty for the owner.
QString pageByline(ServiceContext& ctx, const QString& ownerId, const QString& savedBy);

// Records the pages of a notebook document just saved into ownerId's notebook by savedBy (the
// owner or an account the notebook is shared with for writing), on the connection db: in the
// transaction that saves the document, on whichever thread that runs.
void keepPageVersions(QSqlDatabase& db, const QString& ownerId, const QString& noteId, qint64 revision,
    const QList<PageRecord>& pages, const QString& savedBy, const QString& savedAt, const QString& byline);

// The versions of one page, newest first, as the history endpoint sends them.
QJsonArray pageVersions(ServiceContext& ctx, const QString& ownerId, const QString& noteId, const QString& pageId);

// A page's id in a stored document: its "id" text, else "p" and its 1-based position.
QString storedPageId(const QJsonObject& page, qsizetype index);

// What a page holds, in one line: "3 strokes · 1 text box · 12 words", or "Empty page".
QString pageSummary(const QJsonObject& page);

} // namespace kavori::service
