#pragma once

#include "app/ui/Colors.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

namespace kavori {

class AccountMenuPopup;
class AccountSession;
class AppNavigation;
class BeneathPicture;
class DeviceOwnerAuthenticator;
class MotionTransition;
class Updater;
class Workspace;

// The overlays of the main window and their stack: the account menu, the modal layer that holds
// Settings or one of the two sheets (signed-in devices, help), the command palette and the desk
// display, bottom to top. It opens and closes them with their motions, keeps the topmost one
// modal (keys, focus, clicks and shortcuts of what lies under it are held back), stands a picture
// of the screens beneath in for them while something moves, and builds the Settings card ahead
// while the window is quiet so that its opening shows at once. Its overlays are children of the
// view it was made for.
class OverlayHost final : public QObject {
    Q_OBJECT
public:
    // What it asks of the view beneath.
    struct Beneath {
        // The widget that holds the screens (under every overlay).
        QWidget* screens = nullptr;
        // The sidebar's slide, under which no picture is held.
        MotionTransition* sidebarMotion = nullptr;
        std::function<bool()> sidebarVisible;
        // The screen shown, whose own sheets count as overlays.
        std::function<QWidget*()> detail;
        // Keyboard focus into the shown screen, once no overlay is up.
        std::function<void()> focusContent;
        std::function<void(const QString& notebookID)> openNotebook;
        // The account menu opened or closed (the footer shows it).
        std::function<void(bool open)> accountMenuChanged;
    };

    OverlayHost(Workspace& workspace, AccountSession& session, Updater& updater, AppNavigation& navigation,
        QWidget* view, Beneath beneath);
    ~OverlayHost() override;

    void setAppLock(DeviceOwnerAuthenticator* appLock);

    bool showAccountMenu() const { return m_showAccountMenu; }
    void setShowAccountMenu(bool show);
    bool showSettingsModal() const { return m_showSettingsModal; }
    void setShowSettingsModal(bool show);
    bool showDevicesSheet() const { return m_showDevicesSheet; }
    void setShowDevicesSheet(bool show);
    bool showHelpSheet() const { return m_showHelpSheet; }
    void setShowHelpSheet(bool show);
    // Whether the account menu is on screen: its flag and the sidebar both.
    bool accountMenuShown() const;

    AccountMenuPopup* accountMenu() const { return m_accountMenu; }
    QWidget* commandPalette() const { return m_palette; }
    QWidget* deskDisplay() const { return m_desk; }
    QWidget* settingsPanel() const { return m_settingsPanel; }
    // How far each overlay has come in (null when closed or on its way out).
    MotionTransition* accountMenuMotion() const { return m_menuMotion; }
    MotionTransition* settingsMotion() const;
    MotionTransition* paletteMotion() const;
    MotionTransition* deskMotion() const;
    // The still picture of the screens that stands in for them while an overlay comes or goes;
    // hidden otherwise.
    QWidget* beneathPicture() const;
    // The overlay that holds the keyboard (desk display, palette, settings or sheet, account
    // menu, a sheet of the shown screen), or null.
    QWidget* topOverlay() const;

    // Opens and closes overlays to match the flags and the navigation's.
    void sync();
    // Lays the overlays out over the view, in their stacking order.
    void layout();
    // The picture beneath lets go at once (a change of screen, look or language).
    void dropBeneath();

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
    // The window showed or came back from the taskbar: a card due to be built ahead is.
    void windowShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
    void placeAccountMenu();
    void closeModal();
    // The steps of building the Settings card ahead; each does nothing once the card has been
    // taken by an opening (or dropped), and a step but the first nothing for a window put away.
    bool startSettingsAhead();
    void laySettingsAheadOut();
    void drawSettingsAhead();
    void reserveBeneathForSettingsAhead();
    bool windowPutAway() const;
    void placeModalPanel(QWidget* layer, QWidget* panel, QWidget* content, bool settings);
    void updateModality();
    // While an overlay moves, the screens under it are drawn from one picture taken when it
    // started instead of repainting under every frame of the fading dim; live again once every
    // overlay has settled, given back a band a frame so no frame repaints the whole window, or at
    // once when what lies beneath changes size, look or screen.
    void holdBeneath(bool entering);
    // Puts up the picture taken for a motion (with its first step when only something goes).
    void showBeneath();
    void releaseBeneath();
    // The desk display's exit at once, over a picture of the screens beneath drawn in bands as it
    // starts; false when it is to go the usual way.
    bool leaveDeskOverPicture(QWidget* desk);
    // Keyboard focus into the topmost overlay (its proxy, else its first Tab stop).
    void focusTopOverlay();
    // Whether a widget, shortcut or action lies under the topmost overlay.
    bool isBehindOverlay(const QObject* object) const;

    Workspace& m_workspace;
    AccountSession& m_session;
    Updater& m_updater;
    AppNavigation& m_navigation;
    QWidget* m_view;
    Beneath m_beneathView;
    QPointer<DeviceOwnerAuthenticator> m_appLock;

    bool m_showAccountMenu = false;
    bool m_showSettingsModal = false;
    bool m_showDevicesSheet = false;
    bool m_showHelpSheet = false;
    bool m_redirectingKey = false;
    bool m_overlayUp = false;

    BeneathPicture* m_beneath;
    QSize m_beneathFor; // the window's size when the picture was taken
    bool m_beneathDue = false; // taken, and to be shown with the motion's first step
    QList<QPointer<MotionTransition>> m_heldBy;
    QWidget* m_menuCatcher;
    AccountMenuPopup* m_accountMenu;
    MotionTransition* m_menuMotion = nullptr;
    QPointer<QWidget> m_settingsLayer;
    QPointer<QWidget> m_settingsPanel;
    QPointer<QWidget> m_modalContent;
    QPointer<QWidget> m_modalTop;
    QPointer<QWidget> m_focusBeforeModal;
    QPointer<QWidget> m_palette;
    QPointer<QWidget> m_desk;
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
