// The page canvas and the notebook PDF export: first paint, repaint from the cache, how paint
// time grows with strokes, and the export of a ten-page notebook.
#include "page/InkCanvas.h"
#include "page/NotebookPDFExporter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace kavori;

namespace {

// strokes × 40 points of handwriting-like ink, 5 text boxes and a 3 × 3 table.
NotePage busyPage(int strokes, int generation = 0)
{
    NotePage page = NotePage::defaultPage();
    page.title = QStringLiteral("Cell membranes");
    page.aspect = 848.0 / 600.0;
    for (int s = 0; s < strokes; ++s) {
        std::vector<InkPoint> points;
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
        { { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }, { QStringLiteral("1"), QStringLiteral("2"), QString() },
            { QString(), QString(), QString() } } } };
    return page;
}

void firstPaint(benchmark::State& state)
{
    const int strokes = int(state.range(0));
    const NotePage pages[2] = { busyPage(strokes, 0), busyPage(strokes, 1) };
    InkCanvas canvas(pages[0]);
    canvas.resize(600, 848);
    // At the screen's scale (run with QT_SCALE_FACTOR=2 for a 2x display).
    const qreal dpr = canvas.devicePixelRatioF();
    QImage target(QSize(600, 848) * dpr, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(dpr);
    int i = 0;
    for (auto _ : state) {
        // Another page's ink: the cache is drawn afresh.
        canvas.setPage(pages[++i % 2]);
        canvas.render(&target);
    }
    state.counters["rasters"] = canvas.rasterCount();
    state.counters["scale"] = dpr;
}
BENCHMARK(firstPaint)->Arg(10)->Arg(40)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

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
    QImage target(600, 848, QImage::Format_ARGB32_Premultiplied);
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
