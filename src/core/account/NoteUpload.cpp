/*
 * Builds an upload's encoded body and the fingerprint of its pages from one payload, so the two
 * describe the same content; `prepare` runs `make` on the global thread pool and awaits the
 * result.
 */
#include "NoteUpload.h"

#include "core/cloud/CloudAPI.h"
#include "core/notes/CloudNotePayload.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace kavori {

using namespace Qt::StringLiterals;

NoteUpload NoteUpload::make(
    const Notebook& notebook, const std::vector<Flashcard>& flashcards, Instant now, const QJsonObject& fields)
{
    NoteUpload upload;
    upload.payload = buildCloudNotePayload(notebook, flashcards, now);
    // Added before encoding, so they reach the body; a field replaces a payload key of the same
    // name.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        upload.payload.insert(it.key(), it.value());
    upload.body = CloudAPI::encodeBody(upload.payload);
    // Revision 0 stands until the save's reply names one, which `sendOnce` sets before keeping
    // this as the merge base.
    upload.sent
        = fingerprintServicePages(upload.payload.value("document"_L1).toObject().value("pages"_L1).toArray(), 0);
    return upload;
}

QCoro::Task<NoteUpload> NoteUpload::prepare(
    Notebook notebook, std::vector<Flashcard> flashcards, Instant now, QJsonObject fields)
{
    // Shared with the job: the pool's function is copied, and a promise cannot be.
    auto promise = std::make_shared<QPromise<NoteUpload>>();
    QFuture<NoteUpload> made = promise->future();
    promise->start();
    // The job owns its data, so workspace edits made meanwhile do not reach it.
    QThreadPool::globalInstance()->start(
        [promise, notebook = std::move(notebook), flashcards = std::move(flashcards), now, fields = std::move(fields)] {
            promise->addResult(make(notebook, flashcards, now, fields));
            // The awaiting coroutine resumes on this, not on the result being added.
            promise->finish();
        });
    co_return co_await made;
}

} // namespace kavori
