#pragma once

#include "core/notes/Document.h"
#include "core/notes/NotePage.h"
#include "core/notes/Notebook.h"

#include <QColor>
#include <QString>
#include <optional>

namespace kavori {

// The texts and small rules of the shelf tiles, cards and empty states, kept apart from the
// painting so they can be checked without widgets.
namespace shelfTexts {

// "cream", "white" and "sand" (exactly) are light covers: dark text on the tile, a hairline
// ring round the swatch.
bool isLightCover(const QString& cover);
// The tile's text colour: a warm near-black on light covers, white on every other.
QColor coverTextColor(const QString& cover);
// "1 page", "0 pages", "2 pages".
QString pageCountText(qsizetype pages);
// A notebook tile's footer: its page count, or that its pages are still on their way while it
// stands in for a notebook whose pages were not read yet.
QString notebookFooter(const Notebook& book);
// The cover label in upper case; none when absent or empty.
std::optional<QString> coverLabelText(const std::optional<QString>& label);

// "PDF", "MD" or "TXT".
QString documentBadge(DocumentKind kind);
// "doc.richtext" for a PDF, "doc.text" for Markdown and text.
QString documentSymbol(DocumentKind kind);
// The size as a file manager writes it (decimal units).
QString byteCountText(qint64 bytes);
// The local card's footer: the size, then "· Page n of m" when the document has pages.
QString documentFooter(const Document& document);

// A cloud document's badge: its source type (else "PDF") in upper case, at most 6 characters.
QString cloudBadge(const std::optional<QString>& sourceType);
// The source line: the source name when present, not empty and not the title.
std::optional<QString> cloudSourceLine(const Notebook& book);
// The 1-based page shown for a saved 0-based page (none or negative: the first) of `pages` pages.
qint64 cloudShownPage(std::optional<qint64> savedPage, qsizetype pages);
// "Page n of m".
QString cloudPageFooter(std::optional<qint64> savedPage, qsizetype pages);

// The documents shelf's empty card title: no match for the query, or nothing imported yet.
QString documentsEmptyTitle(bool libraryEmpty, const QString& query);
// The shared shelf's empty card title: nothing shared yet, or no match for the untrimmed query.
QString sharedEmptyTitle(bool listEmpty, const QString& query);

// The page as plain text for study help: title, typed text, text boxes and table rows, each only
// when not empty, joined by a blank line; nothing is trimmed.
QString extractedPageText(const NotePage& page);

} // namespace shelfTexts
} // namespace kavori
