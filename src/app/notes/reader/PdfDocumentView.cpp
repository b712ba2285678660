#include "PdfDocumentView.h"

#include "ReaderState.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/MotionTransition.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace kavori {
namespace {

constexpr int kPageSpacing = 12;
constexpr int kMargin = 12;

} // namespace

PdfDocumentView::PdfDocumentView(const QString& filePath, qint64 initialPage, KavoriAccent accent, QWidget* parent)
    : QPdfView(parent)
    , m_accent(accent)
    , m_initialPage(initialPage)
    , m_pages(96 * 1024 * 1024)
{
    setPageMode(PageMode::MultiPage);
    setZoomMode(ZoomMode::FitToWidth);
    setPageSpacing(kPageSpacing);
    setDocumentMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
    setFrameShape(QFrame::NoFrame);
    applyColors();
    connect(&Appearance::shared(), &Appearance::changed, this, &PdfDocumentView::applyColors);

    // Opening a long document takes the engine a while (and waits for any other thread using
    // it): the drawing thread opens it, and the view shows paper until then.
    m_renderer = new PdfPageRenderer(filePath, this);
    connect(m_renderer, &PdfPageRenderer::opened, this, &PdfDocumentView::takeOpened);
    connect(m_renderer, &PdfPageRenderer::pageRendered, this, &PdfDocumentView::takeRenderedPage);
    connect(m_renderer, &PdfPageRenderer::sizesRead, this, &PdfDocumentView::takePageSizes);
    // Finds run on another thread, which reads the pages' text page by page, so a find only
    // scans and a long document never holds the window up; it stops when the view goes. The
    // reading begins once the first page is on screen (or a find asks): the engine serialises
    // its calls, so reading earlier made the first page wait behind the thread's opening.
    m_search = new PdfTextSearch(filePath, PdfTextSearch::Start::later, this);
    connect(m_search, &PdfTextSearch::found, this, &PdfDocumentView::takeFoundPage);
    connect(m_search, &PdfTextSearch::outlined, this, &PdfDocumentView::takeOutline);
    connect(m_search, &PdfTextSearch::finished, this, [this] { m_findFinished = true; });
}

PdfDocumentView::~PdfDocumentView()
{
    // Closing stops the text reading and the drawing at the page under way.
    delete m_renderer;
    delete m_search;
}

void PdfDocumentView::takeOpened(int pageCount, QSizeF firstPage)
{
    m_opened = true;
    m_pageCount = pageCount;
    if (pageCount > 0) {
        // Each page's size costs the engine a look at the page (300 pages: some 40 ms). The pages
        // are laid out with the first page's size until the drawing thread has read the others,
        // once the first page is drawn; a page of another size moves the pages after it then.
        // The view's own layout is not used (the pages are drawn and placed here), so it is given
        // no document: it would read every page's size again before the first frame.
        m_pointSizes = QList<QSizeF>(pageCount, firstPage);
        m_currentPage = PdfViewCoordinator::openingPage(m_initialPage, pageCount);
        m_anchorPage = m_currentPage;
        reportLater(m_currentPage);
        m_layoutWidth = -1;
        updateScrollRange();
        keepAnchorInView();
        prefetchNeighbours();
    }
    // An empty page area when it could not be opened; finds report nothing and page requests
    // only take their token.
    viewport()->update();
    if (m_pendingState) {
        const std::unique_ptr<ReaderState> state = std::move(m_pendingState);
        apply(*state);
    }
}

std::shared_ptr<const std::atomic<int>> PdfDocumentView::textPagesTaken() const
{
    return m_search ? m_search->pagesTaken() : std::make_shared<const std::atomic<int>>(0);
}

std::shared_ptr<const std::atomic<int>> PdfDocumentView::pagesDrawn() const
{
    return m_renderer ? m_renderer->pagesDrawn() : std::make_shared<const std::atomic<int>>(0);
}

bool PdfDocumentView::showsPage(int page) const
{
    return std::find(m_inView.begin(), m_inView.end(), std::pair { page, true }) != m_inView.end();
}

bool PdfDocumentView::allTextRead() const
{
    return m_opened && (!hasDocument() || (m_search && m_search->pagesRead() >= pageCount()));
}

void PdfDocumentView::takeFoundPage(int page, const QList<PdfMatch>& found)
{
    // Pages come in order, so this page's matches go after every match found so far.
    Q_UNUSED(page);
    m_matches.append(found);
    m_coordinator.setMatchCount(m_matches.size());
    if (m_selected < 0)
        selectMatch(0); // the first match of the find, shown as soon as it is found
    else
        viewport()->update();
    // One report per turn of the event loop, however many pages came in it.
    const qint64 count = m_matches.size();
    QTimer::singleShot(0, this, [this, count] {
        if (count == m_matches.size())
            Q_EMIT searchUpdated(count, std::max(m_selected, 0));
    });
}

void PdfDocumentView::takeOutline(const PdfMatch& match, const QList<QRectF>& lines)
{
    m_lines.insert(match, lines);
    m_outlineAsked.remove(match);
    if (m_selected >= 0 && m_selected < m_matches.size() && m_matches[m_selected] == match && m_revealSelected) {
        m_revealSelected = false;
        selectMatch(m_selected);
        return;
    }
    const QList<QRectF>& pages = layout();
    if (match.page < pages.size() && match.page < m_pointSizes.size()) {
        const QRect area = pageRect(match.page).toAlignedRect() & viewport()->rect();
        if (!area.isEmpty())
            viewport()->update(area);
    }
}

void PdfDocumentView::outlineMatches(const QList<int>& indexes)
{
    QList<PdfMatch> wanted;
    for (const int index : indexes) {
        if (index < 0 || index >= m_matches.size())
            continue;
        const PdfMatch& match = m_matches[index];
        if (m_lines.contains(match) || m_outlineAsked.contains(match))
            continue;
        m_outlineAsked.insert(match);
        wanted.append(match);
    }
    if (m_search)
        m_search->outline(wanted);
}

bool PdfDocumentView::hasDocument() const
{
    return m_pageCount > 0;
}

int PdfDocumentView::pageCount() const
{
    return m_pageCount;
}

void PdfDocumentView::applyColors()
{
    const QColor paper = kavoriPaper(Appearance::shared().scheme());
    QPalette p = palette();
    p.setColor(QPalette::Dark, paper);
    p.setColor(QPalette::Window, paper);
    p.setColor(QPalette::Base, paper);
    setPalette(p);
    viewport()->update();
}

void PdfDocumentView::apply(const ReaderState& state)
{
    if (!m_opened) {
        // Acted on once the document is open: a page asked for, a find typed meanwhile.
        m_pendingState = std::make_unique<ReaderState>(state);
        return;
    }
    if (const auto page = m_coordinator.takePageJump(state.pageJumpTarget, state.pageJumpToken, pageCount()))
        goToPage(*page);

    const auto step = m_coordinator.syncSearch(
        state.searchQuery, state.searchMatchIndex, state.searchStepToken, hasDocument(), [this](const QString& text) {
            // The matches come from the search thread page by page (see takeFoundPage()).
            m_matches.clear();
            m_lines.clear();
            m_outlineAsked.clear();
            m_selected = -1;
            m_revealSelected = false;
            m_findFinished = false;
            m_search->find(text);
            viewport()->update();
            return qint64(0);
        });
    if (step.foundCount) {
        if (*step.foundCount == 0) {
            m_matches.clear();
            m_lines.clear();
            m_outlineAsked.clear();
            m_selected = -1;
            m_revealSelected = false;
            viewport()->update();
        }
        if (m_coordinator.lastQuery().isEmpty() || !hasDocument()) {
            if (m_search && !m_search->text().isEmpty())
                m_search->find(QString());
            m_findFinished = true;
        }
        // A new find has nothing yet: its matches are reported as they come.
        QTimer::singleShot(0, this, [this] {
            if (m_matches.isEmpty())
                Q_EMIT searchUpdated(0, 0);
        });
    }
    if (step.select)
        selectMatch(int(*step.select));
}

const QList<QRectF>& PdfDocumentView::layout() const
{
    const int width = viewport()->width();
    if (width == m_layoutWidth && m_layout.size() == m_pointSizes.size())
        return m_layout;
    m_layoutWidth = width;
    m_layout.clear();
    // Each page at the screen's resolution, scaled to the width inside the margins, stacked with
    // the spacing between pages and centred.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal resolution = (screen ? screen->logicalDotsPerInch() : 72.0) / 72.0;
    const QMargins margins = documentMargins();
    QList<QSize> sizes;
    int totalWidth = 0;
    for (const QSizeF& points : m_pointSizes) {
        QSize size = (points * resolution).toSize();
        if (size.width() > 0)
            size *= qreal(width - margins.left() - margins.right()) / qreal(size.width());
        totalWidth = std::max(totalWidth, size.width());
        sizes.append(size);
    }
    totalWidth += margins.left() + margins.right();
    int y = margins.top();
    for (const QSize& size : sizes) {
        const int x = (std::max(totalWidth, width) - size.width()) / 2;
        m_layout.append(QRectF(x, y, size.width(), size.height()));
        y += size.height() + pageSpacing();
    }
    return m_layout;
}

void PdfDocumentView::takePageSizes(int first, const QList<QSizeF>& sizes)
{
    bool changed = false;
    for (qsizetype i = 0; i < sizes.size() && first + i < m_pointSizes.size(); ++i) {
        const qsizetype page = first + i;
        if (sizes[i] != m_pointSizes[page]) {
            // The pages after it are laid out with this size until they are read.
            for (qsizetype after = page; after < m_pointSizes.size(); ++after)
                m_pointSizes[after] = sizes[i];
            changed = true;
        }
    }
    m_sizesRead = std::max<int>(m_sizesRead, first + int(sizes.size()));
    if (changed) {
        // The same page stays in view, as when the width changes.
        m_layoutWidth = -1;
        updateScrollRange();
        keepAnchorInView();
        viewport()->update();
    }
}

void PdfDocumentView::updateScrollRange()
{
    const QList<QRectF>& pages = layout();
    const QSize view = viewport()->size();
    const int height = pages.isEmpty() ? 0 : int(pages.last().bottom()) + documentMargins().bottom();
    ++m_quietScroll;
    horizontalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    --m_quietScroll;
    // The scroll area shows or hides its bar for a new range only on a later turn: until then the
    // pages are laid out for a viewport of the wrong width, drawn so (into the picture an entrance
    // moves), and rendered all over again once the bar has come. The bar follows the range now.
    // The bar's own resize comes back here; once is enough.
    if (!m_layingOutBars) {
        m_layingOutBars = true;
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
        m_layingOutBars = false;
    }
}

void PdfDocumentView::keepAnchorInView()
{
    const QList<QRectF>& pages = layout();
    if (m_anchorPage < pages.size()) {
        const QRectF& page = pages[m_anchorPage];
        scrollTo(int(page.top() + m_anchorFraction * page.height()) - documentMargins().top());
    }
}

QRectF PdfDocumentView::pageRect(int page) const
{
    const QList<QRectF>& pages = layout();
    if (page < 0 || page >= pages.size())
        return {};
    return pages[page].translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void PdfDocumentView::scrollTo(int value)
{
    ++m_quietScroll;
    verticalScrollBar()->setValue(value);
    --m_quietScroll;
}

void PdfDocumentView::goToPage(int page)
{
    const QList<QRectF>& pages = layout();
    if (page < 0 || page >= pages.size())
        return;
    m_revealSelected = false; // the user's move wins over a match still to be scrolled to
    scrollTo(int(pages[page].top()) - documentMargins().top());
    m_anchorPage = page;
    m_anchorFraction = 0;
    setCurrentPage(page);
}

int PdfDocumentView::pageAtScrollPosition() const
{
    const QList<QRectF>& pages = layout();
    if (pages.isEmpty())
        return 0;
    const QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() > 0 && bar->value() >= bar->maximum())
        return int(pages.size()) - 1;
    const qreal top = bar->value() + documentMargins().top();
    const auto after
        = std::upper_bound(pages.begin(), pages.end(), top, [](qreal y, const QRectF& rect) { return y < rect.top(); });
    return std::max(0, int(after - pages.begin()) - 1);
}

void PdfDocumentView::setCurrentPage(int page)
{
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    reportLater(page);
}

void PdfDocumentView::reportLater(qint64 page)
{
    // Never inside the update that caused it: the reader's state must not change while it draws.
    QTimer::singleShot(0, this, [this, page] {
        if (page == m_currentPage)
            Q_EMIT pageChanged(page, pageCount());
    });
}

void PdfDocumentView::rememberAnchor()
{
    const QList<QRectF>& pages = layout();
    m_anchorPage = pageAtScrollPosition();
    if (m_anchorPage < pages.size() && pages[m_anchorPage].height() > 0) {
        const qreal top = verticalScrollBar()->value() + documentMargins().top();
        m_anchorFraction = (top - pages[m_anchorPage].top()) / pages[m_anchorPage].height();
    }
}

void PdfDocumentView::scrollContentsBy(int dx, int dy)
{
    // Not the PDF view's own: it lays out its (empty) document again when it finds the viewport
    // resized since it last looked, which set the scroll range to nothing mid-scroll.
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    if (m_quietScroll > 0 || !hasDocument())
        return;
    m_revealSelected = false; // the user's move wins over a match still to be scrolled to
    rememberAnchor();
    setCurrentPage(pageAtScrollPosition());
}

void PdfDocumentView::keyPressEvent(QKeyEvent* event)
{
    // Home and End go to the first and last page, as in every reader; the rest scrolls.
    if (hasDocument() && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        goToPage(event->key() == Qt::Key_Home ? 0 : pageCount() - 1);
        event->accept();
        return;
    }
    QPdfView::keyPressEvent(event);
}

void PdfDocumentView::resizeEvent(QResizeEvent* event)
{
    ++m_quietScroll;
    QPdfView::resizeEvent(event);
    --m_quietScroll;
    if (!hasDocument())
        return;
    updateScrollRange();
    // Keep the same place in view when the width, and with it every page's height, changes.
    keepAnchorInView();
    // The pages the view opens on are asked for as soon as their size is known, not at the first
    // paint: the thread draws them while the window lays out and paints the paper.
    if (!m_pictureShown)
        prefetchNeighbours();
}

void PdfDocumentView::selectMatch(int index)
{
    if (index < 0 || index >= m_matches.size())
        return;
    m_selected = index;
    const PdfMatch& match = m_matches[index];
    const bool outlined = m_lines.contains(match);
    m_revealSelected = !outlined;
    // The matches next to it are a step away: their outlines are asked for with it.
    outlineMatches({ index, index + 1, index - 1 });
    const QList<QRectF>& pages = layout();
    if (!outlined && match.page < pages.size()) {
        // Until its outline comes, the match's page is brought into view; the match follows.
        const QRectF page = pages[match.page];
        const int scroll = verticalScrollBar()->value();
        if (page.bottom() < scroll || page.top() > scroll + viewport()->height()) {
            scrollTo(int(page.top()) - documentMargins().top());
            rememberAnchor();
            setCurrentPage(match.page);
        }
    } else if (match.page < pages.size() && match.page < m_pointSizes.size()) {
        const QRectF page = pages[match.page];
        const qreal scale = page.width() / std::max<qreal>(m_pointSizes[match.page].width(), 1);
        QRectF area;
        for (const QRectF& line : matchLines(index))
            area |= line;
        const qreal top = page.top() + area.top() * scale;
        const qreal bottom = page.top() + area.bottom() * scale;
        const int scroll = verticalScrollBar()->value();
        const int height = viewport()->height();
        if (area.isNull() || top < scroll || bottom > scroll + height) {
            // Bring the match to the upper third, where the eye looks first; its page is then the
            // page in view, even when the top of the view still shows the end of the one before.
            scrollTo(int(top - height / 3.0));
            rememberAnchor();
            setCurrentPage(match.page);
        }
    }
    viewport()->update();
}

QList<QRectF> PdfDocumentView::matchLines(int index) const
{
    return m_lines.value(m_matches[index]);
}

void PdfDocumentView::prefetchNeighbours()
{
    if (!m_renderer)
        return;
    const QList<QRectF>& pages = layout();
    const qreal ratio = devicePixelRatioF();
    QList<PdfPageRenderer::Request> wanted;
    // Pictures in view and asked for stay within the cache, or each would push out another
    // and be drawn again without end.
    qint64 room = m_pages.maxCost();
    const auto cost
        = [&](int page) { return qint64(pages[page].width() * ratio) * qint64(pages[page].height() * ratio) * 4; };
    const auto want = [&](int page) {
        if (page < 0 || page >= pages.size())
            return;
        const QSize pixels = pages[page].size().toSize() * ratio;
        const PdfPageRenderer::Request request { page, pixels };
        if (wanted.contains(request))
            return;
        room -= cost(page);
        if (room < 0)
            return;
        if (const QImage* cached = m_pages.object(page); cached && cached->size() == pixels)
            return;
        wanted.append(request);
    };
    // The pages in view first, then those a scroll reaches next.
    const QList<int> inView = pagesInView();
    // A page in view with no picture yet is first drawn at a pixel a point: the memory for a
    // whole page at a high density is slow to come fresh from the system (a 2× page waits
    // ~100 ms on it alone), so a coarse picture reads within a frame or two and the sharp one
    // takes its place when drawn.
    if (ratio > 1.01) {
        for (const int page : inView) {
            const QSize coarse = pages[page].size().toSize();
            if (!m_pages.object(page))
                wanted.append(PdfPageRenderer::Request { page, coarse });
        }
    }
    for (const int page : inView)
        want(page);
    // Pages next to the view wait while something moves: the engine and the processor go to the
    // motion's frames and the page in view. A later paint or picture asks again.
    if (!MotionTransition::anyRunning()) {
        for (const int page : { m_currentPage, m_currentPage + 1, m_currentPage + 2, m_currentPage - 1 }) {
            if (!inView.contains(page))
                want(page);
        }
    } else if (!m_prefetchQueued) {
        m_prefetchQueued = true;
        QTimer::singleShot(50, Qt::CoarseTimer, this, [this] {
            m_prefetchQueued = false;
            prefetchNeighbours();
        });
    }
    m_renderer->request(wanted, ratio);
}

QList<int> PdfDocumentView::pagesInView() const
{
    const QList<QRectF>& pages = layout();
    const qreal top = verticalScrollBar()->value();
    const qreal bottom = top + viewport()->height();
    QList<int> inView;
    auto it = std::lower_bound(
        pages.begin(), pages.end(), top, [](const QRectF& rect, qreal y) { return rect.bottom() < y; });
    for (; it != pages.end() && it->top() <= bottom; ++it)
        inView.append(int(it - pages.begin()));
    return inView;
}

void PdfDocumentView::takeRenderedPage(int page, const QImage& image)
{
    const QList<QRectF>& pages = layout();
    if (image.isNull() || page < 0 || page >= pages.size())
        return;
    // A picture for a size the page no longer has (the width changed meanwhile) is not kept:
    // the page is asked for again at its size.
    const qreal ratio = devicePixelRatioF();
    const QImage* cached = m_pages.object(page);
    // A coarse picture only stands in while the page has none at all.
    const bool coarse = image.size() == pages[page].size().toSize() && ratio > 1.01;
    if (coarse) {
        if (cached)
            return;
        m_pages.insert(page, new QImage(image), qsizetype(image.sizeInBytes()));
        const QRect area = pageRect(page).toAlignedRect() & viewport()->rect();
        if (!area.isEmpty())
            viewport()->update(area);
        return;
    }
    if (image.size() != pages[page].size().toSize() * ratio)
        return;
    if (cached && cached->size() == image.size())
        return; // drawn meanwhile in a frame of its own
    QImage picture = image;
    if (picture.devicePixelRatio() != ratio)
        picture.setDevicePixelRatio(ratio); // only when the ratio changed since it was asked
    m_pages.insert(page, new QImage(picture), qsizetype(picture.sizeInBytes()));
    const QRect area = pageRect(page).toAlignedRect() & viewport()->rect();
    if (!area.isEmpty())
        viewport()->update(area);
    else
        prefetchNeighbours();
}

void PdfDocumentView::paintEvent(QPaintEvent*)
{
    // The pages are drawn here rather than by the view's own renderer thread, whose pages arrive
    // a frame or more after a scroll and show blank until then. A paint never waits for the
    // drawing thread, which shares the engine with the search thread: a page without its picture
    // at this size shows the one it had at another size, or white paper, and is asked for; its
    // area is drawn again when the picture comes (see takeRenderedPage()).
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), kavoriPaper(Appearance::shared().scheme()));
    }
    if (!hasDocument())
        return;
    const QList<QRectF>& pages = layout();
    m_inView.clear();
    {
        QPainter painter(viewport());
        const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
        const QRectF visible = QRectF(viewport()->rect()).translated(scroll);
        const auto first = std::lower_bound(
            pages.begin(), pages.end(), visible.top(), [](const QRectF& rect, qreal y) { return rect.bottom() < y; });
        const qreal ratio = devicePixelRatioF();
        for (auto it = first; it != pages.end() && it->top() <= visible.bottom(); ++it) {
            const int page = int(it - pages.begin());
            const QRectF place = it->translated(-scroll);
            // A PDF page without a fill of its own is white paper, as in every viewer.
            painter.fillRect(place, Qt::white);
            const QSize size = it->size().toSize();
            const QImage* cached = m_pages.object(page);
            const bool shown = cached && cached->size() == size * ratio;
            if (shown) {
                painter.drawImage(place.topLeft(), *cached);
            } else if (cached) {
                // The same page at its former size, or its coarse picture, reads better than
                // bare paper meanwhile.
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(place, *cached);
            }
            m_inView.append({ page, shown });
            m_pictureShown = m_pictureShown || shown;
        }
    }
    prefetchNeighbours();
    // After the first picture has gone to the screen: the pages' text.
    if (m_pictureShown && m_search && !m_search->isStarted())
        QTimer::singleShot(0, m_search, &PdfTextSearch::start);
    if (m_matches.isEmpty())
        return;
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accentColor = accent::color(m_accent, scheme);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const QRectF visible = QRectF(viewport()->rect()).translated(-offset);
    // Matches are in page order: draw only those of the pages in view.
    auto first = std::lower_bound(m_matches.begin(), m_matches.end(), 0,
        [&](const PdfMatch& m, int) { return m.page < pages.size() && pages[m.page].bottom() < visible.top(); });
    QList<int> notOutlined;
    for (auto it = first; it != m_matches.end(); ++it) {
        if (it->page >= pages.size() || pages[it->page].top() > visible.bottom())
            break;
        const int index = int(it - m_matches.begin());
        if (!m_lines.contains(*it)) {
            notOutlined.append(index);
            continue;
        }
        const QRectF page = pages[it->page];
        const qreal scale = page.width() / std::max<qreal>(m_pointSizes[it->page].width(), 1);
        const bool selected = index == m_selected;
        for (const QRectF& line : matchLines(index)) {
            const QRectF box = QRectF(page.topLeft() + offset + line.topLeft() * scale, line.size() * scale)
                                   .adjusted(-2, -1.5, 2, 1.5);
            painter.setPen(selected ? QPen(accentColor, 1.5) : Qt::NoPen);
            painter.setBrush(withOpacity(accentColor, selected ? 0.35 : 0.18));
            painter.drawRoundedRect(box, 3, 3);
        }
    }
    // Outlines are drawn up on the search thread; each arrives with an update of its page.
    outlineMatches(notOutlined);
}

// The pages draw no focus: the window's activation, which moves the focus out and back, draws
// nothing again.
void PdfDocumentView::focusInEvent(QFocusEvent*) { }

void PdfDocumentView::focusOutEvent(QFocusEvent*) { }

} // namespace kavori
