/*
 * Checks text search in PDFs on three levels. PdfTextFinder searches an open QPdfDocument and
 * returns its matches directly. PdfTextSearch takes a file path, reads the pages in the background
 * of the event loop and reports by signals, so its tests wait on spies and then compare with what
 * the finder gives for the same file. PdfViewCoordinator needs no PDF: it decides from plain
 * values and tokens when to jump, search or select. The PDFs are written into a temporary
 * directory, a short one up front and a long one on first use.
 */
#include "PdfFixture.h"
#include "app/notes/reader/PdfTextFinder.h"
#include "app/notes/reader/PdfTextSearch.h"
#include "app/notes/reader/PdfViewCoordinator.h"
#include "tests/support/TempDir.h"

#include <QPdfDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <limits>

using namespace kavori;

// Find through the pages' text, and what the PDF view does with the reader's requests.
class TestPdfFind : public QObject {
    Q_OBJECT

    static constexpr int kLongPages = 300;

    // Holds the PDFs that the tests share, so it has to live as long as the test object.
    test::TempDir m_dir;
    QString m_pdf;
    // Empty until longPdf has written the file.
    QString m_longPdf;

    // 300 pages of 28 lines, "Photosynthesis makes sugar." on every tenth page from the first.
    QString longPdf()
    {
        // The file is written once and then shared. If writing fails the path stays empty, and the
        // next call tries again.
        if (m_longPdf.isEmpty()) {
            const QString path = m_dir.filePath(QStringLiteral("long.pdf"));
            const bool written = test::writePdf(path, kLongPages, [](int page) {
                QStringList lines;
                for (int i = 0; i < 28; ++i)
                    lines << QStringLiteral("Line %1 of a page long enough to take a moment to read.").arg(i);
                // The fixture counts pages from 1 while PdfMatch counts from 0, so pages 1, 11 up
                // to 291 here are found as 0, 10 up to 290. That makes 30 pages.
                if (page % 10 == 1)
                    lines << QStringLiteral("Photosynthesis makes sugar.");
                return lines;
            });
            if (written)
                m_longPdf = path;
        }
        return m_longPdf;
    }

private Q_SLOTS:
    // The short PDF holds "cell" four times in any case: once on the first page and three times on
    // the third, where "Cellular" counts too. The tests below rely on these numbers and on the two
    // pages without a match.
    void initTestCase()
    {
        m_pdf = m_dir.filePath(QStringLiteral("cells.pdf"));
        QVERIFY(test::writePdf(m_pdf, 4, [](int page) {
            switch (page) {
            case 1:
                return QStringList { QStringLiteral("The CELL is the unit of life.") };
            case 3:
                return QStringList { QStringLiteral("A cell wall; another cell."),
                    QStringLiteral("Cellular respiration.") };
            default:
                return QStringList { QStringLiteral("Nothing here.") };
            }
        }));
    }

    void findsEveryOccurrenceInDocumentOrder()
    {
        QPdfDocument document;
        QCOMPARE(document.load(m_pdf), QPdfDocument::Error::None);
        PdfTextFinder finder(&document);
        const QList<PdfMatch> matches = finder.find(QStringLiteral("cell"));
        QCOMPARE(matches.size(), 4);
        QCOMPARE(matches[0].page, 0);
        QCOMPARE(matches[1].page, 2);
        QCOMPARE(matches[3].page, 2);
        // Matches on the same page come in the order of their place in the page's text.
        QVERIFY(matches[1].start < matches[2].start);
        // The outline of a match lies on its page.
        const QList<QPolygonF> bounds = finder.bounds(matches[0]);
        QVERIFY(!bounds.isEmpty());
        const QRectF box = bounds.first().boundingRect();
        QVERIFY(box.width() > 5 && box.height() > 5);
        // Outlines are measured in points with the origin at the page's corner, so they can be
        // held against the page size directly.
        QVERIFY(QRectF(QPointF(), document.pagePointSize(0)).contains(box));
        // Start and length index the page's own text, so the engine can select the match from
        // them. The page says "CELL", hence the lower-casing.
        QCOMPARE(document.getSelectionAtIndex(0, matches[0].start, matches[0].length).text().toLower(),
            QStringLiteral("cell"));
    }

    void findEdges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("upper case finds lower") << "CELLULAR" << 1;
        // No line written in initTestCase contains "page"; these four matches come from text the
        // fixture adds itself, one for each page.
        QTest::newRow("page words") << "page" << 4;
        QTest::newRow("no match") << "zebra" << 0;
        // An empty text sits at every position of a page, so it needs an answer of its own: no
        // matches.
        QTest::newRow("empty") << "" << 0;
    }
    void findEdges()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QPdfDocument document;
        document.load(m_pdf);
        PdfTextFinder finder(&document);
        QCOMPARE(finder.find(text).size(), count);
    }

    void findWithoutDocumentFindsNothing()
    {
        QPdfDocument broken;
        // Loading fails here and the result is deliberately not checked, as the finder has to cope
        // with a document that has no pages.
        broken.load(m_dir.write(QStringLiteral("broken.pdf"), "not a pdf"));
        PdfTextFinder finder(&broken);
        QVERIFY(finder.find(QStringLiteral("cell")).isEmpty());
    }

    // Pages whose text came from elsewhere are searched; the others are not read to answer.
    void findInKnownPagesReadsNothing()
    {
        QPdfDocument document;
        QCOMPARE(document.load(m_pdf), QPdfDocument::Error::None);
        PdfTextFinder finder(&document);
        // The document does hold matches, but no page text has been handed over yet, and finding
        // out would mean reading.
        QVERIFY(finder.findInKnownPages(QStringLiteral("cell")).isEmpty());
        finder.setPageText(2, document.getAllText(2).text());
        const QList<PdfMatch> third = finder.findInKnownPages(QStringLiteral("cell"));
        QCOMPARE(third.size(), 3);
        QVERIFY(std::all_of(third.begin(), third.end(), [](const PdfMatch& m) { return m.page == 2; }));
        finder.setPageText(0, document.getAllText(0).text());
        finder.setPageText(99, QStringLiteral("cell")); // beyond the document: ignored
        // Only pages 0 and 2 were handed over, yet the results agree, because the other two pages
        // hold no match.
        QCOMPARE(finder.findInKnownPages(QStringLiteral("cell")), finder.find(QStringLiteral("cell")));
        // Starting from page 1 leaves out the single match on page 0 and keeps the three on page
        // 2.
        QCOMPARE(finder.findInKnownPages(QStringLiteral("cell"), 1).size(), 3);
    }

    void searchReadsEveryPageOnce_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("document") << false;
        QTest::newRow("not a pdf") << true;
    }
    // With a readable file, the reading starts on construction, before any find. With a broken
    // one, no signal comes at all, not even finished, so a caller must not wait for it.
    void searchReadsEveryPageOnce()
    {
        QFETCH(bool, broken);
        const QString path = broken ? m_dir.write(QStringLiteral("broken.pdf"), "not a pdf") : m_pdf;
        PdfTextSearch search(path);
        QList<int> pages;
        // Connected after the search was built and still in time for page 0, because the pages are
        // reported through the event loop.
        connect(&search, &PdfTextSearch::pageRead, this, [&](int page) { pages << page; });
        QSignalSpy found(&search, &PdfTextSearch::found);
        QSignalSpy finished(&search, &PdfTextSearch::finished);
        if (broken) {
            search.find(QStringLiteral("cell"));
            // Absence cannot be waited for, so the event loop gets a fixed time in which a wrong
            // signal could arrive.
            QTest::qWait(200);
            QVERIFY(pages.isEmpty());
            QVERIFY(found.isEmpty() && finished.isEmpty());
            return;
        }
        QTRY_COMPARE(pages, QList<int>({ 0, 1, 2, 3 }));
        QCOMPARE(search.pagesRead(), 4);
        // A find once the text is in reads nothing again.
        search.find(QStringLiteral("cell"));
        QVERIFY(finished.wait(10000));
        // The counter would go past 4 if the find had taken any page a second time.
        QCOMPARE(search.pagesTaken()->load(), 4);
        QCOMPARE(pages.size(), 4);
        // One signal per page with matches, not per match: four matches on two pages give two.
        QCOMPARE(found.size(), 2);
    }

    // A find on a long document hands its matches over page by page, in page order, while the
    // window goes on handling its events; they are the matches a find on the engine gives.
    void findStreamsPageByPageWhileTheWindowRuns()
    {
        const QString path = longPdf();
        // Reading does not begin by itself this time, so the find has to cover reading the pages
        // as well as searching them.
        PdfTextSearch search(path, PdfTextSearch::Start::later);
        int ticks = 0;
        QTimer tick;
        // A timer with no interval fires on each turn of the event loop, so ticks measures how
        // often the loop got to run.
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
        tick.start();
        QList<int> pages;
        QList<int> ticksAtPage;
        QList<PdfMatch> all;
        connect(&search, &PdfTextSearch::found, this, [&](int page, const QList<PdfMatch>& matches) {
            pages << page;
            // Noting the count at each arrival is what later tells a steady stream from one burst
            // at the end.
            ticksAtPage << ticks;
            all << matches;
        });
        QSignalSpy finished(&search, &PdfTextSearch::finished);
        search.find(QStringLiteral("PHOTOSYNTHESIS"));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(pages.size(), kLongPages / 10);
        QVERIFY(std::is_sorted(pages.begin(), pages.end()));
        QCOMPARE(pages.front(), 0);
        QCOMPARE(pages.back(), kLongPages - 10);
        // The window handled its events between the pages' arrivals, not after the whole find.
        QVERIFY2(ticksAtPage.back() > ticksAtPage.front(), qPrintable(QString::number(ticksAtPage.back())));
        QPdfDocument document;
        QCOMPARE(document.load(path), QPdfDocument::Error::None);
        PdfTextFinder finder(&document);
        // The two finds use different case on purpose; the streamed matches, put together, must
        // equal the direct result in content and order.
        QCOMPARE(all, finder.find(QStringLiteral("photosynthesis")));
    }

    // A new find drops the one under way: none of its pages come once the new one is asked.
    void aNewFindDropsTheOneUnderWay()
    {
        PdfTextSearch search(longPdf());
        QStringList texts;
        QList<int> pages;
        // Tells the lambda which text its matches should belong to. The two texts differ in
        // length, 4 against 5 letters, so a match left over from the first find fails the length
        // check.
        QString current;
        connect(&search, &PdfTextSearch::found, this, [&](int page, const QList<PdfMatch>& matches) {
            texts << current;
            pages << page;
            // A failing QCOMPARE returns from the lambda only, but the test is still marked as
            // failed.
            for (const PdfMatch& match : matches)
                QCOMPARE(match.length, current.size());
        });
        QSignalSpy finished(&search, &PdfTextSearch::finished);
        // "Line" stands 28 times on each of the 300 pages, which keeps the first find busy long
        // enough to be interrupted.
        current = QStringLiteral("line");
        search.find(current);
        QTRY_VERIFY(!pages.isEmpty());
        // If the first find were already done there would be nothing to drop, and the rest would
        // prove little.
        QVERIFY(finished.isEmpty());
        current = QStringLiteral("sugar");
        // Taken with no event handling before the new find, so everything past this place in pages
        // arrived after it was asked.
        const qsizetype before = pages.size();
        search.find(current);
        QVERIFY(finished.wait(60000));
        // Leaves time for a late finished signal from the dropped find; only the second find may
        // report one.
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
        const QList<int> second = pages.mid(before);
        QCOMPARE(second.size(), kLongPages / 10);
        QCOMPARE(second.front(), 0);
        QVERIFY(std::is_sorted(second.begin(), second.end()));
        QCOMPARE(search.text(), QStringLiteral("sugar"));
    }

    // The first match comes outlined, the others when asked, as the engine outlines them.
    void outlinesComeWithTheFirstMatchAndWhenAsked()
    {
        PdfTextSearch search(m_pdf);
        QList<PdfMatch> matches;
        connect(&search, &PdfTextSearch::found, this, [&](int, const QList<PdfMatch>& found) { matches << found; });
        QHash<PdfMatch, QList<QRectF>> outlines;
        connect(&search, &PdfTextSearch::outlined, this,
            [&](const PdfMatch& match, const QList<QRectF>& lines) { outlines.insert(match, lines); });
        QSignalSpy finished(&search, &PdfTextSearch::finished);
        search.find(QStringLiteral("cell"));
        QVERIFY(finished.wait(10000));
        // The outline is a signal of its own, so it gets some extra time in case it arrives after
        // finished.
        QTest::qWait(50);
        QCOMPARE(matches.size(), 4);
        // Four matches were found but a single one is outlined unasked; drawing the others
        // requires a call to outline.
        QCOMPARE(outlines.keys(), QList<PdfMatch>({ matches[0] }));
        // The second match is left out on purpose, so three outlines rather than four show that
        // only requested ones are made.
        search.outline({ matches[2], matches[3] });
        QTRY_COMPARE(outlines.size(), 3);

        QPdfDocument document;
        QCOMPARE(document.load(m_pdf), QPdfDocument::Error::None);
        PdfTextFinder finder(&document);
        for (const PdfMatch& match : { matches[0], matches[2], matches[3] }) {
            QVERIFY(!outlines[match].isEmpty());
            QCOMPARE(outlines[match], finder.lines(match));
        }
        // Each line of a match is one box on its page.
        const QRectF box = outlines[matches[0]].first();
        QVERIFY(box.width() > 5 && box.height() > 5);
        QVERIFY(QRectF(QPointF(), document.pagePointSize(0)).contains(box));
    }

    // A search that goes mid-document stops at the page under way.
    void destroyingTheSearchStopsIt()
    {
        // Held by pointer so that the test can destroy it while the reading is under way.
        auto search = std::make_unique<PdfTextSearch>(longPdf());
        QSignalSpy first(search.get(), &PdfTextSearch::pageRead);
        QVERIFY(first.wait(10000));
        // The counter is shared and outlives the search, which makes it possible to watch for
        // reading after the search is gone.
        const std::shared_ptr<const std::atomic<int>> taken = search->pagesTaken();
        search.reset();
        const int atClose = taken->load();
        // A count of 300 would mean the reading had ended by itself and the destructor had nothing
        // to stop.
        QVERIFY2(atClose < kLongPages, qPrintable(QString::number(atClose)));
        QTest::qWait(200);
        QCOMPARE(taken->load(), atClose);
    }

    // The stored page is held between 0 and the last page, so 40 of 12 pages opens 11. With no
    // pages the answer is 0.
    void openingPage_data()
    {
        QTest::addColumn<qint64>("initial");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("page");
        QTest::newRow("stored page") << qint64(3) << 12 << 3;
        QTest::newRow("beyond the last") << qint64(40) << 12 << 11;
        QTest::newRow("negative") << qint64(-2) << 12 << 0;
        // The limit has to be applied before narrowing to int: cut to 32 bits, this value becomes
        // -1 and would open page 0 instead of 11.
        QTest::newRow("64-bit max") << std::numeric_limits<qint64>::max() << 12 << 11;
        QTest::newRow("no pages") << qint64(5) << 0 << 0;
    }
    void openingPage()
    {
        QFETCH(qint64, initial);
        QFETCH(int, count);
        QFETCH(int, page);
        QCOMPARE(PdfViewCoordinator::openingPage(initial, count), page);
    }

    // The token, not the page, marks a request as new: page 5 is taken once per token, and again
    // when a fresh token asks for it. Pages out of range go to the nearest end, 99 to 11 and -3 to
    // 0.
    void pageRequestsActOncePerToken()
    {
        PdfViewCoordinator coordinator;
        const QUuid idle = QUuid::createUuid();
        QCOMPARE(coordinator.takePageJump(std::nullopt, idle, 12), std::nullopt);
        const QUuid first = QUuid::createUuid();
        QCOMPARE(coordinator.takePageJump(5, first, 12), std::optional<int>(5));
        QCOMPARE(coordinator.takePageJump(5, first, 12), std::nullopt);
        QCOMPARE(coordinator.takePageJump(5, QUuid::createUuid(), 12), std::optional<int>(5));
        QCOMPARE(coordinator.takePageJump(99, QUuid::createUuid(), 12), std::optional<int>(11));
        QCOMPARE(coordinator.takePageJump(-3, QUuid::createUuid(), 12), std::optional<int>(0));
        // Without a document the token is taken and nothing moves.
        const QUuid empty = QUuid::createUuid();
        QCOMPARE(coordinator.takePageJump(2, empty, 0), std::nullopt);
        QCOMPARE(coordinator.takePageJump(2, empty, 12), std::nullopt);
    }

    void searchRunsOnlyWhenTheTrimmedTextChanges()
    {
        PdfViewCoordinator coordinator;
        int finds = 0;
        // Stands in for the real search and counts its calls, so the test can tell a repeated
        // answer from a repeated search.
        auto find = [&](const QString& text) {
            ++finds;
            return text == QStringLiteral("cell") ? qint64(3) : qint64(0);
        };
        // Passing the same token again means no step was requested; only a token not seen in the
        // previous call asks for one.
        QUuid token = QUuid::createUuid();
        // The reader's first description, with nothing typed, neither finds nor steps.
        auto step = coordinator.syncSearch(QString(), 0, token, true, find);
        QVERIFY(!step.foundCount && !step.select);

        step = coordinator.syncSearch(QStringLiteral("cell"), 2, token, true, find);
        QCOMPARE(step.foundCount, std::optional<qint64>(3));
        // The requested index 2 is ignored because the token has not changed: a new text starts at
        // its first match.
        QCOMPARE(step.select, std::optional<qint64>(0));
        QCOMPARE(finds, 1);

        // A trailing space changes nothing.
        step = coordinator.syncSearch(QStringLiteral("cell "), 2, token, true, find);
        QVERIFY(!step.foundCount && !step.select);
        QCOMPARE(finds, 1);

        // A step selects the requested match, clamped to the last.
        step = coordinator.syncSearch(QStringLiteral("cell"), 7, QUuid::createUuid(), true, find);
        // Three matches allow the indexes 0 to 2, so 7 becomes 2, and no new search is needed for
        // it.
        QCOMPARE(step.select, std::optional<qint64>(2));
        QVERIFY(!step.foundCount);

        // A changed text with a pending step selects the first match of the new text.
        token = QUuid::createUuid();
        step = coordinator.syncSearch(QStringLiteral("zebra"), 1, token, true, find);
        QCOMPARE(step.foundCount, std::optional<qint64>(0));
        QVERIFY(!step.select);
        step = coordinator.syncSearch(QStringLiteral("zebra"), 1, QUuid::createUuid(), true, find);
        // A fresh token asks for a step, but with no matches there is no index to clamp to, so
        // nothing is selected.
        QVERIFY(!step.select);

        // Clearing reports no matches without searching.
        step = coordinator.syncSearch(QString(), 0, token, true, find);
        QCOMPARE(step.foundCount, std::optional<qint64>(0));
        // The two searches were for "cell" and "zebra"; steps, the trailing space and clearing
        // added none.
        QCOMPARE(finds, 2);
    }

    // The count is reported as 0 rather than left unset, so the reader gets an answer. The
    // callback would return 5, which must not leak through.
    void searchWithoutDocumentReportsNoMatches()
    {
        PdfViewCoordinator coordinator;
        bool called = false;
        const auto step
            = coordinator.syncSearch(QStringLiteral("cell"), 0, QUuid::createUuid(), false, [&](const QString&) {
                  called = true;
                  return qint64(5);
              });
        QCOMPARE(step.foundCount, std::optional<qint64>(0));
        QVERIFY(!called);
    }
};

QTEST_MAIN(TestPdfFind)
#include "TestPdfFind.moc"
