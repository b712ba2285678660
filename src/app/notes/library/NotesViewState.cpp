/*
 * Holds what the Notes screen is showing and works out from it the route, the shelf lists and the
 * page to draw. Notebooks, folders and documents are looked up in the workspace and the library on
 * demand; what is kept here is mostly ids, flags and drafts. Changes end in the changed signal,
 * raised here or passed on from the page state, workspace and library. Opening a notebook records
 * its id first, then starts a fetch whose end settles the page and the loading flag. The
 * coroutines hold this object through a QPointer and check it after waiting, since it may be gone
 * by then.
 */
#include "NotesViewState.h"

#include "ShelfFilters.h"
#include "core/notes/DocumentLibrary.h"
#include "core/workspace/Workspace.h"

#include <algorithm>

namespace kavori {

const QStringList& NotesViewState::covers()
{
    // Built on the first call and shared from then on, so the returned reference stays valid while
    // the program runs.
    static const QStringList list { QStringLiteral("terracotta"), QStringLiteral("olive"), QStringLiteral("blue"),
        QStringLiteral("cream"), QStringLiteral("slate"), QStringLiteral("lilac") };
    return list;
}

const QStringList& NotesViewState::templates()
{
    static const QStringList list { QStringLiteral("ruled"), QStringLiteral("grid"), QStringLiteral("dotted"),
        QStringLiteral("blank") };
    return list;
}

NotesViewState::NotesViewState(Workspace& workspace, DocumentLibrary& library, NotesCloudLink cloud, QObject* parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_library(library)
    , m_cloud(std::move(cloud))
    , m_pageState(new NotebookPageState(this))
{
    // The page state's changes are passed on as this object's own, so a listener needs only the
    // one signal.
    connect(m_pageState, &NotebookPageState::changed, this, &NotesViewState::changed);
    // Notebooks and documents are read live; their changes redraw whatever shows them.
    connect(&workspace, &Workspace::dataChanged, this, &NotesViewState::changed);
    connect(&library, &DocumentLibrary::documentsChanged, this, &NotesViewState::changed);
}

void NotesViewState::notify()
{
    Q_EMIT changed();
}

// --- derived ------------------------------------------------------------------------------------

const Notebook* NotesViewState::notebookWithID(const QString& id) const
{
    // The result points into the workspace's own list, so use it at once and look it up again
    // after the notebooks change rather than keeping it.
    const auto& notebooks = m_workspace.data().notebooks;
    const auto found = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == id; });
    return found == notebooks.end() ? nullptr : &*found;
}

const Notebook* NotesViewState::openNotebook() const
{
    // Null has two meanings: no notebook is open, or the open id is not in the workspace, as while
    // a notebook is first being fetched.
    return m_openNotebookID ? notebookWithID(*m_openNotebookID) : nullptr;
}

const Document* NotesViewState::openDocument() const
{
    if (!m_openDocumentID)
        return nullptr;
    const auto& documents = m_library.documents();
    const auto found = std::find_if(
        documents.begin(), documents.end(), [&](const Document& d) { return d.id == *m_openDocumentID; });
    return found == documents.end() ? nullptr : &*found;
}

NotesRoute NotesViewState::route() const
{
    // The order decides what covers what. A document wins over an open notebook without closing
    // it, so closing the document brings the notebook back.
    if (openDocument())
        return NotesRoute::documentReader;
    if (openNotebook())
        return m_showingFlashcards ? NotesRoute::flashcards : NotesRoute::pageView;
    // Reached when the open id has no stored notebook. The first test is needed because two empty
    // optionals compare equal, which would show the placeholder with nothing open. Once the fetch
    // ends without storing the notebook, the loading id is cleared and the library shows again.
    if (m_openNotebookID && m_loadingNotebookID == m_openNotebookID)
        return NotesRoute::opening;
    return NotesRoute::library;
}

std::vector<FolderNode> NotesViewState::orderedFolderNodes() const
{
    return folderTree::orderedFolderNodes(m_workspace.data().folders);
}

std::vector<NoteFolder> NotesViewState::selectedFolderBreadcrumb() const
{
    return folderTree::breadcrumb(m_workspace.data().folders, m_selectedFolderID);
}

std::vector<const Notebook*> NotesViewState::visibleNotebooks() const
{
    return shelfFilters::visibleNotebooks(
        m_workspace.data().notebooks, m_workspace.data().folders, m_selectedFolderID, m_searchQuery);
}

std::vector<const Document*> NotesViewState::visibleDocuments() const
{
    return shelfFilters::visibleDocuments(m_library.documents(), m_searchQuery);
}

std::vector<const Notebook*> NotesViewState::visibleCloudDocuments() const
{
    return shelfFilters::visibleCloudDocuments(m_workspace.data().notebooks, m_searchQuery);
}

std::vector<const SharedShelfItem*> NotesViewState::visibleSharedNotebooks() const
{
    return shelfFilters::visibleSharedNotebooks(m_sharedNotebooks, m_searchQuery);
}

std::optional<NoteFolder> NotesViewState::newFolderParent() const
{
    // Also empty when the selected id is no longer among the folders, so a parent returned here is
    // one that exists.
    if (!m_selectedFolderID)
        return std::nullopt;
    for (const NoteFolder& f : m_workspace.data().folders) {
        if (f.id == *m_selectedFolderID)
            return f;
    }
    return std::nullopt;
}

int NotesViewState::shownPageIndex() const
{
    const Notebook* book = openNotebook();
    // The inner max keeps the upper bound at 0 for a notebook without pages, since std::clamp
    // needs its bounds in order. With 3 pages and a stored index of 7 this gives 2; the stored
    // index itself is left alone.
    const int last = book ? std::max(int(book->pages.size()) - 1, 0) : 0;
    return std::clamp(m_currentPageIndex, 0, last);
}

// --- plain setters ------------------------------------------------------------------------------

void NotesViewState::setShelfKind(ShelfKind kind)
{
    if (m_shelfKind == kind)
        return;
    // The new shelf is announced before its fetch starts, so it can be drawn with what is already
    // known. Choosing the shelf already shown returns above and fetches nothing.
    m_shelfKind = kind;
    notify();
    startShelfTask();
}

void NotesViewState::setSelectedFolderID(std::optional<QString> id)
{
    if (m_selectedFolderID == id)
        return;
    m_selectedFolderID = std::move(id);
    notify();
}

void NotesViewState::setSearchQuery(const QString& query)
{
    if (m_searchQuery == query)
        return;
    m_searchQuery = query;
    notify();
}

void NotesViewState::setShowingNewNotebook(bool show)
{
    if (m_showingNewNotebook == show)
        return;
    m_showingNewNotebook = show;
    notify();
}

void NotesViewState::setShowingTrash(bool show)
{
    if (m_showingTrash == show)
        return;
    m_showingTrash = show;
    notify();
}

void NotesViewState::setShowingNewFolder(bool show)
{
    // Unlike the other setters this one has no equality check: asking to show again clears the
    // typed name and signals even when it was already showing.
    if (show)
        m_newFolderName.clear();
    m_showingNewFolder = show;
    notify();
}

void NotesViewState::setNewFolderName(const QString& name)
{
    if (m_newFolderName == name)
        return;
    m_newFolderName = name;
    notify();
}

void NotesViewState::setDraftTitle(const QString& title)
{
    if (m_draftTitle == title)
        return;
    m_draftTitle = title;
    notify();
}

void NotesViewState::setDraftCover(const QString& cover)
{
    if (m_draftCover == cover)
        return;
    m_draftCover = cover;
    notify();
}

void NotesViewState::setDraftTemplate(const QString& templateName)
{
    if (m_draftTemplate == templateName)
        return;
    m_draftTemplate = templateName;
    notify();
}

void NotesViewState::setDocumentError(std::optional<QString> error)
{
    if (m_documentError == error)
        return;
    m_documentError = std::move(error);
    notify();
}

void NotesViewState::setShowingFlashcards(bool show)
{
    if (m_showingFlashcards == show)
        return;
    m_showingFlashcards = show;
    notify();
}

void NotesViewState::setCurrentPageIndex(int index)
{
    if (m_currentPageIndex == index)
        return;
    // Stored as given, without a range check; shownPageIndex limits it to the pages the notebook
    // has when it is read.
    m_currentPageIndex = index;
    notify();
}

bool NotesViewState::openNotebookAwaitsPages() const
{
    const Notebook* book = openNotebook();
    // A notebook that doesn't carry the flag counts as having its pages.
    return book && book->awaitingPages.value_or(false);
}

void NotesViewState::setPresenting(bool presenting)
{
    // A stand-in's blank page is not the notebook: the page view says its pages are on their way.
    if (presenting && openNotebookAwaitsPages())
        return;
    if (m_isPresenting == presenting)
        return;
    m_isPresenting = presenting;
    notify();
}

void NotesViewState::setShowingHistory(bool show)
{
    if (m_showingHistory == show)
        return;
    m_showingHistory = show;
    notify();
}

void NotesViewState::setShowingShare(bool show)
{
    if (m_showingShare == show)
        return;
    m_showingShare = show;
    notify();
}

void NotesViewState::setShowingStudyHelp(bool show)
{
    // Only showing is refused while pages are awaited; hiding always goes through.
    if (show && openNotebookAwaitsPages())
        return;
    if (m_showingStudyHelp == show)
        return;
    m_showingStudyHelp = show;
    notify();
}

// --- opening ------------------------------------------------------------------------------------

void NotesViewState::openNotebook(const QString& id, int page)
{
    // An open document would win in route and hide the notebook, so it is closed first.
    m_openDocumentID.reset();
    m_showingFlashcards = false;
    m_pendingRequestedPage = page;
    // Compared before the id is overwritten below, as afterwards the two would always match.
    const bool newID = m_openNotebookID != id;
    m_openNotebookID = id;
    // Only the lower end is limited here, because the page count may be unknown until the fetch
    // ends; openTaskFinished then applies the requested page to the real count.
    m_currentPageIndex = std::max(page, 0);
    if (newID) {
        m_loadingNotebookID = id;
        // The owner left by openShared is moved out, so the next open of another notebook doesn't
        // inherit it.
        std::optional<QString> owner = std::exchange(m_pendingSharedOwnerID, std::nullopt);
        // Signalled before the fetch starts. A notebook already stored shows its pages at once
        // while it is fetched; one not stored yet shows the opening placeholder.
        notify();
        runOpenTask(this, m_cloud, &m_workspace, id, std::move(owner));
        return;
    }
    // The same notebook is not fetched again, only its page changes. If its first fetch is still
    // running, that fetch will end on the page asked for last.
    notify();
}

QCoro::Task<> NotesViewState::runOpenTask(
    QPointer<NotesViewState> self, NotesCloudLink cloud, Workspace* workspace, QString id, std::optional<QString> owner)
{
    // An owner passed in covers a shared notebook not stored yet; otherwise the stored copy tells
    // whose it is. With no owner, an empty one or no shared loader, the ordinary load is used. The
    // workspace is read only here, before any wait, while the cloud functions are held by value
    // for the whole task.
    if (!owner) {
        for (const Notebook& n : workspace->data().notebooks) {
            if (n.id == id) {
                owner = n.ownerId;
                break;
            }
        }
    }
    // Both loads store the notebook on success and change nothing on failure.
    if (owner && !owner->isEmpty() && cloud.loadSharedNotebook)
        co_await cloud.loadSharedNotebook(*owner, id);
    else if (cloud.loadNotebook)
        co_await cloud.loadNotebook(id);
    // Called whether the load succeeded, failed or was not available, so the loading state always
    // ends.
    if (self)
        self->openTaskFinished(id);
}

void NotesViewState::openTaskFinished(const QString& id)
{
    // A later open of another id keeps its own loading state.
    if (m_loadingNotebookID == id)
        m_loadingNotebookID.reset();
    // If A was opened and then B, the end of A's fetch must not move B's page. When the load
    // stored nothing, the requested page stays pending.
    if (m_pendingRequestedPage && m_openNotebookID == id) {
        if (const Notebook* book = notebookWithID(id)) {
            const int last = std::max(int(book->pages.size()) - 1, 0);
            // A request for page index 9 in a notebook of 4 pages lands on index 3.
            m_currentPageIndex = std::clamp(*m_pendingRequestedPage, 0, last);
            m_pendingRequestedPage.reset();
        }
    }
    notify();
    Q_EMIT fetchFinished();
}

void NotesViewState::closeNotebook()
{
    if (!m_openNotebookID)
        return;
    m_openNotebookID.reset();
    // The fetch itself is not cancelled. When it ends after this, openTaskFinished matches no id
    // and just signals.
    m_loadingNotebookID.reset();
    m_pendingRequestedPage.reset();
    m_pendingSharedOwnerID.reset();
    // Cleared so that the next notebook doesn't open with this one's presentation or sheets over
    // it.
    m_isPresenting = false;
    m_showingHistory = false;
    m_showingShare = false;
    m_showingStudyHelp = false;
    m_pageState->resetForClosedNotebook();
    m_showingFlashcards = false;
    notify();
}

void NotesViewState::backToLibrary()
{
    closeNotebook();
}

void NotesViewState::handlePageLink(const QString& notebookID, int page)
{
    if (!notebookID.isEmpty())
        openNotebook(notebookID, std::max(page, 0));
}

// --- documents ----------------------------------------------------------------------------------

void NotesViewState::openDocument(const QUuid& id)
{
    // The open notebook is left as it is, to return to when the reader closes.
    m_openDocumentID = id;
    notify();
}

void NotesViewState::closeDocument()
{
    if (!m_openDocumentID)
        return;
    m_openDocumentID.reset();
    notify();
}

void NotesViewState::removeDocument(const QUuid& id)
{
    // The open id is not touched: if this was the open document, openDocument no longer finds it
    // and route moves on. The redraw comes from the library's documentsChanged.
    m_library.remove(id);
}

void NotesViewState::importDocument(const QString& path)
{
    m_documentError.reset();
    // A successful import goes straight to the reader; a failed one leaves the open document alone
    // and sets the error, with empty text if the library gives none.
    const std::optional<Document> document = m_library.importFile(path, nullptr);
    if (document)
        m_openDocumentID = document->id;
    else
        m_documentError = m_library.lastError().value_or(QString());
    notify();
}

void NotesViewState::openCloudDocument(const QString& notebookID)
{
    const auto found = m_readingPlaces.constFind(notebookID);
    // A notebook without a recorded place opens at its first page. A place beyond the last page is
    // brought back in range once the notebook is fetched.
    openNotebook(notebookID, found == m_readingPlaces.constEnd() ? 0 : int(*found));
}

void NotesViewState::openShared(const SharedShelfItem& item)
{
    // Must be set before openNotebook, which takes it for the fetch; the workspace may not hold
    // this notebook yet and so couldn't supply the owner.
    m_pendingSharedOwnerID = item.ownerId;
    openNotebook(item.id, 0);
}

// --- folders, trash, new notebook ---------------------------------------------------------------

void NotesViewState::commitNewFolder(bool topLevel)
{
    const std::optional<QString> parent = topLevel ? std::nullopt : m_selectedFolderID;
    // The new folder becomes the selected one. If none was created the selection stays, but the
    // name is still cleared and the popover closed.
    if (const std::optional<NoteFolder> folder = m_workspace.createNestedFolder(m_newFolderName, parent))
        m_selectedFolderID = folder->id;
    m_newFolderName.clear();
    m_showingNewFolder = false;
    notify();
}

void NotesViewState::startSubfolder(const QString& parentID)
{
    // Selecting the parent is what nests the new folder: commitNewFolder takes the selected folder
    // as parent unless asked for the top level.
    m_selectedFolderID = parentID;
    m_newFolderName.clear();
    m_showingNewFolder = true;
    notify();
}

void NotesViewState::deleteFolder(const QString& id)
{
    if (m_selectedFolderID == id) {
        // The parent is read before the folder is deleted, while its entry can still be found.
        // Selection moves up one level, or to no folder when it was at the top.
        std::optional<QString> parent;
        for (const NoteFolder& f : m_workspace.data().folders) {
            if (f.id == id) {
                parent = f.parentID;
                break;
            }
        }
        m_selectedFolderID = parent;
    }
    m_workspace.deleteFolder(id);
    notify();
}

void NotesViewState::moveNotebook(const QString& id, std::optional<QString> folderID)
{
    m_workspace.moveNotebook(id, std::move(folderID));
}

void NotesViewState::trashNotebook(const QString& id)
{
    m_workspace.trashNotebook(id);
}

void NotesViewState::restoreNotebook(const QString& id)
{
    m_workspace.restoreNotebook(id);
    // Restoring the last notebook in the trash leaves nothing to list, so the popover closes with
    // it.
    if (m_workspace.data().trashedNotebooks.empty())
        m_showingTrash = false;
    notify();
}

void NotesViewState::createNotebookFromDraft()
{
    const Notebook book = m_workspace.createNotebook(m_draftTitle, m_draftCover, m_draftTemplate, m_selectedFolderID);
    // Only the title is cleared; the cover and template stay chosen for the next notebook. The
    // sheet's closing is signalled by openNotebook below.
    m_draftTitle.clear();
    m_showingNewNotebook = false;
    openNotebook(book.id, 0);
}

void NotesViewState::uploadNotebookIfPresent(const QString& id)
{
    // Looked up by id at the time of the upload, so the current content is sent, and nothing
    // happens if the notebook has gone.
    const Notebook* book = notebookWithID(id);
    if (book && m_cloud.uploadNotebook)
        m_cloud.uploadNotebook(*book);
}

void NotesViewState::recordReadingPlace(const QString& id, qint64 page)
{
    if (page < 0)
        return;
    // Kept here before it is sent, so openCloudDocument returns to this page even when no cloud
    // function is set. Index 0 is a valid place; negative ones are dropped above.
    m_readingPlaces.insert(id, page);
    if (m_cloud.saveReadingPlace)
        m_cloud.saveReadingPlace(id, page);
}

// --- shelf lists --------------------------------------------------------------------------------

void NotesViewState::startShelfTask()
{
    // The notebooks shelf has no task, as its list is read straight from the workspace.
    if (m_shelfKind == ShelfKind::shared)
        loadSharedNotebooks();
    else if (m_shelfKind == ShelfKind::documents)
        loadReadingPlaces();
}

QCoro::Task<> NotesViewState::loadSharedNotebooks()
{
    if (!m_cloud.fetchSharedNotebooks)
        co_return;
    QPointer<NotesViewState> self(this);
    ++m_sharedFetches;
    m_loadingShared = true;
    // The last attempt's error and stored-shares flag are cleared along with setting the loading
    // flag, so a retry doesn't show the old failure while it runs.
    m_sharedError.reset();
    m_listingStoredShares = false;
    notify();
    // A copy in the coroutine's own frame keeps the function alive if this object is destroyed
    // during the wait.
    auto fetch = m_cloud.fetchSharedNotebooks;
    CloudResult<std::vector<SharedShelfItem>> result = co_await fetch();
    if (!self)
        co_return;
    if (result.ok()) {
        // Success replaces the whole list, including entries added from stored shares after an
        // earlier failure.
        m_sharedNotebooks = std::move(result).value();
    } else {
        const CloudFailure* failure = result.failure();
        m_sharedError = failure ? failure->message : errorDescription(result.error());
        m_listingStoredShares = addStoredShares();
    }
    m_loadingShared = false;
    notify();
    Q_EMIT fetchFinished();
}

bool NotesViewState::addStoredShares()
{
    bool any = false;
    // Without the service's list, the shares kept in the workspace still open from here (the
    // open falls back to the stored copy); the list already fetched keeps its own entries.
    for (const Notebook& notebook : m_workspace.data().notebooks) {
        if (!isSharedWithUser(notebook))
            continue;
        // Set before the check for listed entries, so the result says whether any stored share
        // exists, not whether one was added. With A listed and A and B stored, only B is appended;
        // a second failure appends nothing and still returns true.
        any = true;
        const bool listed = std::any_of(m_sharedNotebooks.begin(), m_sharedNotebooks.end(),
            [&](const SharedShelfItem& item) { return item.id == notebook.id; });
        if (listed)
            continue;
        SharedShelfItem item;
        item.id = notebook.id;
        item.title = notebook.title;
        item.ownerId = notebook.ownerId.value_or(QString());
        // The name kept with the share; a share kept before names were is left unnamed rather
        // than given a stand-in that reads like a role.
        item.ownerName = notebook.ownerName.value_or(QString());
        // An empty cover leaves the item's default in place.
        if (!notebook.cover.isEmpty())
            item.cover = notebook.cover;
        m_sharedNotebooks.push_back(std::move(item));
    }
    return any;
}

QCoro::Task<> NotesViewState::loadReadingPlaces()
{
    if (!m_cloud.fetchReadingPlaces)
        co_return;
    QPointer<NotesViewState> self(this);
    auto fetch = m_cloud.fetchReadingPlaces;
    const CloudResult<std::vector<ShelfReadingPlace>> result = co_await fetch();
    if (!self)
        co_return;
    if (result.ok()) {
        // Fetched places win over those held here, and places missing from the answer are kept: A
        // at 3 and B at 5, merged with a fetched A at 7, give A at 7 and B at 5.
        QHash<QString, qint64> merged = m_readingPlaces;
        for (const ShelfReadingPlace& place : *result)
            merged.insert(place.noteId, place.page);
        m_readingPlaces = std::move(merged);
        notify();
    }
    // Also sent on failure, which is otherwise silent: the known places stay and no error is set.
    Q_EMIT fetchFinished();
}

} // namespace kavori
