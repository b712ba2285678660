/*
 * Exports the object's public slots on a bus connection and asks the bus for the service name.
 * When registerOn() returns true only the object is in place; the name's outcome follows through
 * nameRequestFinished. Incoming calls are passed on through systemShortcuts.
 */
#include "ShortcutsDBusService.h"

#include "ShortcutHandler.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kavori {

ShortcutsDBusService::ShortcutsDBusService(NotificationCenter& center, std::function<void()> onOpenApp, QObject* parent)
    : QObject(parent)
    , m_center(center)
    , m_onOpenApp(std::move(onOpenApp))
{
}

bool ShortcutsDBusService::registerOnSessionBus()
{
    return registerOn(QDBusConnection::sessionBus());
}

bool ShortcutsDBusService::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    // The object goes first, so a caller that finds the name finds the object behind it.
    if (!bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAllSlots))
        return false;
    QDBusMessage request = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    // With this flag the bus refuses a name that is taken instead of queueing us for it.
    constexpr uint doNotQueue = 4;
    constexpr uint primaryOwner = 1;
    request << QString::fromLatin1(serviceName) << doNotQueue;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        // The watcher is still emitting and is read on the next line, so its deletion waits for
        // the event loop.
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        Q_EMIT nameRequestFinished(!reply.isError() && reply.value() == primaryOwner);
    });
    return true;
}

void ShortcutsDBusService::StartFocus(int minutes)
{
    if (m_onOpenApp)
        m_onOpenApp();
    systemShortcuts::postStartFocus(m_center, minutes);
}

void ShortcutsDBusService::OpenToday()
{
    if (m_onOpenApp)
        m_onOpenApp();
    systemShortcuts::postOpenToday(m_center);
}

void ShortcutsDBusService::QuickAddTask(const QString& title)
{
    if (m_onOpenApp)
        m_onOpenApp();
    systemShortcuts::postQuickAddTask(m_center, title);
}

} // namespace kavori
