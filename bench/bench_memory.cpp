// Resident memory of the shell on the heavy workspace, offline and signed in against a local
// service that runs in a process of its own (its memory is not counted). bench/memory.sh runs
// the usual cases several times.
//
//   bench_memory write FILE                     writes the heavy workspace to FILE
//   bench_memory seed URL CA EMAIL PASSWORD     fills the account on the service at URL (its CA
//                                               certificate in the file CA): 1,000 tasks, 2,000
//                                               focus sessions and the heavy workspace's notebooks
//   bench_memory offline FILE SECONDS           the shell on FILE, offline, a round running
//   bench_memory online FILE SECONDS URL CA EMAIL PASSWORD
//                                               the same, signed in: the first sync, then one more
//                                               pass with nothing new (an idle pass)
//
// Prints the resident memory (VmRSS) when the workspace is loaded, after the first sync (online),
// after the idle pass (online) and at the end of the window, and the peak (VmHWM) up to the load
// and after it (the sync, online).
#include "HeavyWorkspace.h"
#include "ResidentParts.h"
#include "ShellParts.h"
#include "app/shell/AppNavigation.h"
#include "app/shell/AppWindow.h"
#include "app/shell/KavoriApp.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/Heap.h"
#include "core/kit/Json.h"
#include "core/notes/CloudNotePayload.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"

#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <sys/resource.h>

using namespace kavori;

namespace {

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMB(const QByteArray& key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// The CPU time of this process so far, every thread's, in milliseconds: on a loaded machine the
// wall-clock time of the first sync says more about the other processes than about this one.
double cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The resident size, and its parts: the heap and other private memory (anon), mapped files such
// as fonts and libraries (file) and shared memory such as the window's image (shmem).
void report(const char* when)
{
    const auto mb = [](const char* key) { return QString::number(statusMB(key), 'f', 1); };
    QTextStream(stdout) << "RSS " << when << ' ' << mb("VmRSS") << " MB (anon " << mb("RssAnon") << ", file "
                        << mb("RssFile") << ", shmem " << mb("RssShmem") << ")\n"
                        << "  by mapping: " << ResidentParts::read().text() << '\n'
                        << Qt::flush;
}

template <class T> QCoro::Task<std::optional<T>> optionally(QCoro::Task<T> task)
{
    co_return co_await std::move(task);
}

template <class T> std::optional<T> run(QCoro::Task<T>&& task)
{
    return QCoro::waitFor(optionally(std::move(task)));
}

std::optional<QList<QSslCertificate>> authorityFrom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QSslCertificate::fromData(file.readAll(), QSsl::Pem);
}

int writeHeavy(const QString& path)
{
    QFile file(path);
    const std::optional<QByteArray> bytes = json::encode(bench::heavyWorkspace());
    if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return 1;
    }
    return 0;
}

// The account bench_account_sync fills, on a service in another process.
int seed(const QUrl& url, const QString& ca, const QString& email, const QString& password)
{
    CloudAPI api(
        url, nullptr, std::make_shared<test::InMemorySessionVault>(), { nullptr, nullptr, authorityFrom(ca), {} });
    QTextStream err(stderr);
    const std::optional<CloudResult<CloudUser>> user = run(api.signInWithPassword(email, password, {}));
    if (!user || !*user) {
        err << "sign-in failed\n";
        return 1;
    }
    for (int i = 0; i < 1000; ++i) {
        const auto made = run(api.json(QStringLiteral("/api/tasks"), "POST",
            QJsonObject { { "title", QStringLiteral("Task %1").arg(i) }, { "project", "Bench" } }));
        if (!made || !*made) {
            err << "a task was refused\n";
            return 1;
        }
    }
    const Instant start = Instant::fromUnixSeconds(QDateTime::currentSecsSinceEpoch() - 2000 * 3600.0);
    for (int i = 0; i < 2000; ++i) {
        const Instant began { start.seconds + i * 3600.0 };
        const auto saved = run(api.json(QStringLiteral("/api/focus-sessions"), "POST",
            QJsonObject {
                { "startedAt", cloudDate(began) }, { "endedAt", cloudDate(Instant { began.seconds + 1500 }) } }));
        if (!saved || !*saved) {
            err << "a focus session was refused\n";
            return 1;
        }
    }
    for (const Notebook& notebook : bench::heavyWorkspace().notebooks) {
        const auto saved = run(api.json(QStringLiteral("/api/notes"), "PUT", buildCloudNotePayload(notebook, {})));
        if (!saved || !*saved) {
            err << "a notebook was refused\n";
            return 1;
        }
    }
    return 0;
}

// Calls done once the workspace has read its heavy parts.
void whenLoaded(Workspace& workspace, std::function<void()> done)
{
    workspace.finishLoadingInBackground(std::move(done));
}

} // namespace

int main(int argc, char** argv)
{
    heap::configureForLargeDocuments(); // as the application's main() does
    QTextStream err(stderr);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool online = mode == "online";
    if (!((mode == "write" && argc == 3) || (mode == "seed" && argc == 6) || (mode == "offline" && argc == 4)
            || (online && argc == 8))) {
        err << "usage: bench_memory write FILE | seed URL CA EMAIL PASSWORD | offline FILE SECONDS"
               " | online FILE SECONDS URL CA EMAIL PASSWORD\n";
        return 2;
    }
    if (mode == "write")
        return writeHeavy(QString::fromLocal8Bit(argv[2]));
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    QApplication application(argc, argv);
    if (mode == "seed") {
        return seed(QUrl(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]),
            QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    const double seconds = QByteArray(argv[3]).toDouble();
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    // The palette and style the app installs: the standard widgets (scroll bars above all) are
    // drawn, and cost, as in the app.
    ApplicationTheme theme(appearance);

    QTemporaryDir dir;
    KavoriAppParts parts;
    parts.workspace = std::make_unique<Workspace>(file, Workspace::Loading::heavyPartsLater);
    auto vault = std::make_shared<test::InMemorySessionVault>();
    if (online) {
        parts.api = std::make_unique<CloudAPI>(QUrl(QString::fromLocal8Bit(argv[4])), nullptr, vault,
            CloudEnvironment { nullptr, nullptr, authorityFrom(QString::fromLocal8Bit(argv[5])), {} });
        const auto user
            = run(parts.api->signInWithPassword(QString::fromLocal8Bit(argv[6]), QString::fromLocal8Bit(argv[7]), {}));
        if (!user || !*user) {
            err << "sign-in failed\n";
            return 1;
        }
    } else {
        // A saved user opens the main window; offline: nothing listens at the address.
        bench::saveReturningUser(*vault);
        parts.api = std::make_unique<CloudAPI>(QUrl(QStringLiteral("https://127.0.0.1:9")), nullptr, vault);
    }
    parts.session = std::make_unique<AccountSession>(*parts.api, *parts.workspace);
    bench::completeShellParts(parts, dir);
    KavoriApp app(std::move(parts));
    AppWindow& window = app.window();
    window.show();
    app.navigation().setSelectedTab(Destination::focus);

    QElapsedTimer sinceStart;
    sinceStart.start();
    int code = 0;
    double loadPeak = 0;
    // The window: a round runs for the given seconds once everything above has settled.
    auto measureWindow = [&] {
        app.workspace().start();
        QTimer::singleShot(int(seconds * 1000), &app, [&] {
            report("end");
            QTextStream(stdout) << "peak while loading " << QString::number(loadPeak, 'f', 1) << " MB\n"
                                << "peak after loading " << QString::number(statusMB("VmHWM"), 'f', 1) << " MB\n";
            QCoreApplication::quit();
        });
    };
    whenLoaded(app.workspace(), [&] {
        report("loaded");
        // The peak so far is the start-up's; from here on the peak of what follows is measured.
        loadPeak = statusMB("VmHWM");
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            err << "cannot reset the peak\n";
        if (!online) {
            QTimer::singleShot(1000, &app, measureWindow);
            return;
        }
        // The session boots when the window's content is first shown; its first pass ends with
        // the sync loop started. The first pass is timed too, against the service in its own
        // process, as the app meets it.
        auto firstPass = std::make_shared<QElapsedTimer>();
        auto timed = std::make_shared<bool>(false);
        auto cpuAtStart = std::make_shared<double>(0);
        QObject::connect(&app.session(), &AccountSession::syncStateChanged, &app, [&app, firstPass, timed, cpuAtStart] {
            const SyncState& state = app.session().syncState();
            if (state.isSyncing() && !firstPass->isValid()) {
                firstPass->start();
                *cpuAtStart = cpuMs();
            } else if (state.isSynced() && firstPass->isValid() && !std::exchange(*timed, true)) {
                // The pass saves what it pulled as it ends, after telling that it synced.
                QTimer::singleShot(0, &app, [firstPass, cpuAtStart] {
                    QTextStream(stdout) << "first sync, saved " << firstPass->elapsed() << " ms, "
                                        << qRound(cpuMs() - *cpuAtStart) << " ms of CPU\n";
                });
            }
        });
        auto poll = std::make_shared<QTimer>();
        poll->setInterval(100);
        QObject::connect(poll.get(), &QTimer::timeout, &app, [&, poll] {
            AccountSession& session = app.session();
            if (session.isSyncInFlight() || !session.syncLoopTask().isRunning()) {
                if (sinceStart.elapsed() > 60'000) {
                    err << "the first sync did not end within a minute\n";
                    code = 1;
                    poll->stop();
                    QCoreApplication::quit();
                }
                return;
            }
            poll->stop();
            report("synced");
            [](KavoriApp& app, std::function<void()> then) -> QCoro::Task<> {
                co_await app.session().syncAll();
                then();
            }(app, [&] {
                report("idle-pass");
                measureWindow();
            });
        });
        poll->start();
    });
    const int exitCode = QApplication::exec();
    Appearance::setShared(nullptr);
    return code ? code : exitCode;
}
