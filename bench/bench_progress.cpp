// The Progress screen on a long history: the heatmap's 24 weeks, the month grid and the subjects
// card computed from 10,000 focus rounds over 400 days (and 4× that, to see how they grow), and
// the whole screen's first paint. Runs offscreen unless a platform is named.
#include "app/progress/ProgressFigures.h"
#include "app/progress/ProgressView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QPixmap>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// `rounds` focus rounds spread over the 400 days before now, a tenth of them abandoned, labelled
// after 60 tasks in 12 subjects (and some labels that name no task), with a year of the
// service's heatmap.
WorkspaceSnapshot history(int rounds, Instant now)
{
    QRandomGenerator g(7);
    WorkspaceSnapshot s;
    for (int i = 0; i < 60; ++i) {
        FocusTask t;
        t.id = QUuid::createUuid();
        t.title = QStringLiteral("Task %1").arg(i);
        t.project = QStringLiteral("Subject %1").arg(i % 12);
        t.priority = QStringLiteral("Normal");
        s.tasks.push_back(t);
    }
    for (int i = 0; i < rounds; ++i) {
        FocusRecord r;
        r.id = QUuid::createUuid();
        r.endedAt = now.addingSeconds(-g.bounded(400.0 * 86400.0));
        r.seconds = 30 + g.bounded(3600);
        r.task = g.bounded(10) == 0 ? QStringLiteral("Loose round") : QStringLiteral("Task %1").arg(g.bounded(60));
        r.abandoned = g.bounded(10) == 0;
        s.records.push_back(r);
    }
    CloudStats stats;
    stats.day = now;
    stats.streak = 9;
    stats.freezes = 2;
    QMap<QString, qint64> heatmap;
    const QDate today = DayCalendar().date(now);
    for (int d = 0; d < 365; d += 2)
        heatmap.insert(today.addDays(-d).toString(Qt::ISODate), g.bounded(120));
    stats.heatmap = heatmap;
    s.stats = stats;
    return s;
}

const Instant benchNow = Instant::systemNow();

const WorkspaceSnapshot& snapshot(int rounds)
{
    static std::map<int, WorkspaceSnapshot> made;
    auto it = made.find(rounds);
    if (it == made.end())
        it = made.emplace(rounds, history(rounds, benchNow)).first;
    return it->second;
}

void heatmap24Weeks(benchmark::State& state)
{
    const WorkspaceSnapshot& s = snapshot(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(progress::heatmapWeeks(s, 24, benchNow));
}
BENCHMARK(heatmap24Weeks)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

void monthGrid(benchmark::State& state)
{
    const WorkspaceSnapshot& s = snapshot(int(state.range(0)));
    for (auto _ : state) {
        const auto days = monthDaysMinutes(s, 0, benchNow);
        const auto figures = progress::monthFigures(days, 0, benchNow);
        benchmark::DoNotOptimize(progress::monthSummaryTiles(figures, qint64(days.size()), progress::freezeBalance(s)));
    }
}
BENCHMARK(monthGrid)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

void subjectsCard(benchmark::State& state)
{
    const WorkspaceSnapshot& s = snapshot(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(progress::subjectRows(focusMinutesBySubject(s, 30, benchNow)));
}
BENCHMARK(subjectsCard)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// Building the screen and painting it once at a wide window's size, in week mode, as the window
// does when the destination is chosen.
void firstPaint(benchmark::State& state)
{
    Workspace ws(snapshot(int(state.range(0))), Clock::system());
    for (auto _ : state) {
        ProgressView view(ws, nullptr);
        view.resize(1180, 900);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        QPixmap frame = view.grab();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(firstPaint)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    // The palette and style the app installs: the standard widgets (scroll bars above all) are
    // drawn, and cost, as in the app.
    ApplicationTheme theme(appearance);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
