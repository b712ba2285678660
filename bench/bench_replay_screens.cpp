// What the screens pay when a replay's replies change the workspace: the real main window on the
// heavy workspace, offline, showing Today, Tasks or Focus, while 500 tasks take a new version, as
// 500 replies bring them. Either each change is announced on its own (one notice per reply) or the
// changes are made quietly and announced once at the end; every change is followed by a turn of the
// event loop, as a reply is. Prints per screen and way the wall-clock and main-thread processor
// time in ms of the 500 changes and a full repaint after them.
//
//   bench_replay_screens [ROUNDS]
#include "ShellParts.h"
#include "ThreadCpuClock.h"
#include "app/shell/AppNavigation.h"
#include "app/shell/AppWindow.h"
#include "app/shell/KavoriApp.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

using namespace kavori;

namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QApplication::setApplicationName(QStringLiteral("KavoriBench"));
    QApplication application(argc, argv);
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
    window.resize(1120, 740);
    window.show();
    QElapsedTimer loading;
    loading.start();
    while (!app.workspace().isLoaded() && loading.elapsed() < 30000)
        wait(50);
    wait(1500);
    Workspace& ws = app.workspace();
    const size_t changed = std::min<size_t>(500, ws.data().tasks.size());
    int version = 0;

    QTextStream out(stdout);
    const std::pair<const char*, Destination> screens[]
        = { { "Today", Destination::today }, { "Tasks", Destination::tasks }, { "Focus", Destination::focus } };
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [name, destination] : screens) {
            app.navigation().setSelectedTab(destination);
            wait(800);
            for (const bool each : { true, false }) {
                ++version;
                QElapsedTimer wall;
                wall.start();
                const double cpu0 = bench::threadCpuMs();
                for (size_t i = 0; i < changed; ++i) {
                    const auto edit = [&](std::vector<FocusTask>& t) {
                        t[i].revision = QStringLiteral("R%1-%2").arg(version).arg(i);
                    };
                    if (each)
                        ws.editTasks(edit);
                    else
                        ws.editTasksQuietly(edit);
                    QCoreApplication::processEvents();
                }
                ws.announceQuietEdits();
                QCoreApplication::processEvents();
                window.repaint();
                out << "round " << round << ' ' << name << (each ? " each " : " once ") << wall.nsecsElapsed() / 1e6
                    << ' ' << bench::threadCpuMs() - cpu0 << '\n';
                out.flush();
                wait(300);
            }
        }
    }
    return 0;
}
