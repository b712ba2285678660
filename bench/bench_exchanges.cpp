// The account session's exchanges: reading the shared-timer event stream (line splitting and the
// line rule), and one notebook pull of a full first page from the in-process local service.
#include "core/account/LibrarySync.h"
#include "core/account/NotebookSync.h"
#include "core/account/TimerExchange.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Clock.h"
#include "core/workspace/Workspace.h"
#include "service/server/LocalService.h"
#include "tests/support/InMemorySessionVault.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// Each event is four lines: a keep-alive comment, a blank, one data line and another blank. Only
// one line in four therefore holds a timer; the others exercise the splitting and the rejecting.
QByteArray streamOf(int events)
{
    QByteArray stream;
    for (int i = 0; i < events; ++i) {
        stream += ": keep-alive\n\ndata: {\"runtime\":{\"status\":\"running\",\"mode\":\"focus\",\"targetMinutes\":25,"
                  "\"breakMinutes\":5,\"runningStartMs\":1735689600000.5,\"elapsedPausedMs\":0},"
                  "\"sync\":{\"deviceId\":\"OTHER-DEVICE\",\"updatedAtMs\":1735689600000,\"elapsedMs\":0},"
                  "\"serverTimeMs\":1735689630000}\n\n";
    }
    return stream;
}

// QCoro's waitFor needs a result it can make empty first.
template <class T> QCoro::Task<std::optional<T>> wrapped(QCoro::Task<T> task)
{
    co_return co_await std::move(task);
}

} // namespace

// state.range(0) events read in 4 KB pieces, each data line parsed into a timer.
static void BM_StreamLines(benchmark::State& state)
{
    const QByteArray stream = streamOf(int(state.range(0)));
    // The same moment as the stream's serverTimeMs, 30 s after its runningStartMs, so parsing
    // depends on no real clock and repeats exactly.
    const Instant now = Instant::fromUnixMs(1735689630000.0);
    for (auto _ : state) {
        TimerExchange::LineBuffer buffer;
        int timers = 0;
        // A piece can end in the middle of a line, so the buffer has to carry the beginning over
        // to the next feed. The last piece is cut to what is left, since sliced() must stay in
        // range: 10,000 bytes would go in as 4096, 4096 and 1808.
        for (qsizetype at = 0; at < stream.size(); at += 4096) {
            buffer.feed(QByteArrayView(stream).sliced(at, std::min<qsizetype>(4096, stream.size() - at)),
                [&](QByteArrayView line) {
                    if (TimerExchange::parseSSEDataLine(line, QStringLiteral("THIS-DEVICE"), now))
                        ++timers;
                });
        }
        benchmark::DoNotOptimize(timers);
    }
    // Counts events, not lines or bytes, so the reported rate is events per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StreamLines)->Arg(10000)->Unit(benchmark::kMillisecond);

// One notebook pull of state.range(0) service notebooks of 5 typed pages each into a workspace
// that holds none of them, over TLS on loopback.
static void BM_NotebookPull(benchmark::State& state)
{
    // Declared before the service, so it is destroyed after it and the folder outlives its user.
    QTemporaryDir dir;
    service::LocalService service({ dir.filePath(QStringLiteral("service")), 0, {}, nullptr });
    QString error;
    if (!service.start(&error)
        || !service.addPasswordUser(QStringLiteral("bench@example.com"), QStringLiteral("correct horse battery"),
            QStringLiteral("Bench"), false, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    QFile ca(service.caCertificatePath());
    ca.open(QIODevice::ReadOnly);
    CloudAPI api(service.baseUrl(), nullptr, std::make_shared<test::InMemorySessionVault>(),
        CloudEnvironment {
            nullptr, nullptr, QSslCertificate::fromData(ca.readAll(), QSsl::Pem), QStringLiteral("1.0.0") });
    // The star takes off only the optional that wrapped() added; what remains is the API's own
    // result, which can still hold a failure and is tested next.
    const auto user = *QCoro::waitFor(wrapped(api.signInWithPassword(
        QStringLiteral("bench@example.com"), QStringLiteral("correct horse battery"), QString())));
    if (!user) {
        state.SkipWithError("sign-in failed");
        return;
    }
    Workspace ws(std::nullopt, Clock::system());
    SessionLink link;
    link.userID = [id = user->id] { return std::optional<QString>(id); };
    LibrarySync library(api, ws, Clock::system(), link);
    NotebookSync notes(api, ws, Clock::system(), library, link);
    // Filled once, outside the timed loop. With 50 notebooks that is 250 pages and 500,000 typed
    // characters.
    for (int i = 0; i < state.range(0); ++i) {
        Notebook n;
        n.id = QStringLiteral("bench-%1").arg(i);
        n.title = QStringLiteral("Notebook %1").arg(i);
        n.cover = QStringLiteral("blue");
        for (int p = 0; p < 5; ++p) {
            NotePage page = NotePage::defaultPage();
            page.typedText = QString(2000, u'w');
            n.pages.push_back(page);
        }
        QCoro::waitFor(notes.uploadNotebook(n));
    }
    for (auto _ : state) {
        // Emptying the workspace stays off the clock. Without it, every pull after the first would
        // meet notebooks it already holds.
        state.PauseTiming();
        ws.editData([](WorkspaceSnapshot& d) { d.notebooks.clear(); });
        state.ResumeTiming();
        QCoro::waitFor(notes.pullNotebooks());
        if (ws.data().notebooks.size() != std::size_t(state.range(0)))
            state.SkipWithError("the pull did not bring every notebook");
    }
}
// The fixed count keeps the library from calling the function again and again to find one, each
// time with a new service and 50 uploads.
BENCHMARK(BM_NotebookPull)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    // Set before anything asks for a standard path, so that files go to Qt's test locations and
    // not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
