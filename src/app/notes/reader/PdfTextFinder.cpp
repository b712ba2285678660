#include "PdfTextFinder.h"

#include <QPdfDocument>
#include <QPdfSelection>

#include <algorithm>

namespace kavori {

PdfTextFinder::PdfTextFinder(QPdfDocument* document)
    : m_document(document)
{
}

const QString& PdfTextFinder::pageText(int page)
{
    const int count = m_document ? m_document->pageCount() : 0;
    if (m_pageTexts.size() != count) {
        m_pageTexts = QStringList(count);
        m_read = QList<bool>(count, false);
    }
    if (!m_read[page]) {
        m_pageTexts[page] = m_document->getAllText(page).text();
        m_read[page] = true;
    }
    return m_pageTexts[page];
}

int PdfTextFinder::readAhead(int from, int count)
{
    const int pages = m_document ? m_document->pageCount() : 0;
    const int end = std::min(from + count, pages);
    for (int page = from; page < end; ++page)
        pageText(page);
    return end;
}

QList<PdfMatch> PdfTextFinder::find(const QString& text)
{
    QList<PdfMatch> matches;
    if (!m_document || text.isEmpty() || m_document->status() != QPdfDocument::Status::Ready)
        return matches;
    const int count = m_document->pageCount();
    for (int page = 0; page < count; ++page) {
        const QString& pageString = pageText(page);
        qsizetype from = 0;
        while (true) {
            const qsizetype at = pageString.indexOf(text, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            matches.append({ page, int(at), int(text.size()) });
            from = at + text.size();
        }
    }
    return matches;
}

QList<QPolygonF> PdfTextFinder::bounds(const PdfMatch& match) const
{
    if (!m_document)
        return {};
    return m_document->getSelectionAtIndex(match.page, match.start, match.length).bounds();
}

} // namespace kavori
