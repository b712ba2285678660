#include "NotesCloudLink.h"

#include "account/AccountSession.h"
#include "account/NotebookSync.h"

namespace kavori {

NotesCloudLink NotesCloudLink::forSession(AccountSession& session)
{
    NotesCloudLink link;
    link.loadNotebook = [&session](QString id) -> QCoro::Task<void> {
        co_await session.notebooks().loadNotebook(std::move(id));
    };
    link.loadSharedNotebook = [&session](QString ownerId, QString id) -> QCoro::Task<void> {
        (void)co_await session.notebooks().loadSharedNotebook(std::move(ownerId), std::move(id));
    };
    link.uploadNotebook = [&session](const Notebook& notebook) {
        // Started here and left to run: the session reports a failed upload itself.
        [](NotebookSync& sync, Notebook copy) -> QCoro::Task<void> { co_await sync.uploadNotebook(std::move(copy)); }(
            session.notebooks(), notebook);
    };
    link.fetchSharedNotebooks = []() -> QCoro::Task<CloudResult<std::vector<SharedShelfItem>>> {
        co_return CloudResult<std::vector<SharedShelfItem>>(std::vector<SharedShelfItem> {});
    };
    link.fetchReadingPlaces = []() -> QCoro::Task<CloudResult<std::vector<ShelfReadingPlace>>> {
        co_return CloudResult<std::vector<ShelfReadingPlace>>(std::vector<ShelfReadingPlace> {});
    };
    return link;
}

} // namespace kavori
