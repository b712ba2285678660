#pragma once

#include <QHashFunctions>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPdfDocument;

namespace kavori {

// One occurrence of a find text: its page and its place in that page's text.
struct PdfMatch {
    int page = 0;
    int start = 0;
    int length = 0;
    bool operator==(const PdfMatch&) const = default;
};

inline size_t qHash(const PdfMatch& match, size_t seed = 0)
{
    return qHashMulti(seed, match.page, match.start, match.length);
}

// Finds every case-insensitive occurrence of a text in a PDF, in document order, through the
// pages' text. Each page's text is read once and kept, so a find per keystroke only scans.
class PdfTextFinder {
public:
    explicit PdfTextFinder(QPdfDocument* document);

    // Every occurrence; pages whose text is not known yet are read here, on the caller's thread.
    QList<PdfMatch> find(const QString& text);
    // The occurrences on the pages from `fromPage` on whose text is known; reads nothing, so a
    // find while the pages are still being read elsewhere answers at once and grows later.
    QList<PdfMatch> findInKnownPages(const QString& text, int fromPage = 0);
    // A page's text read elsewhere (see PdfPageTextReader).
    void setPageText(int page, const QString& text);
    // Reads the text of up to count pages from page `from` on; returns the page to go on from.
    int readAhead(int from, int count);
    // The occurrences on one page, reading its text here when it is not known yet.
    QList<PdfMatch> findOnPage(int page, const QString& text);
    // Whether a page's text is known, so finding on it reads nothing.
    bool knowsPage(int page) const;
    // The outline of a match on its page, in page points.
    QList<QPolygonF> bounds(const PdfMatch& match) const;
    // The outline as one rectangle per line, in page points: the engine gives a box per glyph
    // run, and one box per line reads as one highlighted word.
    QList<QRectF> lines(const PdfMatch& match) const;

private:
    const QString& pageText(int page);
    // Sizes the lists to the document; false when there is nothing to search.
    bool prepare();
    static void findOnPage(const QString& pageString, const QString& text, int page, QList<PdfMatch>& into);

    QPdfDocument* m_document;
    QStringList m_pageTexts;
    QList<bool> m_read;
};

} // namespace kavori
