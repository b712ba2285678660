/*
 * Gives the tabs their order, their fixed names and their translated labels. The fixed names serve
 * as identifiers and are read back by fromRaw, while the labels are for display and change with
 * the language.
 */
#include "AdminTab.h"

#include <QCoreApplication>

namespace kavori::adminTab {

const std::array<AdminTab, 4>& allCases()
{
    // Keep this in the enum's declaration order: the view selects a segment by the enum's number
    // and turns a clicked segment back into a tab through this array.
    static const std::array<AdminTab, 4> cases { AdminTab::today, AdminTab::people, AdminTab::live, AdminTab::running };
    return cases;
}

QString rawValue(AdminTab tab)
{
    switch (tab) {
    case AdminTab::today:
        return QStringLiteral("today");
    case AdminTab::people:
        return QStringLiteral("people");
    case AdminTab::live:
        return QStringLiteral("live");
    case AdminTab::running:
        return QStringLiteral("running");
    }
    return {};
}

std::optional<AdminTab> fromRaw(QStringView text)
{
    // Reading reuses rawValue, so the two directions cannot drift apart. The match is exact and
    // case-sensitive: "live" is found, "Live" gives nullopt.
    for (AdminTab tab : allCases()) {
        if (rawValue(tab) == text)
            return tab;
    }
    return std::nullopt;
}

QString label(AdminTab tab)
{
    switch (tab) {
    case AdminTab::today:
        return QCoreApplication::translate("AdminTab", "Today");
    case AdminTab::people:
        return QCoreApplication::translate("AdminTab", "People");
    case AdminTab::live:
        return QCoreApplication::translate("AdminTab", "Live");
    case AdminTab::running:
        return QCoreApplication::translate("AdminTab", "Running");
    }
    return {};
}

} // namespace kavori::adminTab
