#include "KavoriApplication.h"

#include "AppMenus.h"
#include "AppWindow.h"
#include "InstanceRequest.h"
#include "KavoriApp.h"
#include "LocalInstanceChannel.h"
#include "MenuBarExtra.h"
#include "NotificationCenter.h"
#include "ShortcutHandler.h"
#include "ShortcutsDBusService.h"
#include "UpdateAlerts.h"
#include "UrlRouter.h"
#include "focus/AmbientAudioEngine.h"
#include "focus/SoundPlayer.h"
#include "focus/MenuBarTimerView.h"
#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "ui/PortalDesktopAppearance.h"
#include "updater/Updater.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QVBoxLayout>

namespace kavori {

int runKavoriApplication(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("Kavori"));
    QApplication::setOrganizationName(QStringLiteral("Kavori"));
    QApplication::setApplicationVersion(QStringLiteral(KAVORI_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.kavori.app"));
    QApplication application(argc, argv);

    QString argumentError;
    const std::optional<InstanceRequest> request
        = InstanceRequest::fromArguments(QApplication::arguments(), &argumentError);
    if (!request) {
        QTextStream(stderr) << argumentError << '\n';
        return 2;
    }
    // A second start for the same user hands its request to the running app and ends.
    LocalInstanceChannel channel;
    if (channel.forwardOrListen(*request))
        return 0;

    KavoriFont::installBundledFonts();
    PortalDesktopAppearance desktop;
    Appearance appearance(&desktop);
    Appearance::setShared(&appearance);

    int code = 0;
    {
        KavoriApp app(KavoriAppParts::makeDefault());
        NotificationCenter& center = NotificationCenter::defaultCenter();
        const ShellNavigation navigation = app.shellNavigation();
        UrlRouter router(navigation, center);
        ShortcutHandler shortcuts(navigation, app.workspace(), center);
        ShortcutsDBusService shortcutsBus(center, [&app] { app.raiseMainWindow(); });
        shortcutsBus.registerOnSessionBus();
        QObject::connect(&channel, &InstanceChannel::requestReceived, &app,
            [&](const InstanceRequest& forwarded) { forwarded.deliver(navigation, router, center); });

        UpdateAlerts::Inputs alertInputs;
        // Only a counting round asks before a restart; a paused one restarts without asking.
        alertInputs.isRunning = [&app] { return app.workspace().running(); };
        alertInputs.isWorkspaceAccessible = [&app] { return app.isWorkspaceAccessible(); };
        alertInputs.quit = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
        UpdateAlerts updateAlerts(app.updater(), alertInputs);

        AppWindow& window = app.window();
        auto* menuBar = new QMenuBar(&window);
        window.layout()->setMenuBar(menuBar);
        AppMenus::Callbacks menuCallbacks;
        menuCallbacks.navigation = navigation;
        menuCallbacks.toggleSearch = [&app] { app.navigation().setShowSearch(!app.navigation().showSearch()); };
        menuCallbacks.toggleDeskDisplay
            = [&app] { app.navigation().setShowDeskDisplay(!app.navigation().showDeskDisplay()); };
        menuCallbacks.isRunning = [&app] { return app.workspace().running(); };
        menuCallbacks.startOrPause = [&app] {
            if (app.workspace().running())
                app.workspace().pause();
            else
                app.workspace().start(std::nullopt);
        };
        menuCallbacks.updaterState = [&app] { return app.updater().state(); };
        menuCallbacks.checkForUpdates = [&updateAlerts] { updateAlerts.checkForUpdatesFromMenu(); };
        menuCallbacks.restartToUpdate
            = [&updateAlerts](const QString& version) { updateAlerts.performRestartToUpdate(version); };
        menuCallbacks.quit = [] { QCoreApplication::quit(); };
        AppMenus menus(menuBar, menuCallbacks, center);
        // The menu bar sits inside the window: it takes the window's paper and ink.
        auto styleMenuBar = [menuBar] {
            const ColorScheme scheme = Appearance::shared().scheme();
            QPalette palette = menuBar->palette();
            palette.setColor(QPalette::Window, kavoriPaper(scheme));
            palette.setColor(QPalette::Button, kavoriPaper(scheme));
            palette.setColor(QPalette::WindowText, kavoriInk(scheme));
            palette.setColor(QPalette::ButtonText, kavoriInk(scheme));
            menuBar->setPalette(palette);
            menuBar->setAutoFillBackground(true);
        };
        QObject::connect(&Appearance::shared(), &Appearance::changed, menuBar, styleMenuBar);
        styleMenuBar();

        MenuBarExtra* trayExtra = nullptr; // set once the tray exists; the panel outlives no tray
        MenuBarExtra::Inputs trayInputs;
        trayInputs.isWorkspaceAccessible = [&app] { return app.isWorkspaceAccessible(); };
        trayInputs.isLockedByAppLock = [&app] { return app.isLockedByTouchID(); };
        trayInputs.makeTimerPanel = [&app, &trayExtra](QWidget* parent) -> QWidget* {
            // Opening the app from the panel shows the timer; the popup does not close by itself
            // when the window is raised from code.
            const auto openFocus = [&app, &trayExtra] {
                app.navigation().setSelectedTab(Destination::focus);
                if (trayExtra)
                    trayExtra->hidePanel();
                app.raiseMainWindow();
            };
            return new MenuBarTimerView(
                app.workspace(), AmbientAudioEngine::shared(), openFocus, [] { QCoreApplication::quit(); }, parent);
        };
        trayInputs.raiseMainWindow = [&app] { app.raiseMainWindow(); };
        trayInputs.quit = [] { QCoreApplication::quit(); };
        MenuBarExtra tray(app.workspace(), trayInputs);
        trayExtra = &tray;

        auto refresh = [&] {
            menus.refresh();
            tray.refresh();
        };
        QObject::connect(&app, &KavoriApp::contentChanged, &app, refresh);
        QObject::connect(&app.workspace(), &Workspace::runningChanged, &app, [&menus] { menus.refresh(); });
        QObject::connect(&app.updater(), &Updater::stateChanged, &app, [&menus] { menus.refresh(); });
        refresh();

        // With the tray icon the app keeps running when its window is closed.
        QApplication::setQuitOnLastWindowClosed(!QSystemTrayIcon::isSystemTrayAvailable());
        app.raiseMainWindow();
        request->deliver(navigation, router, center);
        code = QApplication::exec();
        SoundPlayer::shared().settle();
    }
    Appearance::setShared(nullptr);
    return code;
}

} // namespace kavori
