/*
 * Builds a column holding an error banner, a cloud grid, a local grid and an explanatory card, and
 * decides in refresh() which of them show. The constructor creates and connects the widgets once;
 * refresh() reads NotesViewState, turns its documents into cards and hands those to the two grid
 * models. User actions go the other way: a grid row is looked up in its model, and the card's key
 * goes back to the state. Nothing here listens for state changes, so refresh() has to be called
 * after one for the shelf to follow.
 */
#include "DocumentsShelf.h"

#include "CloudDocumentCard.h"
#include "DocumentShelfCard.h"
#include "NotesViewState.h"
#include "ShelfCardModel.h"
#include "ShelfGridView.h"
#include "ShelfTexts.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "app/ui/TokenLabel.h"
#include "app/ui/TokenSymbol.h"
#include "core/notes/DocumentLibrary.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The error banner's surface with an accent hairline.
class Banner : public QWidget {
public:
    Banner(KavoriAccent accent, QWidget* parent)
        : QWidget(parent)
        , m_accent(accent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Read on each paint, so a repaint after a switch between light and dark uses the new
        // colours.
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the 1-pixel outline inside the widget: at a width of 200 the
        // shape runs from 0.5 to 199.5, so the stroke covers 0 to 1 and 199 to 200 and is not
        // clipped.
        const QPainterPath shape = painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12);
        p.fillPath(shape, kavoriSurface(scheme));
        p.setPen(QPen(withOpacity(accent::color(m_accent, scheme), 0.45), 1));
        p.drawPath(shape);
    }

private:
    KavoriAccent m_accent;
};

} // namespace

DocumentsShelf::DocumentsShelf(NotesViewState& state, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    // Leaves the scheme open until it is called, and holds its own copy of the accent so it does
    // not depend on the constructor's parameter.
    auto accentColor = [accent](ColorScheme s) { return accent::color(accent, s); };

    m_banner = new Banner(accent, this);
    auto* bannerRow = new QHBoxLayout(m_banner);
    bannerRow->setContentsMargins(14, 14, 14, 14);
    bannerRow->setSpacing(10);
    bannerRow->addWidget(
        new TokenSymbol(QStringLiteral("exclamationmark.circle"), 16, QSize(18, 18), accentColor, -1, m_banner));
    m_errorText = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInk, m_banner);
    m_errorText->setWordWrap(true);
    // The stretch gives the text the spare width, which holds the dismiss button at the row's end.
    bannerRow->addWidget(m_errorText, 1);
    m_dismiss = KavoriButton::icon(QStringLiteral("xmark"), 24, 10, m_banner);
    m_dismiss->setToolTip(tr("Dismiss"));
    // Only clears the error in the state; the banner disappears at the next refresh(), which finds
    // no value.
    connect(m_dismiss, &QAbstractButton::clicked, this, [this] { m_state.setDocumentError(std::nullopt); });
    bannerRow->addWidget(m_dismiss);
    column->addWidget(m_banner);

    auto heading = [](QWidget* parent, const QString& text) {
        return new TokenLabel(text, KavoriFont::ui(13, QFont::DemiBold), kavoriInk, parent);
    };
    // A grid row is 4 taller than its card, so the card's minimum of 132 gives rows of at least
    // 136. Both grids share this rule and the same column limits.
    auto cardHeight = [](int w) { return DocumentShelfCard::cardHeight(w) + 4; };

    m_cloudBlock = new QWidget(this);
    auto* cloud = new QVBoxLayout(m_cloudBlock);
    cloud->setContentsMargins(0, 0, 0, 0);
    cloud->setSpacing(12);
    auto* cloudHeading = new QHBoxLayout;
    cloudHeading->setSpacing(6);
    cloudHeading->addWidget(
        new TokenSymbol(QStringLiteral("icloud"), 12, QSize(14, 14), accentColor, -1, m_cloudBlock));
    cloudHeading->addWidget(heading(m_cloudBlock, tr("Cloud documents")));
    cloudHeading->addStretch(1);
    cloud->addLayout(cloudHeading);
    m_cloudModel = new ShelfCardModel(this);
    m_cloudGrid = new ShelfGridView(220, 280, 18, 18, cardHeight, m_cloudBlock);
    m_cloudGrid->setModel(m_cloudModel);
    // A Qt view does not take ownership of its delegate, so the grid is also passed as the parent
    // that deletes it.
    m_cloudGrid->setItemDelegate(new CloudDocumentCard(accent, m_cloudGrid));
    DocumentShelfCard::liftOnHover(m_cloudGrid);
    // The key is read when the card is opened, not captured earlier, because refresh() replaces
    // the cards and a row may then stand for another document.
    connect(m_cloudGrid, &ShelfGridView::opened, this,
        [this](const QModelIndex& index) { m_state.openCloudDocument(m_cloudModel->card(index.row()).key); });
    cloud->addWidget(m_cloudGrid);
    column->addWidget(m_cloudBlock);

    m_localBlock = new QWidget(this);
    auto* local = new QVBoxLayout(m_localBlock);
    local->setContentsMargins(0, 0, 0, 0);
    local->setSpacing(12);
    m_localHeading = heading(m_localBlock, tr("On this computer"));
    local->addWidget(m_localHeading);
    m_localModel = new ShelfCardModel(this);
    m_localGrid = new ShelfGridView(220, 280, 18, 18, cardHeight, m_localBlock);
    m_localGrid->setModel(m_localModel);
    m_localGrid->setItemDelegate(new DocumentShelfCard(accent, m_localGrid));
    DocumentShelfCard::liftOnHover(m_localGrid);
    // Local keys are UUIDs in text form and are parsed back here, while cloud keys go to the state
    // as they are. Text that is no UUID would give a null id.
    connect(m_localGrid, &ShelfGridView::opened, this, [this](const QModelIndex& index) {
        m_state.openDocument(QUuid::fromString(m_localModel->card(index.row()).key));
    });
    connect(m_localGrid, &ShelfGridView::menuRequested, this, [this](const QModelIndex& index, const QPoint& at) {
        QMenu* menu = documentMenu(index.row());
        // popup() returns while the menu is still open, so the menu cannot be deleted here. The
        // attribute deletes it on closing; without it each request would leave another menu
        // behind.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    });
    local->addWidget(m_localGrid);
    column->addWidget(m_localBlock);

    m_empty = new KavoriCard(this);
    // Its texts wrap across the card's whole width and the card grows to hold every line; left
    // to their preferred width inside a leading-aligned layout they were cut off.
    m_empty->contentLayout()->setAlignment(Qt::Alignment());
    m_emptyTitle = new TokenLabel(QString(), KavoriFont::titleMedium(), kavoriInk, m_empty);
    m_emptyTitle->setWordWrap(true);
    m_empty->contentLayout()->addWidget(m_emptyTitle);
    auto* explain = new TokenLabel(tr("Import PDFs, Markdown (.md), or plain text (.txt) files to read locally inside "
                                      "Kavori, or view PDFs synced from your other devices."),
        KavoriFont::bodyMedium(), kavoriInkSoft, m_empty);
    explain->setWordWrap(true);
    m_empty->contentLayout()->addWidget(explain);
    m_emptyImport = KavoriButton::secondary(tr("Import file…"), true, m_empty);
    // Passes the click on as the shelf's own signal; choosing and importing the file is left to
    // whoever is connected.
    connect(m_emptyImport, &QAbstractButton::clicked, this, &DocumentsShelf::importRequested);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(m_emptyImport);
    importRow->addStretch(1);
    m_empty->contentLayout()->addLayout(importRow);
    column->addWidget(m_empty);
    // Takes the height left over, so the visible blocks stay together at the top.
    column->addStretch(1);

    // Comes last because refresh() uses the widgets and models created above.
    refresh();
}

// Recomputes the whole shelf without creating widgets or connections, so it can be called
// repeatedly. With two local documents and no cloud ones, the local grid shows without its
// heading, and the cloud block and the empty card are hidden.
void DocumentsShelf::refresh()
{
    const auto& error = m_state.documentError();
    m_banner->setVisible(error.has_value());
    m_errorText->setText(error.value_or(QString()));

    std::vector<ShelfCard> cloudCards;
    for (const Notebook* book : m_state.visibleCloudDocuments()) {
        // A book without an entry gets nullopt, which keeps "no stored place" distinct from a
        // stored place of 0.
        const auto found = m_state.readingPlaces().constFind(book->id);
        cloudCards.push_back(ShelfCard::forCloudDocument(
            *book, found == m_state.readingPlaces().constEnd() ? std::nullopt : std::optional<qint64>(*found)));
    }
    // Must be taken before the move below, after which the vector's contents are unspecified.
    const bool hasCloud = !cloudCards.empty();
    m_cloudModel->setCards(std::move(cloudCards));
    m_cloudGrid->relayout();
    m_cloudBlock->setVisible(hasCloud);

    std::vector<ShelfCard> localCards;
    for (const Document* document : m_state.visibleDocuments())
        localCards.push_back(ShelfCard::forDocument(*document));
    const bool hasLocal = !localCards.empty();
    m_localModel->setCards(std::move(localCards));
    m_localGrid->relayout();
    m_localBlock->setVisible(hasLocal);
    // The heading serves to set local documents apart from the cloud block above, so it goes away
    // when that block does.
    m_localHeading->setVisible(hasCloud);

    // Looks at the whole library, not the visible list. With three documents stored and none
    // visible this is false, so the empty card can still appear, but without its import button.
    const bool libraryEmpty = m_state.documentLibrary().documents().empty();
    m_empty->setVisible(!hasLocal && !hasCloud);
    m_emptyTitle->setText(shelfTexts::documentsEmptyTitle(libraryEmpty, m_state.searchQuery()));
    m_emptyImport->setVisible(libraryEmpty);
}

// The row must exist in the local model. Its id is copied into both actions, so an open menu keeps
// acting on the same document even if refresh() reorders the rows. Deletion on closing is left to
// the caller.
QMenu* DocumentsShelf::documentMenu(int row)
{
    const QUuid id = QUuid::fromString(m_localModel->card(row).key);
    return DocumentShelfCard::buildMenu(
        [this, id] { m_state.openDocument(id); }, [this, id] { m_state.removeDocument(id); }, this);
}

} // namespace kavori
