#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kavori {

// The seven screens the main window can show, in their fixed order.
enum class Destination { today, focus, tasks, notes, progress, admin, settings };

namespace destination {

// Exact, case-sensitive match of the case name; anything else gives no destination.
std::optional<Destination> fromRawValue(const QString& raw);
QString rawValue(Destination dest);
QString title(Destination dest);
// The symbol name of the sidebar row (a KavoriIcons key).
QString symbol(Destination dest);
QList<Destination> allCases();
// The sidebar's list: five destinations, plus admin last for an administrator.
QList<Destination> primaryDestinations(bool isAdmin);

} // namespace destination
} // namespace kavori
