#include "NotesViewScreen.h"

using namespace kavori;
using namespace kavori::test;
using namespace kavori::test::notesview;

// Opening a notebook and coming back: placeholders, focus, the page view's sheets and overlays.
class TestNotesNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingPlaceholderAndBack()
    {
        Screen s;
        s.fixture.cloud.gate.held = true;
        s.view->handlePageLink(QStringLiteral("elsewhere"), 2);
        QCOMPARE(s.view->currentPage(), s.view->openingPlaceholder());
        auto* back = s.view->openingPlaceholder()->findChild<KavoriButton*>("backToLibrary");
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(s.view->currentPage(), s.view->libraryScroll());
        s.fixture.cloud.gate.open();
    }

    void tileOpensWithClickAndKeyboard()
    {
        Screen s;
        ShelfGridView* grid = s.view->notebooksShelf()->grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
        QCOMPARE(s.state().openNotebookID(), std::optional<QString>("cells"));
        auto* page = qobject_cast<NotebookPageView*>(s.view->currentPage());
        QVERIFY(page);
        Q_EMIT page->closeRequested(); // its back control
        QCOMPARE(s.view->currentPage(), s.view->libraryScroll());
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(s.state().openNotebookID(), std::optional<QString>("cells"));
    }

    // Back in the library from a notebook, the keyboard stays in Notes: it does not fall to the
    // window's next control (the sidebar), and Tab goes on into the library.
    void backToTheLibraryKeepsFocusInNotes()
    {
        Screen s;
        QWidget outside;
        auto* layout = new QHBoxLayout(&outside);
        auto* sidebarButton = new QPushButton(QStringLiteral("New task"));
        layout->addWidget(sidebarButton);
        s.view->setParent(&outside);
        const auto detach = qScopeGuard([&s] { s.view->setParent(nullptr); });
        layout->addWidget(s.view.get());
        outside.resize(1200, 760);
        outside.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outside));
        outside.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outside));
        s.state().openNotebook("chem", 0);
        QVERIFY(s.view->pageView());
        QTRY_VERIFY((QApplication::focusWidget() && s.view->pageView()->isAncestorOf(QApplication::focusWidget()))
            || QApplication::focusWidget() == s.view->pageView());
        s.view->pageView()->button(QStringLiteral("back"))->click();
        QCOMPARE(s.state().route(), NotesRoute::library);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY(!sidebarButton->hasFocus());
        QVERIFY(focus == s.view.get() || s.view->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Tab);
        QVERIFY(s.view->isAncestorOf(QApplication::focusWidget()));
    }

    // Once a switch has settled, the screen shows the new screen drawn in full, both ways.
    void switchedScreensReachTheScreen()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page);
        QTRY_VERIFY(!page->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        ScreenPixels pixels = settledScreenPixels(s.view.get());
        QCOMPARE(pixels.shown, pixels.fresh);

        s.state().backToLibrary();
        QWidget* library = s.view->libraryScroll();
        QVERIFY(library && library->isVisible());
        QTRY_VERIFY(!library->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        pixels = settledScreenPixels(s.view.get());
        QCOMPARE(pixels.shown, pixels.fresh);
    }

    void pageViewHostsItsSheetsAndOverlays()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page);
        QCOMPARE(page->notebookID(), QStringLiteral("chem"));

        // Turning a page is the screen's page and a reading place kept and saved.
        page->turnPage(2);
        QCOMPARE(s.state().currentPageIndex(), 2);
        QCOMPARE(s.state().readingPlaces().value("chem"), 2);
        QCOMPARE(s.fixture.cloud.savedPlaces.last(), QStringLiteral("chem:2"));
        // The turn runs to its end through the screen's own redraw on the new page.
        page->turnPage(1);
        QVERIFY(page->isTurningPage());
        QTRY_VERIFY_WITH_TIMEOUT(!page->isTurningPage(), 3000);
        page->turnPage(2);
        // A page link to the open notebook moves the page view.
        s.view->handlePageLink(QStringLiteral("chem"), 1);
        QCOMPARE(page->currentPageIndex(), 1);

        // Each request opens its sheet over the page; dismissing it comes back to the page.
        Q_EMIT page->historyRequested();
        QVERIFY(qobject_cast<PageHistorySheet*>(s.view->sheet()));
        QVERIFY(page->pageTurnLocked());
        s.state().setShowingHistory(false);
        QVERIFY(!s.view->sheet());
        Q_EMIT page->shareRequested();
        QVERIFY(qobject_cast<ShareNotebookSheet*>(s.view->sheet()));
        s.state().setShowingShare(false);
        Q_EMIT page->studyHelpRequested();
        QVERIFY(qobject_cast<StudyHelpSheet*>(s.view->sheet()));
        s.state().setShowingStudyHelp(false);

        // The presentation lies over everything and moves the screen's page.
        Q_EMIT page->presentRequested();
        QVERIFY(s.view->presentation() && s.view->presentation()->isVisible());
        s.view->presentation()->stepPage(1);
        QCOMPARE(s.state().currentPageIndex(), 2);
        QCOMPARE(page->currentPageIndex(), 2);
        s.state().setPresenting(false);
        QVERIFY(!s.view->presentation());

        // Flashcards replace the page view until they close.
        Q_EMIT page->flashcardsRequested();
        QVERIFY(qobject_cast<FlashcardsView*>(s.view->currentPage()));
        s.state().setShowingFlashcards(false);
        QVERIFY(s.view->pageView());
    }

    // Switching between the notebook and its flashcards hands the keys from screen to screen
    // directly: no control of either screen is focused on the way, or the entrance's picture,
    // taken during the switch, would show a focus ring on a button nobody tabbed to.
    void switchingScreensFocusesNoControlOnTheWay()
    {
        Screen s;
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page);
        QTRY_COMPARE(QApplication::focusWidget(), page);
        QStringList focused;
        QObject watch;
        connect(qApp, &QApplication::focusChanged, &watch, [&focused](QWidget*, QWidget* now) {
            if (qobject_cast<QAbstractButton*>(now))
                focused << static_cast<QAbstractButton*>(now)->text();
        });

        Q_EMIT page->flashcardsRequested();
        auto* cards = qobject_cast<FlashcardsView*>(s.view->currentPage());
        QVERIFY(cards);
        QCOMPARE(focused, QStringList());
        QVERIFY(QApplication::focusWidget() == cards || cards->isAncestorOf(QApplication::focusWidget()));

        s.state().setShowingFlashcards(false);
        QCOMPARE(s.view->currentPage(), page);
        QCOMPARE(focused, QStringList());
        QCOMPARE(QApplication::focusWidget(), page);
    }

    void flashcardsAndBackKeepThePageView()
    {
        Screen s;
        s.state().openNotebook("chem", 1);
        QPointer<NotebookPageView> page = s.view->pageView();
        page->state().setPageZoom(1.5);
        page->button(QStringLiteral("rectangle.split.2x1"))->click();
        page->button(QStringLiteral("mic"))->click();
        QPointer<LectureAudioBar> bar = s.view->audioBar();
        page->toggleAddingBox();
        QTest::keyClicks(page->addTextField(), QStringLiteral("half-written"));

        Q_EMIT page->flashcardsRequested();
        QVERIFY(qobject_cast<FlashcardsView*>(s.view->currentPage()));
        s.state().setShowingFlashcards(false);
        QCOMPARE(s.view->pageView(), page.data());
        QCOMPARE(s.view->currentPage(), page.data());
        QCOMPARE(page->pageZoom(), 1.5);
        QCOMPARE(page->zoomText(), QStringLiteral("150%"));
        QVERIFY(page->splitMode() && s.state().splitMode());
        QCOMPARE(s.view->audioBar(), bar.data());
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(page->addTextField()->text(), QStringLiteral("half-written"));
        QCOMPARE(page->currentPageIndex(), 1);
    }

    void closingAndReopeningStartsFromTheDefaults()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        page->zoomIn();
        page->zoomIn();
        page->button(QStringLiteral("rectangle.split.2x1"))->click();
        page->button(QStringLiteral("mic"))->click();
        QVERIFY(s.view->audioBar());
        const std::optional<QString> splitNotebook = page->splitNotebookID();
        s.state().closeNotebook();
        QVERIFY(!s.view->pageView());
        QVERIFY(!s.view->audioBar());
        s.state().openNotebook("chem", 0);
        page = s.view->pageView();
        QVERIFY(page);
        QCOMPARE(page->pageZoom(), 1.0);
        QCOMPARE(page->zoomText(), QStringLiteral("100%"));
        QVERIFY(!page->splitMode() && !page->splitPane()->isVisible());
        QVERIFY(!page->showingAudioBar() && !s.view->audioBar());
        // The second pane's notebook is remembered for the next time split view is turned on.
        QCOMPARE(page->splitNotebookID(), splitNotebook);
    }

    void studyHelpInsertsOnThePageShownAndUploads()
    {
        Screen s;
        s.state().openNotebook("chem", 1);
        Q_EMIT s.view->pageView()->studyHelpRequested();
        auto* sheet = qobject_cast<StudyHelpSheet*>(s.view->sheet());
        QVERIFY(sheet);
        s.fixture.cloud.uploads.clear();
        sheet->addToPage(QStringLiteral("k = A e^(-Ea/RT)"));
        const Notebook& chem = s.fixture.workspace->data().notebooks.front();
        QCOMPARE(chem.pages[1].textBoxes.back().text, QStringLiteral("k = A e^(-Ea/RT)"));
        QCOMPARE(s.fixture.cloud.uploads, QStringList { "chem" });
    }
};

QTEST_MAIN(TestNotesNavigation)
#include "TestNotesNavigation.moc"
