#pragma once

#include "Destination.h"

#include <QObject>
#include <QUuid>

namespace kavori {

// The application's navigation state, shared with the main window as two-way bindings: the
// destination shown, whether the command palette and the desk display are open, and the token
// whose replacement asks the Tasks screen to focus its quick-add field. Nothing of it is stored.
class AppNavigation : public QObject {
    Q_OBJECT
public:
    explicit AppNavigation(QObject* parent = nullptr);

    Destination selectedTab() const { return m_selectedTab; }
    void setSelectedTab(Destination tab);
    bool showSearch() const { return m_showSearch; }
    void setShowSearch(bool show);
    bool showDeskDisplay() const { return m_showDeskDisplay; }
    void setShowDeskDisplay(bool show);
    QUuid newTaskFocusToken() const { return m_newTaskFocusToken; }
    // Replaces the token with a fresh random one.
    void renewNewTaskFocusToken();

Q_SIGNALS:
    void selectedTabChanged();
    void showSearchChanged();
    void showDeskDisplayChanged();
    void newTaskFocusTokenChanged();

private:
    Destination m_selectedTab = Destination::today;
    bool m_showSearch = false;
    bool m_showDeskDisplay = false;
    QUuid m_newTaskFocusToken = QUuid::createUuid();
};

} // namespace kavori
