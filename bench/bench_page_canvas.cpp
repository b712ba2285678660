// The page canvas and the notebook PDF export: first paint of a page never drawn (into a picture,
// and on screen: the first frame and the frame that shows the page's whole layer), a page shown
// again, a page turned to, a stroke added, repaint from the cache, how paint time grows with
// strokes, and the export of a ten-page notebook; a notebook opened by a click whose press
// started drawing its page. Run with QT_SCALE_FACTOR=2 for a 2x display.
#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/InkLayerCache.h"
#include "app/notes/page/NotebookPDFExporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>

using namespace kavori;

namespace {

// strokes × 40 points of handwriting-like ink, 5 text boxes and a 3 × 3 table.
NotePage busyPage(int strokes, int generation = 0)
{
    NotePage page = NotePage::defaultPage();
    page.title = QStringLiteral("Cell membranes");
    page.aspect = 848.0 / 600.0;
    for (int s = 0; s < strokes; ++s) {
        InkPoints points;
        const double row = 0.08 + 0.85 * (s % 40) / 40.0;
        for (int p = 0; p < 40; ++p) {
            const double t = p / 40.0;
            points.push_back({ 0.1 + 0.02 * (s / 40) + 0.7 * t, row + 0.01 * std::sin(t * 20 + s), 0.5 });
        }
        page.strokes.push_back(InkStroke::make(QStringLiteral("s%1-%2").arg(s).arg(generation),
            s % 7 == 0 ? QStringLiteral("highlighter") : QStringLiteral("pen"), QStringLiteral("#2C2A28"), 0.003,
            s % 3 == 0 ? std::optional<QString>(QStringLiteral("italic")) : std::nullopt, std::move(points)));
    }
    for (int b = 0; b < 5; ++b)
        page.textBoxes.push_back(TextBox { QStringLiteral("b%1").arg(b), 0.1 + 0.1 * (b % 2), 0.1 + 0.15 * b, 0.4,
            QStringLiteral("Key terms\n• bilayer\n1. passive transport") });
    page.tables = std::vector { NoteTable { QStringLiteral("t"), 0.08, 0.7, 0.84, 0.2,
        { { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") },
            { QStringLiteral("1"), QStringLiteral("2"), QString() }, { QString(), QString(), QString() } } } };
    return page;
}

// Forgets every layer drawn so far, so the next page is drawn as never seen.
void forgetLayers()
{
    InkLayerCache::shared().waitForPreparations();
    InkLayerCache::shared().clear();
}

QImage screenTarget(const QWidget& canvas)
{
    // At the screen's scale (run with QT_SCALE_FACTOR=2 for a 2x display).
    const qreal dpr = canvas.devicePixelRatioF();
    QImage target(QSize(600, 848) * dpr, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(dpr);
    return target;
}

// A page never drawn before: its whole ink layer is rasterised for the frame.
void firstPaint(benchmark::State& state)
{
    const int strokes = int(state.range(0));
    const NotePage pages[2] = { busyPage(strokes, 0), busyPage(strokes, 1) };
    InkCanvas canvas(pages[0]);
    canvas.resize(600, 848);
    QImage target = screenTarget(canvas);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forgetLayers();
        state.ResumeTiming();
        canvas.setPage(pages[++i % 2]);
        canvas.render(&target);
    }
    state.counters["rasters"] = canvas.rasterCount();
    state.counters["scale"] = canvas.devicePixelRatioF();
}
BENCHMARK(firstPaint)->Arg(10)->Arg(40)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// A notebook opening on a page never drawn: a canvas made for it, its shadow and its ink layer
// drawn for the first frame.
void openedPage(benchmark::State& state)
{
    const NotePage pages[2] = { busyPage(400, 0), busyPage(400, 1) };
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forgetLayers();
        state.ResumeTiming();
        InkCanvas canvas(pages[++i % 2]);
        canvas.resize(600, 848);
        QImage target = screenTarget(canvas);
        canvas.render(&target);
    }
}
BENCHMARK(openedPage)->Unit(benchmark::kMillisecond);

// A window showing a light page, in which a notebook's page opens in a canvas of its own.
struct ShownWindow {
    QWidget window;
    std::unique_ptr<InkCanvas> shown;
    qreal dpr = 1;
    QSizeF size;

    ShownWindow()
    {
        window.resize(600, 848);
        shown = std::make_unique<InkCanvas>(busyPage(10), InkCanvas::Callbacks {}, &window);
        shown->resize(600, 848);
        window.show();
        for (int settle = 0; settle < 10; ++settle)
            QCoreApplication::processEvents();
        dpr = shown->devicePixelRatioF();
        size = shown->pageRect().size();
    }

    void open(const NotePage& page)
    {
        shown = std::make_unique<InkCanvas>(page, InkCanvas::Callbacks {}, &window);
        shown->resize(600, 848);
        shown->show();
    }

    // Until the page's layer at the screen's scale is kept and the frame showing it painted.
    void waitForLayer(const NotePage& page)
    {
        while (!InkLayerCache::shared().contains(page, size, dpr))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
    }
};

// The frames a window shows of a page never drawn: the first (arg 0: until it is painted, or
// arg 1: until the frame showing the page's layer as drawn at the screen's scale is painted).
// Arg 2 and 3: a canvas made for the page in the shown window, as a notebook opens; else the
// shown canvas given the page.
void firstFramesOnScreen(benchmark::State& state)
{
    const bool untilExact = state.range(0) % 2 == 1;
    const bool opening = state.range(0) >= 2;
    const NotePage pages[2] = { busyPage(400, 0), busyPage(400, 1) };
    ShownWindow w;
    std::unique_ptr<InkCanvas>& shown = w.shown;
    const qreal dpr = w.dpr;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forgetLayers();
        const NotePage& page = pages[++i % 2];
        if (opening)
            shown.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (opening) {
            w.open(page);
        } else {
            shown->setPage(page);
        }
        shown->repaint();
        if (untilExact)
            w.waitForLayer(page); // its layer is kept as it is handed over, its frame follows at once
        state.PauseTiming();
        w.waitForLayer(page); // the next one starts with nothing on its way
        state.ResumeTiming();
    }
    shown.reset();
    state.counters["scale"] = dpr;
}
BENCHMARK(firstFramesOnScreen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A notebook opening on a page never drawn, its tile pressed the argument's milliseconds before
// the click (the press's end) opens it: from the click to the first frame. The press starts
// drawing the page ahead.
void openedAfterPress(benchmark::State& state)
{
    const auto press = std::chrono::milliseconds(state.range(0));
    const NotePage pages[2] = { busyPage(400, 0), busyPage(400, 1) };
    ShownWindow w;
    std::unique_ptr<InkCanvas>& shown = w.shown;
    const qreal dpr = w.dpr;
    const QSizeF size = w.size;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forgetLayers();
        const NotePage& page = pages[++i % 2];
        shown.reset();
        QCoreApplication::processEvents();
        InkLayerCache::shared().prepareOpening(page, size);
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < press.count())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
        w.open(page);
        shown->repaint();
        state.PauseTiming();
        w.waitForLayer(page);
        state.ResumeTiming();
    }
    shown.reset();
    state.counters["scale"] = dpr;
}
BENCHMARK(openedAfterPress)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// Going back and forth between two pages already shown (switching back, the window shown again).
void pageShownAgain(benchmark::State& state)
{
    const NotePage pages[2] = { busyPage(400, 0), busyPage(400, 1) };
    forgetLayers();
    InkCanvas canvas(pages[0]);
    canvas.resize(600, 848);
    QImage target = screenTarget(canvas);
    canvas.render(&target);
    canvas.setPage(pages[1]);
    canvas.render(&target);
    int i = 0;
    for (auto _ : state) {
        canvas.setPage(pages[++i % 2]);
        canvas.render(&target);
    }
    state.counters["rasters"] = canvas.rasterCount();
}
BENCHMARK(pageShownAgain)->Unit(benchmark::kMillisecond);

// The next page of a notebook, turned to after reading the shown one a moment: long enough for
// the neighbours to be drawn ahead.
void pageTurn(benchmark::State& state)
{
    std::vector<NotePage> pages;
    for (int p = 0; p < 6; ++p)
        pages.push_back(busyPage(400, p));
    InkCanvas canvas(pages[0]);
    canvas.resize(600, 848);
    QImage target = screenTarget(canvas);
    size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forgetLayers();
        canvas.setPage(pages[shown]);
        canvas.setNeighbourPages({ pages[(shown + 1) % pages.size()] });
        canvas.render(&target);
        InkLayerCache::shared().waitForPreparations();
        QCoreApplication::processEvents();
        shown = (shown + 1) % pages.size();
        state.ResumeTiming();
        canvas.setPage(pages[shown]);
        canvas.render(&target);
    }
}
BENCHMARK(pageTurn)->Unit(benchmark::kMillisecond);

// One stroke more on a 400-stroke page on screen (a pull bringing another device's stroke).
void strokeAdded(benchmark::State& state)
{
    NotePage page = busyPage(400);
    forgetLayers();
    InkCanvas canvas(page);
    canvas.resize(600, 848);
    QImage target = screenTarget(canvas);
    canvas.render(&target);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++n;
        InkPoints points;
        for (int p = 0; p < 40; ++p)
            points.push_back({ 0.2 + 0.005 * p, 0.3 + 0.0001 * n + 0.01 * std::sin(p * 0.5), 0.5 });
        page.strokes.push_back(InkStroke::make(QStringLiteral("added%1").arg(n), QStringLiteral("pen"),
            QStringLiteral("#1E6FD9"), 0.003, std::nullopt, std::move(points)));
        state.ResumeTiming();
        canvas.setPage(page);
        canvas.render(&target);
    }
    state.counters["rasters"] = canvas.rasterCount();
}
BENCHMARK(strokeAdded)->Unit(benchmark::kMillisecond);

// The ink layer alone, as the cache is drawn.
void inkLayer(benchmark::State& state)
{
    const NotePage page = busyPage(int(state.range(0)));
    QImage target(600, 848, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&target);
        InkCanvas::drawInkLayer(p, page, QSizeF(600, 848), std::nullopt);
    }
}
BENCHMARK(inkLayer)->Arg(0)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

void repaintFromCache(benchmark::State& state)
{
    InkCanvas canvas(busyPage(40));
    canvas.resize(600, 848);
    QImage target = screenTarget(canvas);
    canvas.render(&target);
    for (auto _ : state)
        canvas.render(&target);
    state.counters["rasters"] = canvas.rasterCount();
}
BENCHMARK(repaintFromCache)->Unit(benchmark::kMillisecond);

void exportTenPages(benchmark::State& state)
{
    Notebook notebook;
    notebook.id = QStringLiteral("nb");
    notebook.title = QStringLiteral("Biology");
    for (int p = 0; p < 10; ++p)
        notebook.pages.push_back(busyPage(40, p));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = NotebookPDFExporter::renderPDF(notebook);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytesPerPage"] = double(bytes) / 10;
}
BENCHMARK(exportTenPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
