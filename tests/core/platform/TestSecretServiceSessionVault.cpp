// The saved sign-in in the desktop's keyring, against a stand-in Secret Service: a private
// session bus (never the user's) with gnome-keyring-daemon holding a throw-away keyring in a
// temporary folder. Save, load after a restart, one item per account service, the move from the
// file, removal on sign-out, writes that never wait for a silent keyring, a locked keyring read
// again once unlocked, and the three failure texts once the keyring is gone.
#include "core/platform/FileSessionVault.h"
#include "core/platform/SecretServiceSessionVault.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/SecretServiceSecret.h"
#include "tests/support/TempDir.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <thread>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

namespace {

using Secret = SecretServiceSecret;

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

// Written, and waited for until the keyring has it: its failure, empty when stored.
QString stored(SessionVault& vault, const std::optional<QByteArray>& bytes)
{
    if (const CloudResult<void> accepted = vault.write(bytes); !accepted)
        return QStringLiteral("refused at once: ") + failureOf(accepted);
    const std::optional<CloudResult<void>> done = vault.finishWrites(10s);
    return done ? failureOf(*done) : QStringLiteral("not done");
}

const QString loginKeyring = QStringLiteral("/org/freedesktop/secrets/collection/login");

} // namespace

class TestSecretServiceSessionVault : public QObject {
    Q_OBJECT

    TempDir m_dir;
    PrivateSessionBus m_bus;
    QProcess m_keyring;

    // The bus answers nothing while frozen, as a keyring waiting for its unlock prompt.
    void freezeBus() { m_bus.freeze(); }
    void thawBus() { m_bus.thaw(); }

    QDBusMessage callKeyring(const QString& interface, const QString& method, const QVariantList& arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"), interface, method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    }

    // As the desktop locks the keyring, and unlocks it with the password typed in its prompt.
    bool lockKeyring()
    {
        const QDBusMessage reply = callKeyring(QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"),
            { QVariant::fromValue(QList<QDBusObjectPath> { QDBusObjectPath(loginKeyring) }) });
        return reply.type() == QDBusMessage::ReplyMessage;
    }
    bool unlockKeyring()
    {
        const QDBusMessage opened = callKeyring(QStringLiteral("org.freedesktop.Secret.Service"),
            QStringLiteral("OpenSession"), { QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString())) });
        if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() != 2)
            return false;
        const QDBusObjectPath session = qdbus_cast<QDBusObjectPath>(opened.arguments().at(1));
        const QDBusMessage reply
            = callKeyring(QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
                QStringLiteral("UnlockWithMasterPassword"),
                { QVariant::fromValue(QDBusObjectPath(loginKeyring)),
                    QVariant::fromValue(Secret { session, {}, "test-password", QStringLiteral("text/plain") }) });
        return reply.type() == QDBusMessage::ReplyMessage;
    }

private Q_SLOTS:
    void initTestCase()
    {
        useIsolatedStandardPaths();
        qDBusRegisterMetaType<Secret>();
        if (!PrivateSessionBus::isInstalled()
            || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            QSKIP("dbus-daemon and gnome-keyring-daemon are needed (scripts/deps.sh installs them).");
        // A bus of this test's own, set before anything in this process connects to a session bus.
        const QByteArray address = m_bus.start(PrivateSessionBus::OnDemand::nothing).toUtf8();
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
        QTRY_VERIFY_WITH_TIMEOUT(SecretServiceSessionVault::isServiceAvailable(), 10000);
    }

    void cleanupTestCase()
    {
        if (m_keyring.state() != QProcess::NotRunning) {
            m_keyring.terminate();
            if (!m_keyring.waitForFinished(5000))
                m_keyring.kill();
            m_keyring.waitForFinished();
        }
        m_bus.stop();
    }

    void savesAndLoadsAfterARestart()
    {
        SecretServiceSessionVault vault(origin);
        QCOMPARE(bytesOf(vault.read()), QByteArray("<none>"));
        QCOMPARE(stored(vault, session), QString());
        // A later start makes a vault of its own and finds the same item.
        QCOMPARE(bytesOf(SecretServiceSessionVault(origin).read()), session);
        // One item per account service.
        QCOMPARE(
            bytesOf(SecretServiceSessionVault(QStringLiteral("https://127.0.0.1:9443")).read()), QByteArray("<none>"));
        // Writing again replaces the one item.
        const QByteArray later = R"({"user":{"id":"u1","name":"Ada L."},"cookies":[]})";
        QCOMPARE(stored(vault, later), QString());
        QCOMPARE(bytesOf(SecretServiceSessionVault(origin).read()), later);
    }

    void signingOutRemovesTheItem()
    {
        SecretServiceSessionVault vault(origin);
        QCOMPARE(stored(vault, session), QString());
        // What the client does on sign-out: write nothing.
        QCOMPARE(stored(vault, std::nullopt), QString());
        QCOMPARE(bytesOf(SecretServiceSessionVault(origin).read()), QByteArray("<none>"));
        // Nothing to remove is no failure either.
        QCOMPARE(stored(vault, std::nullopt), QString());
    }

    void aFileSessionMovesIntoTheKeyringOnce_data()
    {
        QTest::addColumn<QByteArray>("inKeyring"); // empty: nothing there yet
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("keyring empty") << QByteArray() << session;
        QTest::newRow("keyring already signed in")
            << QByteArray(R"({"cookies":[]})") << QByteArray(R"({"cookies":[]})");
    }
    void aFileSessionMovesIntoTheKeyringOnce()
    {
        QFETCH(QByteArray, inKeyring);
        QFETCH(QByteArray, kept);
        SecretServiceSessionVault keyring(origin);
        QCOMPARE(stored(keyring, inKeyring.isEmpty() ? std::nullopt : std::optional(inKeyring)), QString());
        const QString path = m_dir.filePath(QStringLiteral("Kavori/session.vault"));
        FileSessionVault file(path);
        QCOMPARE(failureOf(file.write(session)), QString());

        const std::shared_ptr<SessionVault> chosen = SecretServiceSessionVault::chooseDefault(origin, path);
        QVERIFY(dynamic_cast<SecretServiceSessionVault*>(chosen.get()));
        QCOMPARE(bytesOf(chosen->read()), kept);
        QVERIFY(!QFile::exists(path));
        // The next start finds nothing to move and keeps what the keyring holds.
        QVERIFY(dynamic_cast<SecretServiceSessionVault*>(SecretServiceSessionVault::chooseDefault(origin, path).get()));
        QCOMPARE(bytesOf(SecretServiceSessionVault(origin).read()), kept);
        QCOMPARE(stored(keyring, std::nullopt), QString());
    }

    // A keyring that does not answer (its unlock prompt up) never holds a write: each returns at
    // once, the vault reads what it was given last, and that is what reaches the keyring once it
    // answers, after the write already under way.
    void writesNeverWaitAndTheLastOneWins()
    {
        SecretServiceSessionVault vault(origin);
        QCOMPARE(stored(vault, session), QString());
        const QByteArray a = R"({"user":{"id":"u1","name":"A"},"cookies":[]})";
        const QByteArray b = R"({"user":{"id":"u1","name":"B"},"cookies":[]})";
        const QByteArray c = R"({"user":{"id":"u1","name":"C"},"cookies":[]})";
        QStringList failures;
        vault.setLateWriteHandler([&](const CloudError& error) { failures << errorDescription(error); });

        freezeBus();
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray& bytes : { a, b, c })
            QCOMPARE(failureOf(vault.write(bytes)), QString());
        QCOMPARE(bytesOf(vault.read()), c);
        const qint64 took = timer.elapsed();
        const bool doneWhileSilent = vault.finishWrites(200ms).has_value();
        thawBus();
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        QVERIFY(!doneWhileSilent);

        const std::optional<CloudResult<void>> done = vault.finishWrites(10s);
        QVERIFY(done && done->ok());
        QCOMPARE(bytesOf(SecretServiceSessionVault(origin).read()), c);
        QCoreApplication::processEvents();
        QCOMPARE(failures, QStringList());
        QCOMPARE(stored(vault, std::nullopt), QString());
    }

    // Sign-out, then the app ends at once: the removal is waited for (within a bound) and
    // reaches a keyring that answers meanwhile.
    void aRemovalIsWaitedForAtTheEnd()
    {
        SecretServiceSessionVault vault(origin);
        QCOMPARE(stored(vault, session), QString());
        freezeBus();
        QCOMPARE(failureOf(vault.write(std::nullopt)), QString());
        std::thread answersLater([this] {
            std::this_thread::sleep_for(300ms);
            thawBus();
        });
        const std::optional<CloudResult<void>> done = vault.finishWrites(10s);
        answersLater.join();
        QVERIFY(done && done->ok());
        QCOMPARE(bytesOf(SecretServiceSessionVault(origin).read()), QByteArray("<none>"));

        // One that never answers holds the end for the bound only.
        freezeBus();
        QCOMPARE(failureOf(vault.write(session)), QString());
        QElapsedTimer timer;
        timer.start();
        const bool finished = vault.finishWrites(300ms).has_value();
        const qint64 took = timer.elapsed();
        thawBus();
        QVERIFY(!finished);
        QVERIFY2(took >= 290 && took < 1300, qPrintable(QString::number(took)));
        QCOMPARE(stored(vault, std::nullopt), QString());
    }

    // A locked keyring with no one to show its prompt refuses at once. The write's failure comes
    // to the handler, a removal fails rather than leaving the item behind unsaid; a read fails
    // with the unlock message and, once the keyring is unlocked, a read again brings the saved
    // session.
    void aLockedKeyringFailsTheWriteAndIsReadAgainOnceUnlocked()
    {
        SecretServiceSessionVault vault(origin);
        QCOMPARE(stored(vault, session), QString());
        QVERIFY(lockKeyring());
        QStringList failures;
        vault.setLateWriteHandler([&](const CloudError& error) { failures << errorDescription(error); });
        QCOMPARE(failureOf(vault.write(R"({"cookies":[]})")), QString());
        QTRY_COMPARE_WITH_TIMEOUT(
            failures, QStringList { QStringLiteral("Couldn’t save your sign-in securely.") }, 10000);
        QCOMPARE(stored(vault, std::nullopt), QStringLiteral("Couldn’t remove the saved sign-in."));

        SecretServiceSessionVault later(origin);
        QList<CloudResult<std::optional<QByteArray>>> answers;
        later.setLateReadHandler([&](const CloudResult<std::optional<QByteArray>>& answer) { answers << answer; });
        const CloudResult<std::optional<QByteArray>> read = later.read();
        QVERIFY(!read.ok());
        QCOMPARE(
            read.failure()->message, QStringLiteral("Unlock your computer’s keyring to access your Kavori account."));
        QVERIFY(later.canReadAgain());

        QVERIFY(unlockKeyring());
        QVERIFY(later.readAgain());
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
        QCOMPARE(bytesOf(answers.first()), session);
        QCOMPARE(stored(later, std::nullopt), QString());
    }

    // Last: the stand-in goes away.
    void failuresOnceTheKeyringIsGone()
    {
        SecretServiceSessionVault vault(origin);
        const QString path = m_dir.filePath(QStringLiteral("Kavori/session.vault"));
        QCOMPARE(failureOf(FileSessionVault(path).write(session)), QString());
        m_keyring.terminate();
        QVERIFY(m_keyring.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!SecretServiceSessionVault::isServiceAvailable(), 10000);

        const CloudResult<std::optional<QByteArray>> read = vault.read();
        QVERIFY(!read.ok());
        QCOMPARE(
            read.failure()->message, QStringLiteral("Unlock your computer’s keyring to access your Kavori account."));
        QCOMPARE(read.failure()->status, 0);
        QStringList failures;
        vault.setLateWriteHandler([&](const CloudError& error) { failures << errorDescription(error); });
        const QString save = QStringLiteral("Couldn’t save your sign-in securely.");
        const QString remove = QStringLiteral("Couldn’t remove the saved sign-in.");
        QCOMPARE(stored(vault, session), save);
        QTRY_COMPARE(failures, QStringList { save });
        QCOMPARE(stored(vault, std::nullopt), remove);
        QTRY_COMPARE(failures, (QStringList { save, remove }));

        // Without a Secret Service the file keeps the sign-in, untouched.
        const std::shared_ptr<SessionVault> chosen = SecretServiceSessionVault::chooseDefault(origin, path);
        QVERIFY(dynamic_cast<FileSessionVault*>(chosen.get()));
        QCOMPARE(bytesOf(chosen->read()), session);
    }
};

QTEST_MAIN(TestSecretServiceSessionVault)
#include "TestSecretServiceSessionVault.moc"
