/*
 * Shows one page of a notebook in a scroll area under a header with menu, label and buttons. The
 * pane doesn't change page or notebook itself: clicks and menu choices go out as signals, and the
 * owner answers with setContent, which refills the menu, label, buttons and canvas.
 * setTableCallbacks swaps the canvas for a new one, so a pointer taken from canvas() before that
 * call must not be used after it.
 */
#include "app/notes/page/SplitSecondaryPane.h"

#include "app/notes/page/PageIcons.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/PlainText.h"
#include "core/kit/Digits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavori {

namespace {
constexpr int headerHeight = 40;
} // namespace

SplitSecondaryPane::SplitSecondaryPane(QWidget* parent)
    : QWidget(parent)
    , m_menuButton(new QToolButton(this))
    , m_pageLabel(new QLabel(this))
    , m_previous(KavoriButton::icon(QStringLiteral("chevron.left"), 24, 11, this))
    , m_next(KavoriButton::icon(QStringLiteral("chevron.right"), 24, 11, this))
    , m_close(KavoriButton::icon(QStringLiteral("xmark"), 24, 11, this))
    , m_scroll(new QScrollArea(this))
    , m_canvas(new InkCanvas(NotePage::defaultPage()))
{
    ensurePageIcons();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(14, 7, 14, 7);
    header->setSpacing(8);
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Mirrors the button so that the chevron stands to the right of the title.
    m_menuButton->setLayoutDirection(Qt::RightToLeft);
    m_menuButton->setFont(KavoriFont::ui(13, QFont::DemiBold));
    m_menuButton->setAutoRaise(true);
    // One menu for the life of the button; setContent only refills it.
    m_menuButton->setMenu(new QMenu(m_menuButton));
    m_pageLabel->setFont(KavoriFont::caption());
    m_pageLabel->setTextFormat(Qt::PlainText);
    plainText::setToolTip(m_close, tr("Close split view"));
    header->addWidget(m_menuButton);
    header->addWidget(m_pageLabel);
    header->addStretch(1);
    header->addWidget(m_previous);
    header->addWidget(m_next);
    header->addWidget(m_close);
    column->addLayout(header);
    column->addSpacing(1); // the divider, painted
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_canvas->setMargin(24);
    m_canvas->setMaxPageWidth(560);
    // The canvas was created without a parent; from here the scroll area owns it.
    m_scroll->setWidget(m_canvas);
    // Must follow setWidget, which switches the background fill on. With it off for canvas and
    // viewport, the paper painted by paintEvent shows through.
    m_canvas->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    connect(m_previous, &QAbstractButton::clicked, this, &SplitSecondaryPane::previousRequested);
    connect(m_next, &QAbstractButton::clicked, this, &SplitSecondaryPane::nextRequested);
    connect(m_close, &QAbstractButton::clicked, this, &SplitSecondaryPane::closeRequested);
    // Its own colours only: the app-wide signal would have every other screen and motion redraw.
    connect(&Appearance::shared(), &Appearance::changed, this, &SplitSecondaryPane::applyAppearance);
    applyAppearance();
}

// Palette, icon and style sheet hold fixed colours, so they are rebuilt for each change of
// appearance, while paintEvent reads the scheme by itself.
void SplitSecondaryPane::applyAppearance()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPalette label = m_pageLabel->palette();
    label.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
    m_pageLabel->setPalette(label);
    m_menuButton->setIcon(icons::icon(QStringLiteral("chevron.down"), kavoriInkSoft(scheme)));
    // The built-in menu arrow is hidden because the chevron icon takes its place.
    m_menuButton->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; color: %2; border: none; border-radius: 11px;"
                       " padding: 4px 9px; } QToolButton::menu-indicator { image: none; width: 0px; }")
            .arg(kavoriContainerHigh(scheme).name(), kavoriInk(scheme).name()));
    update();
}

// The callbacks are handed to a canvas when it is constructed, so setting them means building
// another one.
void SplitSecondaryPane::setTableCallbacks(
    std::function<void(const QString&, qint64, qint64, const QString&)> onUpdateCell,
    std::function<void(const QString&)> onDelete)
{
    InkCanvas::Callbacks callbacks;
    callbacks.onUpdateTableCell = std::move(onUpdateCell);
    callbacks.onDeleteTable = std::move(onDelete);
    // A new canvas with the callbacks; the page follows with the next setContent.
    auto* canvas = new InkCanvas(m_canvas->page(), callbacks);
    // The same margin and page width as in the constructor; change them together, or the page
    // shifts when the callbacks are set.
    canvas->setMargin(24);
    canvas->setMaxPageWidth(560);
    // Deletes the canvas shown so far. Its page was read above, and m_canvas must not be used
    // until it points to the new canvas.
    m_scroll->setWidget(canvas);
    canvas->setAutoFillBackground(false);
    m_canvas = canvas;
}

QString SplitSecondaryPane::pageLabel() const
{
    return m_pageLabel->text();
}

// paneIndex counts from 0 and the label from 1. The notebook and index of the previous call are
// compared first and stored at the end, so the scroll position survives a refresh of the same
// page.
void SplitSecondaryPane::setContent(const Notebook& notebook, qint64 paneIndex, const std::vector<Notebook>& all)
{
    const QString title = plainText::forMenu(notebook.title);
    m_menuButton->setText(title);
    QMenu* menu = m_menuButton->menu();
    // Deletes the actions of the last call and their connections with them, so a choice isn't
    // reported twice.
    menu->clear();
    for (const Notebook& n : all) {
        QAction* action = menu->addAction(plainText::forMenu(n.title));
        action->setCheckable(true);
        action->setChecked(n.id == notebook.id);
        // Copied because the action fires long after this call, when the caller's list may be
        // gone.
        const QString id = n.id;
        connect(action, &QAction::triggered, this, [this, id] { Q_EMIT notebookChosen(id); });
    }
    m_count = qint64(notebook.pages.size());
    m_pageLabel->setText(tr("Page %1 of %2").arg(text::shownNumber(paneIndex + 1), text::shownNumber(m_count)));
    m_previous->setEnabled(paneIndex > 0);
    // With 5 pages this is on up to index 3. With none, 0 < -1 is false and both buttons are off.
    m_next->setEnabled(paneIndex < m_count - 1);
    // Keeps the access below inside the vector; an empty notebook has no page to set.
    if (paneIndex >= 0 && paneIndex < m_count) {
        // Another notebook or page starts at the top, as a new canvas would.
        if (notebook.id != m_notebookID || paneIndex != m_index)
            m_scroll->verticalScrollBar()->setValue(0);
        m_canvas->setPage(notebook.pages[size_t(paneIndex)]);
    }
    // m_index starts at -1, so the first page set counts as a new one.
    m_notebookID = notebook.id;
    m_index = paneIndex;
}

void SplitSecondaryPane::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.fillRect(rect(), kavoriPaper(scheme));
    // Falls into the one pixel of spacing the layout leaves between header and scroll area.
    const int divider = m_scroll->y() - 1;
    p.fillRect(QRect(0, divider, width(), 1), withOpacity(kavoriOutline(scheme), 0.6));
}

} // namespace kavori
