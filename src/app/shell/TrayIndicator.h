#pragma once

#include "TrayLabel.h"
#include "app/ui/Colors.h"

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QFrame;
class QWidget;

namespace kavori {

class TrayIcon;
class TrayLockedView;
class Workspace;

// The tray icon and its panel, a popup under the icon: the timer panel while the workspace is
// accessible, otherwise the locked or sign-in panel. The application calls refresh() whenever
// its sign-in or lock state changes; timer changes are followed on their own. Each panel is built
// the first time it is needed and kept: a change shows the other one or sets its texts.
class TrayIndicator : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        std::function<bool()> isWorkspaceAccessible;
        std::function<bool()> isLockedByAppLock;
        // Builds the timer panel (the application passes the focus timer's panel view).
        std::function<QWidget*(QWidget* parent)> makeTimerPanel;
        // "Open Kavori" on the locked panel: raise the main window.
        std::function<void()> raiseMainWindow;
        std::function<void()> quit;
        // The desktop's own colour preference (the portal's), which its panel follows; the
        // icon is drawn again when the appearance reports a change.
        std::function<std::optional<ColorScheme>()> desktopScheme;
        // The panel's own text colour where it states one (the tray's palette); it decides the
        // glyph's colour when the desktop states no colour preference.
        std::function<std::optional<QColor>()> panelForeground;
    };

    // tray: the icon on the desktop; it outlives this.
    TrayIndicator(Workspace& workspace, TrayIcon& tray, Inputs inputs, QObject* parent = nullptr);
    ~TrayIndicator() override;

    TrayLabel label() const;
    QIcon currentIcon() const { return m_icon; }
    QString toolTip() const;
    // The glyph colour for the desktop's panel: from the desktop's own colour preference, else
    // from the panel's own text colour, else light.
    static QColor trayInk(std::optional<ColorScheme> desktop, std::optional<QColor> panelForeground = std::nullopt);
    // The ring drawn around the glyph where neither the desktop nor the panel states a colour:
    // the panel may then be light or dark, and a light glyph ringed in dark reads on both.
    static std::optional<QColor> trayOutline(
        std::optional<ColorScheme> desktop, std::optional<QColor> panelForeground = std::nullopt);

    // The popup frame and what it shows now (built on first use).
    QFrame* panel();
    QWidget* panelContent() const;
    void showPanel();
    void togglePanel();
    void hidePanel();

    // Re-reads the sign-in and lock state: label, tooltip and panel content.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshLabel();
    // The tray's tooltip and its panel show the round's seconds, when the desktop shows them.
    void reportCountdownShown();
    // What the panel shows: the timer while the workspace is accessible, else why it is not.
    enum class PanelContent { timer, locked, signedOut };
    PanelContent panelContentNow() const;
    // Shows the content for the state, building it when it is needed the first time.
    void showPanelContent();
    QPoint panelPosition(const QSize& size) const;

    Workspace& m_workspace;
    TrayIcon& m_tray;
    Inputs m_inputs;
    QIcon m_icon;
    QFrame* m_panel = nullptr;
    QPointer<QWidget> m_timerPanel;
    QPointer<TrayLockedView> m_lockedPanel;
    TrayLabel m_label;
};

} // namespace kavori
