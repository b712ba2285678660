#include "KavoriApp.h"

#include "AppWindow.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/RoundCompletedHandler.h"
#include "app/focus/SoundPlayer.h"
#include "app/notes/extras/LectureRecordings.h"
#include "app/notes/reader/QtPdfPageCounter.h"
#include "app/platform/InterfaceLanguage.h"
#include "app/platform/LinuxDeviceOwnerAuthenticator.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/ui/Appearance.h"
#include "app/ui/PlatformTexts.h"
#include "core/account/AccountSession.h"
#include "core/account/NotebookSync.h"
#include "core/cloud/CloudAPI.h"
#include "core/notes/DocumentLibrary.h"
#include "core/platform/DesktopSessionVault.h"
#include "core/platform/LinuxDeviceInfo.h"
#include "core/platform/SecretServiceSessionVault.h"
#include "core/updater/Updater.h"
#include "core/workspace/ThemeMode.h"
#include "core/workspace/Workspace.h"

#include <QSoundEffect>

namespace kavori {

KavoriAppParts::KavoriAppParts() = default;
KavoriAppParts::KavoriAppParts(KavoriAppParts&&) noexcept = default;
KavoriAppParts::~KavoriAppParts()
{
    if (api)
        (void)api->finishVaultWrites(vaultWritesWait);
}

KavoriAppParts KavoriAppParts::makeDefault(std::unique_ptr<Workspace> workspace)
{
    KavoriAppParts parts;
    parts.workspace = std::move(workspace);
    // The keyring when the desktop has one; a sign-in saved in the file moves there once. Chosen
    // off the start path: the saved session arrives as the vault's late answer.
    CloudEnvironment environment;
    environment.device = std::make_shared<LinuxDeviceInfo>();
    parts.api = std::make_unique<CloudAPI>(CloudAPI::serviceOrigin(), nullptr,
        std::make_shared<DesktopSessionVault>(CloudAPI::serviceOrigin().toString(QUrl::StripTrailingSlash)),
        std::move(environment));
    parts.vaultWritesWait = SecretServiceSessionVault::writesAtEndWait;
    parts.session = std::make_unique<AccountSession>(*parts.api, *parts.workspace);
    // A recording made again goes from here once the account holds the one that replaced it.
    parts.session->notebooks().setRecordingsFolder(lectureRecordings::directoryPath());
    parts.documentLibrary = std::make_unique<DocumentLibrary>(DocumentLibrary::defaultDirectory());
    UpdaterOptions updates;
    updates.installRefusalText = &PlatformTexts::installToAutoUpdate;
    parts.updater = std::make_unique<Updater>(updates);
    parts.authenticator = std::make_unique<LinuxDeviceOwnerAuthenticator>();
    parts.webAuth = std::make_unique<BrowserWebAuth>();
    return parts;
}

KavoriApp::KavoriApp(KavoriAppParts parts, QObject* parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    // Here rather than in makeDefault, so every assembled application reads the PDFs it imports.
    documentLibrary().setPdfPageCounter(&QtPdfPageCounter::shared());
    installRoundCompletedHandler(workspace(), AmbientAudioEngine::shared(), SoundPlayer::shared(), m_notifier);
    if (const auto& user = session().user())
        m_userID = user->id;
    m_lastContent = content();
    connect(&session(), &AccountSession::userChanged, this, &KavoriApp::userChanged);
    connect(&workspace(), &Workspace::dataChanged, this, [this] {
        applyThemeMode();
        InterfaceLanguage::apply(workspace().selectedLanguage());
        if (content() != m_lastContent) {
            m_lastContent = content();
            Q_EMIT contentChanged();
        }
    });
    applyThemeMode();
    // Before the first window: every screen is built in the chosen language.
    InterfaceLanguage::apply(workspace().selectedLanguage());
}

KavoriApp::~KavoriApp()
{
    // The window's screens hold the objects by reference: it goes first.
    m_window.reset();
    workspace().onRoundCompleted = nullptr;
    // The translators are the process's: what follows this app (another one in the same process,
    // as in the tests) starts from the program's own language again.
    InterfaceLanguage::apply(AppLanguage::en);
}

bool KavoriApp::isWorkspaceAccessible() const
{
    return session().user().has_value() && (!workspace().data().touchIDLockEnabled.value_or(false) || m_appUnlocked);
}

bool KavoriApp::isLockedByAppLock() const
{
    return session().user().has_value() && workspace().data().touchIDLockEnabled.value_or(false) && !m_appUnlocked;
}

WindowContent KavoriApp::contentFor(bool signedIn, bool lockEnabled, bool appUnlocked)
{
    if (!signedIn)
        return WindowContent::signIn;
    if (lockEnabled && !appUnlocked)
        return WindowContent::appLock;
    return WindowContent::main;
}

WindowContent KavoriApp::content() const
{
    return contentFor(
        session().user().has_value(), workspace().data().touchIDLockEnabled.value_or(false), m_appUnlocked);
}

void KavoriApp::unlock()
{
    if (m_appUnlocked)
        return;
    m_appUnlocked = true;
    m_lastContent = content();
    Q_EMIT contentChanged();
}

void KavoriApp::userChanged()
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

void KavoriApp::applyThemeMode()
{
    Appearance::shared().setThemeMode(themeMode::resolve(workspace().data().themeMode));
}

ShellNavigation KavoriApp::shellNavigation()
{
    ShellNavigation nav;
    nav.isWorkspaceAccessible = [this] { return isWorkspaceAccessible(); };
    nav.selectTab = [this](Destination dest) { m_navigation.setSelectedTab(dest); };
    nav.renewNewTaskFocusToken = [this] { m_navigation.renewNewTaskFocusToken(); };
    nav.raiseMainWindow = [this] { raiseMainWindow(); };
    return nav;
}

AppWindow& KavoriApp::window()
{
    if (!m_window)
        m_window = std::make_unique<AppWindow>(*this);
    return *m_window;
}

void KavoriApp::raiseMainWindow()
{
    AppWindow& w = window();
    if (w.isMinimized())
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace kavori
