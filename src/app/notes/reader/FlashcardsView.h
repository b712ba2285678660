#pragma once

#include "FlashcardReview.h"
#include "app/ui/KavoriAccent.h"
#include "core/notes/Notebook.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QStackedWidget;

namespace kavori {

class KavoriButton;
class KavoriCard;
class TokenBand;
class TokenLabel;
class Workspace;

// Review of one notebook's flashcards, one card at a time: the question, the answer on request,
// then four ratings that set the card's next interval through the workspace and move on. The
// review cycles through the cards in their stored order. A small form adds a card.
class FlashcardsView : public QWidget {
    Q_OBJECT
public:
    FlashcardsView(const Notebook& notebook, Workspace& workspace, KavoriAccent accent, std::function<void()> onClose,
        QWidget* parent = nullptr);

    const FlashcardReview& review() const { return m_review; }
    std::vector<Flashcard> cards() const;

    // The parts a caller or a test drives.
    KavoriButton* backButton() const { return m_back; }
    KavoriButton* formToggle() const { return m_toggle; }
    QLineEdit* frontField() const { return m_front; }
    QLineEdit* backField() const { return m_backField; }
    KavoriButton* saveButton() const { return m_save; }
    KavoriButton* showAnswerButton() const { return m_showAnswer; }
    KavoriButton* ratingButton(FlashcardRating rating) const;
    KavoriButton* addFirstButton() const { return m_addFirst; }
    TokenLabel* progressLabel() const { return m_progress; }
    KavoriCard* cardFace() const { return m_card; }
    // Which of the three parts shows: 0 the form, 1 the review, 2 the empty state.
    int shownPart() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildForm();
    QWidget* buildReview();
    QWidget* buildEmpty();
    void refresh();
    void flipCard();

    Notebook m_notebook;
    Workspace& m_workspace;
    KavoriAccent m_accent;
    std::function<void()> m_onClose;
    FlashcardReview m_review;

    KavoriButton* m_back = nullptr;
    KavoriButton* m_toggle = nullptr;
    QStackedWidget* m_parts = nullptr;
    QLineEdit* m_front = nullptr;
    QLineEdit* m_backField = nullptr;
    KavoriButton* m_save = nullptr;
    TokenLabel* m_progress = nullptr;
    KavoriCard* m_card = nullptr;
    TokenLabel* m_side = nullptr;
    TokenLabel* m_question = nullptr;
    TokenBand* m_divider = nullptr;
    TokenLabel* m_answer = nullptr;
    KavoriButton* m_showAnswer = nullptr;
    QWidget* m_ratings = nullptr;
    std::vector<KavoriButton*> m_ratingButtons;
    KavoriButton* m_addFirst = nullptr;
};

} // namespace kavori
