#pragma once

#include "core/kit/Instant.h"

#include <QString>
#include <QUuid>
#include <array>
#include <optional>

namespace kavori {

enum class FlashcardRating { again, hard, good, easy };

namespace flashcardRating {
const std::array<FlashcardRating, 4>& allCases();
QString rawValue(FlashcardRating rating); // "Again", "Hard", "Good", "Easy"
std::optional<FlashcardRating> fromRaw(QStringView text);
} // namespace flashcardRating

// One question-and-answer card of a notebook.
struct Flashcard {
    QUuid id;
    QString notebookID;
    QString front;
    QString back;
    qint64 intervalDays = 1;
    Instant dueDate;

    bool operator==(const Flashcard&) const = default;

    // The card after one review at `now`: a new interval (1…180) and a due date that many
    // local calendar days later at the same clock time.
    Flashcard reviewed(FlashcardRating rating, Instant now) const;
    static qint64 nextInterval(qint64 interval, FlashcardRating rating);

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("notebookID", s.notebookID);
        io("front", s.front);
        io("back", s.back);
        io("intervalDays", s.intervalDays);
        io("dueDate", s.dueDate);
    }
};

} // namespace kavori
