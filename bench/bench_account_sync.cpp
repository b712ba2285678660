// The account session against the in-process local service over TLS on loopback, with the heavy
// workspace on a real file: one first sync of an account with 1,000 tasks, 2,000 focus sessions
// and the heavy workspace's notebooks, one pass replaying 500 queued writes, and one idle pass.
// Figures are per pass: wall-clock time, bytes written to the workspace file, and bytes
// transferred (request and reply bodies).
#include "CountingDevice.h"
#include "CountingNetwork.h"
#include "HeavyWorkspace.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/Json.h"
#include "core/notes/CloudNotePayload.h"
#include "core/workspace/Workspace.h"
#include "service/server/LocalService.h"
#include "tests/support/InMemorySessionVault.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// Wraps the task's value in an optional, a type that can start out empty whatever `T` is.
template <class T> QCoro::Task<std::optional<T>> optionally(QCoro::Task<T> task)
{
    co_return co_await std::move(task);
}

// Blocks the caller until the task ends, while a nested event loop keeps network replies and
// timers going. The optional is filled whenever the task returns normally, so it can be
// dereferenced. A void task has no value and is waited for directly.
template <class T> T run(QCoro::Task<T>&& task)
{
    if constexpr (std::is_void_v<T>)
        QCoro::waitFor(std::move(task));
    else
        return *QCoro::waitFor(optionally(std::move(task)));
}

// One account on a local service, filled once for every benchmark.
struct Account {
    // Members are destroyed in reverse order: the API client goes before the network manager it
    // uses, and the service before the directory it stores into.
    QTemporaryDir dir;
    std::unique_ptr<service::LocalService> service;
    CountingNetwork network;
    std::unique_ptr<CloudAPI> api;
    std::vector<QString> taskIds;
    // Empty once the account is ready. Each benchmark that uses the account checks this first and
    // skips itself with the text otherwise.
    QString error;

    // Starts the service, signs in and fills the account one request at a time. The first failed
    // request leaves its reason in `error` and ends the filling.
    Account()
    {
        service = std::make_unique<service::LocalService>(service::LocalService::Options { dir.filePath("service") });
        if (!service->start(&error))
            return;
        QFile ca(service->caCertificatePath());
        ca.open(QIODevice::ReadOnly);
        // Redirects are handed back and not followed, so the manager adds no requests of its own
        // to the count.
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        api = std::make_unique<CloudAPI>(service->baseUrl(), &network, std::make_shared<test::InMemorySessionVault>(),
            CloudEnvironment { nullptr, nullptr, QSslCertificate::fromData(ca.readAll(), QSsl::Pem), "1.0.0" });
        // The user has to exist on the service before the sign-in that follows.
        service->addPasswordUser("bench@example.com", "correct horse battery", "Bench", false, &error);
        if (!run(api->signInWithPassword("bench@example.com", "correct horse battery", {}))) {
            error = QStringLiteral("sign-in failed");
            return;
        }
        for (int i = 0; i < 1000; ++i) {
            const CloudResult<QJsonValue> made = run(api->json("/api/tasks", "POST",
                QJsonObject { { "title", QStringLiteral("Task %1").arg(i) }, { "project", "Bench" } }));
            if (!made) {
                error = errorDescription(made.error());
                return;
            }
            // Ids are kept in creation order; the replay benchmark takes the first 500 as its
            // targets.
            taskIds.push_back(made->toObject().value("task").toObject().value("_id").toString());
        }
        // One session an hour, each 1,500 seconds long, starting 2,000 hours ago. The last begins
        // an hour before now and ends 35 minutes before it, so none overlap and none lie in the
        // future.
        const Instant start = Instant::fromUnixSeconds(QDateTime::currentSecsSinceEpoch() - 2000 * 3600.0);
        for (int i = 0; i < 2000; ++i) {
            const Instant began { start.seconds + i * 3600.0 };
            const CloudResult<QJsonValue> saved = run(api->json("/api/focus-sessions", "POST",
                QJsonObject {
                    { "startedAt", cloudDate(began) }, { "endedAt", cloudDate(Instant { began.seconds + 1500 }) } }));
            if (!saved) {
                error = errorDescription(saved.error());
                return;
            }
        }
        // The heavy workspace's notebooks live on the service too: the list page is heavy.
        for (const Notebook& notebook : bench::heavyWorkspace().notebooks) {
            const CloudResult<QJsonValue> saved
                = run(api->json("/api/notes", "PUT", buildCloudNotePayload(notebook, {})));
            if (!saved) {
                error = errorDescription(saved.error());
                return;
            }
        }
    }
};

// The heavy workspace on a file of its own, each save counted.
struct HeavyFile {
    // The directory and the counter are declared before the workspace, so they outlive it: the
    // workspace's file lies in the one and its write callback returns the other.
    QTemporaryDir dir;
    CountingDevice counter;
    std::unique_ptr<Workspace> ws;

    HeavyFile()
    {
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(json::encode(bench::heavyWorkspace()).value_or(QByteArray()));
        // The text must be flushed before the workspace opens the path. This first write goes
        // straight to the file and is not counted.
        file.close();
        ws = std::make_unique<Workspace>(path, Clock::system());
        // Each call points the counter at the device it is given and returns the counter in its
        // place, while the byte total runs on across calls. The callback holds `this`, so the
        // object must stay where it is.
        ws->setWriteDeviceForTesting([this](QIODevice& f) -> QIODevice* {
            counter.target = &f;
            return &counter;
        });
    }
};

// Bytes written and transferred by the work between construction and report().
struct Traffic {
    Account& a;
    HeavyFile& file;
    // These initialisers run when the object is built and take the starting readings. They use `a`
    // and `file`, which must stay declared above them.
    qint64 written0 = file.counter.written, sent0 = a.network.sent, received0 = a.network.received;
    int requests0 = a.network.requests;

    // Sets the counters and does not add to them, so after several iterations the figures shown
    // are those of the last one, not a sum.
    void report(benchmark::State& state) const
    {
        state.counters["written_bytes"] = double(file.counter.written - written0);
        state.counters["sent_bytes"] = double(a.network.sent - sent0);
        state.counters["received_bytes"] = double(a.network.received - received0);
        state.counters["requests"] = double(a.network.requests - requests0);
    }
};

// Built on the first call, which comes from a running benchmark, so the application object already
// exists. Later calls return the same filled account.
Account& account()
{
    static Account a;
    return a;
}

// Each iteration gets a new workspace file and session, so the pass is a first one for the device.
// The account is shared, so whatever one pass sends up is there for the next.
void BM_FirstSync(benchmark::State& state)
{
    Account& a = account();
    if (!a.error.isEmpty()) {
        state.SkipWithError(qPrintable(a.error));
        return;
    }
    std::size_t tasks = 0, records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeavyFile file;
        AccountSession session(*a.api, *file.ws);
        const Traffic traffic { a, file };
        state.ResumeTiming();
        run(session.syncAll());
        state.PauseTiming();
        traffic.report(state);
        // Read here because the workspace goes away with the iteration; the last sizes are
        // reported after the loop.
        tasks = file.ws->data().tasks.size();
        records = file.ws->data().records.size();
        state.ResumeTiming();
    }
    state.counters["tasks"] = double(tasks);
    state.counters["records"] = double(records);
}
// Much of a pass is spent waiting for replies, which processor time would miss, so wall time is
// used.
BENCHMARK(BM_FirstSync)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Times a second pass that has 500 queued task updates to send. Setting up the workspace, the
// first sync and the queue all happen with the timer paused.
void BM_Replay500Writes(benchmark::State& state)
{
    Account& a = account();
    if (!a.error.isEmpty()) {
        state.SkipWithError(qPrintable(a.error));
        return;
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeavyFile file;
        AccountSession session(*a.api, *file.ws);
        run(session.syncAll()); // the first sync is not measured
        file.ws->editData([&](WorkspaceSnapshot& d) {
            // The round number makes each iteration's titles new: task 0 goes from "Task 0, round
            // 1" to "Task 0, round 2", so an update never repeats the title already stored.
            ++round;
            for (int i = 0; i < 500; ++i) {
                PendingWrite w;
                w.id = QUuid::createUuid();
                w.kind = PendingWriteKind::updateTask;
                w.remoteTaskID = a.taskIds[size_t(i)];
                w.title = QStringLiteral("Task %1, round %2").arg(i).arg(round);
                d.pending.push_back(w);
            }
        });
        // Saves the queue before `Traffic` takes its readings, so this write is not counted as
        // part of the pass.
        file.ws->persist();
        const Traffic traffic { a, file };
        // What the screens would hear: each notice makes them read the workspace again.
        int notices = 0;
        const QMetaObject::Connection counting
            = QObject::connect(file.ws.get(), &Workspace::dataChanged, [&notices] { ++notices; });
        state.ResumeTiming();
        run(session.syncAll());
        state.PauseTiming();
        // The slot writes to a local that is gone before the workspace is, so the connection must
        // end within the iteration.
        QObject::disconnect(counting);
        traffic.report(state);
        state.counters["notices"] = notices;
        // A write still queued means the pass did less than the 500 updates, and its time would
        // not compare with the others.
        if (!file.ws->data().pending.empty())
            state.SkipWithError("writes left queued");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Replay500Writes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A pass with nothing new on either side: what an idle signed-in app pays every 30 seconds.
void BM_IdlePass(benchmark::State& state)
{
    Account& a = account();
    if (!a.error.isEmpty()) {
        state.SkipWithError(qPrintable(a.error));
        return;
    }
    // Unlike the other benchmarks, one workspace and session serve all iterations, since each pass
    // is meant to find nothing changed since the one before.
    HeavyFile file;
    AccountSession session(*a.api, *file.ws);
    run(session.syncAll());
    run(session.syncAll()); // settles what the first pass sent back
    for (auto _ : state) {
        state.PauseTiming();
        // Built anew for each pass, so its readings leave out the two syncs above and the earlier
        // passes.
        const Traffic traffic { a, file };
        state.ResumeTiming();
        run(session.syncAll());
        state.PauseTiming();
        traffic.report(state);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IdlePass)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// A first sign-in on a device holding 500 notebooks the account has never seen (the heavy
// workspace's 20 and 480 lighter ones): the first pass uploads every one. Counted: the workspace's
// whole saves and the bytes written, beside the file's size (one whole save, the reference).
void BM_FirstSignIn500Notebooks(benchmark::State& state)
{
    // A service apart from the shared account's, so that its users and notebooks do not mix with
    // those of the other benchmarks. The directory is declared first and so outlives the service.
    static QTemporaryDir serviceDir;
    static service::LocalService service(service::LocalService::Options { serviceDir.filePath("service") });
    static QString error;
    static const bool started = service.start(&error);
    if (!started) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    QFile ca(service.caCertificatePath());
    ca.open(QIODevice::ReadOnly);
    const QList<QSslCertificate> authorities = QSslCertificate::fromData(ca.readAll(), QSsl::Pem);
    WorkspaceSnapshot snapshot = bench::heavyWorkspace();
    for (Notebook& notebook : snapshot.notebooks) {
        // The heavy workspace marks every second notebook as synced and numbers the revisions 0 to
        // 19. Both are reset so that all 20 count as never uploaded.
        notebook.isCloudSynced = false;
        notebook.revision = 0;
    }
    for (int i = int(snapshot.notebooks.size()); i < 500; ++i) {
        // Copies one of the 20 originals in turn, 20 taking notebook 0 and 499 taking notebook 19.
        // Each copy gets its own id and is cut to one page of five strokes. Working on a local
        // copy keeps the growing vector from moving it.
        Notebook light = snapshot.notebooks[size_t(i % 20)];
        light.id = QStringLiteral("light-%1").arg(i);
        light.pages.resize(1);
        light.pages[0].strokes.resize(5);
        snapshot.notebooks.push_back(std::move(light));
    }
    const QByteArray text = json::encode(snapshot).value_or(QByteArray());
    static int user = 0;
    int saves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new address each time gives an account with no notebooks, although the service stays
        // the same.
        const QString email = QStringLiteral("first%1@example.com").arg(++user);
        service.addPasswordUser(email, "correct horse battery", "First", false, &error);
        CountingNetwork network;
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        CloudAPI api(service.baseUrl(), &network, std::make_shared<test::InMemorySessionVault>(),
            CloudEnvironment { nullptr, nullptr, authorities, "1.0.0" });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        file.close();
        Workspace ws(path, Clock::system());
        CountingDevice counter;
        saves = 0;
        ws.setWriteDeviceForTesting([&](QIODevice& f) -> QIODevice* {
            // Each request for a write device counts as one whole save.
            ++saves;
            counter.target = &f;
            return &counter;
        });
        AccountSession session(api, ws);
        state.ResumeTiming();
        // The timed part is the sign-in with the first pass it sets off.
        const bool signedIn = run(session.signInWithPassword(email, "correct horse battery", {}));
        state.PauseTiming();
        // The synced flags were all cleared beforehand, so a set flag now stands for an upload
        // made here.
        std::size_t uploaded = 0;
        for (const Notebook& n : ws.data().notebooks)
            uploaded += n.isCloudSynced ? 1 : 0;
        if (!signedIn || uploaded != 500)
            state.SkipWithError("not every notebook went up");
        state.counters["saves"] = saves;
        state.counters["written_bytes"] = double(counter.written);
        // Dividing the written bytes by this size gives roughly the number of whole saves.
        state.counters["file_bytes"] = double(text.size());
        state.counters["requests"] = double(network.requests);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstSignIn500Notebooks)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

// The application object comes first, because the network classes and the event loops that `run`
// waits in depend on it. The benchmarks, and the services they start, run only after that.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
