/*
 * Searches a PDF through a cache of page texts that fills on demand: a page is extracted from the
 * document on first need or supplied by setPageText, and later scans run on the kept string.
 * Searching and filling go through prepare(), which sizes the cache and refuses while the document
 * is not ready. Matches are offsets into a page's text, which bounds() hands back to the document
 * to get their shapes.
 */
#include "PdfTextFinder.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <algorithm>

namespace kavori {

PdfTextFinder::PdfTextFinder(QPdfDocument* document)
    : m_document(document)
{
}

bool PdfTextFinder::prepare()
{
    if (!m_document || m_document->status() != QPdfDocument::Status::Ready)
        return false;
    const int count = m_document->pageCount();
    // A changed page count discards every kept text; otherwise they stay.
    if (m_pageTexts.size() != count) {
        m_pageTexts = QStringList(count);
        m_read = QList<bool>(count, false);
    }
    return true;
}

// Needs a successful prepare() and a page in range. The flag, not an empty string, marks a page as
// unread, so a page without text is extracted only once.
const QString& PdfTextFinder::pageText(int page)
{
    if (!m_read[page]) {
        m_pageTexts[page] = m_document->getAllText(page).text();
        m_read[page] = true;
    }
    return m_pageTexts[page];
}

void PdfTextFinder::setPageText(int page, const QString& text)
{
    if (!prepare() || page < 0 || page >= m_pageTexts.size())
        return;
    m_pageTexts[page] = text;
    m_read[page] = true;
}

int PdfTextFinder::readAhead(int from, int count)
{
    if (!prepare())
        return from;
    const int end = std::min(from + count, int(m_pageTexts.size()));
    for (int page = from; page < end; ++page)
        pageText(page);
    return end;
}

void PdfTextFinder::findOnPage(const QString& pageString, const QString& text, int page, QList<PdfMatch>& into)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = pageString.indexOf(text, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        into.append({ page, int(at), int(text.size()) });
        // Going on after the whole match keeps matches from overlapping: "aa" in "aaaa" is found
        // at 0 and 2. An empty text would never advance, so the callers turn it away.
        from = at + text.size();
    }
}

QList<PdfMatch> PdfTextFinder::find(const QString& text)
{
    QList<PdfMatch> matches;
    if (text.isEmpty() || !prepare())
        return matches;
    for (int page = 0; page < m_pageTexts.size(); ++page)
        findOnPage(pageText(page), text, page, matches);
    return matches;
}

QList<PdfMatch> PdfTextFinder::findInKnownPages(const QString& text, int fromPage)
{
    QList<PdfMatch> matches;
    if (text.isEmpty() || !prepare())
        return matches;
    for (int page = std::max(fromPage, 0); page < m_pageTexts.size(); ++page) {
        if (m_read[page])
            findOnPage(m_pageTexts[page], text, page, matches);
    }
    return matches;
}

QList<PdfMatch> PdfTextFinder::findOnPage(int page, const QString& text)
{
    QList<PdfMatch> matches;
    if (text.isEmpty() || !prepare() || page < 0 || page >= m_pageTexts.size())
        return matches;
    findOnPage(pageText(page), text, page, matches);
    return matches;
}

bool PdfTextFinder::knowsPage(int page) const
{
    return page >= 0 && page < m_read.size() && m_read[page];
}

QList<QRectF> PdfTextFinder::lines(const PdfMatch& match) const
{
    QList<QRectF> lines;
    for (const QPolygonF& polygon : bounds(match)) {
        const QRectF box = polygon.boundingRect();
        // A box joins a line when they overlap by more than half the smaller height: a line from
        // 100 to 112 takes in a box from 104 to 110 (6 against 3), but not one from 111 to 123 (1
        // against 6).
        auto same = std::find_if(lines.begin(), lines.end(), [&](const QRectF& line) {
            const qreal overlap = std::min(line.bottom(), box.bottom()) - std::max(line.top(), box.top());
            return overlap > 0.5 * std::min(line.height(), box.height());
        });
        if (same != lines.end())
            *same |= box;
        else
            lines.append(box);
    }
    return lines;
}

QList<QPolygonF> PdfTextFinder::bounds(const PdfMatch& match) const
{
    if (!m_document)
        return {};
    return m_document->getSelectionAtIndex(match.page, match.start, match.length).bounds();
}

} // namespace kavori
