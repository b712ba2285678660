// A first sign-in as a user meets it: the app's own window, on a large workspace that never
// reached the account, signs in through its sign-in screen at the account service running as a
// process of its own, and runs until its sync passes are over. What the user feels is the main
// thread: while it does one thing, the window answers nothing. bench/sign_in.sh counts the saves
// of the workspace file from outside the process.
//
//   bench_sign_in write FILE
//       writes the workspace: the heavy workspace (2,000 tasks, 10,000 rounds, 20 notebooks) with
//       nothing known to the service, and a 21st notebook of lecture pages in ink (about 67 MB).
//   bench_sign_in run FILE URL CA_FILE EMAIL SECONDS
//       opens the window on FILE signed out, signs EMAIL in (the password from
//       KAVORI_BENCH_PASSWORD) once the workspace is read, and quits as Quit does once SECONDS
//       have passed since and no pass is under way. Prints one line of name=value pairs: the
//       time to the window signed in (signed_in_ms) and to the end of the first pass
//       (first_pass_ms), the sync passes (passes), the longest time the main thread did not turn
//       its event loop from "Sign in" to the quit (longest_stall_ms), how many such stalls passed
//       100 ms (stalls_over_100ms), the longest from the moment the first pass began
//       (sync_stall_ms: the sync, without the window's own switch to the signed-in screens; and
//       sync_stall_cpu_ms, the main thread's processor time in the stretch of most), and
//       the quit's own wait (quit_ms). KAVORI_BENCH_STALLS lists every stall of 10 ms and more.
#include "HeavyWorkspace.h"
#include "ShellParts.h"
#include "ThreadCpuClock.h"
#include "app/shell/AppWindow.h"
#include "app/shell/KavoriApp.h"
#include "app/signin/SignInView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Heap.h"
#include "core/kit/Json.h"
#include "core/workspace/Workspace.h"
#include "tests/support/LateSessionVault.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

using namespace kavori;

namespace {

int write(const QString& path)
{
    WorkspaceSnapshot s = bench::heavyWorkspace();
    for (FocusTask& task : s.tasks)
        task.remoteID.reset();
    for (FocusRecord& record : s.records)
        record.taskID.reset();
    for (Notebook& notebook : s.notebooks) {
        notebook.revision = 0;
        notebook.isCloudSynced = false;
    }
    // A term of lecture pages written on this computer: 38 pages of 400 strokes.
    Notebook lectures { QStringLiteral("lecture-ink"), QStringLiteral("Lectures"), QStringLiteral("olive") };
    lectures.updatedAt = Instant { 757382400.0 + 2e6 };
    for (int p = 0; p < 38; ++p) {
        NotePage page { QStringLiteral("lecture-page-%1").arg(p), std::nullopt, QStringLiteral("ruled"),
            QStringLiteral("cream") };
        for (int k = 0; k < 400; ++k) {
            InkStroke stroke { QStringLiteral("s-%1-%2").arg(p).arg(k), QStringLiteral("pen"),
                QStringLiteral("#1F2A44"), 0.002 };
            for (int q = 0; q < 40; ++q)
                stroke.points.push_back(
                    { 0.05 + (k % 20) * 0.045 + q * 0.001, 0.05 + (k / 20) * 0.045 + (q % 7) * 0.002, 0.5 });
            page.strokes.push_back(std::move(stroke));
        }
        lectures.pages.push_back(std::move(page));
    }
    s.notebooks.insert(s.notebooks.begin(), std::move(lectures));
    QFile out(path);
    const std::optional<QByteArray> bytes = json::encode(s);
    if (!bytes || !out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%.1f MB, %zu tasks, %zu rounds, %zu notebooks\n", double(bytes->size()) / 1e6, s.tasks.size(),
        s.records.size(), s.notebooks.size());
    return 0;
}

// The longest gap between two turns of the event loop: a timer due every few milliseconds
// that comes late by as long as the thread was busy.
class StallMeter final : public QObject {
public:
    static constexpr qint64 periodMs = 4;
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(int(periodMs));
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 gap = m_since.nsecsElapsed();
            m_since.start();
            const double late = double(gap) / 1e6 - double(periodMs);
            const double cpu = bench::threadCpuMs();
            m_longest = std::max(m_longest, late);
            m_over100 += late > 100 ? 1 : 0;
            if (late >= 10)
                m_stalls.push_back({ double(m_began.nsecsElapsed()) / 1e6 - late, late, cpu - m_cpu });
            m_cpu = cpu;
        });
    }
    void start()
    {
        m_cpu = bench::threadCpuMs();
        m_began.start();
        m_since.start();
        m_timer.start();
    }
    double longestMs() const { return m_longest; }
    int over100() const { return m_over100; }
    // One stall of 10 ms and more: when it began (ms from start()), how long it was, and the main
    // thread's processor time in it (what a loaded machine stretches far less).
    struct Stall {
        double at = 0;
        double ms = 0;
        double cpuMs = 0;
    };
    // The longest stall that began at or after `fromMs`, by its length or by its processor time.
    double longestFromMs(double fromMs, bool cpu = false) const
    {
        double longest = 0;
        for (const Stall& stall : m_stalls) {
            if (stall.at >= fromMs)
                longest = std::max(longest, cpu ? stall.cpuMs : stall.ms);
        }
        return longest;
    }
    const std::vector<Stall>& stalls() const { return m_stalls; }

private:
    QTimer m_timer;
    QElapsedTimer m_began;
    QElapsedTimer m_since;
    double m_longest = 0;
    int m_over100 = 0;
    double m_cpu = 0;
    std::vector<Stall> m_stalls;
};

int run(const QStringList& args, int argc, char** argv)
{
    heap::configureForLargeDocuments();
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);

    const QString file = args[2];
    const QString email = args[5];
    const double seconds = args[6].toDouble();
    QFile ca(args[4]);
    if (!ca.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the service's CA %s\n", qPrintable(args[4]));
        return 1;
    }
    QTemporaryDir dir;
    QNetworkAccessManager network;
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    KavoriAppParts parts;
    // As the app opens its file: what comes before the heavy parts at once, the rest on a thread.
    parts.workspace = std::make_unique<Workspace>(file, Workspace::Loading::heavyPartsLater);
    // As the desktop's keyring: its answer (nothing saved) comes after the start has asked, so the
    // start runs no session check of its own that would clear a signed-out workspace.
    auto vault = std::make_shared<test::LateSessionVault>();
    parts.api = std::make_unique<CloudAPI>(QUrl(args[3]), &network, vault,
        CloudEnvironment { nullptr, nullptr, QSslCertificate::fromData(ca.readAll(), QSsl::Pem), {} });
    parts.session = std::make_unique<AccountSession>(*parts.api, *parts.workspace);
    bench::completeShellParts(parts, dir);
    int status = 0;
    QElapsedTimer clock;
    double signedInMs = -1, passStartedMs = -1, firstPassMs = -1, quitMs = -1;
    int passes = 0;
    StallMeter stalls;
    auto made = std::make_unique<KavoriApp>(std::move(parts));
    KavoriApp& app = *made;
    AppWindow& window = app.window();
    window.resize(1280, 800);
    window.show();
    QObject::connect(&app.session(), &AccountSession::userChanged, &app, [&] {
        if (signedInMs < 0 && app.session().user())
            signedInMs = double(clock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&app.session(), &AccountSession::syncStateChanged, &app, [&] {
        const SyncState& now = app.session().syncState();
        if (clock.isValid() && passStartedMs < 0 && now.isSyncing())
            passStartedMs = double(clock.nsecsElapsed()) / 1e6;
        if (!clock.isValid() || !(now.isSynced() || now.isOffline()))
            return;
        ++passes;
        if (firstPassMs < 0)
            firstPassMs = double(clock.nsecsElapsed()) / 1e6;
    });
    // Signs in once the workspace is read and the sign-in screen is up, as a user types.
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!clock.isValid()) {
            auto* view = window.findChild<SignInView*>();
            if (!app.workspace().isLoaded() || !view || !view->isVisible())
                return;
            if (vault->isReadPending()) {
                vault->answer(std::optional<QByteArray>());
                return;
            }
            SignInController& controller = view->controller();
            controller.setEmail(email);
            controller.usePasswordInstead();
            controller.setPassword(QString::fromLocal8Bit(qgetenv("KAVORI_BENCH_PASSWORD")));
            stalls.start();
            clock.start();
            controller.submitPassword();
            return;
        }
        const double elapsed = double(clock.elapsed()) / 1000;
        if (elapsed > 600) {
            std::fprintf(stderr, "the sign-in did not end within 600 s\n");
            status = 1;
        } else if (elapsed < seconds || signedInMs < 0 || app.session().isSyncInFlight()) {
            return;
        }
        poll.stop();
        QCoreApplication::quit();
    });
    poll.start();
    QApplication::exec();
    // The quit as the app's: the window and the objects go, the workspace's saves under way
    // waited for.
    QElapsedTimer quitting;
    quitting.start();
    made.reset();
    quitMs = double(quitting.nsecsElapsed()) / 1e6;
    if (qEnvironmentVariableIsSet("KAVORI_BENCH_STALLS")) {
        for (const StallMeter::Stall& stall : stalls.stalls())
            std::fprintf(stderr, "stall at %.0f ms: %.1f ms (%.1f ms cpu)\n", stall.at, stall.ms, stall.cpuMs);
    }
    std::printf("signed_in_ms=%.0f first_pass_ms=%.0f passes=%d longest_stall_ms=%.1f stalls_over_100ms=%d "
                "sync_stall_ms=%.1f sync_stall_cpu_ms=%.1f quit_ms=%.0f\n",
        signedInMs, firstPassMs, passes, stalls.longestMs(), stalls.over100(),
        passStartedMs < 0 ? -1.0 : stalls.longestFromMs(passStartedMs),
        passStartedMs < 0 ? -1.0 : stalls.longestFromMs(passStartedMs, true), quitMs);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 3 && args[1] == QLatin1String("write")) {
        QCoreApplication app(argc, argv);
        return write(args[2]);
    }
    if (args.size() == 7 && args[1] == QLatin1String("run"))
        return run(args, argc, argv);
    std::fprintf(stderr,
        "usage: bench_sign_in write FILE | bench_sign_in run FILE URL CA_FILE EMAIL SECONDS "
        "(password in KAVORI_BENCH_PASSWORD)\n");
    return 2;
}
