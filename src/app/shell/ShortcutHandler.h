#pragma once

#include "ShellNavigation.h"
#include "platform/ShortcutsDBusService.h"

#include <QObject>
#include <functional>

namespace kavori {

class Workspace;
class NotificationCenter;

// Carries out the three system shortcuts in the running application: start focus (show Focus
// and start or resume a round), open Today, and quick-add a task (add it, then show Tasks with
// the new-task field focused). Everything is ignored while the workspace is not accessible.
// Observes the centre for as long as it lives.
class ShortcutHandler : public QObject {
    Q_OBJECT
public:
    ShortcutHandler(
        ShellNavigation navigation, Workspace& workspace, NotificationCenter& center, QObject* parent = nullptr);

    void startFocus();
    void openToday();
    void quickAddTask(const QVariantMap& userInfo);

private:
    ShellNavigation m_navigation;
    Workspace& m_workspace;
};

// The posting side of the three shortcuts, shared by the desktop actions, the D-Bus object and
// a second start of the program.
namespace systemShortcuts {

// "minutes" goes into the payload only when above 0; the round length never follows it.
void postStartFocus(NotificationCenter& center, std::optional<qint64> minutes);
void postOpenToday(NotificationCenter& center);
// The title trimmed of white space and line breaks; posted even when that leaves it empty.
void postQuickAddTask(NotificationCenter& center, const QString& taskTitle);
// The session bus's shortcut calls: each shows the application (onOpenApp, when given), then
// posts its shortcut as above.
ShortcutsDBusService::Calls busCalls(NotificationCenter& center, std::function<void()> onOpenApp);

} // namespace systemShortcuts
} // namespace kavori
