/*
 * Turns navigation callbacks and notification signals into lines of one shared list, so a test can
 * check the order across both kinds. The constructor connects the signals, and navigation() hands
 * out callbacks that write to the same list. Both hold a pointer to the recorder, so it must
 * outlive every ShellNavigation taken from it.
 */
#pragma once

#include "app/shell/NotificationCenter.h"
#include "app/shell/ShellNavigation.h"

#include <QStringList>
#include <QUrl>

namespace kavori::test {

// Stands in for the application's state: an access switch, and a log of every navigation step
// and every notification sent on its own centre, in order ("raise", "tab:tasks", "focusNewTask",
// "post:openURL url=kavori://today").
struct ShellRecorder {
    bool accessible = true;
    QStringList log;
    NotificationCenter center;

    ShellRecorder()
    {
        // The payload brings its own leading space, so a signal without one leaves no trailing
        // blank. Each connection keeps a copy of this lambda, which therefore outlasts the
        // constructor.
        const auto post = [this](const char* signal, const QString& payload = QString()) {
            log << QStringLiteral("post:") + QLatin1String(signal) + payload;
        };
        QObject::connect(&center, &NotificationCenter::openURL,
            [post](const QUrl& url) { post("openURL", QStringLiteral(" url=") + url.toString()); });
        QObject::connect(&center, &NotificationCenter::openSettings, [post] { post("openSettings"); });
        QObject::connect(&center, &NotificationCenter::openNotebookPage, [post](const QString& id, int page) {
            post("openNotebookPage", QStringLiteral(" id=%1 page=%2").arg(id).arg(page));
        });
        // Tests whether a value is present, not its size: 0 logs "post:shortcutStartFocus
        // minutes=0", while an empty optional logs just "post:shortcutStartFocus".
        QObject::connect(&center, &NotificationCenter::shortcutStartFocus, [post](std::optional<qint64> minutes) {
            post("shortcutStartFocus", minutes ? QStringLiteral(" minutes=%1").arg(*minutes) : QString());
        });
        QObject::connect(&center, &NotificationCenter::shortcutOpenToday, [post] { post("shortcutOpenToday"); });
        QObject::connect(&center, &NotificationCenter::shortcutQuickAddTask,
            [post](const QString& title) { post("shortcutQuickAddTask", QStringLiteral(" title=") + title); });
    }

    ShellNavigation navigation()
    {
        ShellNavigation nav;
        // Reads the switch at each call, so a test can flip accessible after taking the
        // navigation.
        nav.isWorkspaceAccessible = [this] { return accessible; };
        nav.selectTab = [this](Destination d) { log << QStringLiteral("tab:") + destination::rawValue(d); };
        nav.renewNewTaskFocusToken = [this] { log << QStringLiteral("focusNewTask"); };
        nav.raiseMainWindow = [this] { log << QStringLiteral("raise"); };
        return nav;
    }
};

} // namespace kavori::test
