#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace kavori {

class NotificationCenter;

// The three system shortcuts on the session bus (org.kavori.app, /org/kavori/app/Shortcuts),
// for desktop launchers, keyboard-shortcut daemons and scripts. Each call shows the application,
// then posts the shortcut's notification as the desktop actions do. The session bus belongs
// to the user, so only the user's own programs reach it.
class ShortcutsDBusService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavori.app.Shortcuts")
public:
    static constexpr const char* serviceName = "org.kavori.app";
    static constexpr const char* objectPath = "/org/kavori/app/Shortcuts";

    ShortcutsDBusService(NotificationCenter& center, std::function<void()> onOpenApp, QObject* parent = nullptr);

    // Registers the object on the session bus and asks for the service name without waiting for
    // the answer (start-up never waits on the bus); nameRequestFinished reports it. False when
    // there is no bus or the object could not be registered.
    bool registerOnSessionBus();
    bool registerOn(QDBusConnection bus);

Q_SIGNALS:
    // Whether the service name is ours (false: another instance or program holds it).
    void nameRequestFinished(bool acquired);

public Q_SLOTS:
    // minutes above 0 are passed on; the round keeps the configured focus length.
    void StartFocus(int minutes);
    void OpenToday();
    void QuickAddTask(const QString& title);

private:
    NotificationCenter& m_center;
    std::function<void()> m_onOpenApp;
};

} // namespace kavori
