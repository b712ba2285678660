#pragma once

#include <QString>
#include <optional>

namespace kavori {

// What one line of quick-add text names: a title and the optional fields its tokens set.
struct ParsedQuickTask {
    QString title;
    std::optional<QString> dueDate; // day key
    std::optional<qint64> estimatedMinutes; // 1…240
    std::optional<QString> project; // as typed after "#"
    std::optional<QString> priority; // "High" or "Low"

    bool operator==(const ParsedQuickTask&) const = default;
};

} // namespace kavori
