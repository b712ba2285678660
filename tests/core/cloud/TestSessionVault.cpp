// The saved session on disk and in memory: file permissions, the document's form, how a vault
// failure blocks every request until the session is cleared, and a sign-out that ends the
// session at the service and leaves no copy of it, whatever the disk.
#include "core/cloud/CloudAPI.h"
#include "core/kit/Json.h"
#include "core/platform/DeviceInfo.h"
#include "core/platform/FileSessionVault.h"
#include "service/host/ServiceContext.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/LateSessionVault.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <sys/stat.h>

using namespace kavori;

namespace {

// A vault whose reads and writes fail on demand, like a full or locked disk.
class SwitchableVault final : public SessionVault {
public:
    bool failReads = false;
    bool failWrites = false;
    int writes = 0;
    test::InMemorySessionVault inner;

    CloudResult<std::optional<QByteArray>> read() override
    {
        if (failReads)
            return VaultError { QStringLiteral("read failed") };
        return inner.read();
    }
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override
    {
        ++writes;
        if (failWrites)
            return VaultError { QStringLiteral("write failed") };
        return inner.write(bytes);
    }
};

// The file vault on a disk that may fill up: while full, no file grows, and a save fails as it
// fails there; removing still works.
class FullDiskFileVault final : public SessionVault {
public:
    explicit FullDiskFileVault(const QString& path)
        : inner(path)
    {
    }
    bool full = false;
    FileSessionVault inner;

    CloudResult<std::optional<QByteArray>> read() override { return inner.read(); }
    CloudResult<void> write(const std::optional<QByteArray>& bytes) override
    {
        // Only around the vault's own write: the in-process service keeps its room.
        std::optional<test::FileSizeLimit> limit;
        if (full)
            limit.emplace(0);
        return inner.write(bytes);
    }
};

int sessionsOf(test::ServiceFixture& service, const QString& userID)
{
    QSqlQuery q(service.service->context().db().connection());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM sessions WHERE user_id = ?"));
    q.addBindValue(userID);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

mode_t modeOf(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

} // namespace

class TestSessionVault : public QObject {
    Q_OBJECT

    test::FakeClock m_clock;
    std::unique_ptr<test::ServiceFixture> m_service;
    int m_accounts = 0;

    // The account service, on the real time as a deployed one; started by the first test that
    // needs it.
    test::ServiceFixture& startedService()
    {
        if (!m_service) {
            m_service = std::make_unique<test::ServiceFixture>();
            QString error;
            if (!m_service->startOnSystemClock(&error)) {
                qWarning() << error;
                m_service->stop();
            }
        }
        return *m_service;
    }

    std::unique_ptr<CloudAPI> makeApi(std::shared_ptr<SessionVault> vault)
    {
        return std::make_unique<CloudAPI>(QUrl(QStringLiteral("https://kavori.example")), nullptr, std::move(vault),
            CloudEnvironment { &m_clock, nullptr, QList<QSslCertificate> {}, QStringLiteral("1.0") });
    }

private Q_SLOTS:
    void initTestCase() { test::useIsolatedStandardPaths(); }

    void fileVaultPermissions()
    {
        test::TempDir dir;
        const mode_t oldMask = ::umask(0); // the vault must not rely on the umask
        const QString path = dir.filePath(QStringLiteral("a/b/Kavori/session.vault"));
        FileSessionVault vault(path);
        QVERIFY(vault.write(QByteArray("{}")));
        ::umask(oldMask);
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("a/b/Kavori"))), mode_t(0700));
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("a"))), mode_t(0700));
        QCOMPARE(**vault.read(), QByteArray("{}"));
    }

    void existingFolderKeepsItsPermissions()
    {
        test::TempDir dir;
        const QString path = dir.write(QStringLiteral("shared/session.vault"), "old");
        const QString folder = dir.filePath(QStringLiteral("shared"));
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        FileSessionVault vault(path);
        QVERIFY(vault.write(QByteArray("new")));
        QCOMPARE(modeOf(folder), mode_t(0750));
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(**vault.read(), QByteArray("new"));
    }

    void fileVaultMissingAndDelete()
    {
        test::TempDir dir;
        FileSessionVault vault(dir.filePath(QStringLiteral("Kavori/session.vault")));
        QVERIFY(!vault.read()->has_value());
        QVERIFY(vault.write(std::nullopt)); // deleting nothing is fine
        QVERIFY(vault.write(QByteArray("x")));
        QVERIFY(vault.write(std::nullopt));
        QVERIFY(!QFile::exists(vault.path()));
    }

    void fileVaultWriteFailsWhereNoFolderCanBeMade()
    {
        test::TempDir dir;
        dir.write(QStringLiteral("blocker"), "a file where the folder should be");
        FileSessionVault vault(dir.filePath(QStringLiteral("blocker/Kavori/session.vault")));
        const CloudResult<void> written = vault.write(QByteArray("x"));
        QVERIFY(!written);
        QVERIFY(std::holds_alternative<VaultError>(written.error()));
        // It names the folder it could not make.
        QVERIFY(errorDescription(written.error())
                    .contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("blocker/Kavori")))));
    }

    // A disk that fills up mid-write is reported, and the saved session stays whole.
    void fullDiskKeepsTheSavedSession_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("nothing fits") << qint64(0);
        QTest::newRow("part fits") << qint64(500);
    }

    void fullDiskKeepsTheSavedSession()
    {
        QFETCH(qint64, limit);
        test::TempDir dir;
        FileSessionVault vault(dir.filePath(QStringLiteral("Kavori/session.vault")));
        QVERIFY(vault.write(QByteArray("{\"old\":true}")));
        CloudResult<void> written;
        {
            test::FileSizeLimit full(limit);
            QVERIFY(full.isActive());
            written = vault.write(QByteArray(4000, 'x'));
        }
        QVERIFY(!written);
        QVERIFY(std::holds_alternative<VaultError>(written.error()));
        QCOMPARE(**vault.read(), QByteArray("{\"old\":true}"));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Kavori"))).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("session.vault") });
    }

    void defaultLocation() { QVERIFY(FileSessionVault().path().endsWith(QStringLiteral("/Kavori/session.vault"))); }

    void documentForm()
    {
        auto vault = std::make_shared<test::InMemorySessionVault>();
        auto api = makeApi(vault);
        QVERIFY(api->remember(
            CloudUser { QStringLiteral("u1"), std::nullopt, QStringLiteral("a@b.c"), std::nullopt, std::nullopt }));
        const QJsonObject doc = QJsonDocument::fromJson(**vault->read()).object();
        QCOMPARE(doc.value(QStringLiteral("user")).toObject(), (QJsonObject { { "id", "u1" }, { "email", "a@b.c" } }));
        QCOMPARE(doc.value(QStringLiteral("cookies")).toArray().size(), 0);

        QVERIFY(api->clear());
        QVERIFY(!vault->read()->has_value());
        QVERIFY(vault->write(
            QByteArray(R"({"user":null,"cookies":[{"name":"sid","value":"v","path":"/","expires":1e12}],"extra":1})")));
        auto reloaded = makeApi(vault);
        QVERIFY(!reloaded->vaultFailure());
        QVERIFY(!reloaded->cachedUser());
        QCOMPARE(reloaded->savedSession().cookies.size(), size_t(1));

        // A session without a user has no "user" key at all.
        QCOMPARE(*json::encode(SavedSession {}), QByteArray(R"({"cookies":[]})"));
    }

    void unreadableDocumentBlocksUntilCleared_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("no cookies key") << QByteArray(R"({"user":{"id":"u"}})");
        QTest::newRow("cookie without expires") << QByteArray(R"({"cookies":[{"name":"a","value":"b","path":"/"}]})");
        QTest::newRow("user without id") << QByteArray(R"({"user":{"name":"x"},"cookies":[]})");
        QTest::newRow("not JSON") << QByteArray("\x00\x01garbage", 9);
    }
    void unreadableDocumentBlocksUntilCleared()
    {
        QFETCH(QByteArray, document);
        auto vault = std::make_shared<test::InMemorySessionVault>();
        QVERIFY(vault->write(document));
        auto api = makeApi(vault);
        QVERIFY(api->vaultFailure());
        QVERIFY(!api->cachedUser());
        const CloudResult<CloudAPI::Request> blocked
            = api->authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json");
        QVERIFY(!blocked);
        QCOMPARE(blocked.error(), *api->vaultFailure());
        QCOMPARE(**vault->read(), document); // not deleted until the session is cleared

        QVERIFY(api->clear());
        QVERIFY(!api->vaultFailure());
        QVERIFY(!vault->read()->has_value());
        QVERIFY(api->authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json"));
    }

    void failedReadBlocks()
    {
        auto vault = std::make_shared<SwitchableVault>();
        vault->failReads = true;
        auto api = makeApi(vault);
        QCOMPARE(*api->vaultFailure(), CloudError(VaultError { QStringLiteral("read failed") }));
        QVERIFY(!api->authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json"));
    }

    // A keyring that answers only after the client was made (the user typed the keyring's
    // password late): until then the client holds the vault's message, then it stands as if the
    // answer had come at once.
    void lateReadIsTakenUp_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QByteArray>("document"); // with answers: empty for nothing saved
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("failure");
        QTest::newRow("saved session") << true << QByteArray(R"({"user":{"id":"u1","name":"Ada"},"cookies":[]})")
                                       << "u1" << QString();
        QTest::newRow("nothing saved") << true << QByteArray() << QString() << QString();
        QTest::newRow("undecodable") << true << QByteArray("garbage") << QString()
                                     << "The saved sign-in couldn’t be read: ";
        QTest::newRow("keyring fails") << false << QByteArray() << QString() << "Unlock the keyring for good.";
    }
    void lateReadIsTakenUp()
    {
        QFETCH(bool, answers);
        QFETCH(QByteArray, document);
        QFETCH(QString, user);
        QFETCH(QString, failure);
        auto vault = std::make_shared<test::LateSessionVault>();
        auto api = makeApi(vault);
        QVERIFY(api->isVaultReadPending());
        QVERIFY(!api->cachedUser());
        const CloudResult<CloudAPI::Request> blocked
            = api->authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json");
        QVERIFY(!blocked);
        QCOMPARE(cloudFailure(blocked.error())->message, test::LateSessionVault::waitingMessage());

        QSignalSpy finished(api.get(), &CloudAPI::vaultReadFinished);
        if (answers)
            QVERIFY(vault->answer(document.isEmpty() ? std::optional<QByteArray>() : std::optional(document)));
        else
            QVERIFY(vault->answer(CloudFailure { 0, failure }));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!api->isVaultReadPending());
        QCOMPARE(api->cachedUser() ? api->cachedUser()->id : QString(), user);
        const std::optional<CloudError>& held = api->vaultFailure();
        QCOMPARE(held.has_value(), !failure.isEmpty());
        if (held)
            QVERIFY(errorDescription(*held).startsWith(failure));
        QCOMPARE(bool(api->authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json")), !held);
        QCOMPARE(vault->writes, 0);
    }

    // What the client writes while the read is under way is newer than anything that read
    // could find: a sign-out and the sign-in after it stay, whatever the late answer says.
    void writeWhileReadIsUnderWayWins()
    {
        auto vault = std::make_shared<test::LateSessionVault>();
        auto api = makeApi(vault);
        QVERIFY(api->clear());
        QVERIFY(!api->isVaultReadPending());
        const CloudUser signedIn { QStringLiteral("u2"), QStringLiteral("Grace") };
        QVERIFY(api->remember(signedIn));
        const std::optional<QByteArray> written = vault->stored;

        QSignalSpy finished(api.get(), &CloudAPI::vaultReadFinished);
        QVERIFY(vault->answer(std::optional(QByteArray(R"({"user":{"id":"u1"},"cookies":[]})"))));
        QVERIFY(vault->answer(CloudFailure { 0, QStringLiteral("late failure") }));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(api->cachedUser(), std::optional<CloudUser>(signedIn));
        QVERIFY(!api->vaultFailure());
        QCOMPARE(vault->stored, written);
        QCOMPARE(vault->writes, 2);
    }

    // A keyring that failed to read (locked, its prompt dismissed) may be asked again; what
    // failed otherwise may not: a document that does not decode, a failed write, a vault that
    // cannot ask again.
    void aFailedReadMayBeReadAgain_data()
    {
        QTest::addColumn<QByteArray>("again"); // the second answer; empty: it fails again
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("stillAgain");
        QTest::newRow("unlocked since") << QByteArray(R"({"user":{"id":"u1"},"cookies":[]})") << "u1" << false;
        QTest::newRow("still locked") << QByteArray() << QString() << true;
        QTest::newRow("undecodable") << QByteArray("garbage") << QString() << false;
    }
    void aFailedReadMayBeReadAgain()
    {
        QFETCH(QByteArray, again);
        QFETCH(QString, user);
        QFETCH(bool, stillAgain);
        auto vault = std::make_shared<test::LateSessionVault>();
        vault->readFailsAtOnce = true;
        vault->readsAgain = true;
        auto api = makeApi(vault);
        QVERIFY(api->vaultFailure());
        QVERIFY(!api->isVaultReadPending());
        QVERIFY(api->canReadVaultAgain());

        QSignalSpy finished(api.get(), &CloudAPI::vaultReadFinished);
        QVERIFY(api->readVaultAgain());
        QVERIFY(api->isVaultReadPending());
        QVERIFY(!api->canReadVaultAgain()); // one read at a time
        QCOMPARE(vault->readsAsked, 2);
        if (again.isEmpty())
            QVERIFY(vault->answer(CloudFailure { 0, test::LateSessionVault::waitingMessage() }));
        else
            QVERIFY(vault->answer(std::optional(again)));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(api->cachedUser() ? api->cachedUser()->id : QString(), user);
        QCOMPARE(api->canReadVaultAgain(), stillAgain);
        QCOMPARE(api->readVaultAgain(), stillAgain);
        QCOMPARE(vault->writes, 0);
    }

    void whatCannotBeReadAgain()
    {
        auto failing = std::make_shared<SwitchableVault>();
        failing->failReads = true;
        auto plain = makeApi(failing);
        QVERIFY(plain->vaultFailure());
        QVERIFY(!plain->canReadVaultAgain());
        QVERIFY(!plain->readVaultAgain());

        // Written since, or failed to: the memory is newer than what is stored.
        auto vault = std::make_shared<test::LateSessionVault>();
        vault->readFailsAtOnce = true;
        vault->readsAgain = true;
        auto api = makeApi(vault);
        QVERIFY(api->canReadVaultAgain());
        QVERIFY(api->remember(CloudUser { QStringLiteral("u2") }));
        QVERIFY(!api->canReadVaultAgain());
        QVERIFY(vault->failLastWrite(CloudFailure { 0, QStringLiteral("Couldn’t save your sign-in securely.") }));
        QVERIFY(!api->canReadVaultAgain());
        QVERIFY(!api->readVaultAgain());
        QCOMPARE(vault->readsAsked, 1);
    }

    // A keyring accepts a write at once and may fail it later (its unlock prompt dismissed): a
    // save failing then blocks every request, as a save failing at once does, the memory staying
    // ahead of the keyring; a removal failing then blocks nothing, as a removal failing at once
    // never did (the sign-out goes on).
    void lateWriteFailure_data()
    {
        QTest::addColumn<bool>("removal");
        QTest::newRow("a save") << false;
        QTest::newRow("a removal") << true;
    }
    void lateWriteFailure()
    {
        QFETCH(bool, removal);
        auto vault = std::make_shared<test::LateSessionVault>();
        auto api = makeApi(vault);
        QVERIFY(vault->answer(std::optional<QByteArray>()));
        const CloudUser user { QStringLiteral("u1"), QStringLiteral("Ada") };
        QVERIFY(api->remember(user));
        if (removal)
            QVERIFY(api->clear());
        const QString message = removal ? QStringLiteral("Couldn’t remove the saved sign-in.")
                                        : QStringLiteral("Couldn’t save your sign-in securely.");
        if (removal)
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(QStringLiteral("The saved sign-in couldn't be removed: ") + message));
        QVERIFY(vault->failLastWrite(CloudFailure { 0, message }));
        QCOMPARE(api->cachedUser(), removal ? std::optional<CloudUser>() : std::optional<CloudUser>(user));
        QCOMPARE(api->vaultFailure().has_value(), !removal);
        const CloudResult<CloudAPI::Request> next
            = api->authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json");
        QCOMPARE(next.ok(), removal);
        if (!removal) {
            QCOMPARE(cloudFailure(next.error())->message, message);
            QVERIFY(api->clear());
            QVERIFY(!api->vaultFailure());
        }
    }

    // Sign-out tells the service first, then keeps this device's token in a document of its own in
    // place of the session. Where that document cannot be stored (the file vault on a full disk, a
    // keyring whose disk is full refusing it at once, later, or only as the app ends), the session
    // is removed all the same and the token goes with it: the next start is signed out. A full
    // disk keeps neither the service from ending the session (its sessions table holds none of
    // the account's) nor any copy of it on disk. With room, the token stays.
    void signOutOnAFullDiskLeavesNoSession_data()
    {
        QTest::addColumn<QString>("vaultKind");
        QTest::addColumn<bool>("tokenKept");
        QTest::newRow("file vault, disk full") << "file full" << false;
        QTest::newRow("file vault, disk full since a save failed") << "file full before" << false;
        QTest::newRow("file vault, room on the disk") << "file" << true;
        QTest::newRow("keyring, refused later") << "keyring late" << false;
        QTest::newRow("keyring, refused as the app ends") << "keyring at end" << false;
        QTest::newRow("keyring, room") << "keyring" << true;
    }
    void signOutOnAFullDiskLeavesNoSession()
    {
        QFETCH(QString, vaultKind);
        QFETCH(bool, tokenKept);
        test::ServiceFixture& service = startedService();
        QVERIFY(service.service);
        const QString email = QStringLiteral("signout-%1@example.com").arg(++m_accounts);
        QVERIFY(service.addAccount(email));
        const QString userID = service.service->userId(email).value_or(QString());

        test::TempDir dir;
        const QString path = dir.filePath(QStringLiteral("Kavori/session.vault"));
        const bool keyring = vaultKind.startsWith(u"keyring");
        std::shared_ptr<test::LateSessionVault> late;
        std::shared_ptr<FullDiskFileVault> file;
        std::shared_ptr<SessionVault> vault;
        if (keyring) {
            late = std::make_shared<test::LateSessionVault>();
            vault = late;
        } else {
            file = std::make_shared<FullDiskFileVault>(path);
            vault = file;
        }
        auto api = test::ServiceAccounts::client(*service.service, test::AppClient { .vault = vault });
        QVERIFY(api);
        if (late)
            QVERIFY(late->answer(std::optional<QByteArray>()));
        QVERIFY(test::run(api->signInWithPassword(email, test::ServiceFixture::password, QString())));
        QVERIFY(api->cachedUser());
        QVERIFY(api->deviceToken());
        const std::optional<QString> deviceToken = api->deviceToken();
        QCOMPARE(sessionsOf(service, userID), 1);

        const bool full = !tokenKept;
        if (full)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^The device token couldn't be kept: ")));
        if (file)
            file->full = full;
        if (late)
            late->refusesDocuments = full;
        if (vaultKind == u"file full before") {
            // A save on the full disk failed earlier: every other request waits for the sign-out.
            QVERIFY(!api->remember(*api->cachedUser()));
            QVERIFY(api->vaultFailure());
        }
        QVERIFY(test::run(api->signOut()));
        if (vaultKind == u"keyring late")
            QVERIFY(late->failLastWrite(CloudFailure { 0, QStringLiteral("Couldn’t save your sign-in securely.") }));
        QVERIFY(api->finishVaultWrites(std::chrono::seconds(1)));
        if (file)
            file->full = false;
        QVERIFY(!api->cachedUser());
        QVERIFY(!api->vaultFailure());
        QCOMPARE(api->deviceToken(), tokenKept ? deviceToken : std::nullopt);
        QCOMPARE(sessionsOf(service, userID), 0);

        // What the next start finds there: on disk, at most the document keeping the token.
        if (!keyring) {
            const QStringList left = QDir(dir.filePath(QStringLiteral("Kavori"))).entryList(QDir::Files | QDir::Hidden);
            QCOMPARE(left, tokenKept ? QStringList { QStringLiteral("session.vault") } : QStringList {});
        }
        const CloudResult<std::optional<QByteArray>> stored
            = keyring ? CloudResult<std::optional<QByteArray>>(late->stored) : FileSessionVault(path).read();
        QVERIFY(stored.ok());
        QCOMPARE(stored->has_value(), tokenKept);
        auto copy = std::make_shared<test::InMemorySessionVault>();
        QVERIFY(copy->write(*stored));
        auto next = makeApi(keyring ? std::shared_ptr<SessionVault>(copy) : std::make_shared<FileSessionVault>(path));
        QVERIFY(!next->vaultFailure());
        QVERIFY(!next->cachedUser());
        QCOMPARE(next->deviceToken(), api->deviceToken());
    }

    // A save of the session killed part-way leaves its temporary beside the vault, 0600 and
    // holding the session's cookies: the vault removes it at the next start, and at a sign-out,
    // keeping the saved session and anything else in the folder.
    void leftoversOfAKilledSaveGo_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("savedBefore"); // a session was saved in full before the kill
        QTest::newRow("at the next start") << "start" << true;
        QTest::newRow("at the next start, nothing saved") << "start" << false;
        QTest::newRow("at sign-out") << "sign-out" << true;
    }
    void leftoversOfAKilledSaveGo()
    {
        QFETCH(QString, when);
        QFETCH(bool, savedBefore);
        test::TempDir dir;
        const QString path = dir.filePath(QStringLiteral("Kavori/session.vault"));
        const QByteArray saved = R"({"cookies":[],"user":{"id":"u1","name":"Ada"}})";
        if (savedBefore)
            QVERIFY(FileSessionVault(path).write(saved));
        const QString other = dir.write(QStringLiteral("Kavori/workspace.json"), "{}");
        const auto killedSave = [&] {
            const QString leftover = dir.write(QStringLiteral("Kavori/session.vault.saving-k1ll3d"), saved);
            QVERIFY(QFile::setPermissions(leftover, QFile::ReadOwner | QFile::WriteOwner));
        };
        QStringList expected { QStringLiteral("workspace.json") };
        if (when == u"start") {
            killedSave();
            auto vault = std::make_shared<FileSessionVault>(path);
            auto api = makeApi(vault);
            QCOMPARE(api->cachedUser().has_value(), savedBefore);
            if (savedBefore)
                expected << QStringLiteral("session.vault");
        } else {
            auto vault = std::make_shared<FileSessionVault>(path);
            auto api = makeApi(vault);
            QVERIFY(api->cachedUser());
            killedSave();
            QVERIFY(api->clear());
            QVERIFY(!api->cachedUser());
        }
        expected.sort();
        QCOMPARE(
            QDir(dir.filePath(QStringLiteral("Kavori"))).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        QCOMPARE(test::TempDir::read(other), QByteArray("{}"));
    }

    // The vault may outlive the client: an answer after the client is gone reaches no one.
    void lateAnswerAfterTheClientIsGone()
    {
        auto vault = std::make_shared<test::LateSessionVault>();
        makeApi(vault).reset();
        QVERIFY(!vault->answer(std::optional(QByteArray(R"({"cookies":[]})"))));
    }

    void rememberFailureRestoresTheSessionAndBlocks()
    {
        auto vault = std::make_shared<SwitchableVault>();
        auto api = makeApi(vault);
        const CloudUser first { QStringLiteral("u1"), QStringLiteral("Ada") };
        QVERIFY(api->remember(first));
        vault->failWrites = true;
        const CloudResult<void> failed = api->remember(CloudUser { QStringLiteral("u2") });
        QVERIFY(!failed);
        QCOMPARE(api->cachedUser(), std::optional<CloudUser>(first));
        QVERIFY(api->vaultFailure());
        QVERIFY(!api->authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json"));
        // A later successful write does not lift the block; only clearing does.
        vault->failWrites = false;
        QVERIFY(api->remember(first));
        QVERIFY(api->vaultFailure());
        QVERIFY(api->clear());
        QVERIFY(!api->vaultFailure());
    }

    void clearFailureKeepsEverything()
    {
        auto vault = std::make_shared<SwitchableVault>();
        auto api = makeApi(vault);
        QVERIFY(api->remember(CloudUser { QStringLiteral("u1") }));
        vault->failWrites = true;
        QVERIFY(!api->remember(CloudUser { QStringLiteral("u2") })); // now blocked
        QVERIFY(!api->clear());
        QCOMPARE(api->cachedUser()->id, QStringLiteral("u1"));
        QVERIFY(api->vaultFailure());
    }

    void failedSaveAfterDroppingExpiredCookiesBlocksTheNextRequest()
    {
        auto vault = std::make_shared<SwitchableVault>();
        SavedSession session;
        session.user = CloudUser { QStringLiteral("u1") };
        session.cookies = { StoredCookie { "sid", "1", "/", m_clock.now().addingSeconds(10) } };
        QVERIFY(vault->inner.write(*json::encode(session)));
        auto api = makeApi(vault);
        m_clock.advance(std::chrono::seconds(10));
        vault->failWrites = true;
        const CloudResult<CloudAPI::Request> first
            = api->authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json");
        QVERIFY(first);
        QVERIFY(!first->request.hasRawHeader("Cookie"));
        QVERIFY(!api->authorizedRequest(QStringLiteral("/api/tasks"), "GET", "application/json"));
    }
};

QTEST_GUILESS_MAIN(TestSessionVault)
#include "TestSessionVault.moc"
