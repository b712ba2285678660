#pragma once

#include "core/kit/Instant.h"
#include "core/notes/Notebook.h"
#include "core/tasks/Flashcard.h"

#include <QJsonObject>
#include <optional>
#include <vector>

// The account service's notebook document, both ways. The writer is strict (it trims, cuts,
// clamps, drops empty items and makes identifiers safe and unique); the readers are lenient
// (aliases, defaults, skipped items) and never fail on one bad item.
namespace kavori {

class Clock;

// The upload body of one notebook with its cards (those of `flashcards` that belong to it).
// The clock gives today's day for living blocks.
QJsonObject buildCloudNotePayload(const Notebook& notebook, const std::vector<Flashcard>& flashcards);
QJsonObject buildCloudNotePayload(
    const Notebook& notebook, const std::vector<Flashcard>& flashcards, const Clock& clock);
// The same at a time read beforehand: touches nothing shared, so it may run on any thread.
QJsonObject buildCloudNotePayload(const Notebook& notebook, const std::vector<Flashcard>& flashcards, Instant now);

// The identifier a notebook object from the service goes by; none when it has no identifier text
// or an empty one.
std::optional<QString> cloudNotebookID(const QJsonObject& object);

// A notebook object from the service; none when it has no identifier text or an empty one.
// The clock stands in for a missing update time.
std::optional<Notebook> parseCloudNotebook(const QJsonObject& object);
std::optional<Notebook> parseCloudNotebook(const QJsonObject& object, const Clock& clock);

// The cards of a notebook object from the service, attached to the local notebook id.
std::vector<Flashcard> parseCloudFlashcards(const QJsonObject& object, const QString& notebookID);
std::vector<Flashcard> parseCloudFlashcards(const QJsonObject& object, const QString& notebookID, const Clock& clock);

// Strict standard Base64 (padded, no character ignored); none for anything else.
std::optional<QByteArray> decodeStrictBase64(QStringView text);

} // namespace kavori
