#include "page/PageRecording.h"

#include "extras/LectureRecordings.h"
#include "workspace/Workspace.h"

#include <algorithm>

namespace kavori::pageRecording {

bool attach(Workspace& workspace, const QString& fileName, const QString& notebookID, const QString& pageID)
{
    const auto& notebooks = workspace.data().notebooks;
    const auto book
        = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == notebookID; });
    if (book == notebooks.end())
        return false;
    const auto page
        = std::find_if(book->pages.begin(), book->pages.end(), [&](const NotePage& p) { return p.id == pageID; });
    if (page == book->pages.end())
        return false;
    const size_t bookIndex = size_t(book - notebooks.begin());
    const size_t pageIndex = size_t(page - book->pages.begin());
    const Instant now = workspace.clock().now();
    workspace.editData([&](WorkspaceSnapshot& data) {
        data.notebooks[bookIndex].pages[pageIndex].recordingFileName = fileName;
        data.notebooks[bookIndex].updatedAt = now;
    });
    workspace.persist();
    return true;
}

int linkRescued(Workspace& workspace, const QStringList& fileNames)
{
    if (fileNames.isEmpty())
        return 0;
    workspace.finishLoading();
    int linked = 0;
    for (const QString& name : fileNames) {
        const std::optional<QString> key = lectureRecordings::pageKeyOf(name);
        if (!key)
            continue;
        // The first notebook holding the page, as every lookup by id.
        const auto owner = [&]() -> std::optional<std::pair<QString, QString>> {
            for (const Notebook& book : workspace.data().notebooks) {
                for (const NotePage& page : book.pages) {
                    if (lectureRecordings::pageKey(page.id) == *key)
                        return std::pair { book.id, page.id };
                }
            }
            return std::nullopt;
        }();
        if (owner && attach(workspace, name, owner->first, owner->second))
            ++linked;
    }
    return linked;
}

} // namespace kavori::pageRecording
