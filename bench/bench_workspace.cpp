// Saving and loading a heavy workspace, against plain baselines measured in the same run:
// persist() against writing the same bytes with write + fdatasync + rename (the same guarantee
// QSaveFile gives), and loading against `python3 -c 'import json; json.load(open(F))'`.

#include "HeavyWorkspace.h"
#include "core/kit/Json.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace kavori;

namespace {

const WorkspaceSnapshot& heavy()
{
    static const WorkspaceSnapshot snapshot = bench::heavyWorkspace();
    return snapshot;
}

const QByteArray& heavyBytes()
{
    static const QByteArray bytes = *json::encode(heavy());
    return bytes;
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The heavy workspace file, written once.
QString heavyFile()
{
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("heavy.json"));
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(heavyBytes());
        return p;
    }();
    return path;
}

bool plainWriteAndRename(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".tmp";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    const bool ok = done == bytes.size() && ::fdatasync(fd) == 0;
    ::close(fd);
    return ok && ::rename(temporary.constData(), target.constData()) == 0;
}

// The interpreter itself, not a version manager's shim on PATH: a shim is a script that starts
// another process and would charge its own start-up to the baseline.
const QString& realPython()
{
    static const QString path = [] {
        QProcess ask;
        ask.start(QStringLiteral("python3"),
            { QStringLiteral("-c"), QStringLiteral("import os, sys; print(os.path.realpath(sys.executable))") });
        ask.waitForFinished(-1);
        const QString found = QString::fromLocal8Bit(ask.readAllStandardOutput().trimmed());
        return found.isEmpty() ? QStringLiteral("python3") : found;
    }();
    return path;
}

void runPython(const QString& path)
{
    QProcess python;
    python.start(
        realPython(), { QStringLiteral("-c"), QStringLiteral("import json, sys; json.load(open(sys.argv[1]))"), path });
    python.waitForFinished(-1);
}

// Wall time of a whole process, start to exit, in milliseconds.
double processMs(const QString& program, const QStringList& arguments)
{
    const auto start = std::chrono::steady_clock::now();
    QProcess child;
    child.start(program, arguments);
    child.waitForFinished(-1);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_Encode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(json::encode(heavy()));
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

void BM_Persist(benchmark::State& state)
{
    Workspace ws(folder().filePath(QStringLiteral("persist.json")));
    ws.setData(heavy());
    for (auto _ : state)
        ws.persist();
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

// The usual case: one stroke drawn in one notebook and one task ticked, then saved.
void inkEdit(Workspace& ws, int i)
{
    ws.editData([i](WorkspaceSnapshot& d) {
        Notebook& nb = d.notebooks[size_t(i % d.notebooks.size())];
        nb.pages[0].strokes.push_back(nb.pages[0].strokes[0]);
        d.tasks[size_t(i % d.tasks.size())].completed ^= true;
    });
}

void BM_PersistAfterEdit(benchmark::State& state)
{
    Workspace ws(folder().filePath(QStringLiteral("persist.json")));
    ws.setData(heavy());
    ws.persist();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        inkEdit(ws, i++);
        state.ResumeTiming();
        ws.persist();
    }
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

// An in-place edit of the snapshot, which also keeps numbers JSON cannot carry out of it.
void BM_EditData(benchmark::State& state)
{
    Workspace ws(std::nullopt);
    ws.setData(heavy());
    for (auto _ : state)
        ws.editData([](WorkspaceSnapshot& d) { d.tasks[0].completed ^= true; });
}

// The first save of a run: the workspace read from its file, as at start-up, one task ticked.
void BM_PersistFirst(benchmark::State& state)
{
    const QString path = folder().filePath(QStringLiteral("first.json"));
    std::unique_ptr<Workspace> ws;
    for (auto _ : state) {
        state.PauseTiming();
        ws.reset();
        QFile::remove(path);
        QFile::copy(heavyFile(), path);
        ws = std::make_unique<Workspace>(path);
        ws->editData([](WorkspaceSnapshot& d) { d.tasks[0].completed ^= true; });
        state.ResumeTiming();
        ws->persist();
    }
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

// The first save of a run as the app starts: the file's head read at once, the rest read (and
// compared with the snapshot's encoding) on a thread while the window comes up, one task ticked.
void BM_PersistFirstAfterBackgroundLoad(benchmark::State& state)
{
    const QString path = folder().filePath(QStringLiteral("first-background.json"));
    std::unique_ptr<Workspace> ws;
    for (auto _ : state) {
        state.PauseTiming();
        ws.reset();
        QFile::remove(path);
        QFile::copy(heavyFile(), path);
        ws = std::make_unique<Workspace>(path, Workspace::Loading::heavyPartsLater);
        bool loaded = false;
        ws->finishLoadingInBackground([&] { loaded = true; });
        while (!loaded)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        ws->editData([](WorkspaceSnapshot& d) { d.tasks[0].completed ^= true; });
        state.ResumeTiming();
        ws->persist();
    }
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

// A snapshot that was neither read from the file nor saved before: everything is encoded.
void BM_PersistNeverEncoded(benchmark::State& state)
{
    std::unique_ptr<Workspace> ws;
    for (auto _ : state) {
        state.PauseTiming();
        ws.reset();
        // No file to read: nothing is known encoded.
        const QString path = folder().filePath(QStringLiteral("never.json"));
        QFile::remove(path);
        ws = std::make_unique<Workspace>(path);
        ws->setData(heavy());
        state.ResumeTiming();
        ws->persist();
    }
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

void BM_PlainWriteRename(benchmark::State& state)
{
    const QString path = folder().filePath(QStringLiteral("plain.json"));
    for (auto _ : state)
        benchmark::DoNotOptimize(plainWriteAndRename(path, heavyBytes()));
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

void BM_Load(benchmark::State& state)
{
    const QString path = heavyFile();
    std::unique_ptr<Workspace> ws;
    for (auto _ : state) {
        state.PauseTiming();
        ws.reset();
        state.ResumeTiming();
        ws = std::make_unique<Workspace>(path);
        benchmark::DoNotOptimize(ws->data().notebooks.size());
    }
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

// Reading through QJsonDocument, and straight from the text as the workspace does.
void BM_DecodeViaQJsonDocument(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(json::decode<WorkspaceSnapshot>(heavyBytes()));
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

void BM_DecodeText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(json::decodeText<WorkspaceSnapshot>(heavyBytes()));
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

void BM_PythonJsonLoad(benchmark::State& state)
{
    const QString path = heavyFile();
    for (auto _ : state)
        runPython(path);
    state.SetBytesProcessed(state.iterations() * heavyBytes().size());
}

BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeViaQJsonDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Persist)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PersistAfterEdit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersistFirst)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PersistFirstAfterBackgroundLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PersistNeverEncoded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteRename)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PythonJsonLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// Median wall time of a few runs in milliseconds, less the set-up time each run reports.
double medianMs(const std::function<double()>& fn, int runs = 9)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double setup = fn();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() - setup);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Medians of values a function returns.
double medianOf(const std::function<double()>& fn, int runs)
{
    std::vector<double> values;
    for (int i = 0; i < runs; ++i)
        values.push_back(fn());
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double sinceMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One measurement in a process of its own, as at a real start: fresh memory costs page faults that
// a long benchmark run has long since paid, so in-process repeats flatter the first of a kind.
double inChild(const char* what, const QString& file)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--child=") + QLatin1String(what), file });
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toDouble();
}

// The child's side: prints the milliseconds of the one thing measured.
int runChild(const QString& what, const QString& file)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("workspace.json"));
    double ms = 0;
    if (what == QLatin1String("load")) {
        const auto start = std::chrono::steady_clock::now();
        Workspace ws(file);
        ms = sinceMs(start);
    } else if (what == QLatin1String("first")) {
        QFile::copy(file, path);
        Workspace ws(path);
        ws.editData([](WorkspaceSnapshot& d) { d.tasks[0].completed ^= true; });
        const auto start = std::chrono::steady_clock::now();
        ws.persist();
        ms = sinceMs(start);
    } else if (what == QLatin1String("firstAsApp")) {
        // As the app opens it: the head at once, the rest read and compared on a thread.
        QFile::copy(file, path);
        Workspace ws(path, Workspace::Loading::heavyPartsLater);
        bool loaded = false;
        ws.finishLoadingInBackground([&] { loaded = true; });
        while (!loaded)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        ws.editData([](WorkspaceSnapshot& d) { d.tasks[0].completed ^= true; });
        const auto start = std::chrono::steady_clock::now();
        ws.persist();
        ms = sinceMs(start);
    } else if (what == QLatin1String("never")) {
        Workspace ws(path);
        ws.setData(heavy());
        const auto start = std::chrono::steady_clock::now();
        ws.persist();
        ms = sinceMs(start);
    } else {
        return 1;
    }
    std::printf("%.3f\n", ms);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // --child=WHAT FILE: one measurement in this process (see inChild).
    if (argc == 3 && qstrncmp(argv[1], "--child=", 8) == 0)
        return runChild(QString::fromLatin1(argv[1] + 8), QFile::decodeName(argv[2]));
    // --write-heavy=PATH: only write the heavy workspace file, to look at or to load elsewhere.
    if (argc == 2 && qstrncmp(argv[1], "--write-heavy=", 14) == 0) {
        QFile out(QFile::decodeName(argv[1] + 14));
        return out.open(QIODevice::WriteOnly) && out.write(heavyBytes()) == heavyBytes().size() ? 0 : 1;
    }
    // --no-summary: only the benchmarks chosen by --benchmark_filter (for profiling).
    const bool summary
        = std::find_if(argv, argv + argc, [](const char* a) { return qstrcmp(a, "--no-summary") == 0; }) == argv + argc;
    argc = int(std::remove_if(argv, argv + argc, [](const char* a) { return qstrcmp(a, "--no-summary") == 0; }) - argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!summary)
        return 0;

    // The targets, side by side in one run.
    Workspace ws(folder().filePath(QStringLiteral("persist.json")));
    ws.setData(heavy());
    const QString plain = folder().filePath(QStringLiteral("plain.json"));
    const QString file = heavyFile();
    const double persist = medianMs([&] {
        ws.persist();
        return 0.0;
    });
    int edits = 0;
    const double afterEdit = medianMs([&] {
        const auto start = std::chrono::steady_clock::now();
        inkEdit(ws, edits++);
        const double editMs
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ws.persist();
        return editMs;
    });
    const double afterTick = medianMs([&] {
        const auto start = std::chrono::steady_clock::now();
        ws.editData([](WorkspaceSnapshot& d) { d.tasks[7].completed ^= true; });
        const double editMs
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ws.persist();
        return editMs;
    });
    int rounds = 0;
    const double afterRound = medianMs([&] {
        const auto start = std::chrono::steady_clock::now();
        ws.editRecords([&](std::vector<FocusRecord>& r) {
            r.insert(r.begin(),
                FocusRecord { QUuid::createUuid(), Instant { 800000000.0 + 60.0 * ++rounds }, 1500,
                    QStringLiteral("Round %1").arg(rounds) });
        });
        const double editMs
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ws.persist();
        return editMs;
    });
    // The first save and the load of a run, each in a new process.
    const double first = medianOf([&] { return inChild("first", file); }, 5);
    const double firstAsApp = medianOf([&] { return inChild("firstAsApp", file); }, 5);
    const double neverEncoded = medianOf([&] { return inChild("never", file); }, 5);
    const double load = medianOf([&] { return inChild("load", file); }, 5);
    // Process against process: this program reading the file in a child of its own, and the
    // interpreter reading it, each timed from start to exit.
    const double loadProcess = medianOf(
        [&] {
            return processMs(QCoreApplication::applicationFilePath(), { QStringLiteral("--child=load"), file });
        },
        5);
    const double pythonProcess = medianOf(
        [&] {
            return processMs(realPython(),
                { QStringLiteral("-c"), QStringLiteral("import json, sys; json.load(open(sys.argv[1]))"), file });
        },
        5);
    const double write = medianMs([&] {
        plainWriteAndRename(plain, heavyBytes());
        return 0.0;
    });
    std::unique_ptr<Workspace> loaded;
    // As the app opens its window: the constructor reads all but the heavy parts.
    const double loadHead = medianMs([&] {
        const auto start = std::chrono::steady_clock::now();
        loaded.reset();
        const double setupMs
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        loaded = std::make_unique<Workspace>(file, Workspace::Loading::heavyPartsLater);
        return setupMs;
    });
    const double loadRest = medianMs([&] {
        const auto start = std::chrono::steady_clock::now();
        loaded.reset();
        loaded = std::make_unique<Workspace>(file, Workspace::Loading::heavyPartsLater);
        const double setupMs
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        loaded->finishLoading();
        return setupMs;
    });
    const double python = medianMs([&] {
        runPython(file);
        return 0.0;
    });
    std::printf("\nworkspace file: %.1f MB\n", heavyBytes().size() / 1e6);
    std::printf("plain write+fdatasync+rename of the same bytes: %.1f ms\n", write);
    std::printf("persist, nothing changed:          %6.1f ms = %.2fx (target <= 1.5x)\n", persist, persist / write);
    std::printf("persist after a stroke and a tick: %6.1f ms = %.2fx (target <= 1.2x)\n", afterEdit, afterEdit / write);
    std::printf("persist after a task ticked:       %6.1f ms = %.2fx (target <= 1.2x)\n", afterTick, afterTick / write);
    std::printf(
        "persist after a round added:       %6.1f ms = %.2fx (target <= 1.2x)\n", afterRound, afterRound / write);
    std::printf("first persist of a new process:    %6.1f ms = %.2fx (read from the file, a task ticked)\n", first,
        first / write);
    std::printf("first persist as the app loads:    %6.1f ms = %.2fx (head first, the rest read on a thread, a task "
                "ticked; target <= 1.5x)\n",
        firstAsApp, firstAsApp / write);
    std::printf("first save of a snapshot never read or saved: %6.1f ms = %.2fx (a new process; everything encoded)\n",
        neverEncoded, neverEncoded / write);
    std::printf("load inside a new process %.1f ms\n", load);
    std::printf("whole process, start to exit: load %.1f ms, %s json.load %.1f ms: %.2fx (target <= 0.5x)\n",
        loadProcess, qPrintable(realPython()), pythonProcess, loadProcess / pythonProcess);
    (void)python;
    std::printf("load with the heavy parts later: %.1f ms before the window, %.1f ms after\n", loadHead, loadRest);
    return 0;
}
