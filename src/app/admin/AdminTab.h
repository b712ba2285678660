#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kavori {

// The dashboard's four tabs; the raw value is the case name.
enum class AdminTab { today, people, live, running };

namespace adminTab {

const std::array<AdminTab, 4>& allCases();
QString rawValue(AdminTab tab);
std::optional<AdminTab> fromRaw(QStringView text);
// "Today", "People", "Live", "Running".
QString label(AdminTab tab);

} // namespace adminTab

} // namespace kavori
