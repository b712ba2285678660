// The administrator snapshot: how each of the four admin replies is read, and how failed reads
// fold into one snapshot over a scripted service.
#include "core/cloud/AdminSnapshot.h"
#include "core/cloud/CloudAPI.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/RunTask.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempDir.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

using namespace kavori;
using kavori::test::run;
using Reply = test::ScriptedServer::Reply;

namespace {

// Gives the readers an object, an array or, for anything else, a null value. Bare scalars such as
// "busy" and malformed text both end up null, with no parse error raised, so a typo in a row's
// JSON shows up as a snapshot full of defaults rather than as a broken test.
QJsonValue parse(const QByteArray& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    return doc.isObject() ? QJsonValue(doc.object()) : doc.isArray() ? QJsonValue(doc.array()) : QJsonValue();
}

// Fills Reply by position: status, body, then headers. The handler lambdas further down use it to
// choose a reply per request, where onJson ties one reply to one path.
Reply answer(int status, const QByteArray& body)
{
    return { status, body, { { "Content-Type", "application/json" } } };
}

} // namespace

// Most slots hand parsed JSON straight to a read method and need no network. requestsInOrder and
// the two failure slots go through CloudAPI and the scripted server instead. Those slots share
// m_server, and Qt Test runs slots in declaration order, so a handler set in one slot is still in
// place when the next begins.
class TestAdminSnapshot : public QObject {
    Q_OBJECT

    test::ScriptedServer m_server;
    // Passed to each CloudAPI as a plain pointer. As a member it outlives the api objects, which
    // are local to their slots.
    QNetworkAccessManager m_network;

    // Each call gets its own in-memory vault, so no session carries over between slots. It reads
    // the origin and authorities of m_server, and slots call it only after initTestCase has
    // started that server.
    std::unique_ptr<CloudAPI> makeApi()
    {
        return std::make_unique<CloudAPI>(m_server.origin(), &m_network, std::make_shared<test::InMemorySessionVault>(),
            CloudEnvironment { nullptr, nullptr, m_server.authorities(), QStringLiteral("1.0.0") });
    }

private Q_SLOTS:
    // Qt Test runs this once before the other slots, and a failure here keeps them from running,
    // so they can rely on a started server.
    void initTestCase()
    {
        test::useIsolatedStandardPaths();
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    // Each row gives a whole reply and the five counts expected from it. A count the reply doesn't
    // supply stays 0.
    void today_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<qint64>>("figures"); // active, total, sessions, feedback, errors

        QTest::newRow("people wins over activeToday")
            << QByteArray(R"({"numbers": {"people": 7}, "activeToday": 3, "totalUsers": 40, "sessionsToday": 12})")
            << QList<qint64> { 7, 40, 12, 0, 0 };
        // The text "7" is not converted to a number; the search moves on to activeToday and finds
        // 3.
        QTest::newRow("people not a number")
            << QByteArray(R"({"numbers": {"people": "7"}, "activeToday": 3})") << QList<qint64> { 3, 0, 0, 0, 0 };
        // "x" is no number either, so activeUsers is the last resort, and 4.9 is cut to 4.
        QTest::newRow("activeUsers last")
            << QByteArray(R"({"activeToday": "x", "activeUsers": 4.9})") << QList<qint64> { 4, 0, 0, 0, 0 };
        // Kinds are matched with exact case: "Feedback" counts as neither sort, which makes 3
        // feedback and 1 error out of five slips.
        QTest::newRow("slips counted by kind")
            << QByteArray(R"({"slips": [{"kind": "feedback"}, {"kind": "feedback"}, {"kind": "error"},
                              {"kind": "feedback"}, {"kind": "Feedback"}]})")
            << QList<qint64> { 0, 0, 0, 3, 1 };
        // Only the length of the array counts, whatever its elements are, hence 5. The one
        // feedback slip is neither added, which would give 6, nor used instead, which would give
        // 1.
        QTest::newRow("feedback array of any elements wins over slips")
            << QByteArray(R"({"feedback": [1, "a", null, {}, []], "errors": [], "slips": [{"kind": "feedback"}]})")
            << QList<qint64> { 0, 0, 0, 5, 0 };
        // The explicit counts 2 and 9 win over the array lengths 1 and 2.
        QTest::newRow("open counts first")
            << QByteArray(R"({"openFeedback": 2, "openErrors": 9, "feedback": [1], "errors": [1, 2]})")
            << QList<qint64> { 0, 0, 0, 2, 9 };
        // A single element that is not an object spoils the whole list, so even the valid error
        // slip counts for nothing.
        QTest::newRow("slips with a non-object are ignored")
            << QByteArray(R"({"slips": [{"kind": "error"}, 3]})") << QList<qint64> { 0, 0, 0, 0, 0 };
        // Cutting toward zero turns -2.7 into -2, where rounding down would give -3, and 1.99 into
        // 1. Negative counts are not raised to 0.
        QTest::newRow("negative kept, fraction cut toward zero")
            << QByteArray(R"({"activeToday": -2.7, "sessionsToday": 1.99})") << QList<qint64> { -2, 0, 1, 0, 0 };
        QTest::newRow("not an object") << QByteArray("[1, 2]") << QList<qint64> { 0, 0, 0, 0, 0 };
    }

    void today()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QList<qint64>, figures);
        AdminSnapshot s;
        s.readToday(parse(reply));
        // The order here must match the figures column. The extra parentheses keep the
        // preprocessor from splitting the braced list at its commas into several macro arguments.
        QCOMPARE(
            (QList<qint64> { s.activeToday, s.totalUsers, s.sessionsToday, s.openFeedback, s.openErrors }), figures);
    }

    // Each row is one timer object. The label comes from mode and paused, the detail from the time
    // left and the platform or device. Without a usable time the detail says 25 minutes, and with
    // neither platform nor device it says "App".
    void liveTimer_data()
    {
        QTest::addColumn<QByteArray>("timer");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("detail");

        // 20000 / 60000 is about 0.33, which rounds to 0; the lower bound of 1 for times in
        // milliseconds lifts it to 1m.
        QTest::newRow("20 s rounds up to 1") << QByteArray(R"({"remainingMs": 20000, "platform": "Linux"})")
                                             << "Focus timer running" << QStringLiteral("1m left · Linux");
        // 90000 / 60000 is exactly 1.5, and the half goes up to 2.
        QTest::newRow("1.5 min rounds away from zero")
            << QByteArray(R"({"remainingMs": 90000})") << "Focus timer running" << QStringLiteral("2m left · App");
        QTest::newRow("0 ms shows 1") << QByteArray(R"({"remainingMs": 0, "device": "Desk"})") << "Focus timer running"
                                      << QStringLiteral("1m left · Desk");
        // 1e300 ms is far beyond what qint64 can hold, so the result has to be the largest qint64.
        // The limit must be applied before the conversion, because casting an out-of-range double
        // to an integer is undefined in C++.
        QTest::newRow("huge ms saturates") << QByteArray(R"({"remainingMs": 1e300})") << "Focus timer running"
                                           << QStringLiteral("9223372036854775807m left · App");
        // The lower bound of 1 belongs to remainingMs alone: a 0 given in minutes is shown as 0m.
        QTest::newRow("remainingMinutes 0 stays 0")
            << QByteArray(R"({"remainingMinutes": 0})") << "Focus timer running" << QStringLiteral("0m left · App");
        // Minutes are cut, not rounded: 12.8 gives 12, while the milliseconds path rounds.
        QTest::newRow("minutes") << QByteArray(R"({"minutes": 12.8})") << "Focus timer running"
                                 << QStringLiteral("12m left · App");
        QTest::newRow("no minutes: 25") << QByteArray("{}") << "Focus timer running"
                                        << QStringLiteral("25m left · App");
        // A platform of spaces counts as missing and gives way to device. The device is then taken
        // even though it is empty, so the detail ends right after the separator instead of falling
        // back to "App".
        QTest::newRow("blank platform, empty device") << QByteArray(R"({"platform": "   ", "device": ""})")
                                                      << "Focus timer running" << QStringLiteral("25m left · ");
        QTest::newRow("platform trimmed") << QByteArray(R"({"platform": "  iPad \n", "device": "x"})")
                                          << "Focus timer running" << QStringLiteral("25m left · iPad");
        // Paused is not looked at for a break, so the label says nothing of the pause.
        QTest::newRow("break wins over paused")
            << QByteArray(R"({"mode": "break", "paused": true})") << "Break timer" << QStringLiteral("25m left · App");
        // Only lower-case "break" makes a break. Any pause flag then counts as it does for a focus
        // timer.
        QTest::newRow("Break in capitals is focus") << QByteArray(R"({"mode": "Break", "paused": true})")
                                                    << "Focus timer paused" << QStringLiteral("25m left · App");
        // The text "true" is not a JSON boolean, so the timer counts as running.
        QTest::newRow("paused not a flag")
            << QByteArray(R"({"paused": "true"})") << "Focus timer running" << QStringLiteral("25m left · App");
    }

    // The timer is wrapped in a list of one, which is why the expected id is t-0 in each row.
    void liveTimer()
    {
        QFETCH(QByteArray, timer);
        QFETCH(QString, label);
        QFETCH(QString, detail);
        AdminSnapshot s;
        s.readLive(parse("{\"timers\": [" + timer + "]}"));
        // A failed QCOMPARE returns from the slot, so this check also guards the index 0 access
        // below.
        QCOMPARE(s.liveEntries.size(), size_t(1));
        QCOMPARE(s.liveEntries[0], (AdminLiveEntry { QStringLiteral("t-0"), QStringLiteral("timer"), label, detail }));
    }

    void liveOrderAndWriters()
    {
        AdminSnapshot s;
        // The reply names the writers first, yet timers are expected first: the order goes by
        // kind. Ids count from 0 within each kind.
        s.readLive(parse(R"({"writing": [{"platform": " Tablet app "}, {"platform": ""}, {}],
                              "timers": [{"minutes": 5}, {"minutes": 6, "mode": "break"}]})"));
        // A writer's platform is trimmed, and an empty or absent one becomes "Tablet", where a
        // timer would say "App".
        QCOMPARE(s.liveEntries,
            (std::vector<AdminLiveEntry> {
                { "t-0", "timer", "Focus timer running", "5m left · App" },
                { "t-1", "timer", "Break timer", "6m left · App" },
                { "w-0", "writing", "Writing in notebook", "Tablet app" },
                { "w-1", "writing", "Writing in notebook", "Tablet" },
                { "w-2", "writing", "Writing in notebook", "Tablet" },
            }));
        // A malformed timers list still lets the writers through.
        s.readLive(parse(R"({"timers": [{}, 1], "writing": [{}]})"));
        // The snapshot held five entries before this read and holds one after it, so readLive
        // replaces the list instead of appending. The stray 1 drops the whole timers list,
        // including the valid {} beside it.
        QCOMPARE(s.liveEntries.size(), size_t(1));
        QCOMPARE(s.liveEntries[0].id, QStringLiteral("w-0"));
        // parse turns a bare string into null, and reading that still clears the entries of the
        // previous read.
        s.readLive(parse("\"busy\""));
        QVERIFY(s.liveEntries.empty());
    }

    // Tier 1 is "Plus", 2 and 3 are "Pro", and 0, negative or missing tiers are "Free".
    void userSummary_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<qint64>("sessions");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("plan");

        QTest::newRow("full") << QByteArray(R"({"id": "u1", "name": "Ada", "email": "a@x", "completedSessionsCount": 4,
                                            "totalFocusTime": 125, "premiumTier": 1})")
                              << "u1"
                              << "Ada"
                              << "a@x" << qint64(4) << qint64(125) << "Plus";
        // _id stands in for a missing id, and an empty name is replaced by "User" just like an
        // absent one.
        QTest::newRow("_id, empty name") << QByteArray(R"({"_id": "u2", "name": "", "premiumTier": 3})") << "u2"
                                         << "User"
                                         << "" << qint64(0) << qint64(0) << "Pro";
        QTest::newRow("tier 2") << QByteArray(R"({"id": "u", "premiumTier": 2})") << "u"
                                << "User"
                                << "" << qint64(0) << qint64(0) << "Pro";
        QTest::newRow("tier 0") << QByteArray(R"({"id": "u", "premiumTier": 0})") << "u"
                                << "User"
                                << "" << qint64(0) << qint64(0) << "Free";
        QTest::newRow("tier negative") << QByteArray(R"({"id": "u", "premiumTier": -1})") << "u"
                                       << "User"
                                       << "" << qint64(0) << qint64(0) << "Free";
        // The text "2" is not read as a tier, so the search goes on to premium.tier, whose 1 gives
        // "Plus" and not "Pro".
        QTest::newRow("tier text: premium object")
            << QByteArray(R"({"id": "u", "premiumTier": "2", "premium": {"tier": 1}})") << "u"
            << "User"
            << "" << qint64(0) << qint64(0) << "Plus";
        // A name of the wrong type, here the number 5, is treated as missing.
        QTest::newRow("no tier") << QByteArray(R"({"id": "u", "name": 5})") << "u"
                                 << "User"
                                 << "" << qint64(0) << qint64(0) << "Free";
    }

    void userSummary()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(qint64, sessions);
        QFETCH(qint64, minutes);
        QFETCH(QString, plan);
        const AdminUserSummary u = AdminUserSummary::fromJson(parse(user).toObject());
        QCOMPARE(u.id, id);
        QCOMPARE(u.name, name);
        QCOMPARE(u.email, email);
        QCOMPARE(u.sessions, sessions);
        QCOMPARE(u.focusMinutes, minutes);
        QCOMPARE(u.plan, plan);
    }

    void usersListAndTotals()
    {
        QByteArray users = "[";
        // Builds N0 to N39, all without ids: more users than the snapshot keeps, so the cut can be
        // seen.
        for (int i = 0; i < 40; ++i)
            users += (i ? "," : "") + QByteArray(R"({"name": "N)") + QByteArray::number(i) + "\"}";
        users += "]";
        AdminSnapshot s;
        s.readUsers(parse("{\"users\": " + users + ", \"total\": 9, \"stats\": {\"totalUsers\": 0}}"));
        // The first 15 are kept in reply order, so the last one is N14. The same 15 appears as the
        // limit in the users request.
        QCOMPARE(s.recentUsers.size(), size_t(15));
        QCOMPARE(s.recentUsers[14].name, QStringLiteral("N14"));
        // A user without an id gets a fresh one each time.
        QVERIFY(!s.recentUsers[0].id.isEmpty());
        // Reading the same text twice gives different ids, so the id of such a user can't be used
        // to find it again after a refresh.
        AdminSnapshot again;
        again.readUsers(parse("{\"users\": " + users + "}"));
        QVERIFY(again.recentUsers[0].id != s.recentUsers[0].id);
        // "stats" holding 0 wins over "total" 9; the health reply then fills the total.
        QCOMPARE(s.totalUsers, 0);
        // A total of 0 counts as not yet known, which is why 11 may replace it here.
        s.readHealth(parse(R"({"ok": true, "users": {"total": 11}, "focus": {"sessionsToday": 3}})"));
        QCOMPARE(s.totalUsers, 11);
        QCOMPARE(s.sessionsToday, 3);
        // A total already known is kept.
        AdminSnapshot known;
        known.totalUsers = 5;
        // Neither 8 from the users reply nor 11 from the health reply replaces the 5. The first
        // nonzero total wins, so the order in which replies are read matters.
        known.readUsers(parse(R"({"stats": {"totalUsers": 8}})"));
        known.readHealth(parse(R"({"ok": true, "users": {"total": 11}})"));
        QCOMPARE(known.totalUsers, 5);
    }

    // Health has three outcomes: true, false, and an empty optional for a reply that doesn't say.
    void health_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<std::optional<bool>>("healthy");
        QTest::newRow("ok false beats status healthy")
            << QByteArray(R"({"ok": false, "status": "healthy"})") << std::optional<bool>(false);
        // Unlike slip kinds and timer modes, the status is compared without regard to case.
        QTest::newRow("status OK in capitals") << QByteArray(R"({"status": "OK"})") << std::optional<bool>(true);
        QTest::newRow("status Healthy") << QByteArray(R"({"status": "Healthy"})") << std::optional<bool>(true);
        // A status text that is not one of the good ones means unhealthy, not unknown.
        QTest::newRow("status degraded") << QByteArray(R"({"status": "degraded"})") << std::optional<bool>(false);
        // "yes" is not a boolean, so ok is passed over; with no status to turn to, health stays
        // unknown.
        QTest::newRow("ok not a flag, no status") << QByteArray(R"({"ok": "yes"})") << std::optional<bool>();
        QTest::newRow("neither key") << QByteArray(R"({"uptime": 5})") << std::optional<bool>();
        QTest::newRow("not an object") << QByteArray("[true]") << std::optional<bool>();
    }

    void health()
    {
        QFETCH(QByteArray, reply);
        QFETCH(std::optional<bool>, healthy);
        AdminSnapshot s;
        s.readHealth(parse(reply));
        QCOMPARE(s.systemHealthy, healthy);
    }

    void requestsInOrder()
    {
        // The request log belongs to the shared server. Without clearing it, requests from an
        // earlier slot would turn up in targets.
        m_server.seen.clear();
        m_server.handler = nullptr;
        m_server.onJson(QStringLiteral("/api/admin/today"), 200, R"({"activeToday": 2, "totalUsers": 3})");
        m_server.onJson(QStringLiteral("/api/admin/live"), 200, R"({"timers": [{"minutes": 4}]})");
        // Registered without a query although the request arrives with ?limit=15, so this relies
        // on onJson matching the path alone.
        m_server.onJson(QStringLiteral("/api/admin/users"), 200, R"({"users": [{"id": "u", "name": "Ada"}]})");
        m_server.onJson(QStringLiteral("/api/admin/health"), 200, R"({"ok": true})");
        auto api = makeApi();
        const CloudResult<AdminSnapshot> s = run(api->fetchAdminSnapshot());
        QVERIFY(s);
        QCOMPARE(s->activeToday, 2);
        QCOMPARE(s->totalUsers, 3);
        QCOMPARE(s->liveEntries.size(), size_t(1));
        QCOMPARE(s->recentUsers.size(), size_t(1));
        QCOMPARE(s->systemHealthy, std::optional<bool>(true));
        QStringList targets;
        for (const auto& seen : m_server.seen) {
            QCOMPARE(seen.method, QByteArray("GET"));
            targets.append(seen.target);
        }
        // The target includes the query, so this pins the user limit as well as the sequence of
        // the four reads.
        QCOMPARE(targets,
            (QStringList { "/api/admin/today", "/api/admin/live", "/api/admin/users?limit=15", "/api/admin/health" }));
    }

    // A failed read keeps its defaults; a failed health read leaves health unknown, not healthy.
    void failedReadsKeepDefaults()
    {
        // Only the users read succeeds, and the target must be compared with its query included.
        // The other three get a 500.
        m_server.handler = [](const test::ScriptedServer::Seen& seen) {
            if (seen.target == u"/api/admin/users?limit=15")
                return answer(200, R"({"users": [{"id": "u"}], "total": 4})");
            return answer(500, R"({"error": "Nope."})");
        };
        auto api = makeApi();
        const CloudResult<AdminSnapshot> s = run(api->fetchAdminSnapshot());
        QVERIFY(s);
        // The today read failed and left the total at 0, so the users reply may fill in its 4.
        QCOMPARE(s->totalUsers, 4);
        QCOMPARE(s->activeToday, 0);
        QVERIFY(s->liveEntries.empty());
        QCOMPARE(s->systemHealthy, std::nullopt);
    }

    // With all four reads refused there is nothing to show: the first refusal comes back.
    void allReadsFailedReportsTheFirst()
    {
        // Counts requests so that the first gets a 403 and later ones a 500, which makes it
        // visible whose failure is reported.
        int n = 0;
        m_server.handler = [&n](const test::ScriptedServer::Seen&) {
            return ++n == 1 ? answer(403, R"({"error": "Only administrators can open this page."})")
                            : answer(500, R"({"error": "Later failure."})");
        };
        auto api = makeApi();
        const CloudResult<AdminSnapshot> s = run(api->fetchAdminSnapshot());
        QVERIFY(!s);
        QCOMPARE(s.failure()->status, 403);
        QCOMPARE(s.failure()->message, QStringLiteral("Only administrators can open this page."));
        // A refused first read does not stop the others: all four requests are still sent.
        QCOMPARE(n, 4);
    }

    void statusReport()
    {
        // A reply that is not an object yields the default "operational", unlike the admin health,
        // which stays unknown.
        const SystemStatusSnapshot empty = SystemStatusSnapshot::fromJson(parse("[1]"));
        QCOMPARE(empty.overall, QStringLiteral("operational"));
        // The first service has no id and gets svc-0 from its position. The second takes its name
        // from label and, lacking a state, counts as "operational".
        const SystemStatusSnapshot s = SystemStatusSnapshot::fromJson(parse(R"({"status": "degraded",
            "services": [{"name": "API", "state": "ok"}, {"id": "db", "label": "Database"}],
            "incidents": [{"title": "Slow sync", "updates": [{"text": "Looking into it"}]}, {"id": "x"}]})"));
        QCOMPARE(s.overall, QStringLiteral("degraded"));
        QCOMPARE(s.services,
            (std::vector<ServiceStatusItem> { { "svc-0", "API", "ok" }, { "db", "Database", "operational" } }));
        // The second incident carries nothing but an id and is left out. The first has no impact
        // and gets "minor".
        QCOMPARE(s.incidents.size(), size_t(1));
        QCOMPARE(s.incidents[0].title, QStringLiteral("Slow sync"));
        QCOMPARE(s.incidents[0].impact, QStringLiteral("minor"));
        QCOMPARE(s.incidents[0].latestUpdate, QStringLiteral("Looking into it"));
    }
};

// Creates a QCoreApplication and no GUI, so the test runs without a display while the network
// calls still have an event loop. The .moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestAdminSnapshot)
#include "TestAdminSnapshot.moc"
