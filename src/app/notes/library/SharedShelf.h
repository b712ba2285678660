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

// The shared shelf: notebooks other accounts shared with the user, or one of the loading,
// failed and empty cards. When the list can't be fetched, the shares kept on this computer stay
// listed under a note that the list may be out of date. Opening a card fetches the notebook from its owner.
class SharedShelf : public QWidget {
    Q_OBJECT
public:
    SharedShelf(NotesViewState& state, KavoriAccent accent, QWidget* parent = nullptr);

    void refresh();

    KavoriCard* loadingCard() const { return m_loading; }
    KavoriCard* failedCard() const { return m_failed; }
    TokenLabel* failedMessage() const { return m_failedMessage; }
    KavoriButton* tryAgainButton() const { return m_tryAgain; }
    KavoriCard* emptyCard() const { return m_empty; }
    TokenLabel* emptyTitle() const { return m_emptyTitle; }
    ShelfGridView* grid() const { return m_grid; }
    ShelfCardModel* model() const { return m_model; }
    TokenLabel* storedNote() const { return m_storedNote; }

private:
    NotesViewState& m_state;
    KavoriCard* m_loading;
    KavoriCard* m_failed;
    TokenLabel* m_failedMessage;
    KavoriButton* m_tryAgain;
    KavoriCard* m_empty;
    TokenLabel* m_emptyTitle;
    ShelfGridView* m_grid;
    ShelfCardModel* m_model;
    TokenLabel* m_storedNote;
};

} // namespace kavori
