/*
 * Fills a set of callables with calls on a session's notebook sync and cloud API; loads and
 * fetches hand back a task to await, while an upload or a saved reading place is started and left
 * to run.
 */
#include "NotesCloudLink.h"

#include "core/account/AccountSession.h"
#include "core/account/NotebookSync.h"
#include "core/cloud/CloudAPI.h"

namespace kavori {

// The callables hold references to the session and its API, so the session has to outlive the link
// and its running tasks.
NotesCloudLink NotesCloudLink::forSession(AccountSession& session)
{
    NotesCloudLink link;
    link.loadNotebook
        = [&session](QString id) -> QCoro::Task<void> { co_await session.notebooks().loadNotebook(std::move(id)); };
    link.loadSharedNotebook = [&session](QString ownerId, QString id) -> QCoro::Task<void> {
        (void)co_await session.notebooks().loadSharedNotebook(std::move(ownerId), std::move(id));
    };
    // The inner coroutine captures nothing: its arguments live in its own frame, whereas captures
    // would go with the temporary lambda.
    link.uploadNotebook = [&session](const Notebook& notebook) {
        // Started here and left to run: the session reports a failed upload itself.
        [](NotebookSync& sync, Notebook copy) -> QCoro::Task<void> { co_await sync.uploadNotebook(std::move(copy)); }(
                                                  session.notebooks(), notebook);
    };
    link.sendNotebook = [&session](Notebook notebook) {
        return [](NotebookSync& sync, Notebook copy) -> QCoro::Task<bool> {
            // Taken before the move empties copy, as the checks after the upload need it.
            const QString id = copy.id;
            co_await sync.uploadNotebook(std::move(copy));
            co_return !sync.isUploading(id) && !sync.hasUnsavedUpload(id);
        }(session.notebooks(), std::move(notebook));
    };
    CloudAPI& api = session.api();
    link.fetchSharedNotebooks = [&api] { return api.fetchSharedNotebooks(); };
    link.fetchReadingPlaces = [&api] { return api.fetchReadingPlaces(); };
    link.saveReadingPlace = [&api](const QString& id, qint64 page) {
        [](CloudAPI& a, QString noteID, qint64 p) -> QCoro::Task<void> {
            (void)co_await a.saveReadingPlace(std::move(noteID), p);
        }(api, id, page);
    };
    return link;
}

} // namespace kavori
