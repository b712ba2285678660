// The notebook upload body and its reading on a large notebook (the account session builds one
// per page edit), and the strict text decoding of a document at the import limit.

#include "core/kit/Uuid.h"
#include "core/notes/CloudNotePayload.h"
#include "core/notes/DocumentLibrary.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// A notebook of `pages` pages with `strokes` strokes of `pointCount` points, 8 text boxes and a
// 10 × 5 table each.
Notebook makeNotebook(int pages, int strokes, int pointCount)
{
    Notebook nb;
    // The flashcards and the reading benchmark repeat this id as a literal, so all three have to
    // change together or the cards stop belonging to this notebook.
    nb.id = QStringLiteral("bench-notebook");
    nb.title = QStringLiteral("Organic Chemistry — full term");
    nb.cover = QStringLiteral("blue");
    for (int p = 0; p < pages; ++p) {
        NotePage page = NotePage::defaultPage();
        for (int s = 0; s < strokes; ++s) {
            InkPoints points;
            // With 150 points x ends at 0.1 + 149 × 0.005 = 0.845, and with 60 strokes y ends at
            // 0.1 + 59 × 0.01 = 0.69, so the ink stays within 0 … 1. More than 181 points would
            // take x past 1.
            for (int i = 0; i < pointCount; ++i)
                points.push_back({ 0.1 + i * 0.005, 0.1 + s * 0.01, 0.5 });
            page.strokes.push_back(InkStroke::make(
                newUuidText(), QStringLiteral("pen"), QStringLiteral("#2C2A28"), 0.004, std::nullopt, points));
        }
        for (int t = 0; t < 8; ++t)
            page.textBoxes.push_back({ newUuidText(), 0.1, 0.1 * t, 0.5,
                QStringLiteral("Markovnikov’s rule, note %1 — ").arg(t).repeated(20), true, std::nullopt,
                std::nullopt });
        std::vector<std::vector<QString>> cells(10, std::vector<QString>(5, QStringLiteral("cell text")));
        page.tables = std::vector<NoteTable> { { newUuidText(), 0.1, 0.6, 0.8, 0.3, cells } };
        // 25 characters repeated 200 times give 5,000 characters a page, so 50,000 for ten pages
        // and 200,000 for forty.
        page.typedText = QStringLiteral("Typed notes on the page. ").repeated(200);
        nb.pages.push_back(std::move(page));
    }
    return nb;
}

// A realistic heavy notebook (10 pages of 40 strokes of 40 points) and an extreme one (40 pages
// of 60 strokes of 150 points), selected by the benchmark argument.
const Notebook& largeNotebook(int which = 1)
{
    // The first call builds both notebooks, whichever one is asked for, so callers take the
    // reference before their timed loop. They hold 10 × 40 × 40 = 16,000 points and 40 × 60 × 150
    // = 360,000 points.
    static const Notebook realistic = makeNotebook(10, 40, 40);
    static const Notebook extreme = makeNotebook(40, 60, 150);
    return which == 0 ? realistic : extreme;
}

const std::vector<Flashcard>& cards()
{
    static const std::vector<Flashcard> list = [] {
        std::vector<Flashcard> all;
        for (int i = 0; i < 600; ++i)
            all.push_back({ newUuid(), QStringLiteral("bench-notebook"), QStringLiteral("Question %1").arg(i),
                QStringLiteral("Answer %1").arg(i), 3, Instant { 7.5e8 } });
        return all;
    }();
    return list;
}

void BM_BuildPayload(benchmark::State& state)
{
    const Notebook& notebook = largeNotebook(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildCloudNotePayload(notebook, cards()));
}
BENCHMARK(BM_BuildPayload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Times the same build as BM_BuildPayload plus the compact JSON text, so the difference between
// the two is the cost of serialising.
void BM_BuildAndSerialisePayload(benchmark::State& state)
{
    const Notebook& notebook = largeNotebook(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray body = QJsonDocument(buildCloudNotePayload(notebook, cards())).toJson(QJsonDocument::Compact);
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    state.counters["bodyBytes"] = double(bytes);
}
BENCHMARK(BM_BuildAndSerialisePayload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ParseNotebook(benchmark::State& state)
{
    // The body is made once, outside the loop, so the timing covers reading alone: one JSON parse,
    // whose object then serves both the notebook and the flashcards.
    const QByteArray body = QJsonDocument(buildCloudNotePayload(largeNotebook(int(state.range(0))), cards()))
                                .toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        const QJsonObject object = QJsonDocument::fromJson(body).object();
        benchmark::DoNotOptimize(parseCloudNotebook(object));
        benchmark::DoNotOptimize(parseCloudFlashcards(object, QStringLiteral("bench-notebook")));
    }
}
BENCHMARK(BM_ParseNotebook)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadTextAtTheLimit(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.md"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QByteArray line = QStringLiteral("Grüße aus der Vorlesung — ein Absatz Markdown.\n").toUtf8();
    // The integer division keeps whole lines, so the file stays within the limit and no multi-byte
    // character is cut at its end. A line is 51 bytes in UTF-8, so a limit of 1,000 would give 19
    // lines, 969 bytes.
    file.write(line.repeated(int(DocumentLibrary::maxTextBytes / line.size())));
    // Closing flushes what QFile still buffers; readText opens the file by its path and would
    // otherwise miss the tail.
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentLibrary::readText(path));
}
BENCHMARK(BM_ReadTextAtTheLimit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
