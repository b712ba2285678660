/*
 * Follows the desktop's colour scheme and animation settings through the settings portal. The
 * constructor subscribes to changes and then sends three asynchronous reads; replies and change
 * signals both end in take, which updates the stored value and emits changed only when it differs.
 * Without a bus connection neither happens and the defaults stay.
 */
#include "PortalDesktopAppearance.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kavori {
namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");

} // namespace

PortalDesktopAppearance::PortalDesktopAppearance(QObject* parent)
    : PortalDesktopAppearance(QDBusConnection::sessionBus(), parent)
{
}

PortalDesktopAppearance::PortalDesktopAppearance(QDBusConnection bus, QObject* parent)
    : DesktopAppearance(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // Subscribed before the reads, so a change made while they are under way still arrives. The
    // slot is matched by its text at run time: renaming it would compile and leave only this
    // warning.
    if (!m_bus.connect(
            service, path, interface, QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QDBusMessage))))
        qWarning("Cannot follow the desktop's appearance settings: %s", qPrintable(m_bus.lastError().message()));
    read(appearanceNamespace, QStringLiteral("color-scheme"));
    // The two animation keys belong to different desktops, and both feed m_reduceMotion.
    read(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"));
    read(QStringLiteral("org.kde.kdeglobals.KDE"), QStringLiteral("AnimationDurationFactor"));
}

void PortalDesktopAppearance::read(const QString& nameSpace, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << nameSpace << key;
    // Parented to this object, so an unanswered call's watcher goes with it and its handler never
    // runs on a destroyed receiver.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, nameSpace, key] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        // No portal, or a key this desktop does not have: keep the defaults.
        if (reply.isError())
            return;
        // One QDBusVariant layer comes off here, whereas onSettingChanged passes its third
        // argument on as it arrived.
        take(nameSpace, key, reply.value().variant());
    });
}

void PortalDesktopAppearance::onSettingChanged(const QDBusMessage& message)
{
    const QList<QVariant> args = message.arguments();
    // The signal carries namespace, key and value; a message of another size is ignored.
    if (args.size() == 3)
        take(args[0].toString(), args[1].toString(), args[2]);
}

void PortalDesktopAppearance::take(const QString& nameSpace, const QString& key, const QVariant& value)
{
    // The signal reports every setting of the portal, so unrelated keys reach this method too.
    if (nameSpace == appearanceNamespace && key == u"color-scheme") {
        const auto scheme = portal::colorSchemeFrom(value);
        if (scheme != m_scheme) {
            m_scheme = scheme;
            Q_EMIT changed();
        }
        return;
    }
    // An empty result leaves the current value alone, so a setting that says nothing about motion
    // can't switch animations back on.
    if (const auto reduce = portal::reduceMotionFrom(nameSpace, key, value); reduce && *reduce != m_reduceMotion) {
        m_reduceMotion = *reduce;
        Q_EMIT changed();
    }
}

} // namespace kavori
