/*
 * Builds the controls above the shelves and keeps them in step with NotesViewState. The
 * constructor creates each button once, for all the shelves. User input goes straight into the
 * state or out as a signal, while refresh() carries the state back into the controls and picks the
 * buttons to show. Nothing here listens to the state, so refresh() has to be called after it
 * changes. Both refresh() and a resize end in placeSearch(), which compares the header's width
 * with what one row needs and moves the search well between two layouts.
 */
#include "ShelfHeader.h"

#include "NotesViewState.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenSymbol.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kavori {

namespace {

constexpr int rowSpacing = 12;
// The search field's width in the one-row header; on a row of its own it fills the row.
constexpr int searchWidth = 170;

} // namespace

ShelfHeader::ShelfHeader(NotesViewState& state, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    // The second row stays empty until placeSearch() moves the well into it.
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(rowSpacing);
    rows->addLayout(row);
    m_row = row;
    m_searchRow = new QHBoxLayout;
    m_searchRow->setSpacing(0);
    rows->addLayout(m_searchRow);

    m_switch = new PillSegments(this);
    QStringList labels;
    // The switch shows each shelf's name in the interface language; the raw values stay as stored.
    for (ShelfKind kind : shelfKind::allCases()) {
        // Labels are appended in allCases() order, so a segment's position is also the shelf's
        // index there; the handler below and refresh() both rely on that.
        switch (kind) {
        case ShelfKind::notebooks:
            labels << tr("Notebooks");
            break;
        case ShelfKind::documents:
            labels << tr("Documents");
            break;
        case ShelfKind::shared:
            labels << tr("Shared");
            break;
        }
    }
    m_switch->setOptions(labels);
    connect(m_switch, &PillSegments::activated, this,
        [this](int index) { m_state.setShelfKind(shelfKind::allCases().at(size_t(index))); });
    row->addWidget(m_switch);
    row->addStretch(1);

    m_searchWell = KavoriWell::capsule(this);
    auto* well = new QHBoxLayout(m_searchWell);
    well->setContentsMargins(12, 7, 12, 7);
    well->setSpacing(7);
    well->addWidget(
        new TokenSymbol(QStringLiteral("magnifyingglass"), 12, QSize(14, 14), kavoriInkSoft, -1, m_searchWell));
    m_search = new QLineEdit(m_searchWell);
    m_search->setObjectName(QStringLiteral("notesSearch"));
    m_search->setFrame(false);
    m_search->setFont(KavoriFont::ui(13, QFont::Normal));
    m_search->setFixedWidth(searchWidth);
    m_search->setClearButtonEnabled(true);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    // Typing writes to the state at once. When refresh() sets a different text, this fires too and
    // only stores the same query again.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) { m_state.setSearchQuery(text); });
    well->addWidget(m_search);
    row->addWidget(m_searchWell);

    m_trash = KavoriButton::quiet(QString(), 12.5, this);
    m_trash->setSymbol(QStringLiteral("trash"), 12.5);
    m_trash->setToolTip(tr("Trash"));
    // The button travels with the signal as the anchor for whatever opens from it.
    connect(m_trash, &QAbstractButton::clicked, this, [this] { Q_EMIT trashRequested(m_trash); });
    row->addWidget(m_trash);

    m_newNotebook = KavoriButton::primary(tr("New notebook"), accent, true, 0.0, this);
    m_newNotebook->setSymbol(QStringLiteral("plus"), 12);
    connect(m_newNotebook, &QAbstractButton::clicked, this, [this] { m_state.setShowingNewNotebook(true); });
    row->addWidget(m_newNotebook);

    m_import = KavoriButton::primary(tr("Import file…"), accent, true, 0.0, this);
    m_import->setSymbol(QStringLiteral("plus"), 12);
    connect(m_import, &QAbstractButton::clicked, this, &ShelfHeader::importRequested);
    row->addWidget(m_import);

    m_refresh = KavoriButton::secondary(tr("Refresh"), true, this);
    m_refresh->setSymbol(QStringLiteral("arrow.clockwise"), 12);
    connect(m_refresh, &QAbstractButton::clicked, this, [this] { m_state.loadSharedNotebooks(); });
    row->addWidget(m_refresh);

    refresh();
}

void ShelfHeader::refresh()
{
    const ShelfKind kind = m_state.shelfKind();
    // The two ends come from separate calls, which is valid only because allCases() returns a
    // reference to one static array; returned by value, they would belong to different arrays.
    const int index = int(
        std::find(shelfKind::allCases().begin(), shelfKind::allCases().end(), kind) - shelfKind::allCases().begin());
    if (m_switch->selectedIndex() != index)
        m_switch->setSelectedIndex(index);
    // Setting an equal text would still move the cursor to the end, disturbing someone typing in
    // the middle of the query.
    if (m_search->text() != m_state.searchQuery())
        m_search->setText(m_state.searchQuery());
    m_search->setPlaceholderText(shelfKind::searchPlaceholder(kind));

    const size_t trashed = m_state.workspace().data().trashedNotebooks.size();
    m_trash->setText(text::shownNumber(trashed));
    m_trash->setVisible(kind == ShelfKind::notebooks && trashed > 0);
    m_newNotebook->setVisible(kind == ShelfKind::notebooks);
    m_import->setVisible(kind == ShelfKind::documents);
    m_refresh->setVisible(kind == ShelfKind::shared);
    // No second load can be started from here while one is running.
    m_refresh->setEnabled(!m_state.loadingShared());
    // The shown buttons decide the width one row needs.
    placeSearch();
}

// Adds one gap and the size hint of each button that is not hidden. It asks isHidden() because
// isVisible() is false for every child until the header itself is on screen, which would make the
// row look too narrow.
int ShelfHeader::buttonRowWidth() const
{
    int width = m_switch->sizeHint().width();
    for (const QWidget* button : { static_cast<QWidget*>(m_trash), static_cast<QWidget*>(m_newNotebook),
             static_cast<QWidget*>(m_import), static_cast<QWidget*>(m_refresh) }) {
        if (!button->isHidden())
            width += rowSpacing + button->sizeHint().width();
    }
    return width;
}

// Uses the searchWidth constant, not the field's present width, since a field on its own row is
// stretched and would keep the header from ever returning to one row. With a glass 14 wide the
// well takes 12 + 14 + 7 + 170 + 12 = 215.
int ShelfHeader::oneRowWidth() const
{
    const QMargins well = m_searchWell->layout()->contentsMargins();
    // Item 0 is the magnifying glass, because the constructor adds it to the well before the
    // field.
    const QWidget* glass = m_searchWell->layout()->itemAt(0)->widget();
    const int search
        = well.left() + glass->sizeHint().width() + m_searchWell->layout()->spacing() + searchWidth + well.right();
    return buttonRowWidth() + 2 * rowSpacing + search;
}

QSize ShelfHeader::minimumSizeHint() const
{
    // Narrower than one row, the search field goes below; the shelf may get that narrow.
    return { buttonRowWidth(), QWidget::minimumSizeHint().height() };
}

void ShelfHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSearch();
}

void ShelfHeader::placeSearch()
{
    // An exact fit still counts as one row: if 639 is needed, 639 keeps the field beside the
    // buttons and 638 moves it down.
    const bool ownRow = width() < oneRowWidth();
    // Stops when the well already sits in the right layout, so the geometry update below cannot
    // set off an endless round of resizing and moving.
    if (ownRow == m_searchOnOwnRow && m_searchWell->parentWidget() == this
        && (ownRow ? m_searchRow : m_row)->indexOf(m_searchWell) >= 0)
        return;
    m_searchOnOwnRow = ownRow;
    // Only one layout holds the well; removing it from the other does nothing.
    m_row->removeWidget(m_searchWell);
    m_searchRow->removeWidget(m_searchWell);
    if (ownRow) {
        // A fixed width sets both minimum and maximum, so both must be released before the field
        // can stretch.
        m_search->setMinimumWidth(0);
        m_search->setMaximumWidth(QWIDGETSIZE_MAX);
        m_searchRow->addWidget(m_searchWell, 1);
    } else {
        m_search->setFixedWidth(searchWidth);
        // After the flexible space, before the buttons.
        m_row->insertWidget(m_row->indexOf(m_switch) + 2, m_searchWell);
    }
    // The number of filled rows has changed, and with it the height the parent should give.
    updateGeometry();
}

} // namespace kavori
