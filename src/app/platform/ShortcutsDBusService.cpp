/*
 * Exports the three slots as a D-Bus object, then asks the bus daemon for the service name
 * asynchronously. The handlers are fixed at construction, and each slot forwards to its own
 * handler or does nothing when that one is empty.
 */
#include "ShortcutsDBusService.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kavori {

ShortcutsDBusService::ShortcutsDBusService(Calls calls, QObject* parent)
    : QObject(parent)
    , m_calls(std::move(calls))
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
    // Exported before the name is requested, so a caller that finds the name also finds the
    // object.
    if (!bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAllSlots))
        return false;
    QDBusMessage request = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    constexpr uint doNotQueue = 4;
    constexpr uint primaryOwner = 1;
    request << QString::fromLatin1(serviceName) << doNotQueue;
    // A child of this service, so an unanswered request goes with it; otherwise the watcher
    // deletes itself after its one answer.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        Q_EMIT nameRequestFinished(!reply.isError() && reply.value() == primaryOwner);
    });
    return true;
}

void ShortcutsDBusService::StartFocus(int minutes)
{
    if (m_calls.startFocus)
        m_calls.startFocus(minutes);
}

void ShortcutsDBusService::OpenToday()
{
    if (m_calls.openToday)
        m_calls.openToday();
}

void ShortcutsDBusService::QuickAddTask(const QString& title)
{
    if (m_calls.quickAddTask)
        m_calls.quickAddTask(title);
}

} // namespace kavori
