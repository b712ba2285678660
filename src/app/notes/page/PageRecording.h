#pragma once

#include "app/notes/extras/LectureRecordings.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kavori {

class Workspace;

namespace pageRecording {

// Stores a saved lecture recording's file name on the page with this id and saves the workspace.
// The page is found by its id, so a recording lands on the page it began on even after pages were
// turned, added or moved meanwhile. False, changing nothing, when the notebook or the page is gone.
// With a folder, the recording the page held before is removed from it once the new link is
// saved, unless a page (in the trash too) still names it: a recording made again replaces the
// earlier one instead of leaving it behind, linked to nothing.
bool attach(Workspace& workspace, const QString& fileName, const QString& notebookID, const QString& pageID,
    const QString& folder = {});

// Removes the recording from the folder unless a page (in the trash too) names it.
void removeUnlinked(const Workspace& workspace, const QString& folder, const QString& fileName);
// Removes the recordings of the page with this id that its recording replaced: those begun
// before it that no page names (kept while an earlier new link had not reached the account).
// The number removed.
int removeReplaced(const Workspace& workspace, const QString& folder, const QString& pageID);

// Links recordings a crash cut short (found at start) to the pages they were recorded on, found
// by the page id in their names, saves that, and only then gives each copy its new name: a start
// that ends in between leaves the copies for the next start to find and link again. A copy whose
// page is gone keeps its new name in the folder unlinked. The notebooks are read first when the
// workspace has not read them yet. The recording a page held before goes at once only from a
// notebook no account holds; otherwise the notebook is marked for the next pass to send, and the
// sync removes the earlier recording once the account holds the rescued one. The number linked.
int linkRescued(Workspace& workspace, const QString& folder, const std::vector<lectureRecordings::CutShort>& copies);

// Links recordings an earlier start rescued but never linked ("lecture-<page>-<seconds>.ogg" that
// no page names, as a start of an earlier version that ended between the two left them) to their
// page, when it holds no recording or an older one. The number linked.
int linkLeftUnlinked(Workspace& workspace, const QString& folder);
// The same once the workspace has read its notebooks (at once when it has), off the start's path.
void linkLeftUnlinkedOnceLoaded(Workspace& workspace, const QString& folder);

} // namespace pageRecording

} // namespace kavori
