#pragma once

#include "AppNavigation.h"
#include "ShellNavigation.h"
#include "app/platform/FreedesktopNotifier.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <memory>

namespace kavori {

class AppWindow;
class CloudAPI;
class DeviceOwnerAuthenticator;
class AccountSession;
class DocumentLibrary;
class Updater;
class Workspace;
class WebAuth;

// What the main window shows, decided from the sign-in and lock state alone.
enum class WindowContent { signIn, appLock, main };

// The long-lived objects of the process, one of each. A test builds its own; the application
// builds them with makeDefault().
struct KavoriAppParts {
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<AccountSession> session;
    std::unique_ptr<DocumentLibrary> documentLibrary;
    std::unique_ptr<Updater> updater;
    std::unique_ptr<DeviceOwnerAuthenticator> authenticator;
    std::unique_ptr<WebAuth> webAuth;
    // How long the end waits for the saved session's last writes (a sign-out's removal behind a
    // keyring's unlock prompt) before the vault abandons them.
    std::chrono::milliseconds vaultWritesWait { 0 };

    KavoriAppParts();
    KavoriAppParts(KavoriAppParts&&) noexcept;
    ~KavoriAppParts();
    // The given workspace (of the default file), the API client on the compiled-in service with
    // the vault at its default place, the session, the library at its default folder and the
    // updater. Makes no request and starts no timer.
    static KavoriAppParts makeDefault(std::unique_ptr<Workspace> workspace);
};

// The application object: owns the long-lived objects and the navigation state, decides the
// window's content, boots the session when the content is first shown and re-arms the app lock
// on sign-out. Screens receive the objects by reference and never create their own.
class KavoriApp : public QObject {
    Q_OBJECT
public:
    explicit KavoriApp(KavoriAppParts parts, QObject* parent = nullptr);
    ~KavoriApp() override;

    Workspace& workspace() const { return *m_parts.workspace; }
    AccountSession& session() const { return *m_parts.session; }
    DocumentLibrary& documentLibrary() const { return *m_parts.documentLibrary; }
    Updater& updater() const { return *m_parts.updater; }
    DeviceOwnerAuthenticator& authenticator() const { return *m_parts.authenticator; }
    WebAuth& webAuth() const { return *m_parts.webAuth; }
    AppNavigation& navigation() { return m_navigation; }

    bool appUnlocked() const { return m_appUnlocked; }
    // Signed in, and the lock is off or was passed in this process.
    bool isWorkspaceAccessible() const;
    // Signed in, and the app lock is on and not yet passed in this process.
    bool isLockedByAppLock() const;
    WindowContent content() const;
    static WindowContent contentFor(bool signedIn, bool lockEnabled, bool appUnlocked);

    // The lock screen's success.
    void unlock();
    // The callbacks the URL router, menus, shortcuts and tray use.
    ShellNavigation shellNavigation();

    // The main window, created on first use.
    AppWindow& window();
    // Shows, restores and raises the main window.
    void raiseMainWindow();

Q_SIGNALS:
    void contentChanged();

private:
    void userChanged();
    void applyThemeMode();

    FreedesktopNotifier m_notifier; // outlives the workspace's round-completed handler
    KavoriAppParts m_parts;
    AppNavigation m_navigation;
    bool m_appUnlocked = false;
    std::optional<QString> m_userID;
    WindowContent m_lastContent = WindowContent::signIn;
    std::unique_ptr<AppWindow> m_window;
};

} // namespace kavori
