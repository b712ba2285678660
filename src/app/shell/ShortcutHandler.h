#pragma once

#include "ShellNavigation.h"
#include "app/platform/ShortcutsDBusService.h"

#include <QObject>
#include <functional>

namespace kavori {

class Workspace;
class NotificationCenter;

// Carries out the three system shortcuts in the running application: start focus (show Focus
// and start or resume a round), open Today, and quick-add a task (add it, then show Tasks with
// the new-task field focused). Everything is ignored while the workspace is not accessible.
// Listens to the centre for as long as it lives.
class ShortcutHandler : public QObject {
    Q_OBJECT
public:
    ShortcutHandler(
        ShellNavigation navigation, Workspace& workspace, NotificationCenter& center, QObject* parent = nullptr);

    void startFocus();
    void openToday();
    // An empty title adds no task; Tasks shows all the same.
    void quickAddTask(const QString& title);

private:
    ShellNavigation m_navigation;
    Workspace& m_workspace;
};

// The sending side of the three shortcuts, shared by the desktop actions, the D-Bus object and
// a second start of the program.
namespace systemShortcuts {

// The minutes are sent only when above 0; the round length never follows them.
void postStartFocus(NotificationCenter& center, std::optional<qint64> minutes);
void postOpenToday(NotificationCenter& center);
// The title trimmed of white space and line breaks; sent even when that leaves it empty.
void postQuickAddTask(NotificationCenter& center, const QString& taskTitle);
// The session bus's shortcut calls: each shows the application (onOpenApp, when given), then
// sends its shortcut as above.
ShortcutsDBusService::Calls busCalls(NotificationCenter& center, std::function<void()> onOpenApp);

} // namespace systemShortcuts
} // namespace kavori
