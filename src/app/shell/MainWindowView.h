#pragma once

#include "Destination.h"
#include "core/cloud/SharedNotebookSummary.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QTimer;

namespace kavori {

class AccountMenuPopup;
class MotionTransition;
class OverlayHost;
class AppNavigation;
class DeviceOwnerAuthenticator;
class AccountSession;
class DocumentLibrary;
class Updater;
class Workspace;
class SidebarView;
class TodayView;
class TopHeaderView;

// The main window's content while the workspace is accessible: the sidebar, the top header, the
// detail area with one screen per destination, and the overlays above them (account menu,
// settings panel, command palette, desk display). Its view state starts afresh with every new
// instance; the navigation state belongs to the application.
class MainWindowView : public QWidget {
    Q_OBJECT
public:
    MainWindowView(Workspace& workspace, AccountSession& session, DocumentLibrary& documentLibrary, Updater& updater,
        AppNavigation& navigation, QWidget* parent = nullptr);
    ~MainWindowView() override;
    // The lock screen's owner check, which Settings › Security asks whether the lock can unlock here.
    void setAppLock(DeviceOwnerAuthenticator* appLock);

    // --- view state ----------------------------------------------------------------------------
    bool sidebarVisible() const { return m_sidebarVisible; }
    void setSidebarVisible(bool visible);
    bool showAccountMenu() const;
    void setShowAccountMenu(bool show);
    bool showSettingsModal() const;
    void setShowSettingsModal(bool show);
    bool showDevicesSheet() const;
    bool showHelpSheet() const;
    const std::optional<QString>& requestedNotebookID() const { return m_requestedNotebookID; }
    int requestedNotebookPage() const { return m_requestedNotebookPage; }
    bool pendingNewTaskFocus() const { return m_pendingNewTaskFocus; }

    // --- parts, for tests and screenshots -------------------------------------------------------
    SidebarView* sidebar() const { return m_sidebar; }
    TopHeaderView* header() const { return m_header; }
    QWidget* detailScreen() const { return m_detail; }
    // The overlays above the screens and their stack.
    OverlayHost* overlays() const { return m_overlays; }
    AccountMenuPopup* accountMenu() const;
    // Whether the account menu is on screen: its flag and the sidebar both.
    bool accountMenuShown() const;
    QWidget* commandPalette() const;
    QWidget* deskDisplay() const;
    // How far the account menu, the settings layer, the palette and the desk display have come
    // in (null when closed or on their way out).
    MotionTransition* accountMenuMotion() const;
    MotionTransition* sidebarMotion() const { return m_sidebarMotion; }
    MotionTransition* settingsMotion() const;
    MotionTransition* paletteMotion() const;
    MotionTransition* deskMotion() const;
    QWidget* settingsPanel() const;
    // Builds the Settings card ahead (see OverlayHost::buildSettingsAhead()).
    void buildSettingsAhead();
    void buildSettingsAheadInSteps();
    // The card built ahead and waiting for its next opening, or null.
    QWidget* settingsBuiltAhead() const;
    // The still picture of the screens that stands in for them while an overlay comes or goes;
    // hidden otherwise.
    QWidget* beneathSnapshot() const;

    // The screen for a destination; later screens are placeholders with their title.
    QWidget* buildScreen(Destination dest);

    // Shows Notes and opens one of the user's notebooks, or a notebook shared with the user
    // from the Shared shelf (a redeemed share link).
    void openNotebook(const QString& id, int page);
    void openSharedNotebook(const SharedNotebookSummary& item);

Q_SIGNALS:
    // A notebook was asked for (requestedNotebookID) while the Notes screen may already show.
    void notebookRequested();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showSelectedScreen();
    void letScreenGo(QWidget* screen);
    // Deletes the screens let go, once control is back in the event loop.
    void releaseLeavingScreens();
    // Draws the Notes library's first tiles ahead while nothing else waits (MainWindowNotes.cpp).
    void prepareNotesAhead();
    // Keyboard focus into the shown screen, unless something inside it already holds it.
    void focusContent();
    void restartForUpdate();
    void confirmUpdateDuringFocus();
    void runningChanged();
    // The Tasks screen and the task reminders that outlive it (MainWindowTasks.cpp).
    QWidget* buildTasksScreen();
    void startTaskReminders();
    // The Notes screen (MainWindowNotes.cpp).
    QWidget* buildNotesScreen();

    Workspace& m_workspace;
    AccountSession& m_session;
    DocumentLibrary& m_documentLibrary;
    Updater& m_updater;
    AppNavigation& m_navigation;
    QPointer<DeviceOwnerAuthenticator> m_appLock;

    bool m_sidebarVisible = true;
    std::optional<QString> m_requestedNotebookID;
    int m_requestedNotebookPage = 0;
    std::optional<SharedNotebookSummary> m_requestedSharedNotebook;
    bool m_pendingNewTaskFocus = false;
    bool m_confirmUpdateDuringFocus = false;
    bool m_painted = false;
    QTimer* m_notesAhead = nullptr;
    // Its time came while the window was hidden or minimised: it comes again when the window shows.
    bool m_notesAheadDue = false;
    bool m_retranslatePending = false;

    QWidget* m_mainRow;
    QWidget* m_sidebarColumn;
    SidebarView* m_sidebar;
    QWidget* m_sidebarDivider;
    TopHeaderView* m_header;
    QWidget* m_detailHolder;
    QWidget* m_detail = nullptr;
    std::optional<Destination> m_detailFor;
    // Today, kept (hidden) while another destination shows.
    QPointer<TodayView> m_today;
    // Screens let go, deleted after the window's next frame.
    QList<QPointer<QWidget>> m_leavingScreens;
    MotionTransition* m_sidebarMotion;
    OverlayHost* m_overlays;
};

} // namespace kavori
