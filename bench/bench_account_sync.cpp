// The account session against the in-process local service over TLS on loopback: one first sync
// of an account with 1,000 tasks and 2,000 focus sessions, and one pass replaying 500 queued
// writes. Figures are per pass, wall-clock time.
#include "LocalService.h"
#include "account/AccountSession.h"
#include "cloud/CloudAPI.h"
#include "cloud/CloudHelpers.h"
#include "cloud/InMemorySessionVault.h"
#include "workspace/Workspace.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

template <class T> QCoro::Task<std::optional<T>> optionally(QCoro::Task<T> task)
{
    co_return co_await std::move(task);
}

template <class T> T run(QCoro::Task<T>&& task)
{
    if constexpr (std::is_void_v<T>)
        QCoro::waitFor(std::move(task));
    else
        return *QCoro::waitFor(optionally(std::move(task)));
}

// One account on a local service, filled once for every benchmark.
struct Account {
    QTemporaryDir dir;
    std::unique_ptr<service::LocalService> service;
    std::unique_ptr<CloudAPI> api;
    std::vector<QString> taskIds;
    QString error;

    Account()
    {
        service = std::make_unique<service::LocalService>(service::LocalService::Options { dir.filePath("service") });
        if (!service->start(&error))
            return;
        QFile ca(service->caCertificatePath());
        ca.open(QIODevice::ReadOnly);
        api = std::make_unique<CloudAPI>(service->baseUrl(), nullptr, std::make_shared<InMemorySessionVault>(),
            CloudEnvironment { nullptr, nullptr, QSslCertificate::fromData(ca.readAll(), QSsl::Pem), "1.0.0" });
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
            taskIds.push_back(made->toObject().value("task").toObject().value("_id").toString());
        }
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
    }
};

Account& account()
{
    static Account a;
    return a;
}

void BM_FirstSync(benchmark::State& state)
{
    Account& a = account();
    if (!a.error.isEmpty()) {
        state.SkipWithError(qPrintable(a.error));
        return;
    }
    std::size_t tasks = 0, records = 0;
    for (auto _ : state) {
        Workspace ws(std::nullopt, Clock::system());
        AccountSession session(*a.api, ws);
        run(session.syncAll());
        tasks = ws.data().tasks.size();
        records = ws.data().records.size();
    }
    state.counters["tasks"] = double(tasks);
    state.counters["records"] = double(records);
}
BENCHMARK(BM_FirstSync)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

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
        Workspace ws(std::nullopt, Clock::system());
        AccountSession session(*a.api, ws);
        run(session.syncAll()); // the first sync is not measured
        ws.editData([&](WorkspaceSnapshot& d) {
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
        state.ResumeTiming();
        run(session.syncAll());
        if (!ws.data().pending.empty())
            state.SkipWithError("writes left queued");
    }
}
BENCHMARK(BM_Replay500Writes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
