/*
 * Walks NotesViewState through the moves of a notes library (opening, searching, filing, trashing,
 * importing) and checks the route it ends on and the workspace data it leaves behind. Each test
 * builds its own fixture from library(), or a changed copy of it, and gives the view state
 * references into that fixture, so the fixture must be declared first and outlive the state. Cloud
 * replies come from the fixture too. Tests that look at a half-finished fetch set gate.held before
 * the call, check the state in between, then open the gate and call settle() so that the waiting
 * steps can finish.
 */
#include "NotesFixture.h"
#include "app/notes/library/NotesViewState.h"

#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// The tests lean on these shapes: Biology lies below Science, Art is empty, "chem" has three pages
// (last index 2), "cells" has two, and "loose" is in no folder. Changing a page count or a folder
// here changes expected values further down.
WorkspaceSnapshot library()
{
    WorkspaceSnapshot data;
    data.folders
        = { { "sci", "Science", std::nullopt }, { "bio", "Biology", QString("sci") }, { "art", "Art", std::nullopt } };
    data.notebooks = { notebook("chem", "Chemistry", 3, QString("sci")), notebook("cells", "Cells", 2, QString("bio")),
        notebook("loose", "Loose notes") };
    return data;
}

// Lets queued coroutine steps run.
void settle()
{
    // Five passes leave room for a step that queues another step. Nothing here waits for time to
    // pass, so work that hangs on a timer could still be pending afterwards.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table from which
// its namesake is run once per row. The helper at the end is private but not a slot, so it is not
// run as a test.
class TestNotesViewState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingStoredNotebookShowsItAtOnceAndStillFetches()
    {
        NotesFixture f(library());
        // Held before the notebook is opened, otherwise the fetch could be over before the state
        // in between is checked.
        f.cloud.gate.held = true;
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.openNotebook("chem", 1);
        QCOMPARE(state.route(), NotesRoute::pageView);
        QCOMPARE(state.currentPageIndex(), 1);
        // The load has been asked for although the stored copy is already on the page, and it is
        // noted under the plain id, without an owner in front.
        QCOMPARE(f.cloud.loads, QStringList { "chem" });
        QCOMPARE(state.loadingNotebookID(), std::optional<QString>("chem"));
        // The service's copy replaces the stored one when the fetch returns.
        Notebook fresh = notebook("chem", "Chemistry (edited elsewhere)", 3, QString("sci"));
        // Put in after the load has started but before the gate opens; the waiting load still
        // picks it up as its reply.
        f.cloud.serviceCopies.insert("chem", fresh);
        f.cloud.gate.open();
        settle();
        QCOMPARE(state.loadingNotebookID(), std::nullopt);
        QCOMPARE(state.openNotebook()->title, QStringLiteral("Chemistry (edited elsewhere)"));
    }

    // A notebook standing in until its pages are read opens at once, but neither presents nor asks
    // study help on its blank page; once the fetch brought its pages, both open.
    void aStandInPresentsAndAsksStudyHelpOnlyOnceItsPagesCame()
    {
        WorkspaceSnapshot data = library();
        // Index 0 is "chem", the notebook opened below.
        data.notebooks[0].awaitingPages = true;
        NotesFixture f(std::move(data));
        f.cloud.gate.held = true;
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.openNotebook("chem", 0);
        QCOMPARE(state.route(), NotesRoute::pageView);
        QVERIFY(state.openNotebookAwaitsPages());
        // Both setters are called while the pages are missing, and both getters must still answer
        // false.
        state.setPresenting(true);
        state.setShowingStudyHelp(true);
        QVERIFY(!state.isPresenting());
        QVERIFY(!state.showingStudyHelp());

        f.cloud.serviceCopies.insert("chem", notebook("chem", "Chemistry", 3, QString("sci")));
        f.cloud.gate.open();
        settle();
        QVERIFY(!state.openNotebookAwaitsPages());
        state.setPresenting(true);
        QVERIFY(state.isPresenting());
        // Presenting is ended first so that study help is tried by itself.
        state.setPresenting(false);
        state.setShowingStudyHelp(true);
        QVERIFY(state.showingStudyHelp());
    }

    // "elsewhere" is not in library(), so there is no stored copy to show and the route stays on
    // the placeholder while the gate is held. No service copy is put in either, which is what
    // makes the load fail once the gate opens.
    void unknownNotebookShowsOpeningThenLibraryWhenTheFetchFails()
    {
        NotesFixture f(library());
        f.cloud.gate.held = true;
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.openNotebook("elsewhere", 0);
        QCOMPARE(state.route(), NotesRoute::opening);
        f.cloud.gate.open();
        settle();
        QCOMPARE(state.route(), NotesRoute::library);
        // The failure leaves the id set although the library is shown, so a set id does not prove
        // that a notebook is on screen. backToLibrary(), by contrast, clears it.
        QCOMPARE(state.openNotebookID(), std::optional<QString>("elsewhere"));
    }

    void backToLibraryFromTheOpeningPlaceholder()
    {
        NotesFixture f(library());
        f.cloud.gate.held = true;
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.openNotebook("elsewhere", 0);
        // Leaves while the load is still held. The id and the loading mark must be gone at once,
        // without waiting for the reply.
        state.backToLibrary();
        QCOMPARE(state.route(), NotesRoute::library);
        QCOMPARE(state.openNotebookID(), std::nullopt);
        QCOMPARE(state.loadingNotebookID(), std::nullopt);
        // The late reply neither reopens nor changes anything.
        f.cloud.serviceCopies.insert("elsewhere", notebook("elsewhere", "Late"));
        f.cloud.gate.open();
        settle();
        QCOMPARE(state.route(), NotesRoute::library);
    }

    void openingTheSameIdAgainOnlyMovesThePage()
    {
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.openNotebook("chem", 0);
        // Ends the first load, so that a second one caused by the calls below would show up as
        // another entry in loads.
        settle();
        state.openNotebook("chem", -3);
        // The last call decides the page: index 2 is the last of the three pages, and the -3
        // before it leaves no trace.
        state.openNotebook("chem", 2);
        QCOMPARE(f.cloud.loads, QStringList { "chem" });
        QCOMPARE(state.currentPageIndex(), 2);
    }

    // While the fetch runs, the page asked for and the page shown differ. The request stays at 7,
    // since the fetched copy could have more pages than the stored one, and only the shown index
    // is cut to the stored pages: 7 becomes 2.
    void requestedPageIsClampedOnceTheFetchHasFinished()
    {
        NotesFixture f(library());
        f.cloud.gate.held = true;
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.handlePageLink(QStringLiteral("chem"), 7);
        QCOMPARE(state.currentPageIndex(), 7);
        QCOMPARE(state.shownPageIndex(), 2);
        f.cloud.gate.open();
        settle();
        // With the fetch over the page count is final, so the request itself drops from 7 to 2 and
        // nothing is left pending.
        QCOMPARE(state.currentPageIndex(), 2);
        QCOMPARE(state.pendingRequestedPage(), std::nullopt);
    }

    void pageLink_data()
    {
        QTest::addColumn<QString>("notebookID");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("opened"); // empty: ignored
        QTest::addColumn<int>("page");
        QTest::newRow("id and page") << "chem" << 1 << "chem" << 1;
        QTest::newRow("the first page") << "cells" << 0 << "cells" << 0;
        // Negative pages are raised to 0 and the notebook still opens.
        QTest::newRow("negative page") << "chem" << -4 << "chem" << 0;
        // The page of an ignored link must not stick either: 3 was asked for, but the index stays
        // 0.
        QTest::newRow("empty id") << "" << 3 << "" << 0;
    }

    void pageLink()
    {
        QFETCH(QString, notebookID);
        QFETCH(int, asked);
        QFETCH(QString, opened);
        QFETCH(int, page);
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.handlePageLink(notebookID, asked);
        // No open notebook is turned into an empty string here, to match the empty "opened"
        // column.
        QCOMPARE(state.openNotebookID().value_or(QString()), opened);
        // Read without settle(), so raising -4 to 0 must not depend on queued steps.
        QCOMPARE(state.currentPageIndex(), page);
    }

    void closingResetsThePageViewState()
    {
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.openNotebook("chem", 0);
        // Flashcards take the route away from the page view, so the close below starts from a
        // different screen and must still end in the library, not on the page underneath.
        state.setShowingFlashcards(true);
        QCOMPARE(state.route(), NotesRoute::flashcards);
        state.closeNotebook();
        QCOMPARE(state.route(), NotesRoute::library);
        QVERIFY(!state.isPresenting() && !state.showingAudioBar() && !state.splitMode());
        QCOMPARE(state.pageZoom(), 1.0);
        QCOMPARE(state.pendingSharedOwnerID(), std::nullopt);
    }

    void openDocumentWinsOverAnOpenNotebook()
    {
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.openNotebook("chem", 0);
        // Imported through the library and not through the view state, whose importDocument()
        // would also open the document. That keeps opening a separate step here.
        const auto doc = f.library->importFile(f.dir.write("read.md", "# Reading"));
        QVERIFY(doc);
        state.openDocument(doc->id);
        QCOMPARE(state.route(), NotesRoute::documentReader);
        state.closeDocument();
        // The notebook stayed open beneath the document, so closing the document uncovers it.
        QCOMPARE(state.route(), NotesRoute::pageView);
        // A removed document falls through to what else is open.
        state.openDocument(doc->id);
        state.removeDocument(doc->id);
        QCOMPARE(state.route(), NotesRoute::pageView);
    }

    void sharedShelfLoadsEachTimeItIsChosen()
    {
        NotesFixture f(library());
        f.cloud.gate.held = true;
        // Queued before the shelf is chosen, because choosing it starts the load.
        f.cloud.sharedReplies.push_back(
            std::vector<SharedShelfItem> { { "s1", "Physics", "o1", "Marie", "olive", {} } });
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.setShelfKind(ShelfKind::shared);
        // Checked straight after the call: the loading mark is set by setShelfKind() itself, not
        // by a later step.
        QVERIFY(state.loadingShared());
        QCOMPARE(state.sharedError(), std::nullopt);
        f.cloud.gate.open();
        settle();
        QVERIFY(!state.loadingShared());
        QCOMPARE(state.sharedNotebooks().size(), size_t(1));

        // A failed reload keeps the list and shows the message; choosing the shelf again reloads.
        f.cloud.gate.held = false;
        // The text of the failure is what sharedError() must give back, word for word.
        f.cloud.sharedReplies.push_back(CloudFailure { 500, "The service is resting.", false, false, {}, {}, {} });
        // Leaves the shared shelf so that the next line chooses it afresh.
        state.setShelfKind(ShelfKind::notebooks);
        state.setShelfKind(ShelfKind::shared);
        settle();
        // One fetch for each of the two times the shelf was chosen.
        QCOMPARE(state.sharedFetchCount(), 2);
        QCOMPARE(state.sharedError(), std::optional<QString>("The service is resting."));
        QCOMPARE(state.sharedNotebooks().size(), size_t(1));
        // A later load that runs to its end must take away the message of the failed one.
        co_awaitLoad(state);
        QCOMPARE(state.sharedError(), std::nullopt);
    }

    void sharedCardIsFetchedFromItsOwner()
    {
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.openShared({ "s1", "Physics", "owner-9", "Marie", "olive", {} });
        // The fixture notes a load with an owner as "owner/id", so this proves that the request
        // went to the owner's copy and not to a notebook of the same id in the user's own library.
        QCOMPARE(f.cloud.loads, QStringList { "owner-9/s1" });
        QCOMPARE(state.currentPageIndex(), 0);
        // The owner is needed for the request only and must not linger, or a later open could be
        // sent to the wrong owner.
        QCOMPARE(state.pendingSharedOwnerID(), std::nullopt);
    }

    void readingPlacesMergeAndOpenCloudDocuments()
    {
        NotesFixture f(library());
        // "chem" comes twice, with 1 and then 2, so three entries merge into a map of two.
        f.cloud.placeReplies.push_back(std::vector<ShelfReadingPlace> { { "chem", 1 }, { "cells", 0 }, { "chem", 2 } });
        // Answers the second visit to the documents shelf; the replies are used in the order they
        // were put in.
        f.cloud.placeReplies.push_back(CloudFailure { 0, "offline", false, false, {}, {}, {} });
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.setShelfKind(ShelfKind::documents);
        settle();
        QCOMPARE(state.readingPlaces().value("chem"), 2); // the later entry wins
        state.setShelfKind(ShelfKind::notebooks);
        state.setShelfKind(ShelfKind::documents); // fails: the map stays
        settle();
        // Still "chem" and "cells" from the first reply; a failure must not empty the map.
        QCOMPARE(state.readingPlaces().size(), 2);
        // Opens at the saved place, index 2, which is within the three pages of "chem".
        state.openCloudDocument("chem");
        QCOMPARE(state.currentPageIndex(), 2);
        // Closed first, so that the next notebook cannot inherit page 2.
        state.closeNotebook();
        // "loose" has no saved place and so starts at the first page.
        state.openCloudDocument("loose");
        QCOMPARE(state.currentPageIndex(), 0);
    }

    void newFolder_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("topLevel");
        QTest::addColumn<QString>("expectedName"); // empty: nothing created
        QTest::addColumn<QString>("expectedParent");
        // Three spaces trim down to nothing. The test then expects the same folder count and "sci"
        // still selected.
        QTest::newRow("blank creates nothing") << "sci"
                                               << "   " << false << ""
                                               << "";
        QTest::newRow("trimmed at the top") << ""
                                            << "  History " << false << "History"
                                            << "";
        QTest::newRow("inside the selected folder") << "sci"
                                                    << "Physics" << false << "Physics"
                                                    << "sci";
        // The topLevel flag beats the selection: Music gets no parent although "sci" is selected.
        QTest::newRow("top level despite a selection") << "sci"
                                                       << "Music" << true << "Music"
                                                       << "";
        // library() already has a folder called Art. A second one is made all the same, as folders
        // are told apart by id.
        QTest::newRow("same name twice is allowed") << ""
                                                    << "Art" << false << "Art"
                                                    << "";
    }

    void newFolder()
    {
        QFETCH(QString, selected);
        QFETCH(QString, name);
        QFETCH(bool, topLevel);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedParent);
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        // An empty column stands for no selection, which is a missing value and not an empty id.
        state.setSelectedFolderID(selected.isEmpty() ? std::nullopt : std::optional<QString>(selected));
        state.setShowingNewFolder(true);
        state.setNewFolderName(name);
        const size_t before = f.workspace->data().folders.size();
        state.commitNewFolder(topLevel);
        // The input closes and its text is cleared whether or not a folder was made, so both are
        // checked before the two cases part.
        QVERIFY(!state.showingNewFolder());
        QCOMPARE(state.newFolderName(), QString());
        if (expectedName.isEmpty()) {
            QCOMPARE(f.workspace->data().folders.size(), before);
            QCOMPARE(state.selectedFolderID().value_or(QString()), selected);
            return;
        }
        // New folders are added at the end of the list. The reference holds only while the folder
        // list is left unchanged.
        const NoteFolder& made = f.workspace->data().folders.back();
        QCOMPARE(made.name, expectedName);
        QCOMPARE(made.parentID.value_or(QString()), expectedParent);
        QCOMPARE(state.selectedFolderID(), std::optional<QString>(made.id)); // the new folder is shown
    }

    void deleteFolder_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selectedAfter");
        // Art has no parent to fall back on, so the selection becomes empty, which shows all
        // notebooks.
        QTest::newRow("selected top-level folder selects all") << "art"
                                                               << "art"
                                                               << "";
        // Biology lies below Science, so the selection climbs one level to "sci" and not all the
        // way to the top.
        QTest::newRow("selected child selects its parent") << "bio"
                                                           << "bio"
                                                           << "sci";
        QTest::newRow("another folder leaves the selection") << "art"
                                                             << "bio"
                                                             << "art";
    }

    void deleteFolder()
    {
        QFETCH(QString, selected);
        QFETCH(QString, deleted);
        QFETCH(QString, selectedAfter);
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.setSelectedFolderID(selected);
        // Only the rows that delete "bio" touch a filed notebook, "cells". Nothing is filed in
        // Art, so that row is about the selection alone.
        state.deleteFolder(deleted);
        QCOMPARE(state.selectedFolderID().value_or(QString()), selectedAfter);
        // The notebooks filed there stay, without that folder.
        for (const Notebook& n : f.workspace->data().notebooks)
            QVERIFY(n.folderID != deleted);
        // Deleting a folder must never drop notebooks: all three from library() are still there.
        QCOMPARE(f.workspace->data().notebooks.size(), size_t(3));
    }

    void moveBetweenFoldersFollowsTheSelection()
    {
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.setSelectedFolderID("sci");
        QCOMPARE(state.visibleNotebooks().size(), size_t(2)); // chem and cells (in Biology, below Science)
        // Art is outside Science, so "cells" leaves the visible list and only "chem" remains.
        state.moveNotebook("cells", QString("art"));
        QCOMPARE(state.visibleNotebooks().size(), size_t(1));
        state.setSelectedFolderID("art");
        QCOMPARE(state.visibleNotebooks().front()->id, QStringLiteral("cells"));
        state.moveNotebook("cells", std::nullopt);
        // An unfiled notebook is not shown while a folder is selected, so Art is empty again.
        QVERIFY(state.visibleNotebooks().empty());
    }

    void trashAndRestore()
    {
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        // The order matters: "loose" is trashed last and is therefore expected at the front.
        state.trashNotebook("cells");
        state.trashNotebook("loose");
        QCOMPARE(f.workspace->data().trashedNotebooks.front().id, QStringLiteral("loose")); // newest first
        state.setShowingTrash(true);
        state.restoreNotebook("cells");
        QVERIFY(state.showingTrash()); // one still in the trash
        // A restored notebook goes to the front of the list, not back to its old position, but it
        // keeps the folder it had before it was trashed.
        const Notebook& back = f.workspace->data().notebooks.front();
        QCOMPARE(back.id, QStringLiteral("cells"));
        QCOMPARE(back.folderID, std::optional<QString>("bio"));
        state.restoreNotebook("loose");
        QVERIFY(!state.showingTrash()); // the last one closes the popover
    }

    void createNotebookFromTheDraft()
    {
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        // The draft starts with a cover and a template already chosen, so a notebook can be made
        // without touching either.
        QCOMPARE(state.draftCover(), QStringLiteral("terracotta"));
        QCOMPARE(state.draftTemplate(), QStringLiteral("ruled"));
        state.setSelectedFolderID("bio");
        state.setShowingNewNotebook(true);
        // Only white space, line break included, counts as no title and gives "Untitled notebook"
        // below.
        state.setDraftTitle("  \n ");
        state.setDraftCover("slate");
        state.setDraftTemplate("grid");
        state.createNotebookFromDraft();
        // New notebooks are put at the front, unlike new folders, which go to the end.
        const Notebook& made = f.workspace->data().notebooks.front();
        QCOMPARE(made.title, QStringLiteral("Untitled notebook"));
        QCOMPARE(made.cover, QStringLiteral("slate"));
        QCOMPARE(made.folderID, std::optional<QString>("bio"));
        QCOMPARE(made.pages.front().templateName, QStringLiteral("grid"));
        // Creating a notebook also opens it.
        QCOMPARE(state.openNotebookID(), std::optional<QString>(made.id));
        QVERIFY(!state.showingNewNotebook());
        QCOMPARE(state.draftTitle(), QString());
        QCOMPARE(state.draftCover(), QStringLiteral("slate")); // kept for the next notebook
    }

    // "gone" is not in the workspace, so it must be passed over silently and leave "chem" as the
    // one upload.
    void uploadOnlyWhenPresent()
    {
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.uploadNotebookIfPresent("chem");
        state.uploadNotebookIfPresent("gone");
        QCOMPARE(f.cloud.uploads, QStringList { "chem" });
    }

    void importOpensTheDocumentOrShowsTheError_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: a real PDF
        QTest::addColumn<bool>("opens");
        QTest::newRow("pdf") << "Lecture 3.pdf" << QByteArray() << true;
        QTest::newRow("markdown") << "notes.md" << QByteArray("# Week 1\n\nKinetics") << true;
        QTest::newRow("text") << "reading.txt" << QByteArray("plain words") << true;
        QTest::newRow("unsupported kind") << "slides.key" << QByteArray("x") << false;
        // The file name is that of a PDF but the content cannot be read as one, so a fitting name
        // alone must not get a file in.
        QTest::newRow("damaged pdf") << "broken.pdf" << QByteArray("%PDF-1.4 nothing else") << false;
    }

    void importOpensTheDocumentOrShowsTheError()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        const QString path = bytes.isEmpty() ? f.writePdf(file, 2) : f.dir.write(file, bytes);
        // Everything is checked right after this call without settle(), so the import has to be
        // finished when it returns.
        state.importDocument(path);
        if (opens) {
            QCOMPARE(state.route(), NotesRoute::documentReader);
            QCOMPARE(state.openDocument()->name, file);
            QCOMPARE(state.documentError(), std::nullopt);
        } else {
            QCOMPARE(state.route(), NotesRoute::library);
            QVERIFY(state.documentError().has_value());
            QVERIFY(!state.documentError()->isEmpty());
            // A failed import must leave no half-made entry in the library.
            QVERIFY(f.library->documents().empty());
        }
    }

    // The query belongs to the view state and not to a single shelf. Typed on one shelf, it
    // survives the visit to another and still filters on return: "chem" matches only "Chemistry",
    // whatever the case.
    void splitFilteringSurvivesSearchAcrossShelves()
    {
        NotesFixture f(library());
        NotesViewState state(*f.workspace, *f.library, f.cloud.link());
        state.setSearchQuery("chem");
        state.setShelfKind(ShelfKind::documents);
        QCOMPARE(state.searchQuery(), QStringLiteral("chem"));
        state.setShelfKind(ShelfKind::notebooks);
        QCOMPARE(state.visibleNotebooks().size(), size_t(1));
    }

private:
    // Runs one more shared load to its end ("Try again").
    static void co_awaitLoad(NotesViewState& state)
    {
        // Set up before the load starts, because the signal may already fire inside the call.
        QSignalSpy finished(&state, &NotesViewState::fetchFinished);
        state.loadSharedNotebooks();
        // The count comes first: wait() notices only signals sent after it begins and would run
        // into its one-second limit if the load had already ended.
        QVERIFY(finished.count() > 0 || finished.wait(1000));
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestNotesViewState)
#include "TestNotesViewState.moc"
