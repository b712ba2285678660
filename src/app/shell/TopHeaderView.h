#pragma once

#include <QWidget>

class QLabel;

namespace kavori {

class AppNavigation;
class HeaderTimerButton;
class KavoriButton;
class Updater;
class Workspace;
class UpdatePill;

// The 44 pt bar above the detail area: the show-sidebar button while the sidebar is hidden, the
// destination's title, the update pill, the jump-to-Focus timer button (not on Focus) and the
// desk-display button.
class TopHeaderView : public QWidget {
    Q_OBJECT
public:
    TopHeaderView(Workspace& workspace, Updater& updater, AppNavigation& navigation, QWidget* parent = nullptr);

    void setSidebarVisible(bool visible);
    QString titleText() const;
    KavoriButton* showSidebarButton() const { return m_showSidebar; }
    HeaderTimerButton* timerButton() const { return m_timer; }
    KavoriButton* deskButton() const { return m_desk; }
    UpdatePill* updatePill() const { return m_pill; }

Q_SIGNALS:
    void showSidebarRequested();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    Workspace& m_workspace;
    AppNavigation& m_navigation;
    KavoriButton* m_showSidebar;
    QLabel* m_title;
    UpdatePill* m_pill;
    HeaderTimerButton* m_timer;
    KavoriButton* m_desk;
};

} // namespace kavori
