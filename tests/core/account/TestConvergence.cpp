// Two or three devices of one user against one in-process service: each scenario runs with the
// devices cut off or their requests failing, then ends with faults off and every device synced,
// and checks that all devices and the service hold the same tasks, records, focus minutes,
// notebooks, folders, habits, exams and timer, nothing lost and nothing doubled.
#include "ConvergenceHarness.h"
#include "core/tasks/ImportedTaskDraft.h"
#include "core/workspace/FocusStatistics.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

using namespace kavori;
using namespace kavori::test;
using Fault = FaultyNetwork::Fault;
using namespace std::chrono_literals;

namespace {

// Cuts the device off (every request refused) or brings it back to its fault injector.
void setOffline(SyncDevice& d, bool offline)
{
    if (offline) {
        d.network.policy = [](const QByteArray&, const QString& path) {
            return path.startsWith(QLatin1String("/api/focus-runtime/stream")) ? Fault::none : Fault::refused;
        };
    } else {
        d.useInjector();
    }
}

// Cuts the device's connection as a network does: every request refused, the live stream too,
// and whatever was open (the stream among it) broken off.
void cutConnection(SyncDevice& d)
{
    d.network.policy = [](const QByteArray&, const QString&) { return Fault::refused; };
    for (QNetworkReply* reply : d.network.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly))
        reply->abort();
}

// Brings a cut device back and lets its stream's back-off run until the stream is connected again.
bool reconnect(Fleet& fleet, SyncDevice& d)
{
    setOffline(d, false);
    for (int wait = 0; wait < 8 && !d.session->streamConnected(); ++wait) {
        fleet.clock.advance(30s);
        waitUntil([&] { return d.session->streamConnected(); }, 2000);
    }
    return d.session->streamConnected();
}

// Every request of the given method and path prefix has its answer lost after the service did
// the work, the first time it is sent.
void loseFirstAnswers(SyncDevice& d, QByteArray method, QString prefix)
{
    auto lost = std::make_shared<QSet<QString>>();
    d.network.policy = [method, prefix, lost](const QByteArray& m, const QString& path) {
        if (m == method && path.startsWith(prefix) && !lost->contains(path)) {
            lost->insert(path);
            return Fault::lostReply;
        }
        return Fault::none;
    };
}

void finishRound(Fleet& fleet, SyncDevice& d, std::chrono::minutes length)
{
    d.ws->start();
    fleet.clock.advance(length);
    d.ws->finishCurrentRound(fleet.clock.now());
    d.ws->saveCompletedDraft(false);
}

// The notes screen's upload after an edit of the notebook, until it has ended. An upload of the
// notebook already on its way (the one its creation started) sends this copy when it ends, so
// the call alone may return before the copy went out, however slowly the machine runs.
void uploadAfterEdit(SyncDevice& d, const QString& notebookID)
{
    for (const Notebook& n : d.ws->data().notebooks) {
        if (n.id == notebookID)
            run(d.session->notebooks().uploadNotebook(n));
    }
    QVERIFY(waitUntil([&] { return !d.session->notebooks().isUploading(notebookID); }, 30000 * sanitizerSlowdown));
}

// The texts of the boxes on the first page of the notebook, sorted.
QStringList boxTexts(const Workspace& ws, const QString& notebookID)
{
    QStringList texts;
    for (const Notebook& n : ws.data().notebooks) {
        if (n.id != notebookID)
            continue;
        for (const TextBox& box : n.pages.front().textBoxes)
            texts << box.text;
    }
    texts.sort();
    return texts;
}

QStringList titles(const Workspace& ws)
{
    QStringList list;
    for (const FocusTask& t : ws.data().tasks)
        list << t.title;
    list.sort();
    return list;
}

// Writes a recording's file into the device's recordings folder.
void keepRecording(SyncDevice& d, const QString& name)
{
    QDir().mkpath(d.recordingsFolder());
    QFile file(d.recordingsFolder() + u'/' + name);
    if (file.open(QIODevice::WriteOnly))
        file.write("audio");
}

// Once the saves handed on are written: recordings replaced go only then.
bool hasRecording(const SyncDevice& d, const QString& name)
{
    d.ws->waitForSaves();
    return QFileInfo::exists(d.recordingsFolder() + u'/' + name);
}

// The recording the first page of the notebook links on the device.
std::optional<QString> pageRecording(const Workspace& ws, const QString& notebookID)
{
    for (const Notebook& n : ws.data().notebooks) {
        if (n.id == notebookID)
            return n.pages.front().recordingFileName;
    }
    return std::nullopt;
}

// A recording saved on the first page, as the lecture audio bar links it: stored, then sent.
void linkRecording(SyncDevice& d, const QString& notebookID, const QString& name)
{
    d.ws->editData([&](WorkspaceSnapshot& data) {
        for (Notebook& n : data.notebooks) {
            if (n.id == notebookID)
                n.pages.front().recordingFileName = name;
        }
    });
    d.ws->persist();
}

// Tasks "<title> 1" … "<title> count" in the Inbox, as an import brings them.
std::vector<ImportedTaskDraft> numberedTasks(int count, const QString& title)
{
    std::vector<ImportedTaskDraft> drafts;
    for (int i = 1; i <= count; ++i) {
        ImportedTaskDraft draft;
        draft.id = QUuid::createUuid();
        draft.title = QStringLiteral("%1 %2").arg(title).arg(i);
        draft.project = QStringLiteral("Inbox");
        draft.priority = QStringLiteral("Normal");
        drafts.push_back(draft);
    }
    return drafts;
}

} // namespace

class TestConvergence : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void scenarios_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("devices");
        const char* rows[][2] = {
            { "offline edits on both sides", "2" },
            { "delete against edit", "2" },
            { "folder made on both", "3" },
            { "round started on both", "2" },
            { "one notebook edited on both while offline", "2" },
            { "habits and exams made on both while offline", "2" },
            { "round saved, answer lost", "2" },
            { "task made here, selected, first pull", "2" },
            { "folder made elsewhere between pulls", "2" },
            { "task deleted while its delete waits", "2" },
            { "stale shared timer after a failed push", "2" },
            { "round started with the connection cut", "2" },
            { "round started with the connection cut, ended later elsewhere", "2" },
            { "notebook edited while the pull uploads", "2" },
            { "retried edit already applied", "2" },
            { "lost replies to creates", "3" },
            { "lost replies to updates", "3" },
            { "lost replies to deletes", "3" },
            { "task added here stays first and selected", "2" },
            { "round on a subject's task, with a note", "2" },
            { "round on a subject's task, without a note", "2" },
            { "exam titles arrive whole", "2" },
            { "exams of one subject, seconds apart", "3" },
            { "long history reaches a new device", "2" },
            { "notebook box added offline, restart, box added elsewhere", "2" },
            { "one page edited on both while offline, both restart", "2" },
            { "notebook edited offline, restart, edited elsewhere, restart", "3" },
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QByteArray(row[1]).toInt();
    }

    void scenarios()
    {
        QFETCH(QString, scenario);
        QFETCH(int, devices);
        Fleet fleet;
        QVERIFY(fleet.start(devices, 11));
        SyncDevice& a = fleet[0];
        SyncDevice& b = fleet[1];
        // What must survive, checked beside the agreement of all holdings.
        QStringList expectedTitles;
        int expectedRecords = -1;
        // The boxes every device holds on the first page of the notebook boxesOf.
        QStringList expectedBoxes;
        QString boxesOf;

        if (scenario == QLatin1String("offline edits on both sides")) {
            a.ws->addTask(QStringLiteral("Shared"));
            QVERIFY(a.sync());
            QVERIFY(b.sync());
            setOffline(a, true);
            setOffline(b, true);
            a.ws->addTask(QStringLiteral("From A"));
            b.ws->addTask(QStringLiteral("From B"));
            a.ws->updateTask(
                a.taskTitled(QStringLiteral("Shared"))->id, TaskEdit { .project = QStringLiteral("Maths") });
            b.ws->toggleTask(b.taskTitled(QStringLiteral("From B"))->id);
            QVERIFY(fleet.settle());
            expectedTitles = { QStringLiteral("From A"), QStringLiteral("From B"), QStringLiteral("Shared") };
        } else if (scenario == QLatin1String("delete against edit")) {
            a.ws->addTask(QStringLiteral("Contested"));
            a.ws->addTask(QStringLiteral("Bystander"));
            QVERIFY(a.sync());
            QVERIFY(b.sync());
            setOffline(a, true);
            setOffline(b, true);
            a.ws->deleteTask(a.taskTitled(QStringLiteral("Contested"))->id);
            b.ws->updateTask(b.taskTitled(QStringLiteral("Contested"))->id,
                TaskEdit { .title = QStringLiteral("Contested, edited") });
            QVERIFY(fleet.settle());
        } else if (scenario == QLatin1String("folder made on both")) {
            QVERIFY(a.ws->createFolder(QStringLiteral("Physics")));
            QVERIFY(b.ws->createFolder(QStringLiteral("Chemistry")));
            QVERIFY(fleet[2].ws->createFolder(QStringLiteral("Physics")));
            QVERIFY(fleet.settle());
        } else if (scenario == QLatin1String("round started on both")) {
            a.ws->start();
            b.ws->start();
            fleet.clock.advance(25min);
            a.ws->finishCurrentRound(fleet.clock.now());
            a.ws->saveCompletedDraft(false);
            b.ws->finishCurrentRound(fleet.clock.now());
            b.ws->saveCompletedDraft(false);
            expectedRecords = 2;
        } else if (scenario == QLatin1String("one notebook edited on both while offline")) {
            const Notebook n
                = a.ws->createNotebook(QStringLiteral("Physics"), QStringLiteral("sage"), QStringLiteral("blank"));
            a.ws->addPage(n.id, QStringLiteral("blank"));
            QTest::qWait(200);
            QVERIFY(a.sync());
            QVERIFY(b.sync());
            const QString id = a.ws->data().notebooks.front().id;
            run(b.session->pushLibraryChanges());
            setOffline(a, true);
            setOffline(b, true);
            a.ws->deletePage(id, 1);
            b.ws->movePage(id, 1, 0);
            QVERIFY(fleet.settle());
        } else if (scenario == QLatin1String("habits and exams made on both while offline")) {
            setOffline(a, true);
            setOffline(b, true);
            a.ws->addHabit(QStringLiteral("Stretch"));
            b.ws->addHabit(QStringLiteral("Read"));
            a.ws->addExam(QStringLiteral("Finals"), QStringLiteral("Maths"), QStringLiteral("2025-06-01"));
            b.ws->addExam(QStringLiteral("Oral"), QStringLiteral("French"), QStringLiteral("2025-06-03"));
            QVERIFY(fleet.settle());
        } else if (scenario == QLatin1String("round saved, answer lost")) {
            loseFirstAnswers(a, "POST", QStringLiteral("/api/focus-sessions"));
            finishRound(fleet, a, 25min);
            QVERIFY(a.sync());
            expectedRecords = 1;
        } else if (scenario == QLatin1String("task made here, selected, first pull")) {
            const std::optional<FocusTask> t = a.ws->addTask(QStringLiteral("Essay"));
            a.ws->setActiveTaskID(t->id);
            a.ws->start();
            QVERIFY(a.sync());
            QCOMPARE(a.ws->activeTaskID(), std::optional<QUuid>(a.taskTitled(QStringLiteral("Essay"))->id));
            fleet.clock.advance(25min);
            a.ws->finishCurrentRound(fleet.clock.now());
            a.ws->saveCompletedDraft(false);
            QCOMPARE(a.ws->data().records.front().task, QStringLiteral("Essay"));
            expectedTitles = { QStringLiteral("Essay") };
            expectedRecords = 1;
        } else if (scenario == QLatin1String("folder made elsewhere between pulls")) {
            QVERIFY(b.ws->createFolder(QStringLiteral("Physics")));
            run(b.session->pushLibraryChanges());
            QVERIFY(a.ws->createFolder(QStringLiteral("Chemistry")));
            run(a.session->pushLibraryChanges());
        } else if (scenario == QLatin1String("task deleted while its delete waits")) {
            a.ws->addTask(QStringLiteral("Doomed"));
            QVERIFY(a.sync());
            b.ws->addTask(QStringLiteral("Kept"));
            QVERIFY(b.sync());
            setOffline(a, true);
            a.ws->deleteTask(a.taskTitled(QStringLiteral("Doomed"))->id);
            QVERIFY(a.sync());
            QVERIFY(!a.taskTitled(QStringLiteral("Doomed")));
            expectedTitles = { QStringLiteral("Kept") };
        } else if (scenario == QLatin1String("stale shared timer after a failed push")) {
            b.ws->start();
            b.ws->reset();
            QTest::qWait(200);
            fleet.clock.advance(1min);
            setOffline(a, true);
            a.ws->start();
            QTest::qWait(100);
            setOffline(a, false);
            QVERIFY(a.sync());
            QVERIFY(a.ws->running());
            QCOMPARE(fleet.serviceHoldings().timer, QStringLiteral("running"));
        } else if (scenario.startsWith(QLatin1String("round started with the connection cut"))) {
            const auto streaming = [](SyncDevice& d) { return d.session->streamConnected(); };
            QVERIFY(waitUntil([&] { return streaming(a) && streaming(b); }, 10000));
            cutConnection(a);
            QVERIFY(waitUntil([&] { return !streaming(a); }, 10000));
            a.ws->start();
            QVERIFY(fleet.settle()); // its push fails
            QVERIFY(a.ws->running());
            if (scenario.endsWith(QLatin1String("ended later elsewhere"))) {
                fleet.clock.advance(1min);
                b.ws->start();
                QVERIFY(fleet.settle());
                b.ws->reset();
                QVERIFY(fleet.settle());
            }
            QVERIFY(reconnect(fleet, a));
            QVERIFY(a.sync());
            QVERIFY(fleet.settle());
            const bool endedElsewhere = scenario.endsWith(QLatin1String("ended later elsewhere"));
            QCOMPARE(a.ws->running(), !endedElsewhere);
            QVERIFY(waitUntil([&] { return b.ws->running() == !endedElsewhere; }, 10000));
            QCOMPARE(
                fleet.serviceHoldings().timer, endedElsewhere ? QStringLiteral("idle") : QStringLiteral("running"));
        } else if (scenario == QLatin1String("notebook edited while the pull uploads")) {
            setOffline(a, true);
            const Notebook second
                = a.ws->createNotebook(QStringLiteral("History"), QStringLiteral("sage"), QStringLiteral("blank"));
            a.ws->addPage(second.id, QStringLiteral("blank"));
            a.ws->createNotebook(QStringLiteral("Biology"), QStringLiteral("sage"), QStringLiteral("blank"));
            QTest::qWait(100);
            setOffline(a, false);
            bool edited = false;
            a.hook = [&](const QByteArray& method, const QString& path, FaultyNetwork::Fault) {
                if (!edited && method == "PUT" && path == QLatin1String("/api/notes")) {
                    edited = true;
                    QTimer::singleShot(0, [&a, &fleet, id = second.id] {
                        fleet.clock.advance(1s);
                        a.ws->deletePage(id, 1);
                    });
                }
            };
            QVERIFY(a.sync());
        } else if (scenario == QLatin1String("retried edit already applied")) {
            a.ws->addTask(QStringLiteral("Draft"));
            QVERIFY(a.sync());
            loseFirstAnswers(a, "PATCH", QStringLiteral("/api/tasks/"));
            a.ws->updateTask(
                a.taskTitled(QStringLiteral("Draft"))->id, TaskEdit { .title = QStringLiteral("Draft 1") });
            QVERIFY(a.sync());
            a.ws->updateTask(
                a.taskTitled(QStringLiteral("Draft 1"))->id, TaskEdit { .title = QStringLiteral("Draft 2") });
            QVERIFY(a.sync());
            QVERIFY(a.ws->conflicts().empty());
            expectedTitles = { QStringLiteral("Draft 2") };
        } else if (scenario == QLatin1String("lost replies to creates")) {
            for (size_t i = 0; i < fleet.devices.size(); ++i) {
                loseFirstAnswers(fleet[i], "POST", QStringLiteral("/api/tasks"));
                fleet[i].ws->addTask(QStringLiteral("Made on %1").arg(i));
                expectedTitles << QStringLiteral("Made on %1").arg(i);
            }
            QVERIFY(fleet.settle());
        } else if (scenario == QLatin1String("lost replies to updates")) {
            a.ws->addTask(QStringLiteral("Shared"));
            QVERIFY(a.sync());
            for (size_t i = 0; i < fleet.devices.size(); ++i) {
                QVERIFY(fleet[i].sync());
                loseFirstAnswers(fleet[i], "PATCH", QStringLiteral("/api/tasks/"));
            }
            a.ws->updateTask(
                a.taskTitled(QStringLiteral("Shared"))->id, TaskEdit { .title = QStringLiteral("Shared v2") });
            QVERIFY(fleet.settle());
            expectedTitles = { QStringLiteral("Shared v2") };
        } else if (scenario == QLatin1String("lost replies to deletes")) {
            a.ws->addTask(QStringLiteral("One"));
            a.ws->addTask(QStringLiteral("Two"));
            QVERIFY(a.sync());
            for (size_t i = 0; i < fleet.devices.size(); ++i) {
                QVERIFY(fleet[i].sync());
                loseFirstAnswers(fleet[i], "DELETE", QStringLiteral("/api/tasks/"));
            }
            b.ws->deleteTask(b.taskTitled(QStringLiteral("One"))->id);
            QVERIFY(fleet.settle());
            expectedTitles = { QStringLiteral("Two") };
        } else if (scenario == QLatin1String("task added here stays first and selected")) {
            a.ws->addTask(QStringLiteral("Older"));
            QVERIFY(a.sync());
            const std::optional<FocusTask> added = a.ws->addTask(QStringLiteral("Newest"));
            a.ws->setActiveTaskID(added->id);
            QVERIFY(a.sync());
            QVERIFY(a.sync());
            QCOMPARE(a.ws->data().tasks.front().title, QStringLiteral("Newest"));
            QCOMPARE(a.ws->activeTaskID(), std::optional<QUuid>(a.ws->data().tasks.front().id));
            QVERIFY(b.sync());
            QCOMPARE(b.ws->data().tasks.front().title, QStringLiteral("Newest"));
            expectedTitles = { QStringLiteral("Newest"), QStringLiteral("Older") };
        } else if (scenario.startsWith(QLatin1String("round on a subject's task"))) {
            const bool withNote = scenario.endsWith(QLatin1String("with a note"));
            const std::optional<FocusTask> task = a.ws->addTask(QStringLiteral("Lab report #Biology"));
            QCOMPARE(task->project, QStringLiteral("Biology"));
            QVERIFY(a.sync());
            a.ws->setActiveTaskID(a.taskTitled(QStringLiteral("Lab report"))->id);
            a.ws->start();
            fleet.clock.advance(25min);
            a.ws->finishCurrentRound(fleet.clock.now());
            if (withNote) {
                CompletedRoundDraft draft = *a.ws->completedDraft();
                draft.note = QStringLiteral("Wrote the method");
                a.ws->setCompletedDraft(draft);
            }
            a.ws->saveCompletedDraft(false);
            QVERIFY(a.sync());
            QVERIFY(b.sync());
            for (SyncDevice* d : { &a, &b }) {
                const std::vector<SubjectMinutes> subjects = focusMinutesBySubject(d->ws->data(), 7, fleet.clock.now());
                QCOMPARE(subjects.size(), size_t(1));
                QCOMPARE(subjects.front().subject, QStringLiteral("Biology"));
                QCOMPARE(d->ws->data().records.front().task,
                    withNote ? QStringLiteral("Wrote the method") : QStringLiteral("Lab report"));
            }
            expectedRecords = 1;
        } else if (scenario == QLatin1String("exam titles arrive whole")) {
            a.ws->addExam(QStringLiteral("Biology final"), QStringLiteral("Biology"), QStringLiteral("2031-06-01"));
            a.ws->addExam(QStringLiteral("Essay deadline"), QStringLiteral("English"), QStringLiteral("2031-06-03"));
            a.ws->addExam(QStringLiteral("Mock test"), QStringLiteral("General"), QStringLiteral("2031-06-05"));
            QVERIFY(fleet.settle());
            QVERIFY(a.sync());
            QVERIFY(b.sync());
            QStringList seen;
            for (const Exam& e : b.ws->data().exams)
                seen << e.title;
            seen.sort();
            QCOMPARE(seen,
                QStringList({ QStringLiteral("Biology final"), QStringLiteral("Essay deadline"),
                    QStringLiteral("Mock test") }));
        } else if (scenario == QLatin1String("exams of one subject, seconds apart")) {
            // Each is its own exam: none takes the place of another, here or elsewhere.
            for (const char* title : { "Exam 4", "Exam 5", "Exam 6" }) {
                a.ws->addExam(QString::fromLatin1(title), QStringLiteral("Biology"), QStringLiteral("2031-06-01"));
                QVERIFY(a.sync());
                fleet.clock.advance(4s);
            }
            fleet[2].ws->addExam(QStringLiteral("Oral"), QStringLiteral("biology"), QStringLiteral("2031-06-09"));
            QVERIFY(fleet.settle());
        } else if (scenario == QLatin1String("long history reaches a new device")) {
            for (int i = 0; i < 60; ++i)
                a.ws->createNotebook(QStringLiteral("N%1").arg(i), QStringLiteral("sage"), QStringLiteral("blank"));
            for (int i = 0; i < 150; ++i)
                finishRound(fleet, a, 1min);
            QVERIFY(fleet.settle());
            QVERIFY(a.sync());
            QVERIFY(a.sync());
            QVERIFY(b.sync());
            QCOMPARE(b.ws->data().notebooks.size(), size_t(60));
            QCOMPARE(b.ws->data().records.size(), size_t(150));
            expectedRecords = 150;
        } else if (scenario.startsWith(QLatin1String("notebook box added offline"))
            || scenario.startsWith(QLatin1String("one page edited on both"))
            || scenario.startsWith(QLatin1String("notebook edited offline, restart"))) {
            // Edits whose uploads fail, then a quit before the device reconnects: after the start
            // nothing either device wrote is lost, whoever saved first.
            const Notebook n
                = a.ws->createNotebook(QStringLiteral("Biology"), QStringLiteral("sage"), QStringLiteral("blank"));
            a.ws->addTextBox(n.id, 0, QStringLiteral("Shared start"));
            uploadAfterEdit(a, n.id);
            QVERIFY(a.sync());
            for (auto& d : fleet.devices)
                QVERIFY(d->sync());
            setOffline(a, true);
            a.ws->addTextBox(n.id, 0, QStringLiteral("From A"));
            uploadAfterEdit(a, n.id);
            if (scenario.startsWith(QLatin1String("one page edited on both"))) {
                setOffline(b, true);
                b.ws->addTextBox(n.id, 0, QStringLiteral("From B"));
                uploadAfterEdit(b, n.id);
                a.restart();
                b.restart();
            } else {
                a.restart();
                b.ws->addTextBox(n.id, 0, QStringLiteral("From B"));
                uploadAfterEdit(b, n.id);
                QVERIFY(b.sync());
                if (fleet.devices.size() > 2) {
                    fleet[2].ws->addTextBox(n.id, 0, QStringLiteral("From C"));
                    uploadAfterEdit(fleet[2], n.id);
                    fleet[2].restart();
                    a.restart();
                }
            }
            QVERIFY(fleet.settle());
            expectedBoxes = { QStringLiteral("From A"), QStringLiteral("From B"), QStringLiteral("Shared start") };
            if (fleet.devices.size() > 2)
                expectedBoxes << QStringLiteral("From C");
            expectedBoxes.sort();
            boxesOf = n.id;
        } else {
            QFAIL("unknown scenario");
        }

        for (auto& d : fleet.devices)
            setOffline(*d, false);
        QVERIFY(fleet.bringToRest());
        const QString divergence = fleet.divergence();
        QVERIFY2(divergence.isEmpty(), qPrintable(divergence));
        if (!expectedTitles.isEmpty()) {
            expectedTitles.sort();
            QCOMPARE(titles(*a.ws), expectedTitles);
        }
        if (expectedRecords >= 0)
            QCOMPARE(int(a.ws->data().records.size()), expectedRecords);
        for (auto& d : fleet.devices) {
            if (!boxesOf.isEmpty())
                QCOMPARE(boxTexts(*d->ws, boxesOf).join(u", "), expectedBoxes.join(u", "));
        }
        if (scenario == QLatin1String("folder made on both")) {
            QStringList names;
            for (const NoteFolder& f : a.ws->data().folders)
                names << f.name;
            names.sort();
            QCOMPARE(names, QStringList({ QStringLiteral("Chemistry"), QStringLiteral("Physics") }));
        } else if (scenario == QLatin1String("folder made elsewhere between pulls")) {
            QCOMPARE(a.ws->data().folders.size(), size_t(2));
        } else if (scenario == QLatin1String("exams of one subject, seconds apart")) {
            for (auto& d : fleet.devices) {
                QStringList seen;
                for (const Exam& e : d->ws->data().exams)
                    seen << e.title;
                seen.sort();
                QCOMPARE(seen,
                    QStringList({ QStringLiteral("Exam 4"), QStringLiteral("Exam 5"), QStringLiteral("Exam 6"),
                        QStringLiteral("Oral") }));
            }
        } else if (scenario == QLatin1String("habits and exams made on both while offline")) {
            QCOMPARE(a.ws->data().habits.size(), size_t(2));
            QCOMPARE(a.ws->data().exams.size(), size_t(2));
        } else if (scenario == QLatin1String("stale shared timer after a failed push")
            || scenario == QLatin1String("round started with the connection cut")) {
            QVERIFY(a.ws->running());
            QVERIFY(b.ws->running());
        } else if (scenario == QLatin1String("round started with the connection cut, ended later elsewhere")) {
            QVERIFY(!a.ws->midSession());
            QVERIFY(!b.ws->midSession());
        } else if (scenario == QLatin1String("notebook edited while the pull uploads")) {
            for (const Notebook& n : a.ws->data().notebooks) {
                if (n.title == QLatin1String("History"))
                    QCOMPARE(n.pages.size(), size_t(1));
            }
            QCOMPARE(a.ws->data().notebooks.size(), size_t(2));
        } else if (scenario == QLatin1String("one notebook edited on both while offline")) {
            QCOMPARE(a.ws->data().notebooks.size(), size_t(1));
        }
    }

    // A shared preference changed while the service cannot be reached stays here and reaches the
    // account once it can, also after a quit while cut off; until then no pass brings the account's
    // older value back. The other device then reads the change from the account.
    void preferencesChangedOfflineReachTheAccount_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("restart");
        for (const char* change : { "weekly goal", "Today layout", "note to self emptied" }) {
            QTest::newRow(qPrintable(QStringLiteral("%1, a pass once online").arg(QLatin1String(change))))
                << QString::fromLatin1(change) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, quit offline, started online").arg(QLatin1String(change))))
                << QString::fromLatin1(change) << true;
        }
    }

    void preferencesChangedOfflineReachTheAccount()
    {
        QFETCH(QString, change);
        QFETCH(bool, restart);
        Fleet fleet;
        QVERIFY(fleet.start(2, 7));
        SyncDevice& a = fleet[0];
        SyncDevice& b = fleet[1];
        // The account holds a note to self written here, and both devices hold it.
        a.ws->setNoteToSelf(QStringLiteral("Bring the calculator"));
        QVERIFY(fleet.settle());
        QVERIFY(a.sync());
        QVERIFY(b.sync());
        QVERIFY(!a.ws->data().preferencesUnsent);
        QCOMPARE(b.ws->data().noteToSelf, std::optional<QString>(QStringLiteral("Bring the calculator")));
        QCOMPARE(b.ws->data().weeklyGoalMinutes, qint64(300));

        setOffline(a, true);
        if (change == QLatin1String("weekly goal")) {
            a.ws->setWeeklyGoalMinutes(390);
        } else if (change == QLatin1String("Today layout")) {
            a.ws->hideTodayCard(TodayCardKind::habits);
            a.ws->moveTodayCard(TodayCardKind::countdown, -10);
        } else {
            a.ws->setNoteToSelf(std::nullopt);
        }
        QVERIFY(fleet.settle()); // the change's own push fails
        QVERIFY(a.sync()); // and so does the pass
        const WorkspaceSnapshot changed = a.ws->data();
        QVERIFY(changed.preferencesUnsent.value_or(false));
        if (restart)
            a.restart();

        setOffline(a, false);
        QVERIFY(a.sync());
        QVERIFY(a.sync());
        const auto sharedOf = [](const WorkspaceSnapshot& d) {
            return std::tuple(d.weeklyGoalMinutes, d.todayCardOrder, d.hiddenTodayCards, d.noteToSelf);
        };
        QVERIFY(sharedOf(a.ws->data()) == sharedOf(changed));
        QVERIFY(!a.ws->data().preferencesUnsent);

        // What the account holds, as the other device reads it.
        QVERIFY(b.sync());
        const CloudResult<QJsonValue> read = run(b.api->json(QStringLiteral("/api/preferences"), "GET"));
        QVERIFY(read && read->isObject());
        const QJsonObject account = read->toObject();
        const QJsonObject layout = account.value(QStringLiteral("todayLayout")).toObject();
        QCOMPARE(account.value(QStringLiteral("weeklyFocusGoal")).toInteger(), changed.weeklyGoalMinutes);
        QStringList on;
        for (const TodayCardKind card : a.ws->orderedTodayCards())
            on << todaycard::rawValue(card);
        QCOMPARE(layout.value(QStringLiteral("on")).toVariant().toStringList(), on);
        const std::vector<QString> hidden = changed.hiddenTodayCards.value_or(std::vector<QString> {});
        QCOMPARE(
            layout.value(QStringLiteral("off")).toVariant().toStringList(), QStringList(hidden.begin(), hidden.end()));
        QCOMPARE(layout.contains(QStringLiteral("note")), changed.noteToSelf.has_value());
        QCOMPARE(b.ws->data().weeklyGoalMinutes, changed.weeklyGoalMinutes);
        if (change == QLatin1String("weekly goal"))
            QCOMPARE(a.ws->data().weeklyGoalMinutes, qint64(390));
        if (change == QLatin1String("Today layout")) {
            QCOMPARE(on.first(), QStringLiteral("countdown"));
            QCOMPARE(hidden, std::vector { QStringLiteral("habits") });
        }
    }

    // A goal changed while this device could not reach the account is weighed by the time of the
    // change, not of its arrival: a later change made on another device meanwhile stands on every
    // device, also after a quit while cut off; an earlier one gives way to it.
    void theLaterGoalStands_data()
    {
        QTest::addColumn<bool>("hereFirst");
        QTest::addColumn<bool>("restart");
        QTest::newRow("set offline here, later elsewhere") << true << false;
        QTest::newRow("set offline here, later elsewhere, quit offline") << true << true;
        QTest::newRow("set elsewhere, later offline here") << false << false;
    }
    void theLaterGoalStands()
    {
        QFETCH(bool, hereFirst);
        QFETCH(bool, restart);
        Fleet fleet;
        QVERIFY(fleet.start(2, 5));
        SyncDevice& a = fleet[0];
        SyncDevice& b = fleet[1];
        QVERIFY(a.sync());
        QVERIFY(b.sync());
        const auto setElsewhere = [&] {
            b.ws->setWeeklyGoalMinutes(420);
            QVERIFY(fleet.settle());
            QVERIFY(!b.ws->data().preferencesUnsent);
        };
        setOffline(a, true);
        if (!hereFirst) {
            setElsewhere();
            fleet.clock.advance(1min);
        }
        a.ws->setWeeklyGoalMinutes(390);
        QVERIFY(fleet.settle()); // its push fails
        QVERIFY(a.ws->data().preferencesUnsent.value_or(false));
        if (hereFirst) {
            fleet.clock.advance(1min);
            setElsewhere();
        }
        if (restart)
            a.restart();

        setOffline(a, false);
        QVERIFY(a.sync());
        QVERIFY(b.sync());
        const qint64 expected = hereFirst ? 420 : 390;
        QCOMPARE(a.ws->data().weeklyGoalMinutes, expected);
        QVERIFY(!a.ws->data().preferencesUnsent);
        QCOMPARE(b.ws->data().weeklyGoalMinutes, expected);
        const CloudResult<QJsonValue> read = run(b.api->json(QStringLiteral("/api/preferences"), "GET"));
        QVERIFY(read && read->isObject());
        QCOMPARE(read->toObject().value(QStringLiteral("weeklyFocusGoal")).toInteger(), expected);
    }

    // A list longer than a thousand tasks is read to its end: the device that made the tasks keeps
    // them all through its passes, and a device that signs in afterwards receives them all, the
    // newest (with its reminder on the device that set it) among them.
    void longTaskListStaysWhole()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1, 13));
        SyncDevice& a = fleet[0];
        QCOMPARE(a.ws->importTasks(numberedTasks(1206, QStringLiteral("Reading"))), qint64(1206));
        QVERIFY(a.sync());
        a.ws->addTask(QStringLiteral("Lab report"));
        const Instant reminder { fleet.clock.now().seconds + 20 * 3600 };
        a.ws->setTaskReminder(a.taskTitled(QStringLiteral("Lab report"))->id, reminder);
        QVERIFY(a.sync());
        // Every pass whose version changed reads the list again; this one also starts anew.
        a.ws->editData([](WorkspaceSnapshot& d) { d.lastTaskVersion.reset(); });
        QVERIFY(a.sync());
        a.restart();
        QVERIFY(a.sync());
        QVERIFY(a.ws->data().pending.empty());
        QCOMPARE(a.ws->data().tasks.size(), size_t(1207));
        const std::optional<FocusTask> made = a.taskTitled(QStringLiteral("Lab report"));
        QVERIFY(made && made->remoteID);
        QCOMPARE(made->reminderAt, std::optional<Instant>(reminder));

        auto later = std::make_unique<SyncDevice>(
            *fleet.service, fleet.authorities, fleet.dir.filePath(QStringLiteral("later")), fleet.clock, 14);
        QVERIFY(later->signIn(Fleet::email(), fleet.password));
        QVERIFY(later->sync());
        QCOMPARE(later->ws->data().tasks.size(), size_t(1207));
        QCOMPARE(later->taskTitled(QStringLiteral("Lab report"))->remoteID, made->remoteID);
        QCOMPARE(Fleet::holdingsOf(*later->ws).tasks, Fleet::holdingsOf(*a.ws).tasks);
        // And the device that made them, after the newcomer's pass.
        QVERIFY(a.sync());
        QCOMPARE(a.ws->data().tasks.size(), size_t(1207));
    }

    // The service lists tasks by offset. Another device deleting a task while this one reads the
    // list between its first and second page moves every later task up a place: the one at the
    // boundary, on neither page as read, stays here with its reminder, and only the deleted one goes.
    void aTaskDeletedElsewhereBetweenPagesGoesAlone()
    {
        Fleet fleet;
        QVERIFY(fleet.start(2, 17));
        SyncDevice& a = fleet[0];
        SyncDevice& b = fleet[1];
        QCOMPARE(a.ws->importTasks(numberedTasks(120, QStringLiteral("Chapter"))), qint64(120));
        QVERIFY(a.sync());
        QVERIFY(b.sync());
        QCOMPARE(b.ws->data().tasks.size(), size_t(120));

        // The service's order: the boundary is the first task of page 2, the deleted one on page 1.
        const auto pageOf = [&](int page) {
            const CloudResult<QJsonValue> read
                = run(b.api->json(QStringLiteral("/api/tasks?limit=50&page=%1").arg(page), "GET"));
            return read ? read->toObject().value(QStringLiteral("tasks")).toArray() : QJsonArray();
        };
        const QString boundary = pageOf(2).first().toObject().value(QStringLiteral("_id")).toString();
        const QString doomed = pageOf(1).at(9).toObject().value(QStringLiteral("_id")).toString();
        QVERIFY(!boundary.isEmpty() && !doomed.isEmpty());
        const auto localOf = [](SyncDevice& d, const QString& remote) -> std::optional<FocusTask> {
            for (const FocusTask& t : d.ws->data().tasks) {
                if (t.remoteID == remote)
                    return t;
            }
            return std::nullopt;
        };
        const Instant reminder { fleet.clock.now().seconds + 3600 };
        a.ws->setTaskReminder(localOf(a, boundary)->id, reminder);
        // A change elsewhere, so that a's next pass reads the list.
        b.ws->updateTask(localOf(b, boundary)->id, TaskEdit { .title = QStringLiteral("Renamed elsewhere") });
        QVERIFY(b.sync());

        bool deleted = false;
        a.hook = [&](const QByteArray& method, const QString& path, FaultyNetwork::Fault) {
            if (deleted || method != "GET" || !path.startsWith(QLatin1String("/api/tasks?limit=50&page=2")))
                return;
            deleted = true;
            // b's delete reaches the service before a's request for page 2 does.
            const CloudResult<QJsonValue> gone = run(b.api->json(QStringLiteral("/api/tasks/") + doomed, "DELETE"));
            QVERIFY(gone);
        };
        QVERIFY(a.sync());
        QVERIFY(deleted);
        a.hook = nullptr;

        QCOMPARE(a.ws->data().tasks.size(), size_t(119));
        QVERIFY(!localOf(a, doomed));
        const std::optional<FocusTask> kept = localOf(a, boundary);
        QVERIFY(kept);
        QCOMPARE(kept->title, QStringLiteral("Renamed elsewhere"));
        QCOMPARE(kept->reminderAt, std::optional<Instant>(reminder));
        QVERIFY(a.sync());
        QVERIFY(b.sync());
        const QString divergence = fleet.divergence();
        QVERIFY2(divergence.isEmpty(), qPrintable(divergence));
        QCOMPARE(localOf(a, boundary)->reminderAt, std::optional<Instant>(reminder));
    }

    // A page recorded again keeps its earlier recording on the device that holds it until the
    // account holds the new link, however the link gets there (a take rescued after a crash too,
    // whose link goes with the next pass without another edit), and while the workspace file may
    // still name it; then the earlier file goes, and a copy rescued after a crash that no page
    // linked stays. Rescued takes a later rescue replaced go the same way, whichever start learns
    // that the account holds the last.
    void replacedRecordingGoesOnceTheAccountHoldsTheNewOne_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("recorded online, the upload answered") << "online";
        QTest::newRow("recorded offline, a sync pass once online") << "pass";
        QTest::newRow("recorded offline, restarted offline, then online") << "restart";
        QTest::newRow("recorded online, quit before the upload's answer") << "quit";
        QTest::newRow("recorded again on the other device") << "other";
        QTest::newRow("killed while recording, rescued at the next start") << "rescued";
        QTest::newRow("a rescued take, killed twice more while recording, each rescued") << "thrice";
        QTest::newRow("recorded online, the pass's save failing on a full disk") << "full";
    }

    void replacedRecordingGoesOnceTheAccountHoldsTheNewOne()
    {
        QFETCH(QString, how);
        Fleet fleet;
        QVERIFY(fleet.start(2, 5));
        SyncDevice& a = fleet[0];
        SyncDevice& b = fleet[1];
        Notebook lectures;
        lectures.id = QStringLiteral("nb-lectures");
        lectures.title = QStringLiteral("Lectures");
        lectures.cover = QStringLiteral("olive");
        lectures.updatedAt = fleet.clock.now();
        lectures.pages = { NotePage::defaultPage() };
        const QString page = lectures.pages.front().id;
        // A take a kill cut short is rescued under a name of its own.
        const bool rescue = how == u"rescued" || how == u"thrice";
        const QString earlier = QStringLiteral("lecture-%1-1760000000.%2").arg(page, how == u"thrice" ? "ogg" : "m4a");
        const QString middle = QStringLiteral("lecture-%1-1760001800.ogg").arg(page);
        const QString later = QStringLiteral("lecture-%1-1760003600.%2").arg(page, rescue ? "ogg" : "m4a");
        const QStringList replaced = how == u"thrice" ? QStringList { earlier, middle } : QStringList { earlier };
        const QString rescued = QStringLiteral("lecture-%1-1750000000.ogg").arg(page);
        lectures.pages.front().recordingFileName = earlier;
        a.ws->editData([&](WorkspaceSnapshot& data) { data.notebooks.insert(data.notebooks.begin(), lectures); });
        a.ws->persist();
        keepRecording(a, earlier);
        keepRecording(a, rescued);
        QVERIFY(a.sync());
        QVERIFY(b.sync());
        QCOMPARE(pageRecording(*b.ws, lectures.id), std::optional<QString>(earlier));
        QVERIFY(hasRecording(a, earlier));

        SyncDevice& recorder = how == QLatin1String("other") ? b : a;
        if (how == QLatin1String("pass") || how == QLatin1String("restart") || how == QLatin1String("other") || rescue)
            setOffline(a, true);
        if (how == QLatin1String("quit")) {
            a.network.policy = [](const QByteArray& method, const QString& path) {
                return method == "PUT" && path.startsWith(QLatin1String("/api/notes")) ? Fault::unanswered
                                                                                       : Fault::none;
            };
        }
        keepRecording(recorder, later);
        std::unique_ptr<FailingDevice> fullDisk;
        if (rescue) {
            // Each start after a kill links the take to its page; nothing sends the notebook.
            const QStringList takes = how == u"thrice" ? QStringList { middle, later } : QStringList { later };
            for (const QString& take : takes) {
                keepRecording(a, take);
                a.restart();
                setOffline(a, true);
                QVERIFY(a.ws->linkRescuedRecording(lectures.id, page, take));
            }
        } else {
            linkRecording(recorder, lectures.id, later);
        }
        if (rescue) {
            // No upload by hand: the next pass sends the rescued link.
        } else if (how == QLatin1String("full")) {
            uploadAfterEdit(a, lectures.id);
            a.ws->waitForSaves();
            // The disk fills; the other device adds a notebook, which this one's next pass lists
            // and saves at its end.
            a.ws->setWriteDeviceForTesting([&](QIODevice&) {
                fullDisk = std::make_unique<FailingDevice>(4);
                fullDisk->open(QIODevice::WriteOnly);
                return fullDisk.get();
            });
            b.ws->createNotebook(QStringLiteral("Chemistry"), QStringLiteral("sage"), QStringLiteral("blank"));
            QVERIFY(b.sync());
            // The new notebook's upload runs beside the pass, which leaves it alone: the account
            // holds the notebook once that upload has ended, however slowly it runs.
            QVERIFY(waitUntil([&] { return !b.session->exchangesUnderWay(); }, 30000 * sanitizerSlowdown));
        } else if (how == QLatin1String("quit")) {
            // The upload reaches the account, and the app quits before its answer comes.
            std::optional<Notebook> copy;
            for (const Notebook& n : a.ws->data().notebooks) {
                if (n.id == lectures.id)
                    copy = n;
            }
            QVERIFY(copy);
            const TaskHandle upload = TaskHandle::start(
                [&sync = a.session->notebooks(), copy = *copy](std::stop_token) { return sync.uploadNotebook(copy); });
            QVERIFY(waitUntil([&] { return a.network.answersHeldBack == 1; }, 30000 * sanitizerSlowdown));
            QVERIFY(hasRecording(a, earlier));
            a.restart();
            a.useInjector();
        } else {
            uploadAfterEdit(recorder, lectures.id);
        }

        // Until this device learns that the account holds the new link, the earlier file stays.
        if (how == QLatin1String("restart"))
            a.restart();
        if (how != QLatin1String("online")) {
            for (const QString& name : replaced)
                QVERIFY2(hasRecording(a, name), qPrintable(name));
            if (how != QLatin1String("quit"))
                QVERIFY(a.sync()); // offline: the pass fails; or its save does
            for (const QString& name : replaced)
                QVERIFY2(hasRecording(a, name), qPrintable(name));
        }
        if (how == QLatin1String("full")) {
            // Space again: the next change's save holds what the pass brought.
            QVERIFY(a.ws->saveError());
            a.ws->setWriteDeviceForTesting({});
            a.ws->persist();
        }
        setOffline(a, false);
        QVERIFY(a.sync());
        // A notebook another device changed is listed without its pages, which are read after
        // the pass: the next pass, which the session runs every 30 s, finds the new link.
        if (how == QLatin1String("other"))
            QVERIFY(a.sync());
        for (const QString& name : replaced)
            QVERIFY2(!hasRecording(a, name), qPrintable(name));
        QVERIFY(hasRecording(recorder, later));
        QVERIFY(hasRecording(a, rescued));
        QVERIFY(b.sync());
        for (SyncDevice* d : { &a, &b })
            QCOMPARE(pageRecording(*d->ws, lectures.id), std::optional<QString>(later));
        fleet.serviceHoldings();
        QCOMPARE(pageRecording(*fleet.reader->ws, lectures.id), std::optional<QString>(later));
        // Started again, nothing comes back and the page's own recording stays.
        a.restart();
        QVERIFY(a.sync());
        for (const QString& name : replaced)
            QVERIFY2(!hasRecording(a, name), qPrintable(name));
        QVERIFY(hasRecording(recorder, later));
        QVERIFY(hasRecording(a, rescued));
    }
};

QTEST_GUILESS_MAIN(TestConvergence)
#include "TestConvergence.moc"
