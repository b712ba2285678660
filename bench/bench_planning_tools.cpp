// The task import sheet on a 20,000-row Todoist export against the heavy workspace's 2,000 open
// titles: the importer alone (CSV and plain-list readings), the preview shown after a paste (the
// editor, the parse, the model and the painted sheet) or after picking the file, and one
// keystroke typed into that paste (the parse waits for the pause in typing, so the keystroke
// pays only for the editor).
#include "HeavyWorkspace.h"
#include "app/planning/tools/CsvFilePicker.h"
#include "app/planning/tools/ImportPreviewModel.h"
#include "app/planning/tools/TaskImportRules.h"
#include "app/planning/tools/TaskImportSheet.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/kit/SystemClock.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace kavori;

namespace {

constexpr int rows = 20'000;

// The text is built once, by the static's initialiser, and later calls return an implicitly shared
// copy. Benches call this before their timed loops, so building the rows is not measured.
QString todoistExport()
{
    static const QString text = [] {
        QString csv
            = QStringLiteral("TYPE,CONTENT,DESCRIPTION,PRIORITY,INDENT,AUTHOR,RESPONSIBLE,DATE,DATE_LANG,TIMEZONE,"
                             "DURATION,DURATION_UNIT,DEADLINE,DEADLINE_LANG\n");
        for (int i = 0; i < rows; ++i) {
            // Each arg fills the lowest marker left, and %1 stands in both the content and the
            // description. Row 4 gives "Read chapter 4, part 4 @exam", priority 1, indent 2, date
            // 2025-03-14 and 19 minutes. The content is quoted because it holds a comma, and days
            // stay within 10 to 27, so they have two digits and exist in March.
            csv += QStringLiteral(
                "task,\"Read chapter %1, part %2 @exam\",\"Notes for %1\",%3,%4,Ana (1),,2025-03-%5,en,"
                "Europe/Berlin,%6,minute,,\n")
                       .arg(i)
                       .arg(i % 7)
                       .arg(1 + i % 4)
                       .arg(1 + (i % 5 == 4 ? 1 : 0))
                       .arg(10 + i % 18)
                       .arg(15 + i % 60);
        }
        return csv;
    }();
    return text;
}

// Never calls back; the pick bench hands its path straight to loadCsvFile instead.
struct NoPicker final : CsvFilePicker {
    void pick(QWidget*, std::function<void(const QString&)>) override { }
};

// Members are destroyed in reverse order, so the sheet goes before the picker and the workspace it
// was given by reference. Keep it declared after both.
struct Parts {
    std::unique_ptr<Workspace> workspace;
    NoPicker picker;
    std::unique_ptr<TaskImportSheet> sheet;
    QImage frame { 520, 700, QImage::Format_ARGB32_Premultiplied };

    Parts()
    {
        workspace = std::make_unique<Workspace>(bench::heavyWorkspace(), Clock::system());
        workspace->setSavingSuspended(true);
        sheet = std::make_unique<TaskImportSheet>(*workspace, KavoriAccent::ocean, picker, [] {});
        sheet->setAttribute(Qt::WA_DontShowOnScreen);
        sheet->show();
        // Handles what showing the sheet has queued, so the first timed round does not pay for it.
        QCoreApplication::processEvents();
    }
    void paint()
    {
        QPainter p(&frame);
        // Renders synchronously into the image, so the painting falls inside the caller's measured
        // time.
        sheet->render(&p);
    }
};

void BM_ImporterAlone(benchmark::State& state)
{
    Workspace workspace(bench::heavyWorkspace(), Clock::system());
    const QStringList open = taskImport::openTaskTitles(workspace.data());
    const QString csv = todoistExport();
    for (auto _ : state) {
        // The export goes in as the CSV argument with the pasted text empty; the plain-list bench
        // swaps the two.
        auto drafts = taskImport::drafts(taskImport::Mode::csv, {}, csv, open, Clock::system().now());
        benchmark::DoNotOptimize(drafts);
    }
}

// From the paste to the painted preview.
void BM_PreviewShownAfterPaste(benchmark::State& state)
{
    Parts parts;
    const QString csv = todoistExport();
    for (auto _ : state) {
        parts.sheet->pasteEditor()->clear();
        // Empties the preview at once rather than after the typing pause. Rows left from the last
        // round would end the wait below before the new text was parsed.
        parts.sheet->updatePreview();
        QElapsedTimer timer;
        timer.start();
        parts.sheet->pasteEditor()->setPlainText(csv);
        // Setting the text does not parse it yet, so events run until the model has rows. The
        // measured time therefore includes the typing pause, and the text must yield at least one
        // row for the loop to end.
        while (parts.sheet->previewModel()->rowCount() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
        parts.paint();
        // Seconds are expected: 250,000,000 ns is reported as 0.25.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["rows"] = double(parts.sheet->drafts().size());
}

// From the picked file to the painted preview.
void BM_PreviewShownAfterPick(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(todoistExport().toUtf8());
    // Closing flushes the buffered text, so the sheet reads the whole file.
    file.close();
    Parts parts;
    parts.sheet->setMode(taskImport::Mode::csv);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Nothing is cleared between rounds: from the second on, the same file loads over the
        // preview already shown.
        parts.sheet->loadCsvFile(path);
        QCoreApplication::processEvents();
        parts.paint();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["rows"] = double(parts.sheet->drafts().size());
}

// One character typed at the end of the large paste, with the repaint it causes.
void BM_KeystrokeInLargePaste(benchmark::State& state)
{
    Parts parts;
    parts.sheet->pasteEditor()->setPlainText(todoistExport());
    // Parses the paste now, ahead of the timed keystrokes.
    parts.sheet->updatePreview();
    // Setting the text leaves the cursor at the start, and the insertion below goes where the
    // cursor stands.
    parts.sheet->pasteEditor()->moveCursor(QTextCursor::End);
    for (auto _ : state) {
        // The text is not reset, so it grows by one character a round, on the last line after the
        // export's final newline.
        parts.sheet->pasteEditor()->insertPlainText(QStringLiteral("x"));
        QCoreApplication::processEvents();
        parts.paint();
    }
}

void BM_PlainListImporterAlone(benchmark::State& state)
{
    Workspace workspace(bench::heavyWorkspace(), Clock::system());
    const QStringList open = taskImport::openTaskTitles(workspace.data());
    const QString csv = todoistExport();
    for (auto _ : state) {
        auto drafts = taskImport::drafts(taskImport::Mode::paste, csv, {}, open, Clock::system().now());
        benchmark::DoNotOptimize(drafts);
    }
}

BENCHMARK(BM_PlainListImporterAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImporterAlone)->Unit(benchmark::kMillisecond);
// Manual time leaves out the clearing before each round, and the fixed count keeps the library
// from choosing its own number of rounds.
BENCHMARK(BM_PreviewShownAfterPaste)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PreviewShownAfterPick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KeystrokeInLargePaste)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KavoriFont::installBundledFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
