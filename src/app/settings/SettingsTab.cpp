/*
 * Holds the fixed tables that describe the settings panes and the search that runs over them.
 * selectionAfterSearch() walks allCases() and asks matchesSearch() about each tab, which in turn
 * looks at title() and keywords(). The lists are function-local statics, built on first use and
 * handed out by reference, while titles are translated again on each call. A new pane needs an
 * entry in every table and switch here.
 */
#include "SettingsTab.h"

#include "core/kit/Text.h"

#include <QCoreApplication>

namespace kavori::settingsTab {

// The order matters: selectionAfterSearch() takes the first match from this list, so it has to
// agree with railGroups() read from top to bottom. The size is part of the type; raising it
// without adding a tab would fill the last place with the zero value, which is account a second
// time.
const std::array<SettingsTab, 9>& allCases()
{
    static const std::array<SettingsTab, 9> all { SettingsTab::account, SettingsTab::security,
        SettingsTab::notifications, SettingsTab::appearance, SettingsTab::focusSound, SettingsTab::syncData,
        SettingsTab::storage, SettingsTab::status, SettingsTab::desktopApp };
    return all;
}

// These names are not translated, so they stay the same in every language. The switch has no
// default, which lets a compiler warn when a new tab is left out.
QString rawValue(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::account:
        return QStringLiteral("account");
    case SettingsTab::security:
        return QStringLiteral("security");
    case SettingsTab::notifications:
        return QStringLiteral("notifications");
    case SettingsTab::appearance:
        return QStringLiteral("appearance");
    case SettingsTab::focusSound:
        return QStringLiteral("focusSound");
    case SettingsTab::syncData:
        return QStringLiteral("syncData");
    case SettingsTab::storage:
        return QStringLiteral("storage");
    case SettingsTab::status:
        return QStringLiteral("status");
    case SettingsTab::desktopApp:
        return QStringLiteral("desktopApp");
    }
    return {};
}

// Looks the text up at call time, so it follows the translator installed at that moment. The
// strings stay literals inside the translate() calls because Qt's extraction tool collects them
// from the source.
QString title(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::account:
        return QCoreApplication::translate("SettingsTab", "Account");
    case SettingsTab::security:
        return QCoreApplication::translate("SettingsTab", "Security");
    case SettingsTab::notifications:
        return QCoreApplication::translate("SettingsTab", "Notifications");
    case SettingsTab::appearance:
        return QCoreApplication::translate("SettingsTab", "Appearance");
    case SettingsTab::focusSound:
        return QCoreApplication::translate("SettingsTab", "Focus & Sound");
    case SettingsTab::syncData:
        return QCoreApplication::translate("SettingsTab", "Sync & Data");
    case SettingsTab::storage:
        return QCoreApplication::translate("SettingsTab", "Storage");
    case SettingsTab::status:
        return QCoreApplication::translate("SettingsTab", "Status");
    case SettingsTab::desktopApp:
        return QCoreApplication::translate("SettingsTab", "Desktop app");
    }
    return {};
}

QString symbol(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::account:
        return QStringLiteral("person.circle");
    case SettingsTab::security:
        return QStringLiteral("lock.shield");
    case SettingsTab::notifications:
        return QStringLiteral("bell");
    case SettingsTab::appearance:
        return QStringLiteral("paintbrush");
    case SettingsTab::focusSound:
        return QStringLiteral("timer");
    case SettingsTab::syncData:
        return QStringLiteral("arrow.triangle.2.circlepath");
    case SettingsTab::storage:
        return QStringLiteral("externaldrive");
    case SettingsTab::status:
        return QStringLiteral("waveform.path.ecg");
    case SettingsTab::desktopApp:
        return QStringLiteral("macwindow");
    }
    return {};
}

// matchesSearch() lower-cases the query but not these words, so a capital letter here could never
// be matched. They are not translated either: in another language the English words still find a
// pane, beside its translated title.
const QStringList& keywords(SettingsTab tab)
{
    static const QStringList account { "account", "profile", "name", "email", "photo", "avatar", "plan", "plus", "free",
        "devices", "logged in", "sessions", "sign out", "logout" };
    static const QStringList security { "security", "touch id", "password", "lock", "totp", "2fa", "two-step",
        "authenticator", "backup codes", "ai", "privacy", "delete account" };
    static const QStringList notifications { "notifications", "inbox", "alerts", "permission", "banners", "unread",
        "evening", "reminder", "note" };
    static const QStringList appearance { "appearance", "accent", "color", "theme", "tomato", "matcha", "ocean",
        "lavender", "language", "locale" };
    static const QStringList focusSound { "focus", "timer", "break", "minutes", "duration", "goal", "rounds", "weekly",
        "sound", "chime", "bell", "tone", "preview", "dnd", "do not disturb" };
    static const QStringList syncData { "sync", "cloud", "live", "offline", "export", "json", "backup", "data",
        "conflict" };
    static const QStringList storage { "storage", "quota", "space", "bytes", "gb", "notebooks", "files", "disk",
        "unlimited" };
    static const QStringList status { "status", "health", "uptime", "operational", "incidents", "services", "outage" };
    static const QStringList desktopApp { "desktop", "app", "mac", "version", "shortcuts", "keyboard", "help",
        "about" };
    switch (tab) {
    case SettingsTab::account:
        return account;
    case SettingsTab::security:
        return security;
    case SettingsTab::notifications:
        return notifications;
    case SettingsTab::appearance:
        return appearance;
    case SettingsTab::focusSound:
        return focusSound;
    case SettingsTab::syncData:
        return syncData;
    case SettingsTab::storage:
        return storage;
    case SettingsTab::status:
        return status;
    case SettingsTab::desktopApp:
        return desktopApp;
    }
    // A reference has to point at a living list, so a value outside the enum falls back to the
    // account words.
    return account;
}

const std::array<std::vector<SettingsTab>, 3>& railGroups()
{
    // The groups differ in length (3, 4 and 2 tabs), hence vectors inside the fixed array.
    static const std::array<std::vector<SettingsTab>, 3> groups {
        std::vector { SettingsTab::account, SettingsTab::security, SettingsTab::notifications },
        std::vector { SettingsTab::appearance, SettingsTab::focusSound, SettingsTab::syncData, SettingsTab::storage },
        std::vector { SettingsTab::status, SettingsTab::desktopApp },
    };
    return groups;
}

bool matchesSearch(SettingsTab tab, const QString& query)
{
    // Trimming comes before the empty test, so a query of blanks alone matches every tab. " GB "
    // becomes "gb" and finds storage.
    const QString q = text::trimmed(query).toLower();
    if (q.isEmpty())
        return true;
    if (title(tab).toLower().contains(q))
        return true;
    // The whole query must sit inside one keyword; its words are not looked up separately. "sign
    // out" finds account, but "out sign" finds nothing.
    for (const QString& keyword : keywords(tab)) {
        if (keyword.contains(q))
            return true;
    }
    return false;
}

SettingsTab selectionAfterSearch(SettingsTab current, const QString& query)
{
    // Testing the current tab first keeps the pane from jumping while the user types. For
    // "backup", syncData stays selected because it matches itself, whereas from storage the loop
    // below reaches security first.
    if (matchesSearch(current, query))
        return current;
    for (SettingsTab tab : allCases()) {
        if (matchesSearch(tab, query))
            return tab;
    }
    // Nothing matched, so the pane on show stays and there is always a valid selection.
    return current;
}

} // namespace kavori::settingsTab
