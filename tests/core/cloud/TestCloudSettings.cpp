// The two-step, deletion, storage and status calls against a scripted HTTPS server: the
// requests they send and how every reply shape reads.
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/RunTask.h"
#include "tests/support/ScriptedCloud.h"
#include "tests/support/TempDir.h"

#include <QJsonDocument>
#include <QTest>

using namespace kavori;
using kavori::test::run;

namespace {

// Comparing parsed objects makes key order and spacing irrelevant. Text that is not a JSON object
// comes back as an empty object.
QJsonObject bodyObject(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

// Keeps the order of the items, so one comparison checks which notebooks were chosen, how many,
// and how they were sorted.
QStringList ids(const std::vector<StorageNotebookItem>& items)
{
    QStringList out;
    for (const StorageNotebookItem& i : items)
        out.append(i.id);
    return out;
}

} // namespace

// The slots share one pattern: script a reply for a path, run the client call, then check the
// parsed result and the request recorded in m_cloud.server.seen. Scripting a path again replaces
// its reply, and a reply stays in force for further requests to that path.
class TestCloudSettings : public QObject {
    Q_OBJECT

    test::ScriptedCloud m_cloud;

private Q_SLOTS:
    void initTestCase() { test::useIsolatedStandardPaths(); }
    // Qt Test calls this before each slot and each data row. storageFigures counts the requests to
    // /api/notes, so it depends on the record starting empty for every row.
    void init() { QVERIFY(m_cloud.reset()); }

    void statusReadsProfileThenTopLevel_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("secret"); // "<none>" for absent
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QStringList>("codes");
        const QString none = QStringLiteral("<none>");
        QTest::newRow("profile flag") << QByteArray(R"({"profile":{"totpEnabled":true}})") << true << none << none
                                      << QStringList();
        // The profile is there but has no totpEnabled, so the flag beside it is used.
        QTest::newRow("top-level enabled")
            << QByteArray(R"({"profile":{"name":"A"},"enabled":true})") << true << none << none << QStringList();
        // Only a JSON true switches it on; the text "true" reads as off.
        QTest::newRow("flag as text") << QByteArray(R"({"profile":{"totpEnabled":"true"}})") << false << none << none
                                      << QStringList();
        // A secret and a uri do not imply that two-step sign-in is on: enabled stays false without
        // a flag.
        QTest::newRow("top-level secret and uri")
            << QByteArray("{\"secret\":\"ABC\",\"uri\":\"otpauth://x\",\"backupCodes\":[\"1\",\"2\"]}") << false
            << "ABC"
            << "otpauth://x" << QStringList { "1", "2" };
        QTest::newRow("empty secret stays empty")
            << QByteArray(R"({"secret":""})") << false << "" << none << QStringList();
        // One entry that is not text discards the whole list. The result is empty, not a list
        // holding just "1".
        QTest::newRow("mixed code list") << QByteArray(R"({"backupCodes":["1",2]})") << false << none << none
                                         << QStringList();
    }
    void statusReadsProfileThenTopLevel()
    {
        QFETCH(QByteArray, reply);
        m_cloud.server.onJson(QStringLiteral("/api/account"), 200, reply);
        const CloudResult<TOTPStatusInfo> status = run(m_cloud.api->fetchTOTPStatus());
        QVERIFY(status);
        QFETCH(bool, enabled);
        QFETCH(QString, secret);
        QFETCH(QString, uri);
        QFETCH(QStringList, codes);
        QCOMPARE(status->enabled, enabled);
        QCOMPARE(status->secret.value_or(QStringLiteral("<none>")), secret);
        QCOMPARE(status->otpauthURL.value_or(QStringLiteral("<none>")), uri);
        QCOMPARE(status->backupCodes, codes);
        QCOMPARE(m_cloud.server.seen.last().method, QByteArray("GET"));
    }

    void setupAndCodeCallsSendTrimmedCodes()
    {
        m_cloud.server.onJson(QStringLiteral("/api/account/totp"), 200, "{\"uri\":\"otpauth://only\"}");
        CloudResult<TOTPStatusInfo> setup = run(m_cloud.api->startTOTPSetup());
        QVERIFY(setup);
        QCOMPARE(setup->otpauthURL, std::optional<QString>(QStringLiteral("otpauth://only")));
        QVERIFY(!setup->secret);
        QCOMPARE(bodyObject(m_cloud.server.seen.last().body), QJsonObject({ { "action", "setup" } }));

        m_cloud.server.onJson(QStringLiteral("/api/account/totp"), 200, "[]");
        setup = run(m_cloud.api->startTOTPSetup());
        QVERIFY(!setup.ok()); // a list is no setup to show

        // Unlike the list above, an empty object is accepted: the call succeeds and every field
        // keeps its default.
        m_cloud.server.onJson(QStringLiteral("/api/account/totp"), 200, "{}");
        setup = run(m_cloud.api->startTOTPSetup());
        QVERIFY(setup);
        QCOMPARE(*setup, TOTPStatusInfo {});

        // The reply says nothing about the state, yet enabled must come back true: a successful
        // answer to the PUT is itself the confirmation. Replies are scripted by path, not by
        // method, so this one also serves the DELETE and the second PUT below.
        m_cloud.server.onJson(QStringLiteral("/api/account/totp"), 200, "{}");
        const CloudResult<TOTPStatusInfo> verified = run(m_cloud.api->verifyTOTPSetup(QStringLiteral(" 123456\n")));
        QVERIFY(verified);
        QVERIFY(verified->enabled);
        QVERIFY(verified->backupCodes.isEmpty());
        QCOMPARE(m_cloud.server.seen.last().method, QByteArray("PUT"));
        // The trimmed code is sent under two keys, "code" and "token", and both have to match.
        QCOMPARE(
            bodyObject(m_cloud.server.seen.last().body), QJsonObject({ { "code", "123456" }, { "token", "123456" } }));

        QVERIFY(run(m_cloud.api->disableTOTP(QStringLiteral("\t654321 "))));
        QCOMPARE(m_cloud.server.seen.last().method, QByteArray("DELETE"));
        QCOMPARE(
            bodyObject(m_cloud.server.seen.last().body), QJsonObject({ { "code", "654321" }, { "token", "654321" } }));

        // A code typed in Arabic-Indic or full-width digits leaves as the ASCII digits issued.
        QVERIFY(run(m_cloud.api->verifyTOTPSetup(QString::fromUtf8("٦٥٤３２１"))));
        QCOMPARE(
            bodyObject(m_cloud.server.seen.last().body), QJsonObject({ { "code", "654321" }, { "token", "654321" } }));
    }

    void backupCodesBodyAndReply_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QStringList>("codes");
        // Two spaces trim to nothing, and the body then has no "code" key at all, not one with an
        // empty value.
        QTest::newRow("empty code sends {}")
            << "  " << QByteArray(R"({"codes":["a","b"]})") << QByteArray("{}") << QStringList { "a", "b" };
        QTest::newRow("backupCodes wins") << "111111" << QByteArray(R"({"backupCodes":["x"],"codes":["y"]})")
                                          << QByteArray(R"({"code":"111111"})") << QStringList { "x" };
        QTest::newRow("other digits") << QString::fromUtf8("١١١١١١") << QByteArray(R"({"ok":true})")
                                      << QByteArray(R"({"code":"111111"})") << QStringList();
        // A reply without either list is still a success and gives an empty list.
        QTest::newRow("neither") << "111111" << QByteArray(R"({"ok":true})") << QByteArray(R"({"code":"111111"})")
                                 << QStringList();
    }
    void backupCodesBodyAndReply()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, reply);
        m_cloud.server.onJson(QStringLiteral("/api/account/totp/backup-codes"), 200, reply);
        const CloudResult<QStringList> got = run(m_cloud.api->regenerateBackupCodes(code));
        QVERIFY(got);
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, codes);
        QCOMPARE(*got, codes);
        QCOMPARE(bodyObject(m_cloud.server.seen.last().body), bodyObject(sent));
    }

    void deletionPhraseAndSavedSession_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // The single word is accepted in any mix of capitals and with space around it, and is
        // replaced by the full phrase: " DeLeTe \n" is sent as "delete my account".
        QTest::newRow("DELETE") << " DeLeTe \n"
                                << "delete my account";
        QTest::newRow("phrase") << "delete my account"
                                << "delete my account";
        // The full phrase, by contrast, goes out with the capitals as typed.
        QTest::newRow("phrase in capitals") << "Delete My Account"
                                            << "Delete My Account";
    }
    void deletionPhraseAndSavedSession()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        // A user is saved first so that there is something to clear. After the deletion both
        // copies must be gone, the client's cached user and the vault's content.
        QVERIFY(m_cloud.api->remember(CloudUser { QStringLiteral("u1") }));
        m_cloud.server.onJson(QStringLiteral("/api/account"), 200, R"({"ok":true})");
        QVERIFY(run(m_cloud.api->deleteAccount(typed)));
        QCOMPARE(bodyObject(m_cloud.server.seen.last().body),
            QJsonObject({ { "confirmation", sent }, { "confirm", sent } }));
        QVERIFY(!m_cloud.api->cachedUser());
        // The star takes the value out of the read, and the test then asks whether that value is
        // empty.
        QVERIFY(!*m_cloud.vault->read());
    }

    void refusedDeletionKeepsTheSession()
    {
        QVERIFY(m_cloud.api->remember(CloudUser { QStringLiteral("u1") }));
        m_cloud.server.onJson(QStringLiteral("/api/account"), 403, R"({"error":"Not allowed."})");
        const CloudResult<void> result = run(m_cloud.api->deleteAccount(QStringLiteral("delete my account")));
        QVERIFY(!result);
        QCOMPARE(cloudFailure(result.error())->message, QStringLiteral("Not allowed."));
        // The refusal must not sign the user out, so the saved user is still there.
        QCOMPARE(m_cloud.api->cachedUser()->id, QStringLiteral("u1"));
    }

    void storageFigures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("limit"); // -1: absent
        QTest::addColumn<qint64>("notebooks");
        QTest::addColumn<qint64>("files");
        QTest::addColumn<bool>("asksNotes");
        const qint64 five = 5368709120LL;
        // With no figures at all the limit falls back to 5368709120 bytes, which is 5 × 1024³. No
        // "largest" list is present either, so the notes are asked for.
        QTest::newRow("empty object") << QByteArray("{}") << 0LL << five << 0LL << 0LL << true;
        // The unlimited flag wins over a quota of 10, and the limit is absent. One entry in
        // "largest" is enough to skip the notes request.
        QTest::newRow("unlimited beats quota")
            << QByteArray(R"({"unlimited":true,"quotaBytes":10,"largest":[{"id":"a"}]})") << 0LL << -1LL << 0LL << 0LL
            << false;
        QTest::newRow("null quota without flag")
            << QByteArray(R"({"quotaBytes":null,"largest":[{"id":"a"}]})") << 0LL << -1LL << 0LL << 0LL << false;
        // An explicit false stops the null quota from meaning unlimited, as it does in the row
        // above. The next source, "limit", then gives 77.
        QTest::newRow("flag false ignores null")
            << QByteArray(R"({"unlimited":false,"quotaBytes":null,"limit":77,"largest":[{"id":"a"}]})") << 0LL << 77LL
            << 0LL << 0LL << false;
        // Notebooks may exceed the total: used stays 100, notebooks 150, and files reads 0, not
        // -50.
        QTest::newRow("notebooks above used") << QByteArray(R"({"usedBytes":100,"notebooksBytes":150,"largest":[{}]})")
                                              << 100LL << five << 150LL << 0LL << false;
        // The fraction is dropped, so 100.7 becomes 100. With no breakdown in the reply, all of it
        // counts as notebooks.
        QTest::newRow("only used") << QByteArray(R"({"used":100.7,"largest":[{}]})") << 100LL << five << 100LL << 0LL
                                   << false;
        // otherBytes gives files 4 although the categories say 3; notebooks still takes its 5 from
        // the categories.
        QTest::newRow("otherBytes first")
            << QByteArray(R"({"usedBytes":9,"otherBytes":4,"categories":{"files":3,"notebooks":5},"largest":[{}]})")
            << 9LL << five << 5LL << 4LL << false;
    }
    // A list where the status or the storage figures belong fails the call: nothing is shown
    // as if two-step sign-in were off or the account empty.
    void listRepliesFail_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("two-step status") << "/api/account";
        QTest::newRow("storage") << "/api/storage";
    }
    void listRepliesFail()
    {
        QFETCH(QString, path);
        m_cloud.server.onJson(path, 200, "[1]");
        // The failure keeps the HTTP status 200, because the request itself went through and the
        // decoding is what failed.
        const CloudFailure expected { 200,
            QStringLiteral("The Kavori service sent a reply that could not be decoded.") };
        if (path == u"/api/account") {
            const CloudResult<TOTPStatusInfo> status = run(m_cloud.api->fetchTOTPStatus());
            QVERIFY(status.failure());
            QCOMPARE(*status.failure(), expected);
        } else {
            const CloudResult<AccountStorageUsage> usage = run(m_cloud.api->fetchStorageUsage());
            QVERIFY(usage.failure());
            QCOMPARE(*usage.failure(), expected);
        }
    }

    void storageFigures()
    {
        QFETCH(QByteArray, reply);
        m_cloud.server.onJson(QStringLiteral("/api/storage"), 200, reply);
        // Scripted for every row, even those that must not ask for notes, so that an unwanted
        // request is caught by the count at the end.
        m_cloud.server.onJson(QStringLiteral("/api/notes"), 200, R"({"notes":[]})");
        const CloudResult<AccountStorageUsage> usage = run(m_cloud.api->fetchStorageUsage());
        QVERIFY(usage);
        QFETCH(qint64, used);
        QFETCH(qint64, limit);
        QFETCH(qint64, notebooks);
        QFETCH(qint64, files);
        QFETCH(bool, asksNotes);
        QCOMPARE(usage->usedBytes, used);
        QCOMPARE(usage->limitBytes.value_or(-1), limit);
        // The two fields must agree: unlimited is true exactly when there is no limit.
        QCOMPARE(usage->unlimited, !usage->limitBytes.has_value());
        QCOMPARE(usage->notebooksBytes, notebooks);
        QCOMPARE(usage->filesBytes, files);
        QCOMPARE(m_cloud.server.seenFor(QStringLiteral("/api/notes")).size(), asksNotes ? 1 : 0);
    }

    void notebookListSources()
    {
        // "largest" in reply order, cut to eight.
        QByteArray twelve = "{\"largest\":[";
        // Sizes grow with the index, so n11 is the largest. A sort by size would put it first and
        // be caught, since n0 to n7 are expected.
        for (int i = 0; i < 12; ++i)
            twelve += QByteArray(i ? "," : "") + "{\"id\":\"n" + QByteArray::number(i)
                + "\",\"bytes\":" + QByteArray::number(i) + "}";
        twelve += "]}";
        m_cloud.server.onJson(QStringLiteral("/api/storage"), 200, twelve);
        CloudResult<AccountStorageUsage> usage = run(m_cloud.api->fetchStorageUsage());
        QCOMPARE(ids(usage->largestNotebooks), (QStringList { "n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7" }));

        // An empty "largest" goes to the notes list even with "notebooks" present; sizes sort
        // largest first, ties and missing sizes in reply order.
        m_cloud.server.onJson(QStringLiteral("/api/storage"), 200, R"({"largest":[],"notebooks":[{"id":"x"}]})");
        m_cloud.server.onJson(QStringLiteral("/api/notes"), 200,
            R"({"notes":[{"noteId":"a","bytes":5},{"noteId":"b","bytes":9},{"noteId":"c","title":""},{"noteId":"d","bytes":9}]})");
        usage = run(m_cloud.api->fetchStorageUsage());
        // b and d tie at 9 and keep their reply order, a follows with 5, and c, which has no size,
        // comes last.
        QCOMPARE(ids(usage->largestNotebooks), (QStringList { "b", "d", "a", "c" }));
        QCOMPARE(usage->largestNotebooks[3].title, QString());
        // b has no title key and gets "Untitled", whereas the empty title that c does carry is
        // kept as it is.
        QCOMPARE(usage->largestNotebooks[0].title, QStringLiteral("Untitled"));
        QCOMPARE(
            m_cloud.server.seenFor(QStringLiteral("/api/notes")).last().target, QStringLiteral("/api/notes?page=1"));

        // A failing notes list still gives the figures.
        m_cloud.server.onJson(QStringLiteral("/api/storage"), 200, R"({"usedBytes":3})");
        m_cloud.server.onJson(QStringLiteral("/api/notes"), 500, "{}");
        usage = run(m_cloud.api->fetchStorageUsage());
        QVERIFY(usage);
        QCOMPARE(usage->usedBytes, 3);
        QVERIFY(usage->largestNotebooks.empty());
    }

    void fractionUsed_data()
    {
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("unlimited");
        QTest::addColumn<double>("fraction");
        // The flag is checked before the figures: 10 of 100 would otherwise give 0.1.
        QTest::newRow("unlimited") << 10LL << 100LL << true << 0.0;
        QTest::newRow("zero limit") << 10LL << 0LL << false << 0.0;
        // 200 of 100 would be 2.0 and is held at 1.0; the zero limit above gives 0.0 without a
        // division.
        QTest::newRow("over") << 200LL << 100LL << false << 1.0;
        QTest::newRow("half") << 2684354560LL << 5368709120LL << false << 0.5;
    }
    void fractionUsed()
    {
        QFETCH(qint64, used);
        QFETCH(qint64, limit);
        QFETCH(bool, unlimited);
        QFETCH(double, fraction);
        AccountStorageUsage usage { used, limit, unlimited };
        QCOMPARE(usage.fractionUsed(), fraction);
    }

    void statusPage()
    {
        // For the first service "state" is read before "status", so it is "ok" and not "down".
        // Neither has an id, so they get svc-0 and svc-1 from their positions; the second takes
        // its name from "label" and defaults to operational. An "open" list, even an empty one,
        // takes the place of "incidents".
        m_cloud.server.onJson(QStringLiteral("/api/status"), 200,
            R"({"status":"degraded","services":[{"name":"A","state":"ok","status":"down"},{"label":"B"}],
                "open":[],"incidents":[{"title":"ignored"}]})");
        CloudResult<SystemStatusSnapshot> status = run(m_cloud.api->fetchSystemStatus());
        QVERIFY(status);
        QCOMPARE(status->overall, QStringLiteral("degraded"));
        QCOMPARE(status->services.size(), size_t(2));
        QCOMPARE(status->services[0], (ServiceStatusItem { "svc-0", "A", "ok" }));
        QCOMPARE(status->services[1], (ServiceStatusItem { "svc-1", "B", "operational" }));
        QVERIFY(status->incidents.empty());

        // Without "open" the incidents are read. The middle entry has neither id nor title and is
        // left out, so two of three remain. The first gets impact "minor" by default and an empty
        // text for its empty updates; the last takes its id from "_id" and the text of its first
        // update, "Fixing".
        m_cloud.server.onJson(QStringLiteral("/api/status"), 200,
            R"({"incidents":[{"id":"i1","title":"Slow","updates":[]},{"impact":"major"},
                {"_id":"i3","title":"Down","impact":"major","updates":[{"text":"Fixing"},{"text":"old"}]}]})");
        status = run(m_cloud.api->fetchSystemStatus());
        // The overall state comes from "status" and defaults to operational when that is missing,
        // even with a major incident in the list.
        QCOMPARE(status->overall, QStringLiteral("operational"));
        QCOMPARE(status->incidents.size(), size_t(2));
        QCOMPARE(status->incidents[0], (StatusIncidentItem { "i1", "Slow", "minor", "" }));
        QCOMPARE(status->incidents[1], (StatusIncidentItem { "i3", "Down", "major", "Fixing" }));

        m_cloud.server.onJson(QStringLiteral("/api/status"), 503, R"({"error":"Down for maintenance."})");
        status = run(m_cloud.api->fetchSystemStatus());
        QVERIFY(!status);
        QCOMPARE(cloudFailure(status.error())->message, QStringLiteral("Down for maintenance."));
    }
};

QTEST_GUILESS_MAIN(TestCloudSettings)
#include "TestCloudSettings.moc"
