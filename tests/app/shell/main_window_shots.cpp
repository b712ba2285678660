// Not a test: renders the main window (light and dark, two accents, sidebar hidden, account menu
// open, a running round) to PNG files for looking at them. Usage: main_window_shots [folder]
// (default /tmp/shell-shots).
#include "ShellFixture.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// The wait runs the event loop, so timers, animations and repaints go on during it. grab() then
// has the widget paint itself and its children into a pixmap, which works for a window that never
// reaches the display.
void shoot(QWidget& widget, const QString& path)
{
    QTest::qWait(450); // let springs and fades settle
    widget.grab().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    // The shared pointer refers to a local object, so it is set before any window exists and
    // cleared again ahead of the return, while the object is still alive.
    Appearance::setShared(&appearance);
    // The application palette and style, as the app installs them.
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shell-shots");
    QDir().mkpath(folder);

    struct Case {
        const char* name;
        ThemeMode mode;
        const char* accent;
    };
    for (const Case& c : { Case { "main-light-pomodoro", ThemeMode::light, "pomodoro" },
             Case { "main-dark-pomodoro", ThemeMode::dark, "pomodoro" },
             Case { "main-light-ocean", ThemeMode::light, "ocean" },
             Case { "main-dark-matcha", ThemeMode::dark, "matcha" } }) {
        // A new fixture and app for each case, so a menu left open or a started round does not
        // carry into the next one. The app is declared after the fixture and is therefore
        // destroyed first.
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
        // The preview is entered before the data is copied: the copy then holds the sample
        // content, and setting it back changes just the accent and the theme.
        app->session().enterSamplePreview();
        WorkspaceSnapshot data = app->workspace().data();
        data.accentName = QString::fromLatin1(c.accent);
        data.themeMode = themeMode::rawValue(c.mode);
        app->workspace().setData(data);
        AppWindow& window = app->window();
        window.resize(1120, 740);
        // Qt treats the window as shown, with layout and visibility as usual, but does not map it
        // on the display.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        shoot(window, folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(c.name)));
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        if (!main)
            continue;
        // QByteArray compares the text, where == on two const char* would compare addresses. The
        // ocean and matcha cases stop at their one picture.
        if (QByteArray(c.accent) == "pomodoro") {
            // The Focus screen as it first shows, key hint included, at both widths.
            const QString scheme = c.mode == ThemeMode::light ? QStringLiteral("light") : QStringLiteral("dark");
            app->navigation().setSelectedTab(Destination::focus);
            shoot(window, folder + QStringLiteral("/focus-idle-1120-%1.png").arg(scheme));
            window.resize(900, 740);
            shoot(window, folder + QStringLiteral("/focus-idle-900-%1.png").arg(scheme));
            window.resize(1120, 740);
            // Back to Today at the full width, so the account menu is pictured over the same
            // screen in light and dark.
            app->navigation().setSelectedTab(Destination::today);
        }
        if (c.mode == ThemeMode::light && QByteArray(c.accent) == "pomodoro") {
            main->sidebar()->footer()->accountButton()->click();
            shoot(window, folder + QStringLiteral("/account-menu-light.png"));
            // The same button again, to put the menu away before the sidebar is hidden.
            main->sidebar()->footer()->accountButton()->click();
            main->setSidebarVisible(false);
            shoot(window, folder + QStringLiteral("/sidebar-hidden-light.png"));
            main->setSidebarVisible(true);
            // One round serves both pictures: it is started here, seen from Tasks and then from
            // Focus, and paused after the second.
            app->workspace().start(std::nullopt);
            app->navigation().setSelectedTab(Destination::tasks);
            shoot(window, folder + QStringLiteral("/running-light.png"));
            app->navigation().setSelectedTab(Destination::focus);
            shoot(window, folder + QStringLiteral("/focus-light.png"));
            app->workspace().pause();
        }
        if (c.mode == ThemeMode::dark && QByteArray(c.accent) == "pomodoro") {
            main->sidebar()->footer()->accountButton()->click();
            // The menu can stay open here, as this is the last picture of the case and the window
            // goes with it.
            shoot(window, folder + QStringLiteral("/account-menu-dark.png"));
        }
        window.hide();
    }
    Appearance::setShared(nullptr);
    return 0;
}
