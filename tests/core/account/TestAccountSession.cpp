// The account session against a scripted service: its state, boot, sign-in and sign-out, the
// profile and account lists, and the workspace callbacks.
#include "SessionHarness.h"
#include "core/kit/Json.h"
#include "core/workspace/SampleWorkspace.h"
#include "tests/support/LateSessionVault.h"

#include <QFile>
#include <QSignalSpy>

using namespace kavori;
using namespace kavori::test;
using Fault = FaultyNetwork::Fault;
using namespace std::chrono_literals;

// Drives an AccountSession through SessionHarness, where the service is scripted, the clock is
// fake and the network can be told to fail, and checks what the session keeps, sends and reports.
// Apart from the plain SyncState comparison, a test builds its own harness, scripts the replies it
// needs and calls start(), which seeds the workspace file, then builds the client and lastly the
// session. Coroutines are run to their end with run(), or left going with detach() when a test
// must act while one waits for a held reply. The results are read from the session, from the
// workspace or a second Workspace on the same file, and from the requests the server recorded.
// Detached work captures the harness by reference, so a test waits for it before the harness goes.
class TestAccountSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the standard paths are switched
    // before a harness builds a client or a workspace.
    void initTestCase() { useIsolatedStandardPaths(); }

    // Equality takes in the payload as well as the kind of state: synced compares its instant and
    // offline its message. Later tests depend on this when they compare with a whole state, such
    // as synced(h.clock.now()) or offline with its exact text.
    void syncStateEquality()
    {
        const Instant t { 100.0 };
        QCOMPARE(SyncState::synced(t), SyncState::synced(t));
        // Half a second apart is already a different state, so instants are compared without
        // rounding to whole seconds.
        QVERIFY(SyncState::synced(t) != SyncState::synced(Instant { 100.5 }));
        QCOMPARE(SyncState::offline(QStringLiteral("a")), SyncState::offline(QStringLiteral("a")));
        QVERIFY(SyncState::offline(QStringLiteral("a")) != SyncState::offline(QStringLiteral("b")));
        QVERIFY(SyncState::signedOut() != SyncState::syncing());
        QCOMPARE(SyncState(), SyncState::signedOut());
    }

    // start(true) stores the test user through the client before the session is built, so the
    // constructor finds it there. The session then counts as synced at the clock's present time
    // although nothing has been exchanged; asking the service is left to boot().
    void constructionAdoptsTheSavedUser()
    {
        SessionHarness h;
        QVERIFY(h.start(true));
        QCOMPARE(h.session->user(), std::optional<CloudUser>(testUser()));
        QCOMPARE(h.session->syncState(), SyncState::synced(h.clock.now()));
        QCOMPARE(h.session->planLabel(), QStringLiteral("Free"));
        // Construction alone sends nothing. Tests that look at the first recorded request, or
        // expect none before boot(), build on this.
        QVERIFY(h.server.seen.isEmpty());

        SessionHarness fresh;
        QVERIFY(fresh.start(false));
        QVERIFY(!fresh.session->user());
        QCOMPARE(fresh.session->syncState(), SyncState::signedOut());
    }

    // Setting "x" signals, setting "x" again does not, and clearing it signals once more: three
    // calls, two signals.
    void authErrorNotifiesOnlyOnChange()
    {
        SessionHarness h;
        QVERIFY(h.start(false));
        QSignalSpy spy(h.session.get(), &AccountSession::authErrorChanged);
        h.session->setAuthError(QStringLiteral("x"));
        h.session->setAuthError(QStringLiteral("x"));
        h.session->setAuthError(std::nullopt);
        QCOMPARE(spy.count(), 2);
    }

    // --- boot ------------------------------------------------------------------------------

    void boot_data()
    {
        // savedUser, sessionStatus, sessionBody and accountsWorkspace describe the start; state,
        // cleared and loops describe what boot() must leave behind. The two rows for status 401
        // show how they combine: the same reply signs out in both, but the task is cleared only
        // where the workspace is marked as the account's.
        QTest::addColumn<bool>("savedUser");
        QTest::addColumn<int>("sessionStatus"); // 0: the connection fails
        QTest::addColumn<QByteArray>("sessionBody");
        QTest::addColumn<QString>("state"); // synced, offline, signedOut
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("loops");
        QTest::addColumn<bool>("accountsWorkspace"); // marked as the account's: what it holds reached it

        const QByteArray user = R"({"user":{"id":"u1","name":"Ada","email":"ada@example.com"}})";
        const QByteArray refused = R"({"error":"Sign in again."})";
        QTest::newRow("confirmed") << true << 200 << user << "synced" << false << true << false;
        QTest::newRow("no saved session, reachable")
            << false << 200 << QByteArray("{}") << "signedOut" << true << false << true;
        QTest::newRow("401") << true << 401 << refused << "signedOut" << true << false << true;
        // Without a connection the saved user stays signed in and the loops run, whereas a 401 for
        // the same user ends the session. Failing to reach the service is thus not taken as a
        // refusal.
        QTest::newRow("offline with saved user") << true << 0 << QByteArray() << "offline" << false << true << false;
        QTest::newRow("offline without saved user")
            << false << 0 << QByteArray() << "signedOut" << false << false << false;
        // What no account received is kept for the next sign-in, which sends it.
        QTest::newRow("no saved session, reachable, a workspace no account received")
            << false << 200 << QByteArray("{}") << "signedOut" << false << false << false;
        QTest::newRow("401, a workspace no account received")
            << true << 401 << refused << "signedOut" << false << false << false;
    }

    // Runs one row: seeds a task and a habit, sets how the service answers the session check,
    // boots, then compares the session, the workspace in memory, the file and the requests.
    void boot()
    {
        QFETCH(bool, savedUser);
        QFETCH(int, sessionStatus);
        QFETCH(QByteArray, sessionBody);
        QFETCH(QString, state);
        QFETCH(bool, cleared);
        QFETCH(bool, loops);
        QFETCH(bool, accountsWorkspace);

        WorkspaceSnapshot initial;
        FocusTask task;
        task.id = QUuid::createUuid();
        task.title = QStringLiteral("Local");
        initial.tasks = { task };
        initial.habits = { Habit { QUuid::createUuid(), QStringLiteral("Read"), {}, 1 } };
        // A remote id on the task together with an account id on the snapshot marks the content as
        // having reached an account. Rows without them keep the task even when boot ends signed
        // out, so both have to be set for a row that expects clearing.
        if (accountsWorkspace) {
            initial.tasks.front().remoteID = QStringLiteral("65a1b2c3d4e5f60000000001");
            initial.accountID = QStringLiteral("u1");
        }
        SessionHarness h;
        h.serveEmptyAccount();
        // A non-zero status takes the place of the valid session that serveEmptyAccount()
        // scripted. Status 0 instead makes the network refuse requests on every path, so the
        // scripted replies are not reached.
        if (sessionStatus)
            h.server.onJson(QStringLiteral("/api/auth/session"), sessionStatus, sessionBody);
        else
            h.network.policy = [](const QByteArray&, const QString&) { return Fault::refused; };
        QVERIFY(h.start(savedUser, initial));

        run(h.session->boot());

        if (state == QLatin1String("synced"))
            QVERIFY(h.session->syncState().isSynced());
        else if (state == QLatin1String("offline"))
            QCOMPARE(h.session->syncState(), SyncState::offline(QStringLiteral("Offline — using saved copy")));
        else
            QCOMPARE(h.session->syncState(), SyncState::signedOut());
        // Offline counts as signed in here: the user is present in the synced and offline rows and
        // absent in the signed-out ones.
        QCOMPARE(h.session->user().has_value(), state != QLatin1String("signedOut"));
        QCOMPARE(h.ws->data().tasks.empty(), cleared);
        QCOMPARE(h.ws->data().habits.size(), size_t(1)); // kept by every outcome
        if (state == QLatin1String("signedOut")) {
            // Nothing unsent was kept for an account: no line says so.
            QCOMPARE(h.session->authError(), std::optional<QString>());
            h.ws->waitForSaves();
            // A second Workspace on the same file shows that the clearing, or the keeping, reached
            // the disk and would hold after a restart. With cleared set it finds no task,
            // otherwise the one that was seeded.
            Workspace reread(h.workspacePath(), h.clock);
            QCOMPARE(reread.data().tasks.size(), size_t(cleared ? 0 : 1));
        }
        QCOMPARE(h.session->syncLoopTask().isRunning(), loops);
        // This reads as "if loops are expected, the stream runs". In rows where loops is false the
        // right-hand side makes it true whatever the stream does, so the line checks nothing
        // there.
        QCOMPARE(h.session->runtimeStreamTask().isRunning() || !loops, true);
        if (state == QLatin1String("synced")) {
            // Device report, profile, plan, one pass, in that order.
            const QStringList t = h.targets();
            // indexOf() compares whole strings, so "GET /api/account" does not match a request for
            // the devices below it. It gives -1 for a request that was not sent.
            const qsizetype device = t.indexOf(QStringLiteral("POST /api/account/devices"));
            const qsizetype profile = t.indexOf(QStringLiteral("GET /api/account"));
            const qsizetype version = t.indexOf(QStringLiteral("GET /api/tasks/version"));
            // device > 0 rules out both a report that was not sent (-1) and one sent as the very
            // first request (0), since the session check has to come before it. The other two
            // comparisons then also prove that the profile and version requests exist, because
            // each index must exceed one that is above 0.
            QVERIFY(device > 0 && profile > device && version > profile);
            const QJsonObject report
                = QJsonDocument::fromJson(h.server.seenFor(QStringLiteral("/api/account/devices")).first().body)
                      .object();
            QCOMPARE(report.value(QStringLiteral("appVersion")).toString(), QStringLiteral("1.0.0"));
            QVERIFY(!report.value(QStringLiteral("label")).toString().isEmpty());
        }
    }

    void bootWithUnreadableSavedSessionClearsIt()
    {
        // A saved session that cannot be decoded blocks every request until it is deleted.
        SessionHarness h;
        h.serveEmptyAccount();
        // The bad bytes have to be in the vault before start(), which creates the client that
        // reads them. start(false) skips remember(), so no proper session is stored in their
        // place.
        QVERIFY(h.vault->write(QByteArray("not a session")));
        QVERIFY(h.start(false));
        QVERIFY(h.api->vaultFailure());

        run(h.session->boot());
        QCOMPARE(h.session->syncState(), SyncState::signedOut());
        // Boot ends signed out with the failure gone. The sendCode() below depends on this, since
        // a remaining vault failure would stop it before the network.
        QVERIFY(!h.api->vaultFailure());

        // Sign-in reaches the service again.
        h.server.onJson(QStringLiteral("/api/auth/send-login-otp"), 200, "{}");
        QVERIFY(run(h.session->sendCode(QStringLiteral("ada@example.com"))));
    }

    // The keyring still waits for its unlock prompt when the app starts. Boot neither signs out
    // nor clears anything meanwhile; the session the keyring hands over later comes up as it
    // would have at start: signed in, confirmed with the service, synced, loops running.
    void bootWaitsForALateKeyring()
    {
        // The vault is set as clientVault before start(), because makeApi() picks the vault while
        // it creates the client. It holds its answer back until answer() is called, so boot() runs
        // here with the read still pending.
        auto late = std::make_shared<LateSessionVault>();
        SessionHarness h;
        h.serveEmptyAccount();
        h.clientVault = late;
        WorkspaceSnapshot initial;
        initial.accountID = QStringLiteral("u1");
        initial.habits = { Habit { QUuid::createUuid(), QStringLiteral("Read"), {}, 1 } };
        QVERIFY(h.start(false, initial));
        QVERIFY(!h.session->user());

        run(h.session->boot());
        QCOMPARE(h.session->syncState(), SyncState::signedOut());
        // Signed out is just what the session shows for now. No request, no write to the vault and
        // an unchanged account id prove that boot() did not run a real sign-out, which would have
        // cost the user the session the keyring is about to deliver.
        QVERIFY(h.server.seen.isEmpty());
        QCOMPARE(late->writes, 0);
        QCOMPARE(h.ws->data().accountID, std::optional<QString>(QStringLiteral("u1")));
        QCOMPARE(h.ws->data().habits.size(), size_t(1));

        SavedSession saved;
        saved.user = testUser();
        QVERIFY(late->answer(json::encode(saved)));
        // The user is there as soon as answer() returns, while the confirmation and the first pass
        // still need the event loop. The running sync loop marks their end, which is why the
        // checks after the wait can read the state and the requests directly.
        QCOMPARE(h.session->user(), std::optional<CloudUser>(testUser()));
        QVERIFY(h.waitFor([&] { return h.session->syncLoopTask().isRunning(); }));
        QVERIFY(h.session->syncState().isSynced());
        const QStringList t = h.targets();
        QVERIFY(t.contains(QStringLiteral("GET /api/auth/session")));
        QVERIFY(t.contains(QStringLiteral("GET /api/tasks/version")));
        QCOMPARE(h.ws->data().habits.size(), size_t(1)); // the same account: its data stays
    }

    // Answered before boot runs: the user is adopted at once and boot confirms it as usual.
    void lateKeyringBeforeBoot()
    {
        // Differs from the test above in order alone: the answer comes before boot(), so adopting
        // the user sends nothing and boot() does the confirming. When boot() has already run, the
        // answer itself has to set that off.
        auto late = std::make_shared<LateSessionVault>();
        SessionHarness h;
        h.serveEmptyAccount();
        h.clientVault = late;
        QVERIFY(h.start(false));
        SavedSession saved;
        saved.user = testUser();
        QVERIFY(late->answer(json::encode(saved)));
        QCOMPARE(h.session->user(), std::optional<CloudUser>(testUser()));
        QVERIFY(h.server.seen.isEmpty()); // boot has not run yet
        run(h.session->boot());
        QVERIFY(h.session->syncState().isSynced());
        QVERIFY(h.session->syncLoopTask().isRunning());
    }

    // The keyring fails after all: its message stays on every sign-in attempt and nothing of the
    // keyring or the workspace is deleted.
    void lateKeyringFailureKeepsItsMessage()
    {
        // The failure arrives after boot() has returned. It must not be treated as "no saved
        // session": the account id stays in the workspace and the vault sees no write.
        auto late = std::make_shared<LateSessionVault>();
        SessionHarness h;
        h.serveEmptyAccount();
        h.clientVault = late;
        WorkspaceSnapshot initial;
        initial.accountID = QStringLiteral("u1");
        QVERIFY(h.start(false, initial));
        run(h.session->boot());

        const QString message = QStringLiteral("Unlock your computer’s keyring to access your Kavori account.");
        QVERIFY(late->answer(CloudFailure { 0, message }));
        QVERIFY(!h.session->user());
        QCOMPARE(h.session->syncState(), SyncState::signedOut());
        // The attempt stops at the vault failure, before a request is made, and reports the
        // keyring's own message in place of one about the code.
        QVERIFY(!run(h.session->sendCode(QStringLiteral("ada@example.com"))));
        QCOMPARE(h.session->authError(), std::optional<QString>(message));
        QVERIFY(h.server.seen.isEmpty());
        QCOMPARE(late->writes, 0);
        QCOMPARE(h.ws->data().accountID, std::optional<QString>(QStringLiteral("u1")));
    }

    // A keyring that fails at once, as a locked one with no one to show its prompt does: boot
    // keeps the session it could not read rather than signing out, which would delete it.
    void bootKeepsWhatTheKeyringCouldNotRead()
    {
        // readFailsAtOnce lets the read fail while the client is being created, so boot() meets a
        // finished failure and not a pending read, as isVaultReadPending() confirms. Compare the
        // unreadable session above: bytes that were read but cannot be decoded are deleted, while
        // bytes that could not be read are kept.
        auto late = std::make_shared<LateSessionVault>();
        late->readFailsAtOnce = true;
        late->readsAgain = true;
        SessionHarness h;
        h.serveEmptyAccount();
        h.clientVault = late;
        WorkspaceSnapshot initial;
        initial.accountID = QStringLiteral("u1");
        initial.tasks = { FocusTask { QUuid::createUuid(), QStringLiteral("Essay") } };
        QVERIFY(h.start(false, initial));
        QVERIFY(!h.api->isVaultReadPending());

        run(h.session->boot());
        QCOMPARE(late->writes, 0);
        QVERIFY(h.server.seen.isEmpty());
        QCOMPARE(h.ws->data().tasks.size(), size_t(1));
        QCOMPARE(errorDescription(*h.api->vaultFailure()), LateSessionVault::waitingMessage());
        // The failure stays retryable after boot(), which is what lets a later sign-in attempt ask
        // the keyring again.
        QVERIFY(h.api->canReadVaultAgain());
    }

    // After the keyring's read failed, a sign-in attempt asks it again first. Unlocked since, its
    // saved session is taken up instead of the attempt's request; holding nothing, the attempt
    // goes on; still locked (or not answering within the wait), the attempt fails with its message
    // and a later answer is still taken up.
    void aSignInAttemptReadsTheKeyringAgain_data()
    {
        // The column says how the vault answers the second read, the one the sign-in attempt asks
        // for. The first read has failed in each row by then.
        QTest::addColumn<QString>("answer");
        QTest::newRow("the saved session") << "session";
        QTest::newRow("nothing saved") << "nothing";
        QTest::newRow("still locked") << "failure";
        QTest::newRow("no answer within the wait") << "none";
    }
    void aSignInAttemptReadsTheKeyringAgain()
    {
        QFETCH(QString, answer);
        auto late = std::make_shared<LateSessionVault>();
        late->readsAgain = true;
        SessionHarness h;
        h.serveEmptyAccount();
        h.server.onJson(QStringLiteral("/api/auth/send-login-otp"), 200, "{}");
        h.clientVault = late;
        QVERIFY(h.start(false));
        run(h.session->boot());
        QVERIFY(late->answer(CloudFailure { 0, LateSessionVault::waitingMessage() }));
        QVERIFY(!h.session->user());
        QVERIFY(h.api->canReadVaultAgain());

        SavedSession saved;
        saved.user = testUser();
        // A QCoro task starts running when it is called and goes on until it first has to wait. So
        // the second read has been asked for as soon as sendCode() returns its task, with no turn
        // of the event loop: one read at start and one by this attempt make 2.
        QCoro::Task<bool> attempt = h.session->sendCode(QStringLiteral("ada@example.com"));
        QCOMPARE(late->readsAsked, 2);
        QVERIFY(h.session->isBusy());
        // The first three cases answer the read while the attempt waits for it. In the last one
        // nobody answers; moving the fake clock by 500 ms ends the attempt's wait, but the read
        // itself stays open and can still be answered later.
        if (answer == u"session")
            QVERIFY(late->answer(json::encode(saved)));
        else if (answer == u"nothing")
            QVERIFY(late->answer(std::optional<QByteArray>()));
        else if (answer == u"failure")
            QVERIFY(late->answer(CloudFailure { 0, LateSessionVault::waitingMessage() }));
        else
            h.clock.advance(500ms);
        // The task is already under way, so run() just takes it over and waits for its result.
        const bool succeeded = run(std::move(attempt));
        QVERIFY(!h.session->isBusy());
        QCOMPARE(late->writes, 0);

        const bool sent = h.targets().contains(QStringLiteral("POST /api/auth/send-login-otp"));
        if (answer == u"session") {
            // True here means the user ended up signed in, not that a code was sent: the saved
            // session made the request pointless, and the sent flag proves that it was left out.
            QVERIFY(succeeded);
            QCOMPARE(h.session->user(), std::optional<CloudUser>(testUser()));
            QVERIFY(!sent);
            // Booted as at a start that read the session: confirmed with the service and synced.
            QVERIFY(h.waitFor([&] { return h.session->syncLoopTask().isRunning(); }));
            QVERIFY(h.targets().contains(QStringLiteral("GET /api/auth/session")));
        } else if (answer == u"nothing") {
            // An empty answer is a successful read. It clears the earlier failure, which would
            // otherwise go on blocking requests, and the same attempt then sends its code.
            QVERIFY(succeeded);
            QVERIFY(sent);
            QVERIFY(!h.api->vaultFailure());
            QVERIFY(!h.session->user());
        } else {
            QVERIFY(!succeeded);
            QCOMPARE(h.session->authError(), std::optional<QString>(LateSessionVault::waitingMessage()));
            QVERIFY(h.server.seen.isEmpty());
            QVERIFY(!h.session->user());
            // The two failing rows part here. With "none" the open read is answered now and its
            // user adopted, although the attempt has already failed. With "failure" the read is
            // over, so there is no user, but a further attempt may ask again.
            if (answer == u"none")
                QVERIFY(late->answer(json::encode(saved))); // the prompt answered after all
            else
                QVERIFY(h.api->canReadVaultAgain());
            QCOMPARE(h.session->user().has_value(), answer == u"none");
        }
    }

    // Signed out and in again while the keyring still waits: the late answer (another account's
    // session here) changes nothing of the new sign-in.
    void signInWhileTheKeyringWaitsIsNotUndone()
    {
        // The pending read belongs to the state before the sign-out. If its answer were still
        // taken up, u9 would replace u1 in the session, in the client or in the vault; the checks
        // at the end cover all three.
        auto late = std::make_shared<LateSessionVault>();
        SessionHarness h;
        h.serveEmptyAccount();
        // This reply carries a URL and no user. The id u1 therefore comes from the scripted
        // session endpoint, which the sign-in reads afterwards.
        h.server.onJson(QStringLiteral("/api/auth/callback/credentials"), 200, "{\"url\":\"https://localhost/home\"}");
        h.clientVault = late;
        QVERIFY(h.start(false));
        run(h.session->boot());
        run(h.session->signOut());
        QVERIFY(!h.api->vaultFailure());
        QVERIFY(run(h.session->signInWithPassword(QStringLiteral("ada@example.com"), QStringLiteral("pw"), {})));
        QCOMPARE(h.session->user(), std::optional<CloudUser>(testUser()));
        // What the sign-in wrote is kept for comparison. Verifying that it holds something
        // matters, because two empty values would also compare equal below.
        const std::optional<QByteArray> written = late->stored;
        QVERIFY(written);

        SavedSession other;
        other.user = CloudUser { QStringLiteral("u9"), QStringLiteral("Eve") };
        // The spy is created after the sign-in, so a count of 0 speaks of the late answer alone.
        QSignalSpy users(h.session.get(), &AccountSession::userChanged);
        late->answer(json::encode(other));
        QCOMPARE(h.session->user()->id, QStringLiteral("u1"));
        QCOMPARE(h.api->cachedUser()->id, QStringLiteral("u1"));
        QCOMPARE(late->stored, written);
        QCOMPARE(users.count(), 0);
    }

    // Boot asks the service whether the saved session holds. That answer describes the session
    // as it was when asked: a sign-in that finishes, or is under way, when it arrives decides
    // instead, and a late "no session" must not sign the new session out or clear the workspace.
    void lateBootAnswerLeavesASignInAlone_data()
    {
        // Both rows let boot's session check go out first and have it answered with "no session"
        // last. They differ in whether the sign-in has finished by then or is itself still waiting
        // for the service.
        QTest::addColumn<bool>("duringSignIn"); // the answer comes while the sign-in still waits
        QTest::newRow("after the sign-in") << false;
        QTest::newRow("during the sign-in") << true;
    }

    void lateBootAnswerLeavesASignInAlone()
    {
        QFETCH(bool, duringSignIn);
        SessionHarness h;
        h.serveEmptyAccount();
        h.server.onJson(QStringLiteral("/api/discord/exchange"), 200,
            R"({"user":{"id":"u1","name":"Ada","email":"ada@example.com"}})");
        WorkspaceSnapshot initial;
        initial.habits = { Habit { QUuid::createUuid(), QStringLiteral("Read"), {}, 1 } };
        QVERIFY(h.start(false, initial));
        const QString sessionPath = QStringLiteral("/api/auth/session");
        const QString exchangePath = QStringLiteral("/api/discord/exchange");
        // holdNext() keeps back one request for the path. It is boot's session check here, while
        // later requests for the same path get their scripted reply, so the sign-in is not stuck
        // behind it.
        h.server.holdNext(sessionPath);
        if (duringSignIn)
            h.server.holdNext(exchangePath);

        const TaskHandle boot = detach([&] { return h.session->boot(); });
        // The check must have reached the server before the sign-in starts. Otherwise its answer
        // would not describe an older state, and the sign-in's own session request could be the
        // one held.
        QVERIFY(h.waitFor([&] { return h.server.seenFor(sessionPath).size() == 1; }));
        std::optional<bool> signedIn;
        // The optional stays empty until the sign-in returns, which lets the wait below tell "not
        // finished" from "finished with false".
        const TaskHandle signIn = detach([&]() -> QCoro::Task<> {
            signedIn = co_await h.session->completeDiscordSignIn(
                QStringLiteral("code"), QStringLiteral("state"), QStringLiteral("proof"), {}, false);
        });
        if (duringSignIn) {
            QVERIFY(h.waitFor([&] { return h.server.seenFor(exchangePath).size() == 1; }));
            QVERIFY(h.session->isBusy());
        } else {
            QVERIFY(h.waitFor([&] { return signedIn.has_value(); }));
        }
        // A 200 reply with an empty object means that there is no session. Boot has to end on it
        // without signing out, even while the sign-in still waits for its exchange.
        const ScriptedServer::Reply noSession { 200, "{}", { { "Content-Type", "application/json" } } };
        QVERIFY(h.server.answerHeld(sessionPath, noSession));
        QVERIFY(h.waitFor([&] { return !boot.isRunning(); }));
        if (duringSignIn) {
            QVERIFY(h.server.answerHeld(exchangePath,
                { 200, R"({"user":{"id":"u1","name":"Ada","email":"ada@example.com"}})",
                    { { "Content-Type", "application/json" } } }));
        }
        QVERIFY(h.waitFor([&] { return !signIn.isRunning(); }));

        QCOMPARE(signedIn, std::optional<bool>(true));
        QVERIFY(h.session->user());
        QCOMPARE(h.session->user()->id, QStringLiteral("u1"));
        // No sign-out request, the habit still there and the loop running show that the outcome is
        // the sign-in's in both rows, whichever of the two coroutines ended first.
        QVERIFY(h.server.seenFor(QStringLiteral("/api/auth/signout")).isEmpty());
        QCOMPARE(h.ws->data().habits.size(), size_t(1));
        QVERIFY(h.session->syncLoopTask().isRunning());
    }

    // Only a sign-in supersedes boot's answer: another account operation that is busy when the
    // answer arrives (a profile save) leaves boot to bring the session up with its loops.
    void bootAnswerStandsWhileAnotherOperationIsBusy()
    {
        // isBusy() is true during a profile save as well as during a sign-in, so boot cannot go by
        // that flag alone when it decides whether its answer is outdated. This test would end
        // without loops if it did.
        SessionHarness h;
        h.serveEmptyAccount();
        QVERIFY(h.start(true));
        const QString sessionPath = QStringLiteral("/api/auth/session");
        const QString accountPath = QStringLiteral("/api/account");
        h.server.holdNext(sessionPath);
        const TaskHandle boot = detach([&] { return h.session->boot(); });
        QVERIFY(h.waitFor([&] { return h.server.seenFor(sessionPath).size() == 1; }));
        // Set only once boot is stuck on its session check, so the next request for this path is
        // the save's. Held any earlier, it could catch boot's own profile read, and boot would not
        // get past it.
        h.server.holdNext(accountPath);
        const TaskHandle save
            = detach([&]() -> QCoro::Task<> { (void)co_await h.session->updateProfile(QStringLiteral("Ada L")); });
        QVERIFY(h.waitFor([&] { return h.server.seenFor(accountPath).size() == 1; }));
        QVERIFY(h.session->isBusy());
        QVERIFY(h.server.answerHeld(sessionPath,
            { 200, R"({"user":{"id":"u1","name":"Ada","email":"ada@example.com"}})",
                { { "Content-Type", "application/json" } } }));
        // Boot finishes while the save is still held. Its profile read uses the same path but is
        // not the held request, so it gets the scripted reply.
        QVERIFY(h.waitFor([&] { return !boot.isRunning(); }));
        QVERIFY(h.server.answerHeld(
            accountPath, { 200, R"({"user":{"name":"Ada L"}})", { { "Content-Type", "application/json" } } }));
        QVERIFY(h.waitFor([&] { return !save.isRunning(); }));

        QVERIFY(h.session->syncLoopTask().isRunning());
        QVERIFY(h.session->runtimeStreamTask().isRunning());
        QVERIFY(h.session->syncState().isSynced());
        QVERIFY(!h.server.seenFor(QStringLiteral("/api/tasks/version")).isEmpty());
    }

    // --- sign-in ---------------------------------------------------------------------------

    void sendCodeTrimsTheAddress()
    {
        // The spaces and the newline around the address are dropped before it is sent. Asking for
        // a code does not sign in: the user stays empty and the session is no longer busy once the
        // call returns.
        SessionHarness h;
        h.server.onJson(QStringLiteral("/api/auth/send-login-otp"), 200, "{}");
        QVERIFY(h.start(false));
        QVERIFY(run(h.session->sendCode(QStringLiteral("  ada@example.com \n"))));
        const QJsonObject body
            = QJsonDocument::fromJson(h.server.seenFor(QStringLiteral("/api/auth/send-login-otp")).first().body)
                  .object();
        QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.com"));
        QVERIFY(!h.session->user());
        QVERIFY(!h.session->isBusy());
    }

    void signInFailures_data()
    {
        // Status 0 makes signInFailures() refuse the connection through the network policy, so the
        // reply scripted with that status does not get used.
        QTest::addColumn<int>("status"); // 0: no connection
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("twoStep");

        QTest::newRow("authenticator needed")
            << 401 << QByteArray(R"({"error":"Enter the code from your authenticator app.","code":"TOTP_REQUIRED"})")
            << "Enter the code from your authenticator app." << true;
        QTest::newRow("no connection") << 0 << QByteArray()
                                       << "Couldn’t reach Kavori right now. Your changes are saved locally." << false;
    }

    void signInFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(bool, twoStep);
        SessionHarness h;
        h.server.onJson(QStringLiteral("/api/discord/exchange"), status, body);
        if (!status)
            h.network.policy = [](const QByteArray&, const QString&) { return Fault::refused; };
        QVERIFY(h.start(false));
        QVERIFY(!run(h.session->completeDiscordSignIn(
            QStringLiteral("code"), QStringLiteral("state"), QStringLiteral("proof"), {}, false)));
        QCOMPARE(h.session->authError(), std::optional<QString>(message));
        // The failure details exist only when the service has answered. Without a connection there
        // is a message in authError() but no lastAuthFailure(), so a caller has to check for it
        // before reading authenticatorRequired.
        QCOMPARE(h.session->lastAuthFailure().has_value(), status != 0);
        if (status)
            QCOMPARE(h.session->lastAuthFailure()->authenticatorRequired, twoStep);
        QVERIFY(!h.session->user());
        QVERIFY(!h.session->isBusy());
    }

    void signInRunsThePassBeforeItEnds()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        // The exchange reply names no user, so the u1 checked below is taken from the session
        // endpoint after the exchange.
        h.server.onJson(QStringLiteral("/api/discord/exchange"), 200, R"({"ok":true})");
        h.network.policy = [](const QByteArray& method, const QString& path) {
            // The device report fails; the sign-in still succeeds.
            return method == "POST" && path == QLatin1String("/api/account/devices") ? Fault::serverError : Fault::none;
        };
        QVERIFY(h.start(false));
        // An optional tells three cases apart: empty if no pass was seen, false if a pass ran
        // after the sign-in had stopped being busy, true if it ran inside it. Comparing with true
        // rejects the other two.
        std::optional<bool> busyDuringPass;
        QObject::connect(h.session.get(), &AccountSession::syncStateChanged, h.session.get(), [&] {
            if (h.session->syncState().isSyncing())
                busyDuringPass = h.session->isBusy();
        });
        QVERIFY(run(h.session->completeDiscordSignIn(
            QStringLiteral("code"), QStringLiteral("state"), QStringLiteral("proof"), {}, false)));
        QCOMPARE(h.session->user()->id, QStringLiteral("u1"));
        QCOMPARE(busyDuringPass, std::optional<bool>(true));
        QVERIFY(!h.session->isBusy());
        QVERIFY(h.session->syncState().isSynced());
        QVERIFY(h.session->syncLoopTask().isRunning());
    }

    // --- sample preview --------------------------------------------------------------------

    void samplePreviewSendsNothingAndKeepsTheUsersFile()
    {
        // The user's workspace has a task that was not sent and its queued write. The preview must
        // neither send them nor write its own content over them, and both have to be back
        // afterwards.
        SessionHarness h;
        WorkspaceSnapshot mine;
        FocusTask task;
        task.id = QUuid::createUuid();
        task.title = QStringLiteral("My own task");
        mine.tasks = { task };
        mine.pending = { PendingWrite { QUuid::createUuid(), PendingWriteKind::createTask, task.id } };
        QVERIFY(h.start(false, mine));
        // workspacePath() waits for saves under way before it gives the path, so these bytes are
        // settled. The same call further down makes sure that a save begun in the preview would
        // show up in the comparison.
        const QByteArray before = TempDir::read(h.workspacePath());

        h.session->enterSamplePreview();
        QCOMPARE(h.session->user()->id, QStringLiteral("qa-sample"));
        QVERIFY(h.session->syncState().isSynced());
        QVERIFY(h.ws->data().tasks != mine.tasks);
        // Changes in the preview persist, yet the user's file stays as it was.
        h.ws->addTask(QStringLiteral("Sample change"));
        h.ws->addHabit(QStringLiteral("Sample habit"));
        // An explicit pass and a minute on the fake clock give both the direct and the delayed
        // ways to sync their chance. The server must still have seen nothing.
        run(h.session->syncAll());
        h.clock.advance(std::chrono::seconds(60));
        QCOMPARE(TempDir::read(h.workspacePath()), before);
        QVERIFY(h.server.seen.isEmpty());
        run(h.session->loadDevices());
        QCOMPARE(h.session->devices().size(), size_t(2));

        // Leaving the preview brings the user's workspace back, whole: no account received it.
        run(h.session->signOut());
        QVERIFY(!h.session->isSampleMode());
        QVERIFY(h.server.seen.isEmpty());
        h.ws->waitForSaves();
        Workspace reread(h.workspacePath(), h.clock);
        QVERIFY(reread.data().habits.empty());
        // The queued write returns together with the task it refers to, so a later sign-in can
        // still send it.
        QCOMPARE(reread.data().tasks, mine.tasks);
        QCOMPARE(reread.data().pending, mine.pending);
    }

    // Leaving the preview over a workspace an account received clears that account's data, as a
    // sign-out does; its work that had not reached the account stays for it.
    void samplePreviewOverAnAccountsWorkspace_data()
    {
        QTest::addColumn<bool>("unsent");
        QTest::newRow("everything reached the account") << false;
        QTest::newRow("a change still queued for it") << true;
    }
    void samplePreviewOverAnAccountsWorkspace()
    {
        QFETCH(bool, unsent);
        SessionHarness h;
        WorkspaceSnapshot mine;
        FocusTask task;
        task.id = QUuid::createUuid();
        task.title = QStringLiteral("Account task");
        // The remote id and the account id mark the task as received by u1. Without them the task
        // would count as the user's own, and leaving the preview would bring it back as in the
        // test above.
        task.remoteID = QStringLiteral("65a1b2c3d4e5f60000000001");
        mine.tasks = { task };
        if (unsent)
            mine.pending = { PendingWrite { QUuid::createUuid(), PendingWriteKind::updateTask, task.id } };
        mine.accountID = QStringLiteral("u1");
        QVERIFY(h.start(false, mine));

        h.session->enterSamplePreview();
        run(h.session->signOut());
        h.ws->waitForSaves();
        Workspace reread(h.workspacePath(), h.clock);
        // With a queued change both the task and its write remain, 1 and 1, since the write refers
        // to the task by id and would be of no use without it. With nothing queued both counts are
        // 0.
        QCOMPARE(reread.data().tasks.size(), size_t(unsent ? 1 : 0));
        QCOMPARE(reread.data().pending.size(), size_t(unsent ? 1 : 0));
    }

    // --- sign-out --------------------------------------------------------------------------

    void signOutClearsAccountDataAndKeepsTheRest()
    {
        // Fills the kinds of data that a sign-out treats differently. Tasks, records and queued
        // writes go, even the createTask that was not sent; habits, parked thoughts, the task
        // version and the focus length stay. Dropping queued writes is the reason unsentWork() has
        // to be asked beforehand.
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        FocusTask task;
        task.id = QUuid::createUuid();
        task.title = QStringLiteral("T");
        initial.tasks = { task };
        initial.records = { FocusRecord { QUuid::createUuid(), Instant { 1 }, 60, QStringLiteral("T") } };
        initial.pending = { PendingWrite { QUuid::createUuid(), PendingWriteKind::createTask, task.id } };
        initial.habits = { Habit { QUuid::createUuid(), QStringLiteral("Read"), {}, 1 } };
        initial.parkingLot = { ParkingLotItem { QUuid::createUuid(), QStringLiteral("idea"), Instant { 2 } } };
        initial.lastTaskVersion = QStringLiteral("v9");
        initial.hubDigest = QStringLiteral("digest");
        initial.hubTag = QStringLiteral("\"tag\"");
        initial.focusMinutes = 40;
        QVERIFY(h.start(true, initial));

        run(h.session->signOut());
        QVERIFY(!h.session->user());
        QCOMPARE(h.session->syncState(), SyncState::signedOut());
        // Read again from the file, so the result is what the next start would load and not merely
        // what is in memory.
        Workspace reread(h.workspacePath(), h.clock);
        const WorkspaceSnapshot& d = reread.data();
        QVERIFY(d.tasks.empty() && d.records.empty() && d.pending.empty() && !d.conflicts && !d.stats);
        // The habits stay, but not what the service acknowledged of them for that session.
        QVERIFY(!d.hubDigest && !d.hubTag);
        QCOMPARE(d.habits.size(), size_t(1));
        QCOMPARE(d.parkingLot.size(), size_t(1));
        QCOMPARE(d.lastTaskVersion, std::optional<QString>(QStringLiteral("v9")));
        QCOMPARE(d.focusMinutes, qint64(40));
        // The client must forget the user too, because a new session adopts whatever user the
        // client has cached.
        QVERIFY(!h.api->cachedUser());
    }

    // What a sign-out would drop: queued writes and undecided conflicts (changes), and notebooks
    // the account has not received or not confirmed. What reached it, or is this computer's own,
    // counts for nothing.
    void unsentWorkIsCounted_data()
    {
        QTest::addColumn<QStringList>("held"); // what the workspace holds, one word each
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("notebooks");
        QTest::newRow("nothing unsent") << QStringList { "synced notebook", "habit", "shared notebook" } << true << 0
                                        << 0;
        // A queued focus round is a pending write like the others, so two task updates and one
        // round make 3 changes.
        QTest::newRow("queued writes") << QStringList { "write", "write", "round" } << true << 3 << 0;
        QTest::newRow("conflict") << QStringList { "conflict", "write" } << true << 2 << 0;
        QTest::newRow("notebook never uploaded") << QStringList { "new notebook", "synced notebook" } << true << 0 << 1;
        // A notebook owned by someone else counts once it has an unsent edit, so this row gives 2.
        // The unedited "shared notebook" in the first row counts 0.
        QTest::newRow("notebook with an unsent edit")
            << QStringList { "edited notebook", "edited shared notebook" } << true << 0 << 2;
        QTest::newRow("notebook upload on its way")
            << QStringList { "uploading notebook", "synced notebook" } << true << 0 << 1;
        QTest::newRow("both") << QStringList { "write", "new notebook", "edited notebook" } << true << 1 << 2;
        // Counted in the workspace, but nothing the signed-out session could lose.
        QTest::newRow("signed out") << QStringList { "write", "new notebook" } << false << 1 << 1;
    }
    void unsentWorkIsCounted()
    {
        QFETCH(QStringList, held);
        QFETCH(bool, signedIn);
        QFETCH(int, changes);
        QFETCH(int, notebooks);
        WorkspaceSnapshot initial;
        std::vector<TaskConflict> conflicts;
        // Turns each word into one item. A notebook is built for every word, but it is added only
        // when the word is not a write, a round, a conflict or a habit. For example "edited shared
        // notebook" becomes synced, at revision 3, with unsent changes and a foreign owner, while
        // "new notebook" is unsynced at revision 0.
        for (const QString& what : held) {
            Notebook n;
            n.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            n.title = what;
            n.pages = { NotePage::defaultPage() };
            n.isCloudSynced = what != u"new notebook";
            n.revision = n.isCloudSynced ? 3 : 0;
            if (what.startsWith(u"edited"))
                n.hasUnsentChanges = true;
            if (what.contains(u"shared"))
                n.ownerId = QStringLiteral("someone-else");
            if (what == u"write" || what == u"round")
                initial.pending.push_back(PendingWrite { QUuid::createUuid(),
                    what == u"round" ? PendingWriteKind::saveSession : PendingWriteKind::updateTask,
                    QUuid::createUuid() });
            else if (what == u"conflict")
                conflicts.push_back(TaskConflict { QUuid::createUuid(), QUuid::createUuid(), QString(),
                    QStringLiteral("Essay"), PendingWrite { QUuid::createUuid() }, Instant { 1 } });
            else if (what == u"habit")
                initial.habits.push_back(Habit { QUuid::createUuid(), QStringLiteral("Read"), {}, 1 });
            else
                initial.notebooks.push_back(n);
        }
        const UnsentWork expected { changes, notebooks };
        // The notebook on its way has the same flags as a synced one, so its count of 1 comes from
        // this predicate alone. It looks the id up and recognises the notebook by its title.
        const auto uploading = [&](const QString& id) {
            return std::any_of(initial.notebooks.begin(), initial.notebooks.end(),
                [&](const Notebook& n) { return n.id == id && n.title == u"uploading notebook"; });
        };
        QCOMPARE(UnsentWork::in(initial, conflicts, uploading), expected);
        // The session counts the same from its workspace (it has no upload on its way).
        SessionHarness h;
        h.serveEmptyAccount();
        QVERIFY(h.start(signedIn, initial));
        // Conflicts are handed to the running workspace separately, as the snapshot given to
        // start() does not contain them.
        h.ws->setConflicts(conflicts);
        // The expected value is worked out without the predicate, since this session has no upload
        // running: the row with the uploading notebook counts 1 above and 0 here. In the
        // signed-out row the workspace holds 1 and 1, yet the session reports nothing.
        QCOMPARE(h.session->unsentWork(), signedIn ? UnsentWork::in(initial, conflicts) : UnsentWork {});
    }

    void resultsArrivingAfterSignOutAreDropped()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        QVERIFY(h.start(true));
        // The task list arrives only after the user has signed out.
        TaskHandle signingOut;
        // The sign-out is started from inside the server's handler, before the task list is
        // returned. That fixes the order the test needs: the pass is waiting for a list that
        // belongs to a session already ending.
        h.server.handler = [&](const ScriptedServer::Seen& s) -> ScriptedServer::Reply {
            // The question mark keeps the version request out, as "/api/tasks/version" does not
            // begin with "/api/tasks?".
            if (s.target.startsWith(QLatin1String("/api/tasks?"))) {
                // A further list request during the sign-out must not start a second one, which
                // would replace the handle the test waits on.
                if (!signingOut.isRunning())
                    signingOut = detach([&]() -> QCoro::Task<> { co_await h.session->signOut(); });
                return { 200,
                    jsonText(QJsonObject {
                        { QStringLiteral("tasks"), QJsonArray { wireTask(1, QStringLiteral("Late")) } } }),
                    { { "Content-Type", "application/json" } } };
            }
            if (s.target == QLatin1String("/api/tasks/version"))
                return { 200, R"({"version":"v2"})", { { "Content-Type", "application/json" } } };
            return { 200, "{}", { { "Content-Type", "application/json" } } };
        };
        run(h.session->syncAll());
        QVERIFY(h.waitFor([&] { return !signingOut.isRunning(); }));
        QVERIFY(!h.session->user());
        QVERIFY(h.ws->data().tasks.empty());
        QCOMPARE(h.session->syncState(), SyncState::signedOut());
        // The version has to be dropped along with the list. Keeping "v2" beside an empty
        // workspace would claim tasks that were not stored.
        QVERIFY(!h.ws->data().lastTaskVersion);
    }

    // --- profile, devices, notifications ----------------------------------------------------

    void updateProfileRefusesABlankName()
    {
        // A name of blanks is refused before a request is made, with a message of the session's
        // own. A usable name is trimmed, sent as "Grace", and taken over into the user once the
        // service has accepted it.
        SessionHarness h;
        QVERIFY(h.start(true));
        QVERIFY(!run(h.session->updateProfile(QStringLiteral("   "))));
        QCOMPARE(h.session->authError(), std::optional<QString>(QStringLiteral("Please enter a valid name.")));
        QVERIFY(h.server.seen.isEmpty());

        h.server.onJson(QStringLiteral("/api/account"), 200, R"({"user":{"id":"u1","name":"Grace"}})");
        QVERIFY(run(h.session->updateProfile(QStringLiteral("  Grace "))));
        const QJsonObject sent = QJsonDocument::fromJson(h.server.seen.last().body).object();
        QCOMPARE(sent.value(QStringLiteral("name")).toString(), QStringLiteral("Grace"));
        QCOMPARE(h.session->user()->name, std::optional<QString>(QStringLiteral("Grace")));
    }

    // In the preview the account calls work on lists held by the session and report success, but
    // send nothing. The profile change must also leave the sample user's id as it is.
    void sampleAccountLists()
    {
        SessionHarness h;
        QVERIFY(h.start(false));
        h.session->enterSamplePreview();
        QVERIFY(run(h.session->updateProfile(QStringLiteral("Sam"))));
        QCOMPARE(h.session->user()->id, QStringLiteral("qa-sample"));
        run(h.session->loadDevices());
        // Revoking the current device succeeds without removing it. After the second call, one of
        // the two sample devices is left, and it is the laptop.
        QVERIFY(run(h.session->revokeDevice(QStringLiteral("sample-laptop")))); // the current one stays
        QVERIFY(run(h.session->revokeDevice(QStringLiteral("sample-iphone"))));
        QCOMPARE(h.session->devices().size(), size_t(1));
        QCOMPARE(h.session->devices().front().id, QStringLiteral("sample-laptop"));
        run(h.session->loadNotifications());
        // The sample times are set relative to the session's clock, one hour back. The exact
        // comparison works because the fake clock has not been moved in this test.
        QCOMPARE(h.session->notifications().front().createdAt->seconds, h.clock.now().seconds - 3600);
        QVERIFY(run(h.session->markAllNotificationsRead()));
        QVERIFY(std::none_of(h.session->notifications().begin(), h.session->notifications().end(),
            [](const AccountNotification& n) { return n.unread; }));
        QVERIFY(h.server.seen.isEmpty());
    }

    void listsWhileSignedOutSendNothing()
    {
        // No reply is scripted, so the empty record shows that both loads return before they reach
        // the network when there is no user.
        SessionHarness h;
        QVERIFY(h.start(false));
        run(h.session->loadDevices());
        run(h.session->loadNotifications());
        QVERIFY(h.server.seen.isEmpty());
    }

    void markAllReadFailureKeepsFlags()
    {
        SessionHarness h;
        h.server.onJson(QStringLiteral("/api/notifications"), 200,
            R"({"notifications":[{"id":"n1","title":"Hi","message":"","read":false}]})");
        h.server.onJson(QStringLiteral("/api/notifications/mark-read"), 500, R"({"error":"Try later."})");
        QVERIFY(h.start(true));
        run(h.session->loadNotifications());
        QCOMPARE(h.session->notifications().size(), size_t(1));
        // The flag is taken from the loaded list and not assumed, so the later comparison tests
        // just one thing: a refused call leaves it unchanged. The service's error text becomes the
        // session's message.
        const bool unread = h.session->notifications().front().unread;
        QVERIFY(!run(h.session->markAllNotificationsRead()));
        QCOMPARE(h.session->notifications().front().unread, unread);
        QCOMPARE(h.session->authError(), std::optional<QString>(QStringLiteral("Try later.")));
        QVERIFY(!h.session->isBusy());
    }

    void revokeAllSignsOut()
    {
        // The service's consent ends this session as well: once revokeAllSessions() has succeeded,
        // the user is gone without a separate signOut().
        SessionHarness h;
        h.serveEmptyAccount();
        h.server.onJson(QStringLiteral("/api/account/sessions/revoke-all"), 200, "{}");
        QVERIFY(h.start(true));
        QVERIFY(run(h.session->revokeAllSessions()));
        QVERIFY(!h.session->user());
        QVERIFY(h.session->devices().empty());
    }

    // --- workspace callbacks ---------------------------------------------------------------

    void callbacksStartTheirExchange_data()
    {
        // A row names one request that proves the exchange has begun, which need not be the only
        // one it sends. Creating a folder, for instance, is recognised by the library being read,
        // and a queued task by the version check that opens a pass.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("request"); // method and path, without the query

        QTest::newRow("timer") << "timer"
                               << "PUT /api/focus-runtime";
        QTest::newRow("habit") << "habit"
                               << "PUT /api/hub";
        QTest::newRow("parked thought") << "park"
                                        << "POST /api/today/distractions";
        QTest::newRow("today cards") << "cards"
                                     << "PATCH /api/preferences";
        QTest::newRow("folder") << "folder"
                                << "GET /api/notes/library";
        QTest::newRow("trash") << "trash"
                               << "DELETE /api/notes";
        QTest::newRow("restore") << "restore"
                                 << "POST /api/notes/trash";
        QTest::newRow("flashcard") << "card"
                                   << "PUT /api/notes";
        QTest::newRow("queued write") << "task"
                                      << "GET /api/tasks/version";
    }

    void callbacksStartTheirExchange()
    {
        QFETCH(QString, change);
        QFETCH(QString, request);
        SessionHarness h;
        h.serveEmptyAccount();
        WorkspaceSnapshot initial;
        Notebook notebook;
        notebook.id = QStringLiteral("biology");
        notebook.title = QStringLiteral("Biology");
        notebook.cover = QStringLiteral("olive");
        notebook.revision = 3;
        initial.notebooks = { notebook };
        // The user is saved but boot() is not run, so no loop is sending requests of its own. What
        // the server sees comes from the change made below.
        QVERIFY(h.start(true, initial));
        // A notebook must be in the trash before it can be restored. The trashing sends its own
        // request, which is waited for and then cleared from the record, so that the first entry
        // read at the end belongs to the restore.
        if (change == QLatin1String("restore")) {
            h.ws->trashNotebook(notebook.id);
            QVERIFY(h.waitFor([&] { return !h.server.seen.isEmpty(); }));
            h.server.seen.clear();
        }

        if (change == QLatin1String("timer"))
            h.ws->start();
        else if (change == QLatin1String("habit"))
            h.ws->addHabit(QStringLiteral("Read"));
        else if (change == QLatin1String("park"))
            h.ws->parkThought(QStringLiteral("Call the lab"));
        else if (change == QLatin1String("cards"))
            h.ws->hideTodayCard(TodayCardKind::habits);
        else if (change == QLatin1String("folder"))
            h.ws->createFolder(QStringLiteral("Science"));
        else if (change == QLatin1String("trash"))
            h.ws->trashNotebook(notebook.id);
        else if (change == QLatin1String("restore"))
            h.ws->restoreNotebook(notebook.id);
        else if (change == QLatin1String("card"))
            h.ws->addFlashcard(notebook.id, QStringLiteral("Cell"), QStringLiteral("Unit of life"));
        else if (change == QLatin1String("task")) {
            h.ws->addTask(QStringLiteral("Essay"));
            // Queued tasks go through the debounced sync, whereas the other changes need no move
            // of the clock. Advancing the fake clock by 350 ms makes the delay run out without
            // real waiting.
            QVERIFY(h.server.seen.isEmpty()); // the debounce waits first
            h.clock.advance(350ms);
        }
        QVERIFY(h.waitFor([&] {
            return std::any_of(h.server.seen.begin(), h.server.seen.end(), [&](const ScriptedServer::Seen& s) {
                // section() cuts the target at the question mark, so a query does not get in the
                // way of the comparison with the row's method and path.
                return QString::fromLatin1(s.method) + QLatin1Char(' ') + s.target.section(u'?', 0, 0) == request;
            });
        }));
        if (change == QLatin1String("restore") || change == QLatin1String("trash")) {
            const QJsonObject body = QJsonDocument::fromJson(h.server.seen.first().body).object();
            // Restoring names the notebook only; trashing sends its revision as the base.
            QCOMPARE(body.contains(QStringLiteral("baseRevision")), change == QLatin1String("trash"));
        }
        QTest::qWait(20); // let the started exchanges end before the harness goes
    }

    // Adding a task would start the debounced sync for a signed-in user. Here it must not start at
    // all, first without a user and then with the sample one, whose presence alone is not enough
    // to allow sending.
    void callbacksDoNothingWhileSignedOutOrInSample()
    {
        SessionHarness h;
        QVERIFY(h.start(false));
        h.ws->addTask(QStringLiteral("Offline task"));
        QVERIFY(!h.session->debouncedSyncTask().isRunning());
        h.session->enterSamplePreview();
        h.ws->addTask(QStringLiteral("Sample task"));
        QVERIFY(!h.session->debouncedSyncTask().isRunning());
        // One second is well past the 350 ms after which a queued task is sent elsewhere in these
        // tests, so a sync scheduled by mistake would be due.
        h.clock.advance(std::chrono::seconds(1));
        QVERIFY(h.server.seen.isEmpty());
    }

    void aSessionGoingEndsTheExchangesItStarted()
    {
        SessionHarness h;
        h.serveEmptyAccount();
        // Holding the hub request keeps the exchange open for as long as the test needs, so the
        // session can be destroyed in the middle of it.
        h.server.holdNext(QStringLiteral("/api/hub"));
        QVERIFY(h.start(true));
        h.ws->addHabit(QStringLiteral("Read"));
        QVERIFY(h.waitFor([&] { return !h.server.seenFor(QStringLiteral("/api/hub")).isEmpty(); }));
        // Counts the reply objects that are children of the network manager. A reply leaves the
        // count when it is deleted, so 0 means that the exchange has let go of it, not merely that
        // it has finished.
        const auto openReplies = [&] { return h.network.findChildren<QNetworkReply*>().size(); };
        QCOMPARE(openReplies(), 1); // the habits are on their way

        // The workspace, client and network stay alive. The session's destructor therefore has to
        // end its exchanges and clear its callbacks itself; one left in place would call into a
        // destroyed object at the next change.
        h.session.reset();
        // The workspace outlives the session and calls nothing of it any more.
        QVERIFY(!h.ws->onRuntimeChanged);
        QVERIFY(!h.ws->onPendingChanged);
        QVERIFY(!h.ws->onLibraryChanged);
        QVERIFY(!h.ws->onNotebookUploadNeeded);
        QVERIFY(!h.ws->onNotebookTrashChanged);
        QVERIFY(!h.ws->onHubChanged);
        QVERIFY(!h.ws->onParkingLotChanged);
        QVERIFY(!h.ws->onPreferencesChanged);
        // The request it was waiting for ends now rather than when the service answers or the
        // request's own deadline passes (a minute).
        QVERIFY(h.waitFor([&] { return openReplies() == 0; }, 2000));
        // With the callbacks cleared this change stays local. The short real wait gives a stray
        // request time to arrive, and the count of 1 is the request made before the session went.
        h.ws->addHabit(QStringLiteral("Write"));
        QTest::qWait(50);
        QCOMPARE(h.server.seenFor(QStringLiteral("/api/hub")).size(), 1);
    }

    // Here no exchange is running when the session goes, and the change that follows is one that
    // would start the debounce. The clock is moved past that delay to show that nothing was
    // scheduled.
    void callbackAfterTheSessionIsGoneDoesNothing()
    {
        SessionHarness h;
        QVERIFY(h.start(true));
        h.session.reset();
        h.ws->addTask(QStringLiteral("After"));
        h.clock.advance(std::chrono::seconds(1));
        QVERIFY(h.server.seen.isEmpty());
    }
};

// Creates a QCoreApplication without a GUI, so no display is needed, while the event loop that the
// network and the waits depend on is there. The .moc include after it is required because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAccountSession)
#include "TestAccountSession.moc"
