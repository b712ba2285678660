// Step suggestions from the inspector through the in-process local service to a fake model
// endpoint on loopback: consent, steps, failures, and a task switched while the request runs.
#include "TasksFixture.h"
#include "app/tasks/TaskInspectorView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/TokenLabel.h"
#include "tests/support/FakeModelEndpoint.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"

#include <QCoroTask>
#include <QLineEdit>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

// Drives TaskInspectorView by clicking its buttons, with requests going through CloudAPI clients
// to two services, one given the fake model's URL and one started without it. initTestCase makes
// the model, services and clients once for the whole run, so an answer or hold set on m_model
// outlasts the test that set it; each test builds its own Harness with a fresh workspace and view.
// Tests that act in mid-request hold the model, click, wait for the request to arrive, act, then
// release. Request counts are compared with a size taken earlier in the same test, because the log
// is shared.
class TestTasksEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeModelEndpoint> m_model;
    ServiceFixture m_service;
    ServiceFixture m_unconfigured;
    QNetworkAccessManager m_network;
    QNetworkAccessManager m_offNetwork;
    // Declared after the network managers whose addresses the clients are given: members are
    // destroyed in reverse order, so the clients go first.
    std::unique_ptr<CloudAPI> m_client;
    std::unique_ptr<CloudAPI> m_offClient;

    // The view is declared last so that it is destroyed before the workspace it refers to. The
    // copies a and b keep the ids and first titles of the stored tasks, for the tests to compare
    // against.
    struct Harness {
        TasksFixture f;
        FocusTask a = makeTask(QStringLiteral("Write the lab report"));
        FocusTask b = makeTask(QStringLiteral("Revise vectors"));
        std::unique_ptr<TaskInspectorView> view;

        explicit Harness(CloudAPI& api)
            : f(WorkspaceSnapshot {}, &api)
        {
            // Both tasks are stored before the connection below exists, so this edit does not
            // reach the view; setTask(a) gives it its first task.
            f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = { a, b }; });
            view = std::make_unique<TaskInspectorView>(*f.workspace, api, KavoriAccent::ocean, nullptr);
            // Every workspace change hands the view a fresh copy of whichever task it shows now,
            // not always a. The view is the connection's context object, so once it is destroyed
            // the lambda, which dereferences it, no longer runs.
            QObject::connect(f.workspace.get(), &Workspace::dataChanged, view.get(), [this] {
                if (const FocusTask* t = f.task(view->task().id))
                    view->setTask(*t);
            });
            view->setTask(a);
        }
        // Reads the workspace, not the view, so it still works after the view has been closed. A
        // task without subtasks gives an empty list; the id must belong to a stored task, as the
        // pointer is not checked.
        QStringList steps(const QUuid& id) const
        {
            QStringList titles;
            for (const FocusSubtask& s : f.task(id)->subtasks.value_or(std::vector<FocusSubtask> {}))
                titles << s.title;
            return titles;
        }
    };

private Q_SLOTS:
    // Runs before all tests, and a failed check here stops them all. The standard paths are
    // isolated before any service starts, and the model must be listening before its URL is handed
    // on.
    void initTestCase()
    {
        useIsolatedStandardPaths();
        m_model = std::make_unique<FakeModelEndpoint>();
        QVERIFY(m_model->listening());
        QString error;
        QVERIFY2(m_service.startOnSystemClock(&error, m_model->url()), qPrintable(error));
        QVERIFY2(m_unconfigured.startOnSystemClock(&error), qPrintable(error));
        m_client = m_service.signedInApp(
            QStringLiteral("steps@example.com"), { &m_network, nullptr, QStringLiteral("0.1.0") });
        m_offClient = m_unconfigured.signedInApp(
            QStringLiteral("off@example.com"), { &m_offNetwork, nullptr, QStringLiteral("0.1.0") });
        QVERIFY(m_client && m_offClient);
    }

    void consentThenSuggestedSteps()
    {
        Harness h(*m_client);
        h.f.workspace->addSubtask(h.a.id, QStringLiteral("collect DATA"));
        const size_t before = m_model->requests().size();
        // The field's text differs from the stored title and has spaces around it, so the text the
        // model receives shows that the request uses the unsaved edit, trimmed.
        h.view->titleField()->setText(QStringLiteral("  Lab report, edited  "));
        h.view->suggestButton()->click();
        QVERIFY(h.view->showsAIOptIn());
        QCOMPARE(m_model->requests().size(), before); // nothing sent without consent
        // A step the task already has, apart from letter case, is not added again.
        m_model->answerWith(QStringLiteral("[\"Collect data\", \"Write method\"]"));
        // Accepting also starts the request that the first click asked for: the view is already
        // suggesting below without a second click.
        h.view->enableAIButton()->click();
        QCOMPARE(h.f.workspace->data().aiHelpEnabled, std::optional(true));
        QVERIFY(!h.view->showsAIOptIn());
        QVERIFY(h.view->isSuggestingSteps());
        QCOMPARE(h.view->suggestButton()->text(), QStringLiteral("Thinking…"));
        QTRY_VERIFY_WITH_TIMEOUT(!h.view->isSuggestingSteps(), 10000);
        QCOMPARE(m_model->lastUserText(), QStringLiteral("Lab report, edited"));
        // The existing step keeps its place and its own capitals, "Collect data" is dropped as its
        // double, and only "Write method" is appended.
        QCOMPARE(h.steps(h.a.id), (QStringList { "collect DATA", "Write method" }));
        QCOMPARE(h.view->stepTitles(), (QStringList { "collect DATA", "Write method" }));
        QVERIFY(h.view->aiMessageLabel()->isHidden());
        QCOMPARE(h.f.task(h.a.id)->title, QStringLiteral("Write the lab report")); // the edit stays unsaved
    }

    void failuresShowTheirMessage_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<int>("modelStatus");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("no endpoint") << false << 200 << ""
                                     << "AI help is not set up on this Kavori service.";
        // Separate from the last row: here the model itself fails, while "[]" is a successful
        // answer that holds no steps and has a message of its own.
        QTest::newRow("model fails") << true << 500 << ""
                                     << "AI help couldn’t answer right now. Try again in a moment.";
        QTest::newRow("no steps") << true << 200 << "[]"
                                  << "No steps suggested right now.";
    }
    void failuresShowTheirMessage()
    {
        QFETCH(bool, configured);
        QFETCH(int, modelStatus);
        QFETCH(QString, content);
        QFETCH(QString, message);
        Harness h(configured ? *m_client : *m_offClient);
        // Consent is stored directly, so the click sends a request and does not open the opt-in.
        h.f.workspace->editData([](WorkspaceSnapshot& d) { d.aiHelpEnabled = true; });
        m_model->answerWith(content);
        m_model->refuseWith(modelStatus);
        h.view->suggestButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!h.view->isSuggestingSteps(), 10000);
        m_model->answerWith(QString());
        QVERIFY(!h.view->aiMessageLabel()->isHidden());
        QCOMPARE(h.view->aiMessageLabel()->text(), message);
        QVERIFY(h.steps(h.a.id).isEmpty());
        // The next click clears the line.
        m_model->hold(true);
        h.view->suggestButton()->click();
        QVERIFY(h.view->aiMessageLabel()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(m_model->requests().size() > 0, 10000);
        m_model->release();
        // Waits for the second request to end, so none is still running when the harness is
        // destroyed or the next row starts.
        QTRY_VERIFY_WITH_TIMEOUT(!h.view->isSuggestingSteps(), 10000);
    }

    void stepsGoToTheTaskTheRequestWasStartedFor()
    {
        Harness h(*m_client);
        h.f.workspace->editData([](WorkspaceSnapshot& d) { d.aiHelpEnabled = true; });
        m_model->answerWith(QStringLiteral("[\"Sketch the graph\"]"));
        m_model->hold(true);
        const size_t before = m_model->requests().size();
        h.view->suggestButton()->click();
        // The request must have reached the model before the task is switched; otherwise the
        // switch could come before the request was under way.
        QTRY_VERIFY_WITH_TIMEOUT(m_model->requests().size() == before + 1, 10000);
        h.view->setTask(*h.f.task(h.b.id));
        QVERIFY(h.view->isSuggestingSteps()); // the new task's header still shows "Thinking…"
        QVERIFY(!h.view->suggestButton()->isEnabled());
        m_model->release();
        QTRY_VERIFY_WITH_TIMEOUT(!h.view->isSuggestingSteps(), 10000);
        QCOMPARE(h.steps(h.a.id), QStringList { "Sketch the graph" });
        QVERIFY(h.steps(h.b.id).isEmpty());
        // The view now shows b, so a's new step must not appear in it even though the workspace
        // has changed.
        QVERIFY(h.view->stepTitles().isEmpty());
    }

    void closingThePanelStillDeliversTheSteps()
    {
        auto h = std::make_unique<Harness>(*m_client);
        h->f.workspace->editData([](WorkspaceSnapshot& d) { d.aiHelpEnabled = true; });
        m_model->answerWith(QStringLiteral("[\"Read\"]"));
        m_model->hold(true);
        const size_t before = m_model->requests().size();
        h->view->suggestButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_model->requests().size() == before + 1, 10000);
        // Destroys only the view; the workspace lives on in the harness, so the answer has to be
        // stored without the view's help.
        h->view.reset();
        m_model->release();
        // Polls the stored steps, as there is no view left to ask whether it is still suggesting.
        QTRY_COMPARE_WITH_TIMEOUT(h->steps(h->a.id), QStringList { "Read" }, 10000);
    }
};

QTEST_MAIN(TestTasksEndToEnd)
#include "TestTasksEndToEnd.moc"
