// Task operations on a heavy workspace, each measured with the save it ends with (every change
// re-encodes and rewrites the whole file). BM_PersistOnly is the save alone, for comparison.

#include "HeavyWorkspace.h"
#include "core/kit/Json.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace kavori;

namespace {

// A workspace opened on a freshly written heavy workspace file.
std::unique_ptr<Workspace> openHeavy(QTemporaryDir& dir)
{
    static const QByteArray bytes = *json::encode(bench::heavyWorkspace());
    const QString path = dir.filePath(QStringLiteral("workspace.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return nullptr;
    f.close();
    return std::make_unique<Workspace>(path);
}

void BM_AddTask(benchmark::State& state)
{
    QTemporaryDir dir;
    auto w = openHeavy(dir);
    if (!w) {
        state.SkipWithError("cannot write the workspace file");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(w->addTask(QStringLiteral("Review chapter 4 tomorrow 40m #Chemistry !high")));
    state.counters["tasks"] = double(w->data().tasks.size());
}

void BM_ToggleTask(benchmark::State& state)
{
    QTemporaryDir dir;
    auto w = openHeavy(dir);
    if (!w) {
        state.SkipWithError("cannot write the workspace file");
        return;
    }
    // A task half-way down the list, so finding it is not free either.
    const QUuid id = w->data().tasks[w->data().tasks.size() / 2].id;
    for (auto _ : state)
        w->toggleTask(id);
    state.counters["queued"] = double(w->data().pending.size());
}

void BM_PersistOnly(benchmark::State& state)
{
    QTemporaryDir dir;
    auto w = openHeavy(dir);
    if (!w) {
        state.SkipWithError("cannot write the workspace file");
        return;
    }
    for (auto _ : state)
        w->persist();
    state.counters["fileMB"] = double(QFileInfo(dir.filePath(QStringLiteral("workspace.json"))).size()) / 1e6;
}

// An in-place edit that changes nothing and saves nothing: what every operation pays besides the save.
void BM_EditDataOnly(benchmark::State& state)
{
    QTemporaryDir dir;
    auto w = openHeavy(dir);
    if (!w) {
        state.SkipWithError("cannot write the workspace file");
        return;
    }
    for (auto _ : state)
        w->editData([](WorkspaceSnapshot& d) { benchmark::DoNotOptimize(d.tasks.size()); });
}

} // namespace

BENCHMARK(BM_AddTask)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ToggleTask)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PersistOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditDataOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
