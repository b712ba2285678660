/*
 * Maps each main window destination to its stored name, its translatable title and its symbol
 * through one constant table. The lookups by destination go through row(), while fromRawValue()
 * and allCases() walk the table in order.
 */
#include "MacDestination.h"

#include <QCoreApplication>

namespace kavori::destination {

namespace {
struct Row {
    MacDestination dest;
    const char* raw;
    const char* title;
    const char* symbol;
};

// Rows must stand in the enum's order, since row() uses the enum value as index: admin is 5 and
// reads kRows[5]. The titles are only marked for translation here; title() translates at each
// call, so it follows a language change.
constexpr Row kRows[] = {
    { MacDestination::today, "today", QT_TRANSLATE_NOOP("MacDestination", "Today"), "sun.max" },
    { MacDestination::focus, "focus", QT_TRANSLATE_NOOP("MacDestination", "Focus"), "timer" },
    { MacDestination::tasks, "tasks", QT_TRANSLATE_NOOP("MacDestination", "Tasks"), "checkmark.circle" },
    { MacDestination::notes, "notes", QT_TRANSLATE_NOOP("MacDestination", "Notes"), "book.closed" },
    { MacDestination::progress, "progress", QT_TRANSLATE_NOOP("MacDestination", "Progress"), "chart.bar" },
    { MacDestination::admin, "admin", QT_TRANSLATE_NOOP("MacDestination", "Admin"), "shield.lefthalf.filled" },
    { MacDestination::settings, "settings", QT_TRANSLATE_NOOP("MacDestination", "Settings"), "gearshape" },
};

const Row& row(MacDestination dest)
{
    return kRows[static_cast<int>(dest)];
}
} // namespace

std::optional<MacDestination> fromRawValue(const QString& raw)
{
    for (const Row& r : kRows) {
        if (raw == QLatin1String(r.raw))
            return r.dest;
    }
    return std::nullopt;
}

QString rawValue(MacDestination dest)
{
    return QString::fromLatin1(row(dest).raw);
}

QString title(MacDestination dest)
{
    return QCoreApplication::translate("MacDestination", row(dest).title);
}

QString symbol(MacDestination dest)
{
    return QString::fromLatin1(row(dest).symbol);
}

QList<MacDestination> allCases()
{
    QList<MacDestination> all;
    for (const Row& r : kRows)
        all.append(r.dest);
    return all;
}

QList<MacDestination> primaryDestinations(bool isAdmin)
{
    QList<MacDestination> list { MacDestination::today, MacDestination::focus, MacDestination::tasks,
        MacDestination::notes, MacDestination::progress };
    // Settings is in neither form of this list, though allCases() includes it.
    if (isAdmin)
        list.append(MacDestination::admin);
    return list;
}

} // namespace kavori::destination
