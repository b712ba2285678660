#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>

namespace kavori {

class KavoriButton;
class KavoriCard;
class NotesViewState;
class ShelfCardModel;
class ShelfGridView;
class TokenLabel;

// The documents shelf: the last import error, the cloud documents (notebooks made from a
// document, with their reading place), the documents of this computer's library, or a card
// explaining what belongs here.
class DocumentsShelf : public QWidget {
    Q_OBJECT
public:
    DocumentsShelf(NotesViewState& state, KavoriAccent accent, QWidget* parent = nullptr);

    void refresh();

    QWidget* errorBanner() const { return m_banner; }
    TokenLabel* errorText() const { return m_errorText; }
    KavoriButton* dismissErrorButton() const { return m_dismiss; }
    QWidget* cloudBlock() const { return m_cloudBlock; }
    ShelfGridView* cloudGrid() const { return m_cloudGrid; }
    ShelfCardModel* cloudModel() const { return m_cloudModel; }
    TokenLabel* localHeading() const { return m_localHeading; }
    ShelfGridView* localGrid() const { return m_localGrid; }
    ShelfCardModel* localModel() const { return m_localModel; }
    KavoriCard* emptyCard() const { return m_empty; }
    TokenLabel* emptyTitle() const { return m_emptyTitle; }
    KavoriButton* emptyImportButton() const { return m_emptyImport; }
    // The local card's menu, built fresh.
    class QMenu* documentMenu(int row);

Q_SIGNALS:
    void importRequested();

private:
    NotesViewState& m_state;
    QWidget* m_banner;
    TokenLabel* m_errorText;
    KavoriButton* m_dismiss;
    QWidget* m_cloudBlock;
    ShelfGridView* m_cloudGrid;
    ShelfCardModel* m_cloudModel;
    QWidget* m_localBlock;
    TokenLabel* m_localHeading;
    ShelfGridView* m_localGrid;
    ShelfCardModel* m_localModel;
    KavoriCard* m_empty;
    TokenLabel* m_emptyTitle;
    KavoriButton* m_emptyImport;
};

} // namespace kavori
