/*
 * Holds the application's long-lived objects and decides what its window shows: sign-in, the app
 * lock or the main screen. The choice follows from the session's user, the workspace's lock
 * setting and m_appUnlocked. When the user or the workspace data changes, it is computed again,
 * compared with m_lastContent, and announced through contentChanged if it differs. The window is
 * built on first request and destroyed before the objects it uses.
 */
#include "KavoriMacApp.h"

#include "AppWindow.h"
#include "BrowserWebAuth.h"
#include "LinuxDeviceOwnerAuthenticator.h"
#include "account/MacAccountSession.h"
#include "cloud/CloudAPI.h"
#include "cloud/FileSessionVault.h"
#include "focus/AmbientAudioEngine.h"
#include "focus/MacSoundPlayer.h"
#include "focus/RoundCompletedHandler.h"
#include "notes/MacDocumentLibrary.h"
#include "ui/Appearance.h"
#include "updater/MacUpdater.h"
#include "workspace/MacThemeMode.h"
#include "workspace/MacWorkspace.h"

#include <QSoundEffect>

namespace kavori {

KavoriMacAppParts::KavoriMacAppParts() = default;
KavoriMacAppParts::KavoriMacAppParts(KavoriMacAppParts&&) noexcept = default;
KavoriMacAppParts::~KavoriMacAppParts() = default;

KavoriMacAppParts KavoriMacAppParts::makeDefault()
{
    KavoriMacAppParts parts;
    // The window opens before the notebooks and the focus history are read (see AppWindow).
    parts.workspace = std::make_unique<MacWorkspace>(MacWorkspace::defaultStorageURL(), MacWorkspace::Loading::heavyPartsLater);
    parts.api = std::make_unique<CloudAPI>(CloudAPI::serviceOrigin(), nullptr, std::make_shared<FileSessionVault>());
    // The session is built on the API and the workspace, so both must exist by now. Moving the
    // parts later moves only the pointers; the objects stay at their addresses.
    parts.session = std::make_unique<MacAccountSession>(*parts.api, *parts.workspace);
    parts.documentLibrary = std::make_unique<MacDocumentLibrary>(MacDocumentLibrary::defaultDirectory());
    parts.updater = std::make_unique<MacUpdater>();
    parts.authenticator = std::make_unique<LinuxDeviceOwnerAuthenticator>();
    parts.webAuth = std::make_unique<BrowserWebAuth>();
    return parts;
}

KavoriMacApp::KavoriMacApp(KavoriMacAppParts parts, QObject* parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    installRoundCompletedHandler(workspace(), AmbientAudioEngine::shared(), MacSoundPlayer::shared(), m_notifier);
    if (const auto& user = session().user())
        m_userID = user->id;
    // Recorded before the signals are connected, so the first change is compared with the real
    // starting state.
    m_lastContent = content();
    connect(&session(), &MacAccountSession::userChanged, this, &KavoriMacApp::userChanged);
    connect(&workspace(), &MacWorkspace::dataChanged, this, [this] {
        applyThemeMode();
        if (content() != m_lastContent) {
            m_lastContent = content();
            Q_EMIT contentChanged();
        }
    });
    applyThemeMode();
}

KavoriMacApp::~KavoriMacApp()
{
    // The window's screens hold the objects by reference: it goes first.
    m_window.reset();
    // The round handler was given m_notifier, a member of this object, so the callback is emptied
    // before the members go.
    workspace().onRoundCompleted = nullptr;
}

bool KavoriMacApp::isWorkspaceAccessible() const
{
    // An unset lock setting counts as off. Signed out, both this and isLockedByTouchID() are
    // false.
    return session().user().has_value() && (!workspace().data().touchIDLockEnabled.value_or(false) || m_appUnlocked);
}

bool KavoriMacApp::isLockedByTouchID() const
{
    return session().user().has_value() && workspace().data().touchIDLockEnabled.value_or(false) && !m_appUnlocked;
}

// Being signed out outranks the lock: (false, true, false) gives signIn, while (true, true, false)
// gives appLock.
WindowContent KavoriMacApp::contentFor(bool signedIn, bool lockEnabled, bool appUnlocked)
{
    if (!signedIn)
        return WindowContent::signIn;
    if (lockEnabled && !appUnlocked)
        return WindowContent::appLock;
    return WindowContent::main;
}

WindowContent KavoriMacApp::content() const
{
    return contentFor(
        session().user().has_value(), workspace().data().touchIDLockEnabled.value_or(false), m_appUnlocked);
}

void KavoriMacApp::unlock()
{
    if (m_appUnlocked)
        return;
    m_appUnlocked = true;
    // Updated before the signal, so a later data change does not announce the same content again.
    m_lastContent = content();
    Q_EMIT contentChanged();
}

void KavoriMacApp::userChanged()
{
    std::optional<QString> id;
    if (const auto& user = session().user())
        id = user->id;
    // Signing out re-arms the lock, so the next sign-in meets it again.
    if (id != m_userID && !id)
        m_appUnlocked = false;
    m_userID = id;
    if (content() != m_lastContent) {
        m_lastContent = content();
        Q_EMIT contentChanged();
    }
}

void KavoriMacApp::applyThemeMode()
{
    Appearance::shared().setThemeMode(themeMode::resolve(workspace().data().themeMode));
}

// The callbacks capture this object, so the returned struct must not be called after it is gone.
ShellNavigation KavoriMacApp::shellNavigation()
{
    ShellNavigation nav;
    nav.isWorkspaceAccessible = [this] { return isWorkspaceAccessible(); };
    nav.selectTab = [this](MacDestination dest) { m_navigation.setSelectedTab(dest); };
    nav.renewNewTaskFocusToken = [this] { m_navigation.renewNewTaskFocusToken(); };
    nav.raiseMainWindow = [this] { raiseMainWindow(); };
    return nav;
}

AppWindow& KavoriMacApp::window()
{
    if (!m_window)
        m_window = std::make_unique<AppWindow>(*this);
    return *m_window;
}

void KavoriMacApp::raiseMainWindow()
{
    AppWindow& w = window();
    if (w.isMinimized())
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace kavori
