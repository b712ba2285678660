/*
 * Keeps the fixed texts of each screen in one constant table and answers the text lookups from it.
 * Going from a Destination to a text indexes the table by the enum's value; fromRawValue() goes
 * the other way by scanning the rows.
 */
#include "Destination.h"

#include <QCoreApplication>

namespace kavori::destination {

namespace {
struct Row {
    Destination dest;
    const char* raw;
    const char* title;
    const char* symbol;
};

// The rows must stay in the enum's declaration order, because row() uses the value as an index
// without a bounds check: notes has value 3 and so needs the fourth row.
constexpr Row kRows[] = {
    { Destination::today, "today", QT_TRANSLATE_NOOP("Destination", "Today"), "sun.max" },
    { Destination::focus, "focus", QT_TRANSLATE_NOOP("Destination", "Focus"), "timer" },
    { Destination::tasks, "tasks", QT_TRANSLATE_NOOP("Destination", "Tasks"), "checkmark.circle" },
    { Destination::notes, "notes", QT_TRANSLATE_NOOP("Destination", "Notes"), "book.closed" },
    { Destination::progress, "progress", QT_TRANSLATE_NOOP("Destination", "Progress"), "chart.bar" },
    { Destination::admin, "admin", QT_TRANSLATE_NOOP("Destination", "Admin"), "shield.lefthalf.filled" },
    { Destination::settings, "settings", QT_TRANSLATE_NOOP("Destination", "Settings"), "gearshape" },
};

const Row& row(Destination dest)
{
    return kRows[static_cast<int>(dest)];
}
} // namespace

std::optional<Destination> fromRawValue(const QString& raw)
{
    for (const Row& r : kRows) {
        if (raw == QLatin1String(r.raw))
            return r.dest;
    }
    return std::nullopt;
}

QString rawValue(Destination dest)
{
    return QString::fromLatin1(row(dest).raw);
}

QString title(Destination dest)
{
    // The context must equal the one marking the titles in kRows, or no translation is found and
    // the English text comes back.
    return QCoreApplication::translate("Destination", row(dest).title);
}

QString symbol(Destination dest)
{
    return QString::fromLatin1(row(dest).symbol);
}

QList<Destination> allCases()
{
    QList<Destination> all;
    for (const Row& r : kRows)
        all.append(r.dest);
    return all;
}

QList<Destination> primaryDestinations(bool isAdmin)
{
    QList<Destination> list { Destination::today, Destination::focus, Destination::tasks, Destination::notes,
        Destination::progress };
    if (isAdmin)
        list.append(Destination::admin);
    return list;
}

} // namespace kavori::destination
