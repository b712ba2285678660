/*
 * Lists the shelves in one fixed order and maps each to its untranslated raw value and back, and
 * to a translated search placeholder.
 */
#include "ShelfKind.h"

#include <QCoreApplication>

namespace kavori::shelfKind {

// Callers use positions in this array as switch indexes and combine iterators from separate calls,
// so it must stay one static object.
const std::array<ShelfKind, 3>& allCases()
{
    static const std::array<ShelfKind, 3> cases { ShelfKind::notebooks, ShelfKind::documents, ShelfKind::shared };
    return cases;
}

QString rawValue(ShelfKind kind)
{
    switch (kind) {
    case ShelfKind::notebooks:
        return QStringLiteral("Notebooks");
    case ShelfKind::documents:
        return QStringLiteral("Documents");
    case ShelfKind::shared:
        return QStringLiteral("Shared");
    }
    return {};
}

// Compares against rawValue(), so both directions agree: "Shared" gives the shared shelf, "shared"
// gives none.
std::optional<ShelfKind> fromRaw(const QString& text)
{
    for (ShelfKind kind : allCases()) {
        if (rawValue(kind) == text)
            return kind;
    }
    return std::nullopt;
}

QString searchPlaceholder(ShelfKind kind)
{
    switch (kind) {
    case ShelfKind::notebooks:
        return QCoreApplication::translate("kavori::NotesView", "Search notebooks");
    case ShelfKind::documents:
        return QCoreApplication::translate("kavori::NotesView", "Search documents");
    case ShelfKind::shared:
        return QCoreApplication::translate("kavori::NotesView", "Search shared");
    }
    return {};
}

} // namespace kavori::shelfKind
