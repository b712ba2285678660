#include "UnsentWork.h"

namespace kavori {

UnsentWork UnsentWork::in(const WorkspaceSnapshot& data, const std::vector<TaskConflict>& conflicts,
    const std::function<bool(const QString& notebookID)>& unconfirmed)
{
    UnsentWork work;
    // A conflict holds a write taken out of the queue until the user chooses: one change each.
    work.changes = int(data.pending.size() + conflicts.size());
    for (const Notebook& notebook : data.notebooks) {
        // Another account's notebook shared here never goes up as a new one; an edit of it does.
        const bool neverSent = !notebook.isCloudSynced && !notebook.ownerId;
        if (neverSent || notebook.hasUnsentChanges.value_or(false) || (unconfirmed && unconfirmed(notebook.id)))
            ++work.notebooks;
    }
    return work;
}

} // namespace kavori
