// A first sign-in on a device that already holds notebooks: every notebook goes up, and the
// workspace file is written whole at most twice in the first minute however many there are, not
// once per upload nor once more to mark the workspace as the account's; nor more than twice over
// the whole sign-in on a long-time user's workspace. And what a sign-out and a new sign-in bring
// back of a page.
#include "ConvergenceHarness.h"
#include "core/workspace/TaskWrites.h"
#include "service/host/Database.h"
#include "service/host/ServiceContext.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDir>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTimer>

using namespace kavori;
using namespace kavori::test;

namespace {

Notebook localNotebook(int n)
{
    Notebook notebook;
    notebook.id = QStringLiteral("local-%1").arg(n);
    notebook.title = QStringLiteral("Notebook %1").arg(n);
    notebook.cover = QStringLiteral("olive");
    notebook.updatedAt = Instant { 757382400.0 };
    NotePage page = NotePage::defaultPage();
    page.typedText = QStringLiteral("Lecture notes %1").arg(n);
    notebook.pages.push_back(page);
    return notebook;
}

// A device folder whose workspace file holds count notebooks that never reached the service.
template <class T> void drop(QCoro::Task<T>&&) { }

QString deviceWithNotebooks(Fleet& fleet, int count)
{
    const QString folder = fleet.dir.filePath(QStringLiteral("new-device"));
    QDir().mkpath(folder);
    Workspace seed(folder + QStringLiteral("/workspace.json"), fleet.clock);
    seed.editData([&](WorkspaceSnapshot& data) {
        for (int n = 0; n < count; ++n)
            data.notebooks.push_back(localNotebook(n));
    });
    seed.persist();
    return folder;
}

// A long-time user's workspace, as this device holds it: tasks (half of them known to the service
// by an id), rounds, the account's notebooks as an earlier run kept them, and one notebook of
// this device only, a page of 400 strokes in front.
WorkspaceSnapshot heldWorkspace(const std::vector<Notebook>& accountNotebooks)
{
    WorkspaceSnapshot data;
    for (int n = 0; n < 2000; ++n) {
        FocusTask task = makeTask(
            QStringLiteral("Task %1").arg(n), QStringLiteral("2025-01-%1").arg(1 + n % 28, 2, 10, QLatin1Char('0')));
        if (n % 2 == 0)
            task.remoteID = QStringLiteral("65a1b2c3d4e5f6%1").arg(n, 10, 10, QLatin1Char('0'));
        data.tasks.push_back(task);
    }
    for (int n = 0; n < 10000; ++n) {
        FocusRecord record { QUuid::createUuid(), Instant { 757382400.0 - n * 3600.0 }, 1500,
            QStringLiteral("Reading %1").arg(n) };
        data.records.push_back(record);
    }
    data.notebooks = accountNotebooks;
    Notebook mine = localNotebook(99);
    mine.id = QStringLiteral("this-device-only");
    NotePage& page = mine.pages.front();
    for (int k = 0; k < 400; ++k) {
        InkPoints points;
        for (int q = 0; q < 40; ++q)
            points.push_back(InkPoint { 0.1 + k * 0.001 + q * 0.002, 0.2 + q * 0.003, 0.5 });
        page.strokes.push_back(InkStroke::make(QStringLiteral("stroke-%1").arg(k), QStringLiteral("pen"),
            QStringLiteral("#1F2A44"), 0.002, std::nullopt, points));
    }
    data.notebooks.insert(data.notebooks.begin(), mine);
    return data;
}

// A workspace made before any sign-in, as the screens leave it: tasks and rounds queued for an
// account, notebooks no account holds, and no account's mark.
WorkspaceSnapshot madeSignedOut(int tasks, int notebooks, int rounds, Instant now)
{
    WorkspaceSnapshot data;
    for (int n = 0; n < tasks; ++n) {
        const FocusTask task = makeTask(QStringLiteral("Signed-out task %1").arg(n), QStringLiteral("2025-02-01"));
        data.tasks.push_back(task);
        data.pending.push_back(taskwrites::newTaskWrite(PendingWriteKind::createTask, task));
    }
    for (int n = 0; n < rounds; ++n) {
        FocusRecord record { QUuid::createUuid(), Instant { now.seconds - 3600.0 * (n + 1) }, 1500,
            QStringLiteral("Reading %1").arg(n) };
        PendingWrite write;
        write.id = record.id;
        write.kind = PendingWriteKind::saveSession;
        write.sessionStartedAt = Instant { record.endedAt.seconds - 1500.0 };
        write.sessionEndedAt = record.endedAt;
        write.sessionNote = record.task;
        data.records.push_back(record);
        data.pending.push_back(write);
    }
    for (int n = 0; n < notebooks; ++n)
        data.notebooks.push_back(localNotebook(n));
    return data;
}

// How many rows of the account's the service holds in a table, past those matching `gone`.
int serviceRows(service::LocalService& service, const QString& table, const QString& gone)
{
    service::Database& db = service.context().db();
    QSqlQuery query(db.connection());
    if (!db.run(query, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NOT (%2)").arg(table, gone)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

class TestFirstSignIn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void notebooksGoUpWithAtMostTwoSaves_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one notebook") << 1;
        QTest::newRow("twenty notebooks") << 20;
        QTest::newRow("sixty notebooks") << 60;
        QTest::newRow("five hundred notebooks") << 500;
    }

    void notebooksGoUpWithAtMostTwoSaves()
    {
        QFETCH(int, count);
        Fleet fleet;
        QVERIFY(fleet.start(0));
        SyncDevice device(*fleet.service, fleet.authorities, deviceWithNotebooks(fleet, count), fleet.clock, 7);
        QCOMPARE(device.ws->data().notebooks.size(), size_t(count));
        const std::shared_ptr<int> saves = countSaves(*device.ws);

        QVERIFY(device.signIn(Fleet::email(), Fleet::password));
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        // The rest of the first minute: the sync loop's passes over what the first one brought.
        for (int half = 0; half < 2; ++half) {
            fleet.clock.advance(AccountSession::loopInterval);
            QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        }

        device.ws->waitForSaves();
        QVERIFY2(*saves <= 2, qPrintable(QStringLiteral("%1 saves").arg(*saves)));
        QVERIFY(*saves >= 1);
        // Every notebook reached the service, and the file says so: a restart sends none again.
        // The file is marked as the account's too, though that mark had no save of its own.
        QVERIFY(device.session->user());
        const QString account = device.session->user()->id;
        device.restart();
        QCOMPARE(device.ws->data().accountID, std::optional<QString>(account));
        QCOMPARE(device.ws->data().notebooks.size(), size_t(count));
        for (const Notebook& n : device.ws->data().notebooks) {
            QVERIFY2(n.isCloudSynced, qPrintable(n.id));
            QVERIFY(n.revision >= 1);
            const CloudResult<QJsonValue> copy = run(
                fleet.reader->api->json(QStringLiteral("/api/notes?id=") + n.id + QStringLiteral("&meta=1"), "GET"));
            QVERIFY2(copy, qPrintable(n.id));
        }
    }

    // A whole first sign-in on a device holding a long-time user's workspace, as the app runs it:
    // the window that comes up with the account boots the session while the sign-in's pass is
    // under way (one more pass follows it at once), then the loop's passes come. Counted to the
    // end, past every pass of the next two minutes: the session writes the file whole once, and
    // the notebook of this device only went up and is the account's in the file.
    void wholeFirstSignInSavesAtMostTwice()
    {
        Fleet fleet;
        QVERIFY(fleet.start(0));
        // The account as another device left it: notebooks and tasks.
        std::vector<Notebook> accountNotebooks;
        for (int n = 0; n < 20; ++n) {
            Notebook notebook = localNotebook(n);
            notebook.id = QStringLiteral("NB-%1").arg(n);
            QVERIFY(
                run(fleet.reader->api->json(QStringLiteral("/api/notes"), "PUT", buildCloudNotePayload(notebook, {}))));
            notebook.revision = n;
            notebook.isCloudSynced = n % 2 == 0;
            accountNotebooks.push_back(notebook);
        }
        for (int n = 0; n < 50; ++n)
            QVERIFY(run(fleet.reader->api->json(QStringLiteral("/api/tasks"), "POST",
                QJsonObject { { QStringLiteral("title"), QStringLiteral("Account task %1").arg(n) } })));
        const QString folder = fleet.dir.filePath(QStringLiteral("held-device"));
        QDir().mkpath(folder);
        {
            Workspace seed(folder + QStringLiteral("/workspace.json"), fleet.clock);
            seed.setData(heldWorkspace(accountNotebooks));
            seed.persist();
        }
        SyncDevice device(*fleet.service, fleet.authorities, folder, fleet.clock, 7);
        const std::shared_ptr<int> saves = countSaves(*device.ws);
        bool booted = false;
        QObject::connect(device.session.get(), &AccountSession::userChanged, device.session.get(), [&] {
            if (std::exchange(booted, true) || !device.session->user())
                return;
            QTimer::singleShot(0, device.session.get(), [&] { drop(device.session->boot()); });
        });

        QVERIFY(device.signIn(Fleet::email(), Fleet::password));
        QVERIFY(booted);
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 60000));
        for (int half = 0; half < 4; ++half) {
            fleet.clock.advance(AccountSession::loopInterval);
            QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 60000));
        }

        // The pass's save holds all the sign-in brought; the pass that follows it and the loop's
        // find nothing new to write.
        device.ws->waitForSaves();
        QVERIFY2(*saves == 1, qPrintable(QStringLiteral("%1 saves").arg(*saves)));
        const QString account = device.session->user()->id;
        device.restart();
        const std::vector<Notebook>& kept = device.ws->data().notebooks;
        const auto mine = std::find_if(
            kept.begin(), kept.end(), [](const Notebook& n) { return n.id == QStringLiteral("this-device-only"); });
        QVERIFY(mine != kept.end());
        QVERIFY(mine->isCloudSynced);
        QCOMPARE(mine->ownerId, std::optional<QString>(account));
        QCOMPARE(mine->pages.front().strokes.size(), size_t(400));
        QVERIFY(run(fleet.reader->api->json(QStringLiteral("/api/notes?id=this-device-only&meta=1"), "GET")));
    }

    // A device without the account's notebooks: the first pass lists them without their pages,
    // so the shelf stands when sign-in ends; the pages follow, each notebook read once, and are in
    // the workspace file.
    void freshDeviceShowsTheShelfThenThePages()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& writer = fleet[0];
        QVERIFY(waitUntil([&] { return !writer.session->isSyncInFlight(); }, 30000));
        constexpr int count = 4;
        for (int n = 0; n < count; ++n) {
            Notebook notebook = localNotebook(n);
            notebook.pages.push_back(NotePage::defaultPage());
            writer.ws->editData([&](WorkspaceSnapshot& data) { data.notebooks.push_back(notebook); });
            writer.ws->onNotebookUploadNeeded(writer.ws->data().notebooks.back());
        }
        QVERIFY(waitUntil(
            [&] {
                const auto& all = writer.ws->data().notebooks;
                return std::all_of(all.begin(), all.end(), [](const Notebook& n) { return n.isCloudSynced; });
            },
            30000));

        SyncDevice device(*fleet.service, fleet.authorities, deviceWithNotebooks(fleet, 0), fleet.clock, 7);
        QVERIFY(device.signIn(Fleet::email(), Fleet::password));
        QCOMPARE(device.ws->data().notebooks.size(), size_t(count));
        for (const Notebook& n : device.ws->data().notebooks)
            QCOMPARE(n.title, QStringLiteral("Notebook %1").arg(n.id.mid(6)));
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        const auto pagesOf = [](const Notebook& n) {
            QStringList texts;
            for (const NotePage& page : n.pages)
                texts << page.id + u'=' + page.typedText.value_or(QString());
            return texts;
        };
        const auto expectPages = [&](const Workspace& ws) {
            QCOMPARE(ws.data().notebooks.size(), size_t(count));
            for (const Notebook& n : ws.data().notebooks) {
                const auto mine = std::find_if(writer.ws->data().notebooks.begin(), writer.ws->data().notebooks.end(),
                    [&](const Notebook& w) { return w.id == n.id; });
                QVERIFY2(mine != writer.ws->data().notebooks.end(), qPrintable(n.id));
                QCOMPARE(pagesOf(n), pagesOf(*mine));
                QVERIFY(!device.session->notebooks().isBodyOwed(n.id));
            }
        };
        expectPages(*device.ws);
        // Nothing was sent back over the service's pages.
        for (const Notebook& n : writer.ws->data().notebooks)
            QCOMPARE(n.revision, 1);
        device.restart();
        expectPages(*device.ws);
    }

    // Outside a sync pass nothing holds saves back: an upload's new revision is in the file at once.
    void anUploadOutsideAPassSavesAtOnce()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& device = fleet[0];
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        device.ws->editData([](WorkspaceSnapshot& data) { data.notebooks.push_back(localNotebook(1)); });
        device.ws->persist();
        const std::shared_ptr<int> saves = countSaves(*device.ws);

        // As a notebook edit asks the session for its upload.
        device.ws->onNotebookUploadNeeded(device.ws->data().notebooks.back());
        QVERIFY(waitUntil([&] { return device.ws->data().notebooks.back().isCloudSynced; }, 30000));

        device.ws->waitForSaves();
        QCOMPARE(*saves, 1);
        device.restart();
        QCOMPARE(device.ws->data().notebooks.size(), size_t(1));
        QVERIFY(device.ws->data().notebooks.front().isCloudSynced);
        QCOMPARE(device.ws->data().notebooks.front().revision, 1);
    }

    // The link from a page to its lecture recording belongs to the page: signing out clears the
    // account's notebooks from this computer, and signing in again brings the page back still
    // naming its recording (the file itself never left the recordings folder).
    void recordingLinkSurvivesSigningOutAndIn()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& device = fleet[0];
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        const QString recording = QStringLiteral("Lecture 2024-05-01 09.30.m4a");
        Notebook notebook = localNotebook(1);
        notebook.pages.push_back(NotePage::defaultPage());
        notebook.pages[1].recordingFileName = recording;
        device.ws->editData([&](WorkspaceSnapshot& data) { data.notebooks.push_back(notebook); });
        device.ws->persist();
        device.ws->onNotebookUploadNeeded(device.ws->data().notebooks.back());
        QVERIFY(waitUntil([&] { return device.ws->data().notebooks.back().isCloudSynced; }, 30000));

        run(device.session->signOut());
        QVERIFY(device.ws->data().notebooks.empty());
        QVERIFY(device.signIn(Fleet::email(), Fleet::password));
        QVERIFY(waitUntil(
            [&] { return !device.session->isSyncInFlight() && device.ws->data().notebooks.size() == 1; }, 30000));
        const Notebook& back = device.ws->data().notebooks.front();
        QCOMPARE(back.id, notebook.id);
        QCOMPARE(back.pages.size(), size_t(2));
        QCOMPARE(back.pages[0].recordingFileName, std::nullopt);
        QCOMPARE(back.pages[1].recordingFileName, std::optional<QString>(recording));
        // And it is what the workspace file says after a restart.
        device.restart();
        QCOMPARE(device.ws->data().notebooks.front().pages[1].recordingFileName, std::optional<QString>(recording));
    }

    // A start signed out beside a workspace no account received: the start's check finds no
    // session, and all of it stays, here and in the file, through the minutes that follow. The
    // next sign-in sends it as a first sign-in does, once: the account holds each task, round
    // and notebook, and a later pass sends nothing again.
    void aSignedOutStartKeepsWhatNoAccountReceived_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("notebooks");
        QTest::addColumn<int>("rounds");
        QTest::newRow("three tasks") << 3 << 0 << 0;
        QTest::newRow("a term's work") << 2000 << 21 << 10000;
    }
    void aSignedOutStartKeepsWhatNoAccountReceived()
    {
        QFETCH(int, tasks);
        QFETCH(int, notebooks);
        QFETCH(int, rounds);
        Fleet fleet;
        QVERIFY(fleet.start(0));
        const QString folder = fleet.dir.filePath(QStringLiteral("signed-out-device"));
        QDir().mkpath(folder);
        const WorkspaceSnapshot made = madeSignedOut(tasks, notebooks, rounds, fleet.clock.now());
        {
            Workspace seed(folder + QStringLiteral("/workspace.json"), fleet.clock);
            seed.setData(made);
            seed.persist();
        }
        SyncDevice device(*fleet.service, fleet.authorities, folder, fleet.clock, 7);
        int writes = 0;
        device.hook = [&writes](const QByteArray& method, const QString& path, FaultyNetwork::Fault) {
            // Task and round writes, and notebook uploads.
            const QString route = path.section(u'?', 0, 0);
            const bool sends = route.startsWith(QLatin1String("/api/tasks"))
                || route.startsWith(QLatin1String("/api/focus-sessions")) || route == QLatin1String("/api/notes");
            if (method != "GET" && sends)
                ++writes;
        };

        // The start: the window boots the session, the service knows no session.
        run(device.session->boot());
        for (int second = 0; second < 120; second += 10) {
            fleet.clock.advance(std::chrono::seconds(10));
            QCoreApplication::processEvents();
        }
        QVERIFY(!device.session->user());
        QCOMPARE(device.session->syncState(), SyncState::signedOut());
        QCOMPARE(device.session->authError(), std::optional<QString>());
        device.restart();
        const WorkspaceSnapshot& kept = device.ws->data();
        QCOMPARE(kept.tasks, made.tasks);
        QCOMPARE(kept.pending, made.pending);
        QCOMPARE(kept.records, made.records);
        QCOMPARE(kept.notebooks, made.notebooks);
        QCOMPARE(writes, 0);

        // The next sign-in sends all of it.
        QVERIFY(device.signIn(Fleet::email(), Fleet::password));
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 120000 * sanitizerSlowdown));
        QVERIFY(device.sync());
        QVERIFY2(device.ws->data().pending.empty(),
            qPrintable(QStringLiteral("%1 writes still queued").arg(device.ws->data().pending.size())));
        QCOMPARE(serviceRows(*fleet.service, QStringLiteral("tasks"), QStringLiteral("deleted")), tasks);
        QCOMPARE(serviceRows(*fleet.service, QStringLiteral("focus_sessions"), QStringLiteral("abandoned")), rounds);
        QCOMPARE(serviceRows(*fleet.service, QStringLiteral("notes"), QStringLiteral("trashed")), notebooks);
        QCOMPARE(device.ws->data().tasks.size(), size_t(tasks));
        QCOMPARE(device.ws->data().records.size(), size_t(rounds));
        QCOMPARE(device.ws->data().notebooks.size(), size_t(notebooks));
        QCOMPARE(writes, tasks + rounds + notebooks);

        // Once: the loop's pass and a start after it send nothing again.
        fleet.clock.advance(AccountSession::loopInterval);
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 60000 * sanitizerSlowdown));
        device.restart();
        run(device.session->boot());
        QVERIFY(device.session->user());
        QVERIFY(device.sync());
        QCOMPARE(writes, tasks + rounds + notebooks);
        QCOMPARE(serviceRows(*fleet.service, QStringLiteral("tasks"), QStringLiteral("deleted")), tasks);
        QCOMPARE(serviceRows(*fleet.service, QStringLiteral("focus_sessions"), QStringLiteral("abandoned")), rounds);
        QCOMPARE(serviceRows(*fleet.service, QStringLiteral("notes"), QStringLiteral("trashed")), notebooks);
    }
};

QTEST_GUILESS_MAIN(TestFirstSignIn)
#include "TestFirstSignIn.moc"
