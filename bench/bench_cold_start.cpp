// Cold start to the first painted main window, measured against a bare Qt window that loads the
// same fonts. One start per process run; bench/cold_start.sh runs both side by side and compares.
//
//   bench_cold_start write FILE   writes the heavy workspace to FILE
//   bench_cold_start prepare DIR FILE [signed-out]
//                                 lays out a data folder in DIR for `start`: a copy of FILE where the
//                                 application looks for its workspace and, unless signed-out, a
//                                 returning user's saved session in its vault
//   bench_cold_start start DIR    the application's own start-up (vault, instance channel, tray,
//                                 menus) on the data folder DIR: the first frame is timed once the
//                                 X server has it, then the longest stall of the next 2 s
//                                 (KAVORI_BENCH_WATCH_MS) is printed with every stall over 50 ms
//                                 (KAVORI_BENCH_STALL_MS), each with the main thread's CPU time in
//                                 it; the main thread's and the process's CPU time to the first
//                                 frame go to stderr
//   bench_cold_start real FILE [signed-out]
//                                 prepare and start in one run, the preparing timed with the rest
//                                 (reported apart on stderr as "set-up N ms")
//   bench_cold_start app FILE     starts the shell on FILE, signed in, and exits at the first paint
//   bench_cold_start bare         a plain window with a label in the bundled font, same exit (the
//                                 whole of this program loaded; bench_bare_window is the yardstick)
//
// Each run prints the milliseconds from entering main() to the first paint. Started through
// bench_exec, it also prints "exec to first frame N ms" on stderr: the start as seen from outside,
// with the loading of every library this program links. On a loaded machine the CPU times say
// what the wall times cannot: a stall the main thread spent working (its own CPU time) or waiting
// for a core, the disk or the display server (the rest).
#include "FirstPaint.h"
#include "HeavyWorkspace.h"
#include "ShellParts.h"
#include "ThreadCpuClock.h"
#include "app/shell/AppWindow.h"
#include "app/shell/KavoriApp.h"
#include "app/shell/KavoriApplication.h"
#include "app/shell/MainWindowView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/SavedSession.h"
#include "core/kit/Json.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaEnum>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace kavori;

namespace {

// How long after the first frame stalls are watched: 2 s, or KAVORI_BENCH_WATCH_MS to see what
// start-up leaves for later (work done ahead once the window is idle).
double watchMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KAVORI_BENCH_WATCH_MS", &ok);
    return ok && ms > 0 ? ms : 2000;
}

// Stalls at least this long are listed: 50 ms, or KAVORI_BENCH_STALL_MS to see shorter tasks.
double stallMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KAVORI_BENCH_STALL_MS", &ok);
    return ok && ms > 0 ? ms : 50;
}

// Every event of this many milliseconds from the window's first paint is listed (0: none), to
// see what a stall came after: KAVORI_BENCH_TRACE_MS.
double traceMs()
{
    static const int ms = qEnvironmentVariableIntValue("KAVORI_BENCH_TRACE_MS");
    return ms;
}

QElapsedTimer sinceMain;

// How long the calling thread has waited, ready to run, for a core (the kernel's schedstat), in
// milliseconds; a stall with little CPU in it is a wait on the machine's load when this grew by as
// much, and otherwise a wait on something else (the display server, the disk, a lock).
double threadRunQueueMs()
{
    static const int fd = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    char text[96] {};
    if (fd < 0 || ::pread(fd, text, sizeof text - 1, 0) <= 0)
        return 0;
    unsigned long long running = 0, waiting = 0;
    return std::sscanf(text, "%llu %llu", &running, &waiting) == 2 ? waiting / 1e6 : 0;
}

// The whole process's CPU time (every thread, user and system), in milliseconds.
double processCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

QString eventName(QEvent::Type type)
{
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QStringLiteral("event");
}

// The application's start-up, watched from outside. The window's first paint is timed once the
// display server has the frame: a round trip after the frame's paints. From then on a fine timer
// keeps events flowing, and for two seconds every gap between one event and the next over 50 ms
// (stallMs) is a time the main thread did not come back to its loop, noted with the event that
// came before it (its handler most often held the thread). The main thread's CPU time in each gap
// tells its own work from a wait, and the time it waited for a core tells the machine's load from
// a wait on something else (the display server, the disk, a lock).
class RealStartWatch final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const double now = sinceMain.nsecsElapsed() / 1e6;
        const double cpu = m_framePainted ? bench::threadCpuMs() : 0;
        if (m_windowOpen && !m_done) {
            if (now - m_lastEventAt > stallMs()) {
                m_stalls << QStringLiteral("  %1 ms at %2 ms after the first frame, after %3 (event %4, %5), CPU %6 "
                                           "ms, waiting for a core %7 ms")
                                .arg(now - m_lastEventAt, 0, 'f', 1)
                                .arg(m_lastEventAt - m_windowStart, 0, 'f', 0)
                                .arg(QString::fromLatin1(m_lastReceiver))
                                .arg(int(m_lastType))
                                .arg(eventName(m_lastType))
                                .arg(cpu - m_lastCpu, 0, 'f', 1)
                                .arg(threadRunQueueMs() - m_lastRunQueue, 0, 'f', 1);
                // Where on the monotonic clock it began, to find it in a system trace (perf -k CLOCK_MONOTONIC).
                if (traceMs() > 0)
                    m_stalls.last() += QStringLiteral(", from %1 s")
                                           .arg((sinceMain.msecsSinceReference() + m_lastEventAt) / 1e3, 0, 'f', 4);
            }
            m_longest = std::max(m_longest, now - m_lastEventAt);
            m_longestCpu = std::max(m_longestCpu, cpu - m_lastCpu);
            if (now - m_windowStart >= watchMs())
                finish();
        }
        if (m_framePainted && now - m_frameAt <= traceMs()) {
            QString line = QStringLiteral("trace %1 ms (+%2 ms, CPU %3 ms) %4 \"%5\" %6")
                               .arg(now - m_frameAt, 0, 'f', 2)
                               .arg(now - m_lastEventAt, 0, 'f', 2)
                               .arg(cpu - m_lastCpu, 0, 'f', 2)
                               .arg(QString::fromLatin1(watched->metaObject()->className()), watched->objectName(),
                                   eventName(event->type()));
            if (event->type() == QEvent::Paint) {
                const QRect r = static_cast<QPaintEvent*>(event)->rect();
                line += QStringLiteral(" %1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
            }
            m_trace << line;
        }
        m_lastEventAt = now;
        m_lastCpu = m_framePainted ? bench::threadCpuMs() : 0; // the filter's own time left out
        m_lastRunQueue = m_framePainted ? threadRunQueueMs() : 0;
        m_lastReceiver = watched->metaObject()->className();
        m_lastType = event->type();
        // The window itself, whatever it shows first (the main window, or sign-in without a session).
        if (m_framePainted || event->type() != QEvent::Paint || !watched->inherits("kavori::AppWindow"))
            return false;
        m_framePainted = true;
        m_frameAt = now;
        m_lastCpu = bench::threadCpuMs();
        // Posted now, it runs once the frame's paints are over and the frame has been flushed.
        QMetaObject::invokeMethod(
            this,
            [this] {
                bench::displayRoundTrip();
                const double wall = sinceMain.nsecsElapsed() / 1e6;
                bench::reportFromExec();
                QTextStream(stderr) << "main thread CPU to the first frame " << bench::threadCpuMs() << " ms\n"
                                    << "process CPU to the first frame " << processCpuMs() << " ms\n";
                QTextStream(stdout) << wall << '\n';
                auto* ticks = new QTimer(this);
                ticks->setTimerType(Qt::PreciseTimer);
                ticks->setInterval(5);
                connect(ticks, &QTimer::timeout, this, [] {});
                ticks->start();
                m_windowOpen = true;
                m_windowStart = wall;
                m_lastEventAt = sinceMain.nsecsElapsed() / 1e6;
                m_lastCpu = bench::threadCpuMs();
                m_lastRunQueue = threadRunQueueMs();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    void finish()
    {
        m_done = true;
        QTextStream err(stderr);
        err << "longest stall in the " << watchMs() / 1000 << " s after the first frame: " << m_longest << " ms\n";
        err << "most main-thread CPU in one stall: " << m_longestCpu << " ms\n";
        for (const QString& stall : std::as_const(m_stalls))
            err << stall << '\n';
        for (const QString& line : std::as_const(m_trace))
            err << line << '\n';
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

    bool m_framePainted = false;
    bool m_windowOpen = false;
    bool m_done = false;
    double m_windowStart = 0;
    double m_frameAt = 0;
    QStringList m_trace;
    double m_lastEventAt = 0;
    double m_longest = 0;
    double m_lastCpu = 0;
    double m_lastRunQueue = 0;
    double m_longestCpu = 0;
    QByteArray m_lastReceiver;
    QEvent::Type m_lastType = QEvent::None;
    QStringList m_stalls;
};

void watchRealStart()
{
    static RealStartWatch watch;
    qApp->installEventFilter(&watch);
}

// The workspace where the application looks for it, in data folder `data` of a run's own, and
// unless signed out a returning user's saved session where the application's vault keeps it.
bool prepareDataFolder(const QString& data, const QString& file, bool signedIn)
{
    const QDir dir(data);
    const QString folder = dir.filePath(QStringLiteral("Kavori"));
    QFile::remove(folder + QStringLiteral("/workspace.json"));
    if (!QDir().mkpath(folder) || !QFile::copy(file, folder + QStringLiteral("/workspace.json")))
        return false;
    if (!signedIn)
        return true;
    SavedSession saved;
    saved.user = CloudUser { QStringLiteral("bench-user"), QStringLiteral("Ada Lovelace"),
        QStringLiteral("ada@example.org"), std::nullopt, std::nullopt };
    QDir().mkpath(dir.filePath(QStringLiteral("Kavori")));
    QFile vault(dir.filePath(QStringLiteral("Kavori/session.vault")));
    return vault.open(QIODevice::WriteOnly) && vault.write(json::encode(saved).value_or(QByteArray())) > 0;
}

// The application's own start on data folder `data`, watched.
int startApplication(const QString& data, char* program)
{
    const QDir dir(data);
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    qAddPreRoutine(watchRealStart);
    char* args[] = { program, nullptr };
    int count = 1;
    return runKavoriApplication(count, args);
}

} // namespace

int main(int argc, char** argv)
{
    sinceMain.start();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == QLatin1String("write")) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write(json::encode(bench::heavyWorkspace()).value_or(QByteArray()));
        return 0;
    }
    if (mode == QLatin1String("prepare") && argc > 3) {
        const bool signedIn = !(argc > 4 && QByteArray(argv[4]) == "signed-out");
        return prepareDataFolder(file, QString::fromLocal8Bit(argv[3]), signedIn) ? 0 : 1;
    }
    if (mode == QLatin1String("start"))
        return startApplication(file, argv[0]);
    if (mode == QLatin1String("real")) {
        QTemporaryDir data;
        const bool signedIn = !(argc > 3 && QByteArray(argv[3]) == "signed-out");
        if (!prepareDataFolder(data.path(), file, signedIn))
            return 1;
        // Timed with the rest here; reported apart, it can be left out of the application's figure.
        QTextStream(stderr) << "set-up " << sinceMain.nsecsElapsed() / 1e6 << " ms\n";
        return startApplication(data.path(), argv[0]);
    }
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    bench::FirstPaint watcher(sinceMain);
    int code = 0;
    if (mode == QLatin1String("bare")) {
        QWidget window;
        auto* label = new QLabel(QStringLiteral("Kavori"), &window);
        label->setFont(KavoriFont::titleLarge());
        (new QVBoxLayout(&window))->addWidget(label);
        window.resize(1120, 740);
        window.installEventFilter(&watcher);
        window.show();
        code = QApplication::exec();
    } else if (mode == QLatin1String("app")) {
        QTemporaryDir dir;
        auto vault = std::make_shared<test::InMemorySessionVault>();
        bench::saveReturningUser(*vault);
        KavoriAppParts parts;
        const qint64 beforeWorkspace = sinceMain.nsecsElapsed();
        parts.workspace = std::make_unique<Workspace>(file, Workspace::Loading::heavyPartsLater);
        const qint64 afterWorkspace = sinceMain.nsecsElapsed();
        // Nothing listens there: the boot request fails quietly after the first paint.
        parts.api = std::make_unique<CloudAPI>(QUrl(QStringLiteral("https://127.0.0.1:9")), nullptr, vault);
        const qint64 afterApi = sinceMain.nsecsElapsed();
        parts.session = std::make_unique<AccountSession>(*parts.api, *parts.workspace);
        const qint64 afterSession = sinceMain.nsecsElapsed();
        bench::completeShellParts(parts, dir);
        KavoriApp app(std::move(parts));
        const qint64 afterGraph = sinceMain.nsecsElapsed();
        AppWindow& window = app.window();
        if (qEnvironmentVariableIsSet("KAVORI_BENCH_STAGES"))
            QTextStream(stderr) << "start-up " << beforeWorkspace / 1e6 << " ms, workspace read "
                                << afterWorkspace / 1e6 << " ms, API client " << afterApi / 1e6 << " ms, session "
                                << afterSession / 1e6 << " ms, object graph " << afterGraph / 1e6
                                << " ms, window built " << sinceMain.nsecsElapsed() / 1e6 << " ms\n";
        if (!qobject_cast<MainWindowView*>(window.contentWidget())) {
            QTextStream(stderr) << "the main window did not open\n";
            return 1;
        }
        window.contentWidget()->installEventFilter(&watcher);
        window.show();
        code = QApplication::exec();
    } else {
        QTextStream(stderr) << "usage: bench_cold_start write FILE | app FILE | bare\n";
        return 2;
    }
    Appearance::setShared(nullptr);
    return code;
}
