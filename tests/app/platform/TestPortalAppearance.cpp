/*
 * Checks that a client of the desktop settings portal picks up the colour scheme and the
 * reduced-motion wish, both at start and from later change signals. A fake portal answers on a
 * private bus from a table of values, and the class under test reads it through a second
 * connection to the same bus address, so requests, replies and signals really cross a bus. The bus
 * has to be started before a test connects, because connections are made from the address it
 * returns.
 */
#include "app/platform/PortalDesktopAppearance.h"
#include "tests/support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;

namespace {

// A settings portal on a private bus, answering from a table the test fills.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    QMap<QString, QVariant> values; // "namespace key" → value
    bool wrapTwice = false;

public Q_SLOTS:
    // Once an error reply is sent, Qt D-Bus ignores the slot's return value, so the empty result
    // for an unknown key does not reach the caller.
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        const QString id = nameSpace + u' ' + key;
        if (!values.contains(id)) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key"));
            return {};
        }
        const QVariant value = values.value(id);
        // With wrapTwice the reply is a variant holding a variant, so the client has to unwrap
        // once more to reach the same value.
        return wrapTwice ? QDBusVariant(QVariant::fromValue(QDBusVariant(value))) : QDBusVariant(value);
    }
};

} // namespace

Q_DECLARE_METATYPE(std::optional<kavori::DesktopScheme>)

class TestPortalAppearance : public QObject {
    Q_OBJECT

    test::PrivateSessionBus m_bus;
    QString m_address;

    QDBusConnection connect(const QString& name) { return QDBusConnection::connectToBus(m_address, name); }

    // A failed QVERIFY here leaves only this helper; the calling test goes on and then fails at
    // its next wait.
    void changeSetting(QDBusConnection bus, const QString& nameSpace, const QString& key, const QVariant& value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(bus.send(signal));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!test::PrivateSessionBus::isInstalled())
            QSKIP("dbus-daemon is not installed");
        m_address = m_bus.start();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase() { m_bus.stop(); }

    void readsAtStartAndFollowsChanges_data()
    {
        QTest::addColumn<bool>("wrapTwice");
        QTest::newRow("current portal") << false;
        QTest::newRow("older portal, value wrapped twice") << true;
    }

    void readsAtStartAndFollowsChanges()
    {
        QFETCH(bool, wrapTwice);
        // connectToBus hands back an existing connection when the name is already known, so each
        // row gets its own names: "service0" and "client0", then "service1" and "client1".
        const QString tag = QString::number(wrapTwice);
        QDBusConnection service = connect(QStringLiteral("service") + tag);
        // Leave the bus however this row ends, so the next one can take the portal's name.
        const auto leave = qScopeGuard([&] { QDBusConnection::disconnectFromBus(QStringLiteral("service") + tag); });
        FakePortal portal;
        portal.wrapTwice = wrapTwice;
        portal.values.insert(QStringLiteral("org.freedesktop.appearance color-scheme"), 1u);
        portal.values.insert(QStringLiteral("org.gnome.desktop.interface enable-animations"), false);
        QVERIFY(service.registerObject(
            QStringLiteral("/org/freedesktop/portal/desktop"), &portal, QDBusConnection::ExportAllSlots));
        // The name is claimed after the object is in place, so a client that finds the portal also
        // finds something to answer it.
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

        PortalDesktopAppearance desktop(connect(QStringLiteral("client") + tag), nullptr);
        // Nothing is known until the portal answers; start-up does not wait for it.
        QCOMPARE(desktop.colorScheme(), std::nullopt);
        QVERIFY(!desktop.reduceMotion());
        QTRY_COMPARE(desktop.colorScheme(), std::optional(DesktopScheme::dark));
        QTRY_VERIFY(desktop.reduceMotion());

        // Created after both first reads have arrived, so the count of 3 below covers just the
        // three changes sent from here on.
        QSignalSpy changed(&desktop, &DesktopAppearance::changed);
        changeSetting(service, QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2u);
        QTRY_COMPARE(desktop.colorScheme(), std::optional(DesktopScheme::light));
        changeSetting(
            service, QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), true);
        QTRY_VERIFY(!desktop.reduceMotion());
        changeSetting(service, QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 0u);
        QTRY_COMPARE(desktop.colorScheme(), std::nullopt);
        QCOMPARE(changed.count(), 3);

        QDBusConnection::disconnectFromBus(QStringLiteral("client") + tag);
    }

    void noPortalKeepsDefaults()
    {
        PortalDesktopAppearance desktop(connect(QStringLiteral("lonely")), nullptr);
        QSignalSpy changed(&desktop, &DesktopAppearance::changed);
        // A signal that must not come cannot be polled for, so the event loop runs for a fixed
        // time before the count is checked.
        QTest::qWait(200);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(desktop.colorScheme(), std::nullopt);
        QVERIFY(!desktop.reduceMotion());
    }
};

QTEST_GUILESS_MAIN(TestPortalAppearance)
#include "TestPortalAppearance.moc"
