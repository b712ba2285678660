#pragma once

#include "core/tasks/Flashcard.h"

#include <QString>
#include <optional>
#include <vector>

namespace kavori {

class Workspace;

// The state of one showing of a notebook's flashcard review and its rules, free of widgets: the
// review counter, whether the answer shows, and the add-card form. The cards themselves stay in
// the workspace and are read afresh on every draw.
struct FlashcardReview {
    qint64 index = 0;
    bool revealed = false;
    bool addingCard = false;
    QString newFront;
    QString newBack;

    // The notebook's cards in the stored order (not by due date).
    static std::vector<Flashcard> cardsOf(const std::vector<Flashcard>& all, const QString& notebookID);
    // Position of the current card: the counter modulo the number of cards; none without cards.
    std::optional<qint64> position(qint64 cardCount) const;
    std::optional<Flashcard> currentCard(const std::vector<Flashcard>& cards) const;
    // "Card 3 of 12 · Interval 4d"; empty without cards.
    QString progressText(const std::vector<Flashcard>& cards) const;

    // Nothing but spaces and tabs; line breaks do not count as blank.
    static bool isBlank(const QString& text);
    bool canSave() const { return !isBlank(newFront) && !isBlank(newBack); }

    // Rates the current card through the workspace, hides the answer and moves on.
    void rate(Workspace& workspace, const QString& notebookID, FlashcardRating rating);
    // Hands the typed texts to the workspace as typed, then empties and closes the form.
    void save(Workspace& workspace, const QString& notebookID);
};

} // namespace kavori
