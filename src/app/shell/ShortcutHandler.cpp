/*
 * Both ends of the three shortcuts: the post functions emit NotificationCenter's signals, and
 * ShortcutHandler receives them and acts on the navigation and the workspace. Each slot asks for
 * access when the shortcut arrives; one that is refused is dropped, not kept until the app is
 * unlocked.
 */
#include "ShortcutHandler.h"

#include "NotificationCenter.h"
#include "core/workspace/Workspace.h"

namespace kavori {

ShortcutHandler::ShortcutHandler(
    ShellNavigation navigation, Workspace& workspace, NotificationCenter& center, QObject* parent)
    : QObject(parent)
    , m_navigation(std::move(navigation))
    , m_workspace(workspace)
{
    // The signal carries the minutes, but startFocus() takes no argument, so they end here.
    connect(&center, &NotificationCenter::shortcutStartFocus, this, &ShortcutHandler::startFocus);
    connect(&center, &NotificationCenter::shortcutOpenToday, this, &ShortcutHandler::openToday);
    connect(&center, &NotificationCenter::shortcutQuickAddTask, this, &ShortcutHandler::quickAddTask);
}

void ShortcutHandler::startFocus()
{
    if (!m_navigation.accessible())
        return;
    m_navigation.select(Destination::focus);
    // A running round is left alone; a paused one resumes; the posted minutes are not a length.
    if (!m_workspace.running())
        m_workspace.start();
}

void ShortcutHandler::openToday()
{
    if (!m_navigation.accessible())
        return;
    m_navigation.select(Destination::today);
}

void ShortcutHandler::quickAddTask(const QString& title)
{
    if (!m_navigation.accessible())
        return;
    if (!title.isEmpty())
        (void)m_workspace.addTask(title);
    // Tasks is selected first, so that its screen is the chosen one when the field is asked to
    // take the focus.
    m_navigation.select(Destination::tasks);
    m_navigation.focusNewTask();
}

namespace systemShortcuts {

void postStartFocus(NotificationCenter& center, std::optional<qint64> minutes)
{
    // 25 is sent as 25; 0 and -5 are sent as no value, the same as when no minutes were given.
    Q_EMIT center.shortcutStartFocus(minutes && *minutes > 0 ? minutes : std::nullopt);
}

void postOpenToday(NotificationCenter& center)
{
    Q_EMIT center.shortcutOpenToday();
}

void postQuickAddTask(NotificationCenter& center, const QString& taskTitle)
{
    Q_EMIT center.shortcutQuickAddTask(taskTitle.trimmed());
}

ShortcutsDBusService::Calls busCalls(NotificationCenter& center, std::function<void()> onOpenApp)
{
    // onOpenApp is copied into each call, but center is held by reference and must outlive the
    // returned calls.
    const auto open = [onOpenApp] {
        if (onOpenApp)
            onOpenApp();
    };
    return {
        .startFocus =
            [&center, open](int minutes) {
                open();
                postStartFocus(center, minutes);
            },
        .openToday =
            [&center, open] {
                open();
                postOpenToday(center);
            },
        .quickAddTask =
            [&center, open](const QString& title) {
                open();
                postQuickAddTask(center, title);
            },
    };
}

} // namespace systemShortcuts
} // namespace kavori
