#pragma once

#include "FolderTree.h"
#include "NotesCloudLink.h"
#include "ShelfKind.h"
#include "app/notes/page/NotebookPageState.h"
#include "core/notes/Document.h"
#include "core/notes/Notebook.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

class DocumentLibrary;
class NotebookPageState;
class Workspace;

// Which screen fills the Notes destination; the first rule that holds wins.
enum class NotesRoute { documentReader, flashcards, pageView, opening, library };

// The whole view state of the Notes screen and its operations, without widgets: which shelf,
// folder and search are chosen, what is open or loading, the sheet drafts and the shelf lists
// fetched from the account. Notebooks and documents are never kept here: they are looked up in
// the workspace and the document library on every read, so an edit anywhere shows at once.
// Every change fires `changed()`; the view redraws from the getters.
class NotesViewState : public QObject {
    Q_OBJECT
public:
    static inline const QString defaultCover = QStringLiteral("terracotta");
    static inline const QString defaultTemplate = QStringLiteral("ruled");
    // The covers and page templates the new-notebook sheet offers, in order.
    static const QStringList& covers();
    static const QStringList& templates();

    NotesViewState(Workspace& workspace, DocumentLibrary& library, NotesCloudLink cloud, QObject* parent = nullptr);

    Workspace& workspace() const { return m_workspace; }
    DocumentLibrary& documentLibrary() const { return m_library; }
    const NotesCloudLink& cloud() const { return m_cloud; }

    // --- state ---------------------------------------------------------------------------------
    ShelfKind shelfKind() const { return m_shelfKind; }
    const std::optional<QString>& selectedFolderID() const { return m_selectedFolderID; }
    const QString& searchQuery() const { return m_searchQuery; }
    const std::optional<QString>& openNotebookID() const { return m_openNotebookID; }
    const std::optional<QString>& loadingNotebookID() const { return m_loadingNotebookID; }
    const std::optional<int>& pendingRequestedPage() const { return m_pendingRequestedPage; }
    const std::optional<QString>& pendingSharedOwnerID() const { return m_pendingSharedOwnerID; }
    const std::optional<QUuid>& openDocumentID() const { return m_openDocumentID; }
    int currentPageIndex() const { return m_currentPageIndex; }
    bool showingFlashcards() const { return m_showingFlashcards; }
    bool showingNewNotebook() const { return m_showingNewNotebook; }
    bool showingTrash() const { return m_showingTrash; }
    bool showingNewFolder() const { return m_showingNewFolder; }
    const QString& newFolderName() const { return m_newFolderName; }
    const QString& draftTitle() const { return m_draftTitle; }
    const QString& draftCover() const { return m_draftCover; }
    const QString& draftTemplate() const { return m_draftTemplate; }
    const std::optional<QString>& documentError() const { return m_documentError; }
    bool isPresenting() const { return m_isPresenting; }
    bool showingHistory() const { return m_showingHistory; }
    bool showingShare() const { return m_showingShare; }
    bool showingStudyHelp() const { return m_showingStudyHelp; }
    bool showingAudioBar() const { return m_pageState->showingAudioBar(); }
    bool splitMode() const { return m_pageState->splitMode(); }
    double pageZoom() const { return m_pageState->pageZoom(); }
    // The page view's part of the state (zoom, split view, audio band, add-text draft): the page
    // view reads and sets it there, so it outlives the view.
    NotebookPageState& pageState() const { return *m_pageState; }
    const std::vector<SharedShelfItem>& sharedNotebooks() const { return m_sharedNotebooks; }
    bool loadingShared() const { return m_loadingShared; }
    const std::optional<QString>& sharedError() const { return m_sharedError; }
    // The shared list could not be fetched and lists the shares kept in the workspace instead.
    bool listingStoredShares() const { return m_listingStoredShares; }
    const QHash<QString, qint64>& readingPlaces() const { return m_readingPlaces; }
    // How many times each shelf list was fetched, for tests.
    int sharedFetchCount() const { return m_sharedFetches; }

    // --- derived, recomputed on every read -----------------------------------------------------
    const Notebook* openNotebook() const;
    const Document* openDocument() const;
    NotesRoute route() const;
    std::vector<FolderNode> orderedFolderNodes() const;
    std::vector<NoteFolder> selectedFolderBreadcrumb() const;
    std::vector<const Notebook*> visibleNotebooks() const;
    std::vector<const Document*> visibleDocuments() const;
    std::vector<const Notebook*> visibleCloudDocuments() const;
    std::vector<const SharedShelfItem*> visibleSharedNotebooks() const;
    // The selected folder when it still exists: the parent of a folder made in the popover.
    std::optional<NoteFolder> newFolderParent() const;
    // The page currently shown, clamped to the open notebook's pages.
    int shownPageIndex() const;
    // True while the open notebook stands in for one whose pages were not read yet: what would
    // read its pages (presentation, study help) is held until they come.
    bool openNotebookAwaitsPages() const;

    // --- setters of plain fields ---------------------------------------------------------------
    // Changing the shelf starts the load that shelf needs (shared list, reading places).
    void setShelfKind(ShelfKind kind);
    void setSelectedFolderID(std::optional<QString> id);
    void setSearchQuery(const QString& query);
    void setShowingNewNotebook(bool show);
    void setShowingTrash(bool show);
    // Opens or closes the new-folder popover; opening clears the name.
    void setShowingNewFolder(bool show);
    void setNewFolderName(const QString& name);
    void setDraftTitle(const QString& title);
    void setDraftCover(const QString& cover);
    void setDraftTemplate(const QString& templateName);
    void setDocumentError(std::optional<QString> error);
    void setShowingFlashcards(bool show);
    void setCurrentPageIndex(int index);
    void setPresenting(bool presenting);
    void setShowingHistory(bool show);
    void setShowingShare(bool show);
    void setShowingStudyHelp(bool show);

    // --- operations ----------------------------------------------------------------------------
    // Opens a notebook at a page, leaving the document reader and the flashcards. A new id starts
    // a fetch of the notebook (from its owner when it is shared); the same id only moves the page.
    void openNotebook(const QString& id, int page);
    // Closes the open notebook and resets the page view's state.
    void closeNotebook();
    // The opening placeholder's "Back to Library".
    void backToLibrary();
    // The in-process page link: opens the notebook at the page (a page below 0 is the first); an
    // empty id opens nothing.
    void handlePageLink(const QString& notebookID, int page);

    void openDocument(const QUuid& id);
    void closeDocument();
    void removeDocument(const QUuid& id);
    // Imports the chosen file and opens it; a failure goes to documentError.
    void importDocument(const QString& path);
    // A cloud document opens at its reading place, or at the first page.
    void openCloudDocument(const QString& notebookID);
    // A shared card: fetched from its owner, opened at the first page.
    void openShared(const SharedShelfItem& item);

    // The new-folder popover's Create (or Return), and its "Top level".
    void commitNewFolder(bool topLevel = false);
    // "New subfolder…" of a folder chip.
    void startSubfolder(const QString& parentID);
    // "Delete folder (keep notebooks)": a selected folder hands the selection to its parent.
    void deleteFolder(const QString& id);
    void moveNotebook(const QString& id, std::optional<QString> folderID);
    void trashNotebook(const QString& id);
    // Restores one notebook; the popover closes with the trash's last one.
    void restoreNotebook(const QString& id);
    // The new-notebook sheet's Create: files the notebook in the selected folder and opens it.
    void createNotebookFromDraft();

    // Starts an upload of the notebook when the workspace holds it; nothing waits for it.
    void uploadNotebookIfPresent(const QString& id);
    // A page turned to in the page view: kept for the documents shelf and saved on the service.
    void recordReadingPlace(const QString& id, qint64 page);

    QCoro::Task<> loadSharedNotebooks();
    QCoro::Task<> loadReadingPlaces();

Q_SIGNALS:
    void changed();
    // A fetch ended (the open notebook's or a shelf list); for tests that wait on it.
    void fetchFinished();

private:
    static QCoro::Task<> runOpenTask(QPointer<NotesViewState> self, NotesCloudLink cloud, Workspace* workspace,
        QString id, std::optional<QString> owner);
    // Adds the shares the workspace keeps that the shared list lacks, for when it could not be
    // fetched; false when it keeps none.
    bool addStoredShares();
    void openTaskFinished(const QString& id);
    void startShelfTask();
    const Notebook* notebookWithID(const QString& id) const;
    void notify();

    Workspace& m_workspace;
    DocumentLibrary& m_library;
    NotesCloudLink m_cloud;

    ShelfKind m_shelfKind = ShelfKind::notebooks;
    std::optional<QString> m_selectedFolderID;
    QString m_searchQuery;
    std::optional<QString> m_openNotebookID;
    std::optional<QString> m_loadingNotebookID;
    std::optional<int> m_pendingRequestedPage;
    std::optional<QString> m_pendingSharedOwnerID;
    std::optional<QUuid> m_openDocumentID;
    int m_currentPageIndex = 0;
    NotebookPageState* m_pageState;
    bool m_showingFlashcards = false;
    bool m_showingNewNotebook = false;
    bool m_showingTrash = false;
    bool m_showingNewFolder = false;
    QString m_newFolderName;
    QString m_draftTitle;
    QString m_draftCover = defaultCover;
    QString m_draftTemplate = defaultTemplate;
    std::optional<QString> m_documentError;
    bool m_isPresenting = false;
    bool m_showingHistory = false;
    bool m_showingShare = false;
    bool m_showingStudyHelp = false;
    std::vector<SharedShelfItem> m_sharedNotebooks;
    bool m_loadingShared = false;
    std::optional<QString> m_sharedError;
    bool m_listingStoredShares = false;
    QHash<QString, qint64> m_readingPlaces;
    int m_sharedFetches = 0;
};

} // namespace kavori
