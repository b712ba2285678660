// The calendar tab's week view on 2,000 tasks of which 300 are scheduled this week: building
// the blocks of one day (with the free-hour tests and the summary), painting the day timeline's
// grid, and the whole view's refresh after a workspace change.
#include "app/planning/calendar/CalendarDay.h"
#include "app/planning/calendar/CalendarWeekView.h"
#include "app/planning/calendar/DayTimelineGrid.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/kit/Uuid.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace kavori;

namespace {

// Times three layers of the calendar on one made-up task list: the plain block rules, the painting
// of a widget, and a view on top of a workspace. The instant, time zone and locale below are
// shared constants, so neither the machine's clock nor its settings change the workload. Each
// benchmark builds its list through weekTasks before its timed loop. The program's own main
// creates the Qt application first, since two of the three need widgets, and then runs them all.
const DayCalendar utc(QTimeZone::utc());
const QLocale english(QLocale::English, QLocale::UnitedStates);
// Friday 11 December 2026, 14:20 UTC.
const Instant now = Instant::fromDateTime(QDateTime(QDate(2026, 12, 11), QTime(14, 20), Qt::UTC));

// 2,000 tasks: 300 scheduled over the next seven days between 07:00 and 23:00 (about 43 a day,
// many overlapping), the rest due over the coming weeks or undated.
std::vector<FocusTask> weekTasks()
{
    std::vector<FocusTask> tasks;
    tasks.reserve(2000);
    // Every field but the id follows from the index, so each run gets the same mix: a ninth
    // completed, a third in the Inbox.
    for (int i = 0; i < 2000; ++i) {
        FocusTask t;
        t.id = newUuid();
        t.title = QStringLiteral("Task %1: revise chapter %2").arg(i).arg(i % 17);
        t.project = i % 3 == 0 ? QStringLiteral("Inbox") : QStringLiteral("Chemistry");
        t.priority = QStringLiteral("Normal");
        t.completed = i % 9 == 0;
        // Estimates run from 10 to 119 minutes; every fifth task has none, so blocks without a
        // length are in the mix too.
        if (i % 5 != 4)
            t.estimatedMinutes = 10 + (i * 7) % 110;
        if (i < 300) {
            const int day = i % 7;
            const int minute = 7 * 60 + (i * 37) % (16 * 60);
            // The offset counts from now, which is 14:20, so that time of day is taken off to make
            // `minute` count from midnight. Task 1 has day 1 and minute 457: 86400 - 403 * 60 =
            // 62220 s after now, which is Saturday at 07:37.
            t.scheduledAt = now.addingSeconds(double(day) * 86400 + double(minute - (14 * 60 + 20)) * 60);
            t.dueDate = utc.dayKey(*t.scheduledAt);
        } else if (i % 4 != 0) {
            // From 10 days overdue to 29 days ahead; indices divisible by 4 stay undated.
            t.dueDate = utc.dayKey(now.addingSeconds(double(i % 40 - 10) * 86400));
        }
        tasks.push_back(std::move(t));
    }
    return tasks;
}

void BM_BlocksForADay(benchmark::State& state)
{
    const std::vector<FocusTask> tasks = weekTasks();
    const auto days = calendarDay::weekDays(now, utc, english);
    size_t blocks = 0;
    for (auto _ : state) {
        const auto day = calendarDay::scheduledBlocks(tasks, days[0].date, utc);
        int free = 0;
        for (int h = 8; h <= 21; ++h)
            free += calendarDay::isHourFree(h, day) ? 1 : 0;
        benchmark::DoNotOptimize(calendarDay::summary(day));
        benchmark::DoNotOptimize(free);
        blocks = day.size();
    }
    state.counters["blocks"] = double(blocks);
}

void BM_PaintTimeline(benchmark::State& state)
{
    const std::vector<FocusTask> tasks = weekTasks();
    DayTimelineGrid grid([] { return QColor(40, 110, 160); });
    grid.resize(900, grid.height());
    DayTimelineGrid::Day day;
    // The grid takes the free hours, the current time and the block details ready made, so they
    // are worked out here and stay out of the timing. The details are pushed in block order, so
    // entry i of both lists is the same block.
    day.blocks = calendarDay::scheduledBlocks(tasks, now, utc);
    for (int h = 8; h <= 21; ++h)
        day.freeHours.push_back(calendarDay::isHourFree(h, day.blocks));
    day.nowMinute = calendarDay::currentTimeMinute(now, now, utc);
    day.nowText = calendarDay::timeOfDay(now, utc, english);
    for (const auto& b : day.blocks)
        day.blockDetails.push_back(calendarDay::blockDetail(b, utc, english));
    grid.setDay(std::move(day));
    // The height is read again now that the day is set, and the image below takes its size from
    // the result.
    grid.resize(900, grid.height());
    const int scale = int(state.range(0));
    QImage image(grid.size() * scale, QImage::Format_ARGB32_Premultiplied);
    // Lets the painter work in logical units: at scale 2 the 900 units fill all 1800 pixels.
    // Without it the grid would cover only a quarter of the image.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    for (auto _ : state) {
        QPainter p(&image);
        grid.render(&p);
    }
    state.counters["blocks"] = double(grid.day().blocks.size());
}

// The view's whole recomputation (strip counts, the day's tasks, blocks, lists) after a change.
void BM_ViewRefresh(benchmark::State& state)
{
    WorkspaceSnapshot snapshot;
    snapshot.tasks = weekTasks();
    // Time stands still and scheduled callbacks are dropped, so no timer of this clock adds work
    // to a refresh. The qualified ::now is needed because the member of that name hides the
    // constant.
    struct FixedClock final : Clock {
        Instant now() const override { return ::now; }
        qint64 monotonicMs() const override { return 0; }
        TimerId schedule(std::chrono::milliseconds, QObject*, std::function<void()>) override { return 0; }
        void cancel(TimerId) override { }
    } clock;
    Workspace workspace(snapshot, clock);
    CalendarWeekView::Options options;
    options.calendar = utc;
    options.locale = english;
    // Declared after the workspace and clock it depends on, so it is destroyed before them. It is
    // never shown: the loop times refresh() alone, without painting.
    CalendarWeekView view(workspace, nullptr, std::move(options));
    view.resize(1000, 900);
    for (auto _ : state)
        view.refresh();
}

BENCHMARK(BM_BlocksForADay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintTimeline)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewRefresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed; no
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KavoriFont::installBundledFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
