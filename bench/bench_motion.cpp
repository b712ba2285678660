// What the app's motion costs on the heavy workspace: for a sample of transitions (overlay
// entrances and exits, the desk display's among them, the task inspector's slide, the undo toast
// coming and going, the sidebar sliding, the Notes screen switching between its library and a
// notebook (the library also coming back from a notebook opened by a click on its tile, the
// pointer left resting on it), its presentation fading and a page turning) the time each window
// repaint takes while the transition runs, and the repaints in the second after it has settled (apart from them, the
// paints of widgets drawn off screen meanwhile, as a card built ahead is).
//
//   bench_motion [SCALE] [notes|reader|signin|settings|tasks]
//
// With KAVORI_BENCH_FRAMES set, each transition's frame times are also listed in order on stderr,
// in wall time and in the app's processor time, and the intervals from one frame's end to the
// next. With KAVORI_BENCH_PAINTS set, the first and the last frame of each transition, and the
// slowest of the frames after its first, are also broken down on stderr: the processor time of
// each widget's paint, summed per class (and its parent's class), to see what a slow frame
// repaints, and the paints in the second after it has settled are counted by class.
//
// SCALE is the device scale (1 or 2; QT_SCALE_FACTOR for the run); with "notes" after it only the
// Notes screen's transitions are timed; with "reader", only Notes switching to a document's reader
// (a small PDF imported first) and back, and from a notebook to its flashcards and back; with
// "signin", only the sign-in card coming in once the user has signed out, then its steps sliding
// (email → password → email → new account → email); with "settings", only Settings coming in and going, seven
// times over (KAVORI_BENCH_RUNS), each with the wait from the call to its first frame; with "tasks",
// only the Tasks inspector sliding in and out, as many times over. Target: the
// motion's frames painted within 8 ms, and 0 repaints per second once a transition has settled.
// The first frame of each transition is shown apart: it also carries what started it (building
// the overlay, saving the workspace). "still" is one full repaint of the settled window, for
// comparison. Run under Xvfb, as bench/idle.sh does:
// xvfb-run -a -s "-screen 0 1600x1000x24" bench_motion 2
#include "ShellParts.h"
#include "ThreadCpuClock.h"
#include "app/notes/library/NotebooksShelf.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/ShelfGridView.h"
#include "app/notes/library/TileHoverMotion.h"
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/PresentPageOverlay.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/shell/AppNavigation.h"
#include "app/shell/AppWindow.h"
#include "app/shell/KavoriApp.h"
#include "app/shell/MainWindowView.h"
#include "app/signin/SignInController.h"
#include "app/signin/SignInView.h"
#include "app/tasks/TasksView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/BeneathPicture.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/TaskUndoToast.h"
#include "core/account/AccountSession.h"
#include "core/notes/DocumentLibrary.h"
#include "core/workspace/Workspace.h"
#include "tests/app/notes/reader/PdfFixture.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <vector>

using namespace kavori;

namespace {

// Times every window repaint (the update request that paints the dirty widgets and flushes them)
// while recording, and counts paint events always.
class FrameTimingApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool recording = false;
    std::vector<double> frameMs;
    // The same frames in this thread's processor time: what the paint itself costs, without the
    // waits for other processes on a loaded machine (nor the X server's share of the flush).
    std::vector<double> frameCpuMs;
    // When each recorded frame ended, on the transition's own clock (from the call that started it).
    const QElapsedTimer* since = nullptr;
    std::vector<double> frameEndMs;
    int paints = 0;
    // Paints of widgets not on screen: drawn into a picture (a card built ahead), not repaints.
    int offscreenPaints = 0;
    // Each widget's paint in the frame being drawn, by class, and those of the last frame.
    bool profilePaints = qEnvironmentVariableIsSet("KAVORI_BENCH_PAINTS");
    std::map<QString, double> framePaints;
    std::map<QString, double> firstPaints;
    // The index of the transition's first frame: frames drawn while the call that starts it runs
    // are that call's, not the motion's.
    size_t firstFrame = 0;
    std::map<QString, double> lastPaints;
    // The paints of the transition's slowest frame (in processor time), and which frame it was.
    std::map<QString, double> slowestPaints;
    double slowestCpuMs = -1;
    size_t slowestFrame = 0;
    // The paints once a transition has settled, by class.
    std::map<QString, int> settledPaints;
    // Whether the motion has begun; frames before it (a transition that first draws what it needs
    // in turns) count to the wait for it, not as its first frame.
    std::function<bool()> begun;
    size_t framesBeforeBegun = 0;

    // The longest timer or queued call handled while recording, wall and processor time: what
    // the app stalls for between frames (a frame it sends itself included).
    double longestTurnMs = 0;
    double longestTurnCpuMs = 0;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (recording && (event->type() == QEvent::Timer || event->type() == QEvent::MetaCall)) {
            QElapsedTimer timer;
            timer.start();
            const double cpuBefore = bench::threadCpuMs();
            const bool result = QApplication::notify(receiver, event);
            longestTurnMs = std::max(longestTurnMs, double(timer.nsecsElapsed()) / 1e6);
            longestTurnCpuMs = std::max(longestTurnCpuMs, bench::threadCpuMs() - cpuBefore);
            return result;
        }
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            if (static_cast<QWidget*>(receiver)->isVisible())
                ++paints;
            else
                ++offscreenPaints;
            if (!recording && profilePaints)
                ++settledPaints[QString::fromLatin1(receiver->metaObject()->className())];
            if (recording && profilePaints) {
                // A paint event paints only its widget: its children get events of their own.
                const double cpuBefore = bench::threadCpuMs();
                const bool result = QApplication::notify(receiver, event);
                QString name = QString::fromLatin1(receiver->metaObject()->className());
                if (receiver->parent())
                    name += u'<' + QString::fromLatin1(receiver->parent()->metaObject()->className());
                framePaints[name] += bench::threadCpuMs() - cpuBefore;
                return result;
            }
        }
        if (recording && profilePaints && event->type() == QEvent::UpdateRequest)
            framePaints.clear();
        if (!recording || event->type() != QEvent::UpdateRequest)
            return QApplication::notify(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = bench::threadCpuMs();
        const bool result = QApplication::notify(receiver, event);
        frameMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        frameCpuMs.push_back(bench::threadCpuMs() - cpuBefore);
        if (begun && !begun()) {
            framesBeforeBegun = frameMs.size();
            firstFrame = framesBeforeBegun;
        }
        if (since)
            frameEndMs.push_back(double(since->nsecsElapsed()) / 1e6);
        if (profilePaints) {
            double painted = 0;
            for (const auto& [name, ms] : framePaints)
                painted += ms;
            framePaints[QStringLiteral("(outside paints)")] = frameCpuMs.back() - painted;
            if (frameCpuMs.size() == firstFrame + 1)
                firstPaints = framePaints;
            lastPaints = framePaints;
            if (frameCpuMs.size() > firstFrame + 1 && frameCpuMs.back() > slowestCpuMs) {
                slowestCpuMs = frameCpuMs.back();
                slowestFrame = frameCpuMs.size() - 1;
                slowestPaints = framePaints;
            }
        }
        return result;
    }
};

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    QString name;
    qint64 runMs = 0;
    // The call that starts it (building the overlay, the picture of the screens beneath).
    double startMs = 0;
    // The first frame also carries what started the transition (building an overlay, saving the
    // workspace); the motion's own frames are the ones after it.
    double firstMs = 0;
    // From the call that starts it to the end of the first frame: what a click waits to see.
    double toFirstMs = 0;
    int frames = 0;
    double medianMs = 0;
    double p95Ms = 0;
    double maxMs = 0;
    // A full repaint of the window at rest, once settled: what one frame costs without motion.
    double stillMs = 0;
    int paintsAfter = 0;
    int offscreenAfter = 0;
};

// Starts a transition, records its frames while it runs, then counts the repaints over the next
// second.
Figures measureWhile(FrameTimingApplication& app, QWidget& window, const QString& name,
    const std::function<void()>& start, const std::function<bool()>& running,
    const std::function<bool()>& settling = {}, const std::function<bool()>& begun = {})
{
    Figures f;
    f.name = name;
    app.begun = begun;
    app.framesBeforeBegun = 0;
    app.longestTurnMs = 0;
    app.longestTurnCpuMs = 0;
    app.frameMs.clear();
    app.frameCpuMs.clear();
    app.frameEndMs.clear();
    QElapsedTimer run;
    run.start();
    QElapsedTimer starting;
    starting.start();
    app.since = &starting;
    app.firstFrame = std::numeric_limits<size_t>::max();
    app.slowestPaints.clear();
    app.slowestCpuMs = -1;
    app.recording = true;
    start();
    f.startMs = double(starting.nsecsElapsed()) / 1e6;
    // Frames drawn inside the call (what was still to be drawn before the overlay came or went)
    // count to its time, not as the transition's first frame.
    size_t duringStart = std::max(app.frameMs.size(), app.framesBeforeBegun);
    app.firstFrame = duringStart;
    if (begun) {
        while (!begun() && run.elapsed() < 5000)
            wait(1);
        app.begun = nullptr;
        duringStart = std::max(duringStart, app.framesBeforeBegun);
    }
    while (running() && run.elapsed() < 5000)
        wait(2);
    f.runMs = run.elapsed();
    // The window is given back to the live screens after the motion, a band a frame: those
    // frames are the transition's too.
    while (settling && settling() && run.elapsed() < 5000)
        wait(2);
    // The frame that draws the settled state.
    wait(40);
    app.recording = false;
    app.since = nullptr;
    std::vector<double> frames = app.frameMs;
    if (app.profilePaints) {
        QTextStream err(stderr);
        for (const auto& [which, paints] :
            { std::pair { "first", &app.firstPaints }, std::pair { "last", &app.lastPaints } }) {
            err << name << ' ' << which << " frame paints:";
            for (const auto& [k, v] : *paints)
                err << ' ' << k << '=' << QString::number(v, 'f', 2);
            err << '\n';
        }
        app.firstPaints.clear();
        if (app.slowestCpuMs >= 0) {
            // The slowest of the motion's own frames, counted as in the frame list below.
            err << name << " slowest frame (" << app.slowestFrame << " of " << app.frameCpuMs.size() << ", "
                << QString::number(app.slowestCpuMs, 'f', 1) << " ms) paints:";
            for (const auto& [k, v] : app.slowestPaints)
                err << ' ' << k << '=' << QString::number(v, 'f', 2);
            err << '\n';
        }
    }
    if (app.frameEndMs.size() > duringStart)
        f.toFirstMs = app.frameEndMs[duringStart];
    // Every frame in its order, to see which one is slow.
    if (qEnvironmentVariableIsSet("KAVORI_BENCH_FRAMES")) {
        QTextStream err(stderr);
        // Frames inside the starting call are set apart by a bar.
        const auto list = [&](const std::vector<double>& values) {
            for (size_t i = 0; i < values.size(); ++i)
                err << (i == duringStart && i > 0 ? " |" : "") << ' ' << QString::number(values[i], 'f', 1);
        };
        err << name << ":";
        list(frames);
        err << '\n' << name << " (processor):";
        list(app.frameCpuMs);
        // From the end of each frame to the end of the next: work between frames (a timer of the
        // app) shows here as a long wait, not in the frames' own times.
        std::vector<double> intervals;
        for (size_t i = 1; i < app.frameEndMs.size(); ++i)
            intervals.push_back(app.frameEndMs[i] - app.frameEndMs[i - 1]);
        err << '\n' << name << " (intervals):";
        list(intervals);
        err << '\n'
            << name << " (longest event outside frames, after the call): " << QString::number(app.longestTurnMs, 'f', 1)
            << " wall, " << QString::number(app.longestTurnCpuMs, 'f', 1) << " processor\n";
    }
    frames.erase(frames.begin(), frames.begin() + std::ptrdiff_t(std::min(duringStart, frames.size())));
    if (!frames.empty()) {
        f.firstMs = frames.front();
        frames.erase(frames.begin());
    }
    std::sort(frames.begin(), frames.end());
    f.frames = int(frames.size());
    if (!frames.empty()) {
        f.medianMs = frames[frames.size() / 2];
        f.p95Ms = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)];
        f.maxMs = frames.back();
    }
    app.paints = 0;
    app.offscreenPaints = 0;
    app.settledPaints.clear();
    wait(1000);
    f.paintsAfter = app.paints;
    f.offscreenAfter = app.offscreenPaints;
    if (app.profilePaints && !app.settledPaints.empty()) {
        QTextStream err(stderr);
        err << name << " paints once settled:";
        for (const auto& [k, v] : app.settledPaints)
            err << ' ' << k << '=' << v;
        err << '\n';
    }
    QElapsedTimer still;
    still.start();
    window.repaint();
    f.stillMs = double(still.nsecsElapsed()) / 1e6;
    return f;
}

// The same for a transition of a MotionTransition, found once it has started.
Figures measure(FrameTimingApplication& app, QWidget& window, const QString& name, const std::function<void()>& start,
    const std::function<MotionTransition*()>& motion, const std::function<bool()>& settling = {},
    const std::function<bool()>& begun = {})
{
    // An overlay on its way out may already be out of its owner's reach: hold on to it first.
    QPointer<MotionTransition> before = motion();
    QPointer<MotionTransition> m;
    bool found = false;
    return measureWhile(
        app, window, name, start,
        [&] {
            if (!found) {
                m = motion();
                if (!m)
                    m = before;
                found = true;
            }
            return m && m->isRunning();
        },
        settling, begun);
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray scale = argc > 1 ? QByteArray(argv[1]) : QByteArray("1");
    qputenv("QT_SCALE_FACTOR", scale);
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    FrameTimingApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    // The application's palette and style, as the app installs them: without them the standard
    // widgets (scroll bars above all) are drawn by the plain platform style, at another cost.
    ApplicationTheme theme(appearance);

    QTemporaryDir dir;
    std::optional<KavoriAppParts> parts = bench::heavyOfflineParts(dir);
    if (!parts)
        return 1;
    KavoriApp app(std::move(*parts));
    AppWindow& window = app.window();
    window.resize(1120, 740);
    window.show();
    // Start-up settles: the heavy parts, the first paints, the failed boot request.
    wait(3000);
    auto* view = qobject_cast<MainWindowView*>(window.contentWidget());
    if (!view) {
        QTextStream(stderr) << "the main window did not open\n";
        return 1;
    }

    std::vector<Figures> all;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (only == "settings") {
        // Settings opened and closed again and again: the wait from the click to its first frame.
        const auto beneathShown = [&] { return view->beneathSnapshot()->isVisible(); };
        const int runs = std::max(
            1, qEnvironmentVariableIsSet("KAVORI_BENCH_RUNS") ? qEnvironmentVariableIntValue("KAVORI_BENCH_RUNS") : 7);
        std::vector<Figures> entrances;
        std::vector<Figures> exits;
        for (int i = 0; i < runs; ++i) {
            entrances.push_back(measure(
                application, window, QStringLiteral("settings entrance"), [&] { view->setShowSettingsModal(true); },
                [&] { return view->settingsMotion(); }, beneathShown));
            exits.push_back(measure(
                application, window, QStringLiteral("settings exit"), [&] { view->setShowSettingsModal(false); },
                [&] { return view->settingsMotion(); }, beneathShown));
        }
        QTextStream out(stdout);
        out << "device scale " << scale << ", window " << window.width() << " × " << window.height()
            << " (logical), heavy workspace, " << runs << " runs; ms, median / 95th percentile over the runs\n";
        const auto spread = [](const std::vector<Figures>& list, auto field) {
            std::vector<double> values;
            for (const Figures& f : list)
                values.push_back(double(f.*field));
            std::sort(values.begin(), values.end());
            const double median = values[values.size() / 2];
            const double p95 = values[std::min(values.size() - 1, values.size() * 95 / 100)];
            return QStringLiteral("%1 / %2").arg(median, 6, 'f', 1).arg(p95, 6, 'f', 1);
        };
        for (const auto& [name, list] :
            { std::pair { QStringLiteral("entrance"), &entrances }, std::pair { QStringLiteral("exit"), &exits } }) {
            out << name << ": click to first frame " << spread(*list, &Figures::toFirstMs) << ", start "
                << spread(*list, &Figures::startMs) << ", first frame " << spread(*list, &Figures::firstMs)
                << ", motion frames' median " << spread(*list, &Figures::medianMs) << ", p95 "
                << spread(*list, &Figures::p95Ms) << ", max " << spread(*list, &Figures::maxMs) << ", paints/s after "
                << spread(*list, &Figures::paintsAfter) << " (off screen " << spread(*list, &Figures::offscreenAfter)
                << ")\n";
        }
        Appearance::setShared(nullptr);
        return 0;
    }
    if (only == "tasks") {
        // The Tasks inspector sliding in and out again and again, on the first task of the list.
        app.navigation().setSelectedTab(Destination::tasks);
        wait(1000);
        auto* tasks = window.findChild<TasksView*>();
        const std::vector<FocusTask> listed = tasks ? tasks->filteredTasks() : std::vector<FocusTask> {};
        if (listed.empty()) {
            QTextStream(stderr) << "the Tasks screen shows no tasks\n";
            return 1;
        }
        const int runs = std::max(
            1, qEnvironmentVariableIsSet("KAVORI_BENCH_RUNS") ? qEnvironmentVariableIntValue("KAVORI_BENCH_RUNS") : 7);
        for (int i = 0; i < runs; ++i) {
            all.push_back(measure(
                application, window, QStringLiteral("inspector slide in"),
                [&] { tasks->setSelectedTask(listed.front().id); }, [&] { return tasks->inspectorMotion(); }));
            all.push_back(measure(
                application, window, QStringLiteral("inspector slide out"),
                [&] { tasks->setSelectedTask(std::nullopt); }, [&] { return tasks->inspectorMotion(); }));
        }
    }
    if (only == "signin") {
        // Signing out brings the sign-in card in over the window; its first frame also carries
        // building the sign-in screen. The start ends as the screen is put in place, before any
        // of its frames is drawn.
        const auto signInView = [&] { return window.findChild<SignInView*>(); };
        all.push_back(measureWhile(
            application, window, QStringLiteral("sign-in card entrance"),
            [&] {
                QEventLoop shown;
                QObject::connect(&app, &KavoriApp::contentChanged, &shown, &QEventLoop::quit);
                QTimer::singleShot(5000, &shown, &QEventLoop::quit);
                app.session().signOut();
                if (!signInView())
                    shown.exec();
            },
            [&] {
                SignInView* signIn = signInView();
                return signIn && signIn->cardMotion()->isRunning();
            }));
        SignInView* signIn = signInView();
        if (!signIn) {
            QTextStream(stderr) << "the sign-in card did not come up\n";
            return 1;
        }
        wait(500);
        SignInController& controller = signIn->controller();
        const auto stepMotion = [&] { return signIn->stepMotion(); };
        const int runs = std::max(
            1, qEnvironmentVariableIsSet("KAVORI_BENCH_RUNS") ? qEnvironmentVariableIntValue("KAVORI_BENCH_RUNS") : 1);
        for (int i = 0; i < runs; ++i) {
            all.push_back(measure(
                application, window, QStringLiteral("step to password"), [&] { controller.usePasswordInstead(); },
                stepMotion));
            all.push_back(measure(
                application, window, QStringLiteral("step back to email"), [&] { controller.back(); }, stepMotion));
            all.push_back(measure(
                application, window, QStringLiteral("step to new account"), [&] { controller.createAccount(); },
                stepMotion));
            all.push_back(measure(
                application, window, QStringLiteral("step back from account"), [&] { controller.back(); }, stepMotion));
        }
    }
    const bool readerOnly = only == "reader";
    const bool notesOnly = only == "notes" || readerOnly;
    const bool tasksOnly = only == "tasks";
    if (only == "signin") {
    } else if (!notesOnly && !tasksOnly) {
        const auto beneathShown = [&] { return view->beneathSnapshot()->isVisible(); };
        all.push_back(measure(
            application, window, QStringLiteral("settings entrance"), [&] { view->setShowSettingsModal(true); },
            [&] { return view->settingsMotion(); }, beneathShown));
        all.push_back(measure(
            application, window, QStringLiteral("settings exit"), [&] { view->setShowSettingsModal(false); },
            [&] { return view->settingsMotion(); }, beneathShown));
        all.push_back(measure(
            application, window, QStringLiteral("palette entrance"), [&] { app.navigation().setShowSearch(true); },
            [&] { return view->paletteMotion(); }, beneathShown));
        all.push_back(measure(
            application, window, QStringLiteral("palette exit"), [&] { app.navigation().setShowSearch(false); },
            [&] { return view->paletteMotion(); }, beneathShown));
        all.push_back(measure(
            application, window, QStringLiteral("account menu entrance"), [&] { view->setShowAccountMenu(true); },
            [&] { return view->accountMenuMotion(); }, beneathShown));
        all.push_back(measure(
            application, window, QStringLiteral("account menu exit"), [&] { view->setShowAccountMenu(false); },
            [&] { return view->accountMenuMotion(); }, beneathShown));
        all.push_back(measure(
            application, window, QStringLiteral("sidebar slide out"), [&] { view->setSidebarVisible(false); },
            [&] { return view->sidebarMotion(); }));
        all.push_back(measure(
            application, window, QStringLiteral("sidebar slide in"), [&] { view->setSidebarVisible(true); },
            [&] { return view->sidebarMotion(); }));
        all.push_back(measure(
            application, window, QStringLiteral("desk display entrance"),
            [&] { app.navigation().setShowDeskDisplay(true); }, [&] { return view->deskMotion(); }, beneathShown));
        // Its motion begins at once, over the picture of the screens beneath drawn in turns
        // meanwhile: the longest of those turns is the "longest event outside frames".
        all.push_back(measure(
            application, window, QStringLiteral("desk display exit"),
            [&] { app.navigation().setShowDeskDisplay(false); }, [&] { return view->deskMotion(); }, beneathShown));

        app.navigation().setSelectedTab(Destination::tasks);
        wait(1000);
        auto* tasks = window.findChild<TasksView*>();
        const std::vector<FocusTask> listed = tasks ? tasks->filteredTasks() : std::vector<FocusTask> {};
        if (listed.size() < 2) {
            QTextStream(stderr) << "the Tasks screen shows no tasks\n";
            return 1;
        }
        all.push_back(measure(
            application, window, QStringLiteral("inspector slide in"),
            [&] { tasks->setSelectedTask(listed.front().id); }, [&] { return tasks->inspectorMotion(); }));
        all.push_back(measure(
            application, window, QStringLiteral("inspector slide out"), [&] { tasks->setSelectedTask(std::nullopt); },
            [&] { return tasks->inspectorMotion(); }));
        const auto toast = [&]() -> TaskUndoToast* {
            for (TaskUndoToast* t : window.findChildren<TaskUndoToast*>()) {
                if (t->isVisible())
                    return t;
            }
            return nullptr;
        };
        TaskUndoToast* shown = nullptr;
        all.push_back(measure(
            application, window, QStringLiteral("undo toast entrance"),
            [&] { app.workspace().toggleTaskWithUndo(listed.at(1).id); },
            [&] {
                shown = toast();
                return shown ? shown->motion() : nullptr;
            }));
        if (!shown) {
            QTextStream(stderr) << "no undo toast came up\n";
            return 1;
        }
        all.push_back(measure(
            application, window, QStringLiteral("undo toast exit"), [&] { shown->closeButton()->click(); },
            [&] { return shown->motion(); }));
    }

    // The Notes screen on the heavy workspace's first notebook (40 strokes a page): the
    // presentation fading in and out over it, a page turn forward and back.
    if (!tasksOnly && only != "signin") {
        app.navigation().setSelectedTab(Destination::notes);
        wait(1000);
        auto* notes = window.findChild<NotesView*>();
        if (!notes) {
            QTextStream(stderr) << "the Notes screen did not open\n";
            return 1;
        }
        // The page the screen switches to comes in at 0.98 of its size while fading in.
        const auto switchMotion = [&]() -> MotionTransition* {
            for (QWidget* page : notes->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                auto* motion = page->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
                if (motion && motion->isRunning())
                    return motion;
            }
            return nullptr;
        };
        if (readerOnly) {
            // A document of the library opened in the reader and closed again: a few pages of
            // text, as a user's lecture notes are.
            const QString pdfPath = dir.filePath(QStringLiteral("Reading.pdf"));
            const std::optional<Document> document
                = test::writePdf(pdfPath, 6,
                      [](int page) {
                          QStringList lines;
                          for (int line = 0; line < 30; ++line)
                              lines << QStringLiteral(
                                  "Line %1 of page %2: the quick brown fox jumps over the lazy dog.")
                                           .arg(line + 1)
                                           .arg(page);
                          return lines;
                      })
                ? app.documentLibrary().importFile(pdfPath)
                : std::nullopt;
            if (!document) {
                QTextStream(stderr) << "the document could not be imported\n";
                return 1;
            }
            notes->state().setShelfKind(ShelfKind::documents);
            wait(1000);
            all.push_back(measure(
                application, window, QStringLiteral("reader opening"),
                [&] { notes->state().openDocument(document->id); }, switchMotion));
            wait(1500);
            all.push_back(measure(
                application, window, QStringLiteral("reader closing"), [&] { notes->state().closeDocument(); },
                switchMotion));
            wait(500);
            notes->state().setShelfKind(ShelfKind::notebooks);
            wait(1000);
        }
        all.push_back(measure(
            application, window, QStringLiteral("notebook opening"),
            [&] { notes->state().openNotebook(QStringLiteral("NB-0"), 0); }, switchMotion));
        wait(1500);
        NotebookPageView* page = notes->pageView();
        if (!page) {
            QTextStream(stderr) << "the notebook did not open\n";
            return 1;
        }
        if (readerOnly) {
            all.push_back(measure(
                application, window, QStringLiteral("flashcards opening"),
                [&] { notes->state().setShowingFlashcards(true); }, switchMotion));
            wait(1000);
            all.push_back(measure(
                application, window, QStringLiteral("flashcards closing"),
                [&] { notes->state().setShowingFlashcards(false); }, switchMotion));
            wait(500);
        }
        const auto presentationMotion = [&]() -> MotionTransition* {
            PresentPageOverlay* overlay = notes->presentation();
            return overlay ? overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        };
        if (!readerOnly) {
            all.push_back(measure(
                application, window, QStringLiteral("presentation fade in"),
                [&] { notes->state().setPresenting(true); }, presentationMotion));
            // Its frames run until the page under it is live again (given back a band a frame).
            all.push_back(measure(
                application, window, QStringLiteral("presentation fade out"),
                [&] { notes->state().setPresenting(false); }, presentationMotion,
                [&] {
                    const auto* beneath = notes->findChild<BeneathPicture*>();
                    return beneath && beneath->isRevealing();
                }));
            all.push_back(measureWhile(
                application, window, QStringLiteral("page turn forward"), [&] { page->turnPage(1); },
                [&] { return page->isTurningPage(); }));
            all.push_back(measureWhile(
                application, window, QStringLiteral("page turn back"), [&] { page->turnPage(0); },
                [&] { return page->isTurningPage(); }));
        }
        all.push_back(measure(
            application, window, QStringLiteral("back to the library"), [&] { notes->state().backToLibrary(); },
            switchMotion));
        TileHoverMotion* lift = notes->notebooksShelf()->tileLift();
        ShelfGridView* grid = notes->notebooksShelf()->grid();
        const auto tileUnderPointer = [&] {
            const QModelIndex hovered = lift->hoveredIndex();
            return hovered.isValid()
                ? QStringLiteral("%1 (lift %2)").arg(hovered.data(Qt::UserRole).toString()).arg(lift->lift(hovered))
                : QStringLiteral("none");
        };
        if (qEnvironmentVariableIsSet("KAVORI_BENCH_FRAMES"))
            QTextStream(stderr) << "back to the library: the pointer rests on tile " << tileUnderPointer() << '\n';
        // As a user comes back: the notebook opened by a click on its tile, the pointer left on it, so
        // the library comes back with that tile lifted under the pointer. The click comes as the
        // pointer arrives, while the tile is still rising.
        wait(1000);
        const QModelIndex first = grid->model()->index(0, 0);
        const QPoint at = grid->visualRect(first).center();
        const QPoint global = grid->viewport()->mapToGlobal(at);
        QCursor::setPos(global);
        wait(60);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &release);
        wait(1500);
        if (!notes->pageView()) {
            QTextStream(stderr) << "the notebook did not open from its tile\n";
            return 1;
        }
        all.push_back(measure(
            application, window, QStringLiteral("back from a clicked tile"), [&] { notes->state().backToLibrary(); },
            switchMotion));
        if (qEnvironmentVariableIsSet("KAVORI_BENCH_FRAMES"))
            QTextStream(stderr) << "back from a clicked tile: the pointer rests on tile " << tileUnderPointer()
                                << " (opened " << first.data(Qt::UserRole).toString() << ")\n";
    }

    QTextStream out(stdout);
    out << "device scale " << scale << ", window " << window.width() << " × " << window.height()
        << " (logical), heavy workspace; frame times in ms\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12\n")
               .arg(QStringLiteral("transition"), -24)
               .arg(QStringLiteral("run ms"), 7)
               .arg(QStringLiteral("start"), 7)
               .arg(QStringLiteral("to 1st"), 7)
               .arg(QStringLiteral("first"), 7)
               .arg(QStringLiteral("frames"), 7)
               .arg(QStringLiteral("median"), 7)
               .arg(QStringLiteral("p95"), 7)
               .arg(QStringLiteral("max"), 7)
               .arg(QStringLiteral("still"), 7)
               .arg(QStringLiteral("paints/s after"), 15)
               .arg(QStringLiteral("off screen"), 11);
    bool within = true;
    for (const Figures& f : all) {
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12\n")
                   .arg(f.name, -24)
                   .arg(f.runMs, 7)
                   .arg(f.startMs, 7, 'f', 2)
                   .arg(f.toFirstMs, 7, 'f', 2)
                   .arg(f.firstMs, 7, 'f', 2)
                   .arg(f.frames, 7)
                   .arg(f.medianMs, 7, 'f', 2)
                   .arg(f.p95Ms, 7, 'f', 2)
                   .arg(f.maxMs, 7, 'f', 2)
                   .arg(f.stillMs, 7, 'f', 2)
                   .arg(f.paintsAfter, 15)
                   .arg(f.offscreenAfter, 11);
        within = within && f.p95Ms <= 8 && f.paintsAfter == 0;
    }
    out << (within ? "motion frames within 8 ms (95th percentile), still once settled\n"
                   : "OVER: motion frames above 8 ms (95th percentile) or repaints once settled\n");
    Appearance::setShared(nullptr);
    return 0;
}
