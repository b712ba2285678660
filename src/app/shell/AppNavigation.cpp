/*
 * Holds the navigation state and announces real changes only, so a listener that writes the same
 * value back causes no further signal.
 */
#include "AppNavigation.h"

namespace kavori {

AppNavigation::AppNavigation(QObject* parent)
    : QObject(parent)
{
}

void AppNavigation::setSelectedTab(Destination tab)
{
    if (m_selectedTab == tab)
        return;
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged();
}

void AppNavigation::setShowSearch(bool show)
{
    if (m_showSearch == show)
        return;
    m_showSearch = show;
    Q_EMIT showSearchChanged();
}

void AppNavigation::setShowDeskDisplay(bool show)
{
    if (m_showDeskDisplay == show)
        return;
    m_showDeskDisplay = show;
    Q_EMIT showDeskDisplayChanged();
}

// Has no equality check: each call makes a new token, so a repeated request is announced even when
// Tasks is already shown.
void AppNavigation::renewNewTaskFocusToken()
{
    m_newTaskFocusToken = QUuid::createUuid();
    Q_EMIT newTaskFocusTokenChanged();
}

} // namespace kavori
