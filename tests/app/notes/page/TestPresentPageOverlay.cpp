// The page presentation: the page arithmetic, stepping with the buttons and the arrow keys, the
// host's index written on every step, Escape, and page swaps with and without motion.
#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/PageTextBoxView.h"
#include "app/notes/page/PresentPageOverlay.h"
#include "app/notes/page/PresentationRules.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "tests/app/ui/FakeDesktopAppearance.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

using namespace kavori;

namespace {

// Page i gets the id "p" plus i, counted from 0, so a test can tell from canvas()->page().id which
// index is on screen. With pages at 0 the notebook has no pages.
Notebook notebookOf(int pages)
{
    Notebook n;
    n.id = QStringLiteral("nb");
    // The angle brackets let a test check that the title is shown as typed and not read as markup.
    n.title = QStringLiteral("Organic <chemistry>");
    for (int i = 0; i < pages; ++i) {
        NotePage page = NotePage::defaultPage();
        page.id = QStringLiteral("p%1").arg(i);
        page.title = QStringLiteral("Page title %1").arg(i);
        n.pages.push_back(page);
    }
    return n;
}

// The overlay in a window, with the index the host holds.
struct Stage {
    int hostIndex;
    // Every index the overlay reports, in order, so a step that should do nothing can be told from
    // one that reports the same index again.
    std::vector<int> writes;
    int closes = 0;
    // Declared last and so destroyed first: the callbacks it was given write to the members above.
    std::unique_ptr<PresentPageOverlay> overlay;

    Stage(int pages, int index)
        : hostIndex(index)
    {
        // Both callbacks capture this, so a Stage has to stay where it was built. The host
        // callback only records the index and never calls setPageIndex, so the overlay has to turn
        // the page by itself.
        overlay = std::make_unique<PresentPageOverlay>(
            notebookOf(pages), index,
            [this](int i) {
                hostIndex = i;
                writes.push_back(i);
            },
            [this] { ++closes; });
        overlay->resize(900, 700);
        overlay->show();
        QApplication::setActiveWindow(overlay.get());
    }
    void key(Qt::Key k) { QTest::keyClick(overlay.get(), k); }
};

} // namespace

class TestPresentPageOverlay : public QObject {
    Q_OBJECT

    FakeDesktopAppearance m_desktop;
    // Built on the address of m_desktop, so it is declared after it and destroyed before it.
    std::unique_ptr<Appearance> m_appearance;

private Q_SLOTS:
    void initTestCase()
    {
        m_appearance = std::make_unique<Appearance>(&m_desktop);
        Appearance::setShared(m_appearance.get());
    }

    // The index is brought into the pages first and the delta is added afterwards. With index -3
    // of 4 pages, the shown page is 0 and a step forward gives 1; adding first would give -2 and
    // end at 0.
    void steps_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("target");
        QTest::newRow("forward") << 0 << 3 << 1 << 0 << 1;
        QTest::newRow("back") << 2 << 3 << -1 << 2 << 1;
        QTest::newRow("no wrap at the end") << 2 << 3 << 1 << 2 << 2;
        QTest::newRow("no wrap at the start") << 0 << 3 << -1 << 0 << 0;
        QTest::newRow("below the pages") << -3 << 4 << 1 << 0 << 1;
        QTest::newRow("beyond the pages, back") << 9 << 4 << -1 << 3 << 2;
        QTest::newRow("one page") << 0 << 1 << 1 << 0 << 0;
        QTest::newRow("no pages") << 5 << 0 << 1 << 0 << 0;
        // Adding 1 to the largest int would overflow, which is undefined for signed numbers.
        // Brought into 2 pages first, the index is 1, already the last, and stays 1.
        QTest::newRow("no overflow") << std::numeric_limits<int>::max() << 2 << 1 << 1 << 1;
    }
    void steps()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, delta);
        QTEST(presentation::shownIndex(index, count), "shown");
        QTEST(presentation::stepTarget(index, count, delta), "target");
    }

    // Buttons and label also work from the index brought into the pages: -3 of 3 counts as the
    // first page, so only forward is on. The label adds 1 to that index.
    void buttonsFollowThePage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("label");
        QTest::newRow("one page") << 0 << 1 << false << false << "Page 1 of 1";
        QTest::newRow("first") << 0 << 3 << false << true << "Page 1 of 3";
        QTest::newRow("middle") << 1 << 3 << true << true << "Page 2 of 3";
        QTest::newRow("last") << 2 << 3 << true << false << "Page 3 of 3";
        QTest::newRow("negative") << -3 << 3 << false << true << "Page 1 of 3";
        // An empty notebook still counts as index 0, hence "Page 1 of 0", with both buttons off.
        QTest::newRow("no pages") << 0 << 0 << false << false << "Page 1 of 0";
    }
    void buttonsFollowThePage()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QTEST(presentation::canStepBack(index, count), "back");
        QTEST(presentation::canStepForward(index, count), "forward");
        QTEST(presentation::pageLabel(index, count), "label");
    }

    void arrowKeysStepAndEscapeCloses()
    {
        // The second argument is reduced motion, as the fade test below passes it. With it on, no
        // fade runs between the key presses.
        m_desktop.set(std::nullopt, true);
        Stage s(6, 0);
        QVERIFY(QTest::qWaitForWindowActive(s.overlay.get()));
        QCOMPARE(s.overlay->pageLabelText(), QStringLiteral("Page 1 of 6"));
        QCOMPARE(s.overlay->titleText(), QStringLiteral("Organic <chemistry>"));
        s.key(Qt::Key_Left); // disabled at the first page: nothing
        QVERIFY(s.writes.empty());
        for (int i = 0; i < 4; ++i)
            s.key(Qt::Key_Right);
        QCOMPARE(s.writes, (std::vector<int> { 1, 2, 3, 4 }));
        QCOMPARE(s.overlay->canvas()->page().id, QStringLiteral("p4"));
        QCOMPARE(s.overlay->pageIdentity(), QStringLiteral("present-nb-4"));
        QCOMPARE(s.overlay->pageLabelText(), QStringLiteral("Page 5 of 6"));
        // The first press goes from 4 to 5, the last page. The second must not report 5 again, so
        // there are five writes and not six.
        s.key(Qt::Key_Right);
        s.key(Qt::Key_Right); // disabled at the last page
        QCOMPARE(s.writes.back(), 5);
        QCOMPARE(s.writes.size(), size_t(5));
        QVERIFY(!s.overlay->nextButton()->isEnabled());
        s.key(Qt::Key_Left);
        s.key(Qt::Key_Escape);
        QCOMPARE(s.closes, 1);
        QCOMPARE(s.hostIndex, 4); // the Notes screen stays on the last page presented
    }

    void anIndexOutsideThePagesIsBroughtBack()
    {
        m_desktop.set(std::nullopt, true);
        Stage s(4, 9);
        QCOMPARE(s.overlay->shownIndex(), 3);
        QCOMPARE(s.overlay->canvas()->page().id, QStringLiteral("p3"));
        // The step starts from the shown page: 3 back to 2. Counted from the 9 that was passed in,
        // it would give 8 and land on 3 again.
        s.overlay->previousButton()->click();
        QCOMPARE(s.hostIndex, 2);
        s.overlay->setPageIndex(-3);
        QCOMPARE(s.overlay->pageLabelText(), QStringLiteral("Page 1 of 4"));
        s.overlay->nextButton()->click();
        QCOMPARE(s.hostIndex, 1);
    }

    void aOnePageNotebookCannotStep()
    {
        m_desktop.set(std::nullopt, true);
        Stage s(1, 0);
        QVERIFY(!s.overlay->previousButton()->isEnabled());
        QVERIFY(!s.overlay->nextButton()->isEnabled());
        // The keys have to respect the same limits as the disabled buttons, not just call the
        // step.
        s.key(Qt::Key_Right);
        s.key(Qt::Key_Left);
        QVERIFY(s.writes.empty());
        QCOMPARE(s.overlay->pageLabelText(), QStringLiteral("Page 1 of 1"));
    }

    void theCanvasOffersNoEdits()
    {
        m_desktop.set(std::nullopt, true);
        Notebook n = notebookOf(1);
        TextBox box;
        box.id = QStringLiteral("b1");
        box.text = QStringLiteral("Keep me");
        box.x = 0.1;
        box.y = 0.2;
        box.width = 0.5;
        // The box goes in before the overlay is built, because the overlay receives the notebook
        // in its constructor.
        n.pages[0].textBoxes.push_back(box);
        PresentPageOverlay overlay(
            n, 0, [](int) {}, [] {});
        overlay.resize(900, 700);
        overlay.show();
        // A failed QCOMPARE returns from the test, so this also guards the [0] below.
        QCOMPARE(overlay.canvas()->textBoxViews().size(), size_t(1));
        QMenu menu;
        overlay.canvas()->textBoxViews()[0]->fillContextMenu(menu);
        QVERIFY(menu.actions().isEmpty());
    }

    void pageSwapsFadeUnlessMotionIsReduced_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced") << true;
    }
    void pageSwapsFadeUnlessMotionIsReduced()
    {
        QFETCH(bool, reduceMotion);
        m_desktop.set(std::nullopt, reduceMotion);
        Stage s(3, 0);
        QVERIFY(QTest::qWaitForWindowExposed(s.overlay.get()));
        s.overlay->nextButton()->click();
        // Checked in the same turn of the event loop as the click: the canvas holds the new page
        // at once, even while the fade still runs.
        QCOMPARE(s.overlay->canvas()->page().id, QStringLiteral("p1"));
        QCOMPARE(s.overlay->isFading(), !reduceMotion);
        // A change of the host's own index swaps the page the same way.
        QTRY_VERIFY(!s.overlay->isFading());
        // The first fade has to be over by here, or isFading() could still be true because of the
        // click and not this call.
        s.overlay->setPageIndex(2);
        QCOMPARE(s.overlay->canvas()->page().id, QStringLiteral("p2"));
        QCOMPARE(s.overlay->isFading(), !reduceMotion);
    }
};

QTEST_MAIN(TestPresentPageOverlay)
#include "TestPresentPageOverlay.moc"
