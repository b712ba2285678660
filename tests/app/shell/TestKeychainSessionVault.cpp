// The saved sign-in in the desktop's keyring, against a stand-in Secret Service: a private
// session bus (never the user's) with gnome-keyring-daemon holding a throw-away keyring in a
// temporary folder. Save, load after a restart, one item per account service, the move from the
// file, removal on sign-out, and the three failure texts once the keyring is gone.
#include "KeychainSessionVault.h"
#include "TempDir.h"
#include "cloud/FileSessionVault.h"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

const QString origin = QStringLiteral("https://localhost:8443");
const QByteArray session = R"({"user":{"id":"u1","name":"Ada"},"cookies":[]})";

QByteArray bytesOf(const CloudResult<std::optional<QByteArray>>& read)
{
    return read.ok() && *read ? **read : QByteArray("<none>");
}

QString failureOf(const CloudResult<void>& result)
{
    return result.failure() ? result.failure()->message : QString();
}

} // namespace

class TestKeychainSessionVault : public QObject {
    Q_OBJECT

    TempDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;

private Q_SLOTS:
    void initTestCase()
    {
        useIsolatedStandardPaths();
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            QSKIP("dbus-daemon and gnome-keyring-daemon are needed (scripts/deps.sh installs them).");
        // A bus of this test's own, set before anything in this process connects to a session bus.
        // It starts no service on demand: the desktop's keyring would come up with this user's
        // real keyring folder.
        const QString config = m_dir.write(QStringLiteral("bus.conf"),
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
            "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        m_bus.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address") });
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(address.startsWith("unix:"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_keyring.setProcessEnvironment(env);
        m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // "--unlock" reads the login keyring's password from standard input and creates the keyring.
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
            { QStringLiteral("--unlock"), QStringLiteral("--components=secrets"), QStringLiteral("--foreground") });
        QVERIFY(m_keyring.waitForStarted());
        m_keyring.write("test-password");
        m_keyring.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(KeychainSessionVault::isServiceAvailable(), 10000);
    }

    void cleanupTestCase()
    {
        for (QProcess* p : { &m_keyring, &m_bus }) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished();
            }
        }
    }

    void savesAndLoadsAfterARestart()
    {
        KeychainSessionVault vault(origin);
        QCOMPARE(bytesOf(vault.read()), QByteArray("<none>"));
        QCOMPARE(failureOf(vault.write(session)), QString());
        // A later start makes a vault of its own and finds the same item.
        QCOMPARE(bytesOf(KeychainSessionVault(origin).read()), session);
        // One item per account service.
        QCOMPARE(bytesOf(KeychainSessionVault(QStringLiteral("https://127.0.0.1:9443")).read()),
            QByteArray("<none>"));
        // Writing again replaces the one item.
        const QByteArray later = R"({"user":{"id":"u1","name":"Ada L."},"cookies":[]})";
        QCOMPARE(failureOf(vault.write(later)), QString());
        QCOMPARE(bytesOf(KeychainSessionVault(origin).read()), later);
    }

    void signingOutRemovesTheItem()
    {
        KeychainSessionVault vault(origin);
        QCOMPARE(failureOf(vault.write(session)), QString());
        // What the client does on sign-out: write nothing.
        QCOMPARE(failureOf(vault.write(std::nullopt)), QString());
        QCOMPARE(bytesOf(KeychainSessionVault(origin).read()), QByteArray("<none>"));
        // Nothing to remove is no failure either.
        QCOMPARE(failureOf(vault.write(std::nullopt)), QString());
    }

    void aFileSessionMovesIntoTheKeyringOnce_data()
    {
        QTest::addColumn<QByteArray>("inKeyring"); // empty: nothing there yet
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("keyring empty") << QByteArray() << session;
        QTest::newRow("keyring already signed in") << QByteArray(R"({"cookies":[]})") << QByteArray(R"({"cookies":[]})");
    }
    void aFileSessionMovesIntoTheKeyringOnce()
    {
        QFETCH(QByteArray, inKeyring);
        QFETCH(QByteArray, kept);
        KeychainSessionVault keyring(origin);
        QCOMPARE(failureOf(keyring.write(inKeyring.isEmpty() ? std::nullopt : std::optional(inKeyring))), QString());
        const QString path = m_dir.filePath(QStringLiteral("Kavori/session.vault"));
        FileSessionVault file(path);
        QCOMPARE(failureOf(file.write(session)), QString());

        const std::shared_ptr<SessionVault> chosen = KeychainSessionVault::chooseDefault(origin, path);
        QVERIFY(dynamic_cast<KeychainSessionVault*>(chosen.get()));
        QCOMPARE(bytesOf(chosen->read()), kept);
        QVERIFY(!QFile::exists(path));
        // The next start finds nothing to move and keeps what the keyring holds.
        QVERIFY(dynamic_cast<KeychainSessionVault*>(KeychainSessionVault::chooseDefault(origin, path).get()));
        QCOMPARE(bytesOf(KeychainSessionVault(origin).read()), kept);
        QCOMPARE(failureOf(keyring.write(std::nullopt)), QString());
    }

    // Last: the stand-in goes away.
    void failuresOnceTheKeyringIsGone()
    {
        KeychainSessionVault vault(origin);
        const QString path = m_dir.filePath(QStringLiteral("Kavori/session.vault"));
        QCOMPARE(failureOf(FileSessionVault(path).write(session)), QString());
        m_keyring.terminate();
        QVERIFY(m_keyring.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!KeychainSessionVault::isServiceAvailable(), 10000);

        const CloudResult<std::optional<QByteArray>> read = vault.read();
        QVERIFY(!read.ok());
        QCOMPARE(read.failure()->message, QStringLiteral("Unlock your computer’s keyring to access your Kavori account."));
        QCOMPARE(read.failure()->status, 0);
        QCOMPARE(failureOf(vault.write(session)), QStringLiteral("Couldn’t save your sign-in securely."));
        QCOMPARE(failureOf(vault.write(std::nullopt)), QStringLiteral("Couldn’t remove the saved sign-in."));

        // Without a Secret Service the file keeps the sign-in, untouched.
        const std::shared_ptr<SessionVault> chosen = KeychainSessionVault::chooseDefault(origin, path);
        QVERIFY(dynamic_cast<FileSessionVault*>(chosen.get()));
        QCOMPARE(bytesOf(chosen->read()), session);
    }
};

QTEST_MAIN(TestKeychainSessionVault)
#include "TestKeychainSessionVault.moc"
