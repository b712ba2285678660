#include "ShortcutHandler.h"

#include "NotificationCenter.h"
#include "workspace/Workspace.h"

namespace kavori {

ShortcutHandler::ShortcutHandler(
    ShellNavigation navigation, Workspace& workspace, NotificationCenter& center, QObject* parent)
    : QObject(parent)
    , m_navigation(std::move(navigation))
    , m_workspace(workspace)
{
    center.observe(notificationName::shortcutStartFocus, this, [this](const QVariantMap&) { startFocus(); });
    center.observe(notificationName::shortcutOpenToday, this, [this](const QVariantMap&) { openToday(); });
    center.observe(
        notificationName::shortcutQuickAddTask, this, [this](const QVariantMap& userInfo) { quickAddTask(userInfo); });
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

void ShortcutHandler::quickAddTask(const QVariantMap& userInfo)
{
    if (!m_navigation.accessible())
        return;
    const QVariant title = userInfo.value(QStringLiteral("title"));
    // A title of another type counts as missing.
    if (title.typeId() == QMetaType::QString && !title.toString().isEmpty())
        (void)m_workspace.addTask(title.toString());
    m_navigation.select(Destination::tasks);
    m_navigation.focusNewTask();
}

namespace systemShortcuts {

void postStartFocus(NotificationCenter& center, std::optional<qint64> minutes)
{
    QVariantMap userInfo;
    if (minutes && *minutes > 0)
        userInfo.insert(QStringLiteral("minutes"), *minutes);
    center.post(notificationName::shortcutStartFocus, userInfo);
}

void postOpenToday(NotificationCenter& center)
{
    center.post(notificationName::shortcutOpenToday);
}

void postQuickAddTask(NotificationCenter& center, const QString& taskTitle)
{
    center.post(notificationName::shortcutQuickAddTask, { { QStringLiteral("title"), taskTitle.trimmed() } });
}

ShortcutsDBusService::Calls busCalls(NotificationCenter& center, std::function<void()> onOpenApp)
{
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
