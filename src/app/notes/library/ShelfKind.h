#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kavori {

// The three shelves of the Notes screen, in the order of the shelf switch.
enum class ShelfKind { notebooks, documents, shared };

namespace shelfKind {
const std::array<ShelfKind, 3>& allCases();
// The shelf's label, which is also its raw value.
QString rawValue(ShelfKind kind);
// The shelf whose raw value is exactly text (case-sensitive, untrimmed), else none.
std::optional<ShelfKind> fromRaw(const QString& text);
// The search field's placeholder on this shelf.
QString searchPlaceholder(ShelfKind kind);
} // namespace shelfKind

} // namespace kavori
