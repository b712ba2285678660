// The Tasks screen on the heavy workspace (2,000 tasks) and on four times as many tasks:
// switching to the screen (build, lay out, paint the first frame), and the refresh after one
// task is toggled (the workspace change, the list refresh and the repaint), against the
// workspace change alone.
#include "HeavyWorkspace.h"
#include "app/tasks/TasksView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/DayKey.h"
#include "core/kit/SystemClock.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"

#include <QApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace kavori;

namespace {

// The heavy workspace with its task list repeated `factor` times (fresh ids), due today so the
// Today tab lists them all.
WorkspaceSnapshot workspaceWithTasks(int factor)
{
    WorkspaceSnapshot data = bench::heavyWorkspace();
    const std::vector<FocusTask> base = data.tasks;
    data.tasks.clear();
    for (int i = 0; i < factor; ++i) {
        for (FocusTask t : base) {
            t.id = QUuid::createUuid();
            t.completed = false;
            t.dueDate = std::nullopt;
            data.tasks.push_back(std::move(t));
        }
    }
    return data;
}

struct ScreenParts {
    std::unique_ptr<Workspace> workspace;
    QNetworkAccessManager network;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<AccountSession> session;

    explicit ScreenParts(int factor)
    {
        workspace = std::make_unique<Workspace>(workspaceWithTasks(factor), Clock::system());
        workspace->setSavingSuspended(true);
        api = std::make_unique<CloudAPI>(
            QUrl(QStringLiteral("https://127.0.0.1:9")), &network, std::make_shared<test::InMemorySessionVault>());
        session = std::make_unique<AccountSession>(*api, *workspace);
    }
};

void paintOnce(QWidget& w, QImage& frame)
{
    QPainter p(&frame);
    w.render(&p);
}

void BM_SwitchToTasks(benchmark::State& state)
{
    ScreenParts parts(int(state.range(0)));
    QImage frame(1120, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        TasksView view(*parts.workspace, *parts.session, TasksViewHooks {});
        view.resize(1120, 700);
        paintOnce(view, frame);
        benchmark::DoNotOptimize(frame.bits());
    }
    state.counters["tasks"] = double(parts.workspace->data().tasks.size());
}

void BM_RefreshAfterToggle(benchmark::State& state)
{
    ScreenParts parts(int(state.range(0)));
    TasksView view(*parts.workspace, *parts.session, TasksViewHooks {});
    view.resize(1120, 700);
    QImage frame(1120, 700, QImage::Format_ARGB32_Premultiplied);
    paintOnce(view, frame);
    const QUuid id = parts.workspace->data().tasks[10].id;
    for (auto _ : state) {
        parts.workspace->toggleTaskWithUndo(id); // the screen refreshes on the change
        paintOnce(view, frame);
        benchmark::DoNotOptimize(frame.bits());
    }
    state.counters["tasks"] = double(parts.workspace->data().tasks.size());
}

void BM_ToggleWithoutScreen(benchmark::State& state)
{
    ScreenParts parts(int(state.range(0)));
    const QUuid id = parts.workspace->data().tasks[10].id;
    for (auto _ : state)
        parts.workspace->toggleTaskWithUndo(id);
}

BENCHMARK(BM_SwitchToTasks)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAfterToggle)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToggleWithoutScreen)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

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
