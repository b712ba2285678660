#pragma once

#include "NotebookCoverCache.h"
#include "NotesCloudLink.h"
#include "NotesViewState.h"
#include "app/ui/KavoriAccent.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace kavori {

class AccountSession;
class AudioEngine;
class BeneathPicture;
class DocumentFilePicker;
class DocumentLibrary;
class DocumentsShelf;
class NewFolderPopover;
class LectureAudioBar;
class MotionTransition;
class NewNotebookSheet;
class NotebookPageView;
class NotebooksShelf;
class PresentPageOverlay;
class SharedShelf;
class ShelfHeader;
class TrashPopover;
class Workspace;

// What the main window hands the Notes screen besides the workspace, library and account.
struct NotesViewHooks {
    KavoriAccent accent = KavoriAccent::pomodoro;
    // The notebook (and page) the main window was asked to open, taken once: the main window
    // forgets it as it hands it over.
    std::function<std::optional<std::pair<QString, int>>()> takeRequestedNotebook;
    // A notebook shared with the user to open from the Shared shelf, taken once the same way.
    std::function<std::optional<SharedShelfItem>()> takeRequestedSharedNotebook;
    // The document import's file dialog; the desktop's own when unset.
    std::shared_ptr<DocumentFilePicker> picker;
    // A notebook tile's "Export PDF…"; the PDF export with its save dialog when unset.
    std::function<void(const Notebook&)> exportPDF;
    // The lecture audio bar's recorder and player; Qt Multimedia when unset.
    std::shared_ptr<AudioEngine> audioEngine;
    // Where recordings are kept; the user's recordings folder when empty.
    QString recordingsFolder;
};

// The Notes destination: the library shelves (notebooks, documents, shared) under their
// header, the "Opening notebook…" placeholder while a notebook is fetched, the open notebook's
// page view or flashcards, the document reader, and over them the presentation and the sheets
// (new notebook, page history, share link, study help). The state and its rules live in
// NotesViewState; this view draws it and builds the views of the open notebook or document.
class NotesView : public QWidget {
    Q_OBJECT
public:
    NotesView(Workspace& workspace, DocumentLibrary& library, AccountSession& session, NotesCloudLink cloud,
        NotesViewHooks hooks, QWidget* parent = nullptr);
    ~NotesView() override;

    NotesViewState& state() { return *m_state; }

    // The notebook tiles the library shows first in a screen of this size (points) and density,
    // as its first visit lays them out: a screenful of the notebooks shelf, in order.
    static std::vector<NotebookCoverCache::Tile> firstTiles(const WorkspaceSnapshot& data, QSize screen, qreal dpr);
    // Readies what the screen's first frame in a screen of this size would otherwise wait for:
    // its first tiles are queued to be drawn ahead (NotebookCoverCache).
    static void prepareAhead(const WorkspaceSnapshot& data, QSize screen, qreal dpr);

    // Opens what the main window was asked to open, if anything.
    void serveRequestedNotebook();
    // The in-process page link, as sent by Today and Tasks.
    void handlePageLink(const QString& notebookID, int page);
    // The document import: the file dialog, then the library.
    void importDocumentWithDialog();

    // Parts, for tests and screenshots.
    ShelfHeader* header() const { return m_header; }
    NotebooksShelf* notebooksShelf() const { return m_notebooks; }
    // Null until the shelf was first shown.
    DocumentsShelf* documentsShelf() const { return m_documents; }
    SharedShelf* sharedShelf() const { return m_shared; }
    QScrollArea* libraryScroll() const { return m_libraryScroll; }
    QWidget* openingPlaceholder() const { return m_opening; }
    QWidget* currentPage() const;
    // The flashcards or the document reader, when shown.
    QWidget* routedPage() const { return m_routed; }
    NewNotebookSheet* newNotebookSheet() const { return m_newNotebookSheet; }
    // The sheet shown over the screen (any of the four), null when none.
    QWidget* sheet() const { return m_sheet; }
    NotebookPageView* pageView() const;
    PresentPageOverlay* presentation() const;
    LectureAudioBar* audioBar() const;
    TrashPopover* trashPopover() const;
    NewFolderPopover* newFolderPopover() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    void refreshOnce();
    // Builds the documents or shared shelf the first time it is shown; true when it did.
    bool buildShelf(ShelfKind kind);
    void syncRoute();
    void syncSheet();
    void syncPopovers();
    void syncPresentation();
    // While the presentation fades in or out, the screen under it is drawn from one picture.
    void holdBeneath(MotionTransition* fade);
    void syncPageView();
    // Draws a page of a notebook likely opened next ahead (its first, while its tile is pressed).
    void prepareOpening(const QString& notebookID, int pageIndex = 0);
    // Memory for the pictures a change of page draws (the page leaving, the page coming in),
    // kept ready while the screen is shown at this size.
    void keepPictureMemoryReady();
    void placeSheet();
    QWidget* buildRoutedPage(NotesRoute route);
    // The page already built that shows for this route, or null when it is to be built.
    QWidget* builtPageFor(NotesRoute route) const;
    // The screen going leaves as the new one comes in: a picture of it, taken before it is
    // hidden or taken down, fades out shrinking to 0.98 over the new one, under the sheets and
    // overlays. Nothing under reduce motion or while Notes is out of sight.
    void leaveFrom(QWidget* page);
    NotebookPageView* buildPageView();
    void dropRouted();
    void showPage(QWidget* page);
    // Takes the page view down: its audio bar first, which stops a recording and saves it.
    void keepFocusFrom(QWidget* leaving);
    void dropPageView();
    void dropAudioBar();
    void wirePageView(NotebookPageView* view);
    void syncAudioBar(bool shown);
    // What the audio bar hands a finished recording: it is stored on the page given here, the
    // page shown when that recording started, and the notebook is uploaded. It needs neither
    // this screen nor the page view, so a recording still being written when they go is kept.
    std::function<void(const QString&)> recordingSaver(const QString& notebookID, const QString& pageID) const;
    void showPopover(QWidget* popover, QWidget* anchor);

    std::unique_ptr<NotesViewState> m_state;
    NotesViewHooks m_hooks;
    QStackedLayout* m_stack;
    QScrollArea* m_libraryScroll;
    ShelfHeader* m_header;
    NotebooksShelf* m_notebooks;
    QVBoxLayout* m_shelfColumn;
    // Built when first shown; null until then.
    DocumentsShelf* m_documents = nullptr;
    SharedShelf* m_shared = nullptr;
    QWidget* m_opening;
    // The flashcards or the document reader.
    QWidget* m_routed = nullptr;
    // The open notebook's page view; it stays while the notebook is open, also behind the
    // flashcards and the document reader.
    QPointer<NotebookPageView> m_pageView;
    bool m_refreshing = false;
    bool m_refreshAgain = false;
    // What the routed page was built for: the route and its notebook or document.
    std::optional<std::pair<NotesRoute, QString>> m_routedFor;
    bool m_syncingPage = false;
    // The screen's page index last handed to or taken from the page view: a different one was
    // asked for elsewhere (a page link), the same one leaves the view on the page it follows.
    int m_syncedPageIndex = -1;
    AccountSession& m_session;
    QPointer<QWidget> m_sheetLayer;
    QPointer<QWidget> m_sheet;
    // Which sheet the layer holds: 1 new notebook, 2 history, 3 share, 4 study help.
    int m_sheetKind = 0;
    NewNotebookSheet* m_newNotebookSheet = nullptr;
    QPointer<PresentPageOverlay> m_presentation;
    BeneathPicture* m_beneath = nullptr;
    QPointer<LectureAudioBar> m_audioBar;
    QPointer<TrashPopover> m_trash;
    QPointer<NewFolderPopover> m_newFolder;
    QPointer<QWidget> m_trashAnchor;
    QPointer<QWidget> m_newFolderAnchor;
    bool m_servedOnShow = false;
};

} // namespace kavori
