#pragma once

#include <QUuid>

namespace kavori {

class Workspace;

// What the calendar tab's controls do to the workspace beyond a single call.
namespace calendarActions {

// "Focus" on a block or a row: a finished round still waiting for its note is saved first
// (without a note), so starting the next round never throws it away; then the task's round starts.
void startFocus(Workspace& workspace, const QUuid& taskID);

} // namespace calendarActions

} // namespace kavori
