/*
 * Shows one library document and drives it through a single ReaderState. For a PDF, the buttons,
 * the find field and the page popover change that state, then refresh() copies it onto the
 * controls and hands it to the PDF view; the view's page and search reports flow back into the
 * same state. Other documents get a TextDocumentPage and none of the PDF widgets, whose pointers
 * stay null. Reported pages also go to the library, which is asked to store them when the reader
 * is destroyed.
 */
#include "DocumentReaderView.h"

#include "FindCapsule.h"
#include "PageJumpPopover.h"
#include "PdfDocumentView.h"
#include "TextDocumentPage.h"
#include "TextPageView.h"
#include "TokenBand.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PlatformTexts.h"
#include "app/ui/TokenLabel.h"
#include "core/notes/DocumentLibrary.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

// The symbols only the reader draws; Q_INIT_RESOURCE must be used outside any namespace.
static void initReaderResources()
{
    // Resources linked in from a static library are not registered by themselves, so they need
    // this explicit call before an icon is loaded from them.
    Q_INIT_RESOURCE(kavori_reader);
}

namespace kavori {

// The document is copied, but the library is held by reference and used again in the destructor,
// so it must outlive this view.
DocumentReaderView::DocumentReaderView(const Document& document, DocumentLibrary& library, KavoriAccent accent,
    std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_library(library)
    , m_accent(accent)
    , m_onClose(std::move(onClose))
{
    // The static makes the registration run once, when the first reader is built, and not again
    // for later ones.
    static const bool resources = (initReaderResources(), true);
    Q_UNUSED(resources);
    // Comes before buildHeader(), which already reads the page button's text from the state.
    m_state.open(m_document);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(TokenBand::rule([](ColorScheme s) { return withOpacity(kavoriOutline(s), 0.6); }));

    if (m_document.kind == DocumentKind::pdf) {
        column->addWidget(buildPdfToolbar());
        column->addWidget(TokenBand::rule(kavoriOutline));
        // Created after the header and the toolbar. refresh() takes a non-null m_pdf as the sign
        // that the controls it writes to exist.
        m_pdf = new PdfDocumentView(m_library.fileURL(m_document), m_document.lastPage, m_accent);
        column->addWidget(m_pdf, 1);
        connect(m_pdf, &PdfDocumentView::pageChanged, this, &DocumentReaderView::onPageChanged);
        connect(m_pdf, &PdfDocumentView::searchUpdated, this, [this](qint64 count, qint64 index) {
            m_state.reportSearch(count, index);
            refresh();
        });
        m_popover = new PageJumpPopover(m_accent, this);
        connect(m_popover, &PageJumpPopover::committed, this, [this](const QString& text) {
            // The typed text goes into the state first, because commitPageJump() takes no argument
            // and works from what the state holds.
            m_state.jumpInput = text;
            commitPageJump();
        });
        connect(m_popover, &PageJumpPopover::closed, this, [this] {
            // A click outside closes the popup; the flag follows. The keys go back to the pages.
            m_state.showingJumpPopover = false;
            // A widget gets the keys only while its window is active, so the window is activated
            // before the focus is set.
            activateWindow();
            m_pdf->setFocus(Qt::PopupFocusReason);
        });
        // Giving the reader the focus thus lands on the pages, ready for scrolling by keyboard.
        setFocusProxy(m_pdf);
    } else {
        m_text = new TextDocumentPage(m_document, m_library, m_accent);
        column->addWidget(m_text, 1);
        m_text->load();
        setFocusProxy(m_text->pageView());
    }

    auto* back = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), this);
    // Going through click() gives the shortcut the same path as the mouse, and a disabled button
    // ignores both.
    connect(back, &QShortcut::activated, m_back, &QAbstractButton::click);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        // Exactly one of m_find and m_text is set, depending on the document's kind, so the
        // fallback is never reached with a null m_text. The text is then selected so that typing
        // replaces the old query.
        FindCapsule* capsule = m_find ? m_find : m_text->filterCapsule();
        capsule->field()->setFocus(Qt::ShortcutFocusReason);
        capsule->field()->selectAll();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    refresh();
}

DocumentReaderView::~DocumentReaderView()
{
    // Off the main thread still: closing the document does not wait on the disk either.
    m_library.storeHeldPlaces();
}

QWidget* DocumentReaderView::buildHeader()
{
    auto* header = new TokenBand(kavoriPaper);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(10);
    m_back = KavoriButton::quiet(tr("Library"), 13);
    m_back->setSymbol(QStringLiteral("chevron.left"), 13);
    m_back->setToolTip(tr("Back to the library (%1)")
                           .arg(PlatformTexts::readLeftToRight(
                               PlatformTexts::shortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)))));
    connect(m_back, &QAbstractButton::clicked, this, [this] {
        // onClose may be empty, and calling an empty std::function throws.
        if (m_onClose)
            m_onClose();
    });
    auto* title = new TokenLabel(m_document.title(), 14, QFont::DemiBold, kavoriInk);
    title->setElided(true);
    row->addWidget(m_back);
    row->addWidget(title, 1);
    if (m_document.kind == DocumentKind::pdf) {
        m_previous = KavoriButton::icon(QStringLiteral("chevron.left"), 30);
        m_previous->setToolTip(tr("Previous page"));
        m_previous->setAccessibleName(tr("Previous page"));
        m_next = KavoriButton::icon(QStringLiteral("chevron.right"), 30);
        m_next->setToolTip(tr("Next page"));
        m_next->setAccessibleName(tr("Next page"));
        m_pageButton = KavoriButton::secondary(m_state.pageButtonText(), true);
        connect(m_previous, &QAbstractButton::clicked, this, &DocumentReaderView::goToPreviousPage);
        connect(m_next, &QAbstractButton::clicked, this, &DocumentReaderView::goToNextPage);
        connect(m_pageButton, &QAbstractButton::clicked, this, &DocumentReaderView::togglePageJump);
        row->addWidget(m_previous);
        row->addWidget(m_next);
        row->addWidget(m_pageButton);
    }
    return header;
}

QWidget* DocumentReaderView::buildPdfToolbar()
{
    auto* bar = new TokenBand(kavoriSurface);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 8, 24, 8);
    row->setSpacing(10);
    m_find = new FindCapsule(tr("Find in PDF…"));
    m_counter = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft);
    m_previousMatch = KavoriButton::icon(QStringLiteral("chevron.up"), 30, 12);
    m_previousMatch->setToolTip(tr("Previous match"));
    m_previousMatch->setAccessibleName(tr("Previous match"));
    m_nextMatch = KavoriButton::icon(QStringLiteral("chevron.down"), 30, 12);
    m_nextMatch->setToolTip(tr("Next match"));
    m_nextMatch->setAccessibleName(tr("Next match"));
    auto* steps = new QHBoxLayout;
    steps->setSpacing(8);
    steps->addWidget(m_previousMatch);
    steps->addWidget(m_nextMatch);
    row->addWidget(m_find, 1);
    row->addWidget(m_counter);
    row->addLayout(steps);
    row->addStretch(1);

    // Typing only changes the state; the query reaches the PDF view through apply() in refresh().
    connect(m_find, &FindCapsule::textChanged, this, [this](const QString& text) {
        m_state.searchQuery = text;
        refresh();
    });
    // Return does the same as the next-match button: +1 steps forward and -1 back.
    connect(m_find, &FindCapsule::returnPressed, this, [this] { stepSearch(1); });
    connect(m_previousMatch, &QAbstractButton::clicked, this, [this] { stepSearch(-1); });
    connect(m_nextMatch, &QAbstractButton::clicked, this, [this] { stepSearch(1); });
    return bar;
}

// Called on each page report of the PDF view. The library gets the new place under the document's
// id, while m_document is left alone, so document().lastPage still holds the page the reader
// opened with.
void DocumentReaderView::onPageChanged(qint64 page, qint64 pageCount)
{
    m_state.reportPage(page, pageCount);
    m_library.rememberPage(m_document.id, page);
    refresh();
}

void DocumentReaderView::stepSearch(int delta)
{
    m_state.stepSearch(delta);
    refresh();
}

void DocumentReaderView::commitPageJump()
{
    m_state.commitPageJump();
    // This can also be called with no popover open, in which case the jump uses the input already
    // in the state.
    if (m_popover && m_popover->isVisible())
        m_popover->hide();
    refresh();
}

void DocumentReaderView::goToPreviousPage()
{
    m_state.goToPreviousPage();
    refresh();
}

void DocumentReaderView::goToNextPage()
{
    m_state.goToNextPage();
    refresh();
}

void DocumentReaderView::togglePageJump()
{
    // Text documents have no popover, so the state is left untouched for them.
    if (!m_popover)
        return;
    m_state.togglePageJump();
    // The state has already been toggled here, so the flag says what to show next. The closed
    // handler clears it after a click outside, which lets the next press open the popover again
    // rather than hide it.
    if (m_state.showingJumpPopover)
        m_popover->open(m_pageButton, m_state.jumpInput, m_state.jumpPlaceholder());
    else
        m_popover->hide();
}

void DocumentReaderView::refresh()
{
    // m_pdf is null for text documents, which have none of the controls below.
    if (!m_pdf)
        return;
    m_pageButton->setText(m_state.pageButtonText());
    m_previous->setEnabled(m_state.canGoToPreviousPage());
    m_next->setEnabled(m_state.canGoToNextPage());
    m_counter->setVisible(m_state.showsMatchCounter());
    m_counter->setText(m_state.matchCounterText());
    m_previousMatch->setVisible(m_state.showsStepButtons());
    m_nextMatch->setVisible(m_state.showsStepButtons());
    // The view's search report leads back here through searchUpdated, so apply() is also called
    // with results the view has just sent. It must not treat an unchanged query as a new search,
    // or the two would keep calling each other.
    m_pdf->apply(m_state);
}

void DocumentReaderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
