#pragma once

#include <QString>
#include <QStringList>

namespace kavori {

class Workspace;

namespace pageRecording {

// Stores a saved lecture recording's file name on the page with this id and saves the workspace.
// The page is found by its id, so a recording lands on the page it began on even after pages were
// turned, added or moved meanwhile. False, changing nothing, when the notebook or the page is gone.
bool attach(Workspace& workspace, const QString& fileName, const QString& notebookID, const QString& pageID);

// Links recordings a crash cut short (rescued at start) to the pages they were recorded on,
// found by the page id in their names; a name whose page is gone stays in the folder unlinked.
// The notebooks are read first when the workspace has not read them yet. The number linked.
int linkRescued(Workspace& workspace, const QStringList& fileNames);

} // namespace pageRecording

} // namespace kavori
