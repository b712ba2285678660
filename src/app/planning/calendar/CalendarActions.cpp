/*
 * Starts a task's round after settling any completed draft the workspace still holds.
 */
#include "CalendarActions.h"

#include "core/workspace/Workspace.h"

namespace kavori::calendarActions {

void startFocus(Workspace& workspace, const QUuid& taskID)
{
    if (workspace.completedDraft())
        workspace.saveCompletedDraft(false);
    workspace.start(taskID);
}

} // namespace kavori::calendarActions
