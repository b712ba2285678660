#pragma once

#include "PdfPageRenderer.h"
#include "PdfTextFinder.h"
#include "PdfTextSearch.h"
#include "PdfViewCoordinator.h"
#include "app/ui/KavoriAccent.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPdfView>
#include <QSet>
#include <memory>
#include <optional>

namespace kavori {

struct ReaderState;

// The PDF of the document reader: all pages in one vertical scroll, fitted to the width, opened
// at the reading place. The document is opened on the drawing thread: the view shows paper until
// it is open, and acts on the reader's requests made meanwhile once it is. It carries out the reader's page and match
// requests once per token, finds text case-insensitively through the pages' text and draws the matches over the pages,
// and reports every page change and every new find to the reader after the update that caused it.
class PdfDocumentView : public QPdfView {
    Q_OBJECT
public:
    PdfDocumentView(const QString& filePath, qint64 initialPage, KavoriAccent accent, QWidget* parent = nullptr);
    ~PdfDocumentView() override;

    // Acts on what is new in the reader's state: a page request, a changed find text, a step.
    void apply(const ReaderState& state);

    // The document is open and has pages (false while it is being opened).
    bool hasDocument() const;
    // The document has been opened, or found unreadable.
    bool isOpened() const { return m_opened; }
    int pageCount() const;
    // The zero-based page last reported.
    int currentPageIndex() const { return m_currentPage; }
    const QList<PdfMatch>& matches() const { return m_matches; }
    // The selected match, or -1.
    int selectedMatch() const { return m_selected; }
    // Where a page is drawn now, in viewport coordinates.
    QRectF pageRect(int page) const;
    // The find under way or done has searched every page.
    bool findFinished() const { return m_findFinished; }
    // How many pages' text the background reading has taken so far (none without a document);
    // it stops growing once the view is gone.
    std::shared_ptr<const std::atomic<int>> textPagesTaken() const;
    // Every page's text is in, so a find is complete.
    bool allTextRead() const;
    // How many pages the view's drawing thread has drawn (none without a document); it stops
    // growing once the view is gone.
    std::shared_ptr<const std::atomic<int>> pagesDrawn() const;
    // A page in view shows its picture, not the bare paper it shows until the picture is drawn.
    bool showsPage(int page) const;

Q_SIGNALS:
    void pageChanged(qint64 page, qint64 pageCount);
    void searchUpdated(qint64 matchCount, qint64 matchIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyColors();
    void goToPage(int page);
    void selectMatch(int index);
    void scrollTo(int value);
    // The page at the top of the viewport for the current scroll position.
    int pageAtScrollPosition() const;
    void setCurrentPage(int page);
    void rememberAnchor();
    void reportLater(qint64 page);
    // Page rectangles in document coordinates for the current viewport width.
    const QList<QRectF>& layout() const;
    // The match's outline as one rectangle per line, in page points; empty until the search
    // thread has drawn it up (see outlineMatches()).
    QList<QRectF> matchLines(int index) const;
    // Asks the search thread for the outlines not known yet of these matches.
    void outlineMatches(const QList<int>& indexes);
    void takeOutline(const PdfMatch& match, const QList<QRectF>& lines);
    // Asks the drawing thread for the pages in view, then the pages next to them.
    void prefetchNeighbours();
    // The pages the viewport shows at the current scroll position.
    QList<int> pagesInView() const;
    void takeRenderedPage(int page, const QImage& image);
    // Sizes of pages read by the drawing thread: a page of another size moves the pages after it.
    void takePageSizes(int first, const QList<QSizeF>& sizes);
    // The scroll bars' ranges for the pages' layout.
    void updateScrollRange();
    // Scrolls to the remembered place: the same page, as far into it.
    void keepAnchorInView();
    // A page's matches arrived: the running find grows by them.
    void takeFoundPage(int page, const QList<PdfMatch>& matches);
    // The drawing thread has opened the document.
    void takeOpened(int pageCount, QSizeF firstPage);

    bool m_opened = false;
    int m_pageCount = 0;
    qint64 m_initialPage = 0;
    // The reader's state last handed over while the document was being opened.
    std::unique_ptr<ReaderState> m_pendingState;
    KavoriAccent m_accent;
    PdfViewCoordinator m_coordinator;
    PdfTextSearch* m_search = nullptr;
    QList<PdfMatch> m_matches;
    bool m_findFinished = true;
    int m_selected = -1;
    // The selected match waits for its outline to be scrolled into view.
    bool m_revealSelected = false;
    QHash<PdfMatch, QList<QRectF>> m_lines;
    QSet<PdfMatch> m_outlineAsked;
    int m_currentPage = 0;
    QList<QSizeF> m_pointSizes;
    int m_sizesRead = 1; // pages whose size was read; the others take the last read size
    PdfPageRenderer* m_renderer = nullptr;
    // A page's own picture has been shown: the pages' text is read from then on.
    bool m_pictureShown = false;
    // The pages in view at the last paint, and whether each showed its picture.
    QList<std::pair<int, bool>> m_inView;
    // The page at the top and how far into it the view is, kept across a change of width.
    int m_anchorPage = 0;
    qreal m_anchorFraction = 0;
    int m_quietScroll = 0;
    bool m_layingOutBars = false;
    mutable QList<QRectF> m_layout;
    mutable int m_layoutWidth = -1;
    // Pages already drawn, so a page scrolled into view is never shown blank while the view's
    // own renderer is still at work. Cost in bytes.
    QCache<int, QImage> m_pages;
    bool m_prefetchQueued = false;
};

} // namespace kavori
