#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kavori {

// The seven screens the main window can show, in their fixed order.
enum class MacDestination { today, focus, tasks, notes, progress, admin, settings };

namespace destination {

// Exact, case-sensitive match of the case name; anything else gives no destination.
std::optional<MacDestination> fromRawValue(const QString& raw);
QString rawValue(MacDestination dest);
QString title(MacDestination dest);
// The symbol name of the sidebar row (a KavoriIcons key).
QString symbol(MacDestination dest);
QList<MacDestination> allCases();
// The sidebar's list: five destinations, plus admin last for an administrator.
QList<MacDestination> primaryDestinations(bool isAdmin);

} // namespace destination
} // namespace kavori
