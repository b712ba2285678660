#include "PdfFixture.h"
#include "app/notes/reader/DocumentReaderView.h"
#include "app/notes/reader/FindCapsule.h"
#include "app/notes/reader/PageJumpPopover.h"
#include "app/notes/reader/PdfDocumentView.h"
#include "app/notes/reader/PdfPageRenderer.h"
#include "app/notes/reader/QtPdfPageCounter.h"
#include "app/notes/reader/ReaderState.h"
#include "app/notes/reader/TextDocumentPage.h"
#include "app/notes/reader/TextPageView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/TokenLabel.h"
#include "core/kit/AtomicFile.h"
#include "core/notes/DocumentLibrary.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <memory>
#include <mutex>

using namespace kavori;

namespace {

// The view as drawn once its opening has been handled and before anything later reaches it (a
// page's picture comes as an event of its own): on a loaded machine the opening and the picture
// can be handled in one turn of the loop, after which a grab would show the picture already.
class DrawingAfterOpening : public QObject {
public:
    explicit DrawingAfterOpening(PdfDocumentView& view)
        : m_view(view)
    {
        view.installEventFilter(this);
    }

    // Waits for the opening; the drawing then, and whether it showed `page`.
    void wait(int page)
    {
        m_page = page;
        while (!m_view.isOpened())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        take();
        m_view.removeEventFilter(this);
    }

    QImage image;
    bool showedPage = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_view && m_view.isOpened())
            take();
        return QObject::eventFilter(watched, event);
    }

private:
    void take()
    {
        if (!image.isNull())
            return;
        image = m_view.viewport()->grab().toImage();
        showedPage = m_view.showsPage(m_page);
    }

    PdfDocumentView& m_view;
    int m_page = 0;
};

// Every link target written into the page's text.
QStringList anchorsOf(const QTextDocument* document)
{
    QStringList anchors;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                anchors << format.anchorHref();
        }
    }
    return anchors;
}

// What the page shows, fragment by fragment: the text with its colours.
QStringList coloursOf(const QTextDocument* document)
{
    QStringList shown;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            shown << it.fragment().text() + u'|' + format.foreground().color().name(QColor::HexArgb) + u'|'
                    + (format.background().style() == Qt::NoBrush ? QString()
                                                                  : format.background().color().name(QColor::HexArgb));
        }
    }
    return shown;
}

// Whether the area holds dark ink (page text drawn), not only paper.
bool hasInk(const QImage& image, const QRect& area)
{
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 80)
                return true;
        }
    }
    return false;
}

// Whether the area shows the accent's tint of a highlighted match (ocean: blue over the page).
bool hasTint(const QImage& image, const QRect& area)
{
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 40)
                return true;
        }
    }
    return false;
}

// The part of the page in view, as the view shows it now, against the engine's own picture of
// that page at that size on white paper: the same pixels, or the description of the first that
// differs.
QString differenceFromEngine(PdfDocumentView& view, const QString& path, int page)
{
    QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // In device pixels, as the page is drawn on a screen of any density.
    const qreal ratio = shown.devicePixelRatio();
    shown.setDevicePixelRatio(1);
    const QRect logical = view.pageRect(page).toRect();
    const QRect place(logical.topLeft() * ratio, logical.size() * ratio);
    QPdfDocument document;
    document.load(path);
    QImage expected(place.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.drawImage(0, 0, document.render(page, place.size()));
    }
    const QRect visible = place & shown.rect();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x - place.left(), y - place.top()))
                return QStringLiteral("page %1 differs at %2,%3").arg(page + 1).arg(x).arg(y);
        }
    }
    return {};
}

} // namespace

// The document reader driven as a user would: open, find, step, jump, close and reopen.
class TestDocumentReader : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> m_dir;
    std::unique_ptr<DocumentLibrary> m_library;

    std::unique_ptr<DocumentReaderView> open(const Document& document, bool* closed = nullptr)
    {
        auto reader = std::make_unique<DocumentReaderView>(document, *m_library, KavoriAccent::ocean, [closed] {
            if (closed)
                *closed = true;
        });
        reader->resize(1000, 760);
        reader->show();
        if (!QTest::qWaitForWindowExposed(reader.get()))
            return nullptr;
        return reader;
    }

    Document importPdf(int pages)
    {
        const QString path = m_dir->filePath(QStringLiteral("Lecture 3.pdf"));
        test::writePdf(path, pages, [](int page) {
            return (page == 3 || page == 7 || page == 9) ? QStringList { QStringLiteral("Photosynthesis makes sugar.") }
                                                         : QStringList { QStringLiteral("Other matter.") };
        });
        return *m_library->importFile(path);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<test::TempDir>();
        m_library = std::make_unique<DocumentLibrary>(m_dir->filePath(QStringLiteral("library")));
        m_library->setPdfPageCounter(&QtPdfPageCounter::shared());
    }
    void cleanup()
    {
        m_library.reset();
        m_dir.reset();
    }

    void findJumpCloseAndReopenAtTheRememberedPage()
    {
        const Document document = importPdf(12);
        QCOMPARE(document.pageCount, std::optional<qint64>(12));
        bool closed = false;
        auto reader = open(document, &closed);
        QVERIFY(reader);
        QCOMPARE(reader->pageButton()->text(), QStringLiteral("Page 1/12"));
        QVERIFY(!reader->previousButton()->isEnabled());
        QVERIFY(reader->nextButton()->isEnabled());
        QVERIFY(reader->matchCounter()->isHidden());

        // Find, from the keyboard: Ctrl+F, then the word in other case.
        QTest::keyClick(reader.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(reader->findCapsule()->field()->hasFocus());
        QTest::keyClicks(reader->findCapsule()->field(), QStringLiteral("PHOTOSYNTHESIS"));
        QTRY_COMPARE(reader->state().searchMatchCount, qint64(3));
        QCOMPARE(reader->matchCounter()->text(), QStringLiteral("1 of 3"));
        QVERIFY(reader->nextMatchButton()->isVisible());
        QCOMPARE(reader->pdfView()->selectedMatch(), 0);
        // The first match is on page 3: the view went there and the place was stored.
        QTRY_COMPARE(reader->state().currentPage, qint64(2));
        QCOMPARE(m_library->documents().front().lastPage, qint64(2));

        QTest::keyClick(reader->findCapsule()->field(), Qt::Key_Return);
        QCOMPARE(reader->matchCounter()->text(), QStringLiteral("2 of 3"));
        QTRY_COMPARE(reader->state().currentPage, qint64(6));
        QTest::mouseClick(reader->previousMatchButton(), Qt::LeftButton);
        QTest::mouseClick(reader->previousMatchButton(), Qt::LeftButton);
        QCOMPARE(reader->matchCounter()->text(), QStringLiteral("3 of 3"));
        QCOMPARE(reader->pdfView()->selectedMatch(), 2);
        QTRY_COMPARE(reader->state().currentPage, qint64(8));
        // A trailing space is the same find: the selection stays.
        QTest::keyClick(reader->findCapsule()->field(), Qt::Key_Space);
        QTest::qWait(20);
        QCOMPARE(reader->matchCounter()->text(), QStringLiteral("3 of 3"));

        // Go to page 5 through the popover, from the keyboard.
        QTest::mouseClick(reader->pageButton(), Qt::LeftButton);
        QVERIFY(reader->state().showingJumpPopover);
        QTRY_VERIFY(reader->pageJumpPopover()->isVisible());
        QCOMPARE(reader->pageJumpPopover()->field()->text(), QStringLiteral("9"));
        QCOMPARE(reader->pageJumpPopover()->field()->placeholderText(), QStringLiteral("1–12"));
        reader->pageJumpPopover()->field()->setText(QStringLiteral(" 5 "));
        QTest::keyClick(reader->pageJumpPopover()->field(), Qt::Key_Return);
        QVERIFY(!reader->pageJumpPopover()->isVisible());
        QVERIFY(!reader->state().showingJumpPopover);
        QTRY_COMPARE(reader->pageButton()->text(), QStringLiteral("Page 5/12"));

        // Input that is no number closes the popover and stays.
        QTest::mouseClick(reader->pageButton(), Qt::LeftButton);
        reader->pageJumpPopover()->field()->setText(QStringLiteral("7a"));
        QTest::mouseClick(reader->pageJumpPopover()->goButton(), Qt::LeftButton);
        QVERIFY(!reader->pageJumpPopover()->isVisible());
        QTest::qWait(20);
        QCOMPARE(reader->state().currentPage, qint64(4));

        // A number far beyond the end goes to the last page, which disables "next".
        QTest::mouseClick(reader->pageButton(), Qt::LeftButton);
        reader->pageJumpPopover()->field()->setText(QStringLiteral("9223372036854775807"));
        QTest::keyClick(reader->pageJumpPopover()->field(), Qt::Key_Return);
        QTRY_COMPARE(reader->state().currentPage, qint64(11));
        QVERIFY(!reader->nextButton()->isEnabled());
        QTest::mouseClick(reader->previousButton(), Qt::LeftButton);
        QTRY_COMPARE(reader->state().currentPage, qint64(10));
        QCOMPARE(m_library->documents().front().lastPage, qint64(10));

        // Scrolling by hand is a page change too.
        reader->pdfView()->verticalScrollBar()->setValue(
            int(reader->pdfView()->pageRect(3).top() + reader->pdfView()->verticalScrollBar()->value()));
        QTRY_COMPARE(reader->state().currentPage, qint64(3));

        QTRY_VERIFY(reader->pdfView()->hasFocus());
        QTest::keyClick(reader.get(), Qt::Key_BracketLeft, Qt::ControlModifier);
        QVERIFY(closed);
        reader.reset();

        // Reopened from a library read afresh from disk after a quit, the reader starts where it
        // was left.
        m_library.reset();
        m_library = std::make_unique<DocumentLibrary>(m_dir->filePath(QStringLiteral("library")));
        m_library->setPdfPageCounter(&QtPdfPageCounter::shared());
        QCOMPARE(m_library->documents().front().lastPage, qint64(3));
        reader = open(m_library->documents().front());
        QCOMPARE(reader->pageButton()->text(), QStringLiteral("Page 4/12"));
        QTRY_COMPARE(reader->pdfView()->currentPageIndex(), 3);
        QVERIFY(reader->pdfView()->pageRect(3).top() <= 12);
        QVERIFY(reader->pdfView()->pageRect(3).bottom() > 100);

        // A narrower window keeps the same page in view.
        reader->resize(700, 760);
        QTRY_COMPARE(reader->pdfView()->viewport()->width() < 700, true);
        QVERIFY(reader->pdfView()->pageRect(3).top() <= 12);
        QVERIFY(reader->pdfView()->pageRect(3).bottom() > 100);
        QCOMPARE(reader->state().currentPage, qint64(3));

        // The keyboard reads on: the pages take the keys, and End goes to the last page.
        reader->pdfView()->setFocus();
        const int before = reader->pdfView()->verticalScrollBar()->value();
        QTest::keyClick(reader->pdfView(), Qt::Key_PageDown);
        QVERIFY(reader->pdfView()->verticalScrollBar()->value() > before);
        QTest::keyClick(reader->pdfView(), Qt::Key_End, Qt::ControlModifier);
        QTRY_COMPARE(reader->state().currentPage, qint64(11));
    }

    // Page Down after Page Down, with a disk that takes 150 ms for each write of the library's
    // index: no write is made on the main thread while the pages turn, and the place is kept
    // across closing the document and quitting.
    void pageTurnsNeverWaitOnTheDisk()
    {
        const Document document = importPdf(40);
        std::mutex mutex;
        int writes = 0;
        int onMainThread = 0;
        m_library->setIndexWriteForTesting([&](const QString& path, const QByteArray& bytes) {
            QThread::msleep(150);
            {
                const std::lock_guard lock(mutex);
                ++writes;
                onMainThread += QThread::currentThread() == thread() ? 1 : 0;
            }
            return AtomicFile::write(path, { bytes });
        });
        auto reader = open(document);
        QVERIFY(reader);
        reader->pdfView()->setFocus();
        QTRY_VERIFY(reader->pdfView()->isOpened());
        for (int turn = 0; turn < 30; ++turn) {
            QTest::keyClick(reader->pdfView(), Qt::Key_PageDown);
            QTest::qWait(10);
        }
        QTRY_VERIFY(reader->state().currentPage >= 10);
        const qint64 place = reader->state().currentPage;
        QCOMPARE(m_library->documents().front().lastPage, place);
        {
            const std::lock_guard lock(mutex);
            QCOMPARE(onMainThread, 0);
        }

        reader.reset(); // the document closes
        QTRY_VERIFY(!m_library->hasUnwrittenPlaces());
        m_library.reset(); // the app quits
        {
            const std::lock_guard lock(mutex);
            QVERIFY(writes >= 1);
            QCOMPARE(onMainThread, 0);
        }
        m_library = std::make_unique<DocumentLibrary>(m_dir->filePath(QStringLiteral("library")));
        QCOMPARE(m_library->documents().front().lastPage, place);
    }

    // A long PDF: a find typed at once answers from the pages read so far and grows to every
    // match; closing the reader mid-read stops the reading of the rest.
    void longPdfFindsProgressivelyAndClosingStopsTheReading()
    {
        constexpr int pageCount = 300;
        const QString path = m_dir->filePath(QStringLiteral("Textbook.pdf"));
        QVERIFY(test::writePdf(path, pageCount, [](int page) {
            QStringList lines;
            for (int i = 0; i < 28; ++i)
                lines << QStringLiteral("Line %1 of the chapter, long enough to take a moment to read.").arg(i);
            if (page % 10 == 0)
                lines << QStringLiteral("Photosynthesis makes sugar.");
            return lines;
        }));
        const Document document = *m_library->importFile(path);

        auto reader = open(document);
        QVERIFY(reader);
        reader->findCapsule()->setText(QStringLiteral("photosynthesis"));
        QTRY_VERIFY_WITH_TIMEOUT(reader->pdfView()->allTextRead(), 30000);
        QTRY_COMPARE(reader->state().searchMatchCount, qint64(pageCount / 10));
        QCOMPARE(reader->matchCounter()->text(), QStringLiteral("1 of 30"));
        QCOMPARE(reader->pdfView()->selectedMatch(), 0);
        QCOMPARE(reader->pdfView()->matches().last().page, pageCount - 1);
        reader.reset();

        reader = open(document);
        QVERIFY(reader);
        const std::shared_ptr<const std::atomic<int>> taken = reader->pdfView()->textPagesTaken();
        QTRY_VERIFY(taken->load() > 0);
        reader.reset();
        const int atClose = taken->load();
        QVERIFY2(atClose < pageCount, qPrintable(QString::number(atClose)));
        QTest::qWait(200);
        QCOMPARE(taken->load(), atClose);
    }

    // A find's matches are outlined on the search thread: the match comes highlighted on its
    // page once its outline is in, and a cleared find leaves the page as the engine draws it.
    void aFoundMatchIsHighlightedOnItsPage()
    {
        const Document document = importPdf(12);
        auto reader = open(document);
        QVERIFY(reader);
        PdfDocumentView* view = reader->pdfView();
        QTRY_VERIFY(view->showsPage(0));
        QVERIFY(!hasTint(view->viewport()->grab().toImage(), view->pageRect(0).toRect()));
        reader->findCapsule()->setText(QStringLiteral("photosynthesis"));
        QTRY_COMPARE(reader->state().searchMatchCount, qint64(3));
        QTRY_COMPARE(view->currentPageIndex(), 2);
        QTRY_VERIFY(view->findFinished());
        QTRY_VERIFY(hasTint(view->viewport()->grab().toImage(), view->pageRect(2).toRect()));
        reader->findCapsule()->setText(QString());
        QTRY_COMPARE(reader->state().searchMatchCount, qint64(0));
        QTRY_VERIFY(view->showsPage(2));
        const QString difference = differenceFromEngine(*view, m_library->fileURL(document), 2);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The pages' text is read once the first page is on screen, or at once when a find asks
    // first: before that the reading thread would hold the engine the first page waits for.
    void textReadingWaitsForTheFirstPageUnlessAFindAsks_data()
    {
        QTest::addColumn<bool>("findFirst");
        QTest::newRow("shown") << false;
        QTest::newRow("a find before the first frame") << true;
    }

    void textReadingWaitsForTheFirstPageUnlessAFindAsks()
    {
        QFETCH(bool, findFirst);
        const Document document = importPdf(12);
        PdfDocumentView view(m_library->fileURL(document), 0, KavoriAccent::ocean);
        view.resize(600, 700);
        QTest::qWait(150);
        QCOMPARE(view.textPagesTaken()->load(), 0);
        if (findFirst) {
            ReaderState state;
            state.searchQuery = QStringLiteral("photosynthesis");
            view.apply(state);
        } else {
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
        QTRY_VERIFY_WITH_TIMEOUT(view.allTextRead(), 10000);
        QCOMPARE(view.textPagesTaken()->load(), 12);
        if (findFirst)
            QTRY_COMPARE(view.matches().size(), 3);
    }

    // The document opens on the drawing thread, never inside the call that makes the view: a page
    // asked for and a find typed before it is open are acted on once it is.
    void requestsMadeWhileTheDocumentOpensAreKept_data()
    {
        QTest::addColumn<int>("jumpTo"); // -1: none
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("matches");
        QTest::newRow("a page asked for") << 7 << QString() << 0;
        QTest::newRow("a find typed") << -1 << QStringLiteral("photosynthesis") << 3;
    }
    void requestsMadeWhileTheDocumentOpensAreKept()
    {
        QFETCH(int, jumpTo);
        QFETCH(QString, find);
        QFETCH(int, matches);
        const Document document = importPdf(12);
        PdfDocumentView view(m_library->fileURL(document), 0, KavoriAccent::ocean);
        view.resize(600, 700);
        view.show();
        QVERIFY(!view.isOpened());
        QCOMPARE(view.pageCount(), 0);
        ReaderState state;
        if (jumpTo >= 0)
            state.pageJumpTarget = jumpTo;
        state.searchQuery = find;
        view.apply(state);
        QTRY_VERIFY(view.isOpened());
        QCOMPARE(view.pageCount(), 12);
        if (jumpTo >= 0)
            QTRY_COMPARE(view.currentPageIndex(), jumpTo);
        QTRY_COMPARE(view.matches().size(), matches);
        QTRY_VERIFY(view.showsPage(view.currentPageIndex()));
    }

    // Pages are laid out with the first page's size until the others' sizes are read; a page of
    // another size then takes its own height, the pages after it move, the scroll range reaches
    // the last page and the page in view stays in view.
    void pagesOfAnotherSizeTakeTheirPlaceOnceRead()
    {
        const QString path = m_dir->filePath(QStringLiteral("Mixed.pdf"));
        {
            QPdfWriter writer(path);
            writer.setResolution(72);
            writer.setPageSize(QPageSize(QPageSize::A4));
            QPainter painter(&writer);
            for (int page = 0; page < 60; ++page) {
                if (page > 0) {
                    // The tenth page lies on its side.
                    writer.setPageOrientation(page == 9 ? QPageLayout::Landscape : QPageLayout::Portrait);
                    writer.newPage();
                }
                painter.drawText(60, 60, QStringLiteral("Page %1").arg(page + 1));
            }
        }
        PdfDocumentView view(path, 30, KavoriAccent::ocean);
        view.resize(600, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Fitted to the width, a page on its side is the shorter.
        QTRY_VERIFY(view.pageRect(9).height() < view.pageRect(8).height() * 0.8);
        QCOMPARE(view.pageRect(10).height(), view.pageRect(8).height());
        QCOMPARE(view.pageRect(10).top() - view.pageRect(9).bottom(), 12.0);
        QVERIFY2(std::abs(view.pageRect(30).top() - 12) <= 1, qPrintable(QString::number(view.pageRect(30).top())));
        const QScrollBar* bar = view.verticalScrollBar();
        const qreal end = view.pageRect(59).bottom() + bar->value() + 12;
        QVERIFY2(std::abs(end - (bar->maximum() + view.viewport()->height())) <= 1,
            qPrintable(QStringLiteral("%1 %2").arg(end).arg(bar->maximum())));
        QCOMPARE(view.currentPageIndex(), 30);
    }

    // A document taller than the view has its scroll bar from the moment it is laid out: the
    // pages are placed, and drawn, for the narrower viewport from the first picture on (the one an
    // entrance moves), instead of a turn later, which drew every page in view again.
    void theScrollBarComesWithTheFirstLayout()
    {
        const Document document = importPdf(6);
        PdfDocumentView view(m_library->fileURL(document), 0, KavoriAccent::ocean);
        view.resize(600, 500);
        view.show();
        // Only the document's opening has been handled: this is what a picture taken now shows.
        while (!view.isOpened())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        const QRectF first = view.pageRect(0);
        const int viewportWidth = view.viewport()->width();
        QVERIFY(view.verticalScrollBar()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(50);
        QCOMPARE(view.viewport()->width(), viewportWidth);
        QCOMPARE(view.pageRect(0), first);
        QVERIFY(first.right() < view.viewport()->width());
    }

    // The view comes at once: its first drawing shows the page in view as paper, without waiting
    // for the page to be drawn, so a transition bringing it in starts at once. The page's picture
    // then takes the paper's place, and it is that page's, at the size the page has by then.
    void theFirstDrawingIsPaperAndThePageFollows_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("widthAfterFirstDrawing");
        QTest::newRow("first page") << 0 << 0;
        QTest::newRow("opened at the fifth page") << 4 << 0;
        QTest::newRow("width changed before the picture came") << 0 << 480;
        QTest::newRow("last page, width changed") << 11 << 720;
    }

    void theFirstDrawingIsPaperAndThePageFollows()
    {
        QFETCH(int, page);
        QFETCH(int, widthAfterFirstDrawing);
        const Document document = importPdf(12);
        const QString path = m_library->fileURL(document);
        PdfDocumentView view(path, page, KavoriAccent::ocean);
        view.resize(600, 700);
        view.show();
        // While the document opens, the view is paper; once it is open, the page's place too.
        QVERIFY(!hasInk(view.viewport()->grab().toImage(), view.viewport()->rect()));
        DrawingAfterOpening opening(view);
        opening.wait(page);
        const QImage& first = opening.image;
        QVERIFY(!view.pageRect(page).isEmpty());
        QVERIFY(!hasInk(first, view.pageRect(page).toRect()));
        QVERIFY(!opening.showedPage);
        if (widthAfterFirstDrawing > 0) {
            view.resize(widthAfterFirstDrawing, 700);
            view.viewport()->grab();
        }
        QTRY_VERIFY(view.showsPage(page));
        const QString difference = differenceFromEngine(view, path, page);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The comparison tells pages apart: the next page's picture is not this one's.
        QPdfDocument engine;
        engine.load(path);
        const QSize size = view.pageRect(page).toRect().size();
        const int other = page == 11 ? 10 : page + 1;
        QVERIFY(engine.render(page, size) != engine.render(other, size));
        // A page scrolled to shows its picture, and the scroll stays where it was put.
        const int target = int(view.pageRect(other).top()) + view.verticalScrollBar()->value();
        view.verticalScrollBar()->setValue(target);
        QCOMPARE(view.verticalScrollBar()->value(), target);
        QTRY_VERIFY(view.showsPage(other));
        QCOMPARE(view.verticalScrollBar()->value(), target);
        const QImage scrolled = view.viewport()->grab().toImage();
        QVERIFY(hasInk(scrolled,
            QRect(view.pageRect(other).toRect().topLeft() * scrolled.devicePixelRatio(),
                view.pageRect(other).toRect().size() * scrolled.devicePixelRatio())));
        // Once the pages around it are drawn, nothing more is: no picture pushes out another.
        const std::shared_ptr<const std::atomic<int>> drawn = view.pagesDrawn();
        int settled = -1;
        for (int turn = 0; turn < 30 && settled != drawn->load(); ++turn) {
            settled = drawn->load();
            QTest::qWait(300);
        }
        QTest::qWait(300);
        QCOMPARE(drawn->load(), settled);
        QVERIFY(settled <= 12);
    }

    // A paint never waits for the drawing thread (which shares the engine with the search
    // thread): a page moved to that was never drawn shows paper in the frame that brings it, is
    // asked for, and its area is painted again with the engine's picture when that comes.
    void aPageMovedToIsPaintedWhenItsPictureComes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("scrolled to page 31") << 30 << false;
        QTest::newRow("End to the last page") << 39 << true;
    }

    void aPageMovedToIsPaintedWhenItsPictureComes()
    {
        QFETCH(int, page);
        QFETCH(bool, byKey);
        const Document document = importPdf(40);
        const QString path = m_library->fileURL(document);
        PdfDocumentView view(path, 0, KavoriAccent::ocean);
        view.resize(600, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.showsPage(0));
        if (byKey)
            QTest::keyClick(&view, Qt::Key_End);
        else
            view.verticalScrollBar()->setValue(int(view.pageRect(page).top()) + view.verticalScrollBar()->value());
        QVERIFY(view.viewport()->rect().intersects(view.pageRect(page).toRect()));
        // The frame that brings it: paper where the page goes, drawn without waiting for it.
        const QImage moved = view.viewport()->grab().toImage();
        const qreal ratio = moved.devicePixelRatio();
        const QRect place(view.pageRect(page).toRect().topLeft() * ratio, view.pageRect(page).toRect().size() * ratio);
        QVERIFY(!view.showsPage(page));
        QVERIFY(!hasInk(moved, place));
        // Its picture comes from the thread and is painted by the view itself, with no grab asking.
        QTRY_VERIFY(view.showsPage(page));
        const QString difference = differenceFromEngine(view, path, page);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Pages come back in the order asked, each with its own picture; a new ask replaces what
    // still waited; closing stops the drawing at the page under way.
    void pagesAreDrawnInTheOrderAskedAndClosingStopsTheDrawing()
    {
        constexpr int pageCount = 40;
        const Document document = importPdf(pageCount);
        const QString path = m_library->fileURL(document);
        QPdfDocument engine;
        engine.load(path);
        const QSize pixels = (engine.pagePointSize(0) * 2).toSize();

        auto renderer = std::make_unique<PdfPageRenderer>(path);
        QList<int> arrived;
        bool picturesMatch = true;
        connect(renderer.get(), &PdfPageRenderer::pageRendered, this, [&](int page, const QImage& image) {
            arrived << page;
            if (arrived.size() <= 3)
                picturesMatch = picturesMatch && image == engine.render(page, pixels);
        });
        QList<PdfPageRenderer::Request> asked;
        for (const int page : { 7, 2, 30 })
            asked.append({ page, pixels });
        renderer->request(asked);
        QVERIFY(renderer->isAsked(30, pixels));
        QTRY_COMPARE(arrived, (QList<int> { 7, 2, 30 }));
        QVERIFY(picturesMatch);
        QVERIFY(!renderer->isAsked(30, pixels));

        // Every page asked, then only one: at most the page under way comes before it.
        QList<PdfPageRenderer::Request> all;
        for (int page = 0; page < pageCount; ++page)
            all.append({ page, pixels });
        arrived.clear();
        renderer->request(all);
        QTRY_VERIFY(!arrived.isEmpty());
        const int drawnBefore = renderer->pagesDrawn()->load();
        renderer->request({ { 39, pixels } });
        QTRY_VERIFY(arrived.contains(39));
        // At most a page ending and one under way as it was asked, then page 40.
        const int drawnSince = renderer->pagesDrawn()->load() - drawnBefore;
        QVERIFY2(drawnSince <= 3, qPrintable(QString::number(drawnSince)));

        // Closed as soon as a picture comes back, with far more asked than a loaded machine draws
        // in that moment: what was still asked is never drawn.
        QList<PdfPageRenderer::Request> many;
        for (int round = 0; round < 10; ++round)
            many.append(all);
        const std::shared_ptr<const std::atomic<int>> drawn = renderer->pagesDrawn();
        const int before = drawn->load();
        QEventLoop firstBack;
        connect(renderer.get(), &PdfPageRenderer::pageRendered, &firstBack, &QEventLoop::quit);
        QTimer::singleShot(10000, &firstBack, &QEventLoop::quit);
        renderer->request(many);
        firstBack.exec();
        QVERIFY(drawn->load() > before);
        renderer.reset();
        const int atClose = drawn->load();
        QVERIFY2(atClose < before + many.size(), qPrintable(QString::number(atClose - before)));
        QTest::qWait(200);
        QCOMPARE(drawn->load(), atClose);
    }

    // The pages the reader opens on are asked for as it opens, not at its first frame: the
    // drawing thread has them under way while the window lays itself out and paints the paper,
    // at the size they are shown at.
    void theOpeningPageIsDrawnBeforeTheFirstFrame_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("first page") << 0;
        QTest::newRow("reopened at the fifth page") << 4;
    }

    void theOpeningPageIsDrawnBeforeTheFirstFrame()
    {
        QFETCH(int, page);
        Document document = importPdf(12);
        document.lastPage = page;
        DocumentReaderView reader(document, *m_library, KavoriAccent::ocean, [] {});
        reader.resize(1000, 760);
        reader.show();
        PdfDocumentView* view = reader.pdfView();
        const std::shared_ptr<const std::atomic<int>> drawn = view->pagesDrawn();
        // The page area paints no frame until the drawing has been seen, so a page drawn by then
        // was asked for at the opening. (Handling the opening alone is not enough: on a quick
        // machine the drawn page and a frame can be handled in the same turn.)
        view->viewport()->setUpdatesEnabled(false);
        while (!view->isOpened())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        QElapsedTimer clock;
        clock.start();
        while (drawn->load() == 0 && clock.elapsed() < 5000)
            QThread::msleep(5);
        QVERIFY(drawn->load() > 0);
        QVERIFY(!view->showsPage(page));
        view->viewport()->setUpdatesEnabled(true);
        QTRY_VERIFY(view->showsPage(page));
        QCOMPARE(view->currentPageIndex(), page);
        const QString difference = differenceFromEngine(*view, m_library->fileURL(document), page);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // On a dense screen the page the reader opens on first comes as a coarse picture, a pixel a
    // point, which stands in until the sharp one is drawn; on a screen of one pixel a point there
    // is nothing coarser to draw. Either way the page ends as the engine draws it.
    void aCoarsePageStandsInUntilTheSharpOne()
    {
        const Document document = importPdf(12);
        DocumentReaderView reader(document, *m_library, KavoriAccent::ocean, [] {});
        reader.resize(1000, 760);
        PdfDocumentView* view = reader.pdfView();
        auto* renderer = view->findChild<PdfPageRenderer*>();
        QVERIFY(renderer);
        QList<std::pair<int, QSize>> arrived;
        connect(renderer, &PdfPageRenderer::pageRendered, this, [&](int page, const QImage& image) {
            arrived.append({ page, image.size() });
        });
        reader.show();
        QTRY_VERIFY(view->showsPage(0));
        const qreal ratio = view->devicePixelRatioF();
        const QSize points = view->pageRect(0).size().toSize();
        const QSize sharp = points * ratio;
        QList<QSize> firstPage;
        for (const auto& [page, size] : std::as_const(arrived)) {
            if (page == 0)
                firstPage << size;
        }
        // The order is what counts: a repaint asking again while a picture is on its way may have
        // the same size handed over twice.
        const bool dense = ratio > 1.01;
        QVERIFY(!firstPage.isEmpty());
        QCOMPARE(firstPage.front(), dense ? points : sharp);
        const qsizetype firstSharp = firstPage.indexOf(sharp);
        QVERIFY(firstSharp >= 0);
        if (dense)
            QVERIFY2(!firstPage.mid(firstSharp).contains(points), "a coarse picture came after the sharp one");
        const QString difference = differenceFromEngine(*view, m_library->fileURL(document), 0);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A page the window needs at once is never drawn twice: still waiting, the thread leaves it
    // to the caller; under way, the caller gets the thread's picture, the engine's own.
    void aPageNeededAtOnceIsNotDrawnTwice()
    {
        const Document document = importPdf(12);
        const QString path = m_library->fileURL(document);
        QPdfDocument engine;
        engine.load(path);
        const QSize small = engine.pagePointSize(0).toSize();
        // Large enough that drawing it takes far longer than the thread takes to pick it up.
        const QSize large = small * 6;
        PdfPageRenderer renderer(path);
        QList<int> arrived;
        connect(&renderer, &PdfPageRenderer::pageRendered, this, [&](int page, const QImage&) { arrived << page; });
        const std::shared_ptr<const std::atomic<int>> drawn = renderer.pagesDrawn();
        // Once the thread has its document and waits.
        renderer.request({ { 0, small } });
        QTRY_COMPARE(arrived, QList<int> { 0 });
        QVERIFY(renderer.take(1, small).isNull()); // never asked

        renderer.request({ { 2, large }, { 5, small } });
        // Taken at once, while the large page holds the thread: still waiting, so the caller draws
        // it and the thread never does.
        QVERIFY(renderer.isAsked(5, small));
        QVERIFY(renderer.take(5, small).isNull());
        QVERIFY(!renderer.isAsked(5, small));
        // No event is handled meanwhile: page 3 is under way, or drawn and not handed over.
        QThread::msleep(50);
        const QImage taken = renderer.take(2, large);
        QCOMPARE(taken.size(), large);
        QVERIFY(taken == engine.render(2, large));
        QTRY_COMPARE(arrived, (QList<int> { 0, 2 }));
        QTest::qWait(200);
        QCOMPARE(arrived, (QList<int> { 0, 2 }));
        QCOMPARE(drawn->load(), 2);

        // Asked again, as a repaint does, while its picture is drawn and on its way: it comes once.
        renderer.request({ { 7, small } });
        QElapsedTimer clock;
        clock.start();
        while (drawn->load() < 3 && clock.elapsed() < 5000)
            QThread::msleep(2);
        QCOMPARE(drawn->load(), 3);
        renderer.request({ { 7, small } });
        QVERIFY(renderer.isAsked(7, small));
        QTRY_COMPARE(arrived, (QList<int> { 0, 2, 7 }));
        QTest::qWait(200);
        QCOMPARE(arrived, (QList<int> { 0, 2, 7 }));
        QCOMPARE(drawn->load(), 3);
        QVERIFY(!renderer.isAsked(7, small));
    }

    void aPdfThatDoesNotOpenShowsNothingAndIgnoresRequests()
    {
        Document missing;
        missing.id = QUuid::createUuid();
        missing.name = QStringLiteral("Gone.pdf");
        missing.pageCount = 6;
        missing.lastPage = 2;
        auto reader = open(missing);
        QVERIFY(reader);
        QTRY_VERIFY(reader->pdfView()->isOpened());
        QVERIFY(!reader->pdfView()->hasDocument());
        reader->findCapsule()->setText(QStringLiteral("cell"));
        QTRY_VERIFY(reader->matchCounter()->isVisible());
        QCOMPARE(reader->matchCounter()->text(), QStringLiteral("No matches"));
        QVERIFY(!reader->nextMatchButton()->isVisible());
        QTest::mouseClick(reader->nextButton(), Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(reader->pageButton()->text(), QStringLiteral("Page 3/6"));
    }

    void markdownIsFilteredAndNeverReadAsHtml()
    {
        const QString path = m_dir->write(QStringLiteral("Cells.md"),
            "# Cells\n\nThe **cell** is the unit of *life*. See [notes](https://example.org/cells).\n\n"
            "<b>Not bold</b> <img src=x onerror=alert(1)> [local](file:///etc/passwd) [app](kavori://settings)\n\n"
            "## Walls\n\nPlants have a rigid wall.");
        const Document document = *m_library->importFile(path);
        auto reader = open(document);
        QVERIFY(reader);
        TextDocumentPage* page = reader->textPage();
        QVERIFY(page);
        page->finishRendering();
        const QString shown = page->pageView()->document()->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("<b>Not bold</b> <img src=x onerror=alert(1)>")));
        QVERIFY(shown.contains(QStringLiteral("The cell is the unit of life.")));
        QVERIFY(!shown.contains(QStringLiteral("**")));
        QCOMPARE(anchorsOf(page->pageView()->document()), QStringList { QStringLiteral("https://example.org/cells") });

        QTest::keyClicks(page->filterCapsule()->field(), QStringLiteral("WALL"));
        QCOMPARE(page->filteredBlocks(),
            QStringList({ QStringLiteral("## Walls"), QStringLiteral("Plants have a rigid wall.") }));
        QVERIFY(page->filterCapsule()->clearButton()->isVisible());
        QTest::keyClicks(page->filterCapsule()->field(), QStringLiteral("zzz"));
        QCOMPARE(page->pageView()->document()->toPlainText(), QStringLiteral("No paragraphs match “WALLzzz”."));
        QTest::mouseClick(page->filterCapsule()->clearButton(), Qt::LeftButton);
        QCOMPARE(page->filteredBlocks().size(), 5);
        QVERIFY(!page->filterCapsule()->clearButton()->isVisible());
    }

    void plainTextShowsBlocksAndItsOwnMessages()
    {
        const QString path = m_dir->write(QStringLiteral("Notes.txt"), "First *part*\r\n\r\n\r\nSecond part");
        auto reader = open(*m_library->importFile(path));
        TextDocumentPage* page = reader->textPage();
        page->finishRendering();
        QCOMPARE(page->pageView()->document()->toPlainText(), QStringLiteral("First *part*\n\nSecond part"));
        page->setSearchQuery(QStringLiteral("third"));
        QCOMPARE(page->pageView()->document()->toPlainText(), QStringLiteral("No text matches “third”."));
    }

    void aTextThatCannotBeLoadedShowsWhy()
    {
        Document missing;
        missing.id = QUuid::createUuid();
        missing.name = QStringLiteral("Gone.md");
        missing.kind = DocumentKind::markdown;
        auto reader = open(missing);
        TextDocumentPage* page = reader->textPage();
        QVERIFY(page->loadError());
        QCOMPARE(page->pageView()->document()->toPlainText(), *page->loadError());
        page->setSearchQuery(QStringLiteral("x"));
        QCOMPARE(page->pageView()->document()->toPlainText(), *page->loadError());
    }

    // A change of appearance colours the page's text in place: where it is scrolled to and what is
    // selected stay, and the colours are those a page opened in the new appearance shows.
    void anAppearanceChangeRecoloursInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::newRow("text") << "Long.md"
                              << "";
        QTest::newRow("no matches") << "Long.md"
                                    << "zzz";
        QTest::newRow("cannot be loaded") << ""
                                          << "";
    }
    void anAppearanceChangeRecoloursInPlace()
    {
        QFETCH(QString, name);
        QFETCH(QString, query);
        Appearance::shared().setThemeMode(ThemeMode::light);
        const auto restore = qScopeGuard([] { Appearance::shared().setThemeMode(ThemeMode::light); });
        Document document;
        if (name.isEmpty()) {
            document.id = QUuid::createUuid();
            document.name = QStringLiteral("Gone.md");
            document.kind = DocumentKind::markdown;
        } else {
            QByteArray text = "# Cells\n\n";
            for (int i = 0; i < 80; ++i)
                text += "Paragraph " + QByteArray::number(i) + " with `code` and a [link](https://example.org/"
                    + QByteArray::number(i) + ").\n\n";
            document = *m_library->importFile(m_dir->write(name, text));
        }
        auto reader = open(document);
        TextDocumentPage* page = reader->textPage();
        page->setSearchQuery(query);
        page->finishRendering();
        TextPageView* view = page->pageView();
        QApplication::processEvents();
        QTextCursor selection(view->document());
        selection.setPosition(3);
        selection.setPosition(9, QTextCursor::KeepAnchor);
        view->setTextCursor(selection);
        QScrollBar* scroll = view->verticalScrollBar();
        scroll->setValue(scroll->maximum() / 2);
        const int scrolled = scroll->value();
        const QStringList light = coloursOf(view->document());

        Appearance::shared().setThemeMode(ThemeMode::dark);
        QApplication::processEvents();
        QCOMPARE(page->pageView(), view);
        QCOMPARE(scroll->value(), scrolled);
        QCOMPARE(view->textCursor().selectionStart(), 3);
        QCOMPARE(view->textCursor().selectionEnd(), 9);
        const QStringList dark = coloursOf(view->document());
        QVERIFY(dark != light);
        auto fresh = open(document);
        fresh->textPage()->setSearchQuery(query);
        fresh->textPage()->finishRendering();
        QCOMPARE(dark, coloursOf(fresh->textPage()->pageView()->document()));
    }

    // Typing in the filter narrows the page on every keystroke; the field keeps the focus and
    // the caret where the typing left it.
    void typingAFilterKeepsFocusAndCaret()
    {
        const QString path = m_dir->write(QStringLiteral("Filter.md"), "Cells divide.\n\nWalls hold.\n\nCells grow.");
        auto reader = open(*m_library->importFile(path));
        TextDocumentPage* page = reader->textPage();
        QLineEdit* field = page->filterCapsule()->field();
        QApplication::setActiveWindow(reader.get());
        QVERIFY(QTest::qWaitForWindowActive(reader.get()));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("cels"));
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClicks(field, QStringLiteral("l"));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), QStringLiteral("cells"));
        QCOMPARE(field->cursorPosition(), 4);
        QCOMPARE(
            page->filteredBlocks(), (QStringList { QStringLiteral("Cells divide."), QStringLiteral("Cells grow.") }));
    }
};

QTEST_MAIN(TestDocumentReader)
#include "TestDocumentReader.moc"
