// The dashboard against the in-process local service: an administrator sees the figures of two
// other accounts that ran focus rounds; an account without admin rights is refused on every
// admin read and the dashboard says so.
#include "app/admin/AdminView.h"
#include "core/account/AccountSession.h"
#include "core/workspace/Workspace.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"

#include <QHttpServer>
#include <QNetworkAccessManager>
#include <QTest>

using namespace kavori;
using kavori::test::run;

// Drives the admin view against one local service that both tests share and that is started once
// before them. The first test signs in two users, posts a round for each, and only then opens the
// view as an administrator. The second signs in an ordinary user, checks the raw replies and then
// what the view makes of them. Qt Test runs the slots in declaration order, and the exact totals
// of the first test rely on that, since the second adds another account.
class TestAdminEndToEnd : public QObject {
    Q_OBJECT

    test::ServiceFixture m_service;
    QNetworkAccessManager m_network;

    std::unique_ptr<CloudAPI> signedIn(const QString& email, bool admin)
    {
        return m_service.signedInApp(email, { &m_network }, email.section('@', 0, 0), admin);
    }

    static bool ranRound(CloudAPI& api, int minutes)
    {
        // The round ends now and its start is counted back: 25 minutes ending at 12:00 start at
        // 11:35. Both times are sent in UTC with milliseconds.
        const QDateTime end = QDateTime::currentDateTimeUtc();
        const QJsonObject body { { "startedAt", end.addSecs(-60 * minutes).toString(Qt::ISODateWithMs) },
            { "endedAt", end.toString(Qt::ISODateWithMs) }, { "durationMinutes", minutes } };
        return run(api.json(QStringLiteral("/api/focus-sessions"), "POST", body)).ok();
    }

private Q_SLOTS:
    void initTestCase()
    {
        test::useIsolatedStandardPaths();
        QString error;
        // A failure here makes Qt Test skip the test functions, so they never run without a
        // started service.
        QVERIFY2(m_service.startOnSystemClock(&error), qPrintable(error));
    }

    void adminSeesRealFigures()
    {
        auto ada = signedIn(QStringLiteral("ada@example.com"), false);
        auto grace = signedIn(QStringLiteral("grace@example.com"), false);
        QVERIFY(ada && grace);
        QVERIFY(ranRound(*ada, 25));
        QVERIFY(ranRound(*grace, 50));
        // The administrator signs in after both rounds are stored, so the view's first load can
        // already count them.
        auto owner = signedIn(QStringLiteral("owner@example.com"), true);
        QVERIFY(owner);
        Workspace workspace(WorkspaceSnapshot {}, Clock::system());
        AccountSession session(*owner, workspace);

        AdminView view(session, KavoriAccent::matcha);
        // The attribute lets show() go through the usual show handling without putting a window on
        // the screen.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        // The figures arrive asynchronously; this keeps the event loop running for up to ten
        // seconds. The snapshot is dereferenced below only after this wait has succeeded.
        QTRY_VERIFY_WITH_TIMEOUT(view.state().lastUpdated().has_value(), 10000);
        QCOMPARE(view.bannerText(), QString());
        const AdminSnapshot& s = *view.state().snapshot();
        // Two rounds from three accounts: the administrator ran none, yet counts in both the total
        // and the active figure.
        QCOMPARE(s.sessionsToday, 2);
        QCOMPARE(s.totalUsers, 3);
        QCOMPARE(s.activeToday, 3);
        QCOMPARE(s.systemHealthy, std::optional<bool>(true));
        QVERIFY(view.sectionTexts().contains(QStringLiteral("of 3 total accounts")));

        view.state().setSelectedTab(AdminTab::people);
        // The texts are read again after the tab change, because they belong to the selected
        // section.
        const QStringList people = view.sectionTexts();
        QVERIFY(people.contains(QStringLiteral("3 shown")));
        QVERIFY(people.contains(QStringLiteral("grace@example.com")));
        QVERIFY(people.contains(QStringLiteral("50m")));
        QVERIFY(people.contains(QStringLiteral("25m")));

        view.state().setSelectedTab(AdminTab::running);
        QVERIFY(view.sectionTexts().contains(QStringLiteral("All systems operational")));
        QVERIFY(view.sectionTexts().contains(QStringLiteral("Healthy")));
    }

    void othersAreRefused()
    {
        auto user = signedIn(QStringLiteral("linus@example.com"), false);
        QVERIFY(user);
        // Each read is requested directly, so one that wrongly succeeds shows up even if the view
        // would still display a refusal.
        for (const QString& path : { QStringLiteral("/api/admin/today"), QStringLiteral("/api/admin/live"),
                 QStringLiteral("/api/admin/users?limit=15"), QStringLiteral("/api/admin/health") }) {
            const CloudResult<QJsonValue> refused = run(user->json(path, "GET"));
            QVERIFY(!refused);
            // 403 means the account is known but not allowed, unlike the 401 of a missing sign-in.
            QCOMPARE(refused.failure()->status, 403);
        }
        Workspace workspace(WorkspaceSnapshot {}, Clock::system());
        AccountSession session(*user, workspace);
        AdminView view(session, KavoriAccent::matcha);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(!view.bannerText().isEmpty(), 10000);
        QCOMPARE(view.bannerText(), QStringLiteral("Only administrators can open this page."));
        // A refused load leaves neither figures nor an update time behind.
        QVERIFY(!view.state().snapshot());
        QCOMPARE(view.updatedText(), QString());
    }
};

QTEST_MAIN(TestAdminEndToEnd)
#include "TestAdminEndToEnd.moc"
