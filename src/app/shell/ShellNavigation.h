#pragma once

#include "Destination.h"

#include <functional>

namespace kavori {

// What the URL router, the menus, the shortcuts and the tray change of the application's state,
// as callbacks the application object fills in. An empty callback is skipped (false for the
// access check).
struct ShellNavigation {
    // Signed in, and the app lock is off or was passed in this process.
    std::function<bool()> isWorkspaceAccessible;
    std::function<void(Destination)> selectTab;
    // Replaces the new-task focus token: the Tasks screen focuses its quick-add field.
    std::function<void()> renewNewTaskFocusToken;
    // Restores, raises and activates the main window (or shows it again when it was closed).
    std::function<void()> raiseMainWindow;

    bool accessible() const { return isWorkspaceAccessible && isWorkspaceAccessible(); }
    void select(Destination d) const
    {
        if (selectTab)
            selectTab(d);
    }
    void focusNewTask() const
    {
        if (renewNewTaskFocusToken)
            renewNewTaskFocusToken();
    }
    void raise() const
    {
        if (raiseMainWindow)
            raiseMainWindow();
    }
};

} // namespace kavori
