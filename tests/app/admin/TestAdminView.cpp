// The dashboard over scripted reads: the first load, failures of either read, refresh, tab
// switching and what each section shows.
#include "app/admin/AdminLiveModel.h"
#include "app/admin/AdminView.h"
#include "app/ui/Appearance.h"
#include "app/ui/CapsuleBadge.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenSymbol.h"

#include <QCoroSignal>
#include <QLabel>
#include <QTest>

using namespace kavori;

namespace {

// Scripted answers for the two reads; a held read waits until release().
class ScriptedReads : public QObject {
    Q_OBJECT
public:
    // The answer is copied out when a read finishes, not when it starts, so a test may change it
    // while the read is held.
    CloudResult<AdminSnapshot> snapshot = AdminSnapshot {};
    CloudResult<SystemStatusSnapshot> status = SystemStatusSnapshot {};
    bool hold = false;
    // Counted before the hold is checked, so a read that is still waiting already shows up here.
    int snapshotReads = 0;
    int statusReads = 0;
    bool statusStopped = false;

    // Clears hold before signalling, so a read that begins from now on answers at once. Only reads
    // already waiting are woken by the signal.
    void release()
    {
        hold = false;
        Q_EMIT released();
    }

    // The lambdas reach back through this, so the object must outlive every view given these
    // reads. A coroutine lambda keeps its captures in the closure and not in the coroutine frame,
    // so whoever holds the AdminReads must also keep it until a suspended read has finished.
    AdminReads reads()
    {
        AdminReads r;
        r.snapshot = [this](std::stop_token) -> QCoro::Task<CloudResult<AdminSnapshot>> {
            ++snapshotReads;
            if (hold)
                co_await qCoro(this, &ScriptedReads::released);
            co_return snapshot;
        };
        r.status = [this](std::stop_token stop) -> QCoro::Task<CloudResult<SystemStatusSnapshot>> {
            ++statusReads;
            if (hold)
                co_await qCoro(this, &ScriptedReads::released);
            // The token is sampled after the hold, which tells whether a stop was requested while
            // the read waited. The read records the stop but still returns its answer.
            statusStopped = stop.stop_requested();
            co_return status;
        };
        return r;
    }

Q_SIGNALS:
    void released();
};

// Three live entries and two people, with values chosen to reach the edge cases: a name containing
// markup, and a person with no name, no address and the plan in capitals.
AdminSnapshot figures()
{
    AdminSnapshot s;
    s.activeToday = 7;
    s.totalUsers = 1234;
    s.sessionsToday = 19;
    s.openFeedback = 1;
    s.openErrors = 0;
    s.systemHealthy = true;
    s.liveEntries = { { "t-0", "timer", "Focus timer running", "12m left · Linux" },
        { "t-1", "timer", "Break timer", "3m left · App" }, { "w-0", "writing", "Writing in notebook", "" } };
    s.recentUsers = { { "u1", "Ada <b>L</b>", "ada@example.com", 4, 125, "Plus", std::nullopt },
        { "u2", "", "", 0, 0, "FREE", std::nullopt } };
    return s;
}

} // namespace

class TestAdminView : public QObject {
    Q_OBJECT

    ScriptedReads m_reads;

    // The clock starts at 15:04:05 and moves on one second per call, so the time text doesn't
    // depend on how fast the test runs. It is installed before the caller shows the view. The view
    // must not outlive m_reads, which holds because each test keeps its view in a local variable.
    std::unique_ptr<AdminView> makeView()
    {
        auto view = std::make_unique<AdminView>(m_reads.reads(), KavoriAccent::ocean);
        view->resize(900, 700);
        int tick = 0;
        view->state().setNow([tick]() mutable { return QDateTime(QDate(2026, 12, 13), QTime(15, 4, 5 + tick++)); });
        return view;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function. The scripted reads are shared by all of them,
    // so answers, counters and the hold are put back here. The fixed locale is what makes the
    // expected time read 3:04:05 PM on any machine.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_reads.snapshot = figures();
        m_reads.status = SystemStatusSnapshot {};
        m_reads.hold = false;
        m_reads.snapshotReads = m_reads.statusReads = 0;
        m_reads.statusStopped = false;
    }

    void firstLoad()
    {
        // Held before the view exists, so neither read can answer before the loading state has
        // been checked.
        m_reads.hold = true;
        auto view = makeView();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QVERIFY(view->loadingRowShown());
        QCOMPARE(view->section(), nullptr);
        QCOMPARE(view->updatedText(), QString());
        QVERIFY(!view->refreshButton()->isEnabled());
        // Both reads are under way before either answers.
        QCOMPARE(m_reads.snapshotReads, 1);
        QCOMPARE(m_reads.statusReads, 1);

        m_reads.release();
        QTRY_VERIFY(!view->state().isLoading());
        QVERIFY(!view->loadingRowShown());
        // The first clock reading gives second 05. An earlier reading would have used up that tick
        // and the text would show 06.
        QCOMPARE(view->updatedText(), QStringLiteral("Updated 3:04:05 PM"));
        QVERIFY(view->refreshButton()->isEnabled());
        QCOMPARE(view->section()->objectName(), QStringLiteral("section:today"));
        // The comparison covers order as well as content: each card gives its title, its figure
        // and its caption. The total appears as 1234, without a group separator.
        QCOMPARE(view->sectionTexts(),
            (QStringList { "Active users today", "7", "of 1234 total accounts", "Sessions today", "19",
                "Completed focus rounds", "Open feedback", "1", "Waiting for review", "Open errors", "0",
                "No unresolved errors" }));
        const QList<TokenSymbol*> icons = view->section()->findChildren<TokenSymbol*>(QStringLiteral("metricIcon"));
        // The first icon follows the accent the view was built with, while the third has a fixed
        // colour of its own.
        QCOMPARE(icons[0]->currentColor(), accent::color(KavoriAccent::ocean, Appearance::shared().scheme()));
        QCOMPARE(icons[2]->currentColor(), QColor(217, 130, 43));
    }

    // One failed read rejects the whole load. The snapshot read succeeds with figures(), yet
    // neither the snapshot nor an update time is kept, and only the banner reports what happened.
    void statusFailsOnFirstLoad()
    {
        m_reads.status = CloudFailure { 503, QStringLiteral("Status is down.") };
        auto view = makeView();
        view->show();
        QTRY_VERIFY(!view->state().isLoading());
        QCOMPARE(view->bannerText(), QStringLiteral("Status is down."));
        QCOMPARE(view->updatedText(), QString());
        QVERIFY(!view->state().snapshot());
        // The sections show the empty snapshot.
        QVERIFY(view->sectionTexts().contains(QStringLiteral("Signed-in activity today")));
        view->state().setSelectedTab(AdminTab::people);
        QCOMPARE(
            view->sectionTexts(), (QStringList { "Recent users", "0 shown", "No recent user activity returned." }));
    }

    // Both reads are held so that the status read is still waiting when the snapshot failure
    // arrives. The stop has to be requested before the status read resumes and samples its token,
    // otherwise statusStopped stays false. The banner then shows the snapshot's message, and the
    // status answer is dropped although it was a success.
    void snapshotFailureStopsTheStatusRead()
    {
        m_reads.hold = true;
        m_reads.snapshot = CloudFailure { 403, QStringLiteral("Only administrators can open this page.") };
        auto view = makeView();
        view->show();
        m_reads.release();
        QTRY_VERIFY(!view->state().isLoading());
        QVERIFY(m_reads.statusStopped);
        QCOMPARE(view->bannerText(), QStringLiteral("Only administrators can open this page."));
        QVERIFY(!view->state().systemStatus());
    }

    // Three loads in a row: one that succeeds, a refresh whose status read fails, and a refresh
    // that succeeds. The figure 19 is the session count from the first load and serves as the sign
    // that old data is still shown.
    void refreshKeepsDataAndTime()
    {
        auto view = makeView();
        view->show();
        QTRY_VERIFY(view->state().lastUpdated().has_value());
        const QString firstTime = view->updatedText();

        // A refresh that fails: the banner clears at once, the data stays during and after.
        m_reads.hold = true;
        m_reads.status = CloudFailure { 0, QStringLiteral("Couldn’t reach Kavori.") };
        view->refreshButton()->click();
        QVERIFY(view->state().isLoading());
        // The loading row belongs to a load with nothing to show yet; a refresh leaves the current
        // section in place.
        QVERIFY(!view->loadingRowShown());
        QVERIFY(view->sectionTexts().contains(QStringLiteral("19")));
        m_reads.release();
        QTRY_VERIFY(!view->state().isLoading());
        QCOMPARE(view->bannerText(), QStringLiteral("Couldn’t reach Kavori."));
        QCOMPARE(view->updatedText(), firstTime);
        QVERIFY(view->sectionTexts().contains(QStringLiteral("19")));

        // Refresh clears the banner at once; success brings a new time.
        m_reads.hold = true;
        m_reads.status = SystemStatusSnapshot {};
        view->refreshButton()->click();
        QCOMPARE(view->bannerText(), QString());
        m_reads.release();
        QTRY_VERIFY(!view->state().isLoading());
        // The scripted clock advances at each reading, so a later success gives a different text
        // even when both loads fall within the same real second.
        QVERIFY(view->updatedText() != firstTime);
    }

    void switchingTabsLoadsNothing()
    {
        auto view = makeView();
        view->show();
        QTRY_VERIFY(!view->state().isLoading());
        // The round ends on 0 so that the keyboard steps below start from the first tab: Right
        // then leads to index 1, people, and End to index 3, running.
        for (int i : { 1, 2, 3, 0 }) {
            // Emitting the signal stands for picking a segment. Both the state and the control
            // itself must follow.
            emit view->tabs()->activated(i);
            QCOMPARE(int(view->state().selectedTab()), i);
            QCOMPARE(view->tabs()->selectedIndex(), i);
        }
        // The keyboard: arrows move between the tabs.
        view->tabs()->setFocus();
        QTest::keyClick(view->tabs(), Qt::Key_Right);
        QCOMPARE(view->state().selectedTab(), AdminTab::people);
        QCOMPARE(view->section()->objectName(), QStringLiteral("section:people"));
        QTest::keyClick(view->tabs(), Qt::Key_End);
        QCOMPARE(view->state().selectedTab(), AdminTab::running);
        // Still the one read from the first load, after six tab changes.
        QCOMPARE(m_reads.snapshotReads, 1);
        QCOMPARE(m_reads.statusReads, 1);
    }

    // The expected texts are the heading and count, four column titles and then the rows. The
    // first person gives five texts. The second gives four, because a blank name becomes "User"
    // and a blank address adds no text. Minutes aren't turned into hours: 125 stays "125m".
    void peopleTable()
    {
        auto view = makeView();
        view->show();
        QTRY_VERIFY(!view->state().isLoading());
        view->state().setSelectedTab(AdminTab::people);
        QCOMPARE(view->sectionTexts(),
            (QStringList { "Recent users", "2 shown", "User", "Plan", "Sessions", "Focus", "Ada <b>L</b>",
                "ada@example.com", "Plus", "4", "125m", "User", "FREE", "0", "0m" }));
        // Rich text detection would swallow the tags in the first name, so every label in the
        // section has to be plain text.
        for (QLabel* l : view->section()->findChildren<QLabel*>())
            QCOMPARE(l->textFormat(), Qt::PlainText);
        const QList<CapsuleBadge*> plans = view->section()->findChildren<CapsuleBadge*>(QStringLiteral("planBadge"));
        const ColorScheme scheme = Appearance::shared().scheme();
        // The Plus badge takes the accent, and the one for FREE takes the neutral colours.
        QCOMPARE(plans[0]->textColor(), accent::color(KavoriAccent::ocean, scheme));
        QCOMPARE(plans[1]->textColor(), kavoriInkSoft(scheme));
        QCOMPARE(plans[1]->fillColor(), kavoriContainerHigh(scheme));
    }

    void liveSection()
    {
        auto view = makeView();
        view->show();
        QTRY_VERIFY(!view->state().isLoading());
        view->state().setSelectedTab(AdminTab::live);
        QVERIFY(view->sectionTexts().contains(QStringLiteral("3 active")));
        QVERIFY(view->liveModel());
        QCOMPARE(view->liveModel()->rowCount(), 3);
        // Three rows have the indexes 0 to 2, and only the last one may carry the last-row flag.
        const QModelIndex last = view->liveModel()->index(2);
        QCOMPARE(last.data(AdminLiveModel::kindRole).toString(), QStringLiteral("writing"));
        QVERIFY(last.data(AdminLiveModel::lastRole).toBool());
        QVERIFY(!view->liveModel()->index(0).data(AdminLiveModel::lastRole).toBool());

        // Takes effect at the next read, so the section changes only after the refresh below has
        // finished.
        m_reads.snapshot = AdminSnapshot {};
        view->refresh();
        QTRY_VERIFY(!view->state().isLoading());
        QVERIFY(view->sectionTexts().contains(QStringLiteral("0 active")));
        QVERIFY(view->sectionTexts().contains(QStringLiteral("No active timers or notebook writers right now.")));
        // An empty list has no model at all, so callers must check for null before they use it.
        QCOMPARE(view->liveModel(), nullptr);
    }

    // Qt Test runs runningSection() once per row. The rows differ only in the health value, which
    // changes the headline texts and the badge; services and incidents stay the same. The incident
    // has an empty description, which adds no text after its title.
    void runningSection_data()
    {
        QTest::addColumn<std::optional<bool>>("healthy");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("healthy") << std::optional<bool>(true)
                                 << QStringList { "All systems operational",
                                        "API, sync, and storage health checks passing.", "Healthy", "Services", "API",
                                        "Operational", "Active incidents", "Slow sync", "Critical" };
        QTest::newRow("unknown") << std::optional<bool>()
                                 << QStringList { "Operational", "Health checks could not be read.", "Attention",
                                        "Services", "API", "Operational", "Active incidents", "Slow sync", "Critical" };
    }

    void runningSection()
    {
        // The type and name must match the column added in runningSection_data().
        QFETCH(std::optional<bool>, healthy);
        QFETCH(QStringList, texts);
        AdminSnapshot s = figures();
        s.systemHealthy = healthy;
        m_reads.snapshot = s;
        SystemStatusSnapshot status;
        status.services = { { "api", "API", "operational" } };
        status.incidents = { { "i1", "Slow sync", "critical", "" } };
        m_reads.status = status;
        auto view = makeView();
        view->show();
        QTRY_VERIFY(!view->state().isLoading());
        view->state().setSelectedTab(AdminTab::running);
        QCOMPARE(view->sectionTexts(), texts);
    }

    // Uses the default status set by init(), which has neither services nor incidents. The
    // incidents card must be absent rather than empty, while the services part shows a sentence
    // instead.
    void noIncidentsNoCard()
    {
        auto view = makeView();
        view->show();
        QTRY_VERIFY(!view->state().isLoading());
        view->state().setSelectedTab(AdminTab::running);
        QVERIFY(!view->section()->findChild<QWidget*>(QStringLiteral("incidentsCard")));
        QVERIFY(view->sectionTexts().contains(QStringLiteral("No individual service checks returned.")));
    }
};

// The classes with Q_OBJECT are defined in this source file, so their moc output has to be
// included after them.
QTEST_MAIN(TestAdminView)
#include "TestAdminView.moc"
