#pragma once

#include "notes/MacNotebook.h"
#include "workspace/FocusTask.h"

#include <QString>
#include <vector>

namespace kavori {

class MacWorkspace;

// The command palette's candidates for one query, in stored order (no ranking).
struct PaletteMatches {
    std::vector<FocusTask> tasks;
    std::vector<MacNotebook> notebooks;
};

namespace palette {

// How many of each list the palette shows.
constexpr std::size_t shownTasks = 5;
constexpr std::size_t shownNotebooks = 4;

// The query trimmed and lower-cased. Empty: the first 4 of today's tasks and the first 3
// notebooks. Otherwise every task whose title or subject contains it and every notebook whose
// title does, ignoring case; completed tasks included.
PaletteMatches match(const QString& query, const std::vector<FocusTask>& todayTasks,
    const std::vector<FocusTask>& allTasks, const std::vector<MacNotebook>& notebooks);
PaletteMatches match(const QString& query, const MacWorkspace& workspace);

} // namespace palette
} // namespace kavori
