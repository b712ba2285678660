/*
 * Builds the shared shelf's cards, note and grid once in a single column, then only switches their
 * visibility, texts and cards. refresh() derives all of this from NotesViewState, so the widget
 * holds no flags of its own that could drift from it. User actions go the other way, into the
 * state's loadSharedNotebooks() and openShared(). Nothing here listens to the state's changed()
 * signal, so refresh() has to be called after a change for the shelf to show it.
 */
#include "SharedShelf.h"

#include "DocumentShelfCard.h"
#include "NotesViewState.h"
#include "SharedNotebookCard.h"
#include "ShelfCardModel.h"
#include "ShelfGridView.h"
#include "ShelfTexts.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

SharedShelf::SharedShelf(NotesViewState& state, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);

    m_loading = new KavoriCard(this);
    auto* loadingRow = new QHBoxLayout;
    loadingRow->setSpacing(10);
    loadingRow->addWidget(new KavoriSpinner(16, m_loading));
    loadingRow->addWidget(
        new TokenLabel(tr("Loading shared notebooks…"), KavoriFont::bodyMedium(), kavoriInkSoft, m_loading));
    loadingRow->addStretch(1);
    m_loading->contentLayout()->addLayout(loadingRow);
    column->addWidget(m_loading);

    m_failed = new KavoriCard(this);
    m_failed->addWidget(
        new TokenLabel(tr("Could not load shared notebooks"), KavoriFont::titleMedium(), kavoriInk, m_failed));
    m_failedMessage = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInkSoft, m_failed);
    m_failedMessage->setWordWrap(true);
    m_failed->addWidget(m_failedMessage);
    m_tryAgain = KavoriButton::secondary(tr("Try again"), true, m_failed);
    // The returned task is dropped on purpose: a QCoro task runs without being awaited, and its
    // result is read from the state at the next refresh().
    connect(m_tryAgain, &QAbstractButton::clicked, this, [this] { m_state.loadSharedNotebooks(); });
    auto* tryRow = new QHBoxLayout;
    tryRow->addWidget(m_tryAgain);
    tryRow->addStretch(1);
    m_failed->contentLayout()->addLayout(tryRow);
    column->addWidget(m_failed);

    m_storedNote
        = new TokenLabel(tr("Showing the shared notebooks kept on this computer. The list may be out of date."),
            KavoriFont::bodyMedium(), kavoriInkSoft, this);
    m_storedNote->setWordWrap(true);
    column->addWidget(m_storedNote);

    m_model = new ShelfCardModel(this);
    // A card's height follows from its width by the document card's own rule plus 4, so a change
    // to that rule resizes the shared cards too.
    m_grid = new ShelfGridView(
        220, 280, 18, 18, [](int w) { return DocumentShelfCard::cardHeight(w) + 4; }, this);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new SharedNotebookCard(accent, m_grid));
    DocumentShelfCard::liftOnHover(m_grid);
    // The model holds copies, so the row's key is looked up again in the state's list. If the item
    // has left that list since the last refresh(), the loop finds nothing and the click does
    // nothing.
    connect(m_grid, &ShelfGridView::opened, this, [this](const QModelIndex& index) {
        const QString id = m_model->card(index.row()).key;
        for (const SharedShelfItem& item : m_state.sharedNotebooks()) {
            if (item.id == id) {
                m_state.openShared(item);
                return;
            }
        }
    });
    column->addWidget(m_grid);

    m_empty = new KavoriCard(this);
    // Its texts wrap across the card's whole width and the card grows to hold every line; left
    // to their preferred width inside a leading-aligned layout they were cut off.
    m_empty->contentLayout()->setAlignment(Qt::Alignment());
    m_emptyTitle = new TokenLabel(QString(), KavoriFont::titleMedium(), kavoriInk, m_empty);
    m_emptyTitle->setWordWrap(true);
    m_empty->contentLayout()->addWidget(m_emptyTitle);
    m_empty->addWidget(new TokenLabel(tr("Notebooks shared with your Kavori account appear here."),
        KavoriFont::bodyMedium(), kavoriInkSoft, m_empty));
    column->addWidget(m_empty);
    column->addStretch(1);

    // Must stay last, because refresh() uses every widget created above; it also settles which of
    // them start out hidden.
    refresh();
}

// Exactly one of the loading card, failed card, grid and empty card ends up visible. The
// stored-shares note is separate and can stand above the grid or the empty card.
void SharedShelf::refresh()
{
    std::vector<ShelfCard> cards;
    for (const SharedShelfItem* item : m_state.visibleSharedNotebooks())
        cards.push_back(ShelfCard::forShared(*item));
    // Both tests use the unfiltered list, so a reload with items already listed keeps them on
    // screen, and a search without hits does not bring the spinner back.
    const bool loading = m_state.loadingShared() && m_state.sharedNotebooks().empty();
    // Loading wins over an error that is still set, so a retry from an empty list swaps the failed
    // card for the spinner. With an error and two stored shares, failed is false, and the note
    // shows above a grid of two cards.
    const bool unfetched = !loading && m_state.sharedError().has_value();
    const bool failed = unfetched && !m_state.listingStoredShares();
    // Has to be worked out before the move below, which leaves cards in an unspecified state.
    const bool grid = !loading && !failed && !cards.empty();
    m_model->setCards(std::move(cards));
    m_grid->relayout();
    m_loading->setVisible(loading);
    m_failed->setVisible(failed);
    m_failedMessage->setText(m_state.sharedError().value_or(QString()));
    m_storedNote->setVisible(unfetched && !failed);
    m_grid->setVisible(grid);
    m_empty->setVisible(!loading && !failed && !grid);
    // The grid can be empty because nothing is shared or because the search hides everything, so
    // the title is chosen from both facts.
    m_emptyTitle->setText(shelfTexts::sharedEmptyTitle(m_state.sharedNotebooks().empty(), m_state.searchQuery()));
}

} // namespace kavori
