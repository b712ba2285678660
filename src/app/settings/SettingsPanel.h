#pragma once

#include "SettingsPane.h"
#include "SettingsState.h"
#include "app/ui/KavoriAccent.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace kavori {

class DesktopNotifier;
class SettingsRailRow;

// The settings panel: a rail with search, the nine tabs in three groups and the web home link
// on the left, the selected tab's pane in a scrolling area on the right, and the confirmations
// the panes ask for. With a close action it draws its header with a close button (Escape).

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    SettingsPanel(Workspace& workspace, AccountSession& session, KavoriAccent accent, SettingsServices services,
        bool showHeader, std::function<void()> onClose, QWidget* parent = nullptr);
    ~SettingsPanel() override;

    // The panel of the main window, with this computer's notifications, reminders and updater
    // added to what the window hands over (the tone player, the app lock's check, the help sheet).
    static SettingsPanel* forMainWindow(Workspace& workspace, AccountSession& session, Updater& updater,
        SettingsServices services, std::function<void()> onClose, QWidget* parent);
    // Sends the test notification through the notifier; done hears true once the desktop showed it.
    static std::function<void(std::function<void(bool shown)> done)> testNotificationSender(DesktopNotifier& notifier);
    // Sets the evening reminder up again at start (reminders live in the running application).
    static void restoreReminders(const Workspace& workspace);

    SettingsState& state() const { return *m_state; }
    SettingsPane* pane() const { return m_pane; }
    QLineEdit* searchField() const { return m_search; }
    // The header's close button, where the panel draws its header (null otherwise).
    QWidget* closeButton() const { return m_close; }
    // The rail's rows the search lets through, in order (for tests and keyboard travel).
    QList<QWidget*> railRows() const;
    // A panel built ahead of being shown: until it first shows, a change of what it draws only
    // marks it stale, and showing it brings it up to date before its first frame.
    void holdUntilShown();
    bool isHeld() const { return m_holding; }
    // Whether anything it draws changed while it was held.
    bool changedWhileHeld() const { return m_holding && (m_heldChange || (m_pane && m_pane->isStale())); }
    // Brings a held panel up to date now, still hidden.
    void catchUpWhileHeld();

Q_SIGNALS:
    // Something it draws changed while it was held.
    void heldContentChanged();

public:
protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The rail's rows and dividers, made once; updateRail() sets them from the state.
    void buildRail();
    void updateRail();
    // What the rail and the frame around the pane draw from with this accent, as bytes to compare.
    QByteArray railDrawnFrom(const QString& accentName) const;
    // Whether a change of the state touches anything the card draws.
    bool showsChange() const;
    void retranslate();
    void showPane();
    void presentRequests();
    // The help topics over the panel while the desktop app pane asks for them.
    void presentHelp();
    void recolor();
    // What a change of the state asks of the panel: the accent chosen, the rail, the pane shown.
    void follow();

    std::unique_ptr<SettingsState> m_state;
    KavoriAccent m_accent;
    QString m_accentName;
    bool m_showHeader;
    QLineEdit* m_search = nullptr;
    QLabel* m_title = nullptr;
    QWidget* m_close = nullptr;
    QWidget* m_rail = nullptr;
    QVBoxLayout* m_railRows = nullptr;
    std::vector<std::pair<SettingsTab, SettingsRailRow*>> m_rows;
    QByteArray m_railBuiltFrom;
    QScrollArea* m_scroll = nullptr;
    QPointer<SettingsPane> m_pane;
    QPointer<QWidget> m_helpSheet;
    SettingsTab m_shownTab = SettingsTab::account;
    bool m_asking = false;
    bool m_railPending = false;
    bool m_holding = false;
    bool m_heldChange = false;
};

} // namespace kavori
