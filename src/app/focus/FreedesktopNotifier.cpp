#include "FreedesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace kavori {

QString FreedesktopNotifier::escapedBody(const QString& body)
{
    return body.toHtmlEscaped();
}

void FreedesktopNotifier::postRoundNotification(const QString& title, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("Notify"));
    // A zero replaces-id gives every round a notification of its own.
    call << QStringLiteral("Kavori") << quint32(0) << QString() << title << escapedBody(body) << QStringList()
         << QVariantMap() << qint32(-1);
    bus.send(call);
}

} // namespace kavori
