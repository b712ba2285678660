#include "app/notes/page/NotebookPageView.h"

#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/NotebookPageState.h"
#include "app/notes/page/PageIcons.h"
#include "app/notes/page/PageTurnOverlay.h"
#include "app/notes/page/SplitFocusStrip.h"
#include "app/notes/page/SplitSecondaryPane.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/account/NotebookSync.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kavori {

using namespace notebookPageRules;

namespace {

constexpr int canvasPadding = 28;

// A menu entry shows its text as written: "&" is not a mnemonic marker.
QString menuText(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

QIcon menuIcon(const QString& symbol)
{
    return icons::icon(symbol, kavoriInk(Appearance::shared().scheme()));
}

KavoriButton* iconButton(const QString& symbol, const QString& help, QWidget* parent, qreal size = 28)
{
    KavoriButton* button = KavoriButton::icon(symbol, size, 13, parent);
    plainText::setToolTip(button, help);
    // Reachable with Tab, but a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QToolButton* menuButton(const QString& help, QMenu* menu, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    button->setFixedSize(28, 28);
    button->setIconSize(QSize(15, 15));
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"
                                         " QToolButton::menu-indicator { image: none; width: 0px; }"));
    plainText::setToolTip(button, help);
    return button;
}

// The add-text panel's own ground: the surface with a hairline under it, so both move with the
// panel when it slides.
class SurfaceBand final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.fillRect(rect(), kavoriSurface(scheme));
        p.fillRect(QRect(0, height() - 1, width(), 1), kavoriOutline(scheme));
    }
};

// A band under the toolbar comes in sliding down from the top edge while fading, and leaves the
// same way; it appears from under the toolbar, not over it.
MotionTransition* bandMotion(QWidget* band)
{
    auto* motion = new MotionTransition(band, {}, KavoriMotion::quick());
    motion->effect()->setClipToSource(true);
    return motion;
}

void showBand(MotionTransition* motion, bool on)
{
    QWidget* band = motion->target();
    const bool shown = !band->isHidden() && !motion->isLeaving();
    if (on == shown)
        return;
    if (on) {
        motion->setHidden({ 1, { 0.5, 0.5 }, QPointF(0, -band->sizeHint().height()) });
        motion->enter();
        return;
    }
    // Keys go back to the page at once: nothing is typed into a band on its way out.
    if (QWidget* focused = QApplication::focusWidget(); focused && band->isAncestorOf(focused)) {
        if (QWidget* view = band->parentWidget())
            view->setFocus(Qt::OtherFocusReason);
    }
    motion->leave();
}

} // namespace

NotebookPageView::NotebookPageView(Workspace& workspace, AccountSession& session, const QString& notebookID,
    KavoriAccent accent, QWidget* parent, NotebookPageState* state, Services services)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_notebookID(notebookID)
    , m_accent(accent)
    , m_state(state ? state : new NotebookPageState(this))
    , m_uploader(std::move(services.upload))
    , m_pdfUi(services.pdfUi ? std::move(*services.pdfUi) : NotebookPDFExporter::SaveUi::desktop())
{
    ensurePageIcons();
    // paintEvent() fills the whole view with paper.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!m_uploader) {
        m_uploader = [sync = &session.notebooks()](const Notebook& notebook) {
            // Started, not awaited: the session keeps one upload per notebook on its way.
            TaskHandle::start([sync, notebook](std::stop_token stop) -> QCoro::Task<> {
                co_await sync->uploadNotebook(notebook, stop);
            });
        };
    }

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_toolbar = new QWidget(this);
    buildToolbar(m_toolbar);
    // The toolbar asks for no width of its own: it moves tools into "More tools" instead of
    // pushing the window wider (fitToolbar).
    m_toolbar->setMinimumWidth(1);
    root->addWidget(m_toolbar);
    root->addSpacing(1); // the divider, painted
    buildRefusalBand(root);
    buildAwaitingBand(root);

    m_strip = new SplitFocusStrip(m_workspace, m_accent, this);
    m_strip->hide();
    m_stripMotion = bandMotion(m_strip);
    root->addWidget(m_strip);

    m_audioBand = new QWidget(this);
    m_audioLayout = new QVBoxLayout(m_audioBand);
    m_audioLayout->setContentsMargins(0, 0, 0, 0);
    m_audioBand->hide();
    m_audioMotion = bandMotion(m_audioBand);
    root->addWidget(m_audioBand);

    buildAddPanel(root);

    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    buildCanvas(area, row);
    buildSplitPane(area, row);
    root->addWidget(area, 1);
    addPageShortcuts();

    connect(&m_workspace, &Workspace::dataChanged, this, &NotebookPageView::refresh);
    m_shownAudioBar = m_state->showingAudioBar();
    connect(m_state, &NotebookPageState::changed, this, &NotebookPageView::stateChanged);
    connect(&Appearance::shared(), &Appearance::changed, this, &NotebookPageView::applyAppearance);
    setFocusPolicy(Qt::StrongFocus);
    applyAppearance();
    startRefresh();
}

// A refused edit says where it went, here where it was made, in full.
void NotebookPageView::buildRefusalBand(QVBoxLayout* root)
{
    m_refusalBand = new SurfaceBand(this);
    auto* refusal = new QHBoxLayout(m_refusalBand);
    refusal->setContentsMargins(24, 10, 24, 11);
    refusal->setSpacing(10);
    m_refusalText = new QLabel(m_refusalBand);
    m_refusalText->setTextFormat(Qt::PlainText);
    m_refusalText->setWordWrap(true);
    m_refusalText->setFont(KavoriFont::bodyMedium());
    m_refusalText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    KavoriButton* dismiss = KavoriButton::secondary(tr("OK"), true, m_refusalBand);
    refusal->addWidget(m_refusalText, 1);
    refusal->addWidget(dismiss, 0, Qt::AlignTop);
    m_refusalBand->hide();
    m_refusalMotion = bandMotion(m_refusalBand);
    root->addWidget(m_refusalBand);
    connect(dismiss, &QAbstractButton::clicked, this, [this] { showBand(m_refusalMotion, false); });
    connect(&m_session, &AccountSession::notebookEditRefused, this, &NotebookPageView::showRefusal);
}

// A notebook standing in for one whose pages were not read yet says so, rather than pass for an
// empty notebook; what would read its pages waits for them.
void NotebookPageView::buildAwaitingBand(QVBoxLayout* root)
{
    m_awaitingBand = new SurfaceBand(this);
    auto* awaiting = new QVBoxLayout(m_awaitingBand);
    awaiting->setContentsMargins(24, 10, 24, 11);
    awaiting->setSpacing(2);
    m_awaitingText
        = new TokenLabel(tr("Pages are still on their way…"), KavoriFont::bodyMedium(), kavoriInk, m_awaitingBand);
    auto* awaitingDetail = new TokenLabel(tr("Export, presentation and study help open once they’ve arrived."),
        KavoriFont::ui(11.5, QFont::Normal), kavoriInkSoft, m_awaitingBand);
    awaitingDetail->setWordWrap(true);
    awaiting->addWidget(m_awaitingText);
    awaiting->addWidget(awaitingDetail);
    m_awaitingBand->hide();
    m_awaitingMotion = bandMotion(m_awaitingBand);
    root->addWidget(m_awaitingBand);
}

// The add-text panel: a line of text placed on the page as a text box.
void NotebookPageView::buildAddPanel(QVBoxLayout* root)
{
    m_addPanel = new SurfaceBand(this);
    auto* add = new QHBoxLayout(m_addPanel);
    add->setContentsMargins(24, 10, 24, 11);
    add->setSpacing(10);
    m_addField = new QLineEdit(m_addPanel);
    m_addField->setFrame(false);
    m_addField->setFont(KavoriFont::bodyMedium());
    m_addField->setPlaceholderText(tr("Type a note to place on this page…"));
    m_addField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    m_place = KavoriButton::secondary(tr("Place"), true, m_addPanel);
    add->addWidget(m_addField, 1);
    add->addWidget(m_place);
    m_addPanel->hide();
    m_addMotion = bandMotion(m_addPanel);
    root->addWidget(m_addPanel);
    m_addField->setText(m_state->newBoxText());
    connect(m_addField, &QLineEdit::returnPressed, this, &NotebookPageView::placeText);
    connect(m_addField, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_state->setNewBoxText(text);
        refresh();
    });
    connect(m_place, &QAbstractButton::clicked, this, &NotebookPageView::placeText);
}

// The page canvas in its scroll area, its edits going to the workspace, and the page-turn overlay.
void NotebookPageView::buildCanvas(QWidget* area, QHBoxLayout* row)
{
    m_scroll = new QScrollArea(area);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->viewport()->setAutoFillBackground(false);

    InkCanvas::Callbacks callbacks;
    callbacks.onEditTextBox = [this](const TextBox& box) { openTextBoxEditor(box); };
    callbacks.onDeleteTextBox = [this](const TextBox& box) {
        m_workspace.deleteTextBox(m_notebookID, shownIndex(), box.id);
        uploadNotebookIfPresent(m_notebookID);
    };
    callbacks.onMoveTextBox = [this](const TextBox& box, double x, double y) {
        m_workspace.moveTextBox(m_notebookID, shownIndex(), box.id, x, y);
        uploadNotebookIfPresent(m_notebookID);
    };
    callbacks.onUpdateTableCell = [this](const QString& tableID, qint64 r, qint64 c, const QString& value) {
        m_workspace.updateTableCell(m_notebookID, shownIndex(), tableID, r, c, value);
        uploadNotebookIfPresent(m_notebookID);
    };
    callbacks.onDeleteTable = [this](const QString& tableID) {
        m_workspace.deleteTable(m_notebookID, shownIndex(), tableID);
        uploadNotebookIfPresent(m_notebookID);
    };
    callbacks.onTableEditingChanged = [this](bool editing) {
        // Cells report their end while the view is being taken down.
        if (!m_canvas)
            return;
        m_state->setEditingTableCell(editing);
        refresh();
    };
    m_applyCanvasEditing = [this, callbacks] {
        InkCanvas::Callbacks shown;
        shown.onTableEditingChanged = callbacks.onTableEditingChanged;
        m_canvas->setCallbacks(editable() ? callbacks : shown);
    };
    m_canvas = new InkCanvas(NotePage::defaultPage(), callbacks);
    m_canvas->setMargin(canvasPadding);
    m_scroll->setWidget(m_canvas);
    // The scroll area fills its widget with the window colour; the page view's paper shows instead.
    m_canvas->setAutoFillBackground(false);
    row->addWidget(m_scroll, 1);
    m_turn = new PageTurnOverlay(m_scroll->viewport());
}

// The split view's rule and second pane, hidden until the split is on.
void NotebookPageView::buildSplitPane(QWidget* area, QHBoxLayout* row)
{
    m_splitRule = new QWidget(area);
    m_splitRule->setFixedWidth(1);
    m_splitRule->hide();
    row->addWidget(m_splitRule);

    m_pane = new SplitSecondaryPane(area);
    m_pane->hide();
    row->addWidget(m_pane, 1);
    m_pane->setTableCallbacks(
        [this](const QString& tableID, qint64 r, qint64 c, const QString& value) {
            const std::optional<size_t> split
                = splitNotebookIndex(m_workspace.data().notebooks, m_state->splitNotebookID(), m_notebookID);
            if (!split)
                return;
            const QString id = m_workspace.data().notebooks[*split].id;
            m_workspace.updateTableCell(id, splitPaneIndex(), tableID, r, c, value);
            uploadNotebookIfPresent(id);
        },
        [this](const QString& tableID) {
            const std::optional<size_t> split
                = splitNotebookIndex(m_workspace.data().notebooks, m_state->splitNotebookID(), m_notebookID);
            if (!split)
                return;
            const QString id = m_workspace.data().notebooks[*split].id;
            m_workspace.deleteTable(id, splitPaneIndex(), tableID);
            uploadNotebookIfPresent(id);
        });
    connect(m_pane, &SplitSecondaryPane::notebookChosen, this, &NotebookPageView::chooseSplitNotebook);
    connect(m_pane, &SplitSecondaryPane::previousRequested, this, [this] {
        m_state->setSplitPageIndex(std::max<qint64>(splitPaneIndex() - 1, 0));
        refresh();
    });
    connect(m_pane, &SplitSecondaryPane::nextRequested, this, [this] {
        const std::optional<size_t> split
            = splitNotebookIndex(m_workspace.data().notebooks, m_state->splitNotebookID(), m_notebookID);
        if (!split)
            return;
        const qint64 count = qint64(m_workspace.data().notebooks[*split].pages.size());
        m_state->setSplitPageIndex(std::min(splitPaneIndex() + 1, count - 1));
        refresh();
    });
    connect(m_pane, &SplitSecondaryPane::closeRequested, this, [this] {
        m_state->setSplitMode(false);
        refresh();
    });
}

// Left and Right turn the page, Ctrl+[ goes back to the library.
void NotebookPageView::addPageShortcuts()
{
    auto* previous = new QShortcut(QKeySequence(Qt::Key_Left), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [this] {
        if (m_buttons.value(QStringLiteral("chevron.left"))->isEnabled())
            turnPage(shownIndex() - 1);
    });
    auto* next = new QShortcut(QKeySequence(Qt::Key_Right), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] {
        if (m_buttons.value(QStringLiteral("chevron.right"))->isEnabled())
            turnPage(shownIndex() + 1);
    });
    auto* back = new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, this, [this] {
        m_state->setAddingBox(false);
        Q_EMIT closeRequested();
    });
}

NotebookPageView::~NotebookPageView()
{
    m_refresh.cancel();
    // Nothing that happens while the view is taken down (the audio bar saving its recording into
    // the workspace, a cell ending its edit) may call back into it.
    disconnect(&m_workspace, nullptr, this, nullptr);
    disconnect(m_state, nullptr, this, nullptr);
    delete m_audioBar;
    if (m_editor)
        delete m_editor;
    // The page objects report a focused cell's end as they go; nothing here listens any more.
    InkCanvas* canvas = m_canvas;
    m_canvas = nullptr;
    delete canvas;
}

void NotebookPageView::buildToolbar(QWidget* toolbar)
{
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(6);

    KavoriButton* back = KavoriButton::quiet(tr("Library"), 13, toolbar);
    back->setSymbol(QStringLiteral("chevron.left"), 11);
    back->setFocusPolicy(Qt::TabFocus);
    connect(back, &QAbstractButton::clicked, this, [this] {
        m_state->setAddingBox(false);
        Q_EMIT closeRequested();
    });
    m_buttons.insert(QStringLiteral("back"), back);
    row->addWidget(back);

    auto* title = new TokenLabel(QString(), KavoriFont::ui(14, QFont::DemiBold), kavoriInk, toolbar);
    title->setTextFormat(Qt::PlainText);
    // A long title gives way with "…" before any tool does.
    title->setElided(true);
    title->setMaximumWidth(260);
    m_title = title;
    row->addWidget(m_title, 0);
    m_counter = new QLabel(toolbar);
    m_counter->setTextFormat(Qt::PlainText);
    m_counter->setFont(KavoriFont::caption());
    row->addWidget(m_counter);
    m_readOnly = new QLabel(tr("Read only"), toolbar);
    m_readOnly->setFont(KavoriFont::ui(11.5, QFont::DemiBold));
    plainText::setToolTip(m_readOnly, tr("This notebook is shared with you to read. Changes to it can’t be saved."));
    m_readOnly->hide();
    row->addWidget(m_readOnly);
    m_loading = new QLabel(tr("Loading…"), toolbar);
    m_loading->setFont(KavoriFont::ui(11.5, QFont::Normal));
    m_loading->hide();
    // The capsule's spinner sits in its leading padding; it turns only while the capsule shows.
    (new KavoriSpinner(10, m_loading))->pinInParent(8);
    row->addWidget(m_loading);
    row->addStretch(1);
    row->addSpacing(8);

    auto add = [&](const QString& symbol, const QString& help, auto&& action, qreal size = 28) {
        KavoriButton* button = iconButton(symbol, help, toolbar, size);
        connect(button, &QAbstractButton::clicked, this, action);
        m_buttons.insert(symbol, button);
        m_toolNames.insert(symbol, help);
        row->addWidget(button);
        return button;
    };
    add(QStringLiteral("chevron.left"), tr("Previous page"), [this] { turnPage(shownIndex() - 1); });
    add(QStringLiteral("chevron.right"), tr("Next page"), [this] { turnPage(shownIndex() + 1); });
    add(QStringLiteral("plus.rectangle.on.rectangle"), tr("Add page"), [this] { addPage(); });

    m_pageOptions = new QMenu(toolbar);
    m_moveEarlier = m_pageOptions->addAction(tr("Move page earlier"), this, &NotebookPageView::movePageEarlier);
    m_moveLater = m_pageOptions->addAction(tr("Move page later"), this, &NotebookPageView::movePageLater);
    m_pageOptions->addSeparator();
    m_delete = m_pageOptions->addAction(tr("Delete page"), this, &NotebookPageView::deletePage);
    m_pageOptionsButton = menuButton(tr("Page options (reorder or delete)"), m_pageOptions, toolbar);
    row->addWidget(m_pageOptionsButton);

    auto* zoom = new QHBoxLayout;
    zoom->setSpacing(2);
    KavoriButton* out = iconButton(QStringLiteral("minus.magnifyingglass"), tr("Zoom out"), toolbar, 24);
    connect(out, &QAbstractButton::clicked, this, &NotebookPageView::zoomOut);
    m_buttons.insert(QStringLiteral("minus.magnifyingglass"), out);
    m_zoomValue = KavoriButton::quiet(zoomLabel(1.0), 11, toolbar);
    // Wide enough for "200%" with the button's padding, so a full toolbar never squeezes it.
    m_zoomValue->setText(zoomLabel(2.0));
    m_zoomValue->setMinimumWidth(std::max(34, m_zoomValue->minimumSizeHint().width()));
    m_zoomValue->setText(zoomLabel(1.0));
    m_zoomValue->setFocusPolicy(Qt::TabFocus);
    plainText::setToolTip(m_zoomValue, tr("Reset zoom (100%)"));
    connect(m_zoomValue, &QAbstractButton::clicked, this, &NotebookPageView::resetZoom);
    KavoriButton* in = iconButton(QStringLiteral("plus.magnifyingglass"), tr("Zoom in"), toolbar, 24);
    connect(in, &QAbstractButton::clicked, this, &NotebookPageView::zoomIn);
    m_buttons.insert(QStringLiteral("plus.magnifyingglass"), in);
    zoom->addWidget(out);
    zoom->addWidget(m_zoomValue);
    zoom->addWidget(in);
    row->addLayout(zoom);
    row->addSpacing(2 + 1 + 2); // separator, painted

    add(QStringLiteral("tablecells"), tr("Add table"), [this] { addTable(); });
    m_livingMenu = new QMenu(tr("Add living page"), toolbar);
    m_livingMenu->addAction(tr("Today snapshot"), this, [this] { addLivingPage(QStringLiteral("today")); });
    m_livingMenu->addAction(tr("This week snapshot"), this, [this] { addLivingPage(QStringLiteral("week")); });
    m_livingMenu->addAction(tr("Focus session"), this, [this] { addLivingPage(QStringLiteral("session")); });
    m_livingButton = menuButton(tr("Add living page"), m_livingMenu, toolbar);
    row->addWidget(m_livingButton);
    // The two toggles show their symbol in the accent while on.
    auto toggle = [&](const QString& symbol, const QString& help, auto&& action) {
        auto* button = new QToolButton(toolbar);
        button->setAutoRaise(true);
        button->setFixedSize(28, 28);
        button->setIconSize(QSize(15, 15));
        button->setFocusPolicy(Qt::TabFocus);
        plainText::setToolTip(button, help);
        connect(button, &QAbstractButton::clicked, this, action);
        m_buttons.insert(symbol, button);
        m_toolNames.insert(symbol, help);
        row->addWidget(button);
    };
    toggle(
        QStringLiteral("mic"), tr("Record lecture audio"), [this] { setShowingAudioBar(!m_state->showingAudioBar()); });
    toggle(QStringLiteral("rectangle.split.2x1"), tr("Side-by-side split"), [this] { toggleSplit(); });
    row->addSpacing(2 + 1 + 2); // separator, painted
    add(QStringLiteral("wand.and.stars"), tr("Study help & Maths to LaTeX"), [this] { Q_EMIT studyHelpRequested(); });
    add(QStringLiteral("clock.arrow.circlepath"), tr("Version history"), [this] { Q_EMIT historyRequested(); });
    add(QStringLiteral("square.and.arrow.up.on.square"), tr("Share notebook"), [this] { Q_EMIT shareRequested(); });
    add(QStringLiteral("rectangle.stack"), tr("Flashcards"), [this] { Q_EMIT flashcardsRequested(); });
    add(QStringLiteral("square.and.arrow.up"), tr("Export PDF…"), [this] { exportPDF(); });
    add(QStringLiteral("play.rectangle"), tr("Present page"), [this] { Q_EMIT presentRequested(); });

    // Where the width runs out, the rarer tools move into this menu, still one Tab away.
    m_moreMenu = new QMenu(toolbar);
    m_more = menuButton(tr("More tools"), m_moreMenu, toolbar);
    m_more->setObjectName(QStringLiteral("moreTools"));
    connect(m_moreMenu, &QMenu::aboutToShow, this, &NotebookPageView::fillMoreMenu);
    row->addWidget(m_more);
    m_more->hide();

    m_textBox = KavoriButton::primary(tr("Text box"), m_accent, true, 0, toolbar);
    m_textBox->setSymbol(QStringLiteral("character.textbox"), 12);
    m_textBox->setFocusPolicy(Qt::TabFocus);
    connect(m_textBox, &QAbstractButton::clicked, this, &NotebookPageView::toggleAddingBox);
    m_buttons.insert(QStringLiteral("character.textbox"), m_textBox);
    row->addWidget(m_textBox);
}

std::optional<Notebook> NotebookPageView::notebook() const
{
    if (const Notebook* held = heldNotebook())
        return *held;
    return std::nullopt;
}

const Notebook* NotebookPageView::heldNotebook() const
{
    for (const Notebook& n : m_workspace.data().notebooks) {
        if (n.id == m_notebookID)
            return &n;
    }
    return nullptr;
}

qint64 NotebookPageView::shownIndex() const
{
    for (const Notebook& n : m_workspace.data().notebooks) {
        if (n.id != m_notebookID)
            continue;
        // The page shown is followed by its id: a pull that adds, moves or deletes pages before it
        // leaves the same page on screen (and under the caret of whatever is being typed).
        if (std::optional<qint64> index = pageIndexOf(n, m_shownPageID))
            return *index;
        return clampedPageIndex(m_currentPageIndex, qint64(n.pages.size()));
    }
    return 0;
}

std::optional<qint64> NotebookPageView::pageIndexOf(const Notebook& notebook, const QString& pageID)
{
    if (pageID.isEmpty())
        return std::nullopt;
    for (size_t i = 0; i < notebook.pages.size(); ++i) {
        if (notebook.pages[i].id == pageID)
            return qint64(i);
    }
    return std::nullopt;
}

void NotebookPageView::showPageAt(qint64 index)
{
    m_currentPageIndex = index;
    m_shownPageID.clear();
    followShownPage();
}

void NotebookPageView::followShownPage()
{
    const Notebook* open = heldNotebook();
    if (!open)
        return;
    if (const std::optional<qint64> index = pageIndexOf(*open, m_shownPageID)) {
        m_currentPageIndex = *index;
        return;
    }
    // A page index beyond the pages held (a reading place in a copy not yet pulled in full) is
    // kept as asked, so the page shows once it arrives; the last page stands in meanwhile.
    const bool held = m_currentPageIndex >= 0 && m_currentPageIndex < qint64(open->pages.size());
    m_shownPageID = held ? open->pages[size_t(m_currentPageIndex)].id : QString();
}

qint64 NotebookPageView::currentPageIndex() const
{
    return shownIndex();
}

void NotebookPageView::setCurrentPageIndex(qint64 index)
{
    showPageAt(index);
    refresh();
}

qint64 NotebookPageView::splitPaneIndex() const
{
    const auto& notebooks = m_workspace.data().notebooks;
    const std::optional<size_t> split = splitNotebookIndex(notebooks, m_state->splitNotebookID(), m_notebookID);
    if (!split)
        return 0;
    return clampedPageIndex(m_state->splitPageIndex(), qint64(notebooks[*split].pages.size()));
}

bool NotebookPageView::pageTurnLocked() const
{
    PageTurnLock lock;
    lock.addingBox = m_state->addingBox();
    lock.presenting = m_presenting;
    lock.editingTableCell = m_state->isEditingTableCell();
    lock.editingBox = !m_editor.isNull();
    lock.sheetOpen = m_sheetOpen;
    return lock.isOn();
}

void NotebookPageView::uploadNotebookIfPresent(const QString& notebookID)
{
    for (const Notebook& n : m_workspace.data().notebooks) {
        if (n.id == notebookID) {
            m_uploader(n);
            return;
        }
    }
}

bool NotebookPageView::editable() const
{
    return !m_session.notebooks().isReadOnlyShare(m_notebookID);
}

void NotebookPageView::showRefusal(const QString& notebookID, const QString& message)
{
    if (notebookID != m_notebookID)
        return;
    m_refusalText->setText(message);
    showBand(m_refusalMotion, true);
    refresh();
}

void NotebookPageView::startRefresh()
{
    m_refresh.cancel();
    const std::optional<Notebook> open = notebook();
    const std::optional<QString> owner = open ? open->ownerId : std::nullopt;
    NotebookSync* sync = &m_session.notebooks();
    const QString id = m_notebookID;
    QPointer<NotebookPageView> self(this);
    m_refresh = TaskHandle::start([sync, id, owner, self](std::stop_token stop) -> QCoro::Task<> {
        // Either call replaces the local copy with the service's; the view redraws from the workspace.
        if (owner)
            co_await sync->loadSharedNotebook(*owner, id, stop);
        else
            co_await sync->loadNotebook(id, stop);
        if (self)
            QMetaObject::invokeMethod(self, &NotebookPageView::refresh, Qt::QueuedConnection);
    });
    refresh();
}

void NotebookPageView::turnPage(qint64 index)
{
    const std::optional<Notebook> open = notebook();
    if (!open)
        return;
    const qint64 t = clampedPageIndex(index, qint64(open->pages.size()));
    showPageAt(t);
    refresh();
    Q_EMIT readingPlaceChanged(m_notebookID, t);
}

void NotebookPageView::addPage()
{
    if (!editable())
        return;
    const std::optional<Notebook> open = notebook();
    if (!open)
        return;
    const qint64 before = qint64(open->pages.size());
    m_workspace.addPage(m_notebookID, open->pages[size_t(shownIndex())].templateName);
    turnPage(before);
    uploadNotebookIfPresent(m_notebookID);
}

void NotebookPageView::movePageEarlier()
{
    if (!editable())
        return;
    const qint64 i = shownIndex();
    if (!notebook() || i == 0)
        return;
    m_workspace.movePage(m_notebookID, i, i - 1);
    showPageAt(std::max<qint64>(i - 1, 0));
    refresh();
    uploadNotebookIfPresent(m_notebookID);
}

void NotebookPageView::movePageLater()
{
    if (!editable())
        return;
    const std::optional<Notebook> open = notebook();
    const qint64 i = shownIndex();
    if (!open || i >= qint64(open->pages.size()) - 1)
        return;
    const qint64 n = qint64(open->pages.size());
    m_workspace.movePage(m_notebookID, i, i + 1);
    showPageAt(std::min(i + 1, n - 1));
    refresh();
    uploadNotebookIfPresent(m_notebookID);
}

void NotebookPageView::deletePage()
{
    if (!editable())
        return;
    const std::optional<Notebook> open = notebook();
    if (!open || open->pages.size() < 2)
        return;
    const qint64 i = shownIndex();
    m_workspace.deletePage(m_notebookID, i);
    showPageAt(indexAfterDelete(i, qint64(open->pages.size())));
    refresh();
    uploadNotebookIfPresent(m_notebookID);
}

void NotebookPageView::addTable()
{
    if (!editable())
        return;
    if (!notebook())
        return;
    m_workspace.addTable(m_notebookID, shownIndex(), 3, 3);
    uploadNotebookIfPresent(m_notebookID);
}

void NotebookPageView::addLivingPage(const QString& kind)
{
    if (!editable())
        return;
    m_workspace.addLivingPage(m_notebookID, kind);
    const std::optional<Notebook> updated = notebook();
    if (!updated)
        return;
    turnPage(std::max<qint64>(qint64(updated->pages.size()) - 1, 0));
    m_uploader(*updated);
}

void NotebookPageView::zoomIn()
{
    m_state->setPageZoom(zoomedIn(m_state->pageZoom()));
    refresh();
}

void NotebookPageView::zoomOut()
{
    m_state->setPageZoom(zoomedOut(m_state->pageZoom()));
    refresh();
}

void NotebookPageView::resetZoom()
{
    m_state->setPageZoom(1.0);
    refresh();
}

void NotebookPageView::toggleAddingBox()
{
    if (!m_state->addingBox() && !editable())
        return;
    m_state->setAddingBox(!m_state->addingBox());
    refresh();
    if (m_state->addingBox())
        m_addField->setFocus();
}

void NotebookPageView::placeText()
{
    if (!editable())
        return;
    if (!notebook())
        return;
    // The workspace trims the text and adds nothing when it is blank; the upload goes out anyway.
    m_workspace.addTextBox(m_notebookID, shownIndex(), m_addField->text());
    uploadNotebookIfPresent(m_notebookID);
    m_addField->clear();
    m_state->setAddingBox(false);
    refresh();
}

void NotebookPageView::toggleSplit()
{
    if (!m_state->splitMode() && !m_state->splitNotebookID())
        m_state->setSplit(firstSplitNotebookID(m_workspace.data().notebooks, m_notebookID), 0);
    m_state->setSplitMode(!m_state->splitMode());
}

void NotebookPageView::chooseSplitNotebook(const QString& id)
{
    m_state->setSplit(id, 0);
    NotebookSync* sync = &m_session.notebooks();
    // A refresh of the chosen notebook; its failures are the session's to report.
    TaskHandle::start([sync, id](std::stop_token stop) -> QCoro::Task<> { co_await sync->loadNotebook(id, stop); });
}

void NotebookPageView::exportPDF()
{
    if (const std::optional<Notebook> open = notebook())
        NotebookPDFExporter::saveWithDialog(*open, this, m_pdfUi);
}

void NotebookPageView::insertTextOnPage(const QString& text)
{
    if (!editable())
        return;
    m_workspace.addTextBox(m_notebookID, shownIndex(), text);
    uploadNotebookIfPresent(m_notebookID);
}

void NotebookPageView::setAudioBar(QWidget* bar)
{
    if (m_audioBar == bar)
        return;
    if (m_audioBar)
        m_audioBar->deleteLater();
    m_audioBar = bar;
    if (bar)
        m_audioLayout->addWidget(bar);
    refresh();
}

void NotebookPageView::setShowingAudioBar(bool showing)
{
    m_state->setShowingAudioBar(showing);
}

bool NotebookPageView::showingAudioBar() const
{
    return m_state->showingAudioBar();
}

double NotebookPageView::pageZoom() const
{
    return m_state->pageZoom();
}

bool NotebookPageView::splitMode() const
{
    return m_state->splitMode();
}

const std::optional<QString>& NotebookPageView::splitNotebookID() const
{
    return m_state->splitNotebookID();
}

void NotebookPageView::stateChanged()
{
    if (m_addField->text() != m_state->newBoxText())
        m_addField->setText(m_state->newBoxText());
    refresh();
    if (m_shownAudioBar != m_state->showingAudioBar()) {
        m_shownAudioBar = m_state->showingAudioBar();
        Q_EMIT audioBarShownChanged(m_shownAudioBar);
    }
}

void NotebookPageView::setSheetOpen(bool open)
{
    m_sheetOpen = open;
    refresh();
}

void NotebookPageView::setPresenting(bool presenting)
{
    m_presenting = presenting;
    refresh();
}

void NotebookPageView::openTextBoxEditor(const TextBox& box)
{
    if (m_editor)
        return;
    const std::optional<Notebook> open = notebook();
    m_editorPageID = open ? open->pages[size_t(shownIndex())].id : QString();
    m_editor = new TextBoxEditorSheet(box, m_accent, this);
    connect(m_editor, &QDialog::finished, this, &NotebookPageView::applyTextBoxEditor);
    m_editor->open();
    refresh();
}

void NotebookPageView::applyTextBoxEditor()
{
    TextBoxEditorSheet* sheet = m_editor;
    if (!sheet)
        return;
    m_editor = nullptr;
    sheet->deleteLater();
    const std::optional<Notebook> open = notebook();
    if (open) {
        const QString boxID = sheet->box().id;
        const std::optional<qint64> editedPage
            = m_editorPageID.isEmpty() ? std::optional<qint64>(shownIndex()) : pageIndexOf(*open, m_editorPageID);
        const qint64 p = editedPage.value_or(shownIndex());
        const std::vector<TextBox>& boxes = open->pages[size_t(p)].textBoxes;
        const bool boxHeld
            = editedPage && std::any_of(boxes.begin(), boxes.end(), [&](const TextBox& b) { return b.id == boxID; });
        if (sheet->choice() == TextBoxEditorSheet::Choice::save && !boxHeld) {
            // Another device deleted the box (or its page) while it was being edited here: the
            // text written goes on the page shown as a new box rather than nowhere.
            m_workspace.addTextBox(m_notebookID, p, sheet->text());
            uploadNotebookIfPresent(m_notebookID);
        } else if (sheet->choice() == TextBoxEditorSheet::Choice::save) {
            m_workspace.updateTextBox(m_notebookID, p, boxID, sheet->text());
            // A style that is off is cleared, never stored as false.
            auto flag = [](bool on) { return on ? std::optional<bool>(true) : std::nullopt; };
            m_workspace.updateTextBoxStyle(
                m_notebookID, p, boxID, flag(sheet->isBold()), flag(sheet->isItalic()), flag(sheet->isUnderline()));
            uploadNotebookIfPresent(m_notebookID);
        } else if (sheet->choice() == TextBoxEditorSheet::Choice::deleteBox) {
            m_workspace.deleteTextBox(m_notebookID, p, boxID);
            uploadNotebookIfPresent(m_notebookID);
        }
    }
    refresh();
}

QString NotebookPageView::pageCounterText() const
{
    return m_counter->text();
}

QString NotebookPageView::zoomText() const
{
    return m_zoomValue->text();
}

bool NotebookPageView::isTurningPage() const
{
    return m_turn->isPlaying();
}

QAbstractButton* NotebookPageView::button(const QString& symbol) const
{
    return m_buttons.value(symbol);
}

void NotebookPageView::applyAppearance()
{
    // Style sheets and icons are set once per appearance, not on every edit.
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor soft = kavoriInkSoft(scheme);
    m_pageOptionsButton->setIcon(icons::icon(QStringLiteral("ellipsis.circle"), soft));
    m_livingButton->setIcon(icons::icon(QStringLiteral("sparkles.rectangle.stack"), soft));
    m_more->setIcon(icons::icon(QStringLiteral("ellipsis"), soft));
    m_moveEarlier->setIcon(icons::icon(QStringLiteral("arrow.left"), kavoriInk(scheme)));
    m_moveLater->setIcon(icons::icon(QStringLiteral("arrow.right"), kavoriInk(scheme)));
    m_delete->setIcon(icons::icon(QStringLiteral("trash"), kavoriInk(scheme)));
    QPalette title = m_title->palette();
    title.setColor(QPalette::WindowText, kavoriInk(scheme));
    m_title->setPalette(title);
    QPalette counter = m_counter->palette();
    counter.setColor(QPalette::WindowText, soft);
    m_counter->setPalette(counter);
    m_loading->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 9px; padding: 3px 8px 3px 23px; }")
            .arg(kavoriContainerHigh(scheme).name(), soft.name()));
    QPalette field = m_addField->palette();
    field.setColor(QPalette::Text, kavoriInk(scheme));
    field.setColor(QPalette::PlaceholderText, soft);
    m_addField->setPalette(field);

    refresh();
    // The ground, the toolbar's hairline and separators take the new colours; any other redraw
    // repaints only what changed, so a page turn's first frame is not the whole view.
    update();
}

QSizeF NotebookPageView::pageSizeIn(const NotePage& page, QSize view, double zoom)
{
    // As refresh lays the canvas out: at least as wide as the widest page plus its padding when
    // it scrolls sideways, the page as wide as the canvas allows, whole points.
    const double maxWidth = maxCanvasWidth(zoom, false);
    const auto pageWidthIn = [&](int width) {
        const double canvas
            = scrollsHorizontally(zoom) ? std::max<double>(width, int(maxWidth) + 2 * canvasPadding) : width;
        return std::min(canvas - 2 * canvasPadding, maxWidth);
    };
    double pageWidth = pageWidthIn(view.width());
    // A page taller than the view (the toolbar aside) has the scroll bar beside it, unless the
    // style lays scroll bars over the content.
    if (pageWidth / page.widthToHeightRatio() + 2 * canvasPadding > view.height()
        && !QApplication::style()->styleHint(QStyle::SH_ScrollBar_Transient)) {
        const QScrollBar probe(Qt::Vertical);
        pageWidth = pageWidthIn(view.width() - probe.sizeHint().width());
    }
    if (pageWidth <= 0)
        return {};
    return { std::floor(pageWidth), std::floor(pageWidth / page.widthToHeightRatio()) };
}

void NotebookPageView::refresh()
{
    if (!m_canvas)
        return;
    const ColorScheme scheme = Appearance::shared().scheme();
    followShownPage();
    // Read in place: a copy of a notebook of dense pages took a good part of each refresh, and
    // nothing below changes the workspace.
    const Notebook* open = heldNotebook();
    const qint64 n = open ? qint64(open->pages.size()) : 0;
    const qint64 i = shownIndex();
    const bool locked = pageTurnLocked();

    const QString title = open ? open->title : QString();
    const bool titleChanged = m_title->text() != title;
    m_title->setText(title);
    m_counter->setText(tr("Page %1 of %2").arg(text::shownNumber(i + 1), text::shownNumber(std::max<qint64>(n, 1))));
    const bool loadingChanged = m_loading->isHidden() == m_refresh.isRunning();
    m_loading->setVisible(m_refresh.isRunning());
    if (titleChanged || loadingChanged)
        fitToolbar();
    m_buttons.value(QStringLiteral("chevron.left"))->setEnabled(open && i > 0 && !locked);
    m_buttons.value(QStringLiteral("chevron.right"))->setEnabled(open && i < n - 1 && !locked);
    const bool canEdit = editable();
    if (m_readOnly->isHidden() == !canEdit) {
        m_readOnly->setVisible(!canEdit);
        fitToolbar();
    }
    if (m_canvasEditable != canEdit) {
        m_canvasEditable = canEdit;
        m_applyCanvasEditing();
    }
    for (const char* tool : { "plus.rectangle.on.rectangle", "tablecells", "mic", "character.textbox" })
        m_buttons.value(QLatin1String(tool))->setEnabled(canEdit);
    const bool awaitingPages = open && open->awaitingPages.value_or(false);
    for (const char* tool : { "wand.and.stars", "square.and.arrow.up", "play.rectangle" })
        m_buttons.value(QLatin1String(tool))->setEnabled(!awaitingPages);
    m_pageOptionsButton->setEnabled(canEdit);
    m_livingButton->setEnabled(canEdit);
    m_livingMenu->setEnabled(canEdit);
    m_moveEarlier->setEnabled(canEdit && i > 0);
    m_moveLater->setEnabled(canEdit && i < n - 1);
    m_delete->setEnabled(canEdit && n >= 2);
    m_buttons.value(QStringLiteral("minus.magnifyingglass"))->setEnabled(canZoomOut(m_state->pageZoom()));
    m_buttons.value(QStringLiteral("plus.magnifyingglass"))->setEnabled(canZoomIn(m_state->pageZoom()));
    m_zoomValue->setText(zoomLabel(m_state->pageZoom()));

    const QColor soft = kavoriInkSoft(scheme);
    const bool hasRecording
        = open && open->pages[size_t(i)].recordingFileName && !open->pages[size_t(i)].recordingFileName->isEmpty();
    const QColor accent = accent::color(m_accent, scheme);
    tintTool(QStringLiteral("mic"),
        m_state->showingAudioBar() || hasRecording ? QStringLiteral("mic.fill") : QStringLiteral("mic"),
        m_state->showingAudioBar() ? accent : soft);
    tintTool(QStringLiteral("rectangle.split.2x1"), QStringLiteral("rectangle.split.2x1"),
        m_state->splitMode() ? accent : soft);

    // Bands.
    showBand(m_awaitingMotion, awaitingPages);
    showBand(m_stripMotion, m_state->splitMode());
    showBand(m_audioMotion, m_state->showingAudioBar() && m_audioBar);
    showBand(m_addMotion, m_state->addingBox() && canEdit);
    m_place->setEnabled(!m_addField->text().trimmed().isEmpty());

    // The split view's second pane, when its notebook exists.
    const auto& notebooks = m_workspace.data().notebooks;
    const std::optional<size_t> split
        = m_state->splitMode() ? splitNotebookIndex(notebooks, m_state->splitNotebookID(), m_notebookID) : std::nullopt;
    const bool splitShown = split && !notebooks[*split].pages.empty();
    m_pane->setVisible(splitShown);
    m_splitRule->setVisible(splitShown);
    if (splitShown)
        m_pane->setContent(notebooks[*split], splitPaneIndex(), notebooks);

    // The canvas column.
    const double maxWidth = maxCanvasWidth(m_state->pageZoom(), splitShown);
    m_canvas->setMaxPageWidth(maxWidth);
    if (scrollsHorizontally(m_state->pageZoom())) {
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_canvas->setMinimumWidth(int(maxWidth) + 2 * canvasPadding);
    } else {
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_canvas->setMinimumWidth(0);
    }
    // Another page (or notebook) replaces the canvas with a page turn; zooming does not, nor
    // does the same page moving to another place in the notebook.
    const QString pageID = open ? open->pages[size_t(i)].id : QString();
    const QString identity = m_notebookID + u'-' + (pageID.isEmpty() ? QString::number(i) : pageID);
    const bool turning = open && !m_shownIdentity.isEmpty() && identity != m_shownIdentity && isVisible()
        && !Appearance::shared().reduceMotion();
    // A turn still running is cut short when the next begins, so that one starts from the page
    // as it is; any other redraw lets it run.
    if (turning)
        m_turn->hide();
    // The page and its shadow as drawn, without the ground round them: only the pages travel, and
    // a picture of just them (not of the whole page area) costs the click less. Where they lie is
    // in the area's coordinates.
    const auto grabPage = [this]() -> std::pair<QPixmap, QPoint> {
        QWidget* area = m_scroll->viewport();
        const QRectF page = m_canvas->pageRect().adjusted(-canvasPadding, -canvasPadding, canvasPadding, canvasPadding);
        const QRect shown = page.translated(m_canvas->mapTo(area, QPoint(0, 0))).toAlignedRect() & area->rect();
        if (shown.isEmpty())
            return {};
        const qreal dpr = area->devicePixelRatioF();
        QPixmap pixmap(shown.size() * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        area->render(&pixmap, QPoint(), QRegion(shown), QWidget::DrawChildren);
        return { pixmap, shown.topLeft() };
    };
    const std::pair<QPixmap, QPoint> before = turning ? grabPage() : std::pair<QPixmap, QPoint> {};
    if (open)
        m_canvas->setPage(open->pages[size_t(i)]);
    // The pages either side are drawn ahead, off the main thread, so a turn finds them ready.
    if (open && identity != m_shownIdentity) {
        std::vector<NotePage> neighbours;
        if (i > 0)
            neighbours.push_back(open->pages[size_t(i - 1)]);
        if (i + 1 < n)
            neighbours.push_back(open->pages[size_t(i + 1)]);
        m_canvas->setNeighbourPages(std::move(neighbours));
    }
    if (turning) {
        m_scroll->verticalScrollBar()->setValue(0);
        const auto [after, afterAt] = grabPage();
        m_turn->play(before.first, before.second, after, afterAt);
    }
    if (open)
        m_shownIdentity = identity;
    if (i != m_lastAnnouncedIndex) {
        m_lastAnnouncedIndex = i;
        Q_EMIT currentPageChanged(i);
    }
}

void NotebookPageView::tintTool(const QString& tool, const QString& symbol, const QColor& color)
{
    // A new icon repaints its button and lays the toolbar out again: a page turn's first frame
    // would carry both for an icon that did not change.
    const QString shown = symbol + u' ' + color.name(QColor::HexArgb);
    QString& last = m_toolIcons[tool];
    if (last == shown)
        return;
    last = shown;
    m_buttons.value(tool)->setIcon(icons::icon(symbol, color));
}

QStringList NotebookPageView::insertTools()
{
    return { QStringLiteral("tablecells"), QStringLiteral("sparkles.rectangle.stack"), QStringLiteral("mic"),
        QStringLiteral("rectangle.split.2x1") };
}

QStringList NotebookPageView::rareTools()
{
    return { QStringLiteral("wand.and.stars"), QStringLiteral("clock.arrow.circlepath"),
        QStringLiteral("square.and.arrow.up.on.square"), QStringLiteral("rectangle.stack"),
        QStringLiteral("square.and.arrow.up"), QStringLiteral("play.rectangle") };
}

QWidget* NotebookPageView::toolWidget(const QString& symbol) const
{
    if (symbol == QLatin1String("sparkles.rectangle.stack"))
        return m_livingButton;
    return m_buttons.value(symbol);
}

void NotebookPageView::setToolbarLevel(int level)
{
    // 0: everything in the row; 1: the extras in the menu; 2: the page tools too; 3: the text-box
    // button shows its symbol alone.
    if (level == m_toolbarLevel)
        return;
    m_toolbarLevel = level;
    for (const QString& symbol : rareTools())
        toolWidget(symbol)->setHidden(level >= 1);
    for (const QString& symbol : insertTools())
        toolWidget(symbol)->setHidden(level >= 2);
    m_more->setHidden(level == 0);
    const int withText = m_textBox->sizeHint().width();
    m_textBox->setText(level >= 3 ? QString() : tr("Text box"));
    if (level >= 3)
        m_textBoxTextWidth = withText - m_textBox->sizeHint().width();
    plainText::setToolTip(m_textBox, level >= 3 ? tr("Text box") : QString());
    m_toolbar->layout()->invalidate();
    update();
}

void NotebookPageView::fitToolbar()
{
    if (m_fitting)
        return;
    m_fitting = true;
    const auto done = qScopeGuard([this] { m_fitting = false; });
    // Every tool at its full size, and room for a few words of the title before tools give way.
    // Each level's width is reckoned from the row as it stands: showing tools only to hide them
    // again polished and laid out the whole row for every level tried, a page's first frame long.
    const int title = m_title->sizeHint().width();
    const int titleRoom = std::min(title, 150);
    m_toolbar->layout()->invalidate();
    const int now = m_toolbar->layout()->sizeHint().width();
    int level = 0;
    while (level < 3 && now + toolbarWidthChange(level) - title + titleRoom > width())
        ++level;
    setToolbarLevel(level);
}

int NotebookPageView::toolbarWidthChange(int level) const
{
    // A tool hidden leaves the row with its spacing; one shown takes its size and a spacing.
    const int spacing = m_toolbar->layout()->spacing();
    const auto widthOf = [](const QWidget* w) {
        return w->sizeHint()
            .expandedTo(w->minimumSizeHint())
            .boundedTo(w->maximumSize())
            .expandedTo(w->minimumSize())
            .width();
    };
    int change = 0;
    const auto place = [&](const QWidget* tool, bool hidden) {
        if (tool->isHidden() != hidden)
            change += (hidden ? -1 : 1) * (widthOf(tool) + spacing);
    };
    for (const QString& symbol : rareTools())
        place(toolWidget(symbol), level >= 1);
    for (const QString& symbol : insertTools())
        place(toolWidget(symbol), level >= 2);
    place(m_more, level == 0);
    // The text-box button with its text or its symbol alone.
    if ((level >= 3) != (m_toolbarLevel >= 3))
        change += (level >= 3 ? -1 : 1) * m_textBoxTextWidth;
    return change;
}

void NotebookPageView::fillMoreMenu()
{
    m_moreMenu->clear();
    for (const QString& symbol : insertTools()) {
        if (!toolWidget(symbol)->isHidden())
            continue;
        if (symbol == QLatin1String("sparkles.rectangle.stack")) {
            // Its symbol beside the others; drawn now, in the ink of the current appearance.
            m_livingMenu->setIcon(menuIcon(symbol));
            m_moreMenu->addMenu(m_livingMenu);
            continue;
        }
        QAbstractButton* button = m_buttons.value(symbol);
        QAction* action = m_moreMenu->addAction(
            menuIcon(symbol), menuText(m_toolNames.value(symbol)), button, &QAbstractButton::click);
        action->setEnabled(button->isEnabled());
        if (symbol == QLatin1String("mic") || symbol == QLatin1String("rectangle.split.2x1")) {
            action->setCheckable(true);
            action->setChecked(symbol == QLatin1String("mic") ? m_state->showingAudioBar() : m_state->splitMode());
        }
    }
    bool separated = m_moreMenu->isEmpty();
    for (const QString& symbol : rareTools()) {
        QAbstractButton* button = m_buttons.value(symbol);
        if (!button->isHidden())
            continue;
        if (!separated) {
            m_moreMenu->addSeparator();
            separated = true;
        }
        m_moreMenu->addAction(menuIcon(symbol), menuText(m_toolNames.value(symbol)), button, &QAbstractButton::click)
            ->setEnabled(button->isEnabled());
    }
}

void NotebookPageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToolbar();
}

void NotebookPageView::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.fillRect(rect(), kavoriPaper(scheme));
    const QRect toolbar = m_toolbar->geometry();
    p.fillRect(QRect(0, toolbar.bottom() + 1, width(), 1), withOpacity(kavoriOutline(scheme), 0.6));
    // Separators of the toolbar: after the zoom group and after the split toggle.
    for (const QString& after : { QStringLiteral("plus.magnifyingglass"), QStringLiteral("rectangle.split.2x1") }) {
        if (m_buttons.value(after)->isHidden())
            continue;
        const QRect b = m_buttons.value(after)->geometry().translated(toolbar.topLeft());
        p.fillRect(QRect(b.right() + 6 + 2, b.center().y() - 8, 1, 16), kavoriOutline(scheme));
    }
    if (m_splitRule->isVisible())
        p.fillRect(QRect(m_splitRule->mapTo(this, QPoint(0, 0)), m_splitRule->size()), kavoriOutline(scheme));
}

// The page view holds the keyboard for its shortcuts and draws no focus of its own: the window's
// activation, which moves the focus out and back, draws nothing again.
void NotebookPageView::focusInEvent(QFocusEvent*) { }

void NotebookPageView::focusOutEvent(QFocusEvent*) { }

} // namespace kavori
