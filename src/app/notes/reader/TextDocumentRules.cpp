/*
 * Cuts a text into blocks, narrows blocks to a query and tells Markdown headings from paragraphs.
 * The functions work on their arguments alone and keep nothing between calls.
 */
#include "TextDocumentRules.h"

#include <QCoreApplication>

namespace kavori::textDocument {

QStringList blocks(const QString& text)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList result;
    qsizetype start = 0;
    const QString separator = QStringLiteral("\n\n");
    // After the last part start lies past the end, which stops the loop. "a\n\n\n\nb" gives "a",
    // an empty part and "b", and the empty one is dropped.
    while (start <= normalized.size()) {
        qsizetype end = normalized.indexOf(separator, start);
        if (end < 0)
            end = normalized.size();
        const QString part = QStringView(normalized).mid(start, end - start).trimmed().toString();
        if (!part.isEmpty())
            result.append(part);
        start = end + separator.size();
    }
    return result;
}

QStringList filterBlocks(const QStringList& blocks, const QString& query)
{
    const QString q = query.trimmed().toLower();
    if (q.isEmpty())
        return blocks;
    QStringList result;
    for (const QString& block : blocks) {
        if (block.toLower().contains(q))
            result.append(block);
    }
    return result;
}

QStringList filteredBlocks(const QString& text, const QString& query)
{
    return filterBlocks(blocks(text), query);
}

MarkdownBlockShape markdownBlockShape(const QString& block)
{
    // The space after the marks is part of each test, so the three can't be confused: "### Plan"
    // gives level 3 with "Plan", while "#### Plan" and "#Plan" stay paragraphs.
    if (block.startsWith(QStringLiteral("### ")))
        return { 3, block.mid(4) };
    if (block.startsWith(QStringLiteral("## ")))
        return { 2, block.mid(3) };
    if (block.startsWith(QStringLiteral("# ")))
        return { 1, block.mid(2) };
    return { 0, block };
}

QString noMatchesMessage(bool markdown, const QString& query)
{
    return markdown ? QCoreApplication::translate("kavori::TextDocumentPage", "No paragraphs match “%1”.").arg(query)
                    : QCoreApplication::translate("kavori::TextDocumentPage", "No text matches “%1”.").arg(query);
}

} // namespace kavori::textDocument
