#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kavori {

// Notifications through the desktop's notification service on a session bus. Each is sent
// without waiting for it to show; with no service on the bus nothing is shown and nothing fails.
// The server's capabilities are asked once, in the background, before the first notification,
// so that a body is escaped exactly when the server reads markup in bodies.
class DesktopNotifications {
public:
    struct Notice {
        QString title;
        QString body;
        // The server's id of a notification this one takes the place of; 0 for a new one.
        quint32 replaces = 0;
        // A freedesktop category hint ("reminder"), or none.
        QString category;
    };
    // The server's id of a notification it showed.
    using Shown = std::function<void(quint32 id)>;

    // bus: the session bus when none, looked up at each use, so no connection outlives the
    // application's.
    explicit DesktopNotifications(std::optional<QDBusConnection> bus = std::nullopt);
    ~DesktopNotifications();

    // The application's instance, on the session bus.
    static DesktopNotifications& shared();

    // shown, when given, hears the server's id once it answered.
    void notify(Notice notice, Shown shown = {});

    // The body as the server receives it. Bodies are often user text: a server that reads markup
    // (it announces "body-markup") gets it escaped, so it shows exactly as typed; any other
    // server shows the text as it is, and gets it so.
    static QString bodyFor(const QString& body, bool serverReadsMarkup);
    static QString escapedBody(const QString& body);
    // The application's icon name, as installed in the icon theme with the desktop entry.
    static QString iconName();

private:
    void send(const Notice& notice, const Shown& shown);
    QDBusConnection bus() const;

    std::optional<QDBusConnection> m_bus;
    std::optional<bool> m_bodyMarkup; // known once the server answered
    bool m_asking = false;
    std::vector<std::pair<Notice, Shown>> m_waiting; // sent before the answer came
    std::unique_ptr<QObject> m_context; // ends pending answers with the sender
};

} // namespace kavori
