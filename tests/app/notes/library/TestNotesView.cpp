#include "CoverSwatchButton.h"
#include "DocumentFilePicker.h"
#include "DocumentsShelf.h"
#include "FolderChip.h"
#include "NewFolderPopover.h"
#include "NewNotebookSheet.h"
#include "NotebookCoverTile.h"
#include "page/NotebookPageView.h"
#include "page/TextBoxEditorSheet.h"
#include "reader/DocumentReaderView.h"
#include "reader/FlashcardsView.h"
#include "extras/PageHistorySheet.h"
#include "extras/PresentPageOverlay.h"
#include "extras/ShareNotebookSheet.h"
#include "extras/StudyHelpSheet.h"
#include "NotebooksShelf.h"
#include "NotesFixture.h"
#include "NotesView.h"
#include "SharedShelf.h"
#include "ShelfCardModel.h"
#include "ShelfGridView.h"
#include "ShelfHeader.h"
#include "TrashPopover.h"

#include "ui/KavoriButton.h"
#include "ui/KavoriCard.h"
#include "ui/PillSegments.h"
#include "ui/TokenLabel.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollArea>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// The desktop's file dialog as a test answers it.
class FakePicker final : public DocumentFilePicker {
public:
    std::optional<QString> answer;
    int asked = 0;
    std::optional<QString> chooseDocument(QWidget*) override
    {
        ++asked;
        return answer;
    }
};

WorkspaceSnapshot library()
{
    WorkspaceSnapshot data;
    data.folders = { { "sci", "Science", std::nullopt }, { "bio", "Biology", QString("sci") },
        { "rd", "R&D", std::nullopt } };
    data.notebooks = { notebook("chem", "Chemistry", 3, QString("sci")), notebook("cells", "Cells", 1, QString("bio")),
        notebook("loose", "Loose notes") };
    return data;
}

struct Screen {
    NotesFixture fixture;
    std::shared_ptr<FakePicker> picker = std::make_shared<FakePicker>();
    std::unique_ptr<NotesView> view;

    explicit Screen(WorkspaceSnapshot data = library())
        : fixture(std::move(data))
    {
        NotesViewHooks hooks;
        hooks.picker = picker;
        view = std::make_unique<NotesView>(
            *fixture.workspace, *fixture.library, *fixture.session, fixture.cloud.link(), hooks);
        view->resize(1100, 760);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    NotesViewState& state() { return view->state(); }
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QStringList actionTexts(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("—") : a->text() + (a->isChecked() ? QStringLiteral(" ✓") : QString()));
    return out;
}

QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace

class TestNotesView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerFollowsTheShelfAndTheTrash()
    {
        Screen s;
        ShelfHeader* header = s.view->header();
        QVERIFY(header->trashButton()->isHidden());
        QVERIFY(!header->newNotebookButton()->isHidden());
        QCOMPARE(header->searchField()->placeholderText(), QStringLiteral("Search notebooks"));

        s.state().trashNotebook("loose");
        QVERIFY(!header->trashButton()->isHidden());
        QCOMPARE(header->trashButton()->text(), QStringLiteral("1"));

        // The query stays when the shelf changes; the trash count shows on the notebooks shelf only.
        QTest::keyClicks(header->searchField(), "chem");
        header->shelfSwitch()->setFocus();
        QTest::keyClick(header->shelfSwitch(), Qt::Key_Right);
        QCOMPARE(s.state().shelfKind(), ShelfKind::documents);
        QCOMPARE(header->searchField()->text(), QStringLiteral("chem"));
        QCOMPARE(header->searchField()->placeholderText(), QStringLiteral("Search documents"));
        QVERIFY(header->trashButton()->isHidden());
        QVERIFY(!header->importButton()->isHidden());
        QVERIFY(header->newNotebookButton()->isHidden());
    }

    void refreshWaitsForTheRunningLoad()
    {
        Screen s;
        s.fixture.cloud.gate.held = true;
        s.state().setShelfKind(ShelfKind::shared);
        QVERIFY(!s.view->header()->refreshButton()->isEnabled());
        QVERIFY(s.view->sharedShelf()->loadingCard()->isVisible());
        s.fixture.cloud.gate.open();
        settle();
        QVERIFY(s.view->header()->refreshButton()->isEnabled());
        QVERIFY(s.view->sharedShelf()->emptyCard()->isVisible());
        QCOMPARE(s.view->sharedShelf()->emptyTitle()->text(), QStringLiteral("No shared notebooks yet."));
    }

    void sharedShelfStates()
    {
        Screen s;
        s.fixture.cloud.sharedReplies.push_back(std::vector<SharedShelfItem> {
            { "s1", "Physics", "o1", "Marie Curie", "olive", {} }, { "s2", "Maths", "o2", "Ada", "blue", {} } });
        s.fixture.cloud.sharedReplies.push_back(CloudFailure { 503, "Sharing is resting.", false, false, {}, {}, {} });
        s.state().setShelfKind(ShelfKind::shared);
        settle();
        SharedShelf* shelf = s.view->sharedShelf();
        QVERIFY(shelf->grid()->isVisible());
        QCOMPARE(shelf->model()->rowCount(), 2);
        // The owner's name finds a card; a query matching nothing names it untrimmed.
        s.view->header()->searchField()->setText(" marie ");
        QCOMPARE(shelf->model()->rowCount(), 1);
        s.view->header()->searchField()->setText(" zebra ");
        QCOMPARE(shelf->emptyTitle()->text(), QStringLiteral("No shared notebooks match “ zebra ”."));
        s.view->header()->searchField()->clear();
        // A failed reload shows the failure over the old list; "Try again" brings the grid back.
        QTest::mouseClick(s.view->header()->refreshButton(), Qt::LeftButton);
        settle();
        QVERIFY(shelf->failedCard()->isVisible());
        QCOMPARE(shelf->failedMessage()->text(), QStringLiteral("Sharing is resting."));
        QVERIFY(!shelf->grid()->isVisible());
        s.fixture.cloud.sharedReplies.push_back(std::vector<SharedShelfItem> { { "s1", "Physics", "o1", "Marie", "olive", {} } });
        QTest::mouseClick(shelf->tryAgainButton(), Qt::LeftButton);
        settle();
        QVERIFY(shelf->grid()->isVisible());
        // Opening a card fetches it from its owner.
        shelf->grid()->setFocus();
        shelf->grid()->setCurrentIndex(shelf->model()->index(0));
        QTest::keyClick(shelf->grid(), Qt::Key_Return);
        QCOMPARE(s.fixture.cloud.loads.last(), QStringLiteral("o1/s1"));
    }

    void importThroughTheDialog_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: a real PDF
        QTest::newRow("pdf") << "Lecture 3.pdf" << QByteArray();
        QTest::newRow("markdown") << "Week 1.md" << QByteArray("# Kinetics\n\nRates & orders");
        QTest::newRow("text") << "reading.txt" << QByteArray("Plain words.");
    }

    void importThroughTheDialog()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        Screen s;
        s.state().setShelfKind(ShelfKind::documents);
        DocumentsShelf* shelf = s.view->documentsShelf();
        QCOMPARE(shelf->emptyTitle()->text(), QStringLiteral("No documents imported yet."));
        QVERIFY(shelf->emptyImportButton()->isVisible());
        s.picker->answer = bytes.isEmpty() ? s.fixture.writePdf(file, 3) : s.fixture.dir.write(file, bytes);
        QTest::mouseClick(s.view->header()->importButton(), Qt::LeftButton);
        QCOMPARE(s.picker->asked, 1);
        // The new document opens at once, titled by its name without the extension.
        QCOMPARE(s.state().route(), NotesRoute::documentReader);
        auto* reader = qobject_cast<DocumentReaderView*>(s.view->currentPage());
        QVERIFY(reader);
        QCOMPARE(reader->document().title(), QFileInfo(file).completeBaseName());
        QTest::mouseClick(reader->backButton(), Qt::LeftButton);
        QCOMPARE(s.view->currentPage(), s.view->libraryScroll());
        QCOMPARE(shelf->localModel()->rowCount(), 1);
        QVERIFY(!shelf->emptyCard()->isVisible());
        QVERIFY(!shelf->localHeading()->isVisible()); // no cloud block, so no heading
    }

    void failedImportShowsTheBannerUntilDismissed()
    {
        Screen s;
        s.state().setShelfKind(ShelfKind::documents);
        DocumentsShelf* shelf = s.view->documentsShelf();
        s.picker->answer = s.fixture.dir.write("slides.key", "x");
        s.view->importDocumentWithDialog();
        QVERIFY(shelf->errorBanner()->isVisible());
        QCOMPARE(shelf->errorText()->text(), QStringLiteral("Choose a PDF, Markdown (.md), or plain text (.txt) file."));
        // Cancelling the dialog keeps the earlier error; so does switching shelves.
        s.picker->answer.reset();
        s.view->importDocumentWithDialog();
        s.state().setShelfKind(ShelfKind::notebooks);
        s.state().setShelfKind(ShelfKind::documents);
        QVERIFY(shelf->errorBanner()->isVisible());
        QTest::mouseClick(shelf->dismissErrorButton(), Qt::LeftButton);
        QVERIFY(!shelf->errorBanner()->isVisible());
        QCOMPARE(s.state().documentError(), std::nullopt);
    }

    void documentMenuOpensAndRemoves()
    {
        Screen s;
        s.state().setShelfKind(ShelfKind::documents);
        s.picker->answer = s.fixture.dir.write("a.txt", "a");
        s.view->importDocumentWithDialog();
        s.state().closeDocument();
        std::unique_ptr<QMenu> menu(s.view->documentsShelf()->documentMenu(0));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "Open", "Remove from library" }));
        actionNamed(menu.get(), "Remove from library")->trigger();
        QVERIFY(s.fixture.library->documents().empty());
        QCOMPARE(s.view->documentsShelf()->emptyTitle()->text(), QStringLiteral("No documents imported yet."));
    }

    void cloudDocumentsOpenAtTheirReadingPlace()
    {
        WorkspaceSnapshot data = library();
        data.notebooks.push_back(notebook("pack", "Reading pack", 6));
        data.notebooks.back().sourceName = QStringLiteral("pack.pdf");
        Screen s(data);
        s.fixture.cloud.placeReplies.push_back(std::vector<ShelfReadingPlace> { { "pack", 4 } });
        s.state().setShelfKind(ShelfKind::documents);
        settle();
        DocumentsShelf* shelf = s.view->documentsShelf();
        QVERIFY(shelf->cloudBlock()->isVisible());
        QVERIFY(!shelf->emptyCard()->isVisible());
        QCOMPARE(shelf->cloudModel()->card(0).footer, QStringLiteral("Page 5 of 6"));
        shelf->cloudGrid()->setFocus();
        shelf->cloudGrid()->setCurrentIndex(shelf->cloudModel()->index(0));
        QTest::keyClick(shelf->cloudGrid(), Qt::Key_Return);
        QCOMPARE(s.state().openNotebookID(), std::optional<QString>("pack"));
        QCOMPARE(s.state().currentPageIndex(), 4);
    }

    void trashAndRestoreThroughThePopover()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        QCOMPARE(shelf->model()->rowCount(), 3);
        std::unique_ptr<QMenu> menu(shelf->tileMenu(2)); // "Loose notes"
        actionNamed(menu.get(), "Move to Trash")->trigger();
        QCOMPARE(shelf->model()->rowCount(), 2);
        QTest::mouseClick(s.view->header()->trashButton(), Qt::LeftButton);
        TrashPopover* trash = s.view->trashPopover();
        QVERIFY(trash && trash->isVisible());
        QCOMPARE(trash->rowCount(), 1);
        QTest::mouseClick(trash->restoreButton("loose"), Qt::LeftButton);
        settle();
        QVERIFY(!s.view->trashPopover());
        QVERIFY(s.view->header()->trashButton()->isHidden());
        QCOMPARE(shelf->model()->card(0).key, QStringLiteral("loose")); // back at the front
    }

    void tileMenuMovesBetweenFolders()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        // "Chemistry" is filed in Science: "No folder", then every folder in tree order, its own checked.
        std::unique_ptr<QMenu> menu(shelf->tileMenu(0));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "Move to folder", "Export PDF…", "Move to Trash" }));
        QMenu* move = menu->actions().first()->menu();
        QCOMPARE(actionTexts(move), (QStringList { "No folder", "—", "R&&D", "Science ✓", QStringLiteral("  ↳ Biology") }));
        actionNamed(move, "R&&D")->trigger();
        QCOMPARE(s.fixture.workspace->data().notebooks.front().folderID, std::optional<QString>("rd"));
        // Selecting Science no longer shows it; R&D does.
        QTest::mouseClick(shelf->chips()[2], Qt::LeftButton); // All, R&D, Science, Biology
        QCOMPARE(s.state().selectedFolderID(), std::optional<QString>("sci"));
        QCOMPARE(shelf->model()->rowCount(), 1);
        QCOMPARE(shelf->newFolderButton()->text(), QStringLiteral("Subfolder"));
        QTest::mouseClick(shelf->chips()[1], Qt::LeftButton);
        QCOMPARE(shelf->model()->card(0).key, QStringLiteral("chem"));
    }

    void tileMenuWithoutFolders()
    {
        WorkspaceSnapshot data;
        data.notebooks = { notebook("a", "A") };
        Screen s(data);
        std::unique_ptr<QMenu> menu(s.view->notebooksShelf()->tileMenu(0));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "Export PDF…", "Move to Trash" }));
        QCOMPARE(s.view->notebooksShelf()->chips().size(), size_t(1));
        QCOMPARE(s.view->notebooksShelf()->newFolderButton()->text(), QStringLiteral("Folder"));
    }

    void breadcrumbForANestedFolder()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        s.state().setSelectedFolderID("sci");
        QVERIFY(shelf->breadcrumb()->isHidden());
        s.state().setSelectedFolderID("bio");
        QVERIFY(!shelf->breadcrumb()->isHidden());
        const auto buttons = shelf->breadcrumb()->findChildren<KavoriButton*>();
        QStringList texts;
        for (KavoriButton* b : buttons)
            texts << b->text();
        QCOMPARE(texts, (QStringList { "All", "Science", "Biology" }));
        // Only the folder shown now stands out.
        QCOMPARE(buttons[0]->isChecked(), false);
        QCOMPARE(buttons[1]->isChecked(), false);
        QCOMPARE(buttons[2]->isChecked(), true);
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(buttons[2]->isChecked(), true);
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        QCOMPARE(s.state().selectedFolderID(), std::nullopt);
    }

    // Tab goes as the shelf reads: the header's search and actions, the folder chips, the folder
    // button, then the tiles, where the first tile takes the visible focus.
    void tabOrderFollowsTheShelf()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        // Folders change after the shelf was built: the new chips still come before the tiles.
        s.fixture.workspace->createFolder(QStringLiteral("Zoology"));
        settle();
        QLineEdit* search = s.view->findChild<QLineEdit*>();
        QVERIFY(search);
        search->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (auto* button = qobject_cast<QAbstractButton*>(now))
                visited << (button->text().isEmpty() ? button->accessibleName() : button->text());
            else if (now == shelf->findChild<QListView*>(QStringLiteral("notebooksGrid")))
                visited << QStringLiteral("tiles");
            if (visited.endsWith(QStringLiteral("tiles")))
                break;
        }
        const qsizetype all = visited.indexOf(QStringLiteral("All notebooks"));
        QVERIFY2(all > 0, qPrintable(visited.join(u'|'))); // after the header's actions
        QCOMPARE(visited.mid(all),
            (QStringList { "All notebooks", "R&D", "Science", "Biology", "Zoology", "Folder", "tiles" }));
        auto* grid = shelf->findChild<QListView*>(QStringLiteral("notebooksGrid"));
        QVERIFY(grid->currentIndex().isValid());
    }

    void newSubfolderWithTheKeyboard()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        std::unique_ptr<QMenu> menu(shelf->folderMenu("sci"));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "New subfolder…", "—", "Delete folder (keep notebooks)" }));
        actionNamed(menu.get(), "New subfolder…")->trigger();
        NewFolderPopover* popover = s.view->newFolderPopover();
        QVERIFY(popover && popover->isVisible());
        QCOMPARE(popover->title()->text(), QStringLiteral("New subfolder"));
        QCOMPARE(popover->subtitle()->text(), QStringLiteral("Inside “Science”"));
        QVERIFY(!popover->createButton()->isEnabled());
        QTest::keyClicks(popover->nameField(), "  Physics ");
        QVERIFY(popover->createButton()->isEnabled());
        QTest::keyClick(popover->nameField(), Qt::Key_Return);
        settle();
        QVERIFY(!s.view->newFolderPopover());
        const NoteFolder& made = s.fixture.workspace->data().folders.back();
        QCOMPARE(made.name, QStringLiteral("Physics"));
        QCOMPARE(made.parentID, std::optional<QString>("sci"));
        QCOMPARE(s.state().selectedFolderID(), std::optional<QString>(made.id));
    }

    void newNotebookSheetWithTheKeyboard()
    {
        Screen s;
        s.state().setSelectedFolderID("bio");
        QTest::mouseClick(s.view->header()->newNotebookButton(), Qt::LeftButton);
        NewNotebookSheet* sheet = s.view->newNotebookSheet();
        QVERIFY(sheet && sheet->isVisible());
        QVERIFY(sheet->swatches().front()->isSelected()); // terracotta
        QCOMPARE(sheet->templates()->selectedIndex(), 0); // Ruled
        QCOMPARE(sheet->templates()->options(), (QStringList { "Ruled", "Grid", "Dotted", "Blank" }));
        // Escape keeps what was typed for next time.
        QTest::keyClicks(sheet->titleField(), "Genetics");
        QTest::keyClick(sheet->titleField(), Qt::Key_Escape);
        QVERIFY(!s.view->newNotebookSheet());
        QVERIFY(s.fixture.workspace->data().notebooks.size() == 3);
        s.state().setShowingNewNotebook(true);
        sheet = s.view->newNotebookSheet();
        QCOMPARE(sheet->titleField()->text(), QStringLiteral("Genetics"));
        QTest::mouseClick(sheet->swatches()[4], Qt::LeftButton); // slate
        QVERIFY(sheet->swatches()[4]->isSelected());
        QTest::keyClick(sheet->titleField(), Qt::Key_Return);
        const Notebook& made = s.fixture.workspace->data().notebooks.front();
        QCOMPARE(made.title, QStringLiteral("Genetics"));
        QCOMPARE(made.cover, QStringLiteral("slate"));
        QCOMPARE(made.folderID, std::optional<QString>("bio"));
        // It opens at once on its first page.
        auto* page = qobject_cast<NotebookPageView*>(s.view->currentPage());
        QVERIFY(page);
        QCOMPARE(page->notebookID(), made.id);
        QCOMPARE(page->currentPageIndex(), 0);
    }

    void openingPlaceholderAndBack()
    {
        Screen s;
        s.fixture.cloud.gate.held = true;
        s.view->handlePageLink({ { "noteId", "elsewhere" }, { "page", 2 } });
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
        // A page link to the open notebook moves the page view.
        s.view->handlePageLink({ { "noteId", "chem" }, { "page", 1 } });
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

    void longShelfIsOneViewNotAWidgetPerTile()
    {
        WorkspaceSnapshot data;
        for (int i = 0; i < 500; ++i)
            data.notebooks.push_back(notebook(QStringLiteral("n%1").arg(i), QStringLiteral("Notebook %1").arg(i)));
        Screen s(data);
        ShelfGridView* grid = s.view->notebooksShelf()->grid();
        QCOMPARE(grid->model()->rowCount(), 500);
        QVERIFY(grid->viewport()->findChildren<QWidget*>().isEmpty());
        QVERIFY(grid->columnCount() >= 4);
        QVERIFY(grid->itemSize().width() >= 160 && grid->itemSize().width() <= 200);
        QTest::keyClicks(s.view->header()->searchField(), "7");
        QCOMPARE(grid->model()->rowCount(), 95); // 7, 17…97, 70…79, 107…, 170…179, 270… (every number with a 7)
        QTest::keyClicks(s.view->header()->searchField(), "zz");
        QVERIFY(s.view->notebooksShelf()->emptyCard()->isVisible());
    }
};

QTEST_MAIN(TestNotesView)
#include "TestNotesView.moc"
