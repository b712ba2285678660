#include "NotesView.h"

#include "DocumentsShelf.h"
#include "FileDialogDocumentPicker.h"
#include "NewFolderPopover.h"
#include "NewNotebookSheet.h"
#include "NotebookOpenPage.h"
#include "NotebooksShelf.h"
#include "SharedShelf.h"
#include "ShelfHeader.h"
#include "TrashPopover.h"

#include "notes/DocumentLibrary.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/PopupPlacement.h"
#include "ui/TokenLabel.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kavori {

namespace {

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

NotesView::NotesView(
    Workspace& workspace, DocumentLibrary& library, NotesCloudLink cloud, NotesViewHooks hooks, QWidget* parent)
    : QWidget(parent)
    , m_state(std::make_unique<NotesViewState>(workspace, library, std::move(cloud)))
    , m_hooks(std::move(hooks))
{
    setFocusPolicy(Qt::StrongFocus);
    if (!m_hooks.picker)
        m_hooks.picker = std::make_shared<FileDialogDocumentPicker>();
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    // The library: header and shelf in a column at most 1120 points wide, centred.
    m_libraryScroll = new QScrollArea(this);
    m_libraryScroll->setFrameShape(QFrame::NoFrame);
    m_libraryScroll->setWidgetResizable(true);
    m_libraryScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_libraryScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* page = new PaperPage;
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(36, 28, 36, 36);
    auto* columnHolder = new QWidget(page);
    columnHolder->setMaximumWidth(1120);
    auto* column = new QVBoxLayout(columnHolder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    m_header = new ShelfHeader(*m_state, m_hooks.accent, columnHolder);
    column->addWidget(m_header);
    m_notebooks = new NotebooksShelf(*m_state, columnHolder);
    m_notebooks->setExportPDF(m_hooks.exportPDF);
    column->addWidget(m_notebooks);
    m_documents = new DocumentsShelf(*m_state, m_hooks.accent, columnHolder);
    column->addWidget(m_documents);
    m_shared = new SharedShelf(*m_state, m_hooks.accent, columnHolder);
    column->addWidget(m_shared);
    column->addStretch(1);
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
    opening->addWidget(
        new TokenLabel(tr("Opening notebook…"), KavoriFont::bodyMedium(), kavoriInkSoft, m_opening), 0, Qt::AlignHCenter);
    auto* back = KavoriButton::secondary(tr("Back to Library"), true, m_opening);
    back->setObjectName(QStringLiteral("backToLibrary"));
    connect(back, &QAbstractButton::clicked, this, [this] { m_state->backToLibrary(); });
    opening->addWidget(back, 0, Qt::AlignHCenter);
    opening->addStretch(1);
    m_stack->addWidget(m_opening);

    connect(m_header, &ShelfHeader::importRequested, this, &NotesView::importDocumentWithDialog);
    connect(m_documents, &DocumentsShelf::importRequested, this, &NotesView::importDocumentWithDialog);
    connect(m_header, &ShelfHeader::trashRequested, this, [this](QWidget* anchor) {
        m_trashAnchor = anchor;
        m_state->setShowingTrash(!m_state->showingTrash());
    });
    connect(m_notebooks, &NotebooksShelf::newFolderRequested, this, [this](QWidget* anchor) {
        m_newFolderAnchor = anchor;
        syncPopovers();
    });
    connect(m_state.get(), &NotesViewState::changed, this, &NotesView::refresh);
    refresh();
}

NotesView::~NotesView()
{
    // The popovers are top-level windows; they go with the screen.
    delete m_trash;
    delete m_newFolder;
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
    syncRoute();
    if (m_stack->currentWidget() == m_libraryScroll) {
        const ShelfKind kind = m_state->shelfKind();
        m_header->refresh();
        m_notebooks->setVisible(kind == ShelfKind::notebooks);
        m_documents->setVisible(kind == ShelfKind::documents);
        m_shared->setVisible(kind == ShelfKind::shared);
        if (kind == ShelfKind::notebooks)
            m_notebooks->refresh();
        else if (kind == ShelfKind::documents)
            m_documents->refresh();
        else
            m_shared->refresh();
    }
    syncSheet();
    syncPopovers();
}

void NotesView::syncRoute()
{
    const NotesRoute route = m_state->route();
    if (route == NotesRoute::library) {
        m_stack->setCurrentWidget(m_libraryScroll);
        return;
    }
    if (route == NotesRoute::opening) {
        m_stack->setCurrentWidget(m_opening);
        return;
    }
    // The page view, the flashcards and the document reader are built for their notebook or
    // document and rebuilt only when that changes.
    QString key;
    QString title;
    std::function<void()> onBack;
    if (route == NotesRoute::documentReader) {
        const Document* document = m_state->openDocument();
        key = document->id.toString();
        title = document->title();
        onBack = [this] { m_state->closeDocument(); };
    } else {
        const Notebook* book = m_state->openNotebook();
        key = book->id;
        title = route == NotesRoute::flashcards ? tr("%1 · Flashcards").arg(book->title) : book->title;
        onBack = route == NotesRoute::flashcards ? std::function<void()>([this] { m_state->setShowingFlashcards(false); })
                                                 : std::function<void()>([this] { m_state->closeNotebook(); });
    }
    const std::pair<NotesRoute, QString> target { route, key + u'\x1f' + title };
    if (m_routed && m_routedFor == target) {
        m_stack->setCurrentWidget(m_routed);
        return;
    }
    QWidget* old = m_routed;
    m_routed = new NotebookOpenPage(title, std::move(onBack), this);
    m_routedFor = target;
    m_stack->addWidget(m_routed);
    m_stack->setCurrentWidget(m_routed);
    if (old) {
        m_stack->removeWidget(old);
        old->deleteLater();
    }
    m_routed->setFocus(Qt::OtherFocusReason);
}

void NotesView::syncSheet()
{
    const bool show = m_state->showingNewNotebook();
    if (show && !m_sheetLayer) {
        auto* layer = new SheetLayer([this] { m_state->setShowingNewNotebook(false); }, this);
        m_sheet = new NewNotebookSheet(*m_state, m_hooks.accent, layer);
        m_sheetLayer = layer;
        placeSheet();
        layer->show();
        layer->raise();
        m_sheet->titleField()->setFocus(Qt::OtherFocusReason);
    } else if (!show && m_sheetLayer) {
        m_sheet = nullptr;
        m_sheetLayer->hide();
        m_sheetLayer->deleteLater();
        m_sheetLayer = nullptr;
        setFocus(Qt::OtherFocusReason);
    }
}

void NotesView::placeSheet()
{
    if (!m_sheetLayer || !m_sheet)
        return;
    m_sheetLayer->setGeometry(rect());
    m_sheet->adjustSize();
    const QSize size = m_sheet->sizeHint();
    m_sheet->setGeometry(QRect(QPoint((width() - size.width()) / 2, std::max(24, (height() - size.height()) / 3)), size));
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
    if (!m_hooks.takeRequestedNotebook)
        return;
    if (const auto request = m_hooks.takeRequestedNotebook())
        m_state->openNotebook(request->first, std::max(request->second, 0));
}

void NotesView::handlePageLink(const QVariantMap& info)
{
    m_state->handlePageLink(info);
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
}

void NotesView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSheet();
}

} // namespace kavori
