#pragma once

#include "core/kit/CloudError.h"
#include "core/kit/Instant.h"
#include "core/notes/Notebook.h"
#include "core/notes/NotebookMerge.h"
#include "core/tasks/Flashcard.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <vector>

namespace kavori {

// What one upload of a notebook sends, made on a pool thread: a notebook of many inked pages takes
// a second or more to write as the service's document, to encode and to fingerprint, and the
// window answers meanwhile.
struct NoteUpload {
    QJsonObject payload; // the document with its cards and the fields handed beside them
    CloudResult<QByteArray> body = QByteArray(); // the payload encoded, as CloudAPI sends it
    NotebookFingerprint sent; // the payload's pages; its revision is the one the service gives them

    // Made from copies on the thread pool; the coroutine goes on where it was called. `now` is
    // the time read on the calling thread; `fields` are added to the document's top level.
    static QCoro::Task<NoteUpload> prepare(
        Notebook notebook, std::vector<Flashcard> flashcards, Instant now, QJsonObject fields);
    // The same, at once on this thread.
    static NoteUpload make(
        const Notebook& notebook, const std::vector<Flashcard>& flashcards, Instant now, const QJsonObject& fields);
};

} // namespace kavori
