#pragma once

#include <QString>
#include <QStringList>

namespace kavori {

// The rules of the Markdown and plain-text page, free of widgets.
namespace textDocument {

// The text cut at every blank line ("\n\n" after CRLF becomes LF), each part trimmed, empty parts dropped.
QStringList blocks(const QString& text);
// The blocks whose lower-case form contains the trimmed, lower-cased query; all of them for an
// empty query. The order is kept.
QStringList filterBlocks(const QStringList& blocks, const QString& query);
// blocks() then filterBlocks(): what the page shows for this text and filter.
QStringList filteredBlocks(const QString& text, const QString& query);

// How a Markdown block is shown: as a heading of level 1 to 3 (its text shown verbatim), or as
// a paragraph of inline Markdown (level 0).
struct MarkdownBlockShape {
    int headingLevel = 0;
    QString text;
    bool operator==(const MarkdownBlockShape&) const = default;
};
MarkdownBlockShape markdownBlockShape(const QString& block);

// The message shown when the filter leaves nothing, with the query exactly as typed.
QString noMatchesMessage(bool markdown, const QString& query);

} // namespace textDocument
} // namespace kavori
