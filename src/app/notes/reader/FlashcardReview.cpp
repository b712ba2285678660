/*
 * Steps through a notebook's cards with a counter that only grows and is wrapped to the card count
 * on each read, so nothing here stores which card is current.
 */
#include "FlashcardReview.h"

#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <algorithm>

namespace kavori {

std::vector<Flashcard> FlashcardReview::cardsOf(const std::vector<Flashcard>& all, const QString& notebookID)
{
    std::vector<Flashcard> cards;
    std::copy_if(all.begin(), all.end(), std::back_inserter(cards),
        [&](const Flashcard& card) { return card.notebookID == notebookID; });
    return cards;
}

std::optional<qint64> FlashcardReview::position(qint64 cardCount) const
{
    if (cardCount < 1)
        return std::nullopt;
    // With index 7 and 3 cards this gives 1, the second card. Adding or removing cards can
    // therefore change which card is current.
    return index % cardCount;
}

std::optional<Flashcard> FlashcardReview::currentCard(const std::vector<Flashcard>& cards) const
{
    const auto at = position(qint64(cards.size()));
    if (!at)
        return std::nullopt;
    return cards[size_t(*at)];
}

QString FlashcardReview::progressText(const std::vector<Flashcard>& cards) const
{
    const auto at = position(qint64(cards.size()));
    if (!at)
        return {};
    // The interval is a count of days in the language's plural ("٧ أيام"), never a lone letter.
    return QCoreApplication::translate(
        "kavori::FlashcardsView", "Card %1 of %2 · Interval %nd", nullptr, int(cards[size_t(*at)].intervalDays))
        .arg(text::shownNumber(*at + 1), text::shownNumber(qint64(cards.size())));
}

bool FlashcardReview::isBlank(const QString& text)
{
    // An empty text counts as blank, since all_of is true for an empty range.
    return std::all_of(
        text.begin(), text.end(), [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; });
}

void FlashcardReview::rate(Workspace& workspace, const QString& notebookID, FlashcardRating rating)
{
    // The card is looked up before the counter moves; without cards nothing is rated, yet the
    // counter still advances.
    if (const auto card = currentCard(cardsOf(workspace.data().flashcards, notebookID)))
        workspace.reviewFlashcard(card->id, rating);
    revealed = false;
    ++index;
}

void FlashcardReview::save(Workspace& workspace, const QString& notebookID)
{
    // The texts are not checked here, so callers test canSave() first.
    workspace.addFlashcard(notebookID, newFront, newBack);
    newFront.clear();
    newBack.clear();
    addingCard = false;
}

} // namespace kavori
