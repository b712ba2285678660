// How soon each destination and Tasks tab shows after its click, in the real main window on the
// heavy workspace: the sidebar rows, the Tasks tabs, the account menu's Settings row and the
// Settings card's close button are clicked as a user would, and the time runs from the click to
// the end of the window's next frame (the update request that paints and flushes the window, then
// a round trip so the display server has it), and to the settled frame: the last frame of the
// change, once no motion runs and no frame has followed for 100 ms. Each screen is visited once
// fresh (cold: its first visit in this process), then again in every later round (warm).
//
//   bench_destinations [SCALE [ROUNDS [ONLY]]]
//
// SCALE is the device scale (1 or 2; QT_SCALE_FACTOR for the run), ROUNDS the warm rounds (5),
// ONLY a regular expression the names of the screens to visit match ("^(Today|Focus)$"; all of
// them by default).
// Prints one line per visit:
// "visit <cold|warm> <name> <click ms> <frame ms> <stall ms> <settled ms> <frame cpu ms>
// <settled cpu ms> <frames>", where click is the time inside the click's handling, frame the time
// to the first frame presented, stall the longest the main thread was away from its event loop in
// the 500 ms after that frame, settled the time to the settled frame, the two cpu figures the main
// thread's processor time from the click to those frames (a loaded machine stretches wall times,
// hardly these) and frames the count of frames to the settled one; "still" lines give a full
// repaint of the window at rest in the same run, as the reference.
// bench/destinations.sh runs fresh processes at 1× and 2× and prints medians and 95th percentiles.
#include "ShellParts.h"
#include "ThreadCpuClock.h"
#include "app/settings/SettingsPanel.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AccountMenuRow.h"
#include "app/shell/AppNavigation.h"
#include "app/shell/AppWindow.h"
#include "app/shell/KavoriApp.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarNavRow.h"
#include "app/shell/SidebarView.h"
#include "app/tasks/TasksRules.h"
#include "app/tasks/TasksView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PillSegments.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace kavori;

namespace {

// Watches the top-level window's frames: after `arm`, the end of the first update request the
// window handles once the click has been handled (its dirty widgets painted and flushed) is the
// frame; then, for 500 ms, the
// longest time between one event's delivery and the next. Every later frame of the window is
// noted too: the last one is the settled frame once things are still.
class FrameWatchApplication final : public QApplication {
public:
    using QApplication::QApplication;

    QWidget* window = nullptr;
    // While the click is handled: a button repaints itself released at once, before it reports the
    // click, and that frame does not show the screen the click asks for yet.
    bool inClick = false;
    // When set, a frame counts only once it holds (a change the click queues for later: the
    // frames before it show the button released, not the change).
    std::function<bool()> changed;

    void arm()
    {
        m_clock.start();
        m_cpuAtArm = bench::threadCpuMs();
        m_frameAt = -1;
        m_frameCpu = 0;
        m_lastFrameAt = -1;
        m_lastFrameCpu = 0;
        m_frames = 0;
        m_longestGap = 0;
        m_lastEventAt = -1;
    }
    double frameMs() const { return m_frameAt; }
    double frameCpuMs() const { return m_frameCpu; }
    double lastFrameMs() const { return m_lastFrameAt; }
    double lastFrameCpuMs() const { return m_lastFrameCpu; }
    int frames() const { return m_frames; }
    double stallMs() const { return m_longestGap; }
    double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_clock.isValid() && m_frameAt >= 0) {
            const double at = now();
            if (at - m_frameAt <= 500) {
                if (m_lastEventAt >= 0)
                    m_longestGap = std::max(m_longestGap, at - m_lastEventAt);
                m_lastEventAt = at;
            }
        }
        const bool result = QApplication::notify(receiver, event);
        if (m_clock.isValid() && !inClick && receiver == window && event->type() == QEvent::UpdateRequest
            && (!changed || changed())) {
            QApplication::sync(); // the display server has processed the frame's requests
            m_lastFrameAt = now();
            m_lastFrameCpu = bench::threadCpuMs() - m_cpuAtArm;
            ++m_frames;
            if (m_frameAt < 0) {
                m_frameAt = m_lastFrameAt;
                m_frameCpu = m_lastFrameCpu;
                m_lastEventAt = m_frameAt;
            }
        }
        return result;
    }

private:
    QElapsedTimer m_clock;
    double m_cpuAtArm = 0;
    double m_frameAt = -1;
    double m_frameCpu = 0;
    double m_lastFrameAt = -1;
    double m_lastFrameCpu = 0;
    int m_frames = 0;
    double m_longestGap = 0;
    double m_lastEventAt = -1;
};

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool moving(QWidget& window)
{
    const QList<MotionTransition*> motions = window.findChildren<MotionTransition*>();
    return std::any_of(motions.begin(), motions.end(), [](MotionTransition* m) { return m->isRunning(); });
}

// Waits until the running motions of the window are over (at most 3 s), then a little more.
void settle(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    do
        wait(20);
    while (moving(window) && waited.elapsed() < 3000);
    wait(150);
}

struct Visit {
    QString name;
    // Brings the window to where the click can be made (not timed).
    std::function<void()> prepare;
    // The widget clicked and where.
    std::function<QWidget*()> target;
    std::function<QPoint()> at;
    // Puts the window back as it was (not timed).
    std::function<void()> restore;
    // Whether the change has begun, for a click whose change comes after it (none: at once).
    std::function<bool()> changed = {};
};

} // namespace

int main(int argc, char** argv)
{
    const QByteArray scale = argc > 1 ? QByteArray(argv[1]) : QByteArray("1");
    const int rounds = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 5;
    const QRegularExpression only(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    qputenv("QT_SCALE_FACTOR", scale);
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    FrameWatchApplication application(argc, argv);
    // A caret blinking in a field the visit focuses (Settings' search) would draw frames of its
    // own after the change has settled.
    QApplication::setCursorFlashTime(0);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    // The palette and style the app installs: the standard widgets (scroll bars above all) are
    // drawn, and cost, as in the app.
    ApplicationTheme theme(appearance);

    QTemporaryDir dir;
    std::optional<KavoriAppParts> parts = bench::heavyOfflineParts(dir);
    if (!parts)
        return 1;
    KavoriApp app(std::move(*parts));
    AppWindow& window = app.window();
    application.window = &window;
    window.resize(1120, 740);
    window.show();
    // Start-up settles: the heavy parts of the file, the first paints, the failed boot request.
    QElapsedTimer loading;
    loading.start();
    while (!app.workspace().isLoaded() && loading.elapsed() < 30000)
        wait(50);
    wait(1500);
    auto* view = qobject_cast<MainWindowView*>(window.contentWidget());
    if (!view || !app.workspace().isLoaded()) {
        QTextStream(stderr) << "the main window did not open on the loaded workspace\n";
        return 1;
    }
    SidebarView* sidebar = view->findChild<SidebarView*>();
    const auto navRow = [sidebar](Destination dest) -> QWidget* {
        for (SidebarNavRow* row : sidebar->navRows()) {
            if (row->destination() == dest)
                return row;
        }
        return nullptr;
    };
    const auto centreOf = [](QWidget* w) { return w->rect().center(); };
    const auto tasksView = [view] { return qobject_cast<TasksView*>(view->detailScreen()); };

    std::vector<Visit> visits;
    const auto destinationVisit = [&](const QString& name, Destination dest) {
        visits.push_back({ name,
            [&app, dest] {
                // From Today (or Focus, for Today itself), so the click always changes the screen.
                app.navigation().setSelectedTab(dest == Destination::today ? Destination::focus : Destination::today);
            },
            [navRow, dest] { return navRow(dest); }, [navRow, dest, centreOf] { return centreOf(navRow(dest)); },
            [] {} });
    };
    destinationVisit(QStringLiteral("Focus"), Destination::focus);
    // Focus from Tasks, whose screen (its rows) goes as Focus comes.
    visits.push_back(
        { QStringLiteral("Focus from Tasks"), [&app] { app.navigation().setSelectedTab(Destination::tasks); },
            [navRow] { return navRow(Destination::focus); },
            [navRow, centreOf] { return centreOf(navRow(Destination::focus)); }, [] {} });
    destinationVisit(QStringLiteral("Tasks"), Destination::tasks);
    destinationVisit(QStringLiteral("Notes"), Destination::notes);
    destinationVisit(QStringLiteral("Progress"), Destination::progress);
    destinationVisit(QStringLiteral("Today"), Destination::today);
    // Each Tasks tab, from a Tasks screen on its first tab (Today's list; Later for that tab).
    for (TasksFilter filter : tasksRules::allFilters()) {
        const int index = int(std::find(tasksRules::allFilters().begin(), tasksRules::allFilters().end(), filter)
            - tasksRules::allFilters().begin());
        visits.push_back({ QStringLiteral("Tasks › %1").arg(tasksRules::filterTitle(filter)),
            [&app, tasksView, filter] {
                app.navigation().setSelectedTab(Destination::tasks);
                if (filter == TasksFilter::today)
                    tasksView()->setFilter(TasksFilter::later);
            },
            [tasksView] { return tasksView()->tabs(); },
            [tasksView, index] {
                return tasksView()->tabs()->geometry().segments.at(size_t(index)).center().toPoint();
            },
            [] {} });
    }
    visits.push_back({ QStringLiteral("Settings"),
        [&app, view] {
            app.navigation().setSelectedTab(Destination::today);
            view->setShowAccountMenu(true);
        },
        [view] { return view->findChild<AccountMenuPopup*>()->settingsRow(); },
        [view, centreOf] { return centreOf(view->findChild<AccountMenuPopup*>()->settingsRow()); },
        [view] { view->setShowSettingsModal(false); } });
    // Closing the Settings card with its close button, back to Today.
    const auto settingsClose = [view]() -> QWidget* {
        QWidget* card = view->settingsPanel();
        auto* panel = card ? card->findChild<SettingsPanel*>() : nullptr;
        return panel ? panel->closeButton() : nullptr;
    };
    visits.push_back({ QStringLiteral("Settings close"),
        [&app, view] {
            app.navigation().setSelectedTab(Destination::today);
            view->setShowSettingsModal(true);
        },
        settingsClose, [settingsClose, centreOf] { return centreOf(settingsClose()); }, [] {},
        // The button closes the card on the next turn of the event loop.
        [view] { return view->settingsPanel() == nullptr; } });

    QTextStream out(stdout);
    out << "device scale " << scale << ", window " << window.width() << " × " << window.height()
        << " (logical), heavy workspace\n";
    const auto still = [&] {
        application.arm();
        window.repaint();
        QApplication::sync();
        out << "still " << application.now() << '\n';
    };
    for (int round = 0; round <= rounds; ++round) {
        for (const Visit& visit : visits) {
            if (!only.match(visit.name).hasMatch())
                continue;
            visit.prepare();
            settle(window);
            QWidget* target = visit.target();
            if (!target || !target->isVisible()) {
                QTextStream(stderr) << "nothing to click for " << visit.name << '\n';
                return 1;
            }
            const QPoint at = visit.at();
            // The pointer rests where it clicks, as a user's does: over nothing of the new screen.
            QCursor::setPos(target->mapToGlobal(at));
            settle(window);
            // The press draws the pressed row at once; the click is its release.
            QTest::mousePress(target, Qt::LeftButton, {}, at);
            application.changed = visit.changed;
            application.arm();
            application.inClick = true;
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
            application.inClick = false;
            const double clickMs = application.now();
            while (application.frameMs() < 0 && application.now() < 5000)
                wait(1);
            const double frameMs = application.frameMs();
            // The 500 ms after the frame, for the stall; then until nothing moves and no frame has
            // come for 100 ms (at most 5 s from the click), for the settled frame.
            while (application.now() < frameMs + 500)
                wait(5);
            while ((moving(window) || application.now() < application.lastFrameMs() + 100) && application.now() < 5000)
                wait(5);
            out << "visit " << (round == 0 ? "cold" : "warm") << ' '
                << QString(visit.name).replace(QLatin1Char(' '), QLatin1Char('_')) << ' ' << clickMs << ' ' << frameMs
                << ' ' << application.stallMs() << ' ' << application.lastFrameMs() << ' ' << application.frameCpuMs()
                << ' ' << application.lastFrameCpuMs() << ' ' << application.frames() << '\n';
            out.flush();
            application.changed = nullptr;
            visit.restore();
        }
        app.navigation().setSelectedTab(Destination::today);
        settle(window);
        still();
    }
    Appearance::setShared(nullptr);
    return 0;
}
