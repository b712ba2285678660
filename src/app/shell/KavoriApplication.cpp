#include "KavoriApplication.h"

#include "AppMenus.h"
#include "AppWindow.h"
#include "KavoriApp.h"
#include "MainWindowView.h"
#include "NotificationCenter.h"
#include "RequestDelivery.h"
#include "RequestHold.h"
#include "ShareInviteHandler.h"
#include "ShortcutHandler.h"
#include "TrayIndicator.h"
#include "UnansweredStartNotice.h"
#include "UpdateAlerts.h"
#include "UrlRouter.h"
#include "WindowActivation.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/SoundPlayer.h"
#include "app/focus/TrayTimerView.h"
#include "app/notes/extras/LectureRecordings.h"
#include "app/notes/page/PageRecording.h"
#include "app/platform/FreedesktopNotifier.h"
#include "app/platform/LinuxTrayIcon.h"
#include "app/platform/LinuxTrayPalette.h"
#include "app/platform/PortalDesktopAppearance.h"
#include "app/platform/ReminderEntryPoint.h"
#include "app/platform/SessionBusAhead.h"
#include "app/platform/ShortcutsDBusService.h"
#include "app/ui/AppIcon.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/DialogAnswer.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PlainText.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Clock.h"
#include "core/platform/DataFolder.h"
#include "core/platform/InstanceGate.h"
#include "core/platform/InstanceRequest.h"
#include "core/platform/LocalInstanceChannel.h"
#include "core/platform/TerminationSignals.h"
#include "core/platform/UpdatePlatform.h"
#include "core/updater/InstallSwap.h"
#include "core/updater/Updater.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTextStream>
#include <QVBoxLayout>
#include <memory>

namespace kavori {

namespace {

void setApplicationIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Kavori"));
    QApplication::setOrganizationName(QStringLiteral("Kavori"));
    QApplication::setApplicationVersion(QStringLiteral(KAVORI_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.kavori.app"));
}

// The starts that end before the application object: a reminder, help, the version. Returns their
// exit code, or nothing for a start that goes on.
std::optional<int> answerWithoutWindow(int argc, char** argv, const QStringList& arguments)
{
    // A reminder's timer went off: show it and end, with no window and no instance channel.
    if (const std::optional<QString> reminder = ReminderEntryPoint::requestedIdentifier(arguments))
        return ReminderEntryPoint::run(argc, argv, *reminder);
    if (InstanceRequest::asksForHelp(arguments)) {
        QTextStream(stdout) << InstanceRequest::helpText();
        return 0;
    }
    if (InstanceRequest::asksForVersion(arguments)) {
        QTextStream(stdout) << "Kavori " << KAVORI_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

// The exit code of a start the instance gate does not let on, or nothing for the one that runs.
// What it says is in the language of the workspace the running app holds.
std::optional<int> exitCodeUnlessRun(
    InstanceGate::Outcome outcome, std::unique_ptr<Workspace::StartedRead>& workspaceRead)
{
    switch (outcome) {
    case InstanceGate::Outcome::run:
        break;
    case InstanceGate::Outcome::handedOver:
        return 0;
    case InstanceGate::Outcome::refused:
        // The running app tells of a refused link itself.
        QTextStream(stderr) << UnansweredStartNotice::messageFor(outcome, std::move(workspaceRead)) << '\n';
        return 1;
    case InstanceGate::Outcome::alreadyOpen: {
        // A silent one is told of here, once, and the start ends without waiting on the user.
        QFile errors;
        (void)errors.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
        FreedesktopNotifier notifier;
        UnansweredStartNotice notice(UnansweredStartNotice::messageFor(outcome, std::move(workspaceRead)),
            { &errors, UnansweredStartNotice::stderrIsTerminal(), &notifier, &Clock::system() });
        QObject::connect(&notice, &UnansweredStartNotice::done, qApp, &QCoreApplication::quit);
        notice.tell();
        if (!notice.isDone())
            (void)QApplication::exec();
        return 1;
    }
    }
    return std::nullopt;
}

// Only the first instance sweeps what a kill left: an update's swap beside the install, its
// unpack folders, recordings' partial files (keeping the crash-safe copy of a recording cut
// short, returned to be linked to its page before it is renamed).
std::vector<lectureRecordings::CutShort> sweepLeftovers()
{
    installSwap::removeLeftovers(UpdatePlatform::system().runningAppFolder());
    Updater::removeStaleUnpackFolders();
    const std::vector<lectureRecordings::CutShort> rescuedRecordings
        = lectureRecordings::findCutShort(lectureRecordings::directoryPath());
    lectureRecordings::removeLeftovers(lectureRecordings::directoryPath());
    return rescuedRecordings;
}

// A share link's "Open in Kavori" adds the notebook to this account's Shared shelf.
ShareInviteHandler::Inputs shareInviteInputs(KavoriApp& app)
{
    ShareInviteHandler::Inputs inviteInputs;
    inviteInputs.isSignedIn = [&app] { return app.session().user().has_value(); };
    inviteInputs.isWorkspaceAccessible = [&app] { return app.isWorkspaceAccessible(); };
    inviteInputs.userId = [&app] { return app.session().user() ? app.session().user()->id : QString(); };
    inviteInputs.preview = [&app](QString link) { return app.session().api().previewShareLink(std::move(link)); };
    inviteInputs.accept = [&app](QString link) { return app.session().api().acceptShareLink(std::move(link)); };
    inviteInputs.confirm = [&app](QString question) -> QCoro::Task<bool> {
        auto* box = new QMessageBox(&app.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setIcon(QMessageBox::Question);
        box->setText(question);
        QPushButton* add = box->addButton(ShareInviteHandler::tr("Add"), QMessageBox::AcceptRole);
        box->addButton(QMessageBox::Cancel);
        box->setDefaultButton(add);
        plainText::makePlain(*box);
        // Which button answered is read as the box closes: deleted on close, it is gone by the
        // time the answer arrives.
        auto added = std::make_shared<bool>(false);
        QObject::connect(
            box, &QMessageBox::buttonClicked, box, [added, add](QAbstractButton* button) { *added = button == add; });
        box->open();
        co_await dialogAnswer(box);
        co_return *added;
    };
    inviteInputs.openShared = [&app](const SharedNotebookSummary& item) {
        if (auto* main = qobject_cast<MainWindowView*>(app.window().contentWidget()))
            main->openSharedNotebook(item);
    };
    inviteInputs.openOwn = [&app](const QString& id) {
        if (auto* main = qobject_cast<MainWindowView*>(app.window().contentWidget()))
            main->openNotebook(id, 0);
    };
    inviteInputs.showMessage = [&app](const QString& title, const QString& message) {
        auto* box = new QMessageBox(&app.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setIcon(QMessageBox::Information);
        box->setText(title);
        box->setInformativeText(message);
        box->addButton(QMessageBox::Ok);
        plainText::makePlain(*box);
        box->open();
    };
    return inviteInputs;
}

UpdateAlerts::Inputs updateAlertInputs(KavoriApp& app)
{
    UpdateAlerts::Inputs alertInputs;
    // Only a counting round asks before a restart; a paused one restarts without asking.
    alertInputs.isRunning = [&app] { return app.workspace().running(); };
    alertInputs.isWorkspaceAccessible = [&app] { return app.isWorkspaceAccessible(); };
    alertInputs.quit = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
    return alertInputs;
}

AppMenus::Callbacks menuCallbacksFor(KavoriApp& app, const ShellNavigation& navigation, UpdateAlerts& updateAlerts)
{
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
    menuCallbacks.isMidSession = [&app] { return app.workspace().midSession(); };
    // As the End button does; the Focus screen then shows the round's card.
    menuCallbacks.endRound = [&app] {
        app.workspace().finishCurrentRound(app.workspace().clock().now());
        app.navigation().setSelectedTab(Destination::focus);
    };
    menuCallbacks.updaterState = [&app] { return app.updater().state(); };
    menuCallbacks.checkForUpdates = [&updateAlerts] { updateAlerts.checkForUpdatesFromMenu(); };
    menuCallbacks.restartToUpdate
        = [&updateAlerts](const QString& version) { updateAlerts.performRestartToUpdate(version); };
    menuCallbacks.quit = [] { QCoreApplication::quit(); };
    return menuCallbacks;
}

// trayExtra is set once the tray exists; the panel outlives no tray.
TrayIndicator::Inputs trayInputsFor(
    KavoriApp& app, TrayIndicator*& trayExtra, PortalDesktopAppearance& desktop, LinuxTrayPalette& trayPalette)
{
    TrayIndicator::Inputs trayInputs;
    trayInputs.isWorkspaceAccessible = [&app] { return app.isWorkspaceAccessible(); };
    trayInputs.isLockedByAppLock = [&app] { return app.isLockedByAppLock(); };
    trayInputs.makeTimerPanel = [&app, &trayExtra](QWidget* parent) -> QWidget* {
        // Opening the app from the panel shows the timer; the popup does not close by itself
        // when the window is raised from code.
        const auto openFocus = [&app, &trayExtra] {
            app.navigation().setSelectedTab(Destination::focus);
            if (trayExtra)
                trayExtra->hidePanel();
            app.raiseMainWindow();
        };
        return new TrayTimerView(
            app.workspace(), AmbientAudioEngine::shared(), openFocus, [] { QCoreApplication::quit(); }, parent);
    };
    trayInputs.raiseMainWindow = [&app] { app.raiseMainWindow(); };
    trayInputs.quit = [] { QCoreApplication::quit(); };
    trayInputs.desktopScheme = [&desktop] { return Appearance::schemeOf(desktop.colorScheme()); };
    trayInputs.panelForeground = [&trayPalette] { return trayPalette.foreground(); };
    return trayInputs;
}

// The object graph, the window, its menus and the tray, and the event loop until the app quits.
// Returns the event loop's exit code.
int runApp(std::unique_ptr<Workspace::StartedRead> workspaceRead,
    const std::vector<lectureRecordings::CutShort>& rescuedRecordings, LocalInstanceChannel& channel,
    const InstanceRequest& request, PortalDesktopAppearance& desktop, ApplicationTheme& theme)
{
    KavoriApp app(KavoriAppParts::makeDefault(std::make_unique<Workspace>(std::move(workspaceRead))));
    // Only after a crash mid-recording: the notebooks are read now, before the first frame.
    pageRecording::linkRescued(app.workspace(), lectureRecordings::directoryPath(), rescuedRecordings);
    // And those an earlier version's start kept but ended before linking, once the notebooks are in.
    pageRecording::linkLeftUnlinkedOnceLoaded(app.workspace(), lectureRecordings::directoryPath());
    // The palette's highlight follows the chosen accent.
    const auto followAccent = [&app, &theme] { theme.setAccent(accent::resolve(app.workspace().data().accentName)); };
    QObject::connect(&app.workspace(), &Workspace::dataChanged, &app, followAccent);
    followAccent();
    NotificationCenter& center = NotificationCenter::defaultCenter();
    const ShellNavigation navigation = app.shellNavigation();
    UrlRouter router(navigation, center);
    ShortcutHandler shortcuts(navigation, app.workspace(), center);
    ShortcutsDBusService shortcutsBus(systemShortcuts::busCalls(center, [&app] { app.raiseMainWindow(); }));
    shortcutsBus.registerOnSessionBus();
    ShareInviteHandler invites(shareInviteInputs(app));
    QObject::connect(&center, &NotificationCenter::openURL, &app, [&invites](const QUrl& url) { invites.handle(url); });
    // A request that comes while the saved sign-in is still being read waits for it.
    RequestHold requests(app.session().api(),
        [&](const InstanceRequest& r) { requestDelivery::deliver(r, navigation, router, center); });
    QObject::connect(&channel, &InstanceChannel::requestReceived, &app,
        [&requests](const InstanceRequest& forwarded) { requests.take(forwarded); });
    QObject::connect(&channel, &InstanceChannel::overlongRequestRefused, &app, [&app] {
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Kavori"),
            InstanceGate::overlongLinkMessage(), QMessageBox::Ok, &app.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });

    UpdateAlerts updateAlerts(app.updater(), updateAlertInputs(app));

    AppWindow& window = app.window();
    // The windows' icon is handed to the display whole, after the first frame, which it would
    // hold back.
    window.afterFirstFrame([] { QApplication::setWindowIcon(appWindowIcon()); });
    auto* menuBar = new QMenuBar(&window);
    window.layout()->setMenuBar(menuBar);
    AppMenus menus(menuBar, menuCallbacksFor(app, navigation, updateAlerts), center);

    TrayIndicator* trayExtra = nullptr;
    LinuxTrayPalette trayPalette;
    LinuxTrayIcon trayIcon;
    TrayIndicator tray(app.workspace(), trayIcon, trayInputsFor(app, trayExtra, desktop, trayPalette));
    trayExtra = &tray;

    auto refresh = [&] {
        menus.refresh();
        tray.refresh();
    };
    QObject::connect(&app, &KavoriApp::contentChanged, &app, refresh);
    QObject::connect(&app.workspace(), &Workspace::runningChanged, &app, [&menus] { menus.refresh(); });
    QObject::connect(&app.workspace(), &Workspace::midSessionChanged, &app, [&menus] { menus.refresh(); });
    QObject::connect(&app.updater(), &Updater::stateChanged, &app, [&menus] { menus.refresh(); });
    refresh();

    // With the tray icon the app keeps running when its window is closed.
    QApplication::setQuitOnLastWindowClosed(!LinuxTrayIcon::desktopShowsTray());
    app.raiseMainWindow();
    requests.take(request);
    const int code = QApplication::exec();
    SoundPlayer::shared().settle();
    return code;
}

} // namespace

int runKavoriApplication(int argc, char** argv)
{
    setApplicationIdentity();
    // The program's own arguments, apart from Qt's.
    const QStringList arguments = InstanceRequest::argumentsOf(argc, argv);
    if (const std::optional<int> code = answerWithoutWindow(argc, argv, arguments))
        return *code;
    QString argumentError;
    std::optional<InstanceRequest> request = InstanceRequest::fromArguments(arguments, &argumentError);
    if (!request) {
        QTextStream(stderr) << argumentError << '\n';
        return 2;
    }
    // Earlier versions kept the workspace and the documents in a folder of another name.
    dataFolder::adoptEarlierFolder();
    // Before anything is read or written there, the instance lock first.
    dataFolder::create();
    const QString workspaceFile = Workspace::defaultStorageURL();
    // The window opens before the notebooks and the focus history are read (see AppWindow); the
    // rest of the file is read meanwhile, while the display is connected and the fonts loaded.
    std::unique_ptr<Workspace::StartedRead> workspaceRead
        = Workspace::startReading(workspaceFile, Workspace::Loading::heavyPartsLater);
    // Qt sees only its own options: the X11 platform would take "--title TEXT" for the first
    // window's title, and the tray icon's window would carry the task's name.
    std::vector<char*> qtArguments = InstanceRequest::argumentsForQt(argc, argv);
    int qtArgumentCount = int(qtArguments.size()) - 1;
    QApplication application(qtArgumentCount, qtArguments.data());
    // This version has started: the updater kept the install it replaced until now, to bring it
    // back if this one could not start.
    Updater::removeReplacedInstall(UpdatePlatform::system().runningAppFolder());

    // The desktop session's end (SIGTERM at log-out), Ctrl+C and a closed terminal quit as Quit
    // does, from before the workspace's lock is taken to after the app's last save: a signal that
    // comes meanwhile is told once the event loop runs, and never cuts a save short.
    TerminationSignals sessionEnd;
    QObject::connect(&sessionEnd, &TerminationSignals::received, qApp, [] { QCoreApplication::quit(); });

    // A second start for the same user hands its request, with the desktop's permission to
    // raise a window, to the running app and ends. Only the start holding the workspace's lock
    // goes on: one app at a time writes the file.
    LocalInstanceChannel channel;
    InstanceGate gate(channel, InstanceGate::lockPathFor(workspaceFile));
    request->activationToken = windowActivation::tokenOfThisStart();
    if (const std::optional<int> code = exitCodeUnlessRun(gate.pass(*request), workspaceRead))
        return *code;
    const std::vector<lectureRecordings::CutShort> rescuedRecordings = sweepLeftovers();
    // This start shows its own window: the platform has already used its token.
    request->activationToken.clear();
    // Connecting to the session bus waits for the bus to answer (or, without one, for a bus to be
    // launched). Started on a pooled thread, that wait overlaps the fonts and the window's
    // building; the desktop's appearance, the keyring and the tray then find the bus connected
    // (or wait for what is left) instead of holding the first frame for the whole of it.
    connectSessionBusAhead();

    KavoriFont::installBundledFonts();
    PortalDesktopAppearance desktop;
    Appearance appearance(&desktop);
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);

    // The workspace's reader may still be on the file's first part, which the main thread would
    // wait for idle: it opens meanwhile what the first frame draws whatever the data holds, the
    // font's faces and the menu bar's icon (with the image plugins it is read through).
    KavoriFont::openFaces();
    (void)QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);

    const int code = runApp(std::move(workspaceRead), rescuedRecordings, channel, *request, desktop, theme);
    Appearance::setShared(nullptr);
    return code;
}

} // namespace kavori
