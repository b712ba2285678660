#pragma once

#include "NotificationCenter.h"
#include "ShellNavigation.h"

#include <QStringList>
#include <QUrl>

namespace kavori::test {

// Stands in for the application's state: an access switch, and a log of every navigation step
// and every notification posted on its own centre, in order ("raise", "tab:tasks", "focusNewTask",
// "post:KavoriOpenURL url=kavori://today").
struct ShellRecorder {
    bool accessible = true;
    QStringList log;
    NotificationCenter center;

    ShellRecorder()
    {
        QObject::connect(&center, &NotificationCenter::posted, [this](const QString& name, const QVariantMap& info) {
            QString line = QStringLiteral("post:") + name;
            for (auto it = info.begin(); it != info.end(); ++it) {
                const QString value
                    = it.value().typeId() == QMetaType::QUrl ? it.value().toUrl().toString() : it.value().toString();
                line += QStringLiteral(" %1=%2").arg(it.key(), value);
            }
            log << line;
        });
    }

    ShellNavigation navigation()
    {
        ShellNavigation nav;
        nav.isWorkspaceAccessible = [this] { return accessible; };
        nav.selectTab = [this](Destination d) { log << QStringLiteral("tab:") + destination::rawValue(d); };
        nav.renewNewTaskFocusToken = [this] { log << QStringLiteral("focusNewTask"); };
        nav.raiseMainWindow = [this] { log << QStringLiteral("raise"); };
        return nav;
    }
};

} // namespace kavori::test
