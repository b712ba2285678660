#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The saved versions of each notebook page: every notebook save adds a version of each page whose
// content changed since that page's last version, and the oldest beyond the limit are dropped.
namespace kavori::service {

class ServiceContext;

// Versions kept of one page.
constexpr int pageVersionsKept = 50;

void createPageHistoryTables(ServiceContext& ctx);

// Records the pages of a notebook document just saved into ownerId's notebook by savedBy (the
// owner or an account the notebook is shared with for writing).
void keepPageVersions(ServiceContext& ctx, const QString& ownerId, const QString& noteId, qint64 revision,
    const QJsonObject& document, const QString& savedBy);

// The versions of one page, newest first, as the history endpoint sends them.
QJsonArray pageVersions(ServiceContext& ctx, const QString& ownerId, const QString& noteId, const QString& pageId);

// A page's id in a stored document: its "id" text, else "p" and its 1-based position.
QString storedPageId(const QJsonObject& page, qsizetype index);

// What a page holds, in one line: "3 strokes · 1 text box · 12 words", or "Empty page".
QString pageSummary(const QJsonObject& page);

} // namespace kavori::service
