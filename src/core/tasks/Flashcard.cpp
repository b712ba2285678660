/*
 * Schedules card reviews: the rating and the current interval give the next interval in days, and
 * the due date follows from that. reviewed() changes a copy, so the caller has to store the
 * result. Reading a rating from text compares it with the same names that rawValue() writes.
 */
#include "Flashcard.h"

#include "core/kit/Numbers.h"

#include <QDateTime>

namespace kavori {

namespace flashcardRating {

const std::array<FlashcardRating, 4>& allCases()
{
    static const std::array<FlashcardRating, 4> cases { FlashcardRating::again, FlashcardRating::hard,
        FlashcardRating::good, FlashcardRating::easy };
    return cases;
}

QString rawValue(FlashcardRating rating)
{
    switch (rating) {
    case FlashcardRating::again:
        return QStringLiteral("Again");
    case FlashcardRating::hard:
        return QStringLiteral("Hard");
    case FlashcardRating::good:
        return QStringLiteral("Good");
    case FlashcardRating::easy:
        return QStringLiteral("Easy");
    }
    return {};
}

// The match is exact, case included: "good" gives no value.
std::optional<FlashcardRating> fromRaw(QStringView text)
{
    for (FlashcardRating rating : allCases()) {
        if (text == rawValue(rating))
            return rating;
    }
    return std::nullopt;
}

} // namespace flashcardRating

qint64 Flashcard::nextInterval(qint64 i, FlashcardRating rating)
{
    constexpr qint64 maxInterval = 180;
    switch (rating) {
    case FlashcardRating::again:
        return 1;
    case FlashcardRating::hard: {
        // The fraction is cut off, so 10 becomes 12, but 4 gives 4.8 and stays 4; intervals of 1
        // to 4 do not grow here.
        const qint64 hard = numbers::truncatedSaturating(double(i) * 1.2);
        return hard <= 0 ? 1 : std::min(hard, maxInterval);
    }
    case FlashcardRating::good:
        return i < 1 ? 2 : std::min(numbers::saturatingMul(i, 2), maxInterval);
    case FlashcardRating::easy:
        // The lower bound lifts short intervals: 1 gives 3, raised to 4. At the other end 70 gives
        // 210, held to 180.
        return numbers::clamped(numbers::saturatingMul(i, 3), qint64(4), maxInterval);
    }
    return 1;
}

Flashcard Flashcard::reviewed(FlashcardRating rating, Instant now) const
{
    Flashcard card = *this;
    card.intervalDays = nextInterval(intervalDays, rating);
    const QDateTime local = now.toDateTime().toLocalTime();
    // When the review time or the shifted date is invalid, the card falls due at the review time
    // itself.
    const QDateTime due = local.isValid() ? local.addDays(card.intervalDays) : QDateTime();
    // Keep the sub-millisecond part of the review time; calendar days move the clock time with DST.
    card.dueDate = due.isValid()
        ? Instant { Instant::fromDateTime(due).seconds + (now.seconds - Instant::fromDateTime(local).seconds) }
        : now;
    return card;
}

} // namespace kavori
