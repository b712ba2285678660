/*
 * Drives the Notes screen in process with clicks, key presses and state calls, then compares the
 * widgets with the state object and the workspace behind them. Most tests build a Screen, which
 * bundles the view, a fixture holding the workspace, document library and a scripted cloud, and a
 * picker that answers in place of the file dialog. Cloud replies are queued before the action that
 * fetches them, and settle() runs before the outcome of a load or a layout is read. Data flows
 * from a gesture through the state into the workspace or cloud, and back into the header, shelves
 * and popovers. Two tests work without a Screen: one counts the pictures drawn by folder chips,
 * the other watches the real file dialog.
 */
#include "NotesViewScreen.h"

using namespace kavori;
using namespace kavori::test;
using namespace kavori::test::notesview;

// The Notes screen's shelves, header, menus, folders and imports.
class TestNotesView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks which header parts belong to which shelf. isHidden() asks whether a button itself was
    // hidden, whatever its parents are doing, so the checks depend on the header's own choices.
    void headerFollowsTheShelfAndTheTrash()
    {
        // The default library has three notebooks, "loose" among them, and the folders R&D,
        // Science and Biology, with Biology inside Science. Later tests count on these numbers and
        // ids.
        Screen s;
        ShelfHeader* header = s.view->header();
        QVERIFY(header->trashButton()->isHidden());
        QVERIFY(!header->newNotebookButton()->isHidden());
        QCOMPARE(header->searchField()->placeholderText(), QStringLiteral("Search notebooks"));

        // Trashing goes through the state, not the header, so this shows that the header listens
        // to the state. The count must be right at once, with no settle() in between.
        s.state().trashNotebook("loose");
        QVERIFY(!header->trashButton()->isHidden());
        QCOMPARE(header->trashButton()->text(), QStringLiteral("1"));

        // The query stays when the shelf changes; the trash count shows on the notebooks shelf only.
        QTest::keyClicks(header->searchField(), "chem");
        // The switch needs the focus before the arrow key. One step to the right goes from the
        // notebooks shelf to the documents shelf.
        header->shelfSwitch()->setFocus();
        QTest::keyClick(header->shelfSwitch(), Qt::Key_Right);
        QCOMPARE(s.state().shelfKind(), ShelfKind::documents);
        QCOMPARE(header->searchField()->text(), QStringLiteral("chem"));
        QCOMPARE(header->searchField()->placeholderText(), QStringLiteral("Search documents"));
        QVERIFY(header->trashButton()->isHidden());
        QVERIFY(!header->importButton()->isHidden());
        QVERIFY(header->newNotebookButton()->isHidden());
    }

    // Nine rows: three widths for three shelves. The search field is expected on its own row at
    // 650 and beside the other parts at 900 and 1120, whichever shelf is shown.
    void headerFitsTheScreensWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shelf");
        QTest::addColumn<bool>("searchOnOwnRow");
        for (const char* shelf : { "notebooks", "documents", "shared" }) {
            QTest::addRow("%s at 1120", shelf) << 1120 << QString::fromLatin1(shelf) << false;
            QTest::addRow("%s at 900", shelf) << 900 << QString::fromLatin1(shelf) << false;
            QTest::addRow("%s at 650", shelf) << 650 << QString::fromLatin1(shelf) << true;
        }
    }

    // Checks the header's geometry from the outside in: the library inside its viewport, the
    // header inside the screen, the parts inside the header, and finally the parts against one
    // another.
    void headerFitsTheScreensWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, shelf);
        QFETCH(bool, searchOnOwnRow);
        Screen s;
        // The widest notebooks header: with the trash count.
        s.state().trashNotebook("loose");
        // A name other than "notebooks" or "documents" falls through to the shared shelf, so a
        // misspelt row would test that one.
        s.state().setShelfKind(shelf == "notebooks" ? ShelfKind::notebooks
                : shelf == "documents"              ? ShelfKind::documents
                                                    : ShelfKind::shared);
        // The resize comes after the shelf and the trash count are set, and settle() lets the
        // layout finish. Geometry read before that could still belong to the earlier width.
        s.view->resize(width, 700);
        settle();
        ShelfHeader* header = s.view->header();
        QCOMPARE(header->searchOnOwnRow(), searchOnOwnRow);

        // Nothing runs past the screen: the library needs no more than the width it has.
        QScrollArea* scroll = s.view->libraryScroll();
        // A library widget wider than its viewport would be cut off or need sideways scrolling.
        // The message prints both widths, content first.
        QVERIFY2(scroll->widget()->width() <= scroll->viewport()->width(),
            qPrintable(QStringLiteral("%1 > %2").arg(scroll->widget()->width()).arg(scroll->viewport()->width())));
        // The header sits inside a scroll area, so its own position is relative to an inner
        // widget. mapTo() turns it into screen view coordinates before the comparison.
        const QRect inScreen(header->mapTo(s.view.get(), QPoint(0, 0)), header->size());
        QVERIFY(s.view->rect().contains(inScreen));

        // Every part is whole, inside the header and clear of the others.
        QList<QWidget*> parts { header->shelfSwitch(), header->searchField()->parentWidget() };
        // The casts give the braced list a single element type. With four different button types
        // the loop could not deduce one.
        for (QWidget* button :
            { static_cast<QWidget*>(header->trashButton()), static_cast<QWidget*>(header->newNotebookButton()),
                static_cast<QWidget*>(header->importButton()), static_cast<QWidget*>(header->refreshButton()) }) {
            // Hidden buttons keep stale geometry, so only the visible ones take part in the
            // overlap checks.
            if (button->isVisible())
                parts << button;
        }
        // The switch and the search box are there on all three shelves. Notebooks add the trash
        // count and the new notebook button, making 4; documents add only import and shared adds
        // only refresh, making 3.
        QCOMPARE(parts.size(), shelf == "notebooks" ? 4 : 3);
        // The inner loop starts at i + 1, so each pair is compared once and no part is compared
        // with itself: four parts give six pairs.
        for (int i = 0; i < parts.size(); ++i) {
            QWidget* part = parts[i];
            const QRect r(part->mapTo(header, QPoint(0, 0)), part->size());
            QVERIFY2(header->rect().contains(r), part->metaObject()->className());
            // A layout short of room can squeeze a part until its text is cut while it still lies
            // inside the header. Comparing with the minimum size hint catches that.
            QVERIFY2(part->width() >= part->minimumSizeHint().width(), part->metaObject()->className());
            for (int j = i + 1; j < parts.size(); ++j) {
                const QRect other(parts[j]->mapTo(header, QPoint(0, 0)), parts[j]->size());
                QVERIFY2(!r.intersects(other), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
            }
        }
        // The field is wide enough to read a query, and fills its own row when it has one.
        QVERIFY(header->searchField()->width() >= 170);
        // The search field's parent is the box that the layout stretches, so its width, not the
        // inner field's, is what has to equal the header's.
        if (searchOnOwnRow)
            QCOMPARE(header->searchField()->parentWidget()->width(), header->width());
        // Typing still filters from either place.
        QTest::keyClicks(header->searchField(), "chem");
        QCOMPARE(s.state().searchQuery(), QStringLiteral("chem"));
    }

    // Holds a shared load in flight to look at the screen while it runs, then lets it finish.
    // Refresh has to stay off in between, so that a second load cannot be started from the button.
    void refreshWaitsForTheRunningLoad()
    {
        Screen s;
        // The gate has to be held before the shelf changes, because changing to the shared shelf
        // starts the load.
        s.fixture.cloud.gate.held = true;
        s.state().setShelfKind(ShelfKind::shared);
        QVERIFY(!s.view->header()->refreshButton()->isEnabled());
        QVERIFY(s.view->sharedShelf()->loadingCard()->isVisible());
        // Opening the gate releases the waiting load; settle() then lets its result reach the
        // widgets.
        s.fixture.cloud.gate.open();
        settle();
        QVERIFY(s.view->header()->refreshButton()->isEnabled());
        // No shared reply was queued for this test, and the load ends as an empty list, not as a
        // failure: the empty card shows.
        QVERIFY(s.view->sharedShelf()->emptyCard()->isVisible());
        QCOMPARE(s.view->sharedShelf()->emptyTitle()->text(), QStringLiteral("No shared notebooks yet."));
    }

    // Walks one shared shelf through list, search, no match, failed reload, retry and opening a
    // card. The steps build on each other, so their order matters.
    void sharedShelfStates()
    {
        Screen s;
        // Replies are used in the order they are queued: this list answers the shelf change and
        // the failure after it answers the refresh click. The retry gets its reply further down.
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
        // The query is trimmed and its case ignored for matching: " marie " finds "Marie Curie",
        // so two cards become one. The title does not contain the word, so the match comes from
        // the owner's name.
        QCOMPARE(shelf->model()->rowCount(), 1);
        s.view->header()->searchField()->setText(" zebra ");
        QCOMPARE(shelf->emptyTitle()->text(), QStringLiteral("No shared notebooks match “ zebra ”."));
        // The query is cleared before the reload. Left in place, it would keep the grid empty and
        // hide whether the failure or the search took the cards away.
        s.view->header()->searchField()->clear();
        // A failed reload shows the failure over the old list; "Try again" brings the grid back.
        QTest::mouseClick(s.view->header()->refreshButton(), Qt::LeftButton);
        settle();
        QVERIFY(shelf->failedCard()->isVisible());
        // The failure's own message is shown as the service gave it, not a general text chosen by
        // the screen.
        QCOMPARE(shelf->failedMessage()->text(), QStringLiteral("Sharing is resting."));
        QVERIFY(!shelf->grid()->isVisible());
        // This workspace keeps no share, so there is none to list in its place.
        QVERIFY(!shelf->storedNote()->isVisible());
        s.fixture.cloud.sharedReplies.push_back(
            std::vector<SharedShelfItem> { { "s1", "Physics", "o1", "Marie", "olive", {} } });
        // The good reply was queued just before this click. "Try again" runs the same load as the
        // refresh button and takes the next reply in the queue.
        QTest::mouseClick(shelf->tryAgainButton(), Qt::LeftButton);
        settle();
        QVERIFY(shelf->grid()->isVisible());
        // Opening a card fetches it from its owner.
        shelf->grid()->setFocus();
        // Return acts on the current tile, so one has to be made current first; giving the grid
        // the focus is what lets the key arrive there.
        shelf->grid()->setCurrentIndex(shelf->model()->index(0));
        QTest::keyClick(shelf->grid(), Qt::Key_Return);
        // The load is recorded as owner id, slash, notebook id. A share is fetched with its owner,
        // so "s1" alone would not be enough. The request is made during the key press, hence no
        // settle().
        QCOMPARE(s.fixture.cloud.loads.last(), QStringLiteral("o1/s1"));
    }

    // One row for each accepted kind of file. The names contain a space and a digit, so the title
    // check further down also covers names that are not a single word.
    void importThroughTheDialog_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: a real PDF
        QTest::newRow("pdf") << "Lecture 3.pdf" << QByteArray();
        QTest::newRow("markdown") << "Week 1.md" << QByteArray("# Kinetics\n\nRates & orders");
        QTest::newRow("text") << "reading.txt" << QByteArray("Plain words.");
    }

    // Follows an import from the header button through the picker to the open reader, then back to
    // the shelf. The picker's answer is set before the click because the dialog is asked during
    // it.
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
        // Exactly one question was put to the picker: a button wired twice would show here as 2.
        QCOMPARE(s.picker->asked, 1);
        // The new document opens at once, titled by its name without the extension.
        QCOMPARE(s.state().route(), NotesRoute::documentReader);
        auto* reader = qobject_cast<DocumentReaderView*>(s.view->currentPage());
        QVERIFY(reader);
        // The title comes from the file name and not from the content: "Week 1.md" is titled "Week
        // 1" although its text starts with the heading "Kinetics".
        QCOMPARE(reader->document().title(), QFileInfo(file).completeBaseName());
        QTest::mouseClick(reader->backButton(), Qt::LeftButton);
        // Going back returns to the same library scroll area, so the shelf pointer taken before
        // the import is still the one on screen.
        QCOMPARE(s.view->currentPage(), s.view->libraryScroll());
        QCOMPARE(shelf->localModel()->rowCount(), 1);
        QVERIFY(!shelf->emptyCard()->isVisible());
        QVERIFY(!shelf->localHeading()->isVisible()); // no cloud block, so no heading
    }

    // The banner mirrors an error held in the state, which is why it survives a cancelled dialog
    // and a change of shelf and goes only when dismissed.
    void failedImportShowsTheBannerUntilDismissed()
    {
        Screen s;
        s.state().setShelfKind(ShelfKind::documents);
        DocumentsShelf* shelf = s.view->documentsShelf();
        // The picker hands back a file with an extension the import does not take. The file does
        // exist, so the refusal is about its type and not a failed read.
        s.picker->answer = s.fixture.dir.write("slides.key", "x");
        s.view->importDocumentWithDialog();
        QVERIFY(shelf->errorBanner()->isVisible());
        QCOMPARE(
            shelf->errorText()->text(), QStringLiteral("Choose a PDF, Markdown (.md), or plain text (.txt) file."));
        // Cancelling the dialog keeps the earlier error; so does switching shelves.
        s.picker->answer.reset();
        // An empty answer stands for a cancelled dialog. It counts as no import at all, so it
        // neither clears nor replaces the error.
        s.view->importDocumentWithDialog();
        s.state().setShelfKind(ShelfKind::notebooks);
        s.state().setShelfKind(ShelfKind::documents);
        QVERIFY(shelf->errorBanner()->isVisible());
        QTest::mouseClick(shelf->dismissErrorButton(), Qt::LeftButton);
        QVERIFY(!shelf->errorBanner()->isVisible());
        // Dismissing has to clear the state's error too. If only the banner were hidden, the next
        // update from the state would bring it back.
        QCOMPARE(s.state().documentError(), std::nullopt);
    }

    void documentMenuOpensAndRemoves()
    {
        Screen s;
        s.state().setShelfKind(ShelfKind::documents);
        s.picker->answer = s.fixture.dir.write("a.txt", "a");
        s.view->importDocumentWithDialog();
        // The import opened the document, so it is closed here to get back to the shelf that owns
        // the menu.
        s.state().closeDocument();
        // The caller owns the menu the shelf builds, so it is held in a unique_ptr. It is not
        // popped up: trigger() runs an action without showing anything.
        std::unique_ptr<QMenu> menu(s.view->documentsShelf()->documentMenu(0));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "Open", "Remove from library" }));
        actionNamed(menu.get(), "Remove from library")->trigger();
        // Removal goes all the way to the library, not just to the shelf's model, and the shelf
        // falls back to its empty text.
        QVERIFY(s.fixture.library->documents().empty());
        QCOMPARE(s.view->documentsShelf()->emptyTitle()->text(), QStringLiteral("No documents imported yet."));
    }

    // A notebook made from a file is listed in the documents shelf's cloud block and opens at the
    // page where reading stopped.
    void cloudDocumentsOpenAtTheirReadingPlace()
    {
        WorkspaceSnapshot data = library();
        data.notebooks.push_back(notebook("pack", "Reading pack", 6));
        // The source name is what moves this notebook to the cloud block; the helper's plain
        // notebooks have none and do not appear there.
        data.notebooks.back().sourceName = QStringLiteral("pack.pdf");
        Screen s(data);
        // Reading places count pages from zero: 4 is shown as "Page 5 of 6" in the footer and
        // comes back as page index 4 when the notebook opens. The reply is queued before the shelf
        // change that asks for it.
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

    // Sends a notebook to the trash from its tile menu and takes it back from the popover,
    // checking that the tile count, the badge and the popover agree along the way.
    void trashAndRestoreThroughThePopover()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        QCOMPARE(shelf->model()->rowCount(), 3);
        std::unique_ptr<QMenu> menu(shelf->tileMenu(2)); // "Loose notes"
        actionNamed(menu.get(), "Move to Trash")->trigger();
        // The tile goes at once. Tile indexes shift when that happens, so any menu for another
        // tile has to be asked for after this point.
        QCOMPARE(shelf->model()->rowCount(), 2);
        QTest::mouseClick(s.view->header()->trashButton(), Qt::LeftButton);
        TrashPopover* trash = s.view->trashPopover();
        QVERIFY(trash && trash->isVisible());
        QCOMPARE(trash->rowCount(), 1);
        QTest::mouseClick(trash->restoreButton("loose"), Qt::LeftButton);
        // Restoring the only item leaves the trash empty, which closes the popover. settle() lets
        // that finish, so the view no longer reports a popover and the pointer above must not be
        // used afterwards.
        settle();
        QVERIFY(!s.view->trashPopover());
        QVERIFY(s.view->header()->trashButton()->isHidden());
        QCOMPARE(shelf->model()->card(0).key, QStringLiteral("loose")); // back at the front
    }

    // Moves a notebook by menu and then filters by folder to see that the move took effect on the
    // shelf as well as in the workspace.
    void tileMenuMovesBetweenFolders()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        // "Chemistry" is filed in Science: "No folder", then every folder in tree order, its own checked.
        std::unique_ptr<QMenu> menu(shelf->tileMenu(0));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "Move to folder", "Export PDF…", "Move to Trash" }));
        // The submenu hangs on the first action and belongs to the outer menu, so it is valid only
        // while that menu lives.
        QMenu* move = menu->actions().first()->menu();
        QCOMPARE(
            actionTexts(move), (QStringList { "No folder", "—", "R&&D", "Science ✓", QStringLiteral("  ↳ Biology") }));
        // The ampersand is doubled because Qt reads a single one in menu text as the mark for a
        // shortcut letter. The folder is still called "R&D", as its chip shows.
        actionNamed(move, "R&&D")->trigger();
        QCOMPARE(s.fixture.workspace->data().notebooks.front().folderID, std::optional<QString>("rd"));
        // Selecting Science no longer shows it; R&D does.
        QTest::mouseClick(shelf->chips()[2], Qt::LeftButton); // All, R&D, Science, Biology
        QCOMPARE(s.state().selectedFolderID(), std::optional<QString>("sci"));
        // One notebook remains listed under Science now that "Chemistry" has moved away.
        QCOMPARE(shelf->model()->rowCount(), 1);
        // The folder button changes its text with the selection: a new folder would go inside the
        // selected one, so it reads "Subfolder". With no folder selected it reads "Folder".
        QCOMPARE(shelf->newFolderButton()->text(), QStringLiteral("Subfolder"));
        QTest::mouseClick(shelf->chips()[1], Qt::LeftButton);
        QCOMPARE(shelf->model()->card(0).key, QStringLiteral("chem"));
    }

    // Without folders there is nowhere to move a notebook, so the menu leaves out the whole
    // submenu instead of offering a lone "No folder". The chip row keeps just its "All notebooks"
    // chip.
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

    // The breadcrumb appears only below the top level: Science has no parent and hides it, while
    // Biology inside Science shows the path with "All" in front.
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
        // A click on a checkable button normally switches it off. The crumb of the folder already
        // shown has to stay checked, as it still marks where the user is.
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(buttons[2]->isChecked(), true);
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        // "All" clears the selection completely: the state holds no folder id, not a special id
        // for all notebooks.
        QCOMPARE(s.state().selectedFolderID(), std::nullopt);
    }

    // Folder changes set the chip row and the breadcrumb in place: a folder that stays keeps its
    // chip and its crumb (renamed in place), a new folder gets a chip of its own, a gone one's goes.
    void folderChangesKeepTheChipsAndCrumbs_data()
    {
        // Chips follow the folder tree, sorted by name at the top level: "Art" is appended last to
        // the data yet comes before "R&D", and a child follows its parent. Crumbs change only if
        // the change touches the path to the selected folder, so adding Art or removing R&D leaves
        // them alone.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<QStringList>("crumbs");
        QTest::newRow("folder renamed") << "rename" << QStringList { "All notebooks", "R&D", "Sciences", "Biology" }
                                        << QStringList { "All", "Sciences", "Biology" };
        QTest::newRow("folder added") << "add" << QStringList { "All notebooks", "Art", "R&D", "Science", "Biology" }
                                      << QStringList { "All", "Science", "Biology" };
        QTest::newRow("folder removed") << "remove" << QStringList { "All notebooks", "Science", "Biology" }
                                        << QStringList { "All", "Science", "Biology" };
        QTest::newRow("deeper folder selected")
            << "deeper" << QStringList { "All notebooks", "R&D", "Science", "Biology", "Cell biology" }
            << QStringList { "All", "Science", "Biology", "Cell biology" };
    }
    // Remembers the widgets of two folders, makes one change, and checks both the new texts and
    // that the remembered widgets are still the ones in use. Rebuilding the rows would give the
    // right texts but fail the second part.
    void folderChangesKeepTheChipsAndCrumbs()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, chips);
        QFETCH(QStringList, crumbs);
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        s.state().setSelectedFolderID("bio");
        // Reads the crumbs in layout order and skips hidden ones and items that are not buttons,
        // so it returns what the user sees from left to right. It is called anew after the change,
        // since a list taken earlier would be out of date.
        const auto shownCrumbs = [shelf] {
            QList<KavoriButton*> shown;
            QLayout* row = shelf->breadcrumb()->layout();
            for (int i = 0; i < row->count(); ++i)
                if (auto* b = qobject_cast<KavoriButton*>(row->itemAt(i)->widget()); b && !b->isHidden())
                    shown << b;
            return shown;
        };
        QCOMPARE(shelf->chips().size(), size_t(4));
        QCOMPARE(shownCrumbs().size(), 3);
        // A QPointer turns null when its object is deleted. A plain pointer would dangle if the
        // chip were replaced, and could even match a new chip placed at the same address.
        const QPointer<FolderChip> science = shelf->chips()[2];
        const QPointer<FolderChip> biology = shelf->chips()[3];
        const QPointer<KavoriButton> scienceCrumb = shownCrumbs()[1];
        const QPointer<KavoriButton> biologyCrumb = shownCrumbs()[2];
        QCOMPARE(science->text(), QStringLiteral("Science"));
        QCOMPARE(scienceCrumb->text(), QStringLiteral("Science"));

        Workspace& ws = *s.fixture.workspace;
        if (change == u"rename") {
            // folders[0] is Science, although its chip comes third: the data keeps its own order
            // and the chip row sorts. The id stays "sci", and that is what lets the chip and crumb
            // be recognised.
            ws.editData([](WorkspaceSnapshot& d) { d.folders[0].name = QStringLiteral("Sciences"); });
        } else if (change == u"add") {
            ws.editData([](WorkspaceSnapshot& d) { d.folders.push_back({ "art", "Art", std::nullopt }); });
        } else if (change == u"remove") {
            // Removes a folder that is neither selected nor on the path to the selected one, so
            // the selection must stay on Biology.
            s.state().deleteFolder(QStringLiteral("rd"));
        } else {
            ws.editData([](WorkspaceSnapshot& d) { d.folders.push_back({ "cb", "Cell biology", QString("bio") }); });
            // The new folder lies inside Biology and is then selected, which adds a fourth crumb
            // while the three existing ones stay.
            s.state().setSelectedFolderID("cb");
        }
        // Widgets given up with deleteLater() wait for a deferred delete event, which ordinary
        // event processing may leave pending here. Sending those events now makes a dropped chip
        // disappear before the count below, and turns the QPointers null if a kept chip was
        // wrongly dropped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QStringList chipTexts;
        for (FolderChip* chip : shelf->chips()) {
            QVERIFY(!chip->isHidden());
            chipTexts << chip->text();
        }
        QCOMPARE(chipTexts, chips);
        // In the row in the same order.
        QLayout* chipRow = shelf->newFolderButton()->parentWidget()->layout();
        // The list of chips and the layout are separate records of the same order. A chip inserted
        // in one at the wrong place would look right in the text check above but sit wrongly on
        // screen.
        for (size_t i = 0; i < shelf->chips().size(); ++i)
            QCOMPARE(chipRow->itemAt(int(i))->widget(), shelf->chips()[i]);
        // Counts the chips among the shelf's children, so one that left the list but was not
        // deleted is found too.
        QCOMPARE(int(shelf->findChildren<FolderChip*>().size()), int(chips.size()));
        QStringList crumbTexts;
        for (KavoriButton* b : shownCrumbs())
            crumbTexts << b->text();
        QCOMPARE(crumbTexts, crumbs);
        const QList<KavoriButton*> shown = shownCrumbs();
        // i + 1 equals the size only for the last crumb, so that one has to be checked and the
        // others unchecked.
        for (qsizetype i = 0; i < shown.size(); ++i)
            QCOMPARE(shown[i]->isChecked(), i + 1 == shown.size());

        QVERIFY(science && biology && scienceCrumb && biologyCrumb);
        // The chip is looked up by its present text, which is "Sciences" in the rename row, so one
        // line covers both names.
        QCOMPARE(shelf->chips()[size_t(chips.indexOf(science->text()))], science.data());
        QCOMPARE(shelf->chips()[size_t(chips.indexOf(QStringLiteral("Biology")))], biology.data());
        QCOMPARE(shown[1], scienceCrumb.data());
        QCOMPARE(shown[2], biologyCrumb.data());
        QCOMPARE(science->isSelected(), false);
        // Biology stays selected in all rows but "deeper", where the selection moved on to its new
        // child.
        QCOMPARE(biology->isSelected(), change != u"deeper");
        // A kept crumb leads to its own folder.
        QTest::mouseClick(scienceCrumb, Qt::LeftButton);
        // The crumb still leads to Science after the rename because it goes by id. Science is a
        // top-level folder, so selecting it also hides the breadcrumb again.
        QCOMPARE(s.state().selectedFolderID(), std::optional<QString>("sci"));
        QVERIFY(shelf->breadcrumb()->isHidden());
        QVERIFY(science->isSelected());
    }

    // Tab goes as the shelf reads: the header's search and actions, the folder chips, the folder
    // button, then the tiles, where the first tile takes the visible focus.
    void tabOrderFollowsTheShelf()
    {
        // Walks the focus with real Tab presses and records the names of the stops, so it tests
        // the order a user meets and not a list kept by the code.
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        // Focus moves only in the active window, so the test waits for activation. Without it
        // focusWidget() could be null and the key press would have no target.
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        // Folders change after the shelf was built: the new chips still come before the tiles.
        s.fixture.workspace->createFolder(QStringLiteral("Zoology"));
        settle();
        QLineEdit* search = s.view->findChild<QLineEdit*>();
        QVERIFY(search);
        search->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // The limit of 20 ends the walk even if the tiles cannot be reached; the comparison below
        // then fails with the stops that were visited.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            // A button with only an icon has no text, so its accessible name stands in for it in
            // the list.
            if (auto* button = qobject_cast<QAbstractButton*>(now))
                visited << (button->text().isEmpty() ? button->accessibleName() : button->text());
            else if (now == shelf->findChild<QListView*>(QStringLiteral("notebooksGrid")))
                visited << QStringLiteral("tiles");
            if (visited.endsWith(QStringLiteral("tiles")))
                break;
        }
        const qsizetype all = visited.indexOf(QStringLiteral("All notebooks"));
        // indexOf() gives -1 if the chip was not reached, and 0 would mean that nothing in the
        // header came before it. Both fail, with the visited stops in the message.
        QVERIFY2(all > 0, qPrintable(visited.join(u'|'))); // after the header's actions
        QCOMPARE(visited.mid(all),
            (QStringList { "All notebooks", "R&D", "Science", "Biology", "Zoology", "Folder", "tiles" }));
        auto* grid = shelf->findChild<QListView*>(QStringLiteral("notebooksGrid"));
        // Arriving by Tab has to make a tile current. With no current index the grid would hold
        // the focus but show no tile as focused.
        QVERIFY(grid->currentIndex().isValid());
    }

    // The documents and shared shelves are built the first time they are shown, not with the
    // screen: once shown they hold what they show and Tab reaches them in the same order as a
    // shelf built with the screen (after the header, before nothing of a hidden shelf).
    void hiddenShelvesAreBuiltWhenFirstShown_data()
    {
        // Both orders are tried because the place of a shelf in the Tab order could depend on
        // which of the two was built first.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("documents first") << "documents"
                                         << "shared";
        QTest::newRow("shared first") << "shared"
                                      << "documents";
    }

    // Changes the state while the two shelves do not exist, then shows them and checks that they
    // catch up with it. A shelf that only listened for later changes would miss the import and the
    // error.
    void hiddenShelvesAreBuiltWhenFirstShown()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        WorkspaceSnapshot data = library();
        data.notebooks.push_back(notebook("pack", "Reading pack", 6));
        data.notebooks.back().sourceName = QStringLiteral("pack.pdf");
        Screen s(data);
        QVERIFY(!s.view->documentsShelf());
        QVERIFY(!s.view->sharedShelf());
        // The import runs while the notebooks shelf is showing, so the document and the error have
        // to be held by the library and the state until there is a shelf to show them.
        s.picker->answer = s.fixture.dir.write("a.txt", "a");
        s.view->importDocumentWithDialog();
        s.state().closeDocument();
        s.state().setDocumentError(QStringLiteral("Choose a PDF, Markdown (.md), or plain text (.txt) file."));
        // Importing and the error kept by the state build no shelf while the notebooks show.
        QVERIFY(!s.view->documentsShelf());
        // Every visit to the shared shelf loads it again.
        for (int i = 0; i < 3; ++i) {
            // Two visits to the shared shelf happen in either row, so three replies are enough,
            // with one to spare. Without a reply for the second visit its card would be gone.
            s.fixture.cloud.sharedReplies.push_back(
                std::vector<SharedShelfItem> { { "s1", "Physics", "o1", "Marie Curie", "olive", {} } });
        }
        // Something the window gains after the screen was built: a shelf built later still
        // comes before it.
        auto* later = new QPushButton(QStringLiteral("added later"), s.view.get());
        // The button gets its place by hand because no layout manages it. It is there for its
        // position in the Tab chain only.
        later->setGeometry(0, 0, 40, 20);
        later->show();
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));

        // Tab from the search field until it comes round again, naming each stop.
        auto tabStops = [&] {
            // Restarting from the search field gives all the lists the same beginning, so they can
            // be compared from one call to the next.
            QLineEdit* search = s.view->header()->searchField();
            search->setFocus(Qt::TabFocusReason);
            QStringList stops;
            // The walk ends when the focus returns to the search field or is lost; 30 is only the
            // upper limit for a chain that does not come round.
            for (int i = 0; i < 30; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                if (now == search || !now)
                    break;
                // The shelves are asked for inside the loop since either may still be null. The
                // named widgets are tested before the general button case, otherwise "dismiss
                // error" would be listed under its button text.
                DocumentsShelf* documents = s.view->documentsShelf();
                SharedShelf* shared = s.view->sharedShelf();
                if (documents && now == documents->cloudGrid())
                    stops << QStringLiteral("cloud documents");
                else if (documents && now == documents->localGrid())
                    stops << QStringLiteral("local documents");
                else if (documents && now == documents->dismissErrorButton())
                    stops << QStringLiteral("dismiss error");
                else if (shared && now == shared->grid())
                    stops << QStringLiteral("shared notebooks");
                else if (shared && now == shared->tryAgainButton())
                    stops << QStringLiteral("try again");
                else if (auto* button = qobject_cast<QAbstractButton*>(now))
                    stops << (button->text().isEmpty() ? button->accessibleName() : button->text());
                else
                    stops << QString::fromLatin1(now->metaObject()->className());
            }
            return stops;
        };
        // Taken while neither of the two shelves exists, as the reference for how the round ends.
        const QStringList header = tabStops();
        auto show = [&](const QString& shelf) {
            s.state().setShelfKind(shelf == u"documents" ? ShelfKind::documents : ShelfKind::shared);
            settle();
            // Delivers layout requests still waiting after the change, so that a shelf just built
            // is laid out before Tab is pressed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        };
        // The notebooks shelf's stops come right after the search field; the later button, the
        // screen, its scroll area and the shelf switch close the round.
        const QStringList round { "added later", "kavori::NotesView", "QScrollArea", "kavori::PillSegments" };
        // Compares the last four stops only. The ones before belong to the notebooks shelf and
        // have their own test.
        QCOMPARE(header.mid(header.size() - round.size()), round);
        auto expected = [&](const QString& shelf) {
            if (shelf == u"documents")
                return QStringList { "Import file…", "dismiss error", "cloud documents", "local documents" } + round;
            return QStringList { "Refresh", "shared notebooks" } + round;
        };
        show(first);
        QCOMPARE(tabStops(), expected(first));
        show(second);
        QCOMPARE(tabStops(), expected(second));
        // This is the second visit to the first shelf, with the other one now built as well. The
        // hidden shelf must add no stops and the order must be the same as on the first visit.
        show(first);
        QCOMPARE(tabStops(), expected(first));

        // What each shows is what the state holds.
        DocumentsShelf* documents = s.view->documentsShelf();
        // isVisibleTo() asks whether the banner would show if the shelf did. That matters in the
        // "shared first" row, where the documents shelf is hidden at this point and isVisible()
        // would be false.
        QVERIFY(documents->errorBanner()->isVisibleTo(documents));
        // The notebook with a source name is the one cloud entry, and the imported text file is
        // the one local entry.
        QCOMPARE(documents->cloudModel()->rowCount(), 1);
        QCOMPARE(documents->localModel()->rowCount(), 1);
        QVERIFY(!documents->emptyCard()->isVisibleTo(documents));
        SharedShelf* shared = s.view->sharedShelf();
        QCOMPARE(shared->model()->rowCount(), 1);
        QCOMPARE(shared->model()->card(0).title, QStringLiteral("Physics"));
        // A shelf built once stays: the notebooks and back again show the same widgets.
        s.state().setShelfKind(ShelfKind::notebooks);
        show(second);
        // Comparing addresses shows that leaving and returning reused the shelves. New ones with
        // the same content would fail.
        QCOMPARE(s.view->documentsShelf(), documents);
        QCOMPARE(s.view->sharedShelf(), shared);
    }

    // A folder chip is drawn once per look and the picture is shared by every chip of that look;
    // a chip whose look changes gets a picture of its own, and going back finds the first again.
    void folderChipPictureIsKeptPerLook_data()
    {
        // Each row changes one property that is part of a chip's look: selection, focus, theme,
        // text or size.
        QTest::addColumn<QString>("change");
        QTest::newRow("selected") << "selected";
        QTest::newRow("focused") << "focused";
        QTest::newRow("dark") << "dark";
        QTest::newRow("renamed") << "renamed";
        QTest::newRow("wider") << "wider";
    }

    // Counts real drawings through a counter that the chip class keeps, while grab() makes a chip
    // paint itself. Equal images show that the kept picture is right; the count shows that it was
    // kept.
    void folderChipPictureIsKeptPerLook()
    {
        QFETCH(QString, change);
        // The theme belongs to the shared appearance object and outlasts a row, so it is set
        // before the first picture is taken.
        Appearance::shared().setThemeMode(ThemeMode::light);
        QWidget window;
        window.resize(400, 120);
        // It takes the focus as the window shows, so the chips start unfocused.
        auto* field = new QLineEdit(&window);
        field->move(200, 0);
        // Each row draws chips no other row drew, so the count below is this row's own.
        const QString name = QStringLiteral("Chip ") + QString::fromLatin1(QTest::currentDataTag());
        // The twin has the same text, count and size, so the two chips share one look although
        // they are separate widgets.
        auto* chip = new FolderChip(name, 1, &window);
        auto* twin = new FolderChip(name, 1, &window);
        for (FolderChip* c : { chip, twin })
            c->resize(c->sizeHint());
        // Moves the twin clear of the first chip, so that both are exposed and painted with the
        // window.
        twin->move(0, 60);
        // The counter belongs to the class and keeps earlier drawings, so later checks compare
        // with this starting value.
        const int before = FolderChip::picturesDrawn();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage first = chip->grab().toImage();
        // Showing the window and grabbing the chip both paint it, yet together they account for a
        // single drawing.
        QCOMPARE(FolderChip::picturesDrawn(), before + 1);
        // The twin, the window's own paint and a repaint of the chip draw nothing more.
        QCOMPARE(twin->grab().toImage(), first);
        QCOMPARE(chip->grab().toImage(), first);
        QCOMPARE(FolderChip::picturesDrawn(), before + 1);

        // Switches the one property under test on or off. Turning it off has to restore the exact
        // earlier look, or the search for the first picture would miss. For the focus row that
        // means giving the focus back to the line edit.
        auto apply = [&](bool on) {
            if (change == u"selected")
                chip->setSelected(on);
            else if (change == u"focused") {
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window));
                (on ? static_cast<QWidget*>(chip) : field)->setFocus(Qt::TabFocusReason);
            } else if (change == u"dark")
                Appearance::shared().setThemeMode(on ? ThemeMode::dark : ThemeMode::light);
            else if (change == u"renamed")
                chip->setText(on ? name.toUpper() : name);
            else
                chip->resize(chip->sizeHint() + QSize(on ? 30 : 0, 0));
        };
        apply(true);
        const QImage changed = chip->grab().toImage();
        // One more drawing for the new look, two in total. For the dark row the twin changes look
        // along with the chip and still adds none of its own.
        QCOMPARE(FolderChip::picturesDrawn(), before + 2);
        QVERIFY(changed != first);
        // The image is measured in device pixels: at a ratio of 2, a chip of 100 by 30 has to give
        // 200 by 60. A smaller picture would have been scaled up and look blurred.
        QCOMPARE(changed.size(), chip->size() * chip->devicePixelRatio());
        apply(false);
        QCOMPARE(chip->grab().toImage(), first);
        // The count stays at two after going back, so the first picture was found again and not
        // drawn a second time.
        QCOMPARE(FolderChip::picturesDrawn(), before + 2);
        Appearance::shared().setThemeMode(ThemeMode::light);
    }

    void newSubfolderWithTheKeyboard()
    {
        Screen s;
        NotebooksShelf* shelf = s.view->notebooksShelf();
        // Folder menus are asked for by folder id, unlike tile menus, which go by position. The
        // "—" in the expected texts marks a separator.
        std::unique_ptr<QMenu> menu(shelf->folderMenu("sci"));
        QCOMPARE(actionTexts(menu.get()), (QStringList { "New subfolder…", "—", "Delete folder (keep notebooks)" }));
        actionNamed(menu.get(), "New subfolder…")->trigger();
        NewFolderPopover* popover = s.view->newFolderPopover();
        QVERIFY(popover && popover->isVisible());
        QCOMPARE(popover->title()->text(), QStringLiteral("New subfolder"));
        QCOMPARE(popover->subtitle()->text(), QStringLiteral("Inside “Science”"));
        // Without a name there is nothing to create, so the button starts disabled and comes on
        // with typing.
        QVERIFY(!popover->createButton()->isEnabled());
        QTest::keyClicks(popover->nameField(), "  Physics ");
        QVERIFY(popover->createButton()->isEnabled());
        QTest::keyClick(popover->nameField(), Qt::Key_Return);
        // Creating closes the popover. settle() lets that finish before the view is asked about
        // it, and the popover pointer is not used after this.
        settle();
        QVERIFY(!s.view->newFolderPopover());
        // The new folder is appended, so it is the last one. The name typed as "  Physics " is
        // stored as "Physics", without the blanks around it.
        const NoteFolder& made = s.fixture.workspace->data().folders.back();
        QCOMPARE(made.name, QStringLiteral("Physics"));
        QCOMPARE(made.parentID, std::optional<QString>("sci"));
        // The new folder becomes the selection at once, so its id, made by the workspace, is
        // compared with the one the state now holds.
        QCOMPARE(s.state().selectedFolderID(), std::optional<QString>(made.id));
    }

    void newNotebookSheetWithTheKeyboard()
    {
        Screen s;
        // The folder selected before the sheet opens is the one the notebook will be filed in; the
        // sheet itself is not asked for one.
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
        // Escape creates nothing: the library still has its three notebooks.
        QVERIFY(s.fixture.workspace->data().notebooks.size() == 3);
        s.state().setShowingNewNotebook(true);
        // The first sheet is gone, so its pointer must be fetched again. The typed title has to
        // come from something that outlives the sheet.
        sheet = s.view->newNotebookSheet();
        QCOMPARE(sheet->titleField()->text(), QStringLiteral("Genetics"));
        QTest::mouseClick(sheet->swatches()[4], Qt::LeftButton); // slate
        QVERIFY(sheet->swatches()[4]->isSelected());
        QTest::keyClick(sheet->titleField(), Qt::Key_Return);
        // A new notebook goes to the front of the list. Its title, cover and folder come from the
        // kept text, the swatch clicked after reopening and the selected folder.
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

    // Three cases at two widths. The long search text makes the title wrap over several lines,
    // which is where a card with a fixed height would cut it off.
    void emptyShelfCardsShowTheirWholeText_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shelf");
        QTest::addColumn<QString>("search");
        for (const int width : { 887, 667 }) {
            const QByteArray w = QByteArray::number(width);
            QTest::newRow("documents, empty library, " + w) << width << "documents" << QString();
            QTest::newRow("documents, no match, " + w)
                << width << "documents" << QStringLiteral("photosynthesis in the late Cretaceous period notes");
            QTest::newRow("shared, no match, " + w)
                << width << "shared" << QStringLiteral("photosynthesis in the late Cretaceous period notes");
        }
    }

    // Brings up an empty card at a given width and measures its labels, since cut-off text cannot
    // be seen from the label's text alone.
    void emptyShelfCardsShowTheirWholeText()
    {
        QFETCH(int, width);
        QFETCH(QString, shelf);
        QFETCH(QString, search);
        Screen s;
        if (shelf == "shared")
            s.fixture.cloud.sharedReplies.push_back(
                std::vector<SharedShelfItem> { { "s1", "Study group", "o1", "Ada", "olive", {} } });
        s.view->resize(width, 700);
        s.state().setShelfKind(shelf == "shared" ? ShelfKind::shared : ShelfKind::documents);
        s.state().setSearchQuery(search);
        // A shared load may still be running, and the loading card would then stand where the
        // empty card is expected. On the documents shelf the wait ends at once.
        QTRY_VERIFY(!s.state().loadingShared());
        settle();
        KavoriCard* card
            = shelf == "shared" ? s.view->sharedShelf()->emptyCard() : s.view->documentsShelf()->emptyCard();
        QVERIFY(card->isVisible());
        // Every line of every text in the card is drawn inside it, at the height its width needs.
        for (QLabel* label : card->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            // heightForWidth() tells how tall the text is once wrapped to the label's present
            // width. A label lower than that loses its last lines, even if it lies wholly inside
            // the card.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                qPrintable(QStringLiteral("%1: %2 < %3")
                               .arg(label->text())
                               .arg(label->height())
                               .arg(label->heightForWidth(label->width()))));
            QVERIFY2(card->rect().contains(QRect(label->mapTo(card, QPoint(0, 0)), label->size())),
                qPrintable(label->text()));
        }
    }

    // A grid with one widget for each notebook would be slow to build and to lay out at this size.
    // The tiles are drawn by one view, so the viewport has no child widgets whatever the number of
    // notebooks.
    void longShelfIsOneViewNotAWidgetPerTile()
    {
        WorkspaceSnapshot data;
        for (int i = 0; i < 500; ++i)
            data.notebooks.push_back(notebook(QStringLiteral("n%1").arg(i), QStringLiteral("Notebook %1").arg(i)));
        Screen s(data);
        ShelfGridView* grid = s.view->notebooksShelf()->grid();
        QCOMPARE(grid->model()->rowCount(), 500);
        QVERIFY(grid->viewport()->findChildren<QWidget*>().isEmpty());
        // The screen keeps its usual width here, so at least four columns have to fit with tiles
        // between 160 and 200 pixels wide.
        QVERIFY(grid->columnCount() >= 4);
        QVERIFY(grid->itemSize().width() >= 160 && grid->itemSize().width() <= 200);
        QTest::keyClicks(s.view->header()->searchField(), "7");
        // Each hundred from 0 to 499 has 19 numbers with a 7: ten ending in it and ten with it as
        // the tens digit, less one counted twice. Five hundreds give 95.
        QCOMPARE(grid->model()->rowCount(), 95); // 7, 17…97, 70…79, 107…, 170…179, 270… (every number with a 7)
        // The keys are added to the text already there, so the query becomes "7zz", which no title
        // contains.
        QTest::keyClicks(s.view->header()->searchField(), "zz");
        QVERIFY(s.view->notebooksShelf()->emptyCard()->isVisible());
    }

    void importDialogOpensInTheDocumentsFolder_data()
    {
        QTest::addColumn<bool>("hasDocuments");
        QTest::newRow("documents folder") << true;
        QTest::newRow("no documents folder") << false;
    }

    // The desktop's open dialog starts where documents live, whatever folder the app was started
    // from.
    void importDialogOpensInTheDocumentsFolder()
    {
        QFETCH(bool, hasDocuments);
        // A temporary home lets the test decide whether a Documents folder exists, whatever the
        // machine running it has.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // The old values are read before anything is changed, so that the guard below has
        // something to put back.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // On Linux Qt also looks in the user's configuration folder for the place of the documents
        // folder. Redirecting HOME alone could still let the machine's own setting through.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        // The guard runs on every way out, including the early return of a failed check, so later
        // code does not inherit a home folder that has been deleted.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            // A null value means the variable was not set at all. Restoring it as an empty string
            // would leave it set, which is a different state.
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        if (hasDocuments)
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        // With no Documents folder the dialog is expected to fall back to the home folder itself.
        const QString expected = hasDocuments ? home.filePath(QStringLiteral("Documents")) : home.path();

        QString shownFolder;
        QTimer probe;
        probe.setInterval(10);
        // The picker blocks in the dialog's own event loop, so nothing after the call can look at
        // the dialog. The timer fires inside that loop, reads the folder and closes it.
        QObject::connect(&probe, &QTimer::timeout, [&] {
            // Until the dialog is up there is no active modal file dialog; the callback returns
            // and looks again 10 ms later.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            probe.stop();
            shownFolder = dialog->directory().absolutePath();
            // Rejecting ends the dialog's loop, which lets chooseDocument() return with an empty
            // answer, as for a user who cancels.
            dialog->reject();
        });
        // Started before the picker is called, because that call does not return until the dialog
        // is closed.
        probe.start();
        FileDialogDocumentPicker picker;
        QCOMPARE(picker.chooseDocument(nullptr), std::optional<QString>());
        // Canonical paths resolve symbolic links. A temporary folder can be reached through one,
        // and two spellings of the same folder would otherwise differ.
        QCOMPARE(QFileInfo(shownFolder).canonicalFilePath(), QFileInfo(expected).canonicalFilePath());
    }
};

// Supplies main() with the application object and runs the private slots as tests. The generated
// moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestNotesView)
#include "TestNotesView.moc"
