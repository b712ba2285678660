// What the app costs while nothing happens: the shell on the heavy workspace, with a round running
// on the chosen screen (or idle on it), measured over a window of seconds after start-up settles
// (a shown window also draws the Settings card ahead first).
//
//   bench_idle FILE SECONDS [focus|today|signin|desk] [shown|hidden|minimised|tray|panel] [running|idle]
//              [online URL CA_FILE EMAIL]
//
// "signin" opens signed out, on the sign-in screen, and starts no round. "desk" is the Focus
// screen with the desk display open over the whole window. "panel" closes the window to the tray
// and opens the tray's timer panel, as a click on the icon does.
// Offline the API client points where nothing listens, and the window is measured once the
// workspace is whole and the first sync pass has failed. Online it signs EMAIL in (the password
// from KAVORI_BENCH_PASSWORD) at a service running as a process of its own, trusting CA_FILE, and
// the window opens signed in; the window is measured once two sync passes have ended.
//
// Prints the process CPU share over the window (user + system time of all its threads against wall
// time), the wake-ups of its threads, the paint events counted per widget class, the bytes the
// process wrote (/proc/self/io) and those written to the workspace file, the sync passes with the
// bytes they sent and received (online also per route and pass, headers included), and the
// resident memory at the end with its parts. bench/idle.sh runs the usual cases.
#include "CountingDevice.h"
#include "CountingNetwork.h"
#include "ResidentParts.h"
#include "ShellParts.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/TrayTimerView.h"
#include "app/platform/TrayIcon.h"
#include "app/shell/AppNavigation.h"
#include "app/shell/AppWindow.h"
#include "app/shell/KavoriApp.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/TrayIndicator.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/CloudError.h"
#include "core/kit/Heap.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"

#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPaintEvent>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <ctime>

using namespace kavori;

namespace {

// Counts paint events by the painted widget's class; with KAVORI_BENCH_EVENTS set, every event
// by receiver class and type too, to tell what keeps the process awake; with
// KAVORI_BENCH_TRACE_PAINTS set, each paint on stderr: when, the widget and the area it paints.
class PaintCounter final : public QObject {
public:
    QHash<QByteArray, int> byClass;
    QHash<QByteArray, int> events;
    int total = 0;
    const bool countEvents = qEnvironmentVariableIsSet("KAVORI_BENCH_EVENTS");
    const bool tracePaints = qEnvironmentVariableIsSet("KAVORI_BENCH_TRACE_PAINTS");
    QElapsedTimer since;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++byClass[watched->metaObject()->className()];
            ++total;
            if (tracePaints) {
                const QRegion& area = static_cast<QPaintEvent*>(event)->region();
                const QRect box = area.boundingRect();
                QTextStream(stderr) << "paint " << since.elapsed() << " ms " << watched->metaObject()->className()
                                    << ' ' << box.x() << ',' << box.y() << ' ' << box.width() << 'x' << box.height()
                                    << " (" << area.rectCount() << " rectangles)\n";
            }
        }
        if (countEvents) {
            QByteArray key = watched->metaObject()->className();
            if (!watched->objectName().isEmpty())
                key += " \"" + watched->objectName().toUtf8() + '"';
            if (watched->parent())
                key += " in " + QByteArray(watched->parent()->metaObject()->className());
            ++events[key + " event " + QByteArray::number(int(event->type()))];
        }
        return false;
    }
};

// Seconds of CPU (user + system) this process's threads used so far, to the nanosecond: the
// clock ticks of /proc/self/stat (10 ms) are too coarse for a process that mostly sleeps.
double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A line of /proc/self/io or /proc/self/status as a number ("wchar", "VmRSS").
qint64 procValue(const char* file, const QByteArray& key)
{
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Times each of the process's threads has gone to sleep and been woken so far (its voluntary
// context switches), by thread id: a thread that waits for a timer or a socket counts one per
// wake-up.
QHash<QString, qint64> wakeUpsByThread()
{
    QHash<QString, qint64> counts;
    const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        const QByteArray path = QStringLiteral("/proc/self/task/%1/status").arg(thread).toLocal8Bit();
        counts.insert(thread, std::max<qint64>(0, procValue(path.constData(), "voluntary_ctxt_switches")));
    }
    return counts;
}

// The wake-ups since `start` of the threads alive now (a thread begun since counts from nothing).
// A thread that ended meanwhile took its count with it: the figure then reads low, never below
// nothing, as a plain difference of sums would when a pool's idle thread ends in the window.
qint64 wakeUpsSince(const QHash<QString, qint64>& start)
{
    qint64 total = 0;
    const QHash<QString, qint64> now = wakeUpsByThread();
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        total += std::max<qint64>(0, it.value() - start.value(it.key(), 0));
    return total;
}

// After the Settings card is drawn ahead: its redraws as start-up's replies change it are a
// second of quiet apart, three at most.
constexpr int settingsRedrawnMs = 4000;

template <class T> QCoro::Task<std::optional<T>> optionally(QCoro::Task<T> task)
{
    co_return co_await std::move(task);
}

// The tray's icon where no desktop shows one (Xvfb runs no tray): the panel is opened by hand.
class NoTrayIcon final : public TrayIcon {
public:
    using TrayIcon::TrayIcon;
    void setIcon(const QIcon&) override { }
    void setToolTip(const QString&) override { }
    void show() override { }
    bool isShown() const override { return false; }
    QRect geometry() const override { return {}; }
};

} // namespace

int main(int argc, char** argv)
{
    // As the app starts, so resident memory reads as the app's.
    heap::configureForLargeDocuments();
    if (argc < 3) {
        QTextStream(stderr)
            << "usage: bench_idle FILE SECONDS [focus|today|signin|desk] [shown|hidden|minimised|tray|panel] "
               "[running|idle] "
               "[online URL CA_FILE EMAIL]\n";
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const double seconds = QByteArray(argv[2]).toDouble();
    const QByteArray screen = argc > 3 ? QByteArray(argv[3]) : QByteArray("focus");
    const QByteArray state = argc > 4 ? QByteArray(argv[4]) : QByteArray("shown");
    const bool roundRuns = !(argc > 5 && QByteArray(argv[5]) == "idle");
    const bool online = argc > 9 && QByteArray(argv[6]) == "online";
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    // The palette and style the app installs: the standard widgets (scroll bars above all) are
    // drawn, and cost, as in the app.
    ApplicationTheme theme(appearance);

    QTemporaryDir dir;
    KavoriAppParts parts;
    parts.workspace = std::make_unique<Workspace>(file, Workspace::Loading::heavyPartsLater);
    CountingDevice workspaceWrites;
    parts.workspace->setWriteDeviceForTesting([&workspaceWrites](QIODevice& f) -> QIODevice* {
        workspaceWrites.target = &f;
        return &workspaceWrites;
    });
    auto vault = std::make_shared<test::InMemorySessionVault>();
    CountingNetwork network;
    if (online) {
        // Signed in at the service before the window opens, as a returning user is.
        QFile ca(QString::fromLocal8Bit(argv[8]));
        if (!ca.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read the service's CA " << ca.fileName() << '\n';
            return 1;
        }
        parts.api = std::make_unique<CloudAPI>(QUrl(QString::fromLocal8Bit(argv[7])), &network, vault,
            CloudEnvironment { nullptr, nullptr, QSslCertificate::fromData(ca.readAll(), QSsl::Pem), {} });
        const auto user = QCoro::waitFor(optionally(parts.api->signInWithPassword(
            QString::fromLocal8Bit(argv[9]), QString::fromLocal8Bit(qgetenv("KAVORI_BENCH_PASSWORD")), {})));
        if (!user || !*user) {
            QTextStream(stderr) << "sign-in failed"
                                << (user ? QStringLiteral(": ") + errorDescription(user->error()) : QString()) << '\n';
            return 1;
        }
    } else {
        // A saved user opens the main window (none: the sign-in screen); nothing listens at the address.
        if (screen != "signin")
            bench::saveReturningUser(*vault);
        parts.api = std::make_unique<CloudAPI>(QUrl(QStringLiteral("https://127.0.0.1:9")), &network, vault);
    }
    parts.session = std::make_unique<AccountSession>(*parts.api, *parts.workspace);
    bench::completeShellParts(parts, dir);
    KavoriApp app(std::move(parts));
    AppWindow& window = app.window();
    window.show();
    // The tray's timer panel, as the application makes it.
    NoTrayIcon trayIcon;
    TrayIndicator::Inputs trayInputs;
    trayInputs.isWorkspaceAccessible = [&app] { return app.isWorkspaceAccessible(); };
    trayInputs.isLockedByAppLock = [&app] { return app.isLockedByAppLock(); };
    trayInputs.makeTimerPanel = [&app](QWidget* parent) -> QWidget* {
        return new TrayTimerView(app.workspace(), AmbientAudioEngine::shared(), {}, {}, parent);
    };
    std::unique_ptr<TrayIndicator> tray;

    PaintCounter counter;
    double cpuStart = 0;
    QHash<QString, qint64> wakeUpsStart;
    qint64 writtenStart = 0, workspaceStart = 0, sentStart = 0, receivedStart = 0;
    int requestsStart = 0;
    QMap<QByteArray, CountingNetwork::Route> routesStart;
    int passes = 0, failedPasses = 0;
    bool measuring = false;
    int settlingPasses = 0;
    QObject::connect(&app.session(), &AccountSession::syncStateChanged, &app, [&] {
        const SyncState& now = app.session().syncState();
        if (now.isSynced() || now.isOffline()) {
            ++settlingPasses;
            if (measuring)
                ++(now.isSynced() ? passes : failedPasses);
        }
    });
    // What tells the screens to refresh: each of these redraws the widgets that follow it.
    int dataChanges = 0, userChanges = 0;
    QObject::connect(&app.workspace(), &Workspace::dataChanged, &app, [&] { dataChanges += measuring; });
    QObject::connect(&app.session(), &AccountSession::userChanged, &app, [&] { userChanges += measuring; });
    QElapsedTimer wall;
    QElapsedTimer waitedForAhead;
    // Start-up settles first (the heavy parts, the first paints, online two sync passes: the
    // first brings the account's changes in, the next one is what every later pass costs); then
    // the round starts and the window takes the state asked for; the window is measured a
    // second later.
    QTimer settled;
    QElapsedTimer sinceStart;
    sinceStart.start();
    settled.setInterval(500);
    settled.start();
    QObject::connect(&settled, &QTimer::timeout, &app, [&] {
        // Offline too, the heavy parts are read and the first pass has failed first: on a busy
        // machine they take longer than the three seconds, and would be counted as idle cost.
        const int passesWanted = online ? 2 : (screen == "signin" ? 0 : 1);
        if (sinceStart.elapsed() < 3000
            || ((!app.workspace().isLoaded() || settlingPasses < passesWanted) && sinceStart.elapsed() < 150000))
            return;
        settled.stop();
        if (settlingPasses < passesWanted)
            QTextStream(stderr) << passesWanted << " sync passes have not ended after 150 s\n";
        else if (online)
            QTextStream(stdout) << "two sync passes ended within " << sinceStart.elapsed() / 1000.0 << " s of start\n";
        if (screen != "signin") {
            app.navigation().setSelectedTab(screen == "today" ? Destination::today : Destination::focus);
            if (roundRuns)
                app.workspace().start();
            if (screen == "desk")
                app.navigation().setShowDeskDisplay(true);
        }
        if (state == "hidden")
            window.hide();
        else if (state == "tray" || state == "panel") {
            // Closed as to the tray: the app stays on without a window, as it does where the
            // desktop has a tray (none runs here, so the icon's own countdown is not shown).
            QApplication::setQuitOnLastWindowClosed(false);
            window.close();
            if (state == "panel") {
                tray = std::make_unique<TrayIndicator>(app.workspace(), trayIcon, trayInputs);
                tray->showPanel();
            }
        } else if (state == "minimised")
            window.showMinimized();
        // Start-up's last deferred work ends first: a shown window draws the Settings card ahead
        // a while after the read (and again as the first replies change it), once, where a round
        // runs for minutes; counted in the window it weighed as much as the round.
        auto* ahead = new QTimer(&app);
        ahead->setInterval(100);
        waitedForAhead.start();
        QObject::connect(ahead, &QTimer::timeout, &app, [&, ahead] {
            const auto* main = qobject_cast<const MainWindowView*>(window.contentWidget());
            if (state == "shown" && main && !main->settingsBuiltAhead() && waitedForAhead.elapsed() < 15000)
                return;
            ahead->stop();
            QTimer::singleShot(state == "shown" && main ? settingsRedrawnMs : 1000, &app, [&] {
                counter.since.start();
                qApp->installEventFilter(&counter);
                cpuStart = cpuSeconds();
                wakeUpsStart = wakeUpsByThread();
                writtenStart = procValue("/proc/self/io", "wchar");
                workspaceStart = workspaceWrites.written;
                sentStart = network.sent;
                receivedStart = network.received;
                requestsStart = network.requests;
                routesStart = network.routes;
                measuring = true;
                wall.start();
                QTimer::singleShot(int(seconds * 1000), &app, [&] {
                    const double cpu = cpuSeconds() - cpuStart;
                    const qint64 woken = wakeUpsSince(wakeUpsStart);
                    const double elapsed = wall.elapsed() / 1000.0;
                    QTextStream out(stdout);
                    out << "screen " << screen << ", window " << state << ", round "
                        << (roundRuns && screen != "signin" ? "running" : "idle") << (online ? ", online" : ", offline")
                        << ", " << elapsed << " s\n";
                    out << "CPU " << QString::number(100.0 * cpu / elapsed, 'f', 2) << " % of a core\n";
                    out << "wake-ups " << woken << " (" << QString::number(woken / elapsed, 'f', 2) << " per second)\n";
                    out << "paint events " << counter.total << " (" << QString::number(counter.total / elapsed, 'f', 1)
                        << " per second)\n";
                    QList<QPair<int, QByteArray>> ranked;
                    for (auto it = counter.byClass.cbegin(); it != counter.byClass.cend(); ++it)
                        ranked.append({ it.value(), it.key() });
                    std::sort(
                        ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
                    for (qsizetype i = 0; i < std::min<qsizetype>(ranked.size(), 8); ++i)
                        out << "  " << ranked[i].second << ' ' << ranked[i].first << '\n';
                    if (counter.countEvents) {
                        QList<QPair<int, QByteArray>> busiest;
                        for (auto it = counter.events.cbegin(); it != counter.events.cend(); ++it)
                            busiest.append({ it.value(), it.key() });
                        std::sort(busiest.begin(), busiest.end(),
                            [](const auto& a, const auto& b) { return a.first > b.first; });
                        out << "events\n";
                        for (qsizetype i = 0; i < std::min<qsizetype>(busiest.size(), 25); ++i)
                            out << "  " << busiest[i].first << ' ' << busiest[i].second << '\n';
                    }
                    out << "bytes written " << procValue("/proc/self/io", "wchar") - writtenStart
                        << " (to the workspace " << workspaceWrites.written - workspaceStart << ")\n";
                    const qint64 moved = network.sent - sentStart + network.received - receivedStart;
                    out << "sync passes " << passes << " (" << failedPasses << " offline), requests "
                        << network.requests - requestsStart << ", sent " << network.sent - sentStart << " B, received "
                        << network.received - receivedStart << " B";
                    if (passes + failedPasses > 0)
                        out << ", " << moved / (passes + failedPasses) << " B per pass";
                    out << '\n';
                    if (online && passes + failedPasses > 0) {
                        // Per route and pass, headers included: what an idle pass costs on the wire.
                        const int n = passes + failedPasses;
                        qint64 allSent = 0, allReceived = 0;
                        out << "per pass, by route (requests, sent body+headers, received body+headers, statuses)\n";
                        for (auto it = network.routes.cbegin(); it != network.routes.cend(); ++it) {
                            const CountingNetwork::Route before = routesStart.value(it.key());
                            const CountingNetwork::Route& r = it.value();
                            if (r.requests == before.requests)
                                continue;
                            const qint64 bodySent = r.bodySent - before.bodySent,
                                         headersSent = r.headersSent - before.headersSent;
                            const qint64 bodyReceived = r.bodyReceived - before.bodyReceived;
                            const qint64 headersReceived = r.headersReceived - before.headersReceived;
                            allSent += bodySent + headersSent;
                            allReceived += bodyReceived + headersReceived;
                            out << "  " << it.key() << ": "
                                << QString::number(double(r.requests - before.requests) / n, 'f', 1) << ", "
                                << bodySent / n << '+' << headersSent / n << " B, " << bodyReceived / n << '+'
                                << headersReceived / n << " B,";
                            for (auto s = r.statuses.cbegin(); s != r.statuses.cend(); ++s) {
                                const int count = s.value() - before.statuses.value(s.key());
                                if (count > 0)
                                    out << ' ' << s.key() << 'x' << count;
                            }
                            out << '\n';
                        }
                        out << "per pass with headers: sent " << allSent / n << " B, received " << allReceived / n
                            << " B\n";
                    }
                    out << "workspace data changes " << dataChanges << ", user changes " << userChanges << '\n';
                    // With its parts, as bench_memory reads them: the heap and other private memory,
                    // mapped files (the program, its libraries and fonts) and shared memory (the
                    // window's image).
                    const auto mb = [](const char* key) {
                        return QString::number(double(procValue("/proc/self/status", key)) / 1024.0, 'f', 1);
                    };
                    out << "RSS " << procValue("/proc/self/status", "VmRSS") / 1024 << " MB (anon " << mb("RssAnon")
                        << ", file " << mb("RssFile") << ", shmem " << mb("RssShmem") << ")\n";
                    out << "resident by mapping: " << ResidentParts::read().text() << '\n';
                    QCoreApplication::quit();
                });
            });
        });
        ahead->start();
    });
    const int code = QApplication::exec();
    Appearance::setShared(nullptr);
    return code;
}
