// The maths pictures are drawn and encoded on the main thread before the request leaves, so
// they must stay well under a frame budget's worth of stutter: the ink snapshot of a full page
// and the typed-expression picture, each to Base64 PNG.
#include "app/notes/extras/MathPictures.h"

#include <QGuiApplication>
#include <QtMath>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// A page of `strokes` handwritten strokes of 40 points each, spread over the page.
NotePage handwrittenPage(int strokes)
{
    NotePage page = NotePage::defaultPage();
    page.aspect = 1.414;
    for (int s = 0; s < strokes; ++s) {
        InkStroke stroke;
        stroke.id = QString::number(s);
        stroke.color = s % 5 == 0 ? QStringLiteral("#B83B2C") : QStringLiteral("#2C2A28");
        stroke.width = 0.003;
        const double x0 = 0.05 + 0.9 * double(s % 12) / 12.0;
        const double y0 = 0.05 + 0.9 * double(s / 12 % 30) / 30.0;
        for (int i = 0; i < 40; ++i)
            stroke.points.push_back({ x0 + 0.05 * i / 40.0, y0 + 0.01 * qSin(i / 3.0), 1 });
        page.strokes.push_back(stroke);
    }
    return page;
}

void BM_InkSnapshotToBase64(benchmark::State& state)
{
    const NotePage page = handwrittenPage(int(state.range(0)));
    for (auto _ : state) {
        std::optional<QString> text = mathPictures::pngBase64(mathPictures::inkSnapshot(page));
        benchmark::DoNotOptimize(text);
    }
}

// The drawing alone, without the encoding.
void BM_InkSnapshotDrawing(benchmark::State& state)
{
    const NotePage page = handwrittenPage(int(state.range(0)));
    for (auto _ : state) {
        QImage image = mathPictures::inkSnapshot(page);
        benchmark::DoNotOptimize(image);
    }
}

void BM_ExpressionToBase64(benchmark::State& state)
{
    const QString expression = QStringLiteral("integral from 0 to pi of sin(x) dx");
    for (auto _ : state) {
        std::optional<QString> text = mathPictures::pngBase64(mathPictures::expressionPicture(expression));
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

BENCHMARK(BM_InkSnapshotToBase64)->Arg(10)->Arg(100)->Arg(360)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InkSnapshotDrawing)->Arg(10)->Arg(360)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpressionToBase64)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
