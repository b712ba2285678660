#include "page/PageRecording.h"

#include "workspace/Workspace.h"

#include <algorithm>

namespace kavori::pageRecording {

bool attach(Workspace& workspace, const QString& fileName, const QString& notebookID, const QString& pageID)
{
    const auto& notebooks = workspace.data().notebooks;
    const auto book = std::find_if(notebooks.begin(), notebooks.end(), [&](const Notebook& n) { return n.id == notebookID; });
    if (book == notebooks.end())
        return false;
    const auto page = std::find_if(book->pages.begin(), book->pages.end(), [&](const NotePage& p) { return p.id == pageID; });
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

} // namespace kavori::pageRecording
