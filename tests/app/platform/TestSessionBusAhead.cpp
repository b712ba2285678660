// The session bus connected ahead on a pooled thread, as start-up does, against a private bus:
// the objects of the main thread still get their replies, signals and calls on it.
#include "app/platform/PortalDesktopAppearance.h"
#include "app/platform/SessionBusAhead.h"
#include "app/platform/ShortcutsDBusService.h"
#include "app/shell/NotificationCenter.h"
#include "app/shell/ShortcutHandler.h"
#include "tests/support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;

namespace {

// The settings portal's colour scheme, on its own connection to the private bus.
class SchemePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == u"org.freedesktop.appearance" && key == u"color-scheme")
            return QDBusVariant(1u); // dark
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key"));
        return {};
    }
};

} // namespace

class TestSessionBusAhead : public QObject {
    Q_OBJECT

    test::PrivateSessionBus m_bus;
    QString m_address;

private Q_SLOTS:
    void initTestCase()
    {
        if (!test::PrivateSessionBus::isInstalled())
            QSKIP("dbus-daemon is not installed");
        m_address = m_bus.start();
        QVERIFY(!m_address.isEmpty());
        // Nothing in this process has asked for the session bus yet: it will be this one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }

    void cleanupTestCase() { m_bus.stop(); }

    void mainThreadObjectsUseTheConnectionMadeAhead()
    {
        QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
        SchemePortal portal;
        QVERIFY(service.registerObject(
            QStringLiteral("/org/freedesktop/portal/desktop"), &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

        // As at start-up: the connecting is under way while the main thread asks for the bus.
        const QFuture<void> ahead = connectSessionBusAhead();
        PortalDesktopAppearance desktop;
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QTRY_VERIFY(ahead.isFinished());

        // A reply to the main thread's call.
        QTRY_COMPARE(desktop.colorScheme(), std::optional(DesktopScheme::dark));
        // A signal to a main-thread object.
        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(2u));
        QVERIFY(service.send(changed));
        QTRY_COMPARE(desktop.colorScheme(), std::optional(DesktopScheme::light));

        // A name taken and a call from another program to a main-thread object.
        NotificationCenter center;
        int opened = 0;
        ShortcutsDBusService shortcuts(systemShortcuts::busCalls(center, [&opened] { ++opened; }));
        QSignalSpy named(&shortcuts, &ShortcutsDBusService::nameRequestFinished);
        QVERIFY(shortcuts.registerOnSessionBus());
        QTRY_COMPARE(named.count(), 1);
        QCOMPARE(named.at(0).at(0).toBool(), true);
        const QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(ShortcutsDBusService::serviceName),
            QString::fromLatin1(ShortcutsDBusService::objectPath), QString(), QStringLiteral("OpenToday"));
        QVERIFY(service.send(call));
        QTRY_COMPARE(opened, 1);

        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }
};

QTEST_MAIN(TestSessionBusAhead)
#include "TestSessionBusAhead.moc"
