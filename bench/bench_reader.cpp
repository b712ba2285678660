// The document reader on large documents: a 300-page PDF (first page visible after open, a find
// of a word on every page, scrolling page to page, Page Down after Page Down beside a busy disk)
// and a 5 MB Markdown file (open to first paint, filtering by one typed character). Targets:
// 150 ms, 1 s, no blank frame, no stall of a frame (16 ms), 200 ms, 50 ms.
#include "app/notes/reader/DocumentReaderView.h"
#include "app/notes/reader/FindCapsule.h"
#include "app/notes/reader/PdfDocumentView.h"
#include "app/notes/reader/PdfTextFinder.h"
#include "app/notes/reader/QtPdfPageCounter.h"
#include "app/notes/reader/TextDocumentPage.h"
#include "app/notes/reader/TextPageView.h"
#include "app/ui/KavoriFont.h"
#include "core/notes/DocumentLibrary.h"
#include "tests/app/notes/reader/PdfFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPdfDocument>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>

using namespace kavori;

namespace {

struct Library {
    QTemporaryDir dir;
    std::unique_ptr<DocumentLibrary> library;
    Document pdf;
    Document markdown;

    Library()
    {
        library = std::make_unique<DocumentLibrary>(dir.filePath(QStringLiteral("library")));
        library->setPdfPageCounter(&QtPdfPageCounter::shared());
        const QString pdfPath = dir.filePath(QStringLiteral("Big.pdf"));
        test::writePdf(pdfPath, 300, [](int page) {
            QStringList lines;
            for (int line = 0; line < 30; ++line)
                lines << QStringLiteral("Line %1 of page %2: chlorophyll absorbs red and blue light.")
                             .arg(line)
                             .arg(page);
            return lines;
        });
        pdf = *library->importFile(pdfPath);

        QByteArray text;
        int section = 0;
        while (text.size() < 5'000'000) {
            text += "## Section " + QByteArray::number(++section) + "\n\n";
            for (int p = 0; p < 6; ++p)
                text += "The *cell* is the **unit** of life; see `ATP` and [notes](https://example.org/"
                    + QByteArray::number(p) + "). Membranes keep ions out while water crosses freely.\n\n";
        }
        const QString mdPath = dir.filePath(QStringLiteral("Big.md"));
        QFile file(mdPath);
        file.open(QIODevice::WriteOnly);
        file.write(text.left(5'000'000));
        file.close();
        markdown = *library->importFile(mdPath);
    }
};

// The CPU time the calling thread has used: on a loaded machine a gap of the probe timer may be
// the thread waiting for a core, not working; the work between two ticks is what it held up.
qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// How long the calling thread has waited for a core, ready to run (the scheduler's run queue), in
// ns; 0 where the kernel does not tell. A gap less this wait is what the thread itself spent:
// working or blocked, on the disk for one.
qint64 threadCoreWaitNs()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    return fields.size() >= 2 ? fields[1].toLongLong() : 0;
}

Library& fixture()
{
    static Library library;
    return library;
}

// True when the rectangle of the image holds dark ink (page text drawn), not only blank page.
bool hasInk(const QImage& image, const QRect& area)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        for (int x = r.left(); x <= r.right(); x += 2) {
            if (qGray(image.pixel(x, y)) < 80)
                return true;
        }
    }
    return false;
}

std::unique_ptr<DocumentReaderView> openReader(const Document& document)
{
    auto reader = std::make_unique<DocumentReaderView>(document, *fixture().library, KavoriAccent::ocean, [] {});
    reader->setAttribute(Qt::WA_DontShowOnScreen);
    reader->resize(1000, 760);
    reader->show();
    return reader;
}

void BM_PdfFirstPageVisible(benchmark::State& state)
{
    const Document pdf = fixture().pdf;
    double sharp = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto reader = openReader(pdf);
        PdfDocumentView* view = reader->pdfView();
        // Pages are drawn by a renderer thread: wait until the first page shows its text.
        while (!hasInk(view->viewport()->grab().toImage(), view->pageRect(0).toRect()) && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // On a dense screen the text first reads from a coarse picture: also when the sharp one is in.
        state.PauseTiming();
        while (!view->showsPage(0) && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        sharp += double(clock.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    state.counters["sharp_ms"] = sharp / double(state.iterations());
}
BENCHMARK(BM_PdfFirstPageVisible)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The reference for the above: the engine alone opening the file and drawing its first page at
// the size the reader shows it, with nothing else around it.
void BM_PdfPlainFirstPage(benchmark::State& state)
{
    const QString path = fixture().library->fileURL(fixture().pdf);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QPdfDocument document;
        document.load(path);
        const QSizeF points = document.pagePointSize(0);
        const QImage page = document.render(0, (points * (976.0 / points.width())).toSize());
        benchmark::DoNotOptimize(page.constBits());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_PdfPlainFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PdfFindOnEveryPage(benchmark::State& state)
{
    QPdfDocument document;
    document.load(fixture().library->fileURL(fixture().pdf));
    for (auto _ : state) {
        // A new finder each time: the first find of a reader reads every page's text.
        PdfTextFinder finder(&document);
        const auto matches = finder.find(QStringLiteral("Chlorophyll"));
        benchmark::DoNotOptimize(matches);
        state.counters["matches"] = double(matches.size());
    }
}
BENCHMARK(BM_PdfFindOnEveryPage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PdfFindTyped(benchmark::State& state)
{
    // Each keystroke after the first find scans the texts already read.
    QPdfDocument document;
    document.load(fixture().library->fileURL(fixture().pdf));
    PdfTextFinder finder(&document);
    finder.find(QStringLiteral("c"));
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.find(QStringLiteral("chlorophyll a")));
}
BENCHMARK(BM_PdfFindTyped)->Unit(benchmark::kMillisecond);

void BM_PdfScrollPageToPage(benchmark::State& state)
{
    auto reader = openReader(fixture().pdf);
    PdfDocumentView* view = reader->pdfView();
    QCoreApplication::processEvents();
    int blank = 0;
    int frames = 0;
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % 40;
        reader->goToNextPage();
        if (page == 0)
            view->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        // The frame right after the scroll: the page in view must already show its text.
        const QImage frame = view->viewport()->grab().toImage();
        const QRect top = view->pageRect(view->currentPageIndex()).toRect().intersected(view->viewport()->rect());
        ++frames;
        if (!hasInk(frame, top))
            ++blank;
    }
    state.counters["blankFrames"] = blank;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_PdfScrollPageToPage)->Unit(benchmark::kMillisecond)->Iterations(60);

// The longest the window waits while a 300-page PDF opens and its pages' text is read for find:
// the largest gap of a 1 ms probe timer on the main thread, until every page's text is in.
// Arg 0: the reader as it is (the text is read on a thread of its own). Arg 1, the reference in the
// same run: the same pages' text read on the main thread, four pages per idle turn, as the reader
// used to. Also counts the probe's gaps over 50 ms.
void BM_PdfOpenLongestStall(benchmark::State& state)
{
    const bool onMainThread = state.range(0) == 1;
    const Document pdf = fixture().pdf;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        int over50 = 0;
        QTimer probe;
        probe.setInterval(1);
        probe.setTimerType(Qt::PreciseTimer);
        const auto tick = [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            if (now - last > 50'000'000)
                ++over50;
            last = now;
        };
        QObject::connect(&probe, &QTimer::timeout, tick);
        probe.start();
        std::unique_ptr<DocumentReaderView> reader;
        QPdfDocument document;
        std::unique_ptr<PdfTextFinder> finder;
        int next = 0;
        std::function<bool()> done;
        if (onMainThread) {
            document.load(fixture().library->fileURL(pdf));
            finder = std::make_unique<PdfTextFinder>(&document);
            QTimer* reading = new QTimer(&probe);
            reading->setInterval(0);
            QObject::connect(reading, &QTimer::timeout, [&] { next = finder->readAhead(next, 4); });
            reading->start();
            done = [&] { return next >= document.pageCount(); };
        } else {
            reader = openReader(pdf);
            done = [&] { return reader->pdfView()->allTextRead(); };
        }
        const qint64 openNs = clock.nsecsElapsed();
        tick(); // the open itself is a wait too
        const qint64 longestInOpen = longest;
        longest = 0;
        while (!done() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        tick();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["open_ms"] = double(openNs) / 1e6;
        state.counters["open_stall_ms"] = double(longestInOpen) / 1e6;
        state.counters["longest_stall_after_open_ms"] = double(longest) / 1e6;
        state.counters["stalls_over_50ms_after_open"] = over50 - (longestInOpen > 50'000'000 ? 1 : 0);
    }
}
BENCHMARK(BM_PdfOpenLongestStall)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening the 300-page PDF as the user meets it: the reader shown in a window, its frames painted
// as it asks for them. The time to its first frame (the pages' first paint), the longest the main
// thread is held (a 1 ms probe timer's largest gap) until the first page shows its own picture,
// and the time to that. Run with QT_SCALE_FACTOR=2 for a dense screen.
void BM_PdfOpenFirstFrame(benchmark::State& state)
{
    const Document pdf = fixture().pdf;
    double firstFrame = 0;
    double sharp = 0;
    double stall = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        QTimer probe;
        probe.setInterval(1);
        probe.setTimerType(Qt::PreciseTimer);
        const auto tick = [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        };
        QObject::connect(&probe, &QTimer::timeout, tick);
        probe.start();
        qint64 painted = -1;
        auto reader = std::make_unique<DocumentReaderView>(pdf, *fixture().library, KavoriAccent::ocean, [] {});
        PdfDocumentView* view = reader->pdfView();
        struct PaintWatch : QObject {
            std::function<void()> done;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && done)
                    QMetaObject::invokeMethod(this, std::exchange(done, nullptr), Qt::QueuedConnection);
                return false;
            }
        } watch;
        // Timed once the paint is done: the next turn of the loop.
        watch.done = [&] { painted = clock.nsecsElapsed(); };
        view->viewport()->installEventFilter(&watch);
        reader->resize(1000, 760);
        reader->show();
        tick();
        while (!view->showsPage(0) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        tick();
        const qint64 shown = clock.nsecsElapsed();
        state.SetIterationTime(double(shown) / 1e9);
        firstFrame += double(painted) / 1e6;
        sharp += double(shown) / 1e6;
        stall += double(longest) / 1e6;
        state.PauseTiming();
        view->viewport()->removeEventFilter(&watch);
        reader.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = firstFrame / double(state.iterations());
    state.counters["page_shown_ms"] = sharp / double(state.iterations());
    state.counters["longest_stall_ms"] = stall / double(state.iterations());
}
BENCHMARK(BM_PdfOpenFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest the window waits while a find runs in the 300-page PDF, as the user meets it: the
// reader shown (its frames painted as it asks for them), every page's text already in, a word
// that is on every line typed at once, then a second find of another such text. The largest gap
// of a 1 ms probe timer on the main thread, from the text set until every match is in and the
// frames that show them are painted (300 ms more). Run with QT_SCALE_FACTOR=2 for a dense screen.
void BM_PdfFindLongestStall(benchmark::State& state)
{
    const Document pdf = fixture().pdf;
    for (auto _ : state) {
        state.PauseTiming();
        auto reader = std::make_unique<DocumentReaderView>(pdf, *fixture().library, KavoriAccent::ocean, [] {});
        reader->resize(1000, 760);
        reader->show();
        PdfDocumentView* view = reader->pdfView();
        QElapsedTimer wait;
        wait.start();
        while (!(view->showsPage(0) && view->allTextRead()) && wait.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        qint64 lastCpu = 0;
        qint64 longestCpu = 0;
        QTimer probe;
        probe.setInterval(1);
        probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
            const qint64 cpu = threadCpuNs();
            longestCpu = std::max(longestCpu, cpu - lastCpu);
            lastCpu = cpu;
        });
        probe.start();
        const auto findAll = [&](const QString& text, qsizetype expected) {
            last = clock.nsecsElapsed();
            longest = 0;
            lastCpu = threadCpuNs();
            longestCpu = 0;
            const qint64 start = last;
            reader->findCapsule()->setText(text);
            while (view->matches().size() < expected && clock.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            const qint64 allIn = clock.nsecsElapsed() - start;
            const qint64 settle = clock.nsecsElapsed();
            while (clock.nsecsElapsed() - settle < 300'000'000)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            return std::tuple { double(longest) / 1e6, double(allIn) / 1e6, double(longestCpu) / 1e6 };
        };
        // Every line holds each text once: 30 lines on each of 300 pages.
        const auto [firstStall, firstAll, firstBusy] = findAll(QStringLiteral("chlorophyll"), 9000);
        const auto [secondStall, secondAll, secondBusy] = findAll(QStringLiteral("blue light"), 9000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["first_stall_ms"] = firstStall;
        state.counters["first_all_in_ms"] = firstAll;
        state.counters["second_stall_ms"] = secondStall;
        state.counters["second_all_in_ms"] = secondAll;
        // The longest the main thread worked between two ticks of the probe.
        state.counters["first_busy_ms"] = firstBusy;
        state.counters["second_busy_ms"] = secondBusy;
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PdfFindLongestStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Another program keeping the disk busy: 4 MB written and synced to disk, again and again, in
// the library's file system, until it is stopped.
class BusyDisk {
public:
    explicit BusyDisk(const QString& folder)
        : m_path(QDir(folder).filePath(QStringLiteral("busy-disk.bin")))
    {
        m_thread = std::thread([this] {
            const QByteArray block(4 * 1024 * 1024, 'x');
            QFile file(m_path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return;
            while (!m_stop.load()) {
                file.seek(0);
                file.write(block);
                ::fsync(file.handle());
                m_rounds.fetch_add(1);
            }
        });
    }
    ~BusyDisk()
    {
        m_stop = true;
        m_thread.join();
        QFile::remove(m_path);
    }
    int rounds() const { return m_rounds.load(); }

private:
    QString m_path;
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_rounds { 0 };
    std::thread m_thread;
};

// Reading on: the 300-page PDF shown in the reader, 30 Page Downs 30 ms apart (a key held down
// repeats about that fast), each a page change the library remembers, then 1.5 s more in which
// the remembered place reaches the disk. The largest gap of a 1 ms probe timer on the main thread
// over all of it (`longest_stall_ms`), the gaps over a frame (16 ms) and over 50 ms, the
// longest the main thread worked between two ticks (`longest_busy_ms`, its CPU time) and the
// largest gap less the time the thread waited for a core (`longest_own_stall_ms`: working or
// blocked, as on a machine with a core free; a loaded machine inflates the others). Arg 1: with
// another program keeping the disk busy meanwhile (`disk_rounds`: its 4 MB syncs). Run with
// QT_SCALE_FACTOR=2 for a dense screen.
void BM_PdfPageDownsBesideABusyDisk(benchmark::State& state)
{
    const Document pdf = fixture().pdf;
    const bool busy = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto reader = std::make_unique<DocumentReaderView>(pdf, *fixture().library, KavoriAccent::ocean, [] {});
        reader->resize(1000, 760);
        reader->show();
        PdfDocumentView* view = reader->pdfView();
        QElapsedTimer wait;
        wait.start();
        while (!view->showsPage(0) && wait.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        view->setFocus();
        std::optional<BusyDisk> disk;
        if (busy) {
            disk.emplace(fixture().dir.path());
            // The disk's queue fills before the pages turn.
            while (disk->rounds() < 2 && wait.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        qint64 lastCpu = threadCpuNs();
        qint64 longestCpu = 0;
        qint64 lastCoreWait = threadCoreWaitNs();
        qint64 longestOwn = 0;
        int over16 = 0;
        int over50 = 0;
        QTimer probe;
        probe.setInterval(1);
        probe.setTimerType(Qt::PreciseTimer);
        const auto tick = [&] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 gap = now - last;
            longest = std::max(longest, gap);
            over16 += gap > 16'000'000 ? 1 : 0;
            over50 += gap > 50'000'000 ? 1 : 0;
            last = now;
            const qint64 cpu = threadCpuNs();
            longestCpu = std::max(longestCpu, cpu - lastCpu);
            lastCpu = cpu;
            const qint64 coreWait = threadCoreWaitNs();
            longestOwn = std::max(longestOwn, gap - (coreWait - lastCoreWait));
            lastCoreWait = coreWait;
        };
        QObject::connect(&probe, &QTimer::timeout, tick);
        probe.start();
        const qint64 firstPage = view->currentPageIndex();
        int turns = 0;
        QTimer keys;
        keys.setInterval(30);
        keys.setTimerType(Qt::PreciseTimer);
        QObject::connect(&keys, &QTimer::timeout, [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &release);
            if (++turns == 30)
                keys.stop();
        });
        keys.start();
        while ((turns < 30 || clock.elapsed() < 30 * 30 + 1500) && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        tick();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["longest_stall_ms"] = double(longest) / 1e6;
        state.counters["stalls_over_16ms"] = over16;
        state.counters["stalls_over_50ms"] = over50;
        state.counters["longest_busy_ms"] = double(longestCpu) / 1e6;
        state.counters["longest_own_stall_ms"] = double(longestOwn) / 1e6;
        state.counters["pages_turned"] = double(view->currentPageIndex() - firstPage);
        state.PauseTiming();
        state.counters["disk_rounds"] = disk ? disk->rounds() : 0;
        disk.reset();
        reader.reset();
        // The next run starts on the first page again, with nothing of this one left to write.
        fixture().library->rememberPage(pdf.id, 0);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PdfPageDownsBesideABusyDisk)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_MarkdownOpenFirstPaint(benchmark::State& state)
{
    const Document markdown = fixture().markdown;
    for (auto _ : state) {
        auto reader = openReader(markdown);
        benchmark::DoNotOptimize(reader->grab());
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MarkdownOpenFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MarkdownFilterOneCharacter(benchmark::State& state)
{
    auto reader = openReader(fixture().markdown);
    TextDocumentPage* page = reader->textPage();
    const QStringList queries { QStringLiteral("w"), QStringLiteral("") };
    int i = 0;
    for (auto _ : state) {
        // One typed character: the filter, the page rebuilt and painted.
        page->setSearchQuery(queries[i++ % 2]);
        benchmark::DoNotOptimize(page->pageView()->viewport()->grab());
        state.counters["blocks"] = double(page->filteredBlocks().size());
    }
}
BENCHMARK(BM_MarkdownFilterOneCharacter)->Unit(benchmark::kMillisecond)->Iterations(10);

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
