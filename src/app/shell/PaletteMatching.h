#pragma once

#include "core/notes/Notebook.h"
#include "core/workspace/FocusTask.h"

#include <QString>
#include <vector>

namespace kavori {

class Workspace;

// The command palette's candidates for one query, in stored order (no ranking).
struct PaletteMatches {
    std::vector<FocusTask> tasks;
    std::vector<Notebook> notebooks;
};

namespace palette {

// How many of each list the palette shows.
constexpr std::size_t shownTasks = 5;
constexpr std::size_t shownNotebooks = 4;

// The query trimmed and lower-cased. Empty: the first 4 of today's tasks and the first 3
// notebooks. Otherwise every task whose title or subject contains it and every notebook whose
// title does, ignoring case; completed tasks included.
PaletteMatches match(const QString& query, const std::vector<FocusTask>& todayTasks,
    const std::vector<FocusTask>& allTasks, const std::vector<Notebook>& notebooks);
PaletteMatches match(const QString& query, const Workspace& workspace);

} // namespace palette
} // namespace kavori
