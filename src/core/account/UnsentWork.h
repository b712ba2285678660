#pragma once

#include "core/workspace/TaskConflict.h"
#include "core/workspace/WorkspaceSnapshot.h"

#include <QString>
#include <functional>
#include <vector>

namespace kavori {

// Work this computer holds that the account has not received: what a sign-out, which clears the
// account's data from the workspace, would drop for good.
struct UnsentWork {
    // Queued writes (task changes and focus rounds) and conflicts still waiting for a choice.
    int changes = 0;
    // The account's notebooks here that never reached it or hold an edit it has not confirmed.
    int notebooks = 0;

    bool isEmpty() const { return changes == 0 && notebooks == 0; }
    bool operator==(const UnsentWork&) const = default;

    // unconfirmed: whether an upload of the notebook is on its way or failed, which the notebook
    // sync knows before the workspace file says so.
    static UnsentWork in(const WorkspaceSnapshot& data, const std::vector<TaskConflict>& conflicts,
        const std::function<bool(const QString& notebookID)>& unconfirmed = {});
};

} // namespace kavori
