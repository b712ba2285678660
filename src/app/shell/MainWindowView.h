#pragma once

#include "Destination.h"
#include "cloud/SharedNotebookSummary.h"
#include "ui/Colors.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QTimer;

namespace kavori {

class AccountMenuPopup;
class MotionTransition;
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
    bool showAccountMenu() const { return m_showAccountMenu; }
    void setShowAccountMenu(bool show);
    bool showSettingsModal() const { return m_showSettingsModal; }
    void setShowSettingsModal(bool show);
    bool showDevicesSheet() const { return m_showDevicesSheet; }
    bool showHelpSheet() const { return m_showHelpSheet; }
    const std::optional<QString>& requestedNotebookID() const { return m_requestedNotebookID; }
    int requestedNotebookPage() const { return m_requestedNotebookPage; }
    bool pendingNewTaskFocus() const { return m_pendingNewTaskFocus; }

    // --- parts, for tests and screenshots -------------------------------------------------------
    SidebarView* sidebar() const { return m_sidebar; }
    TopHeaderView* header() const { return m_header; }
    QWidget* detailScreen() const { return m_detail; }
    AccountMenuPopup* accountMenu() const { return m_accountMenu; }
    // Whether the account menu is on screen: its flag and the sidebar both.
    bool accountMenuShown() const;
    QWidget* commandPalette() const { return m_palette; }
    QWidget* deskDisplay() const { return m_desk; }
    // How far the account menu, the settings layer, the palette and the desk display have come
    // in (null when closed or on their way out).
    MotionTransition* accountMenuMotion() const { return m_menuMotion; }
    MotionTransition* sidebarMotion() const { return m_sidebarMotion; }
    MotionTransition* settingsMotion() const;
    MotionTransition* paletteMotion() const;
    MotionTransition* deskMotion() const;
    QWidget* settingsPanel() const { return m_settingsPanel; }
    // Builds the Settings card now, hidden, and draws it once, so its next opening shows at once:
    // done a while after the window first shows, unless Settings was opened before, and again a
    // while after each closing, for a window that shows (not hidden or minimised).
    void buildSettingsAhead();
    // The same in steps, each on its own turn of the event loop (built, laid out, drawn, the
    // memory for the picture of the screens beneath made), so that no step holds a key press or
    // a frame for the whole: the way the window does it. An opening between the steps takes the
    // card as far as it got and finishes it as a card built at the click would be.
    void buildSettingsAheadInSteps();
    // The card built ahead and waiting for its next opening, or null.
    QWidget* settingsBuiltAhead() const { return m_settingsAhead.layer; }
    // The still picture of the screens that stands in for them while an overlay comes or goes;
    // hidden otherwise.
    QWidget* beneathSnapshot() const { return m_beneath; }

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
    // Draws the Notes library's first tiles ahead while nothing else waits (MainWindowNotes.cpp).
    void prepareNotesAhead();
    void layoutOverlays();
    void placeAccountMenu();
    // Keyboard focus into the shown screen, unless something inside it already holds it.
    void focusContent();
    void syncOverlays();
    // The dimming layer holding the Settings card or one of the two sheets, hidden.
    struct ModalLayer {
        QPointer<QWidget> layer;
        QPointer<QWidget> panel;
        QPointer<QWidget> content;
        QPointer<MotionTransition> motion;
        QString host; // the service host its content was made for
        ColorScheme scheme = ColorScheme::light; // and the look (some of its pictures keep it)
    };
    ModalLayer makeModalLayer(bool settings);
    // The steps of building the Settings card ahead; each does nothing once the card has been
    // taken by an opening (or dropped), and a step but the first nothing for a window put away.
    bool startSettingsAhead();
    void laySettingsAheadOut();
    void drawSettingsAhead();
    void reserveBeneathForSettingsAhead();
    void placeModalPanel(QWidget* layer, QWidget* panel, QWidget* content, bool settings);
    // The overlay that holds the keyboard (desk display, palette, settings or sheet, account
    // menu), or null.
    QWidget* topOverlay() const;
    void updateModality();
    // While an overlay moves, the screens under it are drawn from one picture taken when it
    // started instead of repainting under every frame of the fading dim; live again once every
    // overlay has settled, given back a band a frame so no frame repaints the whole window, or at
    // once when what lies beneath changes size, look or screen.
    void holdBeneath(bool entering);
    // Puts up the picture taken for a motion (with its first step when only something goes).
    void showBeneath();
    void releaseBeneath();
    void dropBeneath();
    // The desk display's exit at once, over a picture of the screens beneath drawn in bands as it
    // starts; false when it is to go the usual way.
    bool leaveDeskOverPicture(QWidget* desk);
    // Keyboard focus into the topmost overlay (its proxy, else its first Tab stop).
    void focusTopOverlay();
    // Whether a widget, shortcut or action lies under the topmost overlay.
    bool isBehindOverlay(const QObject* object) const;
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
    bool m_showAccountMenu = false;
    bool m_showSettingsModal = false;
    bool m_showDevicesSheet = false;
    bool m_showHelpSheet = false;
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
    bool m_redirectingKey = false;
    bool m_overlayUp = false;

    QWidget* m_mainRow;
    QWidget* m_beneath;
    QSize m_beneathFor; // the window's size when the picture was taken
    bool m_beneathDue = false; // taken, and to be shown with the motion's first step
    QList<QPointer<MotionTransition>> m_heldBy;
    QWidget* m_sidebarColumn;
    SidebarView* m_sidebar;
    QWidget* m_sidebarDivider;
    TopHeaderView* m_header;
    QWidget* m_detailHolder;
    QWidget* m_detail = nullptr;
    std::optional<Destination> m_detailFor;
    // Today, kept (hidden) while another destination shows.
    QPointer<TodayView> m_today;
    QWidget* m_menuCatcher;
    AccountMenuPopup* m_accountMenu;
    QPointer<QWidget> m_settingsLayer;
    QPointer<QWidget> m_settingsPanel;
    QPointer<QWidget> m_modalContent;
    QPointer<QWidget> m_modalTop;
    QPointer<QWidget> m_focusBeforeModal;
    QPointer<QWidget> m_palette;
    QPointer<QWidget> m_desk;
    MotionTransition* m_menuMotion;
    MotionTransition* m_sidebarMotion;
    QPointer<MotionTransition> m_settingsMotion;
    QPointer<MotionTransition> m_paletteMotion;
    QPointer<MotionTransition> m_deskMotion;
    ModalLayer m_settingsAhead;
    bool m_settingsAheadDue = true;
    // Its time came while the workspace was still reading its heavy parts.
    bool m_settingsAheadAfterRead = false;
    QTimer* m_settingsAheadTimer;
};

} // namespace kavori
