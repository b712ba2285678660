// The task list and the queue of offline writes between devices of one account through the local
// service, the bodies the writes send, and the focus history the queued round saves bring.
#include "ExchangeHarness.h"
#include "core/account/HistorySync.h"
#include "core/account/TaskExchange.h"

using namespace kavori;

// Checks the device side of task and history syncing by letting real devices talk to a service
// started in the test process. A change in a device's workspace leaves a write in its pending
// list, replayQueue sends that list and stores the service's ids, and a second device of the same
// account then pulls the result. The request bodies are checked separately, as exact bytes with no
// service involved. Every test that signs devices in uses an account of its own, because the
// service is shared and keeps what earlier tests stored.
Q_DECLARE_METATYPE(kavori::PendingWrite)

namespace {

// QJsonObject keeps its keys sorted, so equal objects give equal bytes. The expected strings in
// the table must therefore list their keys alphabetically.
QByteArray compact(const QJsonObject& body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QStringList titles(const std::vector<FocusTask>& tasks)
{
    QStringList list;
    for (const FocusTask& t : tasks)
        list.append(t.title);
    return list;
}

} // namespace

class TestTaskExchange : public QObject {
    Q_OBJECT

    test::ExchangeService m_fixture;

    // The exchanges are built on the device's api and workspace by reference. Members are
    // destroyed in reverse order, so device has to stay first to outlive both of them.
    struct Peer {
        std::unique_ptr<test::Device> device;
        std::unique_ptr<TaskExchange> tasks;
        std::unique_ptr<HistorySync> history;
        Workspace& ws() const { return *device->ws; }
    };
    // Calling this twice with one email gives two devices of the same account. When no device
    // could be made, tasks and history stay null too, so tests check device before using the rest.
    Peer peer(const QString& email)
    {
        Peer p;
        p.device = m_fixture.device(email);
        if (p.device) {
            p.tasks = std::make_unique<TaskExchange>(*p.device->api, *p.device->ws, p.device->link);
            p.history = std::make_unique<HistorySync>(*p.device->api, *p.device->ws, m_fixture.clock, p.device->link);
        }
        return p;
    }

private Q_SLOTS:
    // Qt Test runs this before the other slots and runs none of them if it fails.
    void initTestCase() { QVERIFY(m_fixture.start()); }

    // What a task's create and edit send, for the same queued write.
    void bodies_data()
    {
        QTest::addColumn<PendingWrite>("write");
        QTest::addColumn<QByteArray>("create");
        QTest::addColumn<QByteArray>("update");
        const QUuid id = QUuid::fromString(QStringLiteral("{12345678-1234-1234-1234-123456789abc}"));
        // The id is parsed from lower case with braces, but is expected on the wire in upper case
        // without them.
        const QByteArray client = "\"clientTaskId\":\"12345678-1234-1234-1234-123456789ABC\"";

        // With only an id, the create fills in medium, Inbox and Untitled, while the update has
        // nothing to change and stays an empty object. Defaults in an update would overwrite
        // fields the user never touched.
        PendingWrite bare;
        bare.id = id;
        QTest::newRow("nothing set") << bare
                                     << "{" + client
                + ",\"priority\":\"medium\",\"project\":\"Inbox\",\"title\":\"Untitled\"}"
                                     << QByteArray("{}");

        PendingWrite cleared = bare;
        cleared.title = QStringLiteral("Essay");
        // An empty value that is set differs from one that is absent. The update must send "" and
        // [] so that the service clears both fields; the create leaves them out, since a new task
        // has nothing to clear.
        cleared.note = QString();
        cleared.subtasks = std::vector<FocusSubtask>();
        QTest::newRow("empty note and steps")
            << cleared << "{" + client + ",\"priority\":\"medium\",\"project\":\"Inbox\",\"title\":\"Essay\"}"
            << QByteArray("{\"note\":\"\",\"subtasks\":[],\"title\":\"Essay\"}");

        PendingWrite unknown = bare;
        // A priority outside the known set becomes medium in both bodies. The false below is a set
        // value too, so the update carries completed, which a create never does.
        unknown.priority = QStringLiteral("urgent");
        unknown.completed = false;
        QTest::newRow("unknown priority")
            << unknown << "{" + client + ",\"priority\":\"medium\",\"project\":\"Inbox\",\"title\":\"Untitled\"}"
            << QByteArray("{\"completed\":false,\"priority\":\"medium\"}");

        PendingWrite full = bare;
        full.completed = true;
        full.title = QStringLiteral("Read");
        full.note = QStringLiteral("ch. 3");
        // Priority is trimmed and put in lower case, so " High " goes out as "high".
        full.priority = QStringLiteral(" High ");
        full.project = QStringLiteral("Bio");
        full.dueDate = QStringLiteral("2025-02-01");
        full.estimatedMinutes = 25;
        // Step titles are trimmed, and a step with a blank title is dropped: s1 goes out as "Step"
        // and s2 not at all, although it is marked completed.
        full.subtasks = std::vector<FocusSubtask> { { QStringLiteral("s1"), QStringLiteral(" Step "), false },
            { QStringLiteral("s2"), QStringLiteral("  "), true } };
        // These milliseconds are midnight UTC on 1 January 2025, which the body writes as
        // 2025-01-01T00:00:00.000Z.
        full.scheduledAt = Instant::fromUnixMs(1735689600000.0);
        full.pageLink = TaskPageLink { QStringLiteral("n1"), QStringLiteral("p1"), 2 };
        full.recurrence = QStringLiteral("daily");
        full.expectedUpdatedAt = QStringLiteral("2025-01-01T00:00:01.000Z");
        const QByteArray shared = "\"dueDate\":\"2025-02-01\",\"estimatedMinutes\":25";
        // The expected text is split here because expectedUpdatedAt, sent only by the update,
        // sorts between estimatedMinutes and note. Both bodies share the parts on either side of
        // it.
        const QByteArray rest
            = "\"note\":\"ch. 3\",\"pageLink\":{\"noteId\":\"n1\",\"page\":2,\"pageId\":\"p1\"},"
              "\"priority\":\"high\",\"project\":\"Bio\",\"recurrence\":\"daily\","
              "\"scheduledAt\":\"2025-01-01T00:00:00.000Z\","
              "\"subtasks\":[{\"completed\":false,\"id\":\"s1\",\"title\":\"Step\"}],\"title\":\"Read\"}";
        QTest::newRow("every field") << full << "{" + client + "," + shared + "," + rest
                                     << "{\"completed\":true," + shared
                + ",\"expectedUpdatedAt\":\"2025-01-01T00:00:01.000Z\"," + rest;
    }
    // Both bodies are compared whole, so an extra key fails the row just as a missing one does.
    void bodies()
    {
        QFETCH(PendingWrite, write);
        QFETCH(QByteArray, create);
        QFETCH(QByteArray, update);
        QCOMPARE(compact(TaskExchange::createBody(write)), create);
        QCOMPARE(compact(TaskExchange::updateBody(write)), update);
    }

    // A task made, edited and deleted on one device reaches the other with its next pull; a pull
    // with nothing new reads only the version.
    void writesReachTheOtherDevice()
    {
        const QString email = QStringLiteral("tasks-two@example.com");
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);

        const std::optional<FocusTask> task = a.ws().addTask(QStringLiteral("Essay outline"));
        QVERIFY(task);
        QVERIFY(test::await(a.tasks->replayQueue()));
        QVERIFY(a.ws().data().pending.empty());
        // The replayed create has brought back the service's id. The edit below needs it to go out
        // as a PATCH on that task instead of a second create.
        const std::optional<QString> serviceID = a.ws().data().tasks.front().remoteID;
        QVERIFY(serviceID);
        a.ws().updateTask(task->id, TaskEdit { .title = QStringLiteral("Essay draft") });
        QCOMPARE(a.ws().data().pending.size(), size_t(1));
        QVERIFY(test::await(a.tasks->replayQueue()));
        QVERIFY(a.ws().data().pending.empty());
        QCOMPARE(a.device->network.count("PATCH", QStringLiteral("/api/tasks/")), 1);

        QVERIFY(bool(test::await(b.tasks->pullTasksIfChanged())));
        QCOMPARE(titles(b.ws().data().tasks), QStringList { QStringLiteral("Essay draft") });
        QCOMPARE(b.ws().data().tasks.front().remoteID, serviceID);
        // Empties the request log so that the counts below cover only the second pull.
        b.device->network.seen.clear();
        QVERIFY(bool(test::await(b.tasks->pullTasksIfChanged())));
        QCOMPARE(b.device->network.count("GET", QStringLiteral("/api/tasks/version")), 1);
        // The question mark tells a read of the list from the version request, whose path also
        // begins with /api/tasks.
        QCOMPARE(b.device->network.count("GET", QStringLiteral("/api/tasks?")), 0);

        a.ws().deleteTask(task->id);
        QVERIFY(test::await(a.tasks->replayQueue()));
        QVERIFY(bool(test::await(b.tasks->pullTasksIfChanged())));
        QVERIFY(b.ws().data().tasks.empty());
    }

    // Without the service the queue stays as it was; with it back, the same writes go out once.
    void unreachableServiceKeepsTheQueue()
    {
        Peer a = peer(QStringLiteral("tasks-offline@example.com"));
        QVERIFY(a.device);
        a.ws().addTask(QStringLiteral("Lab report"));
        a.ws().addTask(QStringLiteral("Flashcards"));
        // A copy, so the comparison after the failed replay shows that no write was dropped,
        // reordered or altered.
        const std::vector<PendingWrite> queued = a.ws().data().pending;
        QCOMPARE(queued.size(), size_t(2));

        a.device->network.refuse = [](const test::RecordingNetwork::Seen&) { return true; };
        QVERIFY(!test::await(a.tasks->replayQueue()));
        QCOMPARE(a.ws().data().pending, queued);
        QVERIFY(!test::await(a.tasks->pullTasksIfChanged()));

        a.device->network.refuse = nullptr;
        // Starts the log afresh so that the two POSTs counted below belong to the second replay
        // alone, one for each task.
        a.device->network.seen.clear();
        QVERIFY(test::await(a.tasks->replayQueue()));
        QVERIFY(a.ws().data().pending.empty());
        QCOMPARE(a.device->network.count("POST", QStringLiteral("/api/tasks")), 2);
        for (const FocusTask& t : a.ws().data().tasks)
            QVERIFY(t.remoteID);
    }

    // A create whose answer was lost may have made the task there: deleted here before the
    // answer came, the task is deleted there too and never comes back.
    void lostCreateOfADeletedTaskIsUndone()
    {
        const QString email = QStringLiteral("tasks-lost@example.com");
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const std::optional<FocusTask> task = a.ws().addTask(QStringLiteral("Past paper"));
        QVERIFY(task);
        // The request still reaches the service and only its answer is dropped, which is why the
        // other device can pull the task below. The exact target limits this to creates.
        a.device->network.loseReply
            = [](const test::RecordingNetwork::Seen& s) { return s.method == "POST" && s.target == "/api/tasks"; };
        QVERIFY(!test::await(a.tasks->replayQueue()));
        QVERIFY(bool(test::await(b.tasks->pullTasksIfChanged())));
        QCOMPARE(titles(b.ws().data().tasks), QStringList { QStringLiteral("Past paper") });

        a.ws().deleteTask(task->id);
        QVERIFY(a.ws().data().pending.empty()); // no service id here to delete
        a.device->network.loseReply = nullptr;
        (void)test::await(a.tasks->replayQueue());
        // The pending list was empty before this replay, so the DELETE comes from what the device
        // remembers of the unanswered create, not from a queued write.
        QCOMPARE(a.device->network.count("DELETE", QStringLiteral("/api/tasks/")), 1);
        QVERIFY(bool(test::await(b.tasks->pullTasksIfChanged())));
        QVERIFY(b.ws().data().tasks.empty());
    }

    // The service's copy of one task, read by its id; an id the service does not know gives none.
    void serviceCopyOfOneTask()
    {
        Peer a = peer(QStringLiteral("tasks-copy@example.com"));
        QVERIFY(a.device);
        QVERIFY(a.ws().addTask(QStringLiteral("Revision plan")));
        QVERIFY(test::await(a.tasks->replayQueue()));
        const std::optional<QString> serviceID = a.ws().data().tasks.front().remoteID;
        QVERIFY(serviceID);
        const std::optional<FocusTask> copy = test::await(a.tasks->readServiceCopy(*serviceID));
        QVERIFY(copy);
        QCOMPARE(copy->title, QStringLiteral("Revision plan"));
        QCOMPARE(copy->remoteID, serviceID);
        // An id that this account's task does not have: the read gives an empty result instead of
        // some other task.
        QVERIFY(!test::await(a.tasks->readServiceCopy(QStringLiteral("0123456789abcdef01234567"))));
    }

    // A round saved through the queue takes the service's id here, comes to the other device with
    // its history, and stays one round on the device that saved it.
    void savedRoundIsOneRoundEverywhere()
    {
        const QString email = QStringLiteral("history@example.com");
        Peer a = peer(email);
        Peer b = peer(email);
        QVERIFY(a.device && b.device);
        const Instant end = m_fixture.clock.now();
        FocusRecord round;
        round.id = QUuid::createUuid();
        round.endedAt = end;
        round.seconds = 25 * 60;
        round.task = QStringLiteral("Cell biology");
        round.subject = QStringLiteral("Biology");
        PendingWrite save;
        // The write carries the id of the local record, which ties the service's answer to the
        // round that receives its remoteID.
        save.id = round.id;
        save.kind = PendingWriteKind::saveSession;
        // The write is given a start and an end but no length. The start lies 25 * 60 = 1500
        // seconds before the end, and the other device must arrive at the same 1500.
        save.sessionStartedAt = Instant { end.seconds - 25 * 60 };
        save.sessionEndedAt = end;
        save.sessionNote = round.task;
        save.sessionSubject = round.subject;
        // The record and its write go in with one edit, so the workspace never holds the round
        // without the write that sends it.
        a.ws().editData([&](WorkspaceSnapshot& d) {
            d.records.insert(d.records.begin(), round);
            d.pending.push_back(save);
        });

        QVERIFY(test::await(a.tasks->replayQueue()));
        QVERIFY(a.ws().data().pending.empty());
        const std::optional<QString> serviceID = a.ws().data().records.front().remoteID;
        QVERIFY(serviceID);

        test::await(b.history->pullStats());
        QCOMPARE(b.ws().data().records.size(), size_t(1));
        QCOMPARE(b.ws().data().records.front().remoteID, serviceID);
        QCOMPARE(b.ws().data().records.front().seconds, qint64(25 * 60));
        QVERIFY(b.ws().data().stats.has_value());

        // The service now returns a round this device already holds. It has to be matched with the
        // local record, or the list would grow to two.
        test::await(a.history->pullStats());
        QCOMPARE(a.ws().data().records.size(), size_t(1));
        QCOMPARE(a.ws().data().records.front().remoteID, serviceID);
        QCOMPARE(a.ws().data().records.front().subject, std::optional<QString>(QStringLiteral("Biology")));
    }
};

// Runs the tests without a GUI application. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTaskExchange)
#include "TestTaskExchange.moc"
