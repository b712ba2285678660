// The start when the keyring is slow to answer, against a stand-in Secret Service on a private
// bus: one that never answers (a locked keyring with no one to show its unlock prompt) and one
// that answers when the test lets it, with the saved session or with a failure. The app's parts
// are made without waiting for the bus or the keyring, and the late answer is taken up; a failed
// one is asked again by the next sign-in attempt. Writes never wait for the keyring, and the
// app's end waits for them only a while.
#include "app/shell/KavoriApp.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Async.h"
#include "core/platform/FileSessionVault.h"
#include "core/platform/SecretServiceSessionVault.h"
#include "core/workspace/Workspace.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/SecretServiceSecret.h"
#include "tests/support/TempDir.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

// GLib's headers name struct members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

namespace {

using Secret = SecretServiceSecret;
using Secrets = QMap<QDBusObjectPath, Secret>;

} // namespace

Q_DECLARE_METATYPE(Secrets)

namespace {

const QString sessionPath = QStringLiteral("/org/freedesktop/secrets/session/s1");
const QString itemPath = QStringLiteral("/org/freedesktop/secrets/collection/login/1");
const QByteArray savedSession = R"({"user":{"id":"u1","name":"Ada"},"cookies":[]})";

// Just enough of the Secret Service for a lookup over a plain session: the service's properties,
// OpenSession, SearchItems (held until released) and GetSecrets. It lives on the test's main
// thread, which the vault's wait keeps busy: nothing it says can arrive within that wait.
class StandInSecrets final : public QDBusVirtualObject {
public:
    explicit StandInSecrets(QDBusConnection connection)
        : m_connection(std::move(connection))
    {
    }

    bool answers = false; // false: no call is ever answered
    QByteArray secret;
    QList<QDBusMessage> heldSearches;
    int calls = 0;

    // Answers the searches waiting: the one item, or the keyring's refusal.
    void release(bool fails)
    {
        for (const QDBusMessage& search : std::exchange(heldSearches, {}))
            m_connection.send(fails
                    ? search.createErrorReply(
                        QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("The keyring refused."))
                    : search.createReply({ QVariant::fromValue(QList<QDBusObjectPath> { QDBusObjectPath(itemPath) }),
                        QVariant::fromValue(QList<QDBusObjectPath> {}) }));
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        ++calls;
        if (!answers)
            return true;
        const QString member = message.member();
        if (message.interface() == u"org.freedesktop.DBus.Properties") {
            if (member == u"GetAll")
                m_connection.send(message.createReply(QVariant::fromValue(QVariantMap())));
            else
                m_connection.send(
                    message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such property")));
        } else if (member == u"OpenSession") {
            if (message.arguments().value(0).toString() != u"plain")
                m_connection.send(message.createErrorReply(QDBusError::NotSupported, QStringLiteral("plain only")));
            else
                m_connection.send(message.createReply({ QVariant::fromValue(QDBusVariant(QString())),
                    QVariant::fromValue(QDBusObjectPath(sessionPath)) }));
        } else if (member == u"SearchItems") {
            heldSearches << message;
        } else if (member == u"GetSecrets") {
            Secrets found;
            found.insert(QDBusObjectPath(itemPath),
                Secret { QDBusObjectPath(sessionPath), {}, secret, QStringLiteral("application/json") });
            m_connection.send(message.createReply(QVariant::fromValue(found)));
        } else {
            m_connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
        }
        return true;
    }

private:
    QDBusConnection m_connection;
};

} // namespace

class TestSecretServiceLateAnswer : public QObject {
    Q_OBJECT

    PrivateSessionBus m_bus;
    TempDir m_dir;
    std::unique_ptr<StandInSecrets> m_standIn;
    GDBusConnection* m_secretsBus = nullptr;

    // The parts as the app makes them at start, timed.
    KavoriAppParts makeParts(qint64* took)
    {
        auto workspace = std::make_unique<Workspace>(m_dir.filePath(QStringLiteral("workspace.json")));
        QElapsedTimer timer;
        timer.start();
        KavoriAppParts parts = KavoriAppParts::makeDefault(std::move(workspace));
        *took = timer.elapsed();
        return parts;
    }

    // Answers the searches held until the client's read has its answer: a search of an earlier
    // test's read, whose calls the stand-in takes up only now, may be held before it.
    bool releaseUntilAnswered(const CloudAPI& api, bool fails)
    {
        return QTest::qWaitFor(
            [&] {
                m_standIn->release(fails);
                return !api.isVaultReadPending();
            },
            10000);
    }

public:
    ~TestSecretServiceLateAnswer() override
    {
        if (m_secretsBus)
            g_object_unref(m_secretsBus);
    }

private Q_SLOTS:
    void initTestCase()
    {
        useIsolatedStandardPaths();
        if (!PrivateSessionBus::isInstalled())
            QSKIP("dbus-daemon is needed (scripts/deps.sh installs it).");
        qDBusRegisterMetaType<Secret>();
        qDBusRegisterMetaType<Secrets>();
        const QString address = m_bus.start();
        QVERIFY(!address.isEmpty());
        // Before anything in this process connects to a session bus: libsecret's and Qt's.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("stand-in"));
        QVERIFY(connection.isConnected());
        m_standIn = std::make_unique<StandInSecrets>(connection);
        QVERIFY(connection.registerVirtualObject(
            QStringLiteral("/org/freedesktop/secrets"), m_standIn.get(), QDBusConnection::SubPath));
        QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.secrets")));
        // libsecret's connection raises SIGTERM when its bus closes, as a desktop session's end
        // should end the app; this bus ends with the test.
        // GLib shares the connection only while someone holds it: held here, it is libsecret's too.
        m_secretsBus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        QVERIFY(m_secretsBus);
        g_dbus_connection_set_exit_on_close(m_secretsBus, false);
        // No sign-in in the file: the keyring is the one read.
        QFile::remove(FileSessionVault::defaultPath());
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus(QStringLiteral("stand-in")); }

    void aKeyringThatNeverAnswersHoldsNothing()
    {
        m_standIn->answers = false;
        qint64 took = 0;
        KavoriAppParts parts = makeParts(&took);
        // The wait and the bus's checks, with room for a loaded machine; the keyring alone would
        // hold the start for ever.
        QVERIFY2(took < SecretServiceSessionVault::answerWait.count() + 1500, qPrintable(QString::number(took)));
        QVERIFY(parts.api->vaultFailure());
        QCOMPARE(errorDescription(*parts.api->vaultFailure()),
            QStringLiteral("Unlock your computer’s keyring to access your Kavori account."));
        QVERIFY(parts.api->isVaultReadPending());
        QVERIFY(!parts.session->user());
        QTRY_VERIFY(m_standIn->calls > 0); // it was the keyring that was asked
    }

    // The bus and the keyring are asked off the start path: with a bus that answers nothing for a
    // while, the parts are made at once, and the saved session comes up once the keyring hands
    // it over.
    void theStartDoesNotWaitForTheBus()
    {
        m_standIn->answers = true;
        m_standIn->secret = savedSession;
        m_bus.freeze();
        qint64 took = 0;
        KavoriAppParts parts = makeParts(&took);
        const bool pending = parts.api->isVaultReadPending();
        m_bus.thaw();
        // The old start waited the whole answerWait here before it gave up on the bus.
        QVERIFY2(took < SecretServiceSessionVault::answerWait.count() / 2, qPrintable(QString::number(took)));
        QVERIFY(pending);
        QVERIFY(!parts.session->user());
        QVERIFY(releaseUntilAnswered(*parts.api, false));
        QVERIFY(!parts.api->vaultFailure());
        QVERIFY(parts.api->cachedUser());
        QCOMPARE(parts.api->cachedUser()->id, QStringLiteral("u1"));
    }

    // A sign-in still in the file stays there when the keyring does not answer in time; it moves
    // at a later start, when the keyring does.
    void theFileKeepsItsSessionWhileTheKeyringIsSilent()
    {
        m_standIn->answers = false;
        const QString path = m_dir.filePath(QStringLiteral("Kavori/session.vault"));
        QVERIFY(FileSessionVault(path).write(savedSession));
        QElapsedTimer timer;
        timer.start();
        const std::shared_ptr<SessionVault> chosen
            = SecretServiceSessionVault::chooseDefault(QStringLiteral("https://localhost:8443"), path);
        const qint64 took = timer.elapsed();
        QVERIFY2(took < SecretServiceSessionVault::answerWait.count() + 1500, qPrintable(QString::number(took)));
        QVERIFY(dynamic_cast<FileSessionVault*>(chosen.get()));
        const CloudResult<std::optional<QByteArray>> kept = chosen->read();
        QVERIFY(kept.ok() && *kept);
        QCOMPARE(**kept, savedSession);
    }

    // A bus that answers nothing: the check for a Secret Service gives up within its wait.
    void aSilentBusHasNoSecretService()
    {
        QVERIFY(SecretServiceSessionVault::isServiceAvailable()); // the stand-in owns the name
        m_bus.freeze();
        QElapsedTimer timer;
        timer.start();
        const bool available = SecretServiceSessionVault::isServiceAvailable();
        const qint64 took = timer.elapsed();
        m_bus.thaw();
        QVERIFY(!available);
        QVERIFY2(took < SecretServiceSessionVault::answerWait.count() + 1000, qPrintable(QString::number(took)));
        QTRY_VERIFY(SecretServiceSessionVault::isServiceAvailable());
    }

    void lateAnswerIsTakenUp_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("the saved session") << false;
        QTest::newRow("a failure") << true;
    }
    void lateAnswerIsTakenUp()
    {
        QFETCH(bool, fails);
        m_standIn->answers = true;
        m_standIn->secret = savedSession;
        qint64 took = 0;
        KavoriAppParts parts = makeParts(&took);
        QVERIFY2(took < SecretServiceSessionVault::answerWait.count() + 1500, qPrintable(QString::number(took)));
        QVERIFY(parts.api->isVaultReadPending());
        QVERIFY(!parts.session->user());
        QTRY_VERIFY(!m_standIn->heldSearches.isEmpty());

        QVERIFY(releaseUntilAnswered(*parts.api, fails));
        if (fails) {
            QCOMPARE(errorDescription(*parts.api->vaultFailure()),
                QStringLiteral("Unlock your computer’s keyring to access your Kavori account."));
            QVERIFY(!parts.session->user());
        } else {
            QVERIFY(!parts.api->vaultFailure());
            QCOMPARE(parts.session->user()->id, QStringLiteral("u1"));
            QCOMPARE(parts.session->user()->name, std::optional<QString>(QStringLiteral("Ada")));
        }
    }

    // Sign-out's removal while the keyring never answers: it returns at once, the app goes on,
    // and the app's end waits for the keyring within its bound only.
    void aSignOutThenQuitWaitsWithinABound()
    {
        m_standIn->answers = false;
        qint64 took = 0;
        auto parts = std::make_unique<KavoriAppParts>(makeParts(&took));
        parts->vaultWritesWait = 300ms;
        const int callsBefore = m_standIn->calls;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(parts->api->clear());
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        bool ticked = false;
        QTimer::singleShot(10, [&] { ticked = true; });
        QTRY_VERIFY(ticked);
        QTRY_VERIFY(m_standIn->calls > callsBefore); // the removal went to the keyring

        timer.restart();
        parts.reset();
        const qint64 ended = timer.elapsed();
        QVERIFY2(ended >= 290 && ended < 300 + 1500, qPrintable(QString::number(ended)));
    }

    // The keyring failed after the wait (its prompt dismissed): the next sign-in attempt asks it
    // again, and a saved session it then hands over signs the user in.
    void aFailedLateReadIsAskedAgainBySigningIn_data()
    {
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("unlocked since") << true;
        QTest::newRow("still locked") << false;
    }
    void aFailedLateReadIsAskedAgainBySigningIn()
    {
        QFETCH(bool, unlocked);
        m_standIn->answers = true;
        m_standIn->secret = savedSession;
        qint64 took = 0;
        KavoriAppParts parts = makeParts(&took);
        // As when the window first shows.
        TaskHandle::start([&](std::stop_token) { return parts.session->boot(); });
        QTRY_VERIFY(!m_standIn->heldSearches.isEmpty());
        QVERIFY(releaseUntilAnswered(*parts.api, true));
        QVERIFY(parts.api->canReadVaultAgain());
        QVERIFY(!parts.session->user());

        bool ended = false;
        TaskHandle::start([&](std::stop_token) -> QCoro::Task<> {
            (void)co_await parts.session->sendCode(QStringLiteral("ada@example.com"));
            ended = true;
        });
        QTRY_VERIFY(parts.api->isVaultReadPending());
        QVERIFY(releaseUntilAnswered(*parts.api, !unlocked));
        QTRY_VERIFY(ended);
        if (unlocked) {
            QTRY_VERIFY(parts.session->user());
            QCOMPARE(parts.session->user()->id, QStringLiteral("u1"));
            QVERIFY(!parts.api->vaultFailure());
        } else {
            QVERIFY(!parts.session->user());
            QCOMPARE(parts.session->authError(),
                std::optional<QString>(
                    QStringLiteral("Unlock your computer’s keyring to access your Kavori account.")));
            QVERIFY(parts.api->canReadVaultAgain());
        }
    }
};

QTEST_MAIN(TestSecretServiceLateAnswer)
#include "TestSecretServiceLateAnswer.moc"
