// Spending a streak freeze with the real account session against the in-process local service:
// the balance drops, the banner reads the outcome and a sync pass follows; a refusal shows the
// service's words; one attempt at a time; the attempt finishes without the screen.
#include "app/progress/FreezeBanner.h"
#include "app/progress/ProgressFigures.h"
#include "app/progress/ProgressView.h"
#include "app/progress/StreakFreezeFlow.h"
#include "app/progress/StreakFreezePill.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ServiceFixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

const QString email = QStringLiteral("ada@example.com");

struct Fixture {
    ServiceFixture server;
    FakeClock clock;
    QNetworkAccessManager network;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<AccountSession> session;
    int freezeRequests = 0;

    bool start()
    {
        useIsolatedStandardPaths();
        QString error;
        if (!server.startOnSystemClock(&error)) {
            qWarning() << error;
            return false;
        }
        if (!server.addAccount(email, QStringLiteral("Ada")))
            return false;
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        QObject::connect(&network, &QNetworkAccessManager::finished, [this](QNetworkReply* reply) {
            if (reply->url().path() == QStringLiteral("/api/account/streak/freeze"))
                ++freezeRequests;
        });
        api = server.appClient({ &network, &clock });
        if (!api)
            return false;
        ws = std::make_unique<Workspace>(std::nullopt, clock);
        session = std::make_unique<AccountSession>(*api, *ws);
        if (!QCoro::waitFor(session->signInWithPassword(email, ServiceFixture::password, QString())))
            return false;
        QCoro::waitFor(session->syncAll());
        return true;
    }
};

} // namespace

class TestStreakFreezeFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spendsAFreezeThenSyncs()
    {
        Fixture f;
        QVERIFY(f.start());
        StreakFreezeFlow flow(*f.ws, f.session.get());
        QCOMPARE(flow.balance(), qint64(2)); // the service's allowance, pulled by the sync pass

        flow.requestConfirmation();
        QVERIFY(flow.isConfirming());
        const Instant syncedBefore = f.session->lastSyncStartedAt();
        f.clock.setWallClock(f.clock.now().addingSeconds(5));
        flow.confirm();
        QVERIFY(!flow.isConfirming());
        QVERIFY(flow.isApplying());
        QVERIFY(!flow.feedback());
        flow.apply(); // a second request while one runs is ignored
        flow.requestConfirmation(); // and no confirmation opens meanwhile
        QVERIFY(!flow.isConfirming());

        QTRY_VERIFY_WITH_TIMEOUT(!flow.isApplying(), 20000);
        QCOMPARE(f.freezeRequests, 1);
        QCOMPARE(flow.feedback(), std::optional(progress::freezeAppliedText()));
        QVERIFY(!flow.feedbackIsError());
        QVERIFY(f.session->lastSyncStartedAt() > syncedBefore); // the sync pass ran before the spinner went
        QCOMPARE(flow.balance(), qint64(1));
        QCOMPARE(f.ws->data().stats->freezes, std::optional<qint64>(1));

        // The service refuses a second freeze for the same day: its words, nothing lowered.
        flow.confirm();
        QTRY_VERIFY_WITH_TIMEOUT(!flow.isApplying(), 20000);
        QCOMPARE(f.freezeRequests, 2);
        QVERIFY(flow.feedbackIsError());
        QCOMPARE(flow.feedback(), std::optional(QStringLiteral("Yesterday is already protected by a freeze.")));
        QCOMPARE(flow.balance(), qint64(1));

        flow.dismissFeedback();
        QVERIFY(!flow.feedback());
    }

    // The same through the screen: the pill's button, the confirmation, then the banner.
    void throughTheScreen()
    {
        Fixture f;
        QVERIFY(f.start());
        ProgressView view(*f.ws, f.session.get());
        view.resize(1000, 900);
        view.show();
        const auto useFreeze = [&] {
            QTest::mouseClick(view.freezePill()->useFreezeButton(), Qt::LeftButton);
            QMessageBox* box = view.freezeConfirmation();
            QVERIFY(box);
            box->findChild<QPushButton*>(QStringLiteral("confirmUseFreeze"))->click();
        };
        useFreeze();
        QVERIFY(!view.freezePill()->useFreezeButton()->isEnabled()); // the spinner, until the sync has run
        QTRY_VERIFY_WITH_TIMEOUT(view.freezePill()->useFreezeButton()->isEnabled(), 20000);
        QCOMPARE(view.banner()->text(), progress::freezeAppliedText());
        QVERIFY(!view.banner()->isError());
        QCOMPARE(view.freezeFlow()->balance(), qint64(1));

        useFreeze();
        QTRY_VERIFY_WITH_TIMEOUT(view.freezePill()->useFreezeButton()->isEnabled(), 20000);
        QVERIFY(view.banner()->isError());
        QCOMPARE(view.banner()->text(), QStringLiteral("Yesterday is already protected by a freeze."));
        QCOMPARE(view.freezeFlow()->balance(), qint64(1));
        QCOMPARE(f.freezeRequests, 2);
    }

    void noBalanceNoRequest()
    {
        Workspace ws(WorkspaceSnapshot {}, Clock::system());
        StreakFreezeFlow flow(ws, nullptr);
        QSignalSpy changed(&flow, &StreakFreezeFlow::changed);
        flow.requestConfirmation();
        flow.apply();
        QVERIFY(!flow.isConfirming());
        QVERIFY(!flow.isApplying());
        QCOMPARE(changed.count(), 0);
    }

    // Without an account the freeze is spent locally at once; the local counter is lowered and
    // the statistics, which carry no figure, stay without one.
    void withoutAnAccount()
    {
        WorkspaceSnapshot data;
        data.streakFreezes = 3;
        data.stats = CloudStats {};
        Workspace ws(data, Clock::system());
        StreakFreezeFlow flow(ws, nullptr);
        flow.confirm();
        QVERIFY(!flow.isApplying());
        QCOMPARE(ws.data().streakFreezes, std::optional<qint64>(2));
        QVERIFY(!ws.data().stats->freezes);
        QCOMPARE(flow.feedback(), std::optional(progress::freezeAppliedText()));
    }

    // The screen may go while the request runs: the freeze is still counted and saved.
    void finishesWithoutTheScreen()
    {
        Fixture f;
        QVERIFY(f.start());
        auto* flow = new StreakFreezeFlow(*f.ws, f.session.get());
        flow->apply();
        delete flow;
        QTRY_COMPARE_WITH_TIMEOUT(f.freezeRequests, 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(progress::freezeBalance(f.ws->data()), qint64(1), 20000);
    }
};

QTEST_MAIN(TestStreakFreezeFlow)
#include "TestStreakFreezeFlow.moc"
