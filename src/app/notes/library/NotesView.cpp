#include "NotesView.h"

#include "DocumentShelfCard.h"
#include "DocumentsShelf.h"
#include "FileDialogDocumentPicker.h"
#include "NewFolderPopover.h"
#include "NewNotebookSheet.h"
#include "NotebooksShelf.h"
#include "SharedShelf.h"
#include "ShelfFilters.h"
#include "ShelfGridView.h"
#include "ShelfHeader.h"
#include "ShelfTexts.h"
#include "TrashPopover.h"
#include "app/notes/extras/LectureAudioBar.h"
#include "app/notes/extras/LectureRecordings.h"
#include "app/notes/extras/PageHistorySheet.h"
#include "app/notes/extras/QtAudioEngine.h"
#include "app/notes/extras/ShareNotebookSheet.h"
#include "app/notes/extras/StudyHelpSheet.h"
#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/InkLayerCache.h"
#include "app/notes/page/NotebookPDFExporter.h"
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/PageRecording.h"
#include "app/notes/page/PresentPageOverlay.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/notes/reader/DocumentReaderView.h"
#include "app/notes/reader/FlashcardsView.h"
#include "app/ui/Appearance.h"
#include "app/ui/BeneathPicture.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/LeavingPicture.h"
#include "app/ui/ModalSheets.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PictureMemory.h"
#include "app/ui/PopupPlacement.h"
#include "app/ui/TokenLabel.h"
#include "core/kit/Heap.h"
#include "core/notes/DocumentLibrary.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

namespace {

// The library's side margins and its column's widest.
constexpr int pageMargin = 36;
constexpr int columnWidth = 1120;

// The paper colour of the screen, read when painting.
class PaperPage : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
    }
};

// The dimmed layer under a sheet; a click on it cancels the sheet.
class SheetLayer : public QWidget {
public:
    SheetLayer(std::function<void()> onDismiss, QWidget* parent)
        : QWidget(parent)
        , m_onDismiss(std::move(onDismiss))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool dark = Appearance::shared().scheme() == ColorScheme::dark;
        QPainter(this).fillRect(rect(), QColor(0, 0, 0, dark ? 143 : 71));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (childAt(event->position().toPoint()) == nullptr && m_onDismiss)
            m_onDismiss();
    }

private:
    std::function<void()> m_onDismiss;
};

} // namespace

NotesView::NotesView(Workspace& workspace, DocumentLibrary& library, AccountSession& session, NotesCloudLink cloud,
    NotesViewHooks hooks, QWidget* parent)
    : QWidget(parent)
    , m_state(std::make_unique<NotesViewState>(workspace, library, std::move(cloud)))
    , m_hooks(std::move(hooks))
    , m_session(session)
{
    setFocusPolicy(Qt::StrongFocus);
    if (!m_hooks.picker)
        m_hooks.picker = std::make_shared<FileDialogDocumentPicker>();
    if (!m_hooks.exportPDF)
        m_hooks.exportPDF
            = [this](const Notebook& notebook) { NotebookPDFExporter::saveWithDialog(notebook, window()); };
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    // Library, notebook, reader and flashcards come in at 0.98 of their size while fading in, on
    // the gentle spring: a whole screen opens.
    connect(m_stack, &QStackedLayout::currentChanged, this, [this] {
        QWidget* page = m_stack->currentWidget();
        if (!page)
            return;
        auto* motion = page->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        if (!motion) {
            motion = new MotionTransition(page, { 0.98 }, KavoriMotion::gentle());
            // A whole screen's frames cost most; those of the spring's tail look alike.
            motion->setEndsWhenItLooksAtRest(true);
            // Each page fills itself with the paper Notes lies on: while one comes in, only what
            // stands on its paper is drawn and sent to the screen, not the whole screen each frame.
            motion->effect()->setGround([] { return kavoriPaper(Appearance::shared().scheme()); });
            // A page that paints all it covers (the notebook) rests without the effect: the window
            // then leaves out the paper beneath it when the page draws again.
            if (page->testAttribute(Qt::WA_OpaquePaintEvent))
                motion->setOpaqueAtRest(true);
        }
        motion->replay();
    });

    // The library: header and shelf in a column at most 1120 points wide, centred.
    m_libraryScroll = new QScrollArea(this);
    m_libraryScroll->setFrameShape(QFrame::NoFrame);
    m_libraryScroll->setWidgetResizable(true);
    m_libraryScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_libraryScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* page = new PaperPage;
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(pageMargin, 28, pageMargin, 36);
    auto* columnHolder = new QWidget(page);
    columnHolder->setMaximumWidth(columnWidth);
    auto* column = new QVBoxLayout(columnHolder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    m_header = new ShelfHeader(*m_state, m_hooks.accent, columnHolder);
    column->addWidget(m_header);
    m_notebooks = new NotebooksShelf(*m_state, columnHolder);
    m_notebooks->setExportPDF(m_hooks.exportPDF);
    m_notebooks->setTabPredecessor(m_header->refreshButton());
    m_notebooks->liftTilesAbove(page);
    column->addWidget(m_notebooks);
    // The documents and shared shelves are built when first shown (buildShelf), below this one.
    column->addStretch(1);
    m_shelfColumn = column;
    centre->addStretch(0);
    centre->addWidget(columnHolder, 1);
    centre->addStretch(0);
    m_libraryScroll->setWidget(page);
    m_stack->addWidget(m_libraryScroll);

    // "Opening notebook…" while a notebook the workspace lacks is fetched.
    m_opening = new PaperPage(this);
    auto* opening = new QVBoxLayout(m_opening);
    opening->setSpacing(12);
    opening->addStretch(1);
    auto* spinner = new KavoriSpinner(22, m_opening);
    opening->addWidget(spinner, 0, Qt::AlignHCenter);
    opening->addWidget(new TokenLabel(tr("Opening notebook…"), KavoriFont::bodyMedium(), kavoriInkSoft, m_opening), 0,
        Qt::AlignHCenter);
    auto* back = KavoriButton::secondary(tr("Back to Library"), true, m_opening);
    back->setObjectName(QStringLiteral("backToLibrary"));
    connect(back, &QAbstractButton::clicked, this, [this] { m_state->backToLibrary(); });
    opening->addWidget(back, 0, Qt::AlignHCenter);
    opening->addStretch(1);
    m_stack->addWidget(m_opening);

    connect(m_header, &ShelfHeader::importRequested, this, &NotesView::importDocumentWithDialog);
    connect(m_header, &ShelfHeader::trashRequested, this, [this](QWidget* anchor) {
        m_trashAnchor = anchor;
        m_state->setShowingTrash(!m_state->showingTrash());
    });
    connect(m_notebooks, &NotebooksShelf::newFolderRequested, this, [this](QWidget* anchor) {
        m_newFolderAnchor = anchor;
        syncPopovers();
    });
    connect(m_notebooks, &NotebooksShelf::notebookAboutToOpen, this,
        [this](const QString& notebookID) { prepareOpening(notebookID); });
    connect(m_state.get(), &NotesViewState::changed, this, &NotesView::refresh);
    refresh();
}

void NotesView::prepareOpening(const QString& notebookID, int pageIndex)
{
    // The page view takes this view's place; with the split view open its page is narrower
    // and shares the width, so nothing is guessed then.
    if (m_state->splitMode())
        return;
    const auto& notebooks = m_state->workspace().data().notebooks;
    const auto book
        = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == notebookID; });
    if (book == notebooks.end() || pageIndex < 0 || size_t(pageIndex) >= book->pages.size())
        return;
    const NotePage& page = book->pages[size_t(pageIndex)];
    const QSizeF shown = NotebookPageView::pageSizeIn(page, size(), m_state->pageZoom());
    if (!shown.isEmpty()) {
        InkLayerCache::shared().prepareOpening(page, shown);
        InkCanvas::prepareShadow(devicePixelRatioF());
    }
}

std::vector<NotebookCoverCache::Tile> NotesView::firstTiles(const WorkspaceSnapshot& data, QSize screen, qreal dpr)
{
    // As the constructor lays the library out: the scroll bar always shown, the page's side
    // margins, the column at most columnWidth wide; the shelf starts below the header, so a
    // screen's height holds at most one row more than it shows whole.
    const QScrollBar probe(Qt::Vertical);
    const int column = std::min(screen.width() - probe.sizeHint().width() - 2 * pageMargin, columnWidth);
    const ShelfGridView::Fit fit = NotebooksShelf::gridFit(column);
    const int rows = screen.height() / (fit.item.height() + NotebooksShelf::rowGap) + 1;
    const QSize tile(fit.item.width(), fit.item.height() - NotebookCoverTile::liftRoom);
    const ColorScheme scheme = Appearance::shared().scheme();
    std::vector<NotebookCoverCache::Tile> tiles;
    for (const Notebook* book : shelfFilters::visibleNotebooks(data.notebooks, data.folders, std::nullopt, QString())) {
        if (int(tiles.size()) == fit.columns * rows)
            break;
        tiles.push_back(
            { ShelfCard::forNotebook(*book), tile, dpr, scheme, false, 0, false, QGuiApplication::layoutDirection() });
    }
    return tiles;
}

void NotesView::prepareAhead(const WorkspaceSnapshot& data, QSize screen, qreal dpr)
{
    NotebookCoverCache::shared().prepare(firstTiles(data, screen, dpr));
}

NotesView::~NotesView()
{
    disconnect(m_state.get(), nullptr, this, nullptr);
    // A running recording is stopped and saved to its page while everything is still whole; then
    // every view goes before the state they read.
    dropPageView();
    // The popovers are top-level windows; they go with the screen.
    delete m_trash;
    delete m_newFolder;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // The ink layers drawn for the pages go with the screen (they are only ever shown here; a
    // page opened on a later visit is drawn again), the memory kept for its motions' pictures
    // with its hold, the pictures of tiles lifted (the shelf's tiles at rest stay for its next
    // first frame), and the heap hands back what its parts freed: without this the app stays
    // at the size Notes reached on every other screen.
    if (QCoreApplication::instance()) {
        InkLayerCache::shared().clear();
        NotebookCoverCache::shared().keepOnlyAtRest();
        NotebookCoverTile::forgetLiftPictures();
        QTimer::singleShot(0, QCoreApplication::instance(), [] { heap::releaseFreeMemory(); });
    }
}

TrashPopover* NotesView::trashPopover() const
{
    return m_trash;
}

NewFolderPopover* NotesView::newFolderPopover() const
{
    return m_newFolder;
}

QWidget* NotesView::currentPage() const
{
    return m_stack->currentWidget();
}

void NotesView::refresh()
{
    // A change made while redrawing (a recording saved as the page view goes) redraws once more
    // after this pass instead of inside it.
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    m_refreshing = true;
    // The screen changes while the presentation leaves it: it shows live at once.
    if (m_beneath && !m_presentation)
        m_beneath->drop();
    do {
        m_refreshAgain = false;
        refreshOnce();
    } while (m_refreshAgain);
    m_refreshing = false;
}

void NotesView::refreshOnce()
{
    syncRoute();
    syncPageView();
    if (m_stack->currentWidget() == m_libraryScroll) {
        const ShelfKind kind = m_state->shelfKind();
        m_header->refresh();
        // A shelf built now has just read the state; one built before reads it again.
        const bool builtNow = buildShelf(kind);
        m_notebooks->setVisible(kind == ShelfKind::notebooks);
        if (m_documents)
            m_documents->setVisible(kind == ShelfKind::documents);
        if (m_shared)
            m_shared->setVisible(kind == ShelfKind::shared);
        if (kind == ShelfKind::notebooks)
            m_notebooks->refresh();
        else if (kind == ShelfKind::documents && !builtNow)
            m_documents->refresh();
        else if (kind == ShelfKind::shared && !builtNow)
            m_shared->refresh();
    } else {
        m_notebooks->prepareReturn();
    }
    syncSheet();
    syncPopovers();
    syncPresentation();
}

bool NotesView::buildShelf(ShelfKind kind)
{
    if (kind == ShelfKind::notebooks || (kind == ShelfKind::documents && m_documents)
        || (kind == ShelfKind::shared && m_shared))
        return false;
    // Most visits show only the notebooks: the other shelves are built the first time they show,
    // in their place in the column (header, notebooks, documents, shared) and in the Tab order,
    // each after the shelves before it.
    QWidget* holder = m_notebooks->parentWidget();
    QWidget* shelf = nullptr;
    QWidget* before = m_notebooks;
    QWidget* after = m_opening;
    // Cards off their rest are drawn above the page, as the notebook tiles are.
    QWidget* page = holder->parentWidget();
    if (kind == ShelfKind::documents) {
        m_documents = new DocumentsShelf(*m_state, m_hooks.accent, holder);
        connect(m_documents, &DocumentsShelf::importRequested, this, &NotesView::importDocumentWithDialog);
        DocumentShelfCard::drawLiftedAbove(
            m_documents->cloudGrid(), DocumentShelfCard::Kind::cloud, m_hooks.accent, page);
        DocumentShelfCard::drawLiftedAbove(
            m_documents->localGrid(), DocumentShelfCard::Kind::local, m_hooks.accent, page);
        shelf = m_documents;
    } else {
        m_shared = new SharedShelf(*m_state, m_hooks.accent, holder);
        DocumentShelfCard::drawLiftedAbove(m_shared->grid(), DocumentShelfCard::Kind::shared, m_hooks.accent, page);
        shelf = m_shared;
        if (m_documents)
            before = m_documents;
    }
    m_shelfColumn->insertWidget(m_shelfColumn->indexOf(before) + 1, shelf);
    // A widget made now joins the end of the window's Tab chain: the shelf's stops move to just
    // before what followed the shelves when they were built with the screen.
    // Qt orders only widgets that take focus; those that don't stand anywhere in the chain.
    QList<QWidget*> stops;
    for (QWidget* w = shelf->nextInFocusChain(); w != shelf && shelf->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            stops << w;
    }
    if (kind == ShelfKind::documents && m_shared) {
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
            if (m_shared->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) {
                after = w;
                break;
            }
        }
    }
    QWidget* previous = after->previousInFocusChain();
    while (previous->focusPolicy() == Qt::NoFocus && previous != this)
        previous = previous->previousInFocusChain();
    for (QWidget* stop : std::as_const(stops)) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
    return true;
}

QWidget* NotesView::builtPageFor(NotesRoute route) const
{
    switch (route) {
    case NotesRoute::library:
        return m_libraryScroll;
    case NotesRoute::opening:
        return m_opening;
    case NotesRoute::pageView: {
        const Notebook* book = m_state->openNotebook();
        return m_pageView && book && book->id == m_pageView->notebookID() ? m_pageView.data() : nullptr;
    }
    case NotesRoute::flashcards:
    case NotesRoute::documentReader: {
        const QString key = route == NotesRoute::documentReader ? m_state->openDocument()->id.toString()
                                                                : m_state->openNotebook()->id;
        return m_routed && m_routedFor == std::pair(route, key) ? m_routed : nullptr;
    }
    }
    return nullptr;
}

void NotesView::leaveFrom(QWidget* page)
{
    // The new page comes in at 0.98 along the gentle spring; the old one goes the same way.
    LeavingPicture* picture = LeavingPicture::leave(page, { 0.98 }, KavoriMotion::gentle());
    if (!picture)
        return;
    // Drawn only where it differs from the paper both pages lie on, as the page coming in is.
    picture->motion()->effect()->setGround([] { return kavoriPaper(Appearance::shared().scheme()); });
    // Under the lowest sheet, popover or overlay shown; children stack in their order.
    const QList<QWidget*> overlays { m_sheetLayer.data(), m_presentation.data(), m_beneath, m_trash.data(),
        m_newFolder.data() };
    for (QObject* child : children()) {
        auto* above = qobject_cast<QWidget*>(child);
        if (above && above->isVisible() && overlays.contains(above)) {
            picture->stackUnder(above);
            break;
        }
    }
}

void NotesView::syncRoute()
{
    const NotesRoute route = m_state->route();
    const Notebook* book = m_state->openNotebook();
    if (QWidget* showing = m_stack->currentWidget(); showing && showing != builtPageFor(route))
        leaveFrom(showing);
    // The page view lives while its notebook is open; closing it, or opening another one, takes
    // it down with its audio bar.
    if (m_pageView && (!book || book->id != m_pageView->notebookID()))
        dropPageView();
    if (route == NotesRoute::library || route == NotesRoute::opening) {
        showPage(route == NotesRoute::library ? m_libraryScroll : m_opening);
        dropRouted();
        return;
    }
    if (route == NotesRoute::pageView) {
        const bool building = !m_pageView;
        // Opened without a press on its tile (a link, the sidebar, the keyboard's last step): its
        // page is drawn on the other cores while the view is built here, so the first frame waits
        // for that drawing rather than drawing a band of it on this thread.
        if (building && isVisible())
            prepareOpening(book->id, m_state->currentPageIndex());
        if (building)
            m_pageView = buildPageView();
        const bool arriving = m_stack->currentWidget() != m_pageView;
        showPage(m_pageView);
        dropRouted();
        if (building || arriving)
            m_pageView->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The flashcards and the document reader are built for their notebook or document and
    // rebuilt only when that changes; they redraw edits themselves.
    const QString key
        = route == NotesRoute::documentReader ? m_state->openDocument()->id.toString() : m_state->openNotebook()->id;
    const std::pair<NotesRoute, QString> target { route, key };
    if (m_routed && m_routedFor == target) {
        showPage(m_routed);
        return;
    }
    dropRouted();
    m_routed = buildRoutedPage(route);
    m_routedFor = target;
    m_stack->addWidget(m_routed);
    showPage(m_routed);
    m_routed->setFocus(Qt::OtherFocusReason);
}

void NotesView::showPage(QWidget* page)
{
    // The screen going takes the keys with it to Notes first: left to Qt, they would pass to the
    // next control in the window (a button of the screen coming in, whose ring its entrance's
    // picture, taken during the switch, would show), before the screen coming in takes them.
    if (QWidget* leaving = m_stack->currentWidget(); leaving && leaving != page)
        keepFocusFrom(leaving);
    m_stack->setCurrentWidget(page);
}

void NotesView::dropRouted()
{
    QWidget* old = m_routed;
    m_routed = nullptr;
    m_routedFor.reset();
    if (!old)
        return;
    keepFocusFrom(old);
    m_stack->removeWidget(old);
    old->hide();
    old->deleteLater();
}

void NotesView::dropPageView()
{
    NotebookPageView* view = m_pageView;
    if (!view)
        return;
    m_pageView = nullptr;
    dropAudioBar();
    keepFocusFrom(view);
    m_stack->removeWidget(view);
    // Later: this may run inside one of the view's own buttons (its Library button).
    view->hide();
    view->deleteLater();
}

void NotesView::keepFocusFrom(QWidget* leaving)
{
    // Focus inside a screen that hides passes to the next control in the window, the sidebar's
    // first button, which then shows a focus ring nobody asked for: Notes keeps it instead.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == leaving || leaving->isAncestorOf(focus)))
        setFocus(Qt::OtherFocusReason);
}

void NotesView::dropAudioBar()
{
    LectureAudioBar* bar = m_audioBar;
    if (!bar)
        return;
    m_audioBar = nullptr;
    // The recording stops and reaches its page now; the widget goes after the click that may
    // have led here (its own close button).
    bar->stopAll();
    bar->hide();
    bar->deleteLater();
}

QWidget* NotesView::buildRoutedPage(NotesRoute route)
{
    Workspace& workspace = m_state->workspace();
    if (route == NotesRoute::documentReader) {
        return new DocumentReaderView(
            *m_state->openDocument(), m_state->documentLibrary(), m_hooks.accent, [this] { m_state->closeDocument(); },
            this);
    }
    return new FlashcardsView(
        *m_state->openNotebook(), workspace, m_hooks.accent, [this] { m_state->setShowingFlashcards(false); }, this);
}

NotebookPageView* NotesView::buildPageView()
{
    auto* view = new NotebookPageView(
        m_state->workspace(), m_session, m_state->openNotebook()->id, m_hooks.accent, this, &m_state->pageState());
    view->setCurrentPageIndex(m_state->currentPageIndex());
    m_syncedPageIndex = m_state->currentPageIndex();
    wirePageView(view);
    m_stack->addWidget(view);
    // The audio band comes back with the view when the state says it is shown.
    if (m_state->showingAudioBar())
        syncAudioBar(true);
    return view;
}

void NotesView::wirePageView(NotebookPageView* view)
{
    connect(view, &NotebookPageView::closeRequested, this, [this] { m_state->closeNotebook(); });
    connect(view, &NotebookPageView::flashcardsRequested, this, [this] { m_state->setShowingFlashcards(true); });
    connect(view, &NotebookPageView::presentRequested, this, [this] { m_state->setPresenting(true); });
    connect(view, &NotebookPageView::historyRequested, this, [this] { m_state->setShowingHistory(true); });
    connect(view, &NotebookPageView::shareRequested, this, [this] { m_state->setShowingShare(true); });
    connect(view, &NotebookPageView::studyHelpRequested, this, [this] { m_state->setShowingStudyHelp(true); });
    connect(view, &NotebookPageView::currentPageChanged, this, [this](qint64 index) {
        if (m_syncingPage)
            return;
        m_syncedPageIndex = int(index);
        m_state->setCurrentPageIndex(int(index));
        if (m_audioBar) {
            if (const Notebook* book = m_state->openNotebook()) {
                const NotePage& page = book->pages[size_t(m_state->shownPageIndex())];
                m_audioBar->setPage(page.id, page.recordingFileName);
                // Only a recording started from now on goes to this page.
                m_audioBar->setOnRecordingSaved(recordingSaver(book->id, page.id));
            }
        }
    });
    connect(view, &NotebookPageView::readingPlaceChanged, this,
        [this](const QString& id, qint64 page) { m_state->recordReadingPlace(id, page); });
    connect(view, &NotebookPageView::audioBarShownChanged, this, &NotesView::syncAudioBar);
}

void NotesView::syncPageView()
{
    // A page link or the end of the open task can move the page of a notebook already shown.
    auto* view = pageView();
    // Only a page asked for here moves the view: when a pull adds or moves pages, the view keeps
    // its page and reports the page's new place itself.
    if (!view || m_state->currentPageIndex() == m_syncedPageIndex)
        return;
    m_syncedPageIndex = m_state->currentPageIndex();
    if (view->currentPageIndex() == m_state->currentPageIndex())
        return;
    m_syncingPage = true;
    view->setCurrentPageIndex(m_state->currentPageIndex());
    m_syncingPage = false;
}

void NotesView::syncAudioBar(bool shown)
{
    NotebookPageView* view = m_pageView;
    const Notebook* book = m_state->openNotebook();
    if (!shown || !view || !book) {
        dropAudioBar();
        return;
    }
    if (m_audioBar)
        return;
    if (!m_hooks.audioEngine)
        m_hooks.audioEngine = std::make_shared<QtAudioEngine>();
    const NotePage& page = book->pages[size_t(m_state->shownPageIndex())];
    auto* bar = new LectureAudioBar(
        *m_hooks.audioEngine, m_state->workspace().clock(), page.id, page.recordingFileName, m_hooks.accent,
        recordingSaver(book->id, page.id), [this] { m_state->pageState().setShowingAudioBar(false); },
        m_hooks.recordingsFolder);
    m_audioBar = bar;
    view->setAudioBar(bar);
}

std::function<void(const QString&)> NotesView::recordingSaver(const QString& notebookID, const QString& pageID) const
{
    // The folder the audio bar records into: the recording this one replaces goes from it.
    const QString folder
        = m_hooks.recordingsFolder.isEmpty() ? lectureRecordings::directoryPath() : m_hooks.recordingsFolder;
    const NotesCloudLink& cloud = m_state->cloud();
    return [workspace = QPointer<Workspace>(&m_state->workspace()), upload = cloud.uploadNotebook,
               send = cloud.sendNotebook, notebookID, pageID, folder](const QString& fileName) {
        if (!workspace)
            return;
        const auto stored = [&]() -> const Notebook* {
            for (const Notebook& n : workspace->data().notebooks) {
                if (n.id == notebookID)
                    return &n;
            }
            return nullptr;
        };
        std::optional<QString> replaced;
        if (const Notebook* book = stored()) {
            for (const NotePage& page : book->pages) {
                if (page.id == pageID)
                    replaced = page.recordingFileName;
            }
        }
        // Linked first, the earlier recording kept: another device may still link it until the
        // new link has reached the account, and its merge then keeps the newer one.
        if (!pageRecording::attach(*workspace, fileName, notebookID, pageID))
            return;
        if (replaced == fileName || workspace->saveError())
            replaced.reset();
        const Notebook* book = stored();
        if (!book)
            return;
        if (!send) {
            if (upload)
                upload(*book);
            if (replaced)
                pageRecording::removeUnlinked(*workspace, folder, *replaced);
            return;
        }
        // Once it has, the recordings it replaced go, those kept while an earlier one had not.
        [](QPointer<Workspace> ws, std::function<QCoro::Task<bool>(Notebook)> sending, Notebook copy, QString in,
            QString page, std::optional<QString> earlier) -> QCoro::Task<void> {
            const bool reached = co_await sending(std::move(copy));
            if (!reached || !ws)
                co_return;
            if (earlier)
                pageRecording::removeUnlinked(*ws, in, *earlier);
            pageRecording::removeReplaced(*ws, in, page);
        }(workspace, send, *book, folder, pageID, std::move(replaced));
    };
}

NotebookPageView* NotesView::pageView() const
{
    return m_pageView;
}

PresentPageOverlay* NotesView::presentation() const
{
    return m_presentation;
}

LectureAudioBar* NotesView::audioBar() const
{
    return m_audioBar;
}

void NotesView::syncPresentation()
{
    const Notebook* book = m_state->openNotebook();
    const bool show = m_state->isPresenting() && book && m_state->route() == NotesRoute::pageView;
    if (auto* view = pageView())
        view->setPresenting(show);
    if (show && !m_presentation) {
        m_presentation = new PresentPageOverlay(
            *book, m_state->currentPageIndex(), [this](int index) { m_state->setCurrentPageIndex(index); },
            [this] { m_state->setPresenting(false); }, this);
        m_presentation->setGeometry(rect());
        // It fades in over the screen with the quick spring and takes keys from the first frame.
        auto* motion = new MotionTransition(m_presentation, {}, KavoriMotion::quick());
        motion->enter();
        m_presentation->raise();
        m_presentation->setFocus(Qt::OtherFocusReason);
        if (motion->isRunning()) {
            // The page is drawn now, at the screen's density, rather than in the first frame
            // that shows it.
            QCoreApplication::sendPostedEvents(m_presentation, QEvent::LayoutRequest);
            m_presentation->canvas()->grab(QRect(0, 0, 1, 1));
        }
        holdBeneath(motion);
    } else if (show) {
        const QString shown = m_presentation->pageIdentity();
        m_presentation->setNotebook(*book);
        m_presentation->setPageIndex(m_state->currentPageIndex());
        // A page stepped to while the presentation fades in shows at once: the fade, drawn from a
        // picture of the page it began on, ends now.
        auto* motion = m_presentation->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        if (motion && !motion->isLeaving() && !motion->effect()->isAtRest()
            && (m_presentation->pageIdentity() != shown || m_presentation->isFading()))
            motion->jumpTo(true);
    } else if (m_presentation) {
        PresentPageOverlay* overlay = m_presentation;
        m_presentation = nullptr;
        // The page takes keys and clicks at once while the overlay fades out above it.
        if (m_stack->currentWidget())
            m_stack->currentWidget()->setFocus(Qt::OtherFocusReason);
        if (QWidget* focused = QApplication::focusWidget();
            focused && (focused == overlay || overlay->isAncestorOf(focused)))
            focused->clearFocus();
        auto* motion = overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        if (!motion) {
            overlay->hide();
            overlay->deleteLater();
        } else {
            motion->leave([overlay] { overlay->deleteLater(); });
            holdBeneath(motion);
        }
    }
}

void NotesView::holdBeneath(MotionTransition* fade)
{
    QWidget* screen = m_stack->currentWidget();
    // The screen's own entrance plays beneath: a picture would hold it still.
    const auto* entrance
        = screen ? screen->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!fade->isRunning() || !screen || (entrance && entrance->isRunning())) {
        // Nothing moves (the presentation went at once): the screen is live.
        if (m_beneath)
            m_beneath->drop();
        return;
    }
    if (!m_beneath)
        m_beneath = new BeneathPicture(this);
    // A screen just changed is laid out before its picture is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_beneath->hold(screen, fade->target(), kavoriPaper(Appearance::shared().scheme()));
    // Once shown, the presentation covers the screen: the picture stays under it, so the screen
    // is not repainted under the presentation's own frames. Once it has gone the screen is given
    // back a band a frame, so no frame repaints all of it.
    if (fade->isLeaving())
        connect(fade, &MotionTransition::settled, m_beneath, &BeneathPicture::reveal, Qt::UniqueConnection);
}

void NotesView::syncSheet()
{
    // One sheet at a time; the notebook's sheets only while its page view shows.
    const Notebook* book = m_state->openNotebook();
    const bool onPage = book && m_state->route() == NotesRoute::pageView;
    int kind = 0;
    if (m_state->showingNewNotebook())
        kind = 1;
    else if (onPage && m_state->showingHistory())
        kind = 2;
    else if (onPage && m_state->showingShare())
        kind = 3;
    else if (onPage && m_state->showingStudyHelp())
        kind = 4;
    if (auto* view = pageView())
        view->setSheetOpen(kind >= 2);
    if (kind == m_sheetKind && (kind == 0) == !m_sheetLayer)
        return;
    if (m_sheetLayer) {
        ModalSheets::shared().remove(m_sheetLayer);
        m_sheetLayer->hide();
        m_sheetLayer->deleteLater();
        m_sheetLayer = nullptr;
        m_sheet = nullptr;
        m_newNotebookSheet = nullptr;
    }
    m_sheetKind = kind;
    if (kind == 0) {
        if (m_stack->currentWidget())
            m_stack->currentWidget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto dismiss = [this, kind] {
        if (kind == 1)
            m_state->setShowingNewNotebook(false);
        else if (kind == 2)
            m_state->setShowingHistory(false);
        else if (kind == 3)
            m_state->setShowingShare(false);
        else
            m_state->setShowingStudyHelp(false);
    };
    auto* layer = new SheetLayer(dismiss, this);
    QWidget* sheet = nullptr;
    const int pageIndex = m_state->shownPageIndex();
    if (kind == 1) {
        m_newNotebookSheet = new NewNotebookSheet(*m_state, m_hooks.accent, layer);
        sheet = m_newNotebookSheet;
    } else if (kind == 2) {
        sheet = new PageHistorySheet(
            m_session, book->id, book->pages[size_t(pageIndex)].id, book->title, m_hooks.accent, dismiss, layer);
    } else if (kind == 3) {
        sheet = new ShareNotebookSheet(m_session, book->id, book->title, m_hooks.accent, dismiss, {}, layer);
    } else {
        const NotePage page = book->pages[size_t(pageIndex)];
        const QString id = book->id;
        // The notebook and page are the ones shown when the sheet opens.
        sheet = new StudyHelpSheet(
            m_state->workspace(), m_session, m_hooks.accent, shelfTexts::extractedPageText(page), page,
            [this, id, pageIndex](const QString& text) {
                m_state->workspace().addTextBox(id, pageIndex, text);
                m_state->uploadNotebookIfPresent(id);
            },
            dismiss, layer);
    }
    m_sheet = sheet;
    m_sheetLayer = layer;
    placeSheet();
    layer->show();
    layer->raise();
    // The window holds its keys, clicks and screen changes for the sheet until it closes.
    ModalSheets::shared().add(layer);
    if (m_newNotebookSheet)
        m_newNotebookSheet->titleField()->setFocus(Qt::OtherFocusReason);
    else
        sheet->setFocus(Qt::OtherFocusReason);
}

void NotesView::placeSheet()
{
    if (m_presentation)
        m_presentation->setGeometry(rect());
    if (!m_sheetLayer || !m_sheet)
        return;
    m_sheetLayer->setGeometry(rect());
    const QSize sheetSize = m_sheet->sizeHint().boundedTo(size() - QSize(48, 48));
    m_sheet->setGeometry(
        QRect(QPoint((width() - sheetSize.width()) / 2, std::max(24, (height() - sheetSize.height()) / 3)), sheetSize));
}

void NotesView::showPopover(QWidget* popover, QWidget* anchor)
{
    popover->adjustSize();
    const QWidget* reference = anchor ? anchor : this;
    const QRect anchorRect(reference->mapToGlobal(QPoint(0, 0)), reference->size());
    const QRect bounds(mapToGlobal(QPoint(0, 0)), size());
    popover->move(popupPlacement::place(anchorRect, popover->size(), bounds, popupPlacement::Side::below));
    popover->show();
}

void NotesView::syncPopovers()
{
    const bool trashShown = m_state->showingTrash() && m_state->shelfKind() == ShelfKind::notebooks
        && !m_state->workspace().data().trashedNotebooks.empty() && m_stack->currentWidget() == m_libraryScroll;
    if (trashShown && !m_trash) {
        m_trash = new TrashPopover(*m_state, this);
        showPopover(m_trash, m_trashAnchor ? m_trashAnchor.data() : m_header->trashButton());
    } else if (!trashShown && m_trash) {
        TrashPopover* popover = m_trash;
        m_trash = nullptr;
        popover->hide();
        popover->deleteLater();
        if (m_state->showingTrash())
            m_state->setShowingTrash(false);
    }

    const bool folderShown = m_state->showingNewFolder() && m_state->shelfKind() == ShelfKind::notebooks
        && m_stack->currentWidget() == m_libraryScroll;
    if (folderShown && !m_newFolder) {
        m_newFolder = new NewFolderPopover(*m_state, m_hooks.accent, this);
        showPopover(m_newFolder, m_newFolderAnchor ? m_newFolderAnchor.data() : m_notebooks->newFolderButton());
        m_newFolder->nameField()->setFocus(Qt::PopupFocusReason);
    } else if (!folderShown && m_newFolder) {
        NewFolderPopover* popover = m_newFolder;
        m_newFolder = nullptr;
        popover->hide();
        popover->deleteLater();
    }
}

void NotesView::serveRequestedNotebook()
{
    if (m_hooks.takeRequestedSharedNotebook) {
        if (const std::optional<SharedShelfItem> shared = m_hooks.takeRequestedSharedNotebook()) {
            // The shelf reloads, so the notebook just added is listed behind it.
            if (m_state->shelfKind() == ShelfKind::shared)
                m_state->loadSharedNotebooks();
            else
                m_state->setShelfKind(ShelfKind::shared);
            m_state->openShared(*shared);
            return;
        }
    }
    if (!m_hooks.takeRequestedNotebook)
        return;
    if (const auto request = m_hooks.takeRequestedNotebook())
        m_state->openNotebook(request->first, std::max(request->second, 0));
}

void NotesView::handlePageLink(const QString& notebookID, int page)
{
    m_state->handlePageLink(notebookID, page);
}

void NotesView::importDocumentWithDialog()
{
    const std::optional<QString> path = m_hooks.picker->chooseDocument(window());
    if (!path)
        return; // cancelled: an earlier error stays
    m_state->importDocument(*path);
}

void NotesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_servedOnShow) {
        m_servedOnShow = true;
        serveRequestedNotebook();
    }
    keepPictureMemoryReady();
}

void NotesView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSheet();
    if (isVisible())
        keepPictureMemoryReady();
}

void NotesView::keepPictureMemoryReady()
{
    // The picture of the page leaving and the page coming in's. Fresh memory that size faults in
    // slower than the frame it is drawn for.
    const int pictures = Appearance::shared().reduceMotion() ? 0 : 2;
    PictureMemory::shared().keepReady(this, size() * devicePixelRatioF(), pictures);
}

// The screen keeps the keyboard while nothing in it holds it, and draws no focus of its own:
// the window's activation, which moves the focus out and back, draws nothing again.
void NotesView::focusInEvent(QFocusEvent*) { }

void NotesView::focusOutEvent(QFocusEvent*) { }

} // namespace kavori
