#pragma once

#include <QString>

namespace kavori {

class Workspace;

namespace pageRecording {

// Stores a saved lecture recording's file name on the page with this id and saves the workspace.
// The page is found by its id, so a recording lands on the page it began on even after pages were
// turned, added or moved meanwhile. False, changing nothing, when the notebook or the page is gone.
bool attach(Workspace& workspace, const QString& fileName, const QString& notebookID, const QString& pageID);

} // namespace pageRecording

} // namespace kavori
