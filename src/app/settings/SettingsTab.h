#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kavori {

// The nine panes of the settings panel, in rail order.
enum class SettingsTab {
    account,
    security,
    notifications,
    appearance,
    focusSound,
    syncData,
    storage,
    status,
    desktopApp
};

namespace settingsTab {

const std::array<SettingsTab, 9>& allCases();
QString rawValue(SettingsTab tab);
QString title(SettingsTab tab);
// The symbol name the rail draws.
QString symbol(SettingsTab tab);
// The fixed search words, all lower case.
const QStringList& keywords(SettingsTab tab);
// The three rail groups, each in order.
const std::array<std::vector<SettingsTab>, 3>& railGroups();

// Whether the tab matches a search: the query trimmed and lower-cased is a substring of the
// lower-cased title or of one keyword; an empty query matches every tab.
bool matchesSearch(SettingsTab tab, const QString& query);
// The tab to show after the search changed: the current one while it still matches, else the
// first match in rail order, else the current one.
SettingsTab selectionAfterSearch(SettingsTab current, const QString& query);

} // namespace settingsTab
} // namespace kavori
