#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace kavori {

// The three system shortcuts on the session bus (org.kavori.app, /org/kavori/app/Shortcuts),
// for desktop launchers, keyboard-shortcut daemons and scripts. Each call is handed to the
// application as it arrives (the shell shows itself, then runs the shortcut as the desktop actions
// do). The session bus belongs to the user, so only the user's own programs reach it.
class ShortcutsDBusService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavori.app.Shortcuts")
public:
    static constexpr const char* serviceName = "org.kavori.app";
    static constexpr const char* objectPath = "/org/kavori/app/Shortcuts";

    // What each call does; a call with no handler is ignored.
    struct Calls {
        std::function<void(int minutes)> startFocus;
        std::function<void()> openToday;
        std::function<void(const QString& title)> quickAddTask;
    };

    explicit ShortcutsDBusService(Calls calls, QObject* parent = nullptr);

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
    Calls m_calls;
};

} // namespace kavori
