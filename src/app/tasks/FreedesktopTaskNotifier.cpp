#include "FreedesktopTaskNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

namespace kavori {

QString FreedesktopTaskNotifier::escapedBody(const QString& body)
{
    return body.toHtmlEscaped();
}

void FreedesktopTaskNotifier::show(const QString& identifier, const QString& title, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("Notify"));
    const QVariantMap hints { { QStringLiteral("desktop-entry"), QStringLiteral("org.kavori.app") },
        { QStringLiteral("category"), QStringLiteral("reminder") } };
    call << QStringLiteral("Kavori") << m_shown.value(identifier, 0) << QString() << title << escapedBody(body)
         << QStringList() << hints << qint32(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, identifier](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<quint32> reply = *w;
        if (!reply.isError())
            m_shown.insert(identifier, reply.value());
        w->deleteLater();
    });
}

} // namespace kavori
