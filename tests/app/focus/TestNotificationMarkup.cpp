// Desktop notifications against a stand-in notification server on a private session bus: the
// body is escaped only for a server that reads markup, every notification names the app's icon,
// and a task reminder takes the place of the one before it with the same identifier.
#include "app/platform/DesktopNotifications.h"
#include "app/platform/FreedesktopNotifier.h"
#include "tests/support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;

namespace {

// The part of a notification server the notifier talks to.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList capabilities;
    struct Sent {
        uint replaces = 0;
        QString appIcon;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Sent> sent;
    int capabilityQuestions = 0;

public Q_SLOTS:
    QStringList GetCapabilities()
    {
        ++capabilityQuestions;
        return capabilities;
    }
    uint Notify(const QString&, uint replaces, const QString& appIcon, const QString& summary, const QString& body,
        const QStringList&, const QVariantMap& hints, int)
    {
        sent.append({ replaces, appIcon, summary, body, hints });
        return uint(sent.size());
    }
};

} // namespace

class TestNotificationMarkup : public QObject {
    Q_OBJECT

    test::PrivateSessionBus m_bus;
    QString m_address;

private Q_SLOTS:
    void initTestCase()
    {
        if (!test::PrivateSessionBus::isInstalled())
            QSKIP("no dbus-daemon here");
        m_address = m_bus.start();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase() { m_bus.stop(); }

    void bodyFollowsTheServersCapabilities_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("expected");
        const QString body = QStringLiteral("Round done — <b>Essay</b> & notes");
        QTest::newRow("plain-text server") << QStringList { "body", "actions" } << body;
        QTest::newRow("markup server") << QStringList { "body", "body-markup" }
                                       << QStringLiteral("Round done — &lt;b&gt;Essay&lt;/b&gt; &amp; notes");
    }

    void bodyFollowsTheServersCapabilities()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, expected);
        static int round = 0;
        ++round;
        QDBusConnection server = QDBusConnection::connectToBus(m_address, QStringLiteral("server%1").arg(round));
        QDBusConnection client = QDBusConnection::connectToBus(m_address, QStringLiteral("client%1").arg(round));
        QVERIFY(server.isConnected() && client.isConnected());
        FakeNotificationServer fake;
        fake.capabilities = capabilities;
        QVERIFY(server.registerObject(
            QStringLiteral("/org/freedesktop/Notifications"), &fake, QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(QStringLiteral("org.freedesktop.Notifications")));

        FreedesktopNotifier notifier(client);
        // Two before the server answered, one after: all three arrive, in order, asked once.
        notifier.show({}, QStringLiteral("Focus round done"), QStringLiteral("Round done — <b>Essay</b> & notes"));
        notifier.show({}, QStringLiteral("Second"), QStringLiteral("a < b"));
        QTRY_COMPARE(fake.sent.size(), 2);
        notifier.show({}, QStringLiteral("Third"), QStringLiteral("plain"));
        QTRY_COMPARE(fake.sent.size(), 3);
        QCOMPARE(fake.capabilityQuestions, 1);
        QCOMPARE(fake.sent[0].summary, QStringLiteral("Focus round done"));
        QCOMPARE(fake.sent[0].body, expected);
        QCOMPARE(fake.sent[1].summary, QStringLiteral("Second"));
        QCOMPARE(fake.sent[2].body, QStringLiteral("plain"));
        QCOMPARE(fake.sent[0].appIcon, QStringLiteral("org.kavori.app"));
        QCOMPARE(
            fake.sent[0].hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("org.kavori.app"));
        server.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(server.name());
        QDBusConnection::disconnectFromBus(client.name());
    }

    void taskReminderReplacesTheOneBefore()
    {
        QDBusConnection server = QDBusConnection::connectToBus(m_address, QStringLiteral("taskServer"));
        QDBusConnection client = QDBusConnection::connectToBus(m_address, QStringLiteral("taskClient"));
        QVERIFY(server.isConnected() && client.isConnected());
        FakeNotificationServer fake;
        fake.capabilities = { QStringLiteral("body"), QStringLiteral("body-markup") };
        QVERIFY(server.registerObject(
            QStringLiteral("/org/freedesktop/Notifications"), &fake, QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(QStringLiteral("org.freedesktop.Notifications")));

        DesktopNotifications desktop(client);
        FreedesktopNotifier notifier(nullptr, &desktop);
        // A reminder's own run ends once it hears this.
        QSignalSpy shown(&notifier, &FreedesktopNotifier::shown);
        notifier.show(QStringLiteral("essay"), QStringLiteral("Essay"), QStringLiteral("<i>Draft</i> & plan"));
        QTRY_COMPARE(fake.sent.size(), 1);
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown[0][0].toString(), QStringLiteral("essay"));
        // The server's id is heard before the next reminder of the same task goes out.
        QTest::qWait(100);
        notifier.show(QStringLiteral("essay"), QStringLiteral("Essay"), QStringLiteral("Again"));
        notifier.show(QStringLiteral("lab"), QStringLiteral("Lab"), QStringLiteral("Other"));
        QTRY_COMPARE(fake.sent.size(), 3);
        QCOMPARE(fake.sent[0].replaces, 0u);
        QCOMPARE(fake.sent[0].body, QStringLiteral("&lt;i&gt;Draft&lt;/i&gt; &amp; plan"));
        QCOMPARE(fake.sent[0].hints.value(QStringLiteral("category")).toString(), QStringLiteral("reminder"));
        QCOMPARE(fake.sent[1].replaces, 1u);
        QCOMPARE(fake.sent[2].replaces, 0u);
        server.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(server.name());
        QDBusConnection::disconnectFromBus(client.name());
    }

    void noServerMeansNothingShown()
    {
        QDBusConnection client = QDBusConnection::connectToBus(m_address, QStringLiteral("lonely"));
        QVERIFY(client.isConnected());
        {
            FreedesktopNotifier notifier(client);
            notifier.show({}, QStringLiteral("Focus round done"), QStringLiteral("Essay"));
            QTest::qWait(200);
        }
        // The notifier went while its question could still be pending: nothing is left behind.
        QTest::qWait(100);
        QDBusConnection::disconnectFromBus(client.name());
    }
};

QTEST_GUILESS_MAIN(TestNotificationMarkup)
#include "TestNotificationMarkup.moc"
