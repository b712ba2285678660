/*
 * Turns notebooks, documents and pages into the strings and colours the shelves display. The
 * functions keep no state and depend only on their arguments, the installed translations and the
 * default locale. Absent, negative or too large values are mostly settled here, so the painting
 * code gets something it can draw as it is.
 */
#include "ShelfTexts.h"

#include "core/kit/Digits.h"
#include "core/kit/Joiner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace kavori::shelfTexts {

bool isLightCover(const QString& cover)
{
    return cover == u"cream" || cover == u"white" || cover == u"sand";
}

QColor coverTextColor(const QString& cover)
{
    return isLightCover(cover) ? QColor(44, 42, 40) : QColor(Qt::white);
}

QString pageCountText(qsizetype pages)
{
    // The count is passed separately so that Qt fills in %n and picks the plural form from the
    // loaded translation.
    return QCoreApplication::translate("kavori::NotesView", "%n pages", nullptr, int(pages));
}

QString notebookFooter(const Notebook& book)
{
    if (book.awaitingPages.value_or(false))
        return QCoreApplication::translate("kavori::NotesView", "Pages on their way…");
    return pageCountText(qsizetype(book.pages.size()));
}

std::optional<QString> coverLabelText(const std::optional<QString>& label)
{
    if (!label || label->isEmpty())
        return std::nullopt;
    return label->toUpper();
}

QString documentBadge(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::pdf:
        return QStringLiteral("PDF");
    case DocumentKind::markdown:
        return QStringLiteral("MD");
    case DocumentKind::text:
        return QStringLiteral("TXT");
    }
    return {};
}

QString documentSymbol(DocumentKind kind)
{
    return kind == DocumentKind::pdf ? QStringLiteral("doc.richtext") : QStringLiteral("doc.text");
}

QString byteCountText(qint64 bytes)
{
    // Negative sizes are shown as zero. One decimal and steps of 1000: 1500000 bytes reads "1.5
    // MB" in an English locale.
    return QLocale().formattedDataSize(std::max<qint64>(bytes, 0), 1, QLocale::DataSizeSIFormat);
}

QString documentFooter(const Document& document)
{
    QString text = byteCountText(document.byteCount);
    // lastPage counts from 0, so lastPage 4 of 10 reads "Page 5 of 10". Without a positive page
    // count the footer is the size alone.
    if (document.pageCount && *document.pageCount > 0)
        text += text::joiner()
            + QCoreApplication::translate("kavori::NotesView", "Page %1 of %2")
                  .arg(text::shownNumber(document.lastPage + 1), text::shownNumber(*document.pageCount));
    return text;
}

QString cloudBadge(const std::optional<QString>& sourceType)
{
    // Upper-cased before the cut because that can lengthen a text ("ß" becomes "SS"); cutting
    // first could exceed 6. "markdown" becomes "MARKDO".
    const QString upper = (sourceType ? *sourceType : QStringLiteral("PDF")).toUpper();
    return upper.size() > 6 ? upper.left(6) : upper;
}

std::optional<QString> cloudSourceLine(const Notebook& book)
{
    if (!book.sourceName || book.sourceName->isEmpty() || *book.sourceName == book.title)
        return std::nullopt;
    return *book.sourceName;
}

qint64 cloudShownPage(std::optional<qint64> savedPage, qsizetype pages)
{
    const qint64 p = std::max<qint64>(savedPage.value_or(0), 0);
    // Without this case the line below would take min(p, -1) + 1 for an empty notebook and show
    // page 0.
    if (pages <= 0)
        return 1;
    // Holds a saved page inside the notebook: saved 7 of 5 pages gives min(7, 4) + 1 = 5.
    return std::min<qint64>(p, pages - 1) + 1;
}

QString cloudPageFooter(std::optional<qint64> savedPage, qsizetype pages)
{
    return QCoreApplication::translate("kavori::NotesView", "Page %1 of %2")
        .arg(text::shownNumber(cloudShownPage(savedPage, pages)), text::shownNumber(pages));
}

QString documentsEmptyTitle(bool libraryEmpty, const QString& query)
{
    // An empty library wins over the query, so a search in it does not blame the search text.
    if (libraryEmpty)
        return QCoreApplication::translate("kavori::NotesView", "No documents imported yet.");
    return QCoreApplication::translate("kavori::NotesView", "No documents match “%1”.").arg(query);
}

QString sharedEmptyTitle(bool listEmpty, const QString& query)
{
    if (listEmpty)
        return QCoreApplication::translate("kavori::NotesView", "No shared notebooks yet.");
    return QCoreApplication::translate("kavori::NotesView", "No shared notebooks match “%1”.").arg(query);
}

QString extractedPageText(const NotePage& page)
{
    QStringList parts;
    if (page.title && !page.title->isEmpty())
        parts << *page.title;
    if (page.typedText && !page.typedText->isEmpty())
        parts << *page.typedText;
    for (const TextBox& box : page.textBoxes) {
        if (!box.text.isEmpty())
            parts << box.text;
    }
    if (page.tables) {
        for (const NoteTable& table : *page.tables) {
            // Cells are joined by " | " and rows by a line break: a, b over c, d gives "a | b" and
            // "c | d" on two lines. Only a wholly empty result is left out; a row of two empty
            // cells still yields " | ".
            QStringList rows;
            for (const auto& row : table.cells)
                rows << QStringList(row.begin(), row.end()).join(QStringLiteral(" | "));
            const QString text = rows.join(u'\n');
            if (!text.isEmpty())
                parts << text;
        }
    }
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace kavori::shelfTexts
