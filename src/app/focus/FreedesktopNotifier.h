#pragma once

#include "RoundAlerts.h"

#include <QDBusConnection>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

namespace kavori {

// Round notifications through the desktop's notification service on the session bus. Calls
// are sent without waiting for an answer; with no service nothing happens and nothing is shown.
// The server's capabilities are asked once, in the background, before the first notification.
class FreedesktopNotifier final : public RoundNotifier {
public:
    explicit FreedesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus());
    ~FreedesktopNotifier() override;

    void postRoundNotification(const QString& title, const QString& body) override;

    // The body as the server receives it. A task title is user text: a server that reads markup
    // in bodies (it announces "body-markup") gets it escaped, so it shows exactly as typed; any
    // other server shows the text as it is, and gets it so.
    static QString bodyFor(const QString& body, bool serverReadsMarkup);
    static QString escapedBody(const QString& body);

    // The application's icon name, as installed in the icon theme with the desktop entry.
    static QString iconName();

private:
    void send(const QString& title, const QString& body);

    QDBusConnection m_bus;
    std::optional<bool> m_bodyMarkup; // known once the server answered
    bool m_asking = false;
    std::vector<std::pair<QString, QString>> m_waiting; // posted before the answer came
    std::unique_ptr<QObject> m_context; // ends pending answers with the notifier
};

} // namespace kavori
