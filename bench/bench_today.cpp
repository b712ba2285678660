// Main-thread time of the Today screen: opening it (build, lay out, first paint) and the refresh
// after ticking one task, with an empty workspace, the heavy one (2,000 tasks, 10,000 focus
// records) and the heavy one with four times the tasks. Each should stay under one 60 Hz frame
// (16 ms). Today's date is later than every heavy task's due day, so every task lands in the
// Today lists: the largest lists the screen can meet.
#include "HeavyWorkspace.h"
#include "app/today/TodayView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// tasksx 0: empty; n: the heavy workspace with its tasks repeated n times (new ids each time).
WorkspaceSnapshot snapshot(int taskFactor)
{
    if (taskFactor == 0)
        return {};
    WorkspaceSnapshot s = bench::heavyWorkspace();
    const std::vector<FocusTask> base = s.tasks;
    for (int copy = 1; copy < taskFactor; ++copy) {
        for (FocusTask t : base) {
            t.id = QUuid::createUuid();
            t.remoteID.reset();
            s.tasks.push_back(std::move(t));
        }
    }
    // A rail with every card, so each card's work is counted.
    s.todayCardOrder = std::vector<QString> {};
    for (const TodayCardKind card : todaycard::allCases)
        s.todayCardOrder->push_back(todaycard::rawValue(card));
    return s;
}

struct Parts {
    QNetworkAccessManager network;
    Workspace workspace;
    CloudAPI api;
    AccountSession session;
    explicit Parts(int taskFactor)
        : workspace(snapshot(taskFactor), Clock::system())
        , api(QUrl(QStringLiteral("https://127.0.0.1:9")), &network, std::make_shared<test::InMemorySessionVault>())
        , session(api, workspace)
    {
    }
};

// Runs the pending layout; with paint, also draws the whole screen into an image, standing in
// for the frame the window would draw (a full-screen software paint, more than a partial update).
void settle(QWidget& view, bool paint)
{
    QCoreApplication::sendPostedEvents();
    // The rows a refresh replaced go as the event loop would let them, and that is counted too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (paint)
        benchmark::DoNotOptimize(view.grab());
}

void label(benchmark::State& state, const Parts& parts)
{
    state.SetLabel(std::to_string(parts.workspace.data().tasks.size()) + " tasks, "
        + std::to_string(parts.workspace.todayTasks().size()) + " in Today");
}

} // namespace

static void BM_OpenToday(benchmark::State& state)
{
    Parts parts(int(state.range(0)));
    for (auto _ : state) {
        TodayView view(
            parts.workspace, parts.session, [] {}, [](const QString&, int) {});
        view.resize(1280, 900);
        view.show();
        settle(view, state.range(1) != 0);
    }
    label(state, parts);
}
BENCHMARK(BM_OpenToday)
    ->ArgsProduct({ { 0, 1, 4 }, { 0, 1 } })
    ->ArgNames({ "tasksx", "paint" })
    ->Unit(benchmark::kMillisecond);

static void BM_RefreshAfterTick(benchmark::State& state)
{
    Parts parts(int(state.range(0)));
    if (parts.workspace.data().tasks.empty())
        parts.workspace.addTask(QStringLiteral("One task"));
    TodayView view(
        parts.workspace, parts.session, [] {}, [](const QString&, int) {});
    view.resize(1280, 900);
    view.show();
    settle(view, true);
    const bool paint = state.range(1) != 0;
    const std::vector<FocusTask> open = parts.workspace.todayTasks();
    QUuid id;
    for (const FocusTask& t : open) {
        if (!t.completed) {
            id = t.id;
            break;
        }
    }
    for (auto _ : state) {
        parts.workspace.toggleTaskWithUndo(id);
        settle(view, paint);
        state.PauseTiming();
        parts.workspace.undoLastTaskCompletion();
        settle(view, paint);
        state.ResumeTiming();
    }
    label(state, parts);
}
BENCHMARK(BM_RefreshAfterTick)
    ->ArgsProduct({ { 0, 1, 4 }, { 0, 1 } })
    ->ArgNames({ "tasksx", "paint" })
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KavoriFont::installBundledFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
